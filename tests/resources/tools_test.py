"""Tests of the tools that make pictures and sounds."""

import shutil
import struct
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
sys.path.insert(0, str(RESOURCES / "tools"))

from build_folder import build
from product import SourceError
from synthesis import RATE


def svg(content, attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{content}</svg>'


def symbol(name, attributes="", content=""):
    return f'<symbol id="{name}" data-picture="" viewBox="-10 -5 20 10" {attributes}>{content}</symbol>'


def readme_example(opening):
    blocks = (RESOURCES / "README.md").read_text().split("```")
    return next(block for block in blocks if block.startswith(opening)).partition("\n")[2]


class ToolsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source = self.root / "game"
        self.output = self.root / "output"
        self.source.mkdir()
        shutil.copy(RESOURCES / "sounds/instruments.txt", self.root)

    def make(self, name, text):
        (self.source / name).write_text(text)
        build("art" if name.endswith(".svg") else "sounds", self.source, self.output, self.root / "record.json")

    def sound(self, name):
        with wave.open(str(self.output / f"{name}.wav")) as file:
            return array("h", file.readframes(file.getnframes()))

    def test_pictures_have_their_size_and_border(self):
        self.make("plain.svg", svg("", 'width="30" height="40"'))
        self.make("sheet.svg", readme_example("xml"))
        pictures = {path.stem: path.read_bytes() for path in self.output.iterdir()}
        sizes = {name: struct.unpack(">II", png[16:24]) for name, png in pictures.items()}
        self.assertEqual(sizes, {"plain": (30, 40), "orange": (256, 256), "tray": (96, 96)})
        self.assertIn(b"tEXtborder\x0032 32 32 32", pictures["tray"])

    def test_only_changes_are_remade_and_orphans_go(self):
        self.make("sounds.txt", "clip kept\nsine 440 0.1\nclip changed\nsine 440 0.1\nclip gone\nnoise 0.1")
        (self.output / "kept.wav").write_bytes(b"untouched")
        self.make("sounds.txt", "clip changed\nsine 440 0.5\nclip kept\nsine 440 0.1")
        self.assertEqual((self.output / "kept.wav").read_bytes(), b"untouched")
        self.assertGreater(len(self.sound("changed")), 0.45 * RATE)
        self.assertFalse((self.output / "gone.wav").exists())

    def test_notes_are_in_tune_and_never_clip(self):
        self.make("sounds.txt", "clip tone\nlevel 40\nsine C#5 1 gain=9")
        tone = self.sound("tone")
        rising = sum(before < 0 <= after for before, after in zip(tone, tone[1:]))
        self.assertAlmostEqual(rising, 554, delta=2)
        self.assertLess(max(tone), 30000)

    def test_loops_have_their_exact_length_and_no_seam(self):
        self.make("sounds.txt", "music hum\ntempo 120\nsteps 1\nplay pad: C3 - | E3 -\nplay flute: G3")
        hum = self.sound("hum")
        self.assertEqual(len(hum), 2 * RATE)
        self.assertGreater(max(hum[:100]), max(hum) / 10, "the last note rings on into the beginning")
        self.assertLessEqual(abs(hum[0] - hum[-1]), max(abs(a - b) for a, b in zip(hum, hum[1:])))

    def test_the_documented_recipes_build(self):
        self.make("sounds.txt", readme_example("\nclip"))
        self.assertEqual(sorted(path.stem for path in self.output.iterdir()), ["splat", "theme", "wind"])

    def test_mistakes_are_reported_with_their_place(self):
        cases = [
            ("a.txt", "clip a\nsine H4 1", "a.txt:2.*not a note"),
            ("a.txt", "clip a\nsine 440 1 dacay=1", "a.txt:2.*dacay"),
            ("a.txt", "clip a\nsine 440 1 | nonsense", "a.txt:2"),
            ("a.txt", "clip a\nplay kazoo: C4", "a.txt:2.*kazoo"),
            ("a.txt", "music a\nplay bass: C2 . | C2", "a.txt:2.*1 steps"),
            ("a.txt", "music a\nplay bass: C2 . .\nplay hat: x x", "a.txt:3.*repeat evenly"),
            ("a.txt", "clip a\nnoise 1\nclip a\nnoise 1", "also made by"),
            ("a.svg", "<svg", "a.svg"),
            ("a.svg", svg(symbol("a", content='<rect fill="url(#lost)"/>')), "id lost"),
            ("a.svg", svg(symbol("a") + symbol("a")), "more than one"),
            ("a.svg", svg(symbol("a", 'data-border="11 0 11 0"')), "do not fit"),
        ]
        for name, text, message in cases:
            with self.subTest(text), self.assertRaisesRegex(SourceError, message):
                self.make(name, text)


if __name__ == "__main__":
    unittest.main()
