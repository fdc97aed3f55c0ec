"""The table of terms and the phrase files made from it."""

import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from bake import text, text_checks, translations
from bake.__main__ import STAGES
from bake.job import BakeError, Folders


class TextTest(unittest.TestCase):
    def test_reads_plain_quoted_and_repeated_lines(self) -> None:
        lines = ["term,text", "", "a,Well, well", 'b,"Say ""hi"", Kim"', r"c,1\n2\\n", 'd,"Up" or "down"', "a,Well, well"]
        expected = {"a": "Well, well", "b": 'Say "hi", Kim', "c": "1\n2\\n", "d": '"Up" or "down"'}
        self.assertEqual(text.parse("\n".join(lines)), expected)

    def test_reads_a_spreadsheets_cells_that_hold_line_breaks(self) -> None:
        content = 'term,text\r\na,"Two\r\nlines, ""quoted"""\r\nb,B\r\nc,"One\n\nblank"\nd,"Up" or "down"\n'
        expected = {"a": 'Two\nlines, "quoted"', "b": "B", "c": "One\n\nblank", "d": '"Up" or "down"'}
        self.assertEqual(text.parse(content), expected)

    def test_names_the_line_of_a_fault(self) -> None:
        for content, message in [
            ("a,A\n\na,B", 'line 3: "a" is already "A"'),
            ("a,A\nrunaway", "line 2: expected"),
            ('a,A\nb,"Open\nc,C', 'line 2: the quotes of "b" are never closed'),
        ]:
            with self.subTest(content), self.assertRaisesRegex(BakeError, message):
                text.parse(content)

    def test_phrase_files_prefer_the_kits_terms_and_fall_back_to_english(self) -> None:
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "text").mkdir()
        (root / "text/English.csv").write_text("XML/level,Level {level}\nlevel,Level\nno,<No>\\n\nyes,Yes\n")
        (root / "text/French.csv").write_text("yes,Oui\n")
        outputs = {name: data for job in text.jobs(Folders(root, root)) for name, data in job.make().items()}

        phrases = ElementTree.fromstring(outputs["res/Languages/French.xml"])
        self.assertEqual(
            dict(phrase.attrib.values() for phrase in phrases), {"level": "Level {level}", "no": "<No>\n", "yes": "Oui"}
        )


class TextChecksTest(unittest.TestCase):
    ENGLISH = {"roomComplete": "Room 1 done", "win": "Win XX of {n}", "bye": "Come back very soon", "ok": "OK", "a": "A"}
    FOREIGN = {"roomComplete": "Raum 1", "win": "{n}: XX", "bye": "Bis bald", "ok": "OK", "a": "Ein"}

    def check(self, german: dict[str, str], files: dict[str, str]) -> None:
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        tables = dict.fromkeys(text.LANGUAGES, self.FOREIGN) | {"English": self.ENGLISH, "German": self.FOREIGN | german}
        sheets = {f"text/{name}.csv": "\n".join(text.line(*row) for row in rows.items()) for name, rows in tables.items()}
        for name, content in (sheets | files).items():
            (root / name).parent.mkdir(exist_ok=True)
            (root / name).write_text(content)
        for job in text_checks.jobs(Folders(root, root)):
            job.make()

    def test_accepts_moved_placeholders_a_shared_word_and_a_templates_own_terms(self) -> None:
        self.check({}, {"scenes/A.xml": '<label term="win"/><label term="story$n"/><Question title="Frame/Title"/>'})

    def test_a_counted_text_stays_counted_and_its_forms_may_repeat_the_other_values(self) -> None:
        english = {"moves": "Add {n, plural, one {# move} other {# moves}} for {price}", "gems": "{n} Gems"}
        for wording, unfinished in [
            ("{n, plural, one {Dodaj # ruch za {price}} few {Dodaj # ruchy za {price}} other {Dodaj # ruchów za {price}}}", []),
            ("{n, plural, one {{price}: jeden ruch} other {{price}: # ruchów}}", []),
            ("Dodaj ruchy ({n}) za {price}", ["moves"]),
            ("{m, plural, one {# ruch} other {# ruchów}} za {price}", ["moves"]),
            ("{n, plural, one {# ruch} other {# ruchów}}", ["moves"]),
        ]:
            with self.subTest(wording):
                self.assertEqual(translations.unfinished(english, english | {"moves": wording}), unfinished)
        self.assertEqual(translations.unfinished(english, english | {"gems": "{n, plural, other {# Klejnoty}}"}), ["gems"])

    def test_a_countdown_may_write_a_unit_without_its_leading_zero(self) -> None:
        english = {"Time/hms": "{hh}h {mm}m {ss}s", "win": "{mm} of {n}"}
        self.assertEqual(translations.unfinished(english, english | {"Time/hms": "{h}時間{mm}分{ss}秒"}), [])
        self.assertEqual(translations.unfinished(english, english | {"win": "{m} / {n}"}), ["win"])
        self.assertEqual(translations.unfinished(english, english | {"Time/hms": "{h}時間{m}分"}), ["Time/hms"])

    def test_runs_in_every_build(self) -> None:
        self.assertIn(text_checks, STAGES[-1])

    def test_names_what_is_wrong(self) -> None:
        for german, files, message in [
            ({}, {"text/Thai.csv": "ok,OK"}, "missing.*: roomComplete, win, bye, a "),
            ({"bye": ""}, {}, "missing.*: bye "),
            ({"win": "XX von {m}"}, {}, "placeholders.*: win "),
            ({"roomComplete": "Raum 1 von 12"}, {}, "placeholders.*: roomComplete "),
            ({"ok": "Gut", "bye": "Come back very soon"}, {}, "still in English: bye "),
            ({"a": "A"}, {}, "still in English: ok, a "),
            ({}, {"scenes/A.xml": '<popup title="Shop/name" term="lose"/>'}, "not in English.csv: Shop/name, lose "),
            ({}, {"levels/a.level": "dialogue ice\n  say brr right"}, "not in English.csv: XML/dialogue/ice/brr "),
        ]:
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                self.check(german, files)
