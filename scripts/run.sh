#!/usr/bin/env bash
# Builds the project and loads the module as a host would.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
build/default/host/load_module build/default/VNX11_152D_0401.so "${1:-read__VNX__profile_rev}"
