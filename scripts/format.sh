#!/usr/bin/env bash
# Formats the sources; with --check it only says whether they are formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

require clang-format
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -exec clang-format "${mode[@]}" {} +
