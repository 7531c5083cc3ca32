#!/usr/bin/env bash
# Renders the icon sources to the PNG resources the image lists load: one file per image and
# resolution class, named <SOURCE>x<PPI>.png (BOXIMAGE1x144.png). Box icons are 64 pixels at
# 96 pixels per inch, the small icons 16. Run after changing a source; the PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p png
for source in src/*.svg; do
  name=$(basename "$source" .svg)
  case "$name" in
    BOXIMAGE*) base=64 ;;
    *) base=16 ;;
  esac
  for ppi in 96 120 144 168 192; do
    size=$(( base * ppi / 96 ))
    rsvg-convert -w "$size" -h "$size" -o "png/${name}x${ppi}.png" "$source"
  done
done
