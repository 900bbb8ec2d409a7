#!/usr/bin/env bash
# Writes the starting corpora of the calculator's data file fuzzers into <folder>/png and
# <folder>/data: small pictures of every colour type (ImageMagick) and UTF-16LE settings and
# skin record files.
set -euo pipefail
out=${1:?usage: make-seeds.sh <folder>}
mkdir -p "$out/png" "$out/data"
cd "$out/png"
convert -size 5x3 gradient:red-blue rgb.png
convert -size 4x4 gradient: -colorspace Gray grey.png
convert -size 3x2 xc:red -colors 4 PNG8:palette.png
convert -size 2x2 'xc:rgba(10,20,30,0.5)' rgba.png
convert -size 3x3 gradient: -depth 16 PNG48:deep.png
convert -size 2x2 xc:green -define png:bit-depth=1 -type bilevel mono.png
convert -size 3x1 xc:white -transparent white -background blue -define png:bit-depth=8 keyed.png
cd "$out/data"
utf16() { printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE >"$1"; }
utf16 groupnr.dat ';3;0;10;2;0;0;0;'
utf16 groupnr-short.dat ';9;7;'
utf16 groupdata.dat 'Skins;Skin0.png;000000;0;FFFFFF;0;0;0;808080;0;C0C0C0;0;Skin1.png;0xFFFFFF;1;0x10;20;30;40;50;60;70;80;'
utf16 groupdata-partial.dat ';Skin0.png;-1;x;0x;;7FFFFFFF;80000000;'
