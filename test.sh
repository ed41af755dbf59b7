#!/usr/bin/env bash
# Builds the program and its tests (installing what they need) and runs every test:
# unit tests and scenario files, headless (Qt's offscreen platform) and silent.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen ORTIVEL_SILENT=1
ctest --test-dir build --output-on-failure -j "$(nproc)"
