#!/bin/bash
# SPDX-License-Identifier: MIT
# The pictures of docs/finition: the window program driven with real X
# events (xdotool, Debian's package of that name) on a virtual screen, then
# cropped and shrunk (ImageMagick).
#   xvfb-run -a -s '-screen 0 1280x800x24' docs/finition/captures.sh build/bin/morvello apres
# writes docs/finition/point{1,3,5,7,9}-apres.png. There is no window manager:
# the main window sits at 274,182 and the table window below it.
set -u
BIN=$1; P=$2
OUT="$(cd "$(dirname "$0")" && pwd)"
BRUT="$(mktemp -d)"
trap 'rm -rf "$BRUT"' EXIT
demarre() {
  $BIN & pid=$!
  wid=$(xdotool search --sync --name "Morvello français" | head -1)
  sleep 2
  xdotool windowfocus --sync $wid
}
arrete() { kill $pid; wait $pid 2>/dev/null; }
photo() { import -window root "$BRUT/$1.png"; }

# 1: the text becomes a whole verb while the completion list is open.
demarre; xdotool key ctrl+a; xdotool type --delay 150 "fini"; sleep 0.8; xdotool type "r"; sleep 1; photo 1; arrete
# 3: F2 then Ctrl+F and « suis ».
demarre; xdotool key F2; sleep 1.5; xdotool key ctrl+f; sleep 0.5; xdotool type --delay 100 "suis"; sleep 1; photo 3; arrete
# 5: « s'as » in the verb field.
demarre; xdotool key ctrl+a; xdotool type --delay 150 "s'as"; sleep 1; photo 5; arrete
# 7: « rompre », the table open, the mouse on the form.
demarre; xdotool key ctrl+a; xdotool type --delay 60 "rompre"; sleep 0.5; xdotool key F2; sleep 1.5
# Without a window manager, the main window counts as active again only once
# the focus has left it and come back.
tw=$(xdotool search --name "Conjugaison" | head -1); xdotool windowfocus --sync $tw; sleep 0.3
xdotool windowfocus --sync $wid; sleep 0.5
xdotool mousemove 292 254; sleep 0.3; xdotool mousemove 295 256; sleep 2; photo 7; arrete
# 9: a click on « nous aimions ».
demarre; xdotool key F2; sleep 1.5; xdotool mousemove 760 596 click 1; sleep 1; photo 9; arrete

declare -A ZONE=([1]=520x250+266+176 [5]=520x250+266+176 [3]=921x420+270+178 [7]=921x280+270+178
                 [9]=921x460+270+178)
for i in 1 3 5 7 9; do
  convert "$BRUT/$i.png" -crop "${ZONE[$i]}" +repage -resize 80% -colors 96 "PNG8:$OUT/point$i-$P.png"
done
