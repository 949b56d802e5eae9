#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer (leaks are failures), a Release build with
# clang++, and the 32-bit Windows build with mingw-w64, whose tests run under Wine (its dump
# test compares with the normal build's dtmhost, so the normal build comes first).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
for preset in default sanitize clang windows; do
  start=$SECONDS
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
  echo "preset $preset: built and tested in $((SECONDS - start)) s"
done
