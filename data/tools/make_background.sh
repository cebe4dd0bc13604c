#!/usr/bin/env bash
# Makes the main window's background picture, tbg20002.jpg: a sky that runs from deep
# blue at the top to a pale horizon, with soft fair-weather clouds. Needs ImageMagick 6
# (Debian: apt-get install imagemagick). The seed keeps the picture the same on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
convert=${CONVERT:-/usr/bin/convert}
width=539
height=326
"$convert" -size ${width}x${height} gradient:'#12398a'-'#b9d9f2' /tmp/tormel-sky.png
# Clouds: smooth noise, thinned out to scattered patches, made white with soft edges,
# and fading out towards the top of the sky.
"$convert" -size ${width}x${height} -seed 2000 plasma:grey50-grey50 -colorspace Gray -blur 0x6 \
    -level 52%,78% -blur 0x2 /tmp/tormel-cloud-mask.png
"$convert" -size ${width}x${height} gradient:'#505050'-'#ffffff' /tmp/tormel-cloud-fade.png
"$convert" /tmp/tormel-cloud-mask.png /tmp/tormel-cloud-fade.png -compose Multiply -composite \
    /tmp/tormel-cloud-alpha.png
"$convert" -size ${width}x${height} xc:'#fbfbff' /tmp/tormel-cloud-alpha.png -alpha off -compose CopyOpacity \
    -composite /tmp/tormel-clouds.png
"$convert" /tmp/tormel-sky.png /tmp/tormel-clouds.png -compose Over -composite -strip -quality 85 \
    -sampling-factor 2x2 tbg20002.jpg
rm -f /tmp/tormel-sky.png /tmp/tormel-cloud-mask.png /tmp/tormel-cloud-fade.png /tmp/tormel-cloud-alpha.png \
    /tmp/tormel-clouds.png
echo "wrote $(pwd)/tbg20002.jpg"
