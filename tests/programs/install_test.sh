# `cmake --install` and the Debian package give the same game. It names what it needs, carries no trace of the
# build, has a valid desktop entry and a square icon, and runs from anywhere in a real window without writing
# beside itself, saving under the user's data folder.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
# Compressing would only slow the test: the rooms and pictures are compressed already.
cpack --config "$build/CPackConfig.cmake" -B package -D CPACK_DEBIAN_COMPRESSION_TYPE=none >/dev/null
deb=$(echo package/nestwell_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
dpkg-deb -x "$deb" root
rm -r package

listing() { (cd "$1" && find usr | sort); }
diff <(listing .) <(listing root) >/dev/null || fail "the package holds other files than the install"
for needed in libsdl2-2.0-0 libpangocairo-1.0-0 libcurl4 fonts-quicksand libgl1-mesa-dri; do
  [[ $depends == *"$needed"* ]] || fail "the package does not ask for $needed: $depends"
done
! grep -rqF "$build" root || fail "the package holds the build folder's path"

desktop-file-validate root/usr/share/applications/nestwell.desktop
grep -qx 'Exec=nestwell' root/usr/share/applications/nestwell.desktop || fail "the desktop entry runs another command"
/usr/bin/python3 - root/usr/share/pixmaps/nestwell.png <<'PYTHON' || fail "the icon is not a square PNG of 256 pixels"
import struct, sys
header = open(sys.argv[1], "rb").read(24)
sys.exit(header[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", header[16:24]) != (256, 256))
PYTHON

# As a user would have it: the game's folder is not theirs to write, and they start it from somewhere else.
chmod -R a-w root
powerless=()
((EUID != 0)) || powerless=(setpriv --bounding-set=-all --inh-caps=-all)
mkdir home elsewhere
start_display
(cd elsewhere && exec "${powerless[@]}" env -u XDG_DATA_HOME HOME="$scratch/home" "$scratch/root/usr/bin/nestwell" --verbose 2>../log) &
eventually "the window" xdotool search --name Nestwell
eventually "the start-up" grep "launch counter" log
[[ -f home/.local/share/nestwell/prefs.db ]] || fail "nothing was saved"
! grep -E '^(error|warning):' log || fail "the game complained"
