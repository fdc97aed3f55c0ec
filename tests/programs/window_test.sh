# A new player's first minutes in a real window, by mouse alone: the terms, the first lamp, the first swap.
source "$(dirname "$0")/common.sh"

# saved KEY PATTERN: whether the running game has stored such a value.
saved() {
  /usr/bin/python3 - "$1" <<'PYTHON' | grep -q "$2"
import sqlite3, sys
print(sqlite3.connect("file:saves/prefs.db?mode=ro", uri=True).execute("select value from prefs where key = ?", sys.argv[1:]).fetchone()[0])
PYTHON
}

# clicks KEY PATTERN X,Y...: one round of clicks, and then whether the value is stored.
clicks() {
  for point in "${@:3}"; do
    xdotool mousemove "${point%,*}" "${point#*,}" click 1 sleep 0.4
    saved "$1" "$2" && return
  done
  return 1
}

first_swap() {
  xdotool mousemove 688 360 click 1 sleep 0.5 mousedown 1 sleep 0.1 mousemove 688 432 sleep 0.1 mouseup 1 sleep 1
  grep -q 'Set game started 15 14' log
}

start_display
nestwell --data saves --size 1280x720 --verbose 2>log &
eventually "the window" xdotool search --name Nestwell

eventually "the terms" clicks termsOfService 1 913,497
eventually "the room" clicks TutorialStep 2 640,553
eventually "the lamp" clicks Coins 505 500,322 500,342
eventually "its design" clicks TutorialStep '[45]' 640,643 911,645
eventually "the level" clicks MiddleOfGame 1 1133,647 667,494
eventually "the first swap" first_swap
! grep '^error:' log
