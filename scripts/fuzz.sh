#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for FUZZ_SECONDS
# seconds (20 by default) on a copy of its seed corpus, so the repository is
# never changed. Exits non-zero when any target finds a crash, a sanitizer
# report, a leak or a timeout; the inputs that did it are kept under
# <build>/findings/<target>/ for the regression tests.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${FUZZ_BUILD_DIR:-build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
targets=(content_fuzz essay_fuzz score_fuzz)

for tool in clang clang++; do
  command -v "$tool" >/dev/null || { echo "fuzz.sh: $tool is missing (packages clang, libclang-rt-14-dev)" >&2; exit 2; }
done

# A folder configured with another compiler cannot switch to clang in place.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt"; then
  echo "fuzz.sh: $build was configured with another compiler; starting it afresh" >&2
  rm -rf -- "$build"
fi
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DSKYLORE_FUZZ=ON -DSKYLORE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}"

work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
findings="$build/findings"
status=0
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  cp -R "fuzz/corpus/$target/." "$work/$target/corpus/"
  echo "=== $target: ${seconds}s"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$work/$target/artifacts/" "$work/$target/corpus" >"$work/$target/log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|#[0-9]+.*DONE)' "$work/$target/log" || true
  else
    status=1
    mkdir -p "$findings/$target"
    cp -R "$work/$target/artifacts/." "$findings/$target/"
    tail -n 60 "$work/$target/log"
    echo "=== $target FOUND A PROBLEM; inputs kept in $findings/$target/" >&2
  fi
done
exit "$status"
