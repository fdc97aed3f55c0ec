# Standard error that cannot be written, on a full disk or to a closed pipe, costs nothing but its lines.
journeys=$(cd "$(dirname "$0")/../journeys" && pwd)
source "$(dirname "$0")/common.sh"

# ends CODE FD COMMAND...: runs the command with standard error on FD; it must exit with CODE.
ends() {
  local code=0
  (
    exec 2>&"$2"
    exec "${@:3}"
  ) || code=$?
  ((code == $1)) || fail "exit code $code, wanted $1: ${*:3} with standard error on $2"
}

printf 'set Coins 5\nexpect Coins 6\n' >wrong.play
mkfifo unread
exec 4<>unread 5>unread 4<&- 6>/dev/full 7>log # 5 is a pipe that no one reads

for stream in 5 6; do
  ends 1 $stream nestwell-play wrong.play
  ends 2 $stream nestwell --data saves --scene Attic
done

# The disk fills while the log goes to a file on it.
cd "$journeys"
ends 0 7 nestwell-play trouble/full_disk.play
