#!/usr/bin/env bash
# Installs what the build needs and a fresh machine lacks (Debian packages): the Linux
# toolchains and libraries, and for the Windows build mingw-w64 and Wine (32-bit, from the
# i386 architecture, which is added when missing).
set -euo pipefail
packages=(cmake ninja-build g++ clang googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
          g++-mingw-w64-i686 wine wine32:i386)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
