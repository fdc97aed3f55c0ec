# Sourced by each test: leaves it in an empty folder of its own, with the programs on the PATH.
set -euo pipefail
build=$1
PATH=$build:$PATH
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
  echo "$*" >&2
  exit 1
}

# Gives this test a display of its own, with any further options of Xvfb.
# Among other tests that start theirs at the same moment, a server now and then ends before it gives its number:
# it is started again, and its complaint is shown if none will start.
start_display() {
  local number=""
  for _ in 1 2 3 4 5; do
    rm -f display
    mkfifo display
    Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x720}x24" -nolisten tcp "$@" 3>display 2>>xvfb.log &
    number=$(head -n 1 display)
    [[ -z $number ]] || break
    sleep 0.5
  done
  [[ -n $number ]] || fail "no display would start: $(cat xvfb.log)"
  export DISPLAY=:$number
}

# eventually WHAT COMMAND...: tries the command for up to two minutes.
eventually() {
  local deadline=$((SECONDS + 120))
  until "${@:2}" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "waited in vain for $1"
    sleep 0.2
  done
}
