#!/usr/bin/env bash
# Runs all tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

require "${TEST_PACKAGES[@]}"
build build-sanitize all -DONDRAX_TESTS=ON -DONDRAX_SANITIZE=ON -DCMAKE_BUILD_TYPE=None
export LSAN_OPTIONS=suppressions=$PWD/tests/foreign_leaks.supp
run_tests build-sanitize
