#!/usr/bin/env bash
# Configures and builds Ruvel into build/; the installation medium ends up in build/medium/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel
