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

PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-multimedia-dev
          libqt6svg6 libgtest-dev fonts-liberation fonts-dejavu-core)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${OPTIONS[@]}" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
