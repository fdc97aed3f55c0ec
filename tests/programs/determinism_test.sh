# One seed and one script give the same picture twice.
source "$(dirname "$0")/common.sh"

play() {
  printf 'open Gallery\ntap Open\nwait 0.2\nshot %s\n' "$2" | nestwell-play --seed "$1" -
}

play 7 first.png
play 7 again.png
cmp first.png again.png
