"""The table of terms and the phrase files made from it."""

import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from bake import text
from bake.job import BakeError, Folders


class TextTest(unittest.TestCase):
    def test_reads_plain_quoted_and_repeated_lines(self) -> None:
        lines = ["term,text", "", "a,Well, well", 'b,"Say ""hi"", Kim"', r"c,1\n2\\n", 'd,"Up" or "down"', "a,Well, well"]
        expected = {"a": "Well, well", "b": 'Say "hi", Kim', "c": "1\n2\\n", "d": '"Up" or "down"'}
        self.assertEqual(text.parse("\n".join(lines)), expected)

    def test_names_the_line_of_a_fault(self) -> None:
        for content, message in [("a,A\n\na,B", 'line 3: "a" is already "A"'), ("a,A\nrunaway", "line 2: expected")]:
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
