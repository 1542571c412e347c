#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Needs no display.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

require "${TEST_PACKAGES[@]}"
build build all -DONDRAX_TESTS=ON
run_tests build
