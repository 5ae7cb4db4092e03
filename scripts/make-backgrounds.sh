#!/usr/bin/env bash
# Makes the 29 predefined page backgrounds of the background picture dialog
# (resources/templates/pback1-6.jpg and back7-29.gif) and the sample picture
# of the default colour dialog's preview, with ImageMagick. The pictures are
# kept in the repository, so a build does not need this script; run it again
# only to change them. Seeds are fixed, so a run makes the same pictures.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/resources/templates"
mkdir -p "$out"
convert="${CONVERT:-convert}"
size=128x128

# A wall: one colour with a soft grain.
wall() { # file colour seed
  "$convert" -size $size "xc:$2" -seed "$3" -attenuate 0.35 +noise Gaussian -blur 0x0.8 "${@:4}" "$out/$1"
}
# Marble: a plasma of two colours, smoothed and swirled.
marble() { # file colour1 colour2 seed
  "$convert" -size $size -seed "$4" "plasma:$2-$3" -blur 0x2 -swirl 120 "${@:5}" "$out/$1"
}
# A built-in pattern in two colours.
pattern() { # file pattern foreground background
  "$convert" -size $size "pattern:$2" -fill "$3" -opaque black -fill "$4" -opaque white "${@:5}" "$out/$1"
}
gif=(-colors 64)
jpg=(-quality 82)

wall pback1.jpg '#f6f3ea' 1 "${jpg[@]}"
wall pback2.jpg '#8a6fa8' 2 "${jpg[@]}"
wall pback3.jpg '#9fcdf0' 3 "${jpg[@]}"
wall pback4.jpg '#f4b38f' 4 "${jpg[@]}"
wall pback5.jpg '#f3e6c4' 5 "${jpg[@]}"
wall pback6.jpg '#9cc79a' 6 "${jpg[@]}"
marble back7.gif '#2b2b3a' '#6a4a3a' 7 "${gif[@]}"
marble back8.gif '#3a6fc0' '#d8e6f8' 8 "${gif[@]}"
"$convert" -size $size -seed 9 plasma:'#c8641e-#f0c040' -motion-blur 0x12+35 "${gif[@]}" "$out/back9.gif"
"$convert" -size $size -seed 10 plasma:'#6c7a86-#d8dde2' -emboss 2 -normalize -fill '#8898a8' -tint 60 "${gif[@]}" "$out/back10.gif"
"$convert" -size $size -seed 11 xc:'#b8bcc0' -attenuate 0.6 +noise Uniform -motion-blur 0x10+0 "${gif[@]}" "$out/back11.gif"
"$convert" -size $size -seed 12 plasma:'#707070-#b0b0b0' -blur 0x1 -emboss 1 -normalize -colorspace Gray "${gif[@]}" "$out/back12.gif"
wall back13.gif '#2f5a36' 13 "${gif[@]}"
marble back14.gif '#f0d040' '#c03020' 14 "${gif[@]}"
wall back15.gif '#c9b6e4' 15 "${gif[@]}"
"$convert" -size $size -seed 16 plasma:'#b79fdc-#efe6fa' -blur 0x3 -swirl 300 "${gif[@]}" "$out/back16.gif"
pattern back17.gif crosshatch '#9a7b55' '#e8d9bf' "${gif[@]}"
pattern back18.gif circles '#e0508a' '#fff6d8' "${gif[@]}"
"$convert" -size $size -seed 19 plasma:'#d6c7a8-#efe3cb' -paint 3 "${gif[@]}" "$out/back19.gif"
marble back20.gif '#6b7536' '#b9bf82' 20 "${gif[@]}"
"$convert" -size $size -seed 21 xc:'#f2b7c6' -attenuate 0.5 +noise Multiplicative -blur 0x0.6 pattern:hs_cross -compose Multiply -composite "${gif[@]}" "$out/back21.gif"
pattern back22.gif bricks '#5a3a70' '#8f6fb0' "${gif[@]}"
"$convert" -size $size -seed 23 plasma:'#6fb4e8-#dff0fb' -blur 0x1 -shade 120x45 -normalize -fill '#4b9ad8' -tint 80 "${gif[@]}" "$out/back23.gif"
wall back24.gif '#b83228' 24 "${gif[@]}"
marble back25.gif '#8c1c1c' '#e88a7a' 25 "${gif[@]}"
"$convert" -size $size -seed 26 plasma:'#5a5750-#a6a298' -blur 0x0.5 -shade 300x30 -normalize "${gif[@]}" "$out/back26.gif"
wall back27.gif '#3f68b8' 27 "${gif[@]}"
wall back28.gif '#f2e27a' 28 "${gif[@]}"
pattern back29.gif crosshatch45 '#5c3b22' '#a7825a' "${gif[@]}"

# The sample item picture of the default colour dialog's preview.
"$convert" -size 240x300 -seed 30 gradient:'#fdf6e3-#c9d6e8' \
  -fill '#d4a017' -stroke '#7a5a00' -strokewidth 3 -draw 'circle 120,150 120,80' \
  -fill '#fff4c0' -stroke none -draw 'circle 105,130 105,118' -quality 85 "$out/SamplePreview1.jpg"
