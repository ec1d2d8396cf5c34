#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the designer (with an optional class document).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/bin/zentaric "$@"
