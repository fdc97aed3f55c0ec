# A data folder that is read-only or full, or whose path is too long, and a limit on open files too low to play, are
# each refused in one line, and the save is none the worse.
source "$(dirname "$0")/common.sh"

refused() {
  local message
  message=$(echo 'set Coins 6' | "$@" nestwell-play --data "${data:-saves}" - 2>&1) && fail "accepted: $*"
  [[ $message == *"${reason:-saves/prefs.db}"* && $message != *$'\n'* ]] || fail "wanted one line, got: $message"
}

echo 'set Coins 5' | nestwell-play --data saves -

refused bash -c 'trap "" XFSZ; ulimit -f 0; exec "$@"' -

# Permissions bind the superuser only once it has given up its powers.
powerless=(env)
((EUID != 0)) || powerless=(setpriv --bounding-set=-all --inh-caps=-all)
chmod -R a-w saves
refused "${powerless[@]}"
chmod -R u+w saves

data=saves$(printf '/%0250d' 1 2) reason="longer than" refused env
reason="ulimit -n" refused bash -c 'ulimit -n 12; exec "$@"' -

# Under a small limit on address space the graphics driver may die without a word: the game speaks first.
start_display
(ulimit -v 1600000 && exec timeout 60 nestwell --data small) 2>small.log || true
[[ $(head -n 1 small.log) == *"(ulimit -v)"* ]] || fail "wanted the reason first, got: $(cat small.log)"

echo 'expect Coins 5' | nestwell-play --data saves -
