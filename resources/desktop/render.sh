#!/usr/bin/env bash
# Renders the program's icon to the sizes desktops look for (icons/hicolor/<N>x<N>/vemra.png).
# Run after changing icons/vemra.svg; the PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "icons/hicolor/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" -o "icons/hicolor/${size}x${size}/vemra.png" icons/vemra.svg
done
