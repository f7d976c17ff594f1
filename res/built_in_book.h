// The opening book compiled into the program.
#pragma once

#include <memory>
#include <string_view>

#include "opening_book.h"

// The book file's bytes as built in.
std::string_view BuiltInBookBytes();

// The book read from them, once, at the first call; an empty book if
// they did not read (a build that shipped a broken file plays without).
std::shared_ptr<const TOpeningBook> BuiltInBook();
