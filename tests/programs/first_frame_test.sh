# The first picture, painted while the window opens, is the splash the right way round and in its own colours: sky
# above, grass below. The bench's program stops itself as soon as it is shown.
source "$(dirname "$0")/common.sh"

# shows KIND X,Y: whether the screen shows that kind of colour there.
shows() {
  local test
  case $1 in
    sky) test='b>0.7 && b>r+0.2' ;;
    grass) test='g>r+0.1 && g>b+0.1' ;;
  esac
  import -window root -crop "1x1+${2%,*}+${2#*,}" +repage -format "%[fx:$test]" info: | grep -q 1
}

stopped() {
  [[ $(ps -o stat= -p "$1") == T* ]]
}

start_display
nestwell-bench --first-frame "$PWD" &
game=$!
eventually "the first frame" stopped "$game"
for point in 40,20 640,10 1240,20; do shows sky "$point" || fail "no sky at the top, at $point"; done
for point in 60,700 1220,700; do shows grass "$point" || fail "no grass at the foot, at $point"; done
kill -CONT "$game"
wait "$game"
