#!/usr/bin/env bash
# Installs what the build needs and a fresh machine lacks (Debian packages, with
# apt-get install -y): the Linux toolchains and libraries; with --windows also mingw-w64 for
# 32-bit and 64-bit Windows and Wine with its 64-bit and 32-bit loaders (the i386
# architecture is added when missing). Installs nothing that is there already.
set -euo pipefail
packages=(cmake ninja-build g++ clang googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev)
case "${1:-}" in
  "") ;;
  --windows) packages+=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine wine64 wine32:i386) ;;
  *) echo "usage: $0 [--windows]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
