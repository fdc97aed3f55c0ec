# The installed game runs from anywhere in a real window, and saves under the user's data folder.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
[[ -f usr/share/applications/nestwell.desktop && -f usr/share/pixmaps/nestwell.png ]] || fail "no desktop entry"

start_display
XDG_DATA_HOME=$scratch/data usr/bin/nestwell --verbose 2>log &
eventually "the window" xdotool search --name Nestwell
eventually "the start-up" grep "launch counter" log
[[ -f data/nestwell/prefs.db ]] || fail "nothing was saved"
! grep '^error:' log
