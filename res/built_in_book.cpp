#include "built_in_book.h"

std::shared_ptr<const TOpeningBook> BuiltInBook() {
    static const std::shared_ptr<const TOpeningBook> book = [] {
        auto read = std::make_shared<TOpeningBook>();
        ReadBook(BuiltInBookBytes(), *read);
        return std::shared_ptr<const TOpeningBook>(std::move(read));
    }();
    return book;
}
