#include "book_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The header and the most entries of the longest kind.
constexpr std::uintmax_t kLongestFile = 20 + uintmax_t{kMaxBookEntries} * (kBookKeyBytes + 10);

}  // namespace

EBookError ReadBookFile(const std::string& path, TOpeningBook& book, bool& missing) {
    book = TOpeningBook();
    std::error_code failed;
    missing = !std::filesystem::exists(path, failed);
    if (missing) {
        return EBookError::Truncated;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed) {
        return EBookError::Truncated;
    }
    if (size > kLongestFile) {
        return EBookError::TooLarge;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    return ReadBook(bytes, book);
}

bool WriteBookFile(const std::string& path, const TOpeningBook& book) {
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        const std::string bytes = WriteBook(book);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            return false;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, path, failed);
    return !failed;
}
