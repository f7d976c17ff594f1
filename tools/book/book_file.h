// The book's file on disk: read whole within the size a book may have,
// written to a temporary name and renamed, so that a file is never left
// half-written by a build that is stopped or fails.
#pragma once

#include <string>

#include "opening_book.h"

// None when read, the reason otherwise; `missing` tells a file that is not
// there from one that is refused.
EBookError ReadBookFile(const std::string& path, TOpeningBook& book, bool& missing);
bool WriteBookFile(const std::string& path, const TOpeningBook& book);
