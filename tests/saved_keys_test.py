"""The keys of the save stay as players' saves know them."""

import os
import re
import unittest
from pathlib import Path

from saved_keys import constants_in, keys_in, saved_keys

KNOWN = Path(__file__).resolve().parent / "saved_keys.txt"
# Where the journeys note the keys that the game wrote as they played, one "key<TAB>type" a line.
WRITTEN = os.environ.get("NESTWELL_WRITTEN_KEYS_FOLDER", "")


def pattern_of(known: str) -> re.Pattern[str]:
    """The keys that a listed key stands for: itself, or for an expression, its quoted parts around any text."""
    if known.startswith("format "):
        return re.compile(".+".join(map(re.escape, known.removeprefix("format ").split("{}"))))
    if '"' not in known:
        return re.compile(re.escape(known))
    parts = [part.strip() for part in re.split(r'\s\+\s(?=(?:[^"]*"[^"]*")*[^"]*$)', known)]
    return re.compile("".join(re.escape(part[1:-1]) if part.startswith('"') else ".+" for part in parts))


class SavedKeysTest(unittest.TestCase):
    def test_the_keys_and_their_types_are_those_that_saves_hold(self) -> None:
        known = KNOWN.read_text().splitlines()
        found = saved_keys()
        gone = [f"- {line}" for line in known if line not in found]
        new = [f"+ {line}" for line in found if line not in known]
        if gone or new:
            self.fail("The keys under which the game saves have changed:\n" + "\n".join(gone + new) + "\n"
                      "A renamed or retyped key loses what every player saved under the old one. If the change is "
                      "meant (a new key, or an old one carried over or dropped on purpose), update the list:\n"
                      "    python3 tools/saved_keys.py > tests/saved_keys.txt")

    def test_every_key_that_the_journeys_wrote_is_known(self) -> None:
        notes = sorted(Path(WRITTEN).glob("*.keys")) if WRITTEN else []
        if not notes:
            self.skipTest("no journey has noted the keys it wrote; run the journeys first")
        known = [line.split("\t") for line in KNOWN.read_text().splitlines()]
        patterns = [(pattern_of(key), kind) for key, kind in known]
        unknown = set()
        for note in notes:
            for line in note.read_text().splitlines():
                key, kind = line.split("\t")
                if not any(kind == known_kind and pattern.fullmatch(key) for pattern, known_kind in patterns):
                    unknown.add(f"{key}\t{kind}  ({note.stem})")
        self.assertEqual(sorted(unknown), [], "The game wrote keys that tests/saved_keys.txt does not list: "
                         "name each where tools/saved_keys.py finds it (a literal, or a named constant)")

    def test_stands_for_the_keys_that_an_expression_makes(self) -> None:
        cases = [
            ("lifes", "lifes", True), ("lifes", "lifes2", False),
            ('"iapGranted" + transaction.id', "iapGranted0af3", True),
            ('id_ + "dateTime.Day"', "boosterdateTime.Day", True),
            ('id_ + "dateTime.Day"', "boosterdateTime.Year", False),
            ("format {}claim{}", "2x_claim4", True),
        ]
        for known, key, matches in cases:
            with self.subTest(known=known, key=key):
                self.assertEqual(bool(pattern_of(known).fullmatch(key)), matches)

    def test_each_key_has_one_type(self) -> None:
        keys = [line.split("\t")[0] for line in saved_keys()]
        self.assertEqual(sorted({key for key in keys if keys.count(key) > 1}), [])

    def test_reads_every_form_of_declaration_and_nothing_else(self) -> None:
        cases = [
            ('static constexpr Persisted<int> Coins{"Coins", 525};', [("Coins", "int")]),
            ('{Persisted<bool>("bombFree"), "simplebomb"}', [("bombFree", "int")]),
            ('constexpr Persisted<std::string> kDate{"date"};  // "not"', [("date", "text")]),
            ('return PersistedAt<float>(name + "_volume");', [('name + "_volume"', "float")]),
            ('const PersistedAt<bool> granted("iapGranted" + id);', [('"iapGranted" + id', "int")]),
            ('Prefs::SetInt(fmt::format("{}claim{}", a, b), 1);', [("format {}claim{}", "int")]),
            ('KestPlayerPrefs::SetString("deviceID", id);', [("deviceID", "text")]),
            ("PersistedAt<int> KeyOf(const std::string& room) const;", []),
            ("PersistedAt<bool> Rewarded() const { return RoomKey(x); }", []),
            ("bool BuyWith(const Persisted<int>& balance);", []),
            ("Persisted<bool> placedFree;", []),
        ]
        for text, keys in cases:
            with self.subTest(text):
                self.assertEqual(list(keys_in(text)), keys)

    def test_follows_keys_that_named_constants_hold_and_dates_that_ids_name(self) -> None:
        constants = constants_in('constexpr std::string_view kCountKey = "lifes"; constexpr const char* kGift = "gift";')
        parts = [".Day", ".Year"]
        cases = [
            ("Prefs::SetInt(kCountKey, 5);", [("lifes", "int")]),
            ("Prefs::GetString(SessionInfo::kCountKey)", [("lifes", "text")]),
            ("Prefs::SetInt(key, 1);", []),
            ("storage.SetDateTimeData(kGift, now);", [("gift.Day", "int"), ("gift.Year", "int")]),
            ("GetDateTimeData(id_)", [('id_ + ".Day"', "int"), ('id_ + ".Year"', "int")]),
        ]
        for text, keys in cases:
            with self.subTest(text):
                self.assertEqual(list(keys_in(text, constants, parts)), keys)


if __name__ == "__main__":
    unittest.main()
