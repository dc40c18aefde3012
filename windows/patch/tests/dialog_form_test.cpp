// The dialogs' form builder: every dialog's form builds whole; what a row or a connection gets
// wrong is reported by row and changes nothing else; a picture the image library lacks leaves
// its label empty.
#include "about_box.h"
#include "console_setup.h"
#include "dialog_fixture.h"
#include "dialog_form.h"
#include "pairing_dialog.h"
#include "synchronization.h"
#include "system_setup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

namespace dialogtest {
namespace {

using dialogform::DialogFormBuilder;
using dialogform::FormLink;
using dialogform::FormRow;

// Builds dialog forms and reads back their widgets, layouts and problem lists. The first test
// constructs the five real dialogs; the others hand small row tables, some with deliberate
// mistakes, to a DialogFormBuilder over a bare QDialog. There build comes first, because connect
// and applyTexts work on the widgets it made, and problems collects what was refused. The tests
// compare the complete list, so an extra report fails them just as a lost one does.
class DialogFormTest : public DialogFixture {};

TEST_F(DialogFormTest, EveryDialogsFormBuildsWhole) {
  const SystemSetup system(page.get());
  const consoleSetup console(page.get());
  const synchronization sync(page.get());
  const SelectedEffectUnit pairing(page.get());
  const About about(page.get());
  // Taking addresses works because buildProblems returns a reference into a dialog that lives
  // until the end of the test.
  for (const QStringList* problems :
       {&system.buildProblems(), &console.buildProblems(), &sync.buildProblems(),
        &pairing.buildProblems(), &about.buildProblems()})
    EXPECT_TRUE(problems->isEmpty()) << problems->join('\n').toStdString();
}

TEST_F(DialogFormTest, WhatARowGetsWrongIsReportedByRow) {
  // Each faulty row has a single fault, so every report can be traced to one cause. The rows
  // grid1, good and missing must add no report at all.
  const FormRow rows[] = {
      {"grid1", "grid", "", "", "", "margin=11 spacing=6"},
      {"good", "QLabel", "grid1", "0,0", "Fine", ""},
      {"slider", "QSlider", "grid1", "0,1", "", ""},
      {"orphan", "QLabel", "nowhere", "", "", ""},
      {"misplaced", "QLabel", "grid1", "a,b", "", ""},
      {"coloured", "QLabel", "grid1", "1,0", "", "colour=red"},
      {"spacer1", "spacer", "grid1", "2,0", "", "h=Expanding"},
      {"box1", "QGroupBox", "grid1", "3,0", "Box", "box=diagonal"},
      {"radio", "QRadioButton", "grid1", "4,0", "R", "id=x"},
      {"grid2", "grid", "grid1", "5,0", "", "padding=3"},
      {"missing", "QLabel", "grid1", "6,0", "", "picture=NoSuchPicture.png"},
  };
  // The first link is sound and stays out of the list; the second names a sender that no row made,
  // the third a slot that does not exist.
  const FormLink links[] = {{"good", SIGNAL(linkActivated(QString)), "", SLOT(accept())},
                            {"nobody", SIGNAL(clicked()), "", SLOT(accept())},
                            {"radio", SIGNAL(clicked()), "", SLOT(noSuchSlot())}};
  QDialog form;
  DialogFormBuilder builder(form);
  builder.build(rows);
  builder.connect(links);
  // Runs before the list is compared, so the comparison also shows that setting texts adds no
  // report for the rows that were refused.
  builder.applyTexts(rows, "Test");
  // Row reports come first, in table order, then those of the links, as build ran before connect.
  // The digits 2 and 1 are the prefixes that SIGNAL() and SLOT() put before a signature.
  EXPECT_EQ(builder.problems(),
            (QStringList{"slider: no class QSlider", "orphan: parent nowhere not made before it",
                         "misplaced: place a,b", "coloured: colour=red",
                         "spacer1: spacer h=Expanding", "box1: box=diagonal", "radio: id=x",
                         "grid2: padding=3", "nobody 2clicked() ->  1accept()",
                         "radio 2clicked() ->  1noSuchSlot()"}));
  EXPECT_EQ(builder.get<QLabel>("good")->text(), "Fine");
  const QLabel* missing = builder.get<QLabel>("missing");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->pixmap().isNull()) << "an absent picture leaves the label empty";
  EXPECT_TRUE(missing->text().isEmpty());
}

// A group box holds its rows in a column with the form's margins, at the top of the box; a
// second box setting is refused.
TEST_F(DialogFormTest, AGroupBoxHoldsItsRowsInAColumnAtItsTop) {
  const FormRow rows[] = {
      {"grid1", "grid", "", "", "", ""},
      {"box1", "QGroupBox", "grid1", "0,0", "Box", "box=v"},
      {"inside", "QLabel", "box1", "", "In", ""},
      {"box2", "QGroupBox", "grid1", "1,0", "Again", "box=v box=h"},
  };
  QDialog form;
  DialogFormBuilder builder(form);
  builder.build(rows);
  // Settings are taken one at a time from left to right: box=v is applied, and only the box=h
  // after it is reported.
  EXPECT_EQ(builder.problems(), QStringList{"box2: box=h"});
  auto* box = builder.get<QGroupBox>("box1");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->layout(), nullptr);
  EXPECT_EQ(box->layout()->contentsMargins(), QMargins(11, 11, 11, 11));
  EXPECT_EQ(box->layout()->spacing(), 6);
  // The layout holding the rows is found by the box's name with "Layout" appended, so that naming
  // is part of what the builder has to keep.
  auto* inner = box->findChild<QLayout*>(QStringLiteral("box1Layout"));
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->alignment(), Qt::AlignTop);
  EXPECT_GE(inner->indexOf(builder.widget(QStringLiteral("inside"))), 0);
  // A horizontal layout would make this cast null, so the check tells whether box=h replaced the
  // first setting.
  EXPECT_NE(qobject_cast<QVBoxLayout*>(builder.get<QGroupBox>("box2")->findChild<QLayout*>(
                QStringLiteral("box2Layout"))),
            nullptr)
      << "the first box setting holds";
}

