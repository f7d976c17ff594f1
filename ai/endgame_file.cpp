#include "endgame_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "endgame_value.h"

namespace {

constexpr std::array<char, 8> kMagic{'T', 'L', 'V', 'E', 'N', 'D', 'G', 'T'};
// Version 1: magic, version, balls, values, checksum; the program's rules.
// Version 2: the same, then the rules' number and four bytes kept zero.
constexpr uint32_t kProgramVersion = 1;
constexpr uint32_t kRulesVersion = 2;
constexpr std::size_t kFirstHeaderBytes = 8 + 4 + 4 + 8 + 8;
constexpr std::size_t kHeaderBytes = kFirstHeaderBytes + 4 + 4;
constexpr std::size_t kRulesField = kFirstHeaderBytes;

uint32_t VersionFor(ERules rules) {
    return rules == ERules::Program ? kProgramVersion : kRulesVersion;
}
std::size_t HeaderBytesOf(uint32_t version) {
    return version == kProgramVersion ? kFirstHeaderBytes : kHeaderBytes;
}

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

std::filesystem::path LayerPath(const std::string& folder, ERules rules, int32_t balls) {
    return std::filesystem::path(folder) / LayerFileName(rules, balls);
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
        case ELayerFileError::WrongRules:
            return "the file holds a layer by other rules";
        case ELayerFileError::Truncated:
            return "the file is cut short or too long";
        case ELayerFileError::Damaged:
            return "the file is damaged";
        case ELayerFileError::NotWritten:
            return "the file cannot be written";
    }
    return "unknown error";
}

std::string LayerFileName(ERules rules, int32_t balls) {
    char name[48];
    if (rules == ERules::Program) {
        std::snprintf(name, sizeof name, "endgame-%02d.tbl", balls);
    } else {
        std::snprintf(name, sizeof name, "endgame-%s-%02d.tbl", RulesName(rules).data(), balls);
    }
    return name;
}

ELayerFileError WriteLayerFile(const std::string& folder, ERules rules, int32_t balls,
                               const std::vector<uint8_t>& values) {
    std::array<char, kHeaderBytes> header{};
    const uint32_t version = VersionFor(rules);
    std::copy(kMagic.begin(), kMagic.end(), header.begin());
    PutNumber(header, 8, version, 4);
    PutNumber(header, 12, static_cast<uint64_t>(balls), 4);
    PutNumber(header, 16, values.size(), 8);
    PutNumber(header, 24, Checksum(values), 8);
    if (version == kRulesVersion) {
        PutNumber(header, kRulesField, static_cast<uint64_t>(rules), 4);
    }
    const std::filesystem::path path = LayerPath(folder, rules, balls);
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(header.data(), static_cast<std::streamsize>(HeaderBytesOf(version)));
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

ELayerFileError ReadLayerFile(const std::string& folder, ERules rules, int32_t balls,
                              uint64_t expectedValues, std::vector<uint8_t>& values) {
    values.clear();
    const std::filesystem::path path = LayerPath(folder, rules, balls);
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
    if (size < kFirstHeaderBytes ||
        !in.read(header.data(), static_cast<std::streamsize>(kFirstHeaderBytes))) {
        return ELayerFileError::NotATable;
    }
    const uint64_t version = GetNumber(header, 8, 4);
    if (!std::equal(kMagic.begin(), kMagic.end(), header.begin()) ||
        (version != kProgramVersion && version != kRulesVersion)) {
        return ELayerFileError::NotATable;
    }
    const std::size_t headerBytes = HeaderBytesOf(static_cast<uint32_t>(version));
    if (size < headerBytes ||
        !in.read(header.data() + kFirstHeaderBytes,
                 static_cast<std::streamsize>(headerBytes - kFirstHeaderBytes))) {
        return ELayerFileError::NotATable;
    }
    const uint64_t fileRules = version == kProgramVersion ? static_cast<uint64_t>(ERules::Program)
                                                          : GetNumber(header, kRulesField, 4);
    if (fileRules != static_cast<uint64_t>(rules) || GetNumber(header, kRulesField + 4, 4) != 0) {
        return ELayerFileError::WrongRules;
    }
    if (GetNumber(header, 12, 4) != static_cast<uint64_t>(balls) ||
        GetNumber(header, 16, 8) != expectedValues) {
        return ELayerFileError::WrongLayer;
    }
    // The size is checked before anything is allocated for the values.
    if (size - headerBytes != expectedValues) {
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
