// The generic effect editor's title area: the unit's title edited and written back, the type's
// name and channels, and the library key of the main window and of an extra view.
#include "editor_fixture.h"

#include <memapi/name_observer.h>
#include <memapi/sysex_parse.h>

#include <widgets/name_editor.h>

#include <QLabel>
#include <QTest>

namespace unittest {
namespace {

class EditorTitle : public EditorFixture {
 protected:
  QString storedTitle(int unit) {
    QString title;
    for (unsigned p = mem::kEffectTitle1; p <= mem::kEffectTitle16; ++p)
      title += QChar(char16_t(stored(mem::kEffect, int(p), unit)));
    return title;
  }
  void storeTitle(int unit, const QString& title) {
    for (int i = 0; i < 16; ++i)
      consoleStores(mem::kEffect, int(mem::kEffectTitle1) + i, unit,
                    i < title.size() ? title.at(i).unicode() : ' ');
    settle();
  }
  // Types text over what the editor shows, from its start.
  static void retype(CNameEditor& edit, const QString& text) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, text);
  }
};

TEST_F(EditorTitle, TheTypesNameAndChannels) {
  sceneLoads(1, kPhaser);
  genericEditor& w = openMain(1);
  EXPECT_EQ(w.widgetAs<QLabel>("effectLabel1")->text(), QStringLiteral("PHASER"));
  EXPECT_EQ(w.widgetAs<QLabel>("effectLabel2")->text(), QStringLiteral("2IN/2OUT"));
  sceneLoads(1, kReverbHall, &w);
  EXPECT_EQ(w.widgetAs<QLabel>("effectLabel1")->text(), QStringLiteral("REVERB HALL"));
  EXPECT_EQ(w.widgetAs<QLabel>("effectLabel2")->text(), QStringLiteral("1IN/2OUT"));
}

// A title of five characters confirmed: those five and eleven blanks in the unit's title, and
// nothing in any other unit's.
TEST_F(EditorTitle, AConfirmedTitleIsWrittenWhole) {
  storeTitle(1, QStringLiteral("Old Title Here!!"));
  genericEditor& w = openMain(1);
  w.show();
  auto* edit = w.widgetAs<CNameEditor>("effectNameEdit");
  EXPECT_EQ(edit->text(), QStringLiteral("Old Title Here!!"));
  const QString other = storedTitle(2);
  retype(*edit, QStringLiteral("Hello"));
  QTest::keyClick(edit, Qt::Key_Return);
  settle();
  EXPECT_EQ(storedTitle(1), QStringLiteral("Hello           "));
  EXPECT_EQ(storedTitle(2), other);
  EXPECT_FALSE(edit->hasFocus());
}

// Cancelling brings the stored title back, however much was typed; confirming an edit that
// changed nothing writes nothing.
TEST_F(EditorTitle, CancelRestoresAndAnUnchangedEditWritesNothing) {
  storeTitle(1, QStringLiteral("Big Room"));
  genericEditor& w = openMain(1);
  w.show();
  auto* edit = w.widgetAs<CNameEditor>("effectNameEdit");
  retype(*edit, QStringLiteral("Something else"));
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(edit->text(), QStringLiteral("Big Room"));
  EXPECT_EQ(storedTitle(1), QStringLiteral("Big Room        "));

  // What the confirmation sends: no change of the title.
  settle();
  transport->clear();
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  settle();
  for (const QByteArray& m : transport->messages()) {
    const auto parsed = memapi::parseSysex(reinterpret_cast<const uint8_t*>(m.constData()),
                                           size_t(m.size()), 0);
    const auto* change = parsed ? std::get_if<memapi::ParamChangeMsg>(&*parsed) : nullptr;
    EXPECT_FALSE(change && change->global == int(mem::kEffect)) << "an unchanged title is sent";
  }
  EXPECT_EQ(storedTitle(1), QStringLiteral("Big Room        "));
}

// A title changed on the console reaches the editor of its unit.
TEST_F(EditorTitle, ATitleFromTheConsoleIsShown) {
  genericEditor& w = openMain(2);
  storeTitle(2, QStringLiteral("From Console"));
  EXPECT_EQ(w.widgetAs<CNameEditor>("effectNameEdit")->text(), QStringLiteral("From Console"));
  storeTitle(3, QStringLiteral("Elsewhere"));
  EXPECT_EQ(w.widgetAs<CNameEditor>("effectNameEdit")->text(), QStringLiteral("From Console"));
}

// The main window's library key opens the library window; an extra view shows the greyed key.
TEST_F(EditorTitle, TheLibraryKey) {
  genericEditor& main = openMain(0);
  EXPECT_TRUE(main.widget(QStringLiteral("ge_libraryButton"))->isVisibleTo(&main));
  EXPECT_FALSE(main.widget(QStringLiteral("ge_libraryButtonDisable"))->isVisibleTo(&main));
  QWidget* key = main.widget(QStringLiteral("ge_libraryButton"));
  controltest::press(key, QPoint(5, 5));
  controltest::release(key, QPoint(5, 5));
  controltest::runPosted();
  EXPECT_NE(TMemAPIBasic::findEditor(api->editorList(), "LibraryHelper"), nullptr);

  genericEditor& view = openView(1);
  EXPECT_FALSE(view.widget(QStringLiteral("ge_libraryButton"))->isVisibleTo(&view));
  EXPECT_TRUE(view.widget(QStringLiteral("ge_libraryButtonDisable"))->isVisibleTo(&view));
  // Also after its unit changes.
  view.handle_radioButtonGroup(3);
  EXPECT_EQ(view.currentUnit(), 3);
  EXPECT_FALSE(view.widget(QStringLiteral("ge_libraryButton"))->isVisibleTo(&view));
}

}  // namespace
}  // namespace unittest
