# A mistake on the command line or in a file gets one line that names it, and a failing exit code.
source "$(dirname "$0")/common.sh"

refuses() {
  local message
  message=$("${@:2}" 2>&1) && fail "accepted: ${*:2}"
  [[ $message == *"$1"* && $message != *$'\n'* ]] || fail "wanted one line with \"$1\", got: $message"
}

echo '{"content_server": ' >broken.json
printf 'set Coins 5\n\nexpect Coins 6\n' >wrong.play

refuses "--jump" nestwell --jump
refuses "1280x720" nestwell --size huge
refuses "Attic" nestwell --data saves --scene Attic
refuses "broken.json" nestwell --data saves --settings broken.json
refuses "window" env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" nestwell --data saves
# Without a session folder, the Wayland library would have its say first.
refuses "window" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR nestwell --data saves
refuses "wrong.play:3: expect: Coins is 5" nestwell-play wrong.play
refuses "nestwell-play: filesystem error" env TMPDIR=/nonexistent nestwell-play wrong.play
