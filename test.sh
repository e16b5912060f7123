#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once with
# warnings as errors, once under AddressSanitizer and UndefinedBehaviorSanitizer;
# then runs each fuzz target briefly over its seeds.
set -euo pipefail
QUINTRELO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$QUINTRELO_ROOT/scripts/common.sh"

quintrelo_install_packages
quintrelo_ensure_german_locale

run_tests() {
  local dir="$1"
  ctest --test-dir "$QUINTRELO_ROOT/$dir" --output-on-failure --parallel "$(nproc)"
}

echo "== Build with warnings as errors"
quintrelo_build build-test -DCMAKE_BUILD_TYPE=Debug -DQUINTRELO_WERROR=ON
run_tests build-test

echo "== Build with AddressSanitizer and UndefinedBehaviorSanitizer"
quintrelo_build build-asan -DCMAKE_BUILD_TYPE=Debug -DQUINTRELO_WERROR=ON -DQUINTRELO_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests build-asan

echo "== Fuzz targets, 30 s each"
"$QUINTRELO_ROOT/scripts/fuzz.sh" -t 30

echo "All tests passed."
