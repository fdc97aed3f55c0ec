# The two Debian packages: the program's and the data's. Both pass lintian and the desktop's own checks, name
# what they need, ship nothing twice, carry no trace of the build, no symbols and no binary that is not
# hardened. Then, where the machine allows, they install with dpkg, the menu entry's command starts the game for
# an ordinary user, whose PATH is the one Debian gives, and removing and purging them leave the system as it was.
source "$(dirname "$0")/common.sh"

# Compressing would only slow the test: the rooms and pictures are compressed already. So lintian is not told of
# that one difference from the released packages.
cpack --config "$build/CPackConfig.cmake" -B package -D CPACK_DEBIAN_COMPRESSION_TYPE=none >cpack.log 2>&1 ||
  fail "cpack failed: $(cat cpack.log)"
# The test's build keeps the placeholders, and cpack names them.
tr -s ' \n' ' ' <cpack.log | grep -q 'placeholders for NESTWELL_MAINTAINER, NESTWELL_HOMEPAGE, NESTWELL_APP_ID' ||
  fail "cpack does not warn of the placeholders"
program=$(echo package/nestwell_*.deb)
data=$(echo package/nestwell-data_*.deb)
for deb in "$program" "$data"; do
  [[ -f $deb ]] || fail "cpack made no $deb"
  name=$(dpkg-deb -f "$deb" Package)
  mkdir "$name"
  dpkg-deb -x "$deb" "$name"
done

# The program is built for this machine; the data, the same on every one, depends on nothing and is asked for
# at the program's very version.
[[ $(dpkg-deb -f "$program" Architecture) == $(dpkg --print-architecture) ]] || fail "the program is for another machine"
[[ $(dpkg-deb -f "$data" Architecture) == all ]] || fail "the data is not for every machine"
[[ -z $(dpkg-deb -f "$data" Depends) ]] || fail "the data depends on something"
# The libraries that the game loads itself need a version as much as those it links to; the CJK fonts are only
# recommended, since the game runs without them.
depends=$(dpkg-deb -f "$program" Depends)
for needed in "nestwell-data (= $(dpkg-deb -f "$program" Version))" libsdl2-2.0-0 'libpangocairo-1.0-0 (>=' \
  'libcurl4 (>=' 'libsdl2-mixer-2.0-0 (>=' 'libsqlite3-0 (>=' 'libpng16-16 (>=' fonts-quicksand libgl1-mesa-dri; do
  [[ $depends == *"$needed"* ]] || fail "the program does not ask for $needed: $depends"
done
[[ $depends != *fonts-noto-cjk* && $(dpkg-deb -f "$program" Recommends) == *fonts-noto-cjk* ]] ||
  fail "the CJK fonts are not just recommended"

# Nothing twice: no file in both packages, no two names that differ only in case, no large file's contents
# under two names. The game's built-in copies of what its server also offers are small.
listing() { (cd "$1" && find . ! -type d | sort); }
both=$(comm -12 <(listing nestwell) <(listing nestwell-data))
[[ -z $both ]] || fail "both packages ship $both"
cases=$( (listing nestwell; listing nestwell-data; cd nestwell-data && find . -type d) | tr '[:upper:]' '[:lower:]' |
  sort | uniq -d)
[[ -z $cases ]] || fail "names that differ only in case: $cases"
twice=$(find nestwell nestwell-data -type f -size +1M -print0 | xargs -0 md5sum | sort | uniq -w32 -D)
[[ -z $twice ]] || fail "shipped twice: $twice"

# The build takes each hardening flag that this Debian's dpkg-buildflags gives, spelled as it spells them.
for variable in CPPFLAGS CXXFLAGS LDFLAGS; do
  for flag in $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $variable); do
    [[ $flag == -g || $flag == -O* || $flag == -ffile-prefix-map=* || $flag == -Wdate-time ]] && continue
    grep -qF -- " $flag" "$build/build.ninja" || fail "the build lacks $flag"
  done
done
# Every ELF file of either package is stripped and hardened.
elves=$(/usr/bin/python3 - nestwell nestwell-data <<'PYTHON'
import os, sys
for top in sys.argv[1:]:
    for folder, _, names in os.walk(top):
        for path in (os.path.join(folder, name) for name in names):
            if not os.path.islink(path) and open(path, "rb").read(4) == b"\x7fELF":
                print(path)
PYTHON
)
[[ $elves == *games/nestwell* && $elves == *libnestwell-listener.so* ]] || fail "the binaries are missing: $elves"
for elf in $elves; do
  ! readelf -S "$elf" | grep -q '\.symtab' || fail "$elf is not stripped"
  hardening-check --quiet "$elf" || fail "$elf is not hardened"
