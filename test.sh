#!/usr/bin/env bash
# Builds the program and its tests (installing what they need) and runs every test:
# unit tests, scenario files and the random pupil, headless (Qt's offscreen platform) and silent.
#   ./test.sh             the normal build, in build/
#   ./test.sh --sanitize  the sanitizer build (AddressSanitizer with leak detection and
#                         UndefinedBehaviorSanitizer, every report fatal), in build-asan/
set -euo pipefail
cd "$(dirname "$0")"
BUILD=build
if [ "${1:-}" = "--sanitize" ]; then
  BUILD=build-asan
  source scripts/sanitizer-env.sh
  scripts/setup.sh --sanitize
elif [ $# -eq 0 ]; then
  scripts/setup.sh
else
  echo "usage: ./test.sh [--sanitize]" >&2
  exit 2
fi
export QT_QPA_PLATFORM=offscreen ORTIVEL_SILENT=1
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
