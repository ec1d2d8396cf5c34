#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the designer (with an optional class document).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -x build/bin/zentaric ]; then
    exec build/bin/zentaric "$@"
fi
echo "The designer window is not built yet; use build/bin/zentaric-cli (see README)." >&2
exit 1
