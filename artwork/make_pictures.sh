#!/usr/bin/env bash
# Makes the program's pictures from their drawings: artwork/pictures/*.svg, where texts are texts,
# become assets/pictures/*.svg with every text turned into the outlines of its glyphs, so that
# showing a picture loads no font, and assets/pictures/*.png, the picture drawn at its natural size
# (shown so, it needs no drawing of the SVG). Run it after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S artwork/outline_text -B build/artwork -G Ninja >/dev/null
cmake --build build/artwork >/dev/null
for drawing in artwork/pictures/*.svg; do
  name=$(basename "$drawing" .svg)
  QT_HASH_SEED=0 QT_QPA_PLATFORM=offscreen build/artwork/outline_text "$drawing" "assets/pictures/$name.svg" "assets/pictures/$name.png"
done
