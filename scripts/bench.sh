#!/usr/bin/env bash
# Runs the benchmark on an X server of its own and prints how the speed targets are met.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

require "${TEST_PACKAGES[@]}"
build build ondrax_bench -DONDRAX_TESTS=ON
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1366x768x24" \
  build/ondrax_bench "$@"
