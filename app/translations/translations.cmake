# The program's texts in Kazakh and English: Qt Linguist files kept here,
# compiled by lrelease at build time and linked in as resources
# (":/i18n/talvoro_kk.qm"), so that the program needs no file beside it.
# Russian is the language of the sources and needs none.
#
# `cmake --build build --target update_translations` runs lupdate over the
# sources and brings new texts into the files, unfinished until translated;
# tests/i18n fails while any text is missing or unfinished.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Every text a person reads is in these folders: the window, the board's
# views, and the record and game layers, whose sentences are marked with
# TALVORO_TEXT (record/message_text.h).
set(TALVORO_TEXT_DIRS
  ${PROJECT_SOURCE_DIR}/app
  ${PROJECT_SOURCE_DIR}/view
  ${PROJECT_SOURCE_DIR}/record
  ${PROJECT_SOURCE_DIR}/game
  CACHE INTERNAL "The folders whose sources hold the program's texts")
set(TALVORO_LUPDATE_OPTIONS
  -locations none -no-obsolete
  -tr-function-alias QT_TRANSLATE_NOOP+=TALVORO_TEXT,QT_TRANSLATE_N_NOOP+=TALVORO_TEXT_N
  CACHE INTERNAL "How lupdate reads the program's sources")
set(TALVORO_TS_FILES
  ${CMAKE_CURRENT_LIST_DIR}/talvoro_kk.ts
  ${CMAKE_CURRENT_LIST_DIR}/talvoro_en.ts
  CACHE INTERNAL "The program's translation files")

set(talvoro_text_sources)
foreach(dir IN LISTS TALVORO_TEXT_DIRS)
  file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(APPEND talvoro_text_sources ${dir_sources})
endforeach()

qt_add_translations(talvoro_app
  TS_FILES ${TALVORO_TS_FILES}
  SOURCES ${talvoro_text_sources}
  INCLUDE_DIRECTORIES ${TALVORO_TEXT_DIRS}
  LUPDATE_OPTIONS ${TALVORO_LUPDATE_OPTIONS}
  RESOURCE_PREFIX /i18n)
