#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer (leaks are failures), then a Release
# build with clang++.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
for preset in default sanitize clang; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
