#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing (as root, or through sudo),
# then configures and builds into build/, or with --sanitize into build-asan/ with
# AddressSanitizer (leak detection included) and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=build
OPTIONS=()
if [ "${1:-}" = "--sanitize" ]; then
  BUILD=build-asan
  OPTIONS=(-DORTIVEL_SANITIZE=ON)
  # The build runs the test binary to list its tests: the sanitizers' settings hold there too.
  source scripts/sanitizer-env.sh
fi

PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libpulse-dev
          libfontconfig-dev libqt6svg6 libgtest-dev fonts-liberation fonts-dejavu-core)

scripts/install-packages.sh "${PACKAGES[@]}"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${OPTIONS[@]}" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
