#!/usr/bin/env bash
# Installs what is missing, builds Ondrax5m and starts it in the current folder.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
  cd "$root"
  source scripts/common.sh
  require "${PROGRAM_PACKAGES[@]}"
  build build ondrax5m
)
exec "$root/build/ondrax5m"
