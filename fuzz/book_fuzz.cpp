// The opening book's reader on any bytes: it never crashes, a file it
// refuses leaves the book empty, and a book it accepts holds one to nine
// moves a position and is written back to the very bytes it was read from.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "opening_book.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TOpeningBook book;
    if (ReadBook(bytes, book) != EBookError::None) {
        Require(book.Empty());
        return 0;
    }
    Require(WriteBook(book) == bytes);
    for (const auto& entry : book.Entries()) {
        Require(!entry.second.empty() && entry.second.size() <= 9);
    }
    return 0;
}
