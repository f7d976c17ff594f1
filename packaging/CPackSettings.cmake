# A Debian package of whatever `cmake --install` puts in place:
#   cmake --build build --target package    (or: cd build && cpack -G DEB)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvoro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Talvoro developers")
set(CPACK_PACKAGE_CONTACT "Talvoro developers <talvoro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sowing board game for two")
# The long description, in lines short enough for a package's control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Two rows of nine cells, 162 red balls and a base for each player: sow the"
  "balls of one of your cells around the board, take even counts from your"
  "opponent's cells and claim a tuz. Play against a second person at the same"
  "screen or against the computer at three levels. The program's texts are in"
  "Russian.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package carries the program without its debugging information.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # talvoro_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Talvoro developers <talvoro@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links (Qt, the C++ runtime) become dependencies
# through dpkg-shlibdeps; the X11 platform plugin and the JPEG reader come
# with Qt's GUI library. The labels ask for DejaVu Sans by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
