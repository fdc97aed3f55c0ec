# A window shows each change and nothing stale, though a frame like the last is never shown again and a still
# screen sleeps: the pre-level panel once it has opened over a still room, the same after the window was covered and
# uncovered, lost and got back its focus, or was resized, and the room once the panel has closed. On both ways of
# showing frames: through the renderer, and into the window's surface.
source "$(dirname "$0")/common.sh"

# The middle of the panel, above its Play button, which shines now and then.
panel=560x240+360+190

# grab NAME [AREA]: what the window shows there now.
grab() {
  import -window root -crop "${2:-$panel}" +repage "$1.png"
}

# same A B: whether two captures agree.
same() {
  (($(compare -metric AE "$1.png" "$2.png" null: 2>&1) < 20))
}

# shows COLOUR X,Y: whether the screen shows that kind of colour there.
shows() {
  local test
  case $1 in
    cream) test='r>0.95 && g>0.92 && b>0.85 && b<0.95' ;;
    green) test='g>0.65 && r<0.6 && b<0.4' ;;
    lit) test='r+g+b>0.3' ;;
  esac
  import -window root -crop "1x1+${2%,*}+${2#*,}" +repage -format "%[fx:$test]" info: | grep -q 1
}

# press X,Y COLOUR X,Y: clicks until the second point shows the colour.
press() {
  xdotool mousemove "${1%,*}" "${1#*,}" click 1 sleep 1
  shows "$2" "$3"
}

settled() {
  shows cream 460,240 && grab a && sleep 0.5 && grab b && same a b
}

# again NAME: whether, within a few seconds, the window shows what it did when the panel had settled. A still
# screen sleeps, so a part left stale stays so; a busy machine may take more than a moment to draw it afresh.
again() {
  local deadline=$((SECONDS + 10))
  sleep 1
  until grab "$1" && same a "$1"; do
    ((SECONDS < deadline)) || fail "$1, the window does not show what it did"
    sleep 0.2
  done
}

# A furnished room that nothing moves in.
nestwell-play --data saves - <<'SCRIPT' >/dev/null
set termsOfService 1
set TutorialComplete 1
set TutorialPlayMatch3Complete 1
set TutorialBluePrintComplete 1
set dirtCleaned 1
set letterPurchased 1
set wallDemolished 1
set Level 9
SCRIPT

# Without a store behind its windows, the display asks the game to draw again what was covered. The screen has
# room for the window to grow.
SCREEN=1600x900 start_display -bs

# watch PATH HOW: the whole round, with frames shown that way, as the log tells.
watch() {
  echo "{\"frames\": \"$1\"}" >"$1.json"
  cp -r saves "saves-$1"
  nestwell --data "saves-$1" --settings "$1.json" --size 1280x720 --verbose 2>log &
  game=$!
  eventually "the window" xdotool search --name Nestwell
  window=$(xdotool search --name Nestwell | head -n 1)
  eventually "frames $2" grep -q "Frames are $2" log
  xdotool windowmove --sync "$window" 0 0
  eventually "the menu" shows green 500,540
  eventually "the chapters" press 500,540 green 545,630
  eventually "the room" press 545,630 green 1030,675
  eventually "the panel, opened and settled" eval 'press 1030,675 cream 460,240 && settled'

  xmessage -geometry 640x360+320+180 "over the game" &
  cover=$!
  eventually "a window over the game" xdotool search --name xmessage
  xdotool windowfocus --sync "$(xdotool search --name xmessage | head -n 1)"
  kill "$cover"
  wait "$cover" || true
  xdotool windowfocus --sync "$window"
  again uncovered

  # Smaller, the picture is scaled; at its size again, drawn afresh, it is what the window showed before.
  xdotool windowsize "$window" 960 540
  eventually "the smaller picture" shows cream 345,180
  # Larger, the picture fills all of the window, also where it did not reach before, and keeps to its shape.
  xdotool windowsize "$window" 1600 900
  eventually "the larger picture" shows cream 575,300
  shows lit 1500,850 || fail "the larger window shows only as much of the picture as fitted before"
  xdotool windowsize "$window" 1600 800
  eventually "the wider picture" shows cream 600,267
  shows lit 1450,780 || fail "the wider window shows only as much of the picture as fitted before"
  xdotool windowsize "$window" 1280 720
  again resized

  # The panel's last frame, and the curtains' after it, are followed by the room, as a fresh drawing of it shows
  # (above its Play button, which shines).
  room=1280x580+0+0
  xdotool mousemove 953 173 click 1
  eventually "the room again" eval 'shows green 1030,675 && grab room $room && sleep 0.5 && grab later $room && same room later'
  xdotool windowsize "$window" 960 540 sleep 0.5 windowsize "$window" 1280 720 sleep 1
  grab fresh $room
  same room fresh || fail "the room is not what the window showed after the panel closed"
  ! grep '^error:' log
  kill "$game"
  wait "$game" || true
}

watch renderer "presented by the renderer"
watch surface "copied into the window's surface"
