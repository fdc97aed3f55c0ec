"""Bakes small asset folders from scratch. Run through CTest, which puts tools/ on the path."""

import array
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from bake import art, audio, copies
from bake.cache import Cache
from bake.driver import bake
from bake.job import Folders

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SQUARE = '<rect width="20" height="10" fill="{}"/>'
SCORE = "X:1\n{}\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\n{}\n"


def svg(body: str, attributes: str = "") -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" {attributes}>{body}</svg>'


class BakeTest(unittest.TestCase):
    def setUp(self) -> None:
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folders = Folders(self.root / "assets", self.root / "build")
        self.cache = Cache(self.root / "cache")
        for name in (art.PALETTE, art.SHARED):
            self.write(name, (ASSETS / name).read_text())

    def write(self, name: str, text: str) -> Path:
        path = self.folders.assets / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def errors(self) -> str:
        return "\n".join(bake([[copies, art, audio]], self.folders, self.cache))

    def baked(self, name: str) -> bytes:
        self.assertEqual(self.errors(), "")
        return (self.folders.build / name).read_bytes()

    def samples(self, name: str) -> array.array:
        kind = Path(name).suffix[1:]
        decoded = subprocess.check_output(f"sox -t {kind} - -t f32 -c 1 -".split(), input=self.baked(name))
        return array.array("f", decoded)

    def test_redoes_only_what_changed_and_removes_what_lost_its_source(self) -> None:
        self.write("scenes/kept.xml", "kept")
        self.write("content/news/edited.txt", "old")
        removed = self.write("data/removed.json", "")
        self.assertEqual(self.baked("content/news/edited.txt"), b"old")
        (self.folders.build / "res/scenes/kept.xml").write_text("not rewritten")

        self.write("content/news/edited.txt", "new")
        removed.unlink()
        self.assertEqual(self.baked("content/news/edited.txt"), b"new")
        self.assertEqual(self.baked("res/scenes/kept.xml"), b"not rewritten")
        self.assertFalse((self.folders.build / "res/data/removed.json").exists())

        shutil.rmtree(self.folders.build / "res")
        self.assertEqual(self.baked("res/scenes/kept.xml"), b"kept")

    def test_a_new_build_folder_draws_on_the_cache_and_survives_a_damaged_entry(self) -> None:
        self.write("art/a.svg", svg(SQUARE.format("red")))
        picture = self.baked("res/art/a.png")
        (entry,) = self.cache.folder.iterdir()

        self.cache.store(entry.name, {"res/art/a.png": b"from the cache"})
        shutil.rmtree(self.folders.build)
        self.assertEqual(self.baked("res/art/a.png"), b"from the cache")

        entry.write_bytes(entry.read_bytes()[:20])
        shutil.rmtree(self.folders.build)
        self.assertEqual(self.baked("res/art/a.png"), picture)

    def test_variants_follow_the_palette_and_the_pictures_they_use(self) -> None:
        self.write("art/plain.svg", svg(SQUARE.format("#123456")))
        self.write("art/_part.svg", svg(SQUARE.format("var(--tone)")))
        self.write("art/ui/whole.svg", svg('<use href="../_part.svg#tone"/>', 'data-variants="teal gold"'))
        plain = self.baked("res/art/plain.png")
        self.assertNotEqual(self.baked("res/art/ui/whole_teal.png"), plain)

        self.write(art.PALETTE, (ASSETS / art.PALETTE).read_text() + ":root { --teal: #123456; }")
        self.assertEqual(self.baked("res/art/ui/whole_teal.png"), plain)
        self.assertNotEqual(self.baked("res/art/ui/whole_gold.png"), plain)

        self.write("art/_part.svg", svg(SQUARE.format("#123456")))
        self.assertEqual(self.baked("res/art/ui/whole_gold.png"), plain)

    def test_slice_borders_come_straight_after_the_header(self) -> None:
        self.write("art/a.svg", svg("", 'data-slice="1 2 3 4"'))
        png = self.baked("res/art/a.png")
        self.assertEqual(struct.unpack(">II", png[16:24]), (20, 10))
        self.assertEqual(png[33:54], b"\0\0\0\x0dtEXtslice\x001 2 3 4")

    def test_a_large_picture_gets_a_copy_at_half_its_size(self) -> None:
        for name, (width, height) in (("large", (1001, 801)), ("small", (1000, 800))):
            size = f'width="{width}" height="{height}"'
            self.write(f"art/{name}.svg", f'<svg xmlns="http://www.w3.org/2000/svg" {size}></svg>')
        copy = self.baked("res/art/large.half.png")
        self.assertEqual(struct.unpack(">II", copy[16:24]), (501, 401))
        self.assertTrue((self.folders.build / "res/art/small.png").exists())
        self.assertFalse((self.folders.build / "res/art/small.half.png").exists())

    def test_an_effect_starts_at_once_and_has_its_peak_and_length(self) -> None:
        self.write("audio/a.synth", "peak -6\nlength 0.5\nat 0.3 synth 2 sine 440 vol 0.1")
        samples = self.samples("res/audio/a.ogg")
        self.assertAlmostEqual(len(samples) / 44100, 0.5, delta=0.02)
        self.assertAlmostEqual(max(samples[:441]), 0.5, delta=0.05)
        self.assertLess(max(samples[-441:]), 0.02)

    def test_a_loop_lasts_its_beats_and_its_last_note_rings_over_the_start(self) -> None:
        self.write("audio/a.abc", SCORE.format("%bake loop 4", "z3 c |"))
        self.assertEqual(self.baked("res/audio/a.wav")[20:36], struct.pack("<HHIIHH", 1, 2, 44100, 44100 * 4, 4, 16))
        samples = self.samples("res/audio/a.wav")
        self.assertEqual(len(samples), 2 * 44100)
        self.assertGreater(max(samples[:441]), max(samples[-441:]) / 2)

    def test_a_faulty_source_is_named_until_it_is_gone(self) -> None:
        self.write("art/taken_gold.svg", svg(""))
        original = self.baked("res/art/taken_gold.png")
        for name, text, complaint in [
            ("art/broken.svg", svg("<g>"), "line 1"),
            ("art/colour.svg", svg(SQUARE.format("var(--mauve)")), "mauve"),
            ("art/gradient.svg", svg(SQUARE.format("url(#dusk)")), "dusk"),
            ("art/link.svg", svg('<use href="absent.svg"/>'), "absent.svg"),
            ("art/cycle.svg", svg('<use href="cycle.svg"/>'), "in turn"),
            ("art/slice.svg", svg("", 'data-slice="10 0 10 0"'), "no middle"),
            ("art/taken.svg", svg(SQUARE.format("red"), 'data-variants="gold"'), "taken_gold.svg"),
            ("audio/directive.synth", "peak -3\nlouder 2", "line 2"),
            ("audio/effect.synth", "at 0 synth 1 kazoo", "sox"),
            ("audio/bar.abc", SCORE.format("T:Short bar", "cdef | cde | cdef |"), "Bar"),
        ]:
            with self.subTest(name):
                source = self.write(name, text)
                first, second = self.errors(), self.errors()
                source.unlink()
                self.assertIn(name, first)
                self.assertIn(complaint, first)
                self.assertIn(name, second)
                self.assertEqual(self.baked("res/art/taken_gold.png"), original)


if __name__ == "__main__":
    unittest.main()
