/*
 * Pins the binary chart stream byte by byte and checks how reading it treats the chart. The header
 * is 16 zero bytes, then the settings and the module count, followed by one record per module with
 * its look, links, neighbours, position, type and string lengths. Reading must round-trip every
 * field, skip modules with invalid titles, raise too-small settings, paste a selection without
 * arrows to unselected modules, and accept truncation at any byte. Overlong strings, version-1
 * streams and pastes past 255 modules are tested too, and a failed read must leave the chart
 * exactly as it was.
 */
#include <gtest/gtest.h>

#include "ChartFixture.h"
#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "chart/CreateModule.h"

namespace qm {
namespace {

using test::ChartFixture;

// Byte offsets of a full stream.
constexpr std::size_t kCountOffset = 28;
// The 16 zero bytes and 12 setting bytes put the module count at byte 28, so the first record
// starts at 29. An empty chart is exactly 29 bytes.
constexpr std::size_t kFirstRecord = 29;

// Draws a two-point link from the bottom of `from` to just above `to`. It sets both DownStream and
// the target's UpStream, as a loaded chart would have them.
TFigure* Linked(ChartFixture& f, TFigure* from, int output, TFigure* to) {
    TLien& l = from->EnsureLink(output);
    l.Append(from->Left + 10, from->Top + from->Height);
    l.Append(to->Left + 10, to->Top - 1);
    from->DownStream[output] = to;
    to->AddUpStream(from);
    return to;
}

// Settings are written low byte first, so ModuleHeight 0x1234 appears as 34 12 and ModuleWidth
// 0x0456 as 56 04. The last byte is the module count, 0.
TEST(ChartStream, FullStreamLayout) {
    ChartFixture f;
    f.box->Background = 0x0105;
    f.box->FullArrowHead = true;
    f.box->ArrowHeadSize = 30;
    f.box->ModuleHeight = 0x1234;
    f.box->Zoom = 1;
    f.box->Grid = 0x112233;
    f.box->ModuleWidth = 0x0456;
    std::string s = WriteChartStream(*f.box, false);
    const std::string expected = std::string(16, '\0') +
                                 std::string("\x05\x01\x1e\x34\x12\x01\x33\x22\x11\x02\x56\x04\x00", 13);
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.size(), kFirstRecord);

    // The selection stream holds only the 16 zero bytes, one byte (here 0x05, the low byte of
    // Background) and the count.
    std::string sel = WriteChartStream(*f.box, true);
    EXPECT_EQ(sel, std::string(16, '\0') + std::string("\x05\x00", 2));
}

TEST(ChartStream, ModuleRecordLayout) {
    ChartFixture f;
    TFigure* a = f.Add(TypDecision, 0x0102, -2, "CA");
    TFigure* b = f.Add(TypSequence, 5, 300, "B");
    a->Gauche = 0x81;
    a->Look = 0x0F;
    a->Kind = 4;
    a->Text = "t";
    Linked(f, a, 1, b);
    std::string s = WriteChartStream(*f.box, false);
    ASSERT_EQ(static_cast<unsigned char>(s[kCountOffset]), 2);
    // With two coordinates of two bytes each per point, this record is 34 bytes: the fixed fields,
    // then "CA" and "t".
    const std::string rec = s.substr(kFirstRecord, 34);
    const std::string expected(
        "\x8f\x04"                              // look (0x0F & 0x8E) | 0x81, kind
        "\xff\xff"                              // output 0: no link, no downstream
        "\x04\x0c\x01\x3a\x00\x0f\x00\x2b\x01\x02"  // output 1: 4 coordinates, head 2
        "\x01"                                  // downstream number 1
        "\x00"                                  // no upstream
        "\x02\x01\xfe\xff"                      // left 0x0102, top -2
        "\x02"                                  // type
        "\x02\x00\x00\x00\x00\x00\x00\x00\x01\x00"  // lengths
        "CAt",
        34);
    EXPECT_EQ(rec, expected);
}

// Writing, reading and writing again must give identical bytes. Some fields are not byte-for-byte:
// bit 1 of Gauche is lost (0x83 becomes 0x81), and d, linked twice to e, appears once in e's
// upstream list.
TEST(ChartStream, RoundTripKeepsEveryField) {
    ChartFixture f;
    TFigure* a = f.Add(TypStart, 40, 40, "BeginA");
    TFigure* d = f.Add(TypDecision, 40, 140, "CA");
    TFigure* e = f.Add(TypEnd, 200, 300, "EndA");
    Linked(f, a, 0, d);
    Linked(f, d, 0, e);
    Linked(f, d, 1, e);
    d->Gauche = 0x83;
    d->Hint = "h\r\nint";
    d->Symbol = "Call_X";
    d->File = ">AA1P";
    d->Text = "x > 0";
    d->Link[1]->Head = 0x82;
    std::string first = WriteChartStream(*f.box, false);

    ChartFixture g;
    std::string error;
    ASSERT_TRUE(ReadChartStream(*g.box, first, false, &error)) << error;
    EXPECT_EQ(WriteChartStream(*g.box, false), first);
    const auto& m = g.box->Modules();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1]->Gauche, 0x81);  // bit 1 is not stored
    EXPECT_EQ(m[1]->DownStream[1], m[2].get());
    EXPECT_EQ(m[2]->UpStream.Count(), 1);  // d twice, without duplicates
    // A decision's height is not stored; it comes back from DecisionH(). After a full read the
    // first module is current and none is selected.
    EXPECT_EQ(m[1]->Height, g.box->DecisionH());
    EXPECT_EQ(g.box->CurrentModule, m[0].get());
    EXPECT_FALSE(m[0]->IsSelected());
}

