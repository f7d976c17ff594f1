#!/usr/bin/env bash
# Installs whatever the build, the program and the tests need and is not
# there yet. Quiet and quick when everything is installed already.
set -euo pipefail

PACKAGES=(
    g++ cmake ninja-build pkg-config lld    # the tool chain; lld links quicker
    qt6-base-dev qt6-qpa-plugins            # Qt 6 Widgets and its platform plugins
    qt6-l10n-tools qt6-tools-dev            # lupdate and lrelease, and their CMake functions
    qt6-translations-l10n                   # Qt's own texts (file dialogs) in Russian
    libgtest-dev libbenchmark-dev           # tests and benchmarks
    fonts-dejavu-core                       # the labels' face
    xvfb xauth                              # a virtual screen for screenshots
    openbox libx11-dev libxtst-dev          # the end-to-end tests: a window manager, XTest
    desktop-file-utils appstream dpkg-dev   # checks of the installed tree, the .deb
    clang libclang-rt-14-dev                # the fuzz targets (libFuzzer)
    clang-format git                        # the check that the sources are formatted
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
