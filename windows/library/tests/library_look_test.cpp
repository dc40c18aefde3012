// What a user sees of the library window: the panels' borders, headers and file box, the rows'
// cells, marks and links, the selection shown only by the focused list, and the window-look
// check on every tab.
#include "window_fixture.h"

#include <windowlook/window_look.h>

#include <QDrag>
#include <QDragEnterEvent>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace librarytest;

using LibraryLook = WindowFixture;

// Paints the library window's panels and rows into images and compares single pixels or whole
// cut-outs with exact colours or with other pictures. A case opens the window through the fixture,
// brings a list into a state by its operator, the selection or a played-through drag, and only
// then takes the picture. The drag cases work through two hooks of CLibraryList, the pointer
// source and the drag runner. Both are static and so shared by the lists, which is why they are
// set before the mouse events and emptied before the case ends.
constexpr unsigned long kScene = 0;
// The ground and the text of a row, compared exactly. A selected row in the focused list swaps the
// two, so a mark on such a row is looked for in kBase.
const QColor kBase(29, 26, 43);
const QColor kText(165, 207, 211);

// The panel's own painting, without its children.
QImage panelPicture(CLibraryPanel& panel) {
  QImage image(panel.size(), QImage::Format_RGB32);
  // Red is none of the colours the cases expect, so a spot the panel leaves unpainted shows up as
  // a mismatch.
  image.fill(Qt::red);
  panel.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

// Only an exact match counts; a blended edge pixel of smoothed text does not. QRect's right() and
// bottom() are inclusive, so QRect(5, y, 18, 14) is searched from x 5 to x 22. The rectangle has
// to lie inside the image.
bool hasInk(const QImage& image, const QRect& r, const QColor& ink) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (QColor(image.pixel(x, y)) == ink) return true;
  return false;
}

TEST_F(LibraryLook, ThePanelsDrawTheirBordersHeadersAndFileBox) {
  Library& w = open(kSceneTab);
  for (int tab : {kSceneTab, kGateTab}) {
    w.changeTab(tab);
    for (CLibraryPanel* panel : {w.filePanel(), w.consolePanel()}) {
      const QImage p = panelPicture(*panel);
      // The headers are looked for upwards from the list's top: a strip at y - 14 that is 14 high
      // ends at y - 1, the row just above the list.
      const int y = panel->listY();
      SCOPED_TRACE(panel->objectName().toStdString() + " tab " + std::to_string(tab));
      EXPECT_EQ(QColor(p.pixel(0, 0)), QColor(0xB5, 0xB2, 0xB5));
      EXPECT_EQ(QColor(p.pixel(p.width() - 1, p.height() - 1)), QColor(0xB5, 0xB2, 0xB5));
      EXPECT_EQ(QColor(p.pixel(1, 1)), QColor(0x6B, 0x75, 0x94));
      EXPECT_EQ(QColor(p.pixel(p.width() - 2, 40)), QColor(0x6B, 0x75, 0x94));
      EXPECT_EQ(QColor(p.pixel(300, 10)), QColor(Qt::black));
      EXPECT_TRUE(hasInk(p, QRect(5, y - 16, 18, 14), Qt::white)) << "No.";
      EXPECT_TRUE(hasInk(p, QRect(25, y - 14, 135, 14), Qt::white)) << "TITLE";
      // The link and protect headers belong to the scene tab alone. Comparing hasInk with this
      // flag checks both that they are there and that the other tab lacks them.
      const bool scene = tab == kSceneTab;
      EXPECT_EQ(hasInk(p, QRect(197, y - 14, 55, 14), Qt::white), scene) << "PROTECT";
      EXPECT_EQ(hasInk(p, QRect(253, y - 14, 50, 14), Qt::white), scene) << "INPUT";
      EXPECT_EQ(hasInk(p, QRect(304, y - 14, 50, 14), Qt::white), scene) << "OUTPUT";
      EXPECT_EQ(hasInk(p, QRect(253, y - 28, 101, 14), Qt::white), scene) << "PATCH LINK";
      // Starts on the first row under the list and leaves out two pixels on either side, where the
      // panel's border runs.
      const QRect below(2, panel->list()->geometry().bottom() + 1, p.width() - 4, 22);
      EXPECT_TRUE(hasInk(p, below, Qt::white)) << "the panel's title";
      // Centred, within a pixel, in the space between the list and the panel's foot.
      int first = -1, last = -1;
      // Each pass looks at one row of pixels, so first and last end up as the top and bottom row
      // of the title's ink. With the strip starting at 600, a panel 620 high and ink from 605 to
      // 613, 5 rows are free above and 6 below, which is still centred.
      for (int row = below.top(); row < p.height(); ++row) {
        if (!hasInk(p, QRect(2, row, p.width() - 4, 1), Qt::white)) continue;
        if (first < 0) first = row;
        last = row;
      }
      EXPECT_LE(std::abs((first - below.top()) - (p.height() - 1 - last)), 1)
          << "the title's ink from row " << first << " to " << last;
      const bool filePanel = panel == w.filePanel();
      EXPECT_EQ(QColor(p.pixel(4, 4)) == QColor(Qt::white), filePanel) << "the file box's corner";
      if (filePanel) {
        EXPECT_EQ(QColor(p.pixel(205, 45)), QColor(Qt::black));
        EXPECT_EQ(QColor(p.pixel(100, 12)), QColor(Qt::white)) << "the name field";
        EXPECT_EQ(QColor(p.pixel(30, 44)), QColor(0x52, 0x4D, 0x4A));
        for (int x : CLibraryPanel::kGuardBarX)
          EXPECT_NE(QColor(p.pixel(x + 1, 30)), QColor(0x52, 0x4D, 0x4A)) << "a guard bar at " << x;
      }
    }
  }
}

