# A data folder that is read-only or full is refused in one line, and its save is none the worse.
source "$(dirname "$0")/common.sh"

refused() {
  local message
  message=$(echo 'set Coins 6' | "$@" nestwell-play --data saves - 2>&1) && fail "accepted: $*"
  [[ $message == *"saves/prefs.db"* && $message != *$'\n'* ]] || fail "wanted one line, got: $message"
}

echo 'set Coins 5' | nestwell-play --data saves -

refused bash -c 'trap "" XFSZ; ulimit -f 0; exec "$@"' -

# Permissions bind the superuser only once it has given up its powers.
powerless=(env)
((EUID != 0)) || powerless=(setpriv --bounding-set=-all --inh-caps=-all)
chmod -R a-w saves
refused "${powerless[@]}"
chmod -R u+w saves

echo 'expect Coins 5' | nestwell-play --data saves -
