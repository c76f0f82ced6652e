#!/usr/bin/env bash
# Renders the PNG icons of every hicolor size from the SVG sources next to them, and
# from the 32 and 48 pixel application icons the raw pixels that the program carries for
# its windows (res/art/icon_<size>.rgba: straight RGBA, 4 bytes a pixel, rows top to bottom),
# so that it needs no PNG decoder to start.
# The PNGs and the raw files are committed; run this again after changing an SVG.
# Uses rsvg-convert (librsvg2-bin) when present, else ImageMagick's convert.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
sizes=(16 24 32 48 64 128 256)
sources=(
  "apps/net.feldane.Zonero"
  "mimetypes/application-x-zonero"
)

render() { # svg size png
  if command -v rsvg-convert >/dev/null 2>&1; then
    rsvg-convert --width "$2" --height "$2" --keep-aspect-ratio --output "$3.tmp.png" "$1"
    convert "$3.tmp.png" -strip -depth 8 "PNG32:$3"
    rm -f "$3.tmp.png"
  else
    # Rasterise at four times 256 pixels, then shrink: ImageMagick's own SVG renderer
    # antialiases edges poorly at small sizes.
    convert -background none -density 288 "$1" -filter Lanczos -resize "$2x$2" \
      -strip -depth 8 "PNG32:$3"
  fi
}

for src in "${sources[@]}"; do
  svg="$here/hicolor/scalable/$src.svg"
  for n in "${sizes[@]}"; do
    out="$here/hicolor/${n}x${n}/$src.png"
    mkdir -p "$(dirname "$out")"
    render "$svg" "$n" "$out"
  done
done

for n in 32 48; do
  convert "$here/hicolor/${n}x${n}/apps/net.feldane.Zonero.png" -depth 8 \
    "RGBA:$here/../../res/art/icon_$n.rgba"
done