TEST(ChartStream, ModulesWithoutAValidTitleAreLeftOutAndReferencesDropped) {
    ChartFixture f;
    TFigure* a = f.Add(TypSequence, 0, 0, "A");
    // The 0x01 byte makes the title invalid, so the reader leaves the module out. a keeps its
    // drawn link but loses its target, and c loses its upstream entry.
    TFigure* hidden = f.Add(TypSequence, 0, 100, "bad\x01title");
    TFigure* c = f.Add(TypSequence, 0, 200, "C");
    Linked(f, a, 0, hidden);
    Linked(f, hidden, 0, c);
    ChartFixture g;
    ASSERT_TRUE(ReadChartStream(*g.box, WriteChartStream(*f.box, false), false, nullptr));
    ASSERT_EQ(g.box->ModuleCount(), 2);
    EXPECT_EQ(g.box->Modules()[0]->DownStream[0], nullptr);
    EXPECT_NE(g.box->Modules()[0]->Link[0], nullptr);
    EXPECT_TRUE(g.box->Modules()[1]->UpStream.Vide());

    // The only module with an empty title: an empty chart with the settings.
    ChartFixture e;
    e.box->ArrowHeadSize = 40;
    e.Add(TypSequence, 0, 0, "");
    // A module with an empty title is not even counted by the writer. The count is 0, and reading
    // restores the settings alone.
    std::string s = WriteChartStream(*e.box, false);
    EXPECT_EQ(s[kCountOffset], 0);
    ChartFixture r;
    ASSERT_TRUE(ReadChartStream(*r.box, s, false, nullptr));
    EXPECT_EQ(r.box->ModuleCount(), 0);
    EXPECT_EQ(r.box->ArrowHeadSize, 40);
    EXPECT_EQ(r.box->CurrentModule, nullptr);
}

// Only the stream reader raises too-small settings: an arrow head below 20 becomes 28, a height
// below 160 becomes 160, and a width below 300 becomes 400. The text reader keeps 10, 100 and 250.
TEST(ChartStream, SettingsBelowTheirLimitsAreRaisedOnlyByTheStream) {
    ChartFixture f;
    f.box->ArrowHeadSize = 10;
    f.box->ModuleHeight = 100;
    f.box->ModuleWidth = 250;
    ChartFixture g;
    ASSERT_TRUE(ReadChartStream(*g.box, WriteChartStream(*f.box, false), false, nullptr));
    EXPECT_EQ(g.box->ArrowHeadSize, 28);
    EXPECT_EQ(g.box->ModuleHeight, 160);
    EXPECT_EQ(g.box->ModuleWidth, 400);
    ChartFixture h;
    ASSERT_TRUE(ReadChartText(*h.box, WriteChartText(*f.box, "x"), false, nullptr));
    EXPECT_EQ(h.box->ArrowHeadSize, 10);
    EXPECT_EQ(h.box->ModuleHeight, 100);
    EXPECT_EQ(h.box->ModuleWidth, 250);
}

TEST(ChartStream, SettingsAtTheirLimitsAreKept) {
    ChartFixture f;
    f.box->ArrowHeadSize = 20;
    f.box->ModuleHeight = 160;
    f.box->ModuleWidth = 300;
    ChartFixture g;
    ASSERT_TRUE(ReadChartStream(*g.box, WriteChartStream(*f.box, false), false, nullptr));
    EXPECT_EQ(g.box->ArrowHeadSize, 20);
    EXPECT_EQ(g.box->ModuleHeight, 160);
    EXPECT_EQ(g.box->ModuleWidth, 300);
}

