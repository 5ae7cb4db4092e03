#!/usr/bin/env bash
# Makes the still title screens of the title screen templates
# (resources/templates/Welcome1.jpg ... Title14.jpg), with ImageMagick: a
# band of the template's colour fading lighter downwards, with its name. The
# colours are those the template dialog draws its preview in. The pictures
# are kept in the repository, so a build does not need this script.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/resources/templates"
mkdir -p "$out"
convert="${CONVERT:-convert}"

still() { # file colour name
  local light
  light=$("$convert" xc:"$2" -modulate 160 -format '#%[hex:u]' info:)
  "$convert" -size 640x400 "gradient:$2-$light" -font DejaVu-Sans -pointsize 36 -fill white \
    -gravity center -annotate +0+0 "$3" -quality 85 "$out/$1"
}

still Welcome1.jpg '#203080' 'CD Catalog Animation 1'
still Welcome2.jpg '#304090' 'CD Catalog Animation 2'
still WelcomeBlack.jpg '#101010' 'CD Catalog Animation Black'
still Jewerly1.jpg '#806020' 'Jewerly Catalog Animation'
still Title1.jpg '#5070b0' 'Basic Welcome'
still Title2.jpg '#1a2f6b' 'Deep Blue Sky'
still Title3.jpg '#c09050' 'Desert'
still Title6.jpg '#b03020' 'Red Sun Left'
still Title7.jpg '#b04020' 'Red Sun Right'
still Title8.jpg '#4060a0' 'Blue Tin Stripes'
still Title9.jpg '#704090' 'Purple Tin Stripes'
still Title10.jpg '#d09030' 'Amber Sky'
still Title11.jpg '#603080' 'Purple Sky'
still Title12.jpg '#308040' 'Green Sky'
still Title13.jpg '#30a0b0' 'Acqua Sky'
still Title14.jpg '#503070' 'Basic Purple'
