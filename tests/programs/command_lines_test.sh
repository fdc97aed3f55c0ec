# The programs read their command lines alike: help and the version on standard output, and a mistake as one
# line on standard error that names the program and the argument, with exit code 2.
source "$(dirname "$0")/common.sh"

# runs CODE OUT ERR COMMAND...: the command must end with CODE and leave exactly OUT and ERR lines on its streams.
runs() {
  local code=0
  "${@:4}" >out 2>err || code=$?
  ((code == $1)) || fail "exit code $code, wanted $1: ${*:4}"
  (($(wc -l <out) $2 && $(wc -l <err) $3)) || fail "lines on standard output and error, $(wc -l <out) and $(wc -l <err): ${*:4}"
}

# refused WORD COMMAND...: a usage error that names the program and the word.
refused() {
  runs 2 '== 0' '== 1' "${@:2}"
  grep -qF "$2: " err || fail "the program is not named: $(cat err)"
  grep -qF -- "$1" err || fail "\"$1\" is not named: $(cat err)"
}

programs=(nestwell nestwell-play nestwell-levels nestwell-bench)
[[ ! -x $build/nestwell-fuzz ]] || programs+=(nestwell-fuzz)  # in the sanitizer build
for program in "${programs[@]}"; do
  runs 0 '> 3' '== 0' $program --help
  grep -qF "Usage: $program" out || fail "$program --help gives no usage"
  runs 0 '== 1' '== 0' $program --version
  grep -qE "^$program [0-9]+\.[0-9]+" out || fail "$program --version says: $(cat out)"
  refused --bogus $program --bogus
done

# Mistakes that once went by other exit codes, or named something else.
refused huge nestwell --size huge
refused --size nestwell --data saves --size
refused script nestwell-play
refused --bogus nestwell-play --bogus script.play
refused --bogus nestwell-play script.play --bogus
refused x nestwell-play --seed x script.play
refused jump nestwell-levels jump
refused bogus nestwell-levels show bogus
refused Attic nestwell --data saves --scene Attic
refused --jobs nestwell-levels verify --jobs 0
refused frame_p9 nestwell-bench frame_p9

# A command's help does not run into its usage, however long that is.
nestwell-play --help | grep -q 'SECONDS *$' || fail "a long command runs into its help"
