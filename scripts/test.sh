#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer (leaks are failures), a Release build with
# clang++, the 64-bit Windows build with its whole suite under Wine's 64-bit loader, and the
# 32-bit Windows build, the real target. The Windows suites compare a dump with the normal
# build's dtmhost, so the normal build comes first.
#
# The 32-bit Windows suite needs a kernel that runs 32-bit programs. Whether this machine
# does is asked of Wine's 32-bit loader itself (DTM_WINE32_LOADER, by default
# /usr/lib/wine/wine): where it cannot start, the 32-bit build is still built, its tests
# are not run, and the run says so. Set DTM_WINE32_LOADER to a missing file to try that path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --windows
jobs=$(nproc)

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

for preset in default sanitize clang windows64; do
  start=$SECONDS
  build "$preset"
  ctest --preset "$preset" -j "$jobs"
  echo "preset $preset: built and tested in $((SECONDS - start)) s"
done

start=$SECONDS
build windows
loader=${DTM_WINE32_LOADER:-/usr/lib/wine/wine}
if answer=$("$loader" --version 2>&1); then
  ctest --preset windows -j "$jobs"
  echo "preset windows: built and tested in $((SECONDS - start)) s"
else
  echo "preset windows: built in $((SECONDS - start)) s"
  echo "NOT RUN: the 32-bit Windows tests (preset windows), because this machine cannot start Wine's 32-bit loader" \
       "$loader ($(tail -n 1 <<<"$answer" | sed "s|^.*$loader: ||")); the 64-bit Windows suite (preset windows64) ran."
fi
