#!/usr/bin/env bash
# Builds Zonero and runs every test headless (GUI tests under Xvfb): the whole suite in
# a debug build and again under AddressSanitizer + UndefinedBehaviorSanitizer, and the
# model's tests (the generator thread's hand-over) under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --with-test-tools
jobs=$(nproc)

stage() {
  local preset=$1
  shift
  echo "=== ${preset} ==="
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs" "$@"
}

stage asan
ctest --preset asan -j "$jobs"

stage tsan --target zonero_model_tests
ctest --preset tsan -j "$jobs" -R '^zonero_model_tests$'

# Last, so that its summary closes the run.
stage default
ctest --preset default -j "$jobs"
