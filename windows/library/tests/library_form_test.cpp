// The form builder refuses rows and settings it cannot make, naming each, and reports every
// connection it could not make.
#include "window_fixture.h"

#include "window/library_form.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace librarytest;

using LibraryForm = WindowFixture;

// Each case builds a one-row form of its own, so the problem list can only speak of that one
// setting. A last form then takes three settings in one string and checks the values that reached
// the label.
TEST_F(LibraryForm, SettingsThatDoNotFitTheirWidgetAreReportedAndTheGoodOnesTaken) {
  constexpr const char* kFaces = "LIB_OpenOff.png/LIB_OpenDown.png/LIB_OpenOn.png";
  struct Case {
    const char* widgetClass;
    const char* setting;
    bool taken;
  };
  // Case keeps bare pointers, so these three strings must be named locals that outlive the table;
  // c_str() of a temporary would dangle.
  const std::string threeFaces = std::string("images=") + kFaces;
  // One face more and one face fewer than the three that are accepted: the count has to match
  // exactly, even when each picture named is a good one.
  const std::string fourFaces = threeFaces + "/LIB_OpenOn.png";
  const std::string twoFaces = "images=LIB_OpenOff.png/LIB_OpenDown.png";
  const Case cases[] = {
      {"QLabel", "bg=10,20,30", true},
      {"QLabel", "bg=10,20", false},
      {"QLabel", "bg=10,20,30,40", false},
      {"QLabel", "bg=10,x,30", false},
      {"QLabel", "wordWrap=1", true},
      {"QLabel", "wordWrap=0", true},
      {"QLabel", "wordWrap=yes", false},
      {"QLabel", "margin=4", true},
      {"QLabel", "margin=four", false},
      {"QLabel", "=4", false},
      {"QLabel", "nosuchproperty=4", false},
      {"QLabel", "focus=tab", false},
      {"QLabel", "font=2", false},
      {"COnOffButton", threeFaces.c_str(), true},
      {"COnOffButton", fourFaces.c_str(), false},
      {"COnOffButton", twoFaces.c_str(), false},
      {"COnOffButton", "images=a.png/b.png/c.png", false},
      {"COnOffButton", "images=LIB_OpenOff.png/Missing.png/LIB_OpenOn.png", false},
      {"QLabel", "pixmap=NoSuchPicture.png", false},
      {"QLabel", "text=Title", false},  // a type the form does not convert
  };
  for (const Case& c : cases) {
    QWidget form;
    const std::array<librarywindow::TFormRow, 1> rows{{{"w", c.widgetClass, "", 1, 2, 30, 12, c.setting}}};
    QStringList problems;
    const QHash<QString, QWidget*> made = librarywindow::buildLibraryForm(form, rows, problems);
    // A refused setting does not cost the row its widget: "w" must be made in the refused cases
    // too.
    ASSERT_TRUE(made.contains(QStringLiteral("w"))) << c.setting;
    // Taken here means only that nothing was reported. A refusal must give exactly one line, the
    // row's name and the setting as written, such as "w: margin=four".
    if (c.taken)
      EXPECT_TRUE(problems.isEmpty()) << c.setting << ": " << problems.join(u';').toStdString();
    else
      EXPECT_EQ(problems, QStringList{QStringLiteral("w: %1").arg(QLatin1String(c.setting))})
          << c.setting;
  }
  QWidget form;
  const std::array<librarywindow::TFormRow, 1> rows{{{"w", "QLabel", "", 1, 2, 30, 12,
                                                       "wordWrap=1 margin=4 bg=10,20,30"}}};
  QStringList problems;
  // A missing key gives a null pointer and a wrong class a failed cast, so the one assertion below
  // covers both.
  auto* label = qobject_cast<QLabel*>(librarywindow::buildLibraryForm(form, rows, problems)["w"]);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->wordWrap());
  EXPECT_EQ(label->margin(), 4);
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(10, 20, 30));
}

// "orphan" names a parent that no row makes, "odd" a class the builder does not know. The good row
// stands last, which shows that building goes on after a failure.
TEST_F(LibraryForm, RowsWithoutTheirParentOrClassAreReportedAndSkipped) {
  QWidget form;
  const std::array<librarywindow::TFormRow, 3> rows{{
      {"orphan", "QLabel", "missing", 0, 0, 10, 10, ""},
      {"odd", "QNoSuchWidget", "", 0, 0, 10, 10, ""},
      {"fine", "QLabel", "", 0, 0, 10, 10, ""},
  }};
  QStringList problems;
  const QHash<QString, QWidget*> made = librarywindow::buildLibraryForm(form, rows, problems);
  // Comparing the whole key list also rules out null entries left behind for skipped rows.
  EXPECT_EQ(made.keys(), QStringList{QStringLiteral("fine")});
  EXPECT_EQ(problems.size(), 2) << problems.join(u';').toStdString();
}

TEST_F(LibraryForm, EveryConnectionThatCannotBeMadeIsReported) {
  QWidget form;
  // The lookup finds no object for any name, so no connection has its two ends.
  const QStringList failed =
      librarywindow::makeLibraryConnections(form, [](const QString&) { return nullptr; });
  ASSERT_FALSE(failed.isEmpty());
  // One entry stands for the list and pins its wording: sender, signal, arrow, receiver, slot.
  EXPECT_TRUE(failed.contains(QStringLiteral("protect_button clicked() -> window btnProtectClick()")))
      << failed.join(u';').toStdString();
}

}  // namespace