// A row: its outlined cells on the base colour, its number centred, the padlock of a protected
// entry, a scene's links ("-" for none, the stored link less one); the selected rows inverted
// only while their list has the focus.
TEST_F(LibraryLook, RowsShowTheirStateAndOnlyTheFocusedListItsSelection) {
  // Slot 3 is row 2 of the console list, since the rows count from 0 and the slots from 1.
  preset(kScene, 3, records().record(0, "Linked"));
  Library& w = open(kSceneTab);
  (void)w;
  CLibraryList& list = consoleList();
  ASSERT_EQ(list.libOperator()->setPatchLinkOut(3, 3), 0);
  ASSERT_EQ(list.libOperator()->setProtect(3, true), 0);
  select(list, {2});
  // Row 0 must not be inverted: its mark is compared with that of the unselected row 4, and a
  // selection would make the two differ by colour alone.
  list.item(0)->setSelected(false);
  const QRect row = rowPlace(list, 2);
  // A grab is a snapshot, so it is taken again after the focus has moved.
  const auto shot = [&] { return list.viewport()->grab().toImage(); };
  QImage v = shot();
  const int mid = row.center().y();
  const int right = list.viewport()->width() - 4;
  EXPECT_EQ(QColor(v.pixel(0, row.top())), QColor(Qt::black)) << "the number cell's outline";
  EXPECT_EQ(QColor(v.pixel(list.indexWidth(), mid)), QColor(Qt::black)) << "the title cell's";
  EXPECT_EQ(QColor(v.pixel(2, mid)), kBase);
  EXPECT_EQ(QColor(v.pixel(right, mid)), kText) << "focused: the selection inverted";
  EXPECT_EQ(QColor(v.pixel(right, rowPlace(list, 4).center().y())), kBase) << "not selected";
  EXPECT_TRUE(hasInk(v, QRect(214, row.top() + 1, 11, 9), kBase)) << "the padlock on the text colour";
  // Cuts out the same 11 by 9 spot in which the padlock was found, for another row of the same
  // snapshot.
  const auto markOf = [&](int r) {
    return v.copy(QRect(214, rowPlace(list, r).top() + 1, 11, 9));
  };
  EXPECT_NE(markOf(0), markOf(4)) << "the R of the read-only entry";
  EXPECT_NE(markOf(0), markOf(2)) << "an R, not a padlock";
  // The numbers count from the list's origin: the file's first row and the console's second
  // both show 1.
  EXPECT_EQ(fileList().indexOrigin(), 1);
  EXPECT_EQ(list.indexOrigin(), 0);
  // The row is painted into an image of its own, so its place in the window plays no part, and
  // only the number cell is kept because the titles of the two rows may differ.
  const auto numberOf = [](CLibraryList& l, int r) {
    const QRect place = rowPlace(l, r);
    QImage image(place.size(), QImage::Format_RGB32);
    QPainter p(&image);
    l.paintRow(p, QRect(QPoint(), place.size()), r, false);
    p.end();
    return image.copy(0, 0, l.indexWidth(), place.height());
  };
  EXPECT_EQ(numberOf(fileList(), 0), numberOf(list, 1));

  // The link cells show the same as their texts drawn alone.
  const auto cell = [&](const QImage& from, int left, int rightEdge) {
    // Inside the title cell's outline.
    return from.copy(QRect(left, row.top() + 1, rightEdge - left + 1, row.height() - 2))
        .convertToFormat(QImage::Format_RGB32);
  };
  list.clearFocus();
  fileList().setFocus();
  // The focus change has to be worked through before the next snapshot.
  runPosted();
  v = shot();
  EXPECT_EQ(QColor(v.pixel(right, mid)), kBase) << "unfocused: the selection is not shown";
  // Both edges are inclusive, so each cell is 30 pixels wide. Row 2 was given no input link and
  // shows the dash; its output link is stored as 3 and shows as 2.
  for (const auto& [left, rightEdge, text] :
       {std::tuple{258, 287, QStringLiteral("-")}, std::tuple{308, 337, QStringLiteral("2")}}) {
    // Drawn at the full row height so that the text is centred as in the row. The top and bottom
    // lines are cut off afterwards, as cell() leaves them out too. Both pictures are RGB32, since
    // QImage also compares formats.
    QImage alone(rightEdge - left + 1, row.height(), QImage::Format_RGB32);
    alone.fill(kBase);
    QPainter p(&alone);
    p.setFont(list.font());
    p.setPen(kText);
    p.drawText(alone.rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    p.end();
    EXPECT_EQ(cell(v, left, rightEdge), alone.copy(0, 1, alone.width(), alone.height() - 2))
        << text.toStdString();
  }
}

// The drop mark of a copy is the triangle, of a swap (Shift held) the cross.
TEST_F(LibraryLook, ASwapsDropMarkDiffersFromACopys) {
  Library& w = open(kSceneTab);
  (void)w;
  CLibraryList& list = consoleList();
  // Five pixels down the row the drop is meant for the row itself; the insert case below uses one
  // pixel.
  const QPoint at = rowPlace(list, 5).topLeft() + QPoint(100, 5);
  CLibraryList::setPointerSource([&] { return list.viewport()->mapToGlobal(at); });
  std::vector<QImage> marks;
  for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    select(fileList(), {2});
    // Takes the place of the drag's own loop and plays its events in order: enter, move, one tick
    // of the list's timer, leave. The marks exist only between the tick and the leave, so the
    // picture is taken there.
    CLibraryList::setDragRunner([&](CLibraryList&, QDrag& drag) {
      QDragEnterEvent enter(at, Qt::CopyAction, drag.mimeData(), Qt::LeftButton, modifiers);
      QApplication::sendEvent(list.viewport(), &enter);
      QDragMoveEvent move(at, Qt::CopyAction, drag.mimeData(), Qt::LeftButton, modifiers);
      QApplication::sendEvent(list.viewport(), &move);
      list.dragTimerTick();
      EXPECT_TRUE(list.markShown());
      EXPECT_EQ(list.swapMark(), modifiers != Qt::NoModifier);
      const QRect place = rowPlace(list, 5);
      QImage image(place.size(), QImage::Format_RGB32);
      image.fill(Qt::red);
      QPainter p(&image);
      list.paintRow(p, QRect(QPoint(), place.size()), 5, false);
      p.end();
      marks.push_back(image.copy(0, 0, list.indexWidth(), place.height()));
      QDragLeaveEvent leave;
      QApplication::sendEvent(list.viewport(), &leave);
    });
    const QPoint start = rowCentre(fileList(), 2);
    sendMouse(fileList().viewport(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // This move, with the button still down, starts the drag and so calls the runner above.
    sendMouse(fileList().viewport(), QEvent::MouseMove, start + QPoint(4, 0), Qt::NoButton,
              Qt::LeftButton);
  }
  CLibraryList::setDragRunner({});
  CLibraryList::setPointerSource({});
  // Two pictures also prove that both drags started.
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NE(marks[0], marks[1]);
}

// An insert's line runs along the top of the row dropped before and the foot of the row above.
TEST_F(LibraryLook, AnInsertsLineMarksTheRowsOnBothSides) {
  open(kSceneTab);
  CLibraryList& list = consoleList();
  const QPoint at = rowPlace(list, 5).topLeft() + QPoint(100, 1);
  CLibraryList::setPointerSource([&] { return list.viewport()->mapToGlobal(at); });
  const auto picture = [&](int r) {
    const QRect place = rowPlace(list, r);
    QImage image(place.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter p(&image);
    list.paintRow(p, QRect(QPoint(), place.size()), r, false);
    p.end();
    return image;
  };
  // Taken before the drag, as the pictures to compare with. Row 5 is the target, so 4 is the row
  // above and 6 the row below.
  const QImage above = picture(4), below = picture(6);
  std::vector<QImage> marked;
  CLibraryList::setDragRunner([&](CLibraryList&, QDrag& drag) {
    QDragEnterEvent enter(at, Qt::CopyAction, drag.mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &enter);
    list.dragTimerTick();
    EXPECT_TRUE(list.insertMark());
    EXPECT_EQ(list.markRow(), 5);
    // Has to happen before the leave event, while the insert mark still stands.
    marked = {picture(4), picture(6)};
    QDragLeaveEvent leave;
    QApplication::sendEvent(list.viewport(), &leave);
  });
  select(list, {2});
  sendMouse(list.viewport(), QEvent::MouseButtonPress, rowCentre(list, 2), Qt::LeftButton,
            Qt::LeftButton);
  sendMouse(list.viewport(), QEvent::MouseMove, rowCentre(list, 2) + QPoint(0, 5), Qt::NoButton,
            Qt::LeftButton);
  CLibraryList::setDragRunner({});
  CLibraryList::setPointerSource({});
  ASSERT_EQ(marked.size(), 2u);
  EXPECT_NE(marked[0], above) << "the foot of the row above";
  EXPECT_EQ(marked[1], below) << "the row below is left alone";
}

// The window-look check on every tab.
TEST_F(LibraryLook, TheWindowPassesTheLookCheckOnEveryTab) {
  Library& w = open(kSceneTab);
  for (int tab = 0; tab < Library::kTabCount; ++tab) {
    w.changeTab(tab);
    // Lets the tab's pending events finish first, so that the check sees the window settled.
    runPosted();
    const QList<windowlook::Finding> findings =
        windowlook::checkWindow(w, QStringLiteral("tab %1").arg(tab));
    EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
  }
}

}  // namespace