// Gauche 129 with Look 0 is written as a look byte of 129 and as "Look=129" in the text. Either
// reader gives back Gauche 129 and Look 128, so the high bit lands in both fields.
TEST(ChartStream, LookByteCarriesGaucheBitsIntoBothFields) {
    ChartFixture f;
    TFigure* d = f.Add(TypDecision, 0, 0, "CA");
    d->Gauche = 129;
    d->Look = 0;
    std::string s = WriteChartStream(*f.box, false);
    EXPECT_EQ(static_cast<unsigned char>(s[kFirstRecord]), 129);
    EXPECT_NE(WriteChartText(*f.box, "x").find("\r\nLook=129\r\n"), std::string::npos);
    for (bool viaText : {false, true}) {
        ChartFixture g;
        bool ok = viaText ? ReadChartText(*g.box, WriteChartText(*f.box, "x"), false, nullptr)
                          : ReadChartStream(*g.box, s, false, nullptr);
        ASSERT_TRUE(ok);
        EXPECT_EQ(g.box->Modules()[0]->Gauche, 129) << viaText;
        EXPECT_EQ(g.box->Modules()[0]->Look, 128) << viaText;
    }
}

TEST(ChartStream, SelectionStreamDropsArrowsToUnselectedModules) {
    ChartFixture f;
    TFigure* a = f.Add(TypSequence, 0, 0, "A");
    TFigure* b = f.Add(TypSequence, 0, 100, "B");
    Linked(f, a, 0, b);
    a->DrawColour = f.program.colours.SelectionColour;
    std::string clip = WriteChartStream(*f.box, true);
    // The selection stream has no settings after byte 16, so the count is at 17 and the record at
    // 18.
    EXPECT_EQ(clip[17], 1);  // one module
    // Skipping 2 bytes of look and kind, 1 coordinate count, 4 coordinates of 2 bytes and 1 head
    // byte reaches output 0's downstream number. It is 0xFF because b was not selected.
    EXPECT_EQ(static_cast<unsigned char>(clip[18 + 2 + 1 + 2 * 4 + 1]), 0xFF);

    int before = f.box->ModuleCount();
    // The paste appends the module and selects it. The 4 link coordinates survive, but the target
    // is dropped.
    ASSERT_TRUE(ReadChartStream(*f.box, clip, true, nullptr));
    TFigure* pasted = f.box->Modules().back().get();
    EXPECT_EQ(f.box->ModuleCount(), before + 1);
    EXPECT_TRUE(pasted->IsSelected());
    ASSERT_NE(pasted->Link[0], nullptr);
    EXPECT_EQ(pasted->Link[0]->PointsNumber, 4);
    EXPECT_EQ(pasted->DownStream[0], nullptr);
}

// The stream keeps the quotes of a comment's title and the annotation's attachment. Read through
// the text, the quotes are gone and the annotation points nowhere.
TEST(ChartStream, QuotesAndAnnotationAttachmentSurviveOnlyTheStream) {
    ChartFixture f;
    TFigure* s = f.Add(TypSequence, 0, 0, "A");
    s->Text = "a;";
    TFigure* c = f.Add(TypComment, 200, 0, "\"The text\"");
    c->Text = "note";
    TFigure* n = f.Add(TypAnnotation, 200, 100, "The annotation");
    n->Text = "a;";
    n->DownStream[0] = s;

    ChartFixture viaStream;
    ASSERT_TRUE(ReadChartStream(*viaStream.box, WriteChartStream(*f.box, false), false, nullptr));
    EXPECT_EQ(viaStream.box->Modules()[1]->Title, "\"The text\"");
    EXPECT_EQ(viaStream.box->Modules()[2]->DownStream[0], viaStream.box->Modules()[0].get());

    ChartFixture viaText;
    ASSERT_TRUE(ReadChartText(*viaText.box, WriteChartText(*f.box, "x"), false, nullptr));
    EXPECT_EQ(viaText.box->Modules()[1]->Title, "The text");
    EXPECT_EQ(viaText.box->Modules()[2]->DownStream[0], nullptr);
}

TEST(ChartStream, TruncatedStreamKeepsWhatItDidNotReach) {
    ChartFixture f;
    f.box->ModuleWidth = 500;
    TFigure* a = f.Add(TypSequence, 77, 88, "Alpha");
    a->Text = "some text";
    std::string full = WriteChartStream(*f.box, false);
    // Every prefix must read successfully. Below byte 28 ModuleWidth, stored at bytes 26 and 27,
    // is not complete, so the 999 set beforehand stays and no module is made.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        ChartFixture g;
        g.box->ModuleWidth = 999;
        ASSERT_TRUE(ReadChartStream(*g.box, full.substr(0, cut), false, nullptr)) << cut;
        if (cut < kCountOffset) {
            EXPECT_EQ(g.box->ModuleWidth, 999) << cut;  // the last setting was not reached
            EXPECT_EQ(g.box->ModuleCount(), 0);
        } else {
            EXPECT_EQ(g.box->ModuleWidth, 500);
        }
        if (cut > kCountOffset) {
            ASSERT_EQ(g.box->ModuleCount(), 1) << cut;
            const TFigure& m = *g.box->Modules()[0];
            // The text, 9 bytes, is the last thing in the stream and no prefix is whole, so the
            // text is never read. The title is read once every byte before the text is present,
            // that is, from cut = size - 9.
            bool titleRead = cut >= full.size() - a->Text.size();
            EXPECT_EQ(m.Title, titleRead ? "Alpha" : "BeginA") << cut;
            EXPECT_TRUE(m.Text.empty()) << cut;
        }
    }
}

