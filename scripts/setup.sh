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
    fp-compiler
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
# build/ is configured the same way for scripts/run.sh and scripts/test.sh, so that switching between
# them rebuilds only what changed. Warnings stop only scripts/test.sh (ZENTARIC_WERROR=ON), which reads
# them from the build's output instead of compiling with other flags.
cmake -S . -B "$build" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF ${ZENTARIC_CMAKE_ARGS:-}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$build" 2>&1 | tee "$log"
if [ "${ZENTARIC_WERROR:-OFF}" = ON ] && grep -q "warning:" "$log"; then
    echo "The build printed warnings (above); scripts/test.sh counts them as errors." >&2
    exit 1
fi