done
! grep -rqF "$build" nestwell nestwell-data || fail "a package holds the build folder's path"

lintian --pedantic --fail-on error,warning,pedantic --suppress-tags uses-no-compression-for-data-tarball \
  "$program" "$data" 2>/dev/null || fail "lintian finds fault with the packages"
# A licence that stands alone carries its text.
! awk -v RS= '/^License: [^\n]*$/' nestwell/usr/share/doc/nestwell/copyright | grep -q . ||
  fail "the copyright file has a licence without its text"

# The catalogue entry is valid as it is, placeholders and all, and speaks every language of its summary.
metainfo=$(echo nestwell/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate-tree --no-net nestwell >/dev/null || fail "the catalogue entry is not valid"
appstreamcli validate "$metainfo" >/dev/null || fail "the catalogue entry with the placeholders is not valid"
languages() { grep -o "<$1 xml:lang=\"[^\"]*\"" "$metainfo" | sort -u | sed 's/.*=//'; }
[[ $(languages summary) == "$(languages p)" && $(languages summary | wc -l) == 15 ]] ||
  fail "the description is not in the languages of the summary"
desktop-file-validate nestwell/usr/share/applications/nestwell.desktop
grep -qx 'Exec=nestwell' nestwell/usr/share/applications/nestwell.desktop || fail "the desktop entry runs another command"
icons=nestwell/usr/share/icons/hicolor
for size in 48 64 128 256; do
  [[ $(identify -format %wx%h "$icons/${size}x$size/apps/nestwell.png") == "${size}x$size" ]] ||
    fail "the icon of $size pixels has another size"
done
[[ $(rsvg-convert "$icons/scalable/apps/nestwell.svg" | identify -format %wx%h -) == 256x256 ]] ||
  fail "the scalable icon does not draw"
rm -r nestwell nestwell-data

skip() {
  echo "skipped installing: $*"
  exit 77
}
known() { dpkg-query -W nestwell >/dev/null 2>&1 || dpkg-query -W nestwell-data >/dev/null 2>&1; }
((EUID == 0)) || skip "installing a package needs root"
# A run that was killed, as by a timeout, leaves its packages and this mark; the next run takes them away.
mark=/var/tmp/nestwell-package-test.installed
if known && [[ -e $mark ]]; then dpkg --purge nestwell nestwell-data >/dev/null 2>&1 || true; fi
! known || skip "a nestwell package is installed already, and it is not the test's"

# Caches that dpkg's triggers rebuild, such as the manual's index, are not the packages' to leave or take.
system() { find /usr /etc /var/lib/dpkg/info -xdev | sort; }
system >before
# common.sh's clean-up, with the packages purged once the game has stopped.
trap 'kill $(jobs -p) 2>/dev/null || true; wait; dpkg --purge nestwell nestwell-data >/dev/null 2>&1 || true
      rm -f "$mark"; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
touch "$mark"
dpkg -i "$program" "$data" >/dev/null || fail "dpkg cannot install the packages"
rm -r package

# The player has a home of their own and no right to anything else here.
player=65534
chmod 755 "$scratch"
mkdir home
chown "$player:$player" home
start_display
command=$(sed -n 's/^Exec=//p' /usr/share/applications/nestwell.desktop)
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
(cd home && exec setpriv --reuid="$player" --regid="$player" --clear-groups \
  env -i HOME="$scratch/home" PATH="${user_path:-/usr/local/bin:/usr/bin:/bin:/usr/games}" DISPLAY="$DISPLAY" \
  sh -c "exec $command --size 640x360 --verbose" 2>../log) &
game=$!
eventually "the window" xdotool search --name Nestwell
eventually "the start-up" grep "launch counter" log
kill "$game"
wait "$game" || true
[[ $(stat -c %u home/.local/share/nestwell/prefs.db) == "$player" ]] || fail "the player's game saved nothing"
! grep -E '^(error|warning):' log || fail "the game complained"

dpkg -r nestwell nestwell-data >/dev/null || fail "dpkg cannot remove the packages"
diff before <(system) || fail "removing the packages leaves the files above"
dpkg --purge nestwell nestwell-data >/dev/null || fail "dpkg cannot purge the packages"
diff before <(system) || fail "purging the packages leaves the files above"
! known || fail "dpkg still knows the packages"
