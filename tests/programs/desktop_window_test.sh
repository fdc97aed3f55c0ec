# The window behaves as a desktop user expects of a game: a first window that suits the screen, F11 and Alt+Enter
# for fullscreen, a smallest size, Ctrl+Q to quit with everything saved, and the same window again at the next start.
source "$(dirname "$0")/common.sh"

saved() {
  /usr/bin/python3 - "$1" <<'PYTHON' | grep -qx "$2"
import sqlite3, sys
print(sqlite3.connect("file:saves/prefs.db?mode=ro", uri=True).execute("select value from prefs where key = ?", sys.argv[1:]).fetchone()[0])
PYTHON
}

# A desktop's window manager does fullscreen on the game's asking.
SCREEN=1600x900 start_display
openbox --sm-disable >/dev/null 2>&1 &
eventually "the window manager" eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

start() {
  nestwell --data saves "$@" 2>>log &
  game=$!
  eventually "the window" xdotool search --name Nestwell
  window=$(xdotool search --name Nestwell | head -n 1)
  xdotool windowactivate --sync "$window"
}

# is WIDTHxHEIGHT: whether the window has that size now.
is() {
  [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $1"* ]]
}

ended() {
  ! ps -o stat= -p "$game" | grep -qv Z
}

quits() {
  xdotool key ctrl+q
  eventually "the game to quit on Ctrl+Q" ended
  wait "$game" || fail "the game failed on Ctrl+Q"
}

# Three quarters of the screen, at the picture's shape.
start
eventually "a first window of 1200x675" is 1200x675
for key in F11 alt+Return; do
  xdotool key $key
  eventually "fullscreen by $key" is 1600x900
  import -window root "fullscreen-$key.png"
  xdotool key $key
  eventually "the window again by $key" is 1200x675
done
import -window root windowed.png

xdotool windowsize "$window" 300 200
eventually "the smallest window" is 854x480
xdotool windowsize "$window" 1000 600
eventually "the window made smaller" is 1000x600
# The terms' OK, where it is in a 1000x600 window.
eventually "the terms accepted" eval 'xdotool mousemove --window "$window" 713 414 click 1 sleep 0.5; saved termsOfService 1'
quits
saved windowWidth 1000 && saved windowHeight 600 && saved windowFullscreen 0 || fail "the window's size was not kept"

start
eventually "the kept size" is 1000x600
xdotool key F11
eventually "fullscreen" is 1600x900
quits

# In fullscreen again, and back to the kept size from there.
start
eventually "fullscreen again" is 1600x900
xdotool key alt+Return
eventually "the kept size after fullscreen" is 1000x600
quits

# whole_on WxH: whether the window, in the frame that the window manager draws, lies whole on a screen that
# large, and fills it one way.
whole_on() {
  local frame left right top bottom x y width height
  frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -oE '[0-9]+, [0-9]+, [0-9]+, [0-9]+$' | tr -d ,) || return 1
  read -r left right top bottom <<<"$frame"
  read -r x y width height < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /Width/ {w = $NF} /Height/ {h = $NF}
         END {print x, y, w, h}')
  ((x - left >= 0 && y - top >= 0 && x + width + right <= ${1%x*} && y + height + bottom <= ${1#*x})) &&
    ((width + left + right == ${1%x*} || height + top + bottom == ${1#*x}))
}

# A kept size too large for the screen is made to fit it; the command line's flags win over what was kept.
nestwell-play --data saves - <<<'set windowWidth 3000' >/dev/null
start
eventually "the kept size, fitted to the screen" whole_on 1600x900
quits
start --size 960x540
eventually "the size given" is 960x540
quits
start --fullscreen
eventually "fullscreen by the flag" is 1600x900
quits

# A second start on the same data folder brings the first window forward from the taskbar, says so, and ends
# well.
start
xdotool windowminimize --sync "$window"
nestwell --data saves >second 2>>log || fail "the second start failed"
grep -q "already running" second || fail "the second start did not say why it ended"
eventually "the first window shown again" eval 'xwininfo -id "$window" | grep -q IsViewable'
eventually "the first window active" eval '[[ $(xdotool getactivewindow) == "$window" ]]'
quits
! grep '^error:' log

# On a small screen a kept size too large for it opens whole, title bar and all, and the size that it had to
# take there is not kept in place of the player's.
big_display=$DISPLAY
rm display
SCREEN=1024x600 start_display
openbox --sm-disable >/dev/null 2>&1 &
eventually "the small screen's window manager" eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
nestwell-play --data saves - <<<$'set windowWidth 1440\nset windowHeight 810\nset windowFullscreen 0' >/dev/null
start
eventually "the kept size, whole on the small screen" whole_on 1024x600
quits
saved windowWidth 1440 && saved windowHeight 810 || fail "the size forced by the small screen was kept"
! grep '^error:' log
DISPLAY=$big_display
