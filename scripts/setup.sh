#!/usr/bin/env bash
# Installs what is missing on a Debian machine and builds Zentaric into build/ (or $ZENTARIC_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libqt6svg6
    libqscintilla2-qt6-dev libpugixml-dev libgtest-dev
    default-jdk-headless mono-mcs libmono-i18n-west4.0-cil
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
cmake -S . -B "$build" -G Ninja ${ZENTARIC_CMAKE_ARGS:-}
cmake --build "$build"
