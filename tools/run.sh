#!/usr/bin/env bash
# Sets up the machine, builds Ruvel and starts the editor from the installation medium.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Ruvel is built in build/medium/, but there is no display to show its window on."
  echo "Run this command from a desktop session (or set DISPLAY)."
  exit 1
fi
exec build/medium/Ruvel
