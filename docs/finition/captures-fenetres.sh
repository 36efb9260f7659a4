#!/bin/bash
# SPDX-License-Identifier: MIT
# The table window and the analysis window, each captured alone, driven with
# real X events (xdotool) on a virtual screen (ImageMagick's import):
#   xvfb-run -a -s '-screen 0 1280x800x24' docs/finition/captures-fenetres.sh build/bin/morvello apres
# writes docs/finition/tableau-apres.png and analyse-apres.png. The program
# runs with settings of its own, empty, so that nothing kept from an earlier
# run shows.
set -u
BIN=$1; P=$2
OUT="$(cd "$(dirname "$0")" && pwd)"
BRUT="$(mktemp -d)"
trap 'rm -rf "$BRUT"' EXIT
export HOME="$BRUT" XDG_CONFIG_HOME="$BRUT/config"
demarre() {
  $BIN & pid=$!
  wid=$(xdotool search --sync --name "Morvello français" | head -1)
  sleep 2
  xdotool windowfocus --sync "$wid"
}
arrete() { kill $pid; wait $pid 2>/dev/null; }
photo() {  # window title, picture name
  local w
  w=$(xdotool search --name "$1" | head -1)
  import -window "$w" "$BRUT/$2.png"
  convert "$BRUT/$2.png" -colors 128 "PNG8:$OUT/$2-$P.png"
}

# The table of « prendre ».
demarre; xdotool key ctrl+a; xdotool type --delay 60 "prendre"; sleep 0.5; xdotool key F2; sleep 1.5
photo "Conjugaison" tableau; arrete
# Three sentences pasted in the analysis window (Ctrl+T), then read.
demarre; xdotool key ctrl+t; sleep 1.5
aw=$(xdotool search --sync --name "Analyser un texte" | head -1)
xdotool windowfocus --sync "$aw"; sleep 0.3
xdotool type --delay 40 "Hier, Claire ne l'a pas vu. La porte est ouverte."
xdotool key Return
xdotool type --delay 40 "Nous ne nous sommes pas levés."
sleep 2
photo "Analyser un texte" analyse; arrete
