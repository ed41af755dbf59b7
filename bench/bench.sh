#!/usr/bin/env bash
# The benchmark: installs what it needs (Xvfb, the X DAMAGE headers, PulseAudio) when missing,
# builds, and runs bench/ortivel-bench with the arguments given (--runs N, --start-runs M). Needs
# no display and no sound device: an Xvfb of 1920×1080 is started when DISPLAY is not set, and a
# PulseAudio server with a silent sink when there is no sound server.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(xvfb libxcb-damage0-dev pulseaudio)
scripts/install-packages.sh "${PACKAGES[@]}"

scripts/setup.sh
cmake -S . -B build >/dev/null   # finds the headers now
cmake --build build -j 6 --target ortivel ortivel-bench ortivel-bench-screens ortivel-bench-minimal
exec build/bench/ortivel-bench "$@"
