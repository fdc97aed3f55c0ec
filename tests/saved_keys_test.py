"""The keys of the save stay as players' saves know them."""

import unittest
from pathlib import Path

from saved_keys import keys_in, saved_keys

KNOWN = Path(__file__).resolve().parent / "saved_keys.txt"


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


if __name__ == "__main__":
    unittest.main()
