#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer (leaks are failures), a Release build with
# clang++, the 64-bit Windows build with its whole suite under Wine's 64-bit loader, and the
# 32-bit Windows build, the real target. The Windows suites compare a dump with the normal
# build's dtmhost, so the normal build comes first.
#
# The 32-bit Windows suite runs through scripts/wine32.sh, which lets Wine's 32-bit loader
# start where the kernel runs no 32-bit program (qemu's user-mode emulator, set up for the
# suite and taken down after it) and says NOT RUN, with the reason, where it cannot.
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
echo "preset windows: built in $((SECONDS - start)) s"
start=$SECONDS
status=0
scripts/wine32.sh ctest --preset windows -j "$jobs" || status=$?
case $status in
  0) echo "preset windows: tested in $((SECONDS - start)) s" ;;
  77) ;;  # not run: the last line says so and why
  *) exit "$status" ;;
esac
