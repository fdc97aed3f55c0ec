# `cmake --install` and the Debian package give the same game. The package passes lintian and the desktop's own
# checks, names what it needs, carries no trace of the build and no symbols, and its game runs from anywhere in a
# real window, installed under another prefix, without writing beside itself, saving under the user's data folder.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix "$scratch/usr" --strip >/dev/null
# Compressing would only slow the test: the rooms and pictures are compressed already. So lintian is not told of
# that one difference from the released package.
cpack --config "$build/CPackConfig.cmake" -B package -D CPACK_DEBIAN_COMPRESSION_TYPE=none >/dev/null
deb=$(echo package/nestwell_*.deb)
dpkg-deb -x "$deb" root

listing() { (cd "$1" && find usr | sort); }
diff <(listing .) <(listing root) >/dev/null || fail "the package holds other files than the install"
for binary in games/nestwell lib/nestwell/libnestwell-listener.so; do
  for tree in usr root/usr; do
    ! readelf -S "$tree/$binary" | grep -q '\.symtab' || fail "$tree/$binary is not stripped"
  done
done
! grep -rqF "$build" root || fail "the package holds the build folder's path"

lintian --pedantic --fail-on error,warning,pedantic --suppress-tags uses-no-compression-for-data-tarball "$deb" \
  2>/dev/null || fail "lintian finds fault with the package"
appstreamcli validate-tree --no-net root >/dev/null || fail "the catalogue entry is not valid"
desktop-file-validate root/usr/share/applications/nestwell.desktop

# The libraries that the game loads itself need a version as much as those it links to; the CJK fonts are only
# recommended, since the game runs without them.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 'libpangocairo-1.0-0 (>=' 'libcurl4 (>=' 'libsdl2-mixer-2.0-0 (>=' libcpp-httplib \
  'libsqlite3-0 (>=' 'libpng16-16 (>=' fonts-quicksand libgl1-mesa-dri; do
  [[ $depends == *"$needed"* ]] || fail "the package does not ask for $needed: $depends"
done
[[ $depends != *fonts-noto-cjk* && $(dpkg-deb -f "$deb" Recommends) == *fonts-noto-cjk* ]] ||
  fail "the CJK fonts are not just recommended"
rm -r package

grep -qx 'Exec=nestwell' root/usr/share/applications/nestwell.desktop || fail "the desktop entry runs another command"
icons=root/usr/share/icons/hicolor
for size in 48 64 128 256; do
  [[ $(identify -format %wx%h "$icons/${size}x$size/apps/nestwell.png") == "${size}x$size" ]] ||
    fail "the icon of $size pixels has another size"
done
[[ $(rsvg-convert "$icons/scalable/apps/nestwell.svg" | identify -format %wx%h -) == 256x256 ]] ||
  fail "the scalable icon does not draw"

# As a user would have it: the game's folder is not theirs to write, and they start it from somewhere else.
chmod -R a-w root
powerless=()
((EUID != 0)) || powerless=(setpriv --bounding-set=-all --inh-caps=-all)
mkdir home elsewhere
start_display
(cd elsewhere && exec "${powerless[@]}" env -u XDG_DATA_HOME HOME="$scratch/home" \
  "$scratch/root/usr/games/nestwell" --verbose 2>../log) &
eventually "the window" xdotool search --name Nestwell
eventually "the start-up" grep "launch counter" log
[[ -f home/.local/share/nestwell/prefs.db ]] || fail "nothing was saved"
! grep -E '^(error|warning):' log || fail "the game complained"
