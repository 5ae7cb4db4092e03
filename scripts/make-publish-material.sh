#!/bin/bash
# Draws the publishing material that the creator copies into every published
# catalog: the page buttons and order-form pictures of resources/Data and the
# company files of resources/CustomCompany. Needs ImageMagick's convert.
# Existing files are left as they are.
set -euo pipefail
cd "$(dirname "$0")/../resources"

button() {  # file, width, height, colour, label
    [ -e "$1" ] && return 0
    convert -size "$2x$3" "xc:$4" -fill white -gravity center -pointsize 11 \
        -annotate 0 "$5" "$1"
}

button Data/ZoomIn.gif 105 24 '#2a6f97' 'Zoom In'
button Data/ZoomOut.gif 105 24 '#2a6f97' 'Zoom Out'
button Data/Change.gif 105 24 '#2a6f97' 'Change'
button Data/Detail.gif 105 24 '#2a6f97' 'Detail'
button Data/FirstPage.jpg 90 24 '#3d5a80' 'First Page'
button Data/LastPage.jpg 90 24 '#3d5a80' 'Last Page'
button Data/NextPage.jpg 90 24 '#3d5a80' 'Next Page'
button Data/PrevPage.jpg 90 24 '#3d5a80' 'Prev Page'
button Data/PageIndex.jpg 90 24 '#3d5a80' 'Page Index'
button Data/SOFBLUE1.jpg 160 30 '#1d3557' 'Order Form'
button Data/SOFBLUE2.jpg 160 30 '#274c77' 'Your Order'
button Data/SOFBLUE3.jpg 160 30 '#6096ba' 'Send Order'
button Data/SOFGOLDPRODLST.jpg 160 30 '#b08900' 'Product List'
button Data/addcart1.jpg 90 24 '#2d6a4f' 'Add to Cart'
button CustomCompany/Company.jpg 200 120 '#495057' 'Our Company'
if [ ! -e CustomCompany/ICMenu.bmp ]; then
    convert -size 32x32 xc:'#2a6f97' -fill white -draw 'rectangle 8,8 23,23' BMP3:CustomCompany/ICMenu.bmp
fi
