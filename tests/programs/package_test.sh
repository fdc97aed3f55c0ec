# The Debian package installs with dpkg, its menu entry's command starts the game for an ordinary user, whose
# PATH is the one Debian gives, and removing and purging the package leave the system as it was. It needs root
# and a machine without the game installed, so elsewhere it is skipped.
source "$(dirname "$0")/common.sh"

skip() {
  echo "skipped: $*"
  exit 77
}
((EUID == 0)) || skip "installing a package needs root"
! dpkg-query -W nestwell >/dev/null 2>&1 || skip "a nestwell package is installed already, and it is not the test's"

cpack --config "$build/CPackConfig.cmake" -B package -D CPACK_DEBIAN_COMPRESSION_TYPE=none >/dev/null
deb=$(echo package/nestwell_*.deb)

# Caches that dpkg's triggers rebuild, such as the manual's index, are not the package's to leave or take.
system() { find /usr /etc /var/lib/dpkg/info -xdev | sort; }
system >before
# common.sh's clean-up, with the package purged once the game has stopped.
trap 'kill $(jobs -p) 2>/dev/null || true; wait; dpkg --purge nestwell >/dev/null 2>&1 || true
      chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
dpkg -i "$deb" >/dev/null || fail "dpkg cannot install the package"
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

dpkg -r nestwell >/dev/null || fail "dpkg cannot remove the package"
diff before <(system) || fail "removing the package leaves the files above"
dpkg --purge nestwell >/dev/null || fail "dpkg cannot purge the package"
diff before <(system) || fail "purging the package leaves the files above"
! dpkg-query -W nestwell >/dev/null 2>&1 || fail "dpkg still knows the package"
