# A save of a newer version, started as from the desktop's menu: the window says so in the save's language, its
# one way on is out (the back key, here), the save is left byte for byte with nothing beside it, standard error
# keeps its line, and the game ends as having failed.
source "$(dirname "$0")/common.sh"

mkdir saves
/usr/bin/python3 - <<'PYTHON'
import sqlite3
save = sqlite3.connect("saves/prefs.db")
save.executescript("""
  PRAGMA journal_mode = WAL;
  CREATE TABLE prefs(key TEXT PRIMARY KEY, value, owner NOT NULL) WITHOUT ROWID;
  INSERT INTO prefs VALUES ('Coins', 1000, 'me'), ('LocalizationLanguage', 'German', 'me');
""")
save.close()
PYTHON
before=$(sha256sum saves/prefs.db)

# shows X,Y: whether the screen shows the coral of the popup's button there.
shows_button() {
  import -window root -crop "1x1+${1%,*}+${1#*,}" +repage -format "%[fx:r>g+0.2 && r>b+0.2]" info: | grep -q 1
}

# opened: whether the window is there; an earlier version ended at once, without one.
exec 3>&2
opened() {
  kill -0 "$game" || fail "the game ended without a window: $(cat log)" 2>&3
  xdotool search --name Nestwell
}

SCREEN=800x600 start_display
nestwell --data saves --size 800x600 2>log &
game=$!
eventually "the window" opened
window=$(xdotool search --name Nestwell | head -n 1)
eventually "the popup's button" shows_button 486,362
grep -q 'comes from a newer version' log || fail "standard error lost its line: $(cat log)"
xdotool windowfocus --sync "$window" key Escape
status=0
wait "$game" || status=$?
((status == 1)) || fail "the game ended with $status"
[[ $(sha256sum saves/prefs.db) == "$before" ]] || fail "the save changed"
[[ $(ls -A saves) == prefs.db ]] || fail "the data folder now holds $(ls -A saves)"
