#include "endgame_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "endgame_value.h"

namespace {

constexpr std::array<char, 8> kMagic{'T', 'L', 'V', 'E', 'N', 'D', 'G', 'T'};
constexpr uint32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 8 + 8;

uint64_t Checksum(const std::vector<uint8_t>& values) {
    uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
    for (uint8_t value : values) {
        hash = (hash ^ value) * 1099511628211ULL;
    }
    return hash;
}

// Little-endian fields, whatever the machine.
void PutNumber(std::array<char, kHeaderBytes>& header, std::size_t at, uint64_t number,
               int32_t bytes) {
    for (int32_t i = 0; i < bytes; ++i) {
        header[at + static_cast<std::size_t>(i)] = static_cast<char>((number >> (8 * i)) & 0xFF);
    }
}

uint64_t GetNumber(const std::array<char, kHeaderBytes>& header, std::size_t at, int32_t bytes) {
    uint64_t number = 0;
    for (int32_t i = 0; i < bytes; ++i) {
        number |= static_cast<uint64_t>(static_cast<unsigned char>(header[at + i])) << (8 * i);
    }
    return number;
}

std::filesystem::path LayerPath(const std::string& folder, int32_t balls) {
    return std::filesystem::path(folder) / LayerFileName(balls);
}

}  // namespace

const char* LayerFileErrorText(ELayerFileError error) {
    switch (error) {
        case ELayerFileError::None:
            return "no error";
        case ELayerFileError::Missing:
            return "no such file";
        case ELayerFileError::Unreadable:
            return "the file cannot be read";
        case ELayerFileError::NotATable:
            return "not an endgame table of this program";
        case ELayerFileError::WrongLayer:
            return "the file holds another layer";
        case ELayerFileError::Truncated:
            return "the file is cut short or too long";
        case ELayerFileError::Damaged:
            return "the file is damaged";
        case ELayerFileError::NotWritten:
            return "the file cannot be written";
    }
    return "unknown error";
}

std::string LayerFileName(int32_t balls) {
    char name[32];
    std::snprintf(name, sizeof name, "endgame-%02d.tbl", balls);
    return name;
}

ELayerFileError WriteLayerFile(const std::string& folder, int32_t balls,
                               const std::vector<uint8_t>& values) {
    std::array<char, kHeaderBytes> header{};
    std::copy(kMagic.begin(), kMagic.end(), header.begin());
    PutNumber(header, 8, kVersion, 4);
    PutNumber(header, 12, static_cast<uint64_t>(balls), 4);
    PutNumber(header, 16, values.size(), 8);
    PutNumber(header, 24, Checksum(values), 8);
    const std::filesystem::path path = LayerPath(folder, balls);
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(values.data()),
                  static_cast<std::streamsize>(values.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return ELayerFileError::NotWritten;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, path, failed);
    return failed ? ELayerFileError::NotWritten : ELayerFileError::None;
}

ELayerFileError ReadLayerFile(const std::string& folder, int32_t balls, uint64_t expectedValues,
                              std::vector<uint8_t>& values) {
    values.clear();
    const std::filesystem::path path = LayerPath(folder, balls);
    std::error_code failed;
    if (!std::filesystem::is_regular_file(path, failed)) {
        return ELayerFileError::Missing;
    }
    const uintmax_t size = std::filesystem::file_size(path, failed);
    std::ifstream in(path, std::ios::binary);
    if (failed || !in) {
        return ELayerFileError::Unreadable;
    }
    std::array<char, kHeaderBytes> header{};
    if (size < kHeaderBytes ||
        !in.read(header.data(), static_cast<std::streamsize>(kHeaderBytes))) {
        return ELayerFileError::NotATable;
    }
    if (!std::equal(kMagic.begin(), kMagic.end(), header.begin()) ||
        GetNumber(header, 8, 4) != kVersion) {
        return ELayerFileError::NotATable;
    }
    if (GetNumber(header, 12, 4) != static_cast<uint64_t>(balls) ||
        GetNumber(header, 16, 8) != expectedValues) {
        return ELayerFileError::WrongLayer;
    }
    // The size is checked before anything is allocated for the values.
    if (size - kHeaderBytes != expectedValues) {
        return ELayerFileError::Truncated;
    }
    std::vector<uint8_t> read(expectedValues);
    if (!in.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()))) {
        return ELayerFileError::Truncated;
    }
    if (Checksum(read) != GetNumber(header, 24, 8) ||
        !std::all_of(read.begin(), read.end(), IsTableValue)) {
        return ELayerFileError::Damaged;
    }
    values = std::move(read);
    return ELayerFileError::None;
}
