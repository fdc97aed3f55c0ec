# `cmake --install` under a prefix of the user's own, ~/.local as the README gives it, makes a game that runs
# from anywhere in a real window without writing beside itself, and keeps the player's saves apart from its
# data: with the saves' folder removed, it starts afresh.
source "$(dirname "$0")/common.sh"

mkdir home elsewhere
prefix=$scratch/home/.local
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
for binary in games/nestwell lib/nestwell/libnestwell-listener.so; do
  ! readelf -S "$prefix/$binary" | grep -q '\.symtab' || fail "$binary is not stripped"
done

# As a user would have it: the game's own folders are not theirs to write, and they start it from elsewhere.
chmod -R a-w "$prefix/games" "$prefix/lib" "$prefix/share/games"
powerless=()
((EUID != 0)) || powerless=(setpriv --bounding-set=-all --inh-caps=-all)
start_display
play() {
  (cd elsewhere && exec "${powerless[@]}" env -u XDG_DATA_HOME HOME="$scratch/home" "$prefix/games/nestwell" \
    --verbose 2>../log) &
  game=$!
  # A game that stops at once is not waited for.
  eventually "the window" eval 'xdotool search --name Nestwell || ! kill -0 $game'
  eventually "the start-up" eval 'grep -q "launch counter" log || ! kill -0 $game'
  kill -0 "$game" || fail "the game did not start: $(cat log)"
  ! grep -E '^(error|warning):' log || fail "the game complained"
  [[ -f home/.local/share/nestwell/prefs.db ]] || fail "nothing was saved"
  kill "$game"
  wait "$game" || true
}

play
rm -r home/.local/share/nestwell
play
