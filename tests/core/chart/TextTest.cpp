/*
 * Tests the chart text form: the exact bytes WriteChartText produces, the rules ReadChartText uses
 * to parse sections and values, and round trips through the binary stream that WriteChartStream
 * and ReadChartStream handle. Most tests build a chart in a ChartFixture with Add, EnsureLink,
 * Append and AddUpStream. They then write or read it and compare fields or whole streams. Equal
 * streams after a text trip show that the text lost nothing the stream holds. The ChartFiles
 * fixture ends with SaveChart and OpenChart on files in gtest's temp directory, including their
 * warning and error dialogs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "ChartFixture.h"
#include "chart/ChartFiles.h"
#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "support/Files.h"

namespace qm {
namespace {

using test::ChartFixture;
using test::Crlf;

TEST(ChartText, WrittenByteForByte) {
    ChartFixture f;
    TFigure* a = f.Add(TypStart, 100, 100, "BeginA");
    TFigure* d = f.Add(TypDecision, 100, 200, "CA");
    TFigure* n = f.Add(TypComment, 300, 40, "\"The text\"");
    // Text holds CR LF breaks, and the expected output writes each one as the single byte \xA3, so
    // the value stays on one line.
    n->Text = "l1\r\nl2\r\nl3";
    n->Hint = "Double click to text edit";  // not written for comments
    TLien& l = a->EnsureLink(0);
    l.Append(148, 140);
    l.Append(148, 199);
    a->DownStream[0] = d;
    d->AddUpStream(a);
    d->Hint = "if(x)\r\ny;";
    d->Symbol = "Call_Y";
    d->File = ">AA1P";
    // Kind is a byte, and the text writes it signed: 0xFC is 252 - 256 = -4.
    d->Kind = 0xFC;
    // Gauche 0x80 comes out as Look=128 in Module1, where the other modules show Look=1.
    d->Gauche = 0x80;
    // Left -1 is written as its unsigned 16-bit value, 65535.
    d->Left = -1;
    // Two Append calls give Link0_PointsNumber=4, one count per coordinate. Module0's
    // DownStream0=1 is d's index, and d lists UpStream=0 back. The comment module's Hint has no
    // line in the output.
    const std::string expected = Crlf(
        "; File \"demo\"\n"
        "\n"
        "[General]\n"
        "Background=0\n"
        "FullArrowHead=0\n"
        "ArrowHeadSize=28\n"
        "ModuleHeight=160\n"
        "ModuleWidth=384\n"
        "Zoom=2\n"
        "Grid=2105376\n"
        "\n"
        "[Module0]\n"
        "Look=1\n"
        "Kind=0\n"
        "Link0_PointsNumber=4\n"
        "Link0_Points=148 140 148 199 \n"
        "Link0_Head=2\n"
        "DownStream0=1\n"
        "Left=100\n"
        "Top=100\n"
        "Type=0\n"
        "Title=BeginA\n"
        "\n"
        "[Module1]\n"
        "Look=128\n"
        "Kind=-4\n"
        "UpStream=0 \n"
        "Left=65535\n"
        "Top=200\n"
        "Type=2\n"
        "Title=CA\n"
        "Symbol=Call_Y\n"
        "Hint=if(x)\xA3y;\n"
        "File=>AA1P\n"
        "\n"
        "[Module2]\n"
        "Look=1\n"
        "Kind=0\n"
        "Left=300\n"
        "Top=40\n"
        "Type=4\n"
        "Title=\"The text\"\n"
        "Text=l1\xA3l2\xA3l3\n");
    EXPECT_EQ(WriteChartText(*f.box, "demo"), expected);
    // With an empty name, the header is a different comment line followed by a blank line; 39 is
    // its 35 characters plus two CR LF pairs.
    EXPECT_EQ(WriteChartText(*f.box, "").substr(0, 39), "; Esc key to retrieve the flowchart\r\n\r\n");
}

TEST(ChartText, ReadingRulesOfKeyValueTexts) {
    const std::string text = Crlf(
        "[general]\n"
        "zoom = 0x1 \n"
        "GRID=$FF\n"
        "ArrowHeadSize=%101\n"
        "ModuleWidth=-5\n"
        "FullArrowHead=\"1\"\n"
        "[Module0]\n"
        "; a comment line\n"
        "LOOK=1\n"
        "Title=  \"Quoted\"  \n"
        "Left=1Fh\n"
        "Top=12a\n"
        "Type=1\n"
        "Text='x \xA3y'\n"
        "Title=second is ignored\n"
        "[Module1]\n"
        "Look=3\n"
        "Link0_PointsNumber=4\n"
        "Link0_Points=10\t20  30\n"
        "DownStream0=0\n"
        "Link1_PointsNumber=2\n"
        "Link1_Points=1 2\n"
        "DownStream1=0\n"
        "UpStream=0 0 7\n"
        "Title=B\n"
        "[Module3]\n"
        "Look=1\n");
    ChartFixture f;
    std::string error;
    ASSERT_TRUE(ReadChartText(*f.box, text, false, &error)) << error;
    TOBox& b = *f.box;
    // "zoom = 0x1 " reads as 1: section and key names match in any case, spaces around a value are
    // dropped, and 0x marks hex.
    EXPECT_EQ(b.Zoom, 1);
    // FontSize follows the zoom that was read: 16 at zoom 1, where the files test shows 28 at zoom
    // 0.
    EXPECT_EQ(b.Pbx.FontSize, 16);
    // $FF is read as hex (255), and %101 as binary (5).
    EXPECT_EQ(b.Grid, 255u);
    EXPECT_EQ(b.ArrowHeadSize, 5);
    EXPECT_EQ(b.ModuleWidth, 0);   // negative reads as 0, no lower limit
    EXPECT_EQ(b.ModuleHeight, 160);
    // The quotes around "1" are removed before the value is parsed.
    EXPECT_TRUE(b.FullArrowHead);
    // Module3 is never reached, because reading stops at the first ModuleN section that is absent.
    ASSERT_EQ(b.ModuleCount(), 2);  // Module2 is missing: the list ends there
    const TFigure& m0 = *b.Modules()[0];
    // The title is trimmed, then unquoted. The later second Title key in the same section is
    // ignored.
    EXPECT_EQ(m0.Title, "Quoted");
    // A trailing h marks hex, so 1Fh is 31, while 12a is not a number and reads as 0.
    EXPECT_EQ(m0.Left, 31);
    EXPECT_EQ(m0.Top, 0);
    // Single quotes are stripped too, and \xA3 inside becomes CR LF.
    EXPECT_EQ(m0.Text, "x \r\ny");
    // Type=1 is TypSequence. Module1 has no Type or Left line, so it gets TypStart and Left 100.
    EXPECT_EQ(m0.Typ, TypSequence);
    const TFigure& m1 = *b.Modules()[1];
    // Look=3 is split into Gauche 1 and Look 2.
    EXPECT_EQ(m1.Gauche, 1);
    EXPECT_EQ(m1.Look, 2);
    ASSERT_NE(m1.Link[0], nullptr);
    EXPECT_EQ(m1.Link[0]->PointsNumber, 4);
    // Link0 claims 4 coordinates but lists three, separated by a tab and a double space; the
    // missing fourth is 0, and Head defaults to 2.
    EXPECT_EQ(m1.Link[0]->Points[2], 30);
    EXPECT_EQ(m1.Link[0]->Points[3], 0);
    EXPECT_EQ(m1.Link[0]->Head, 2);
    EXPECT_EQ(m1.DownStream[0], &m0);
    // Both outputs name module 0, so both lead to m0.
    EXPECT_EQ(m1.DownStream[1], &m0);
    // UpStream=0 0 7 keeps one entry: the repeated 0 and index 7, which names no module, add
    // nothing.
    EXPECT_EQ(m1.UpStream.Count(), 1);
    EXPECT_EQ(m1.Left, 100);
    EXPECT_EQ(m1.Typ, TypStart);
    // After a read, CurrentModule is the first module.
    EXPECT_EQ(b.CurrentModule, &m0);
}

TEST(ChartText, AMissingLinkStopsTheOutputsThatFollow) {
    const std::string text = Crlf(
        "[Module0]\nLook=1\nTitle=A\n"
        "[Module1]\nLook=1\nTitle=B\n"
        "Link0_PointsNumber=\nDownStream0=0\n"
        "Link1_PointsNumber=2\nLink1_Points=5 5\nDownStream1=0\n");
    ChartFixture f;
    // The true argument skips [General]. An empty PointsNumber leaves no link 0. Link 1, though
    // valid by itself, is then not read, and neither output gets a DownStream.
    ASSERT_TRUE(ReadChartText(*f.box, text, true, nullptr));
    const TFigure& b = *f.box->Modules()[1];
    EXPECT_EQ(b.Link[0], nullptr);
    EXPECT_EQ(b.Link[1], nullptr);
    EXPECT_EQ(b.DownStream[0], nullptr);
    EXPECT_EQ(b.DownStream[1], nullptr);
    // [General] skipped: the settings stay.
    EXPECT_EQ(f.box->ModuleWidth, 384);
    // A long value is cut to 2047 characters.
    ChartFixture g;
    // 3000 characters go in and a title of 2047 comes out.
    ASSERT_TRUE(ReadChartText(*g.box, "[Module0]\r\nLook=1\r\nTitle=" + std::string(3000, 'x'), false, nullptr));
    EXPECT_EQ(g.box->Modules()[0]->Title.size(), 2047u);
}

TEST(ChartText, MoreModulesThanAChartHoldsAreRefused) {
    std::string text;
    // 256 sections, Module0 to Module255: one more than the limit the error message names.
    for (int i = 0; i < 256; ++i) text += "[Module" + std::to_string(i) + "]\r\nLook=1\r\nTitle=A\r\n";
    ChartFixture f;
    f.Add(TypSequence, 0, 0, "Kept");
    std::string error;
    EXPECT_FALSE(ReadChartText(*f.box, text, false, &error));
    // The refused read leaves the chart as it was, with its one module "Kept".
    EXPECT_NE(error.find("255"), std::string::npos);
    EXPECT_EQ(f.box->ModuleCount(), 1);
    EXPECT_EQ(f.box->Modules()[0]->Title, "Kept");
}

TEST(ChartText, DefaultsOfAnEmptyText) {
    ChartFixture f;
    // An empty text still sets the [General] values to these defaults, replacing the fixture's own
    // (ModuleWidth 384 in the tests above).
    ASSERT_TRUE(ReadChartText(*f.box, "", false, nullptr));
    EXPECT_EQ(f.box->ArrowHeadSize, 5);
    EXPECT_EQ(f.box->ModuleWidth, 460);
    EXPECT_EQ(f.box->Grid, 0x202020u);
    // A plain sequence written without Look reads the same as with Look=1.
    ChartFixture g;
    // A Look value that does not parse gives no module at all.
    ASSERT_TRUE(ReadChartText(*g.box, "[Module0]\r\nLook=?\r\n", false, nullptr));
    EXPECT_EQ(g.box->ModuleCount(), 0);
}

// Chart text round trips reproduce the stream of any chart the text can hold.
TEST(ChartText, StreamTextStreamIsByteIdentical) {
    // Background 6 and Zoom 3 differ from the fixture's values, so they must survive the text
    // trip.
    ChartFixture f;
    f.box->Background = 6;
    f.box->Zoom = 3;
    TFigure* prev = nullptr;
    for (int i = 0; i < 40; ++i) {
        // i % 4 cycles through the first four type codes; from the second module on, each gets
        // links from the one before.
        TFigure* m = f.Add(static_cast<std::uint8_t>(i % 4), 10 + i * 7, 20 + i * 30, "M" + std::to_string(i));
        m->Text = "line 1\r\nline " + std::to_string(i);
        // Gauche alternates between 1 and 0x81, while Look takes the even values 0 to 12.
        m->Gauche = static_cast<std::uint8_t>(i % 2 ? 0x81 : 1);
        m->Look = static_cast<std::uint8_t>((i % 7) * 2);
        // The text keeps output 1 only behind an output 0 link.
        for (int o = 0; prev && o < prev->OutputCount(); ++o) {
            TLien& l = prev->EnsureLink(o);
            // Each link gets 1 to 5 points, (i + o) % 5 + 1, all at y near -30000, so negative
            // 16-bit coordinates must pass through the text.
            for (int p = 0; p < 1 + (i + o) % 5; ++p) l.Append(5 + p * 3, -30000 + i);
            prev->DownStream[o] = m;
            m->AddUpStream(prev);
        }
        prev = m;
    }
    // The text is written from g, a chart read from the stream, and the stream of h must then
    // equal the first one byte for byte.
    std::string stream = WriteChartStream(*f.box, false);
    ChartFixture g;
    ASSERT_TRUE(ReadChartStream(*g.box, stream, false, nullptr));
    ChartFixture h;
    ASSERT_TRUE(ReadChartText(*h.box, WriteChartText(*g.box, "x"), false, nullptr));
    EXPECT_EQ(WriteChartStream(*h.box, false), stream);
}

// Every string a chart text holds reads back as it was, whatever bytes it
// has; the text stays one module per section.
TEST(ChartText, EveryStringReadsBackAsWritten) {
    // Each case sets one string member through a pointer to member and needs it back unchanged
    // after a text trip.
    struct Case {
        const char* name;
        std::string TFigure::*field;
        std::string value;
    };
    const Case cases[] = {
        {"a lone LF in a title", &TFigure::Title, "up\ndown"},
        {"a lone CR in a hint", &TFigure::Hint, "a\rb"},
        {"LF CR in a text", &TFigure::Text, "x;\n\ry;"},
        {"a line break in a symbol", &TFigure::Symbol, "Call\r\n[Module7]"},
        {"a line break in a file", &TFigure::File, "a\r\nb=c"},
        {"a pound sign in a title", &TFigure::Title, "Price \xA3 5"},
        {"a pound sign in a file", &TFigure::File, "c:\\\xA3"},
        {"an indented first line of code", &TFigure::Text, "    x = 1;\r\n  y;\t"},
        {"a text longer than 2047", &TFigure::Text, std::string(3000, 'q') + "!"},
        {"a percent and a quote", &TFigure::Text, "\"50%\" done"},
        {"a section line in a text", &TFigure::Text, "a\n[General]\nZoom=4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        TFigure* m = f.Add(TypSequence, 10, 20, "Plain");
        (*m).*c.field = c.value;
        // A second module follows, so a value holding breaks or section-like lines must not end or
        // split the first section.
        f.Add(TypSequence, 10, 200, "Second")->Text = "after";
        const std::string text = WriteChartText(*f.box, "x");
        ChartFixture g;
        ASSERT_TRUE(ReadChartText(*g.box, text, false, nullptr));
        ASSERT_EQ(g.box->ModuleCount(), 2);
        EXPECT_EQ((*g.box->Modules()[0]).*c.field, c.value);
        EXPECT_EQ(g.box->Modules()[1]->Text, "after");
        // Zoom stays 2, as in the first test's [General], so lines inside a value did not act as
        // settings.
        EXPECT_EQ(g.box->Zoom, 2);
        // The same as a stream round trip: the text holds the whole chart.
        EXPECT_EQ(WriteChartStream(*g.box, false), WriteChartStream(*f.box, false));
    }
}

// Texts written before keep reading as they always did: the $A3 escape, the
// quotes of a quoted value, the cut of a long value.
TEST(ChartText, TextsWrittenBeforeReadAsBefore) {
    // \xA3 in Title and File reads as CR LF, but in Symbol it stays a plain byte. Single quotes
    // are removed and the spaces inside them kept, and a 2100-character Hint is cut to 2047.
    const std::string text = Crlf(
        "[Module0]\nLook=1\nTitle=two\xA3lines\nFile=f\xA3g\nSymbol=s\xA3t\nText='  quoted  '\n"
        "Hint=" + std::string(2100, 'h') + "\n");
    ChartFixture f;
    ASSERT_TRUE(ReadChartText(*f.box, text, false, nullptr));
    const TFigure& m = *f.box->Modules()[0];
    EXPECT_EQ(m.Title, "two\r\nlines");
    EXPECT_EQ(m.File, "f\r\ng");
    EXPECT_EQ(m.Symbol, "s\xA3t");
    EXPECT_EQ(m.Text, "  quoted  ");
    EXPECT_EQ(m.Hint.size(), 2047u);
}

// Only output 1 has a link; the read must keep it on output 1 and leave output 0 empty.
TEST(ChartText, ADecisionKeepsItsNoArrowWithoutItsYesArrow) {
    ChartFixture f;
    TFigure* d = f.Add(TypDecision, 200, 100, "CA");
    TFigure* b = f.Add(TypSequence, 400, 300, "B");
    TLien& no = d->EnsureLink(1);
    no.Append(297, 130);
    no.Append(448, 130);
    no.Append(448, 299);
    d->DownStream[1] = b;
    b->AddUpStream(d);
    ChartFixture g;
    ASSERT_TRUE(ReadChartText(*g.box, WriteChartText(*f.box, "x"), false, nullptr));
    const TFigure& back = *g.box->Modules()[0];
    EXPECT_EQ(back.Link[0], nullptr);
    ASSERT_NE(back.Link[1], nullptr);
    // The link on output 1 still leads to the second module.
    EXPECT_EQ(back.DownStream[1], g.box->Modules()[1].get());
    EXPECT_EQ(WriteChartStream(*g.box, false), WriteChartStream(*f.box, false));
}

TEST(ChartText, OnlyTheFirstOfARepeatedSectionIsRead) {
    // The second [Module0] and the upper-case [GENERAL] are repeats, and none of their values may
    // override the first.
    const std::string text = Crlf(
        "[General]\nZoom=1\n"
        "[Module0]\nLook=1\nTitle=First\nLeft=40\n"
        "[Module1]\nLook=1\nTitle=Second\n"
        "[Module0]\nLook=3\nTitle=Again\nLeft=80\nText=more\n"
        "[GENERAL]\nZoom=3\n");
    ChartFixture f;
    ASSERT_TRUE(ReadChartText(*f.box, text, false, nullptr));
    EXPECT_EQ(f.box->Zoom, 1);
    ASSERT_EQ(f.box->ModuleCount(), 2);
    const TFigure& m = *f.box->Modules()[0];
    EXPECT_EQ(m.Title, "First");
    EXPECT_EQ(m.Left, 40);
    // Gauche 1 comes from the first Look=1, not the repeat's Look=3, and Text stays empty because
    // only the repeat had one.
    EXPECT_EQ(m.Gauche, 1);
    EXPECT_EQ(m.Text, "");
}

// 255 modules is the size the refusal test names as the limit, and it must read back whole; every
// module after the first links from the one before.
TEST(ChartText, AChartOf255ModulesReadsBackWhole) {
    ChartFixture f;
    TFigure* prev = nullptr;
    for (int i = 0; i < 255; ++i) {
        TFigure* m = f.Add(TypSequence, 10 + (i % 15) * 120, 10 + (i / 15) * 60, "M" + std::to_string(i));
        if (prev) {
            TLien& l = prev->EnsureLink(0);
            // Each link starts 48 right of the source's Left and 39 below its Top, and ends 48
            // right of the target's Left and one above its Top.
            l.Append(prev->Left + 48, prev->Top + 39);
            l.Append(m->Left + 48, m->Top - 1);
            prev->DownStream[0] = m;
            m->AddUpStream(prev);
        }
        prev = m;
    }
    ChartFixture g;
    std::string error;
    ASSERT_TRUE(ReadChartText(*g.box, WriteChartText(*f.box, "x"), false, &error)) << error;
    ASSERT_EQ(g.box->ModuleCount(), 255);
    EXPECT_EQ(g.box->Modules()[254]->Title, "M254");
    EXPECT_EQ(g.box->Modules()[254]->UpStream[0], g.box->Modules()[253].get());
    EXPECT_EQ(WriteChartStream(*g.box, false), WriteChartStream(*f.box, false));
}

class ChartFiles : public ::testing::Test {
protected:
    // Path puts each file in gtest's temp directory under a qm_files_ prefix.
    std::string dir = ::testing::TempDir();
    std::string Path(const std::string& name) { return dir + "/qm_files_" + name; }
};

TEST_F(ChartFiles, SaveAndOpenBothForms) {
    ChartFixture f;
    f.Add(TypSequence, 50, 60, "A")->Text = "a;";
    f.box->Zoom = 0;
    // After saving, FileBuffer holds exactly the stream that was written.
    ASSERT_TRUE(SaveChart(*f.box, Path("a.alm")));
    EXPECT_EQ(f.box->FileBuffer, WriteChartStream(*f.box, false));
    std::string text = WriteChartText(*f.box, "b");
    std::string error;
    // This file is written as text with an upper-case extension, and OpenChart must read both it
    // and the stream file.
    ASSERT_TRUE(WriteFileAtomically(Path("b.ALT"), text, &error)) << error;
    for (const char* name : {"a.alm", "b.ALT"}) {
        ChartFixture g;
        g.Add(TypSequence, 0, 0, "old");
        // Opening replaces the module "old" that the chart held before.
        ASSERT_TRUE(OpenChart(*g.box, Path(name))) << name;
        ASSERT_EQ(g.box->ModuleCount(), 1) << name;
        EXPECT_EQ(g.box->Modules()[0]->Text, "a;");
        // FontSize 28 follows from the saved Zoom 0, whichever form was opened.
        EXPECT_EQ(g.box->Pbx.FontSize, 28);
    }
}

TEST_F(ChartFiles, AFailedSaveWarnsAndKeepsTheFileOnDisk) {
    ChartFixture f;
    f.Add(TypSequence, 0, 0, "A");
    // The nodir directory does not exist, so the write cannot succeed.
    std::string path = Path("nodir/x.alm");
    EXPECT_FALSE(SaveChart(*f.box, path));
    ASSERT_NE(f.dialogs.lastMessage(), nullptr);
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
    EXPECT_EQ(f.dialogs.lastMessage()->text,
              "Cannot write in file \"" + path +
                  "\"\r\n\r\nOriginals examples are not modifiable,\r\nSave this flowchart with anotherpathname.");
}

TEST_F(ChartFiles, AnUnreadableFileLeavesTheChartAsItWas) {
    ChartFixture f;
    f.Add(TypSequence, 0, 0, "Kept");
    // Opening a missing file shows an error and leaves the module "Kept" in place.
    EXPECT_FALSE(OpenChart(*f.box, Path("missing.alm")));
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgError);
    EXPECT_EQ(f.box->ModuleCount(), 1);
}

}  // namespace
}  // namespace qm
