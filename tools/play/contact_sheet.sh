#!/bin/sh
# Shoots the test ad, the test purchase sheet, the room's lives popup and the quests in every language, and tiles
# the shots into one sheet per screen:  tools/play/contact_sheet.sh [FOLDER] [WxH]
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-/tmp/contact-sheet}" && cd "${1:-/tmp/contact-sheet}" && pwd)
size=${2:-1280x720}
languages="English French German Spanish Portuguese Italian Russian Japanese Chinese ChineseTraditional Korean Arabic
           Polish Thai Indonesian Turkish"

shoot() {
  language=$1
  cat >"$out/$language.play" <<SCRIPT
clock 2027-01-04T09:00:00Z
set termsOfService 1
set rated1.0 1
set TutorialComplete 1
set TutorialPlayMatch3Complete 1
set TutorialBluePrintComplete 1
set EditDesignTutorialComplete 1
set dirtCleaned 1
set letterPurchased 1
set wallDemolished 1
set Level 25
set OriginalLevel 25
set NoAdsPurchased 1
set FirtAnimationQuest 1
set ShowedQuestUnlock 1
set Language "$language"
set LocalizationLanguage "$language"
launch
open Story1
wait 3
tap Day1
tap ClaimDay
wait 3
tap OpenStore
tap BuyIAP(1200gemsnestwell)
wait 0.5
shot $out/2-sheet/$language.png
tap TestStore/Cancel
open Story1
wait 2
tap OpenQuests
wait 4
back  # takes the chest that the day's first quests have opened
wait 2
shot $out/4-quests/$language.png
level levels/one_move.level
start
swap 1 1 1 0
tap WatchAd
wait 1
shot $out/1-ad/$language.png
set Level 25
set lifes 0
set energydateTime.Year 2027
set energydateTime.Day 4
set energydateTime.Hour 9
set energydateTime.Minute 20
launch
open Story1
wait 2
tap PlayLevel
wait 1
shot $out/3-lives/$language.png
SCRIPT
  cd "$root/tests/journeys" && "$root/build/nestwell-play" --size "$size" "$out/$language.play" >"$out/$language.log" 2>&1 ||
    echo "$language: $(tail -1 "$out/$language.log")"
}

mkdir -p "$out/1-ad" "$out/2-sheet" "$out/3-lives" "$out/4-quests"
# Four at a time, as the tests run.
set -- $languages
while [ $# -gt 0 ]; do
  for language in $1 $2 $3 $4; do shoot "$language" & done
  wait
  shift $(($# < 4 ? $# : 4))
done
for screen in 1-ad 2-sheet 3-lives 4-quests; do
  python3 "$root/tools/bake/sheet.py" "$out/$screen" -o "$out/$screen.png" --size 460 --width 1900
done
echo "$out"
