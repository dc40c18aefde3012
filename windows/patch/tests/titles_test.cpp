// The title strips: line labels, console names read and written, pairing numbers, the name edit
// box and the observer registrations.
#include "patch_fixture.h"
#include "title_canvas.h"

#include <memapi/named_address.h>
#include <memapi/notifiers.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/name_editor.h>

#include <QPainter>

namespace patchtest {
namespace {

using controltest::runPosted;

// Helpers shared by the title tests. Text goes through parse() into a title list, and labels()
// flattens that list into one string per line. The image helpers judge a drawn strip by its
// pixels: hasText() looks for any ink, while band() and drawn() give two pictures of one row that
// can be compared whole. observers() reads the API's registration count, which the tests compare
// before and after a change.
class PatchTitles : public PatchFixture {
 protected:
  MatrixTitleList parse(const QString& text) {
    MatrixTitleList out;
    // Entries are separated by ";;" and their fields by a single ";". Empty parts are dropped, so
    // a separator at the end adds no entry.
    parseTitleStringList(api.get(), text.split(QStringLiteral(";;"), Qt::SkipEmptyParts), out);
    return out;
  }
  QStringList labels(const MatrixTitleList& t, int pair0 = 0, int pair1 = 0, bool columns = false) {
    QStringList out;
    for (const MatrixTitleElement& e : t)
      for (int i = 0; i < e.count; ++i) out << e.label + lineLabel(api.get(), e, i, pair0, pair1, columns);
    return out;
  }
  // Whether the number band of row r shows text: a pixel unlike the band's background.
  static bool hasText(const QImage& shot, const CPatchCommon& c, int r) {
    // The sample sits near the row's top left corner, so this relies on the text leaving that
    // pixel free.
    const QColor background(shot.pixel(2, c.cellTop(r) + 1));
    for (int y = c.cellTop(r); y < c.cellTop(r) + c.cellSize; ++y)
      for (int x = 2; x < c.rowTitle1Width; ++x)
        if (QColor(shot.pixel(x, y)) != background) return true;
    return false;
  }
  // The number band of row r, and the same band drawn with text alone in the band's colours.
  static QImage band(const QImage& shot, const CPatchCommon& c, int r) {
    // The copy starts at x = 1, so pixel (1, 1) of the band is pixel (2, cellTop + 1) of the shot,
    // the one hasText() takes as background.
    return shot.copy(1, c.cellTop(r), c.rowTitle1Width, c.cellSize);
  }
  static QImage drawn(const QImage& like, const QFont& font, const QString& text) {
    const QColor background(like.pixel(1, 1));
    QColor ink = background;
    // Smoothed text has blends of ink and background at its edges, so the ink is taken from the
    // pixel farthest from the background. With black on white, a full ink pixel scores 765 and a
    // mid grey one about half of that. Starting at -1 lets the first pixel count even at distance
    // 0, so a band without text gives ink equal to the background.
    int farthest = -1;
    for (int y = 0; y < like.height(); ++y)
      for (int x = 0; x < like.width(); ++x) {
        const QColor p(like.pixel(x, y));
        const int d = std::abs(p.red() - background.red()) + std::abs(p.green() - background.green()) +
                      std::abs(p.blue() - background.blue());
        if (d > farthest) {
          farthest = d;
          ink = p;
        }
      }
    // Size and format follow the band, because images that differ in either do not compare equal.
    QImage out(like.size(), like.format());
    out.fill(background);
    QPainter p(&out);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRect(0, 0, out.width(), out.height()), Qt::AlignCenter, text);
    return out;
  }
  // The count belongs to one element, parameter and channel together, so a name spread over
  // several parameters has a separate count for each character.
  int observers(int element, int param, int channel) {
    return api->observerCount(memapi::buildUniqueKey(uint32_t(element), param, uint32_t(channel)));
  }
};

TEST_F(PatchTitles, LineLabelsByKind) {
  EXPECT_EQ(labels(parse(QStringLiteral("STEREO;8;NUMLR"))),
            QStringList({"STEREO1L", "STEREO1R", "STEREO2L", "STEREO2R", "STEREO3L", "STEREO3R",
                         "STEREO4L", "STEREO4R"}));
  EXPECT_EQ(labels(parse(QStringLiteral("CAS ST;2;LR"))), QStringList({"CAS STL", "CAS STR"}));
  EXPECT_EQ(labels(parse(QStringLiteral("S;9;SURR8;;M;8;MMX7"))).mid(6, 10),
            QStringList({"SLs2", "SRs2", "SL", "ML", "MR", "MLs", "MRs", "MC", "MBs", "MLFE"}));
  // The column strip numbers the row-only kinds.
  EXPECT_EQ(labels(parse(QStringLiteral("X;3;NUMLR")), 0, 0, true), QStringList({"X1", "X2", "X3"}));
  EXPECT_EQ(labels(parse(QStringLiteral("CAS ST;2;LR")), 0, 0, true), QStringList({"CAS STL", "CAS STR"}))
      << "but keeps L and R";
  // The entry "junk" has no count or kind and yields no lines, and the entry after it is still
  // read. A number is joined straight to the label, so FX1 gives FX11 and FX12.
  EXPECT_EQ(labels(parse(QStringLiteral("FX1;2;NUM;;junk;;BUS;2;ODD"))), QStringList({"FX11", "FX12", "BUS1", "BUS2"}));
}

TEST_F(PatchTitles, TableIdsBelowOneReadNoTable) {
  for (int id : {0, -140}) {
    // The list starts with an entry so that the check tells a cleared list from one left
    // untouched.
    QStringList strings{QStringLiteral("stale")};
    createDynamicStringList(api.get(), id, strings);
    EXPECT_TRUE(strings.isEmpty()) << id;
  }
}

TEST_F(PatchTitles, PairingNumbersFollowTheFlag) {
  const MatrixTitleList t = parse(QStringLiteral(
      "CH;6;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1;;AUX;3;NUM;\t\t00;FEkAUXModuleName/kAUXModuleNameLong1;16;0"));
  EXPECT_EQ(labels(t, 1, 0), QStringList({"CH1", "CH17", "CH2", "CH18", "CH3", "CH19", "AUX1", "AUX2", "AUX3"}));
  EXPECT_EQ(labels(t, 0, 0).mid(0, 3), QStringList({"CH1", "CH2", "CH3"}));
}

TEST_F(PatchTitles, NamesArePaddedAndTrimmed) {
  const int element = mem::kInputChannelName;
  const MatrixTitleList t = parse(QStringLiteral("CH;32;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1"));
  ASSERT_EQ(t.size(), 1);
  EXPECT_EQ(t[0].element, element);
  EXPECT_EQ(t[0].length, 16);
  SetChannelName(api.get(), t[0].element, t[0].paramStart, 16, 3, QStringLiteral("Kick"));
  // Each parameter holds one character. "Kick" fills positions 0 to 3, and the remaining 12 of the
  // 16 are set to spaces, which also overwrites whatever a longer name left there.
  for (int k = 4; k < 16; ++k) EXPECT_EQ(stored(element, t[0].paramStart + k, 3), 32) << k;
  EXPECT_EQ(stored(element, t[0].paramStart, 3), 'K');
  // A character beyond Latin-1 is written as 0.
  SetChannelName(api.get(), element, t[0].paramStart, 16, 4, QString::fromUtf16(u"A\u0142"));
  EXPECT_EQ(stored(element, t[0].paramStart, 4), 'A');
  EXPECT_EQ(stored(element, t[0].paramStart + 1, 4), 0);
  // The 0 does not end the name: padding goes on after it with spaces.
  EXPECT_EQ(stored(element, t[0].paramStart + 2, 4), 32);
  EXPECT_EQ(GetChannelName(api.get(), element, t[0].paramStart, 16, 3), QStringLiteral("Kick"));
  EXPECT_TRUE(GetChannelName(nullptr, element, t[0].paramStart, 16, 3).isNull());
}

TEST_F(PatchTitles, BothLinesOfAStereoInputShareOneName) {
  open();
  CRowTitleCanvas& rows = *grid(1).rowTitleCanvas();
  // The stereo lines start at row 32, so row 33 is the right line of the first pair. Writing
  // through one line and reading through the other shows that both lead to the same stored name.
  rows.SetRowTitle(33, QStringLiteral("Keys"));  // STEREO1R
  EXPECT_EQ(rows.GetRowTitle(32), QStringLiteral("Keys"));
  EXPECT_EQ(rows.GetRowTitle(33), QStringLiteral("Keys"));
  EXPECT_TRUE(rows.GetRowTitle(45).isNull()) << "a cascade line has no name";
  const CPatchCommon& c = grid(1).common();
  grid(1).parentWidget()->resize(1300, 1150);  // every row in sight
  // The resize has to take effect before the clicks, which are placed by row position.
  runPosted();
  controltest::press(&rows, QPoint(c.rowTitle1Width + 10, c.cellTop(3) + 3));
  ASSERT_TRUE(rows.editing()) << "a named line opens it";
  // The first editor must be closed here, or the last check could not tell it from one opened by
  // the cascade line.
  rows.cancelEditedTitle();
  controltest::press(&rows, QPoint(c.rowTitle1Width + 10, c.cellTop(45) + 3));
  EXPECT_FALSE(rows.editing()) << "a line without a name opens no editor";
}

TEST_F(PatchTitles, TheEditBoxWritesOnAcceptAndNotOnEscape) {
  open();
  CRowTitleCanvas& rows = *grid(1).rowTitleCanvas();
  const CPatchCommon& c = grid(1).common();
  rows.SetRowTitle(2, QStringLiteral("Snare"));
  // A click in the number column opens nothing.
  controltest::press(&rows, QPoint(10, c.cellTop(2) + 3));
  EXPECT_FALSE(rows.editing());
  controltest::press(&rows, QPoint(c.rowTitle1Width + 10, c.cellTop(2) + 3));
  ASSERT_TRUE(rows.editing());
  EXPECT_EQ(rows.editBox()->editor()->text(), QStringLiteral("Snare"));
  EXPECT_EQ(c.rowCursor, 2);
  rows.editBox()->editor()->setText(QStringLiteral("Tom"));
  // Aborting closes the box and discards its text, so the name read next is still the old one.
  rows.editBox()->editor()->forceAbort();
  EXPECT_FALSE(rows.editing());
  EXPECT_EQ(rows.GetRowTitle(2), QStringLiteral("Snare"));
  controltest::press(&rows, QPoint(c.rowTitle1Width + 10, c.cellTop(2) + 3));
  rows.editBox()->editor()->setText(QStringLiteral("Tom"));
  // The signal is emitted directly, so the test covers what the strip does on acceptance and not
  // which key leads to it.
  Q_EMIT rows.editBox()->editor()->acceptEdit();
  EXPECT_EQ(rows.GetRowTitle(2), QStringLiteral("Tom"));
  EXPECT_FALSE(rows.editing()) << "the box closes once the name is written";
  // Scrolling closes the box without writing.
  controltest::press(&rows, QPoint(c.rowTitle1Width + 10, c.cellTop(2) + 3));
  rows.editBox()->editor()->setText(QStringLiteral("Hat"));
  rows.sltVerScroll(13);
  EXPECT_FALSE(rows.editing());
  EXPECT_EQ(rows.GetRowTitle(2), QStringLiteral("Tom"));
}

// Titles given as text before any memory API are read, names and all, once the strip is bound.
TEST_F(PatchTitles, TitlesGivenAsTextAreReadAtBinding) {
  CPatchCommon common(nullptr);
  CRowTitleCanvas rows(&common, nullptr, "rows");
  rows.setRowTitles(QStringLiteral("CH;4;NUM;\t\t28;FEkInputChannelName/kChannelNameLong1;16;1"));
  EXPECT_TRUE(rows.titles().isEmpty()) << "nothing to resolve the names with yet";
  rows.setNamedAddress(QStringLiteral("00kChannelInput/kChannelIn"));
  (void)api->assignServerChannel(&rows, 0);
  ASSERT_TRUE(rows.isBound());
  ASSERT_EQ(rows.titles().size(), 1);
  EXPECT_EQ(rows.titles()[0].element, mem::kInputChannelName);
  EXPECT_EQ(rows.titles()[0].channelStart, 28);
  // Ends the strip's registrations while the strip still exists, as it is local to this test.
  rows.disconnectMemAPI();
}

// Titles that start at a later channel observe the names of their own channels.
TEST_F(PatchTitles, TheNamesOfEveryChannelOfAnEntryAreObserved) {
  open();
  CSimpleNotifier watcher;
  const MatrixTitleList later =
      parse(QStringLiteral("CH;4;NUM;\t\t28;FEkInputChannelName/kChannelNameLong1;16;1"));
  const int name = mem::kChannelNameLong1;
  // The open window may observe these names too, so the counts are taken first and only the
  // differences are checked. Four lines from channel 28 cover 28 to 31, which makes 32 the first
  // channel outside.
  const int first = observers(mem::kInputChannelName, name, 28);
  const int last = observers(mem::kInputChannelName, name, 31);
  const int past = observers(mem::kInputChannelName, name, 32);
  regist_title_helper(api.get(), later, &watcher);
  EXPECT_EQ(observers(mem::kInputChannelName, name, 28), first + 1);
  EXPECT_EQ(observers(mem::kInputChannelName, name, 31), last + 1) << "the entry's last channel";
  EXPECT_EQ(observers(mem::kInputChannelName, name, 32), past) << "one channel past the entry";
  const int params = api->getNumParams(mem::kInputChannelName);
  // This count is taken while the watcher is registered. The drop by one after unregistering
  // therefore shows that the last parameter was both observed and released.
  const int lastParam = observers(mem::kInputChannelName, params - 1, 30);
  unregist_title_helper(api.get(), later, &watcher);
  EXPECT_EQ(observers(mem::kInputChannelName, name, 31), last);
  EXPECT_EQ(observers(mem::kInputChannelName, params - 1, 30), lastParam - 1) << "the last parameter";
}

// Every entry's rows are drawn where they lie: the separator below a row of a later entry is
// drawn as the one below a row of the first.
TEST_F(PatchTitles, TheRowsOfEveryEntryAreDrawn) {
  open();
  CRowTitleCanvas& rows = *grid(1).rowTitleCanvas();
  const CPatchCommon& c = grid(1).common();
  const QImage shot = rows.grab().toImage();
  const int x = c.rowTitle1Width / 2;
  const QColor line(shot.pixel(x, c.cellBottom(2)));
  // Without this the comparisons below could pass on plain background, with no separator drawn at
  // all.
  ASSERT_NE(line, QColor(shot.pixel(x, c.cellTop(2) + 1))) << "a line, not the background";
  for (int row : {33, 41, c.rowCount - 2})
    EXPECT_EQ(QColor(shot.pixel(x, c.cellBottom(row))), line) << row;
  for (int row : {5, 33, c.rowCount - 1}) EXPECT_TRUE(hasText(shot, c, row)) << row;
  // A stereo pair's lines are numbered by pair, L and R.
  EXPECT_EQ(band(shot, c, 33), drawn(band(shot, c, 33), rows.font(), QStringLiteral("STEREO1R")));
  // The counterpart to the check above: it shows that the comparison does fail when the text
  // differs.
  EXPECT_NE(band(shot, c, 33), drawn(band(shot, c, 33), rows.font(), QStringLiteral("STEREO2")));
  // A repaint of one row draws that row.
  QImage part(rows.size(), QImage::Format_RGB32);
  part.fill(Qt::white);
  // render() places the top left of the region at the given offset, so the offset repeats the
  // row's own top. The row then lands where hasText() looks for it.
  rows.render(&part, QPoint(0, c.cellTop(5)), QRegion(0, c.cellTop(5), rows.width(), c.cellSize));
  EXPECT_TRUE(hasText(part, c, 5));
}

TEST_F(PatchTitles, NoRegistrationIsLeftAfterDisconnect) {
  open();
  CRowTitleCanvas& rows = *grid(1).rowTitleCanvas();
  CColTitleCanvas& cols = *grid(1).colTitleCanvas();
  const int before = observers(mem::kInputChannelName, 5, 3);
  // At least one registration must exist beforehand, or the drop by one checked below would have
  // nothing to show.
  ASSERT_GE(before, 1);
  const int portBefore = observers(mem::kSetupPortNameAD, 0, 0);
  ASSERT_GE(portBefore, 1);
  rows.disconnectMemAPI();
  cols.disconnectMemAPI();
  // Only a drop by one is expected, as other observers of the same name may remain. The input
  // names stand for the row strip and the port names for the column strip.
  EXPECT_EQ(observers(mem::kInputChannelName, 5, 3), before - 1);
  EXPECT_EQ(observers(mem::kSetupPortNameAD, 0, 0), portBefore - 1);
  EXPECT_FALSE(rows.isBound());
}

}  // namespace
}  // namespace patchtest
