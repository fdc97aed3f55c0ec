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
start_display() {
  mkfifo display
  Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x720}x24" -nolisten tcp "$@" 3>display 2>/dev/null &
  DISPLAY=:$(head -n 1 display)
  export DISPLAY
}

# eventually WHAT COMMAND...: tries the command for up to two minutes.
eventually() {
  local deadline=$((SECONDS + 120))
  until "${@:2}" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "waited in vain for $1"
    sleep 0.2
  done
}
