# Memory follows the window: dragged through many sizes and back, the game holds no more than it did before; and
# dragged past its display and back, no more than the frames of its own size.
source "$(dirname "$0")/common.sh"

resident_kb() {
  awk '/^VmRSS:/ {print $2}' "/proc/$game/status"
}

SCREEN=1600x900 start_display
nestwell --data saves 2>log &
game=$!
eventually "the window" xdotool search --name Nestwell
window=$(xdotool search --name Nestwell | head -n 1)
sleep 8  # the first screen, settled
before=$(resident_kb)

# Two hundred sizes a little apart, as a drag of the corner gives them, from the largest to the smallest and back.
drag=()
for step in $(seq 0 199); do
  part=$((step < 100 ? step : 199 - step))
  drag+=(windowsize "$window" $((1600 - part * 8)) $((900 - part * 4)) sleep 0.05)
done
xdotool "${drag[@]}" windowsize "$window" 1280 720
sleep 5
after=$(resident_kb)
echo "resident before $((before / 1024)) MB, after 200 resizes $((after / 1024)) MB"
((after - before < 10 * 1024)) || fail "200 resizes kept $(((after - before) / 1024)) MB"

# Past the display, as a corner dragged beyond it or a larger second display gives such sizes: what was made for
# them goes once the window has left them.
before=$after
for size in "2400 1350" "3200 1800" "4000 2250" "2400 1350"; do
  xdotool windowsize "$window" $size sleep 1.5
done
xdotool windowsize "$window" 1280 720
sleep 5
after=$(resident_kb)
echo "resident before $((before / 1024)) MB, after a drag past the display and back $((after / 1024)) MB"
((after - before < 30 * 1024)) || fail "a drag past the display kept $(((after - before) / 1024)) MB"
! grep '^error:' log
