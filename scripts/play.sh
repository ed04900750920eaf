#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in the data folder,
# where it finds its content, pictures and sounds and keeps skylore.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd data
exec ../"${BUILD_DIR:-build}"/skylore "$@"
