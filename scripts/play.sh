#!/usr/bin/env bash
# Builds a release build of Zonero and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target zonero
exec ./build/release/app/zonero "$@"
