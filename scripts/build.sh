#!/usr/bin/env bash
# Configures and builds Skylore. BUILD_DIR (default: build) and SANITIZE=1
# (AddressSanitizer and UndefinedBehaviorSanitizer) may be set.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
sanitize=OFF
[ "${SANITIZE:-0}" = 1 ] && sanitize=ON
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DSKYLORE_SANITIZE=$sanitize >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