TEST(ChartStream, OverlongStringIsRefusedAndNothingKept) {
    ChartFixture f;
    f.Add(TypSequence, 0, 0, "A");
    std::string s = WriteChartStream(*f.box, false);
    // Text length field: the last 2 bytes before "A".
    std::size_t textLen = s.size() - 1 - 2;
    // Written low byte first, E9 FD is 65001, one more than the 65000 the reader accepts.
    s[textLen] = static_cast<char>(0xE9);  // 65001
    s[textLen + 1] = static_cast<char>(0xFD);
    ChartFixture g;
    g.Add(TypSequence, 0, 0, "Kept");
    std::string error;
    EXPECT_FALSE(ReadChartStream(*g.box, s, false, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(g.box->ModuleCount(), 1);
    // After the refusal, the module "Kept" and the default width 384 remain.
    EXPECT_EQ(g.box->ModuleWidth, 384);
}

TEST(ChartStream, OlderVersionsUseOneByteLengths) {
    std::string s(16, '\0');
    s += std::string("\x00\x00\x1c\xa0\x00\x02\x20\x20\x20\x01\x80\x01\x01", 13);  // version 1
    s += std::string("\x01\x00\xff\xff\xff\xff\x00\x0a\x00\x14\x00\x01", 12);
    // In version 1 the title length is one byte. The text length keeps two bytes.
    s += std::string("\x01\x00\x00\x00\x03\x00", 6);  // title 1, text 3 (2 bytes)
    s += "Bx=1";
    ChartFixture g;
    ASSERT_TRUE(ReadChartStream(*g.box, s, false, nullptr));
    ASSERT_EQ(g.box->ModuleCount(), 1);
    EXPECT_EQ(g.box->Modules()[0]->Title, "B");
    EXPECT_EQ(g.box->Modules()[0]->Text, "x=1");
    EXPECT_EQ(g.box->Modules()[0]->Left, 10);
    EXPECT_EQ(g.box->Modules()[0]->Top, 20);
    // Written back as version 2.
    EXPECT_EQ(WriteChartStream(*g.box, false)[25], 2);
}

// 250 + 6 would pass 255 modules, so the paste is refused before any module is added.
TEST(ChartStream, PasteIntoAFullChartIsRefusedWhole) {
    ChartFixture f;
    for (int i = 0; i < 250; ++i) f.Add(TypSequence, 0, 0, "A");
    ChartFixture src;
    for (int i = 0; i < 6; ++i) src.Add(TypSequence, 0, 0, "B");
    src.box->SelectAll();
    std::string error;
    EXPECT_FALSE(ReadChartStream(*f.box, WriteChartStream(*src.box, true), true, &error));
    EXPECT_EQ(f.box->ModuleCount(), 250);
}

}  // namespace
}  // namespace qm

namespace qm::test {
namespace {

TEST(ChartStream, AReadThatFailsLeavesTheChartAsItWas) {
    ChartFixture f;
    f.box->Zoom = 1;
    f.box->ModuleWidth = 512;
    f.Add(TypSequence, 16, 16, "A");
    f.Add(TypSequence, 16, 200, "B")->Text = "X";
    std::string s = WriteChartStream(*f.box, false);
    // The last text, of the second module, claims 65535 bytes.
    ASSERT_EQ(s.back(), 'X');
    s[s.size() - 3] = '\xFF';
    s[s.size() - 2] = '\xFF';

    ChartFixture g;
    g.Add(TypStart, 8, 8, "Kept");
    // Zoom, width and font size are recorded before the read. A stream that fails late, after its
    // settings, must still leave all three and the existing module as they were.
    const int zoom = g.box->Zoom, width = g.box->ModuleWidth, font = g.box->Pbx.FontSize;
    std::string error;
    EXPECT_FALSE(ReadChartStream(*g.box, s, false, &error));
    EXPECT_EQ(error, "a text of the chart is longer than 65000 bytes");
    ASSERT_EQ(g.box->ModuleCount(), 1);
    EXPECT_EQ(g.box->Modules()[0]->Title, "Kept");
    EXPECT_EQ(g.box->Zoom, zoom);
    EXPECT_EQ(g.box->ModuleWidth, width);
    EXPECT_EQ(g.box->Pbx.FontSize, font);
}

}  // namespace
}  // namespace qm::test
