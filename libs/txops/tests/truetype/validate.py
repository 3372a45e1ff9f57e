"""validate.py EXPORTER FONT PEN: exports a .txop and has two outside readers judge the file."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont
from fontTools.ttLib.sfnt import calcChecksum

EXPORTER, SOURCE, PEN = sys.argv[1:]
IS_FIXTURE = Path(SOURCE).name == "fixture.txop"
LATIN_1 = {*range(0x20, 0x7F), *range(0xA1, 0x100)} - {0xAD}


def fields(table, names):
    return {name: getattr(table, name) for name in names}


class ExportedFont(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.path = Path(cls.enterClassContext(tempfile.TemporaryDirectory())) / "font.ttf"
        subprocess.run([EXPORTER, SOURCE, cls.path, PEN], check=True)

    def setUp(self):
        self.font = self.enterContext(TTFont(self.path, checkChecksums=2, lazy=False))

    def assert_fields(self, tag, **expected):
        self.assertEqual(fields(self.font[tag], expected), expected)

    def test_the_sanitizer_has_nothing_to_say(self):
        run = subprocess.run(["ots-sanitize", self.path, self.path.with_name("clean.ttf")],
                             capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stderr), (0, ""))

    def test_every_table_reads_and_the_file_sums_up(self):
        with self.assertNoLogs("fontTools", "WARNING"):
            self.font.ensureDecompiled()
        self.assertEqual(calcChecksum(self.path.read_bytes()), 0xB1B0AFBA)

    def test_boxes_and_totals_follow_from_the_points(self):
        box = ["xMin", "yMin", "xMax", "yMax"]
        glyf = self.font["glyf"]
        for name in self.font.getGlyphOrder():
            glyph = glyf[name]
            if glyph.numberOfContours != 0:
                written = fields(glyph, box)
                glyph.recalcBounds(glyf)
                self.assertEqual(fields(glyph, box), written, name)
                self.assertEqual(self.font["hmtx"][name][1], glyph.xMin, name)

        written = {tag: dict(vars(self.font[tag])) for tag in ("head", "hhea", "maxp")}
        self.font["maxp"].recalc(self.font)
        self.font["hhea"].recalc(self.font)
        for tag, values in written.items():
            self.assertEqual(vars(self.font[tag]), values)

    @unittest.skipIf(IS_FIXTURE, "only the examples are complete")
    def test_latin_1_is_mapped(self):
        self.assertLessEqual(LATIN_1, set(self.font.getBestCmap()))

    @unittest.skipUnless(IS_FIXTURE, "the values are the fixture's")
    def test_characters_and_kerning_reach_their_glyphs(self):
        glyph_id = self.font.getGlyphID
        wide = dict(zip(" ABCEO\xa0ÁÉØЖ🙂", (1, 2, 4, 3, 4, 5, 6, 7, 8, 9, 10, 5)))
        narrow = {character: glyph for character, glyph in wide.items() if character != "🙂"}
        self.assertEqual(
            [(table.platformID, table.platEncID, {chr(c): glyph_id(g) for c, g in table.cmap.items()})
             for table in self.font["cmap"].tables],
            [(0, 3, narrow), (0, 4, wide), (3, 1, narrow), (3, 10, wide)])
        pairs = self.font["kern"].kernTables[0].kernTable
        self.assertEqual({tuple(map(glyph_id, pair)): value for pair, value in pairs.items()},
                         {(2, 3): -100, (2, 5): -100, (4, 5): 200})

    @unittest.skipUnless(IS_FIXTURE, "the values are the fixture's")
    def test_the_font_describes_itself(self):
        self.assert_fields("head", unitsPerEm=1000, fontRevision=2.5, lowestRecPPEM=10, flags=3,
                           created=0xE57A1800, modified=0xE57A1800)
        self.assert_fields("hhea", ascent=800, descent=-200, lineGap=0, caretSlopeRise=1)
        self.assert_fields("maxp", numGlyphs=12, maxComponentElements=3, maxComponentDepth=2)
        self.assert_fields("post", underlinePosition=-100, underlineThickness=75)
        self.assert_fields(
            "OS/2", xAvgCharWidth=581, usWeightClass=400, ySubscriptXSize=600, ySubscriptYOffset=150,
            ySuperscriptYOffset=350, yStrikeoutSize=75, yStrikeoutPosition=200,
            ulUnicodeRange1=0b1000000011, achVendID="NONE", fsSelection=0xC0, usFirstCharIndex=0x20,
            usLastCharIndex=0xFFFF, sTypoAscender=800, sTypoDescender=-200, usWinAscent=800,
            usWinDescent=200, ulCodePageRange1=0b101, sxHeight=400, sCapHeight=500, usBreakChar=0x20)
        family = "Ünder (Test) 🙂"
        self.assertEqual({record.nameID: str(record) for record in self.font["name"].names}, {
            0: "Free to use", 1: family, 2: "Regular", 3: f"{family} Regular v2.5", 4: family,
            5: "Version v2.5", 6: "nderTest-Regular",
            10: "Drawn as strokes on a pixel grid (TXOP) and exported as outlines by Quorvane, "
                "with a pen 0.75 cells across."})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
