#!/usr/bin/env bash
# Sets up, builds and runs every test of Mozaikan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --test
bash tools/build.sh build
cd build
ctest --output-on-failure -j"$(nproc)"
