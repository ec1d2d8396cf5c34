#!/usr/bin/env bash
# Installs what is missing on a Debian machine and builds Zentaric into build/ (or $ZENTARIC_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

# Everything the build, the tests and the compile command use. Mono's core library only recommends the
# western code pages that C# compiling in code page 1252 needs (installed here without recommends).
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libqt6svg6
    libqscintilla2-qt6-dev libpugixml-dev libgtest-dev
    default-jdk-headless
    mono-mcs libmono-i18n-west4.0-cil
    fonts-dejavu-core
    poppler-utils
    qt6-translations-l10n
    desktop-file-utils appstream shared-mime-info
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${ZENTARIC_BUILD_DIR:-build}
# Warnings stop only the build that scripts/test.sh makes (ZENTARIC_WERROR=ON).
cmake -S . -B "$build" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=${ZENTARIC_WERROR:-OFF} ${ZENTARIC_CMAKE_ARGS:-}
cmake --build "$build"
