# The opening book (opening-book.bin, built by tools/book) compiled into
# the engine and the window as plain bytes: the engine has no Qt, so the
# book is no Qt resource. Included where the first of them is defined.
if(NOT TARGET talvoro_book_data)
  set(talvoro_book_file ${CMAKE_CURRENT_LIST_DIR}/opening-book.bin)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${talvoro_book_file})
  file(READ ${talvoro_book_file} talvoro_book_hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," talvoro_book_bytes "${talvoro_book_hex}")
  # Written only when it changes, so that a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/built_in_book_bytes.cpp CONTENT
"// Made by res/opening_book.cmake from res/opening-book.bin.
#include \"built_in_book.h\"

namespace {
const unsigned char kBookBytes[] = {@talvoro_book_bytes@ 0};
}  // namespace

std::string_view BuiltInBookBytes() {
    return {reinterpret_cast<const char*>(kBookBytes), sizeof(kBookBytes) - 1};
}
" @ONLY)
  add_library(talvoro_book_data STATIC ${CMAKE_CURRENT_LIST_DIR}/built_in_book.cpp
    ${CMAKE_CURRENT_BINARY_DIR}/built_in_book_bytes.cpp)
  target_include_directories(talvoro_book_data PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(talvoro_book_data PUBLIC talvoro_ai)
endif()