// Grid places with and without spans, for widgets, layouts and spacers; margins on every side;
// size limits; a caption's key taken away, and a key that reads as none refused.
TEST_F(DialogFormTest, RowsTakeTheirPlacesSizesAndKeys) {
  // A place reads row, column and then optionally row span and column span. "1,1,2,1" puts inner
  // in column 1 over rows 1 and 2, which leaves row 3 of that column for the spacer; "1,0" means a
  // span of one each way.
  const FormRow rows[] = {
      {"grid1", "grid", "", "", "", "margin=7"},
      {"wide", "QLabel", "grid1", "0,0,1,2", "W", ""},
      {"one", "QLabel", "grid1", "1,0", "O", ""},
      {"inner", "hbox", "grid1", "1,1,2,1", "", ""},
      {"spacer1", "spacer", "grid1", "3,1", "", "size=10,20"},
      {"sized", "QLabel", "grid1", "4,0", "", "min=10,20 max=30,40"},
      {"keyless", "QPushButton", "grid1", "5,0", "&Go", "shortcut=none"},
      {"badkey", "QPushButton", "grid1", "6,0", "X", "shortcut=Gibberish"},
      {"tooMany", "QLabel", "grid1", "7,0", "", "min=1,2,3"},
      {"boxed", "QLabel", "inner", "0,0", "", ""},
      {"inRow", "QLabel", "inner", "", "", ""},
  };
  QDialog form;
  DialogFormBuilder builder(form);
  builder.build(rows);
  builder.applyTexts(rows, "Test");
  // A box layout lines its items up in order and has no cells, so boxed is reported for its grid
  // place, while inRow, in the same layout, is accepted.
  EXPECT_EQ(builder.problems(), (QStringList{"badkey: shortcut=Gibberish", "tooMany: min=1,2,3",
                                             "boxed: place 0,0 in a box layout"}));
  auto* grid = qobject_cast<QGridLayout*>(form.findChild<QLayout*>(QStringLiteral("grid1")));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->contentsMargins(), QMargins(7, 7, 7, 7));
  // An item that is not in the grid gives -1, -1, 0, 0, which matches no expected place, so a lost
  // item fails the comparison.
  const auto placeOf = [grid](QLayoutItem* item) {
    int r = -1, c = -1, rs = 0, cs = 0;
    const int i = grid->indexOf(item);
    if (i >= 0) grid->getItemPosition(i, &r, &c, &rs, &cs);
    return QList<int>{r, c, rs, cs};
  };
  // The grid wraps a widget in a layout item, which has to be fetched by index first; the nested
  // layout further down is itself an item and is passed directly.
  EXPECT_EQ(placeOf(grid->itemAt(grid->indexOf(builder.widget(QStringLiteral("wide"))))), QList<int>({0, 0, 1, 2}));
  EXPECT_EQ(placeOf(grid->itemAt(grid->indexOf(builder.widget(QStringLiteral("one"))))), QList<int>({1, 0, 1, 1}));
  EXPECT_EQ(placeOf(form.findChild<QLayout*>(QStringLiteral("inner"))), QList<int>({1, 1, 2, 1}));
  auto* row = qobject_cast<QBoxLayout*>(form.findChild<QLayout*>(QStringLiteral("inner")));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->direction(), QBoxLayout::LeftToRight);
  EXPECT_GE(row->indexOf(builder.widget(QStringLiteral("inRow"))), 0);
  QLayoutItem* spacer = grid->itemAtPosition(3, 1);
  ASSERT_NE(spacer, nullptr);
  EXPECT_NE(spacer->spacerItem(), nullptr);
  const QWidget* sized = builder.widget(QStringLiteral("sized"));
  EXPECT_EQ(sized->minimumSize(), QSize(10, 20));
  EXPECT_EQ(sized->maximumSize(), QSize(30, 40));
  // Qt derives a shortcut from the "&" whenever a button's text is set, so the key has to be gone
  // after applyTexts, not just after build.
  EXPECT_TRUE(builder.get<QPushButton>("keyless")->shortcut().isEmpty());
}

}  // namespace
}  // namespace dialogtest
