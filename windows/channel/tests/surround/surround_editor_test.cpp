// The surround editor against a live model: the form, the channel it opens on, the layout of
// each surround mode with the buses that feed its speakers, the presets and their undo step, the
// divergence link, the pair-mode tables, the name, edits landing on the window's channel, and
// pictures of the window in two modes.
#include "surround_editor.h"
#include "workspace_fixture.h"

#include <widgets/dial.h>
#include <widgets/hardware_widget.h>
#include <widgets/label_display.h>
#include <widgets/name_editor.h>
#include <widgets/on_off_button.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>
#include <widgets/surround.h>
#include <widgets/surround_panel.h>

#include <memapi/name_observer.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace controltest;

// Keeps one editor open at a time in the workspace and gives short access to the surround
// parameters and to what the layout shows. The stored values are read from the model, apart from
// what the widgets display.
class SurroundEditorTest : public channeltest::WorkspaceFixture {
 protected:
  void TearDown() override {
    // The editor goes before the workspace and the model it is bound to are taken down.
    closeWindow(editor);
    channeltest::WorkspaceFixture::TearDown();
  }

  // Opens the editor with the console on a channel, as the Windows menu does: the window command
  // makes it in the workspace, binds the whole window to channel 0 and initialises it.
  void open(int consoleChannel) {
    // The console's channel is set and settled first, because the editor takes its channel from it
    // while opening.
    api->setCurrentChannel(consoleChannel);
    settle();
    editor = &made<SurroundEditor>(api->editor_surround_helper(-1));
    settle();
  }
  // Changes the mode in the model, not through the popup, and settles, so the layout is finished
  // when this returns.
  void setMode(int mode) {
    editorStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, mode);
    settle();
  }
  long surround(int param, int channel) const { return stored(mem::kInputSurround, param, channel); }
  // Uses isHidden, which tells whether a widget itself was hidden. isVisible would be false for
  // all of them as long as the window is not shown.
  std::set<std::string> shown(std::initializer_list<QWidget*> widgets) const {
    std::set<std::string> names;
    for (QWidget* w : widgets)
      if (!w->isHidden()) names.insert(w->objectName().toStdString());
    return names;
  }
  std::set<std::string> shownLabels() const {
    return shown({editor->txt_L, editor->txt_C, editor->txt_R, editor->txt_Ls, editor->txt_Bs,
                  editor->txt_Rs, editor->txt_LFE});
  }
  // The buttons ending in _2 are a second set for the bottom row; which set shows depends on the
  // mode.
  std::set<std::string> shownButtons() const {
    return shown({editor->se_TOPLEFT, editor->se_TOPCENTER, editor->se_TOPRIGHT,
                  editor->se_BOTTOMLEFT, editor->se_BOTTOMCENTER, editor->se_BOTTOMRIGHT,
                  editor->se_BOTTOMLEFT_2, editor->se_BOTTOMCENTER_2, editor->se_BOTTOMRIGHT_2});
  }
  // Presses and releases at the middle of the widget, so the button's own mouse handling runs
  // instead of a direct call to its slot.
  static void click(QWidget* w) {
    const QPoint middle(w->width() / 2, w->height() / 2);
    press(w, middle);
    release(w, middle);
  }

  // Becomes null by itself when the window is deleted.
  QPointer<SurroundEditor> editor;
};

TEST_F(SurroundEditorTest, TheFormIsFixedAndEveryWidgetLiesWhereItsFormPutsIt) {
  // Built without a workspace or an initialisation, so what is checked is the state the form
  // itself sets up.
  SurroundEditor form;
  // The panel is 430 by 482 and lies at (1, 1), which makes 431 by 483.
  EXPECT_EQ(form.size(), QSize(431, 483)) << "the form and the pixel its panel is placed in by";
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a fixed window";
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Surround Editor"));
  EXPECT_EQ(form.font().family(), QStringLiteral("Meridane Dot Font 1"));
  EXPECT_EQ(form.font().pointSize(), 8);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  struct Place {
    const char* name;
    // Relative to the parent: the window for the panel, the panel for the rest.
    QRect rect;
  };
  const Place places[] = {
      {"se_surroundPanel", {1, 1, 430, 482}},    {"se_channel_prev", {25, 21, 19, 34}},
      {"se_channel_next", {165, 21, 19, 34}},    {"HARDWARE", {372, 35, 1, 1}},
      {"chName_display", {45, 38, 119, 17}},     {"se_channelPopup", {45, 24, 119, 12}},
      {"se_stereo_mode_popup", {353, 106, 64, 19}}, {"se_surround_widget", {47, 114, 268, 268}},
      {"textLabel1", {143, 426, 75, 21}},        {"se_lfe_dial", {365, 186, 37, 37}},
      {"se_lfe_display", {362, 168, 44, 14}},    {"txt_LFE", {355, 136, 59, 16}},
      {"se_div_dial", {365, 292, 37, 37}},       {"se_div_display", {362, 275, 44, 14}},
      {"se_divr_dial", {365, 376, 37, 37}},      {"se_divr_display", {362, 359, 44, 14}},
      {"se_div_link", {365, 429, 38, 14}},       {"se_TOPLEFT", {44, 81, 20, 13}},
      {"se_TOPCENTER", {170, 81, 20, 13}},       {"se_TOPRIGHT", {296, 81, 20, 13}},
      {"se_BOTTOMLEFT", {44, 401, 20, 13}},      {"se_BOTTOMCENTER", {170, 401, 20, 13}},
      {"se_BOTTOMRIGHT", {296, 401, 20, 13}},    {"se_BOTTOMLEFT_2", {43, 401, 20, 13}},
      {"se_BOTTOMCENTER_2", {170, 401, 20, 13}}, {"se_BOTTOMRIGHT_2", {297, 401, 20, 13}},
      {"txt_L", {33, 95, 55, 16}},               {"txt_C", {157, 95, 55, 16}},
      {"txt_R", {275, 95, 55, 16}},              {"txt_Ls", {33, 384, 55, 16}},
      {"txt_Bs", {157, 384, 55, 16}},            {"txt_Rs", {275, 384, 55, 16}},
  };
  for (const Place& p : places) {
    // findChild searches through all levels, so the parent has to be checked separately below.
    auto* w = form.findChild<QWidget*>(QString::fromLatin1(p.name));
    ASSERT_NE(w, nullptr) << p.name;
    EXPECT_EQ(w->geometry(), p.rect) << p.name;
    // Compared as a std::string, since == on two char pointers would compare addresses.
    EXPECT_EQ(w->parentWidget(), std::string(p.name) == "se_surroundPanel"
                                     ? static_cast<QWidget*>(&form)
                                     : static_cast<QWidget*>(form.se_surroundPanel))
        << p.name;
  }
  // The texts the form starts with.
  const std::map<QLabel*, const char*> texts = {
      {form.txt_LFE, "L"}, {form.txt_L, "L"},   {form.txt_R, "R"},       {form.txt_C, "C"},
      {form.txt_Ls, "Ls"}, {form.txt_Bs, "Bs"}, {form.txt_Rs, "Rs"}, {form.textLabel1, "C C"}};
  for (const auto& [label, text] : texts)
    EXPECT_EQ(label->text(), QString::fromLatin1(text)) << label->objectName();
  EXPECT_EQ(form.se_stereo_mode_popup->text(), QStringLiteral("Mak"));
  EXPECT_EQ(form.se_channelPopup->text(), QStringLiteral("CH1"));
  // The panel starts in the 6.1 layout, before any mode has been read from the model.
  EXPECT_EQ(form.se_surroundPanel->sorroundMode(), CSurroundPanel::T6_1Channel);
  // The speaker buttons are push buttons; the link switches.
  EXPECT_FALSE(form.se_TOPLEFT->isCheckable());
  EXPECT_FALSE(form.se_BOTTOMRIGHT_2->isCheckable());
  EXPECT_TRUE(form.se_div_link->isCheckable());
  EXPECT_FALSE(form.se_div_link->isUndoEnable());
  // The pad's puck is smaller than its field, so it travels.
  EXPECT_LT(form.se_surround_widget->pixmapMain().width(), 268 / 2);
}

TEST_F(SurroundEditorTest, OpeningWhileTheConsoleIsOnABusPutsTheEditorOnTheFirstInput) {
  // Inputs are channels 0 to 39. The console stands on 45, which has no surround parameters to
  // edit, so the editor falls back to channel 0.
  open(45);
  EXPECT_EQ(editor->HARDWARE->ownChannel(), 0);
  EXPECT_EQ(stored(mem::kBackupKeySelect, mem::kKeySelectSelCh, 0), 45)
      << "the console's selection is not written";
  // These are the parts that must move with the window's channel: the pad, the name, the three
  // dials and the link.
  for (TMemProxy* p : std::initializer_list<TMemProxy*>{
           editor->se_surround_widget, editor->nameObserver(), editor->se_lfe_dial,
           editor->se_div_dial, editor->se_divr_dial, editor->se_div_link})
    EXPECT_EQ(p->channel(), 0);
}

TEST_F(SurroundEditorTest, OpeningOnTheLastInputStaysThere) {
  // 39 is the highest channel the editor accepts as it is, one below the first that sends it to
  // channel 0.
  open(39);
  EXPECT_EQ(editor->HARDWARE->ownChannel(), 39);
  EXPECT_EQ(editor->se_surround_widget->channel(), 39);
  EXPECT_EQ(editor->chName_display->maxLength(), 16) << "a channel name's length";
}

TEST_F(SurroundEditorTest, TheWholeWindowStandsOnItsChannelAndTheNotifiersOnTheirOwn) {
  open(5);
  EXPECT_EQ(editor->HARDWARE->ownChannel(), 5);
  EXPECT_EQ(editor->se_channelPopup->currentPosition(), 5);
  EXPECT_EQ(editor->se_channelPopup->text(), QStringLiteral("CH6"));
  // A TMemProxy is not itself a QObject, so the failure message reaches the object's name through
  // a dynamic_cast across to the other base.
  for (TMemProxy* p : std::initializer_list<TMemProxy*>{
           editor->se_surround_widget, editor->nameObserver(), editor->se_lfe_dial,
           editor->se_div_dial, editor->se_divr_dial, editor->se_div_link})
    EXPECT_EQ(p->channel(), 5) << dynamic_cast<QObject*>(p)->objectName().toStdString();
  ASSERT_NE(editor->surroundModeNotifier(), nullptr);
  // The surround mode is one value for the whole console, kept at channel 0, so its notifier must
  // not take the window's channel 5.
  EXPECT_EQ(editor->surroundModeNotifier()->channel(), 0);
  const auto& buses = editor->busAssignNotifiers();
  // Three formats with eight buses each.
  ASSERT_EQ(buses.size(), 24u);
  // The notifiers lie format by format: index 10 is the second format, 10 / 8 = 1, and bus index
  // 10 % 8 = 2. This relies on the three assignment parameters having consecutive numbers.
  for (size_t i = 0; i < buses.size(); ++i) {
    EXPECT_EQ(buses[i]->channel(), int(i % 8)) << i;
    EXPECT_EQ(buses[i]->param(), int(mem::kSurr31BusAssign + i / 8)) << i;
    EXPECT_TRUE(buses[i]->isBound()) << i;
  }
  EXPECT_EQ(buses[0]->namedAddress(), QStringLiteral("00kSetupSurrBusAssign/kSurr31BusAssign"));
  // The two pair modes are channels 0 and 1 of one parameter, again independent of the window's
  // channel.
  EXPECT_EQ(editor->pairNotifier(0)->channel(), 0);
  EXPECT_EQ(editor->pairNotifier(1)->channel(), 1);
  EXPECT_EQ(editor->se_channelPopup->popupKind, CPopup::kChannelSelectorKind);
  EXPECT_EQ(editor->se_stereo_mode_popup->popupKind, CPopup::kSurroundModeKind);
  EXPECT_EQ(editor->se_channelPopup->columnsCount(), 8);
  EXPECT_EQ(editor->se_channelPopup->buttonTextColor(), QColor(255, 170, 0));
  // A second initialisation changes nothing.
  editor->postInitialize(*api);
  // Were the notifiers added once more, there would be 48 and each change would be handled twice.
  EXPECT_EQ(editor->busAssignNotifiers().size(), 24u);
}

// A channel chosen on the console moves the whole window with its channel-follow widget: every
// bound widget and the name go to the new input, the notifiers stay on their parameters, and a
// bus chosen on the console leaves the window where it is.
TEST_F(SurroundEditorTest, TheWholeWindowFollowsTheChannelChosenOnTheConsole) {
  const char nine[] = "Nine";
  // The long name is stored one character per parameter, with consecutive numbers. Four of them
  // are written and the rest of the name stays, which is why the display is checked below for its
  // beginning.
  for (int i = 0; i < 4; ++i)
    sceneStores(mem::kInputChannelName, mem::kChannelNameLong1 + i, 9, nine[i]);
  open(5);
  api->setCurrentChannel(9);
  // Waits on a bound widget itself, so the checks below start once the window has really moved; a
  // failure here ends the test.
  ASSERT_TRUE(runUntil([&] { return editor->se_div_dial->channel() == 9; }));
  settle();
  EXPECT_EQ(editor->HARDWARE->ownChannel(), 9);
  for (TMemProxy* p : std::initializer_list<TMemProxy*>{
           editor->se_surround_widget, editor->nameObserver(), editor->se_lfe_dial,
           editor->se_div_dial, editor->se_divr_dial, editor->se_div_link})
    EXPECT_EQ(p->channel(), 9) << dynamic_cast<QObject*>(p)->objectName().toStdString();
  EXPECT_EQ(editor->se_channelPopup->currentPosition(), 9);
  EXPECT_TRUE(editor->chName_display->text().startsWith(QLatin1String(nine)))
      << editor->chName_display->text();
  // Binding the whole window to channel 9 must pass over these, or mode, assignment and pair
  // changes would no longer reach it.
  EXPECT_EQ(editor->surroundModeNotifier()->channel(), 0);
  const auto& buses = editor->busAssignNotifiers();
  for (size_t i = 0; i < buses.size(); ++i) EXPECT_EQ(buses[i]->channel(), int(i % 8)) << i;
  EXPECT_EQ(editor->pairNotifier(0)->channel(), 0);
  EXPECT_EQ(editor->pairNotifier(1)->channel(), 1);

  // An edit lands on the new channel only.
  const long before = surround(mem::kSurroundDiv, 5);
  editor->se_div_dial->setValue(30);
  settle();
  EXPECT_EQ(surround(mem::kSurroundDiv, 9), 30);
  EXPECT_EQ(surround(mem::kSurroundDiv, 5), before);

  // Channel 45 is no input, so the window stays on 9, unlike at opening, where it goes to channel
  // 0.
  api->setCurrentChannel(45);
  settle();
  EXPECT_EQ(editor->HARDWARE->ownChannel(), 9);
  EXPECT_EQ(editor->se_div_dial->channel(), 9);
}

// The factory assignments: bus i + 1 feeds speaker i in every format.
TEST_F(SurroundEditorTest, EachSurroundModeShowsItsSpeakersAndTheBusesThatFeedThem) {
  // The modes are run through in one window, so each layout also has to hide and switch off what
  // the one before it showed.
  open(2);
  struct Case {
    int mode;
    // The labels that are not hidden; the exact set is compared, so one left over from another
    // mode fails.
    std::set<std::string> labels;
    std::map<std::string, const char*> texts;
    std::set<std::string> buttons;
    bool rear;  // rear divergence and link
  };
  // The texts follow the order of the speakers in a format, not their place on the screen. 5.1
  // counts L, R, Ls, Rs, C, LFE, so C is speaker 4 and is fed by bus 5, while in 3-1 it is speaker
  // 2 and bus 3. The single surround speaker of 3-1 uses the label txt_Bs with the letter S.
  const Case cases[] = {
      {0, {}, {}, {}, false},
      {1,
       {"txt_L", "txt_C", "txt_R", "txt_Bs"},
       {{"txt_L", "L (BUS 1)"}, {"txt_C", "C (BUS 3)"}, {"txt_R", "R (BUS 2)"},
        {"txt_Bs", "S (BUS 4)"}},
       {"se_TOPLEFT", "se_TOPCENTER", "se_TOPRIGHT", "se_BOTTOMCENTER", "se_BOTTOMLEFT_2",
        "se_BOTTOMRIGHT_2"},
       false},
      {2,
       {"txt_L", "txt_C", "txt_R", "txt_Ls", "txt_Rs", "txt_LFE"},
       {{"txt_L", "L (BUS 1)"}, {"txt_C", "C (BUS 5)"}, {"txt_R", "R (BUS 2)"},
        {"txt_Ls", "Ls (BUS 3)"}, {"txt_Rs", "Rs (BUS 4)"}, {"txt_LFE", "(BUS 6)"}},
       {"se_TOPLEFT", "se_TOPCENTER", "se_TOPRIGHT", "se_BOTTOMLEFT", "se_BOTTOMRIGHT",
        "se_BOTTOMCENTER_2"},
       false},
      {3,
       {"txt_L", "txt_C", "txt_R", "txt_Ls", "txt_Bs", "txt_Rs", "txt_LFE"},
       {{"txt_L", "L (BUS 1)"}, {"txt_C", "C (BUS 5)"}, {"txt_R", "R (BUS 2)"},
        {"txt_Ls", "Ls (BUS 3)"}, {"txt_Bs", "Bs (BUS 6)"}, {"txt_Rs", "Rs (BUS 4)"},
        {"txt_LFE", "(BUS 7)"}},
       {"se_TOPLEFT", "se_TOPCENTER", "se_TOPRIGHT", "se_BOTTOMLEFT", "se_BOTTOMCENTER",
        "se_BOTTOMRIGHT"},
       true},
  };
  for (const Case& c : cases) {
    setMode(c.mode);
    EXPECT_EQ(shownLabels(), c.labels) << "mode " << c.mode;
    EXPECT_EQ(shownButtons(), c.buttons) << "mode " << c.mode;
    for (const auto& [name, text] : c.texts)
      EXPECT_EQ(editor->findChild<QLabel*>(QString::fromStdString(name))->text(),
                QString::fromLatin1(text))
          << "mode " << c.mode << " " << name;
    // The rear dial, its display and the link are hidden together, and dial and link are disabled
    // as well, so they take no input outside 6.1.
    EXPECT_EQ(!editor->se_divr_dial->isHidden(), c.rear) << "mode " << c.mode;
    EXPECT_EQ(!editor->se_divr_display->isHidden(), c.rear) << "mode " << c.mode;
    EXPECT_EQ(!editor->se_div_link->isHidden(), c.rear) << "mode " << c.mode;
    EXPECT_EQ(editor->se_divr_dial->isEnabled(), c.rear) << "mode " << c.mode;
    EXPECT_EQ(editor->se_div_link->isEnabled(), c.rear) << "mode " << c.mode;
    EXPECT_EQ(editor->se_divr_dial->disableDblBuffering(), c.rear) << "mode " << c.mode;
    // The panel's modes have the same numbers as the stored parameter.
    EXPECT_EQ(editor->se_surroundPanel->sorroundMode(), c.mode) << "mode " << c.mode;
  }
}

TEST_F(SurroundEditorTest, ChoosingAModeInTheWindowWritesItAndLaysTheWindowOut) {
  open(2);
  // Starts from another mode, so the choice below is a real change and the layout has something to
  // take away: 6.1 shows txt_Bs and the link, 5.1 does not.
  setMode(3);
  // The popup's position is the mode number, 2 for 5.1.
  editor->se_stereo_mode_popup->setSelection(2);
  settle();
  EXPECT_EQ(stored(mem::kSceneSurroundMode, mem::kSurroundMode, 0), 2);
  EXPECT_EQ(editor->se_surroundPanel->sorroundMode(), CSurroundPanel::T5_1Channel);
  EXPECT_EQ(shownLabels(), (std::set<std::string>{"txt_L", "txt_C", "txt_R", "txt_Ls", "txt_Rs",
                                                  "txt_LFE"}));
  EXPECT_TRUE(editor->se_div_link->isHidden());
}

TEST_F(SurroundEditorTest, AnAssignmentChangeOfAnyFormatReLaysOutTheWindow) {
  open(2);
  setMode(1);
  // Bus 1 takes the centre; the console swaps, so bus 3 takes the left.
  editorStores(mem::kSetupSurrBusAssign, mem::kSurr31BusAssign, 0, 2);
  settle();
  // Bus 3 had held the centre, 2, and receives bus 1's old speaker 0, so each speaker still has
  // one bus.
  EXPECT_EQ(stored(mem::kSetupSurrBusAssign, mem::kSurr31BusAssign, 2), 0);
  EXPECT_EQ(editor->txt_L->text(), QStringLiteral("L (BUS 3)"));
  EXPECT_EQ(editor->txt_C->text(), QStringLiteral("C (BUS 1)"));
  // An assignment of another format lays the current one out again too.
  editor->txt_R->setText(QStringLiteral("stale"));
  // Text and button are both put wrong by hand, since only a complete new layout sets both right
  // again; without that the check would pass on the old state.
  editor->se_TOPRIGHT->hide();
  // Bus 7 of the 6.1 format, while the window shows 3-1.
  editorStores(mem::kSetupSurrBusAssign, mem::kSurr61BusAssign, 6, 0);
  settle();
  EXPECT_EQ(editor->txt_R->text(), QStringLiteral("R (BUS 2)"));
  EXPECT_FALSE(editor->se_TOPRIGHT->isHidden());
}

TEST_F(SurroundEditorTest, ASpeakerNoBusFeedsKeepsItsLabel) {
  open(2);
  setMode(1);
  ASSERT_EQ(editor->txt_C->text(), QStringLiteral("C (BUS 3)"));
  // A stored assignment that is no permutation: every bus feeds the left speaker.
  for (int bus = 0; bus < 4; ++bus)
    sceneStores(mem::kSetupSurrBusAssign, mem::kSurr31BusAssign, bus, 0);
  // Called directly, so the layout is done again on the stored values at this point.
  editor->handle_surroundModeChange(0);
  // All four buses feed the left speaker and the lowest is named.
  EXPECT_EQ(editor->txt_L->text(), QStringLiteral("L (BUS 1)"));
  EXPECT_EQ(editor->txt_C->text(), QStringLiteral("C (BUS 3)")) << "kept";
  EXPECT_EQ(editor->txt_Bs->text(), QStringLiteral("S (BUS 4)")) << "kept";
  // Speakers past the format's buses, and the stereo mode, leave a label alone.
  struct Case {
    int mode, speaker;
  };
  // 3-1 has speakers 0 to 3, 5.1 has 0 to 5 and 6.1 has 0 to 6, so the first three cases are one
  // past the end. The others are a negative speaker, stereo, and a mode that is no format.
  for (const Case c : {Case{1, 4}, Case{2, 6}, Case{3, 7}, Case{3, -1}, Case{0, 0}, Case{5, 0}}) {
    sceneStores(mem::kSceneSurroundMode, mem::kSurroundMode, 0, c.mode);
    // A label outside the window: setLabels writes to the label it is given, so no layout can have
    // touched this one.
    QLabel label(QStringLiteral("before"));
    editor->setLabels("X (BUS %1)", label, c.speaker);
    EXPECT_EQ(label.text(), QStringLiteral("before")) << c.mode << "/" << c.speaker;
  }
}

TEST_F(SurroundEditorTest, ThePresetsStoreTheirCornerOnTheWindowsChannelAsOneUndoStep) {
  open(5);
  setMode(3);
  setMode(1);  // the buttons without a speaker picture show in 3-1
  struct Case {
    COnOffButton* button;
    // The mode in which the button shows, and the corner it stores.
    int mode, x, y;
  };
  // Stored y grows upwards, so the top row is 63 and the bottom row -63. Each button of the second
  // set stores the same place as its namesake in the first.
  const Case cases[] = {{editor->se_TOPLEFT, 3, -63, 63},      {editor->se_TOPCENTER, 3, 0, 63},
                        {editor->se_TOPRIGHT, 3, 63, 63},      {editor->se_BOTTOMRIGHT, 3, 63, -63},
                        {editor->se_BOTTOMCENTER, 3, 0, -63},  {editor->se_BOTTOMLEFT, 3, -63, -63},
                        {editor->se_BOTTOMLEFT_2, 1, -63, -63}, {editor->se_BOTTOMRIGHT_2, 1, 63, -63},
                        {editor->se_BOTTOMCENTER_2, 2, 0, -63}};
  for (const Case& c : cases) {
    setMode(c.mode);
    // Neither 10 nor -20 is a preset value, so each preset changes both coordinates and the undo
    // below has both to restore.
    editorStores(mem::kInputSurround, mem::kSurroundX, 5, 10);
    editorStores(mem::kInputSurround, mem::kSurroundY, 5, -20);
    settle();
    // Drops the steps left by the mode change and the two stores, so the count of 1 further down
    // is the preset's alone.
    api->killUndo();
    runPosted();
    click(c.button);
    settle();
    const std::string name = c.button->objectName().toStdString();
    EXPECT_EQ(surround(mem::kSurroundX, 5), c.x) << name;
    EXPECT_EQ(surround(mem::kSurroundY, 5), c.y) << name;
    EXPECT_EQ(surround(mem::kSurroundX, 0), 0) << name << ": channel 0 untouched";
    EXPECT_EQ(surround(mem::kSurroundY, 0), 0) << name;
    // The pad works in screen direction, y growing downwards, so its y is the stored one with the
    // sign turned: the top left corner is (-63, -63) there.
    EXPECT_EQ(editor->se_surround_widget->position(), QPoint(c.x, -c.y)) << name;
    // X and Y are two parameters written one after the other; as two steps a single undo would
    // leave the puck half way.
    ASSERT_EQ(api->undoData()->size(), 1u) << name;
    api->doUndo();
    settle();
    EXPECT_EQ(surround(mem::kSurroundX, 5), 10) << name << ": one step restores both";
    EXPECT_EQ(surround(mem::kSurroundY, 5), -20) << name;
  }
}

TEST_F(SurroundEditorTest, ThePresetsFollowTheSelectorWhileTheConsoleIsOnABus) {
  open(3);
  // 50 is a bus, so the editor keeps input 3 in its selector and the preset has to take its
  // channel from there.
  api->setCurrentChannel(50);
  settle();
  ASSERT_EQ(editor->se_channelPopup->currentPosition(), 3);
  editor->setTOPRIGHT();
  settle();
  EXPECT_EQ(surround(mem::kSurroundX, 3), 63);
  EXPECT_EQ(surround(mem::kSurroundY, 3), 63);
  // Without an input in the selector either, nothing is written.
  SurroundEditor bare;
  (void)api->assignServerChannel(&bare, 0);
  // A second editor, initialised while the console is still on the bus, so that its follow widget
  // reports no input either.
  bare.postInitialize(*api);
  api->killUndo();
  runPosted();
  ASSERT_GT(bare.HARDWARE->currentChannel(), 39);
  // Puts a bus into the selector too, which takes away the second source of a channel.
  bare.se_channelPopup->setSelectText(45);
  ASSERT_EQ(bare.se_channelPopup->currentPosition(), 45);
  // Emptied after the setup, so the count below covers just the preset.
  transport->clear();
  bare.setBOTTOMLEFT();
  settle();
  EXPECT_EQ(surround(mem::kSurroundX, 3), 63);
  EXPECT_EQ(transport->count(), 0u) << "nothing sent";
}

TEST_F(SurroundEditorTest, SwitchingTheDivergenceLinkSwitchesItAndClearsTheUndoHistory) {
  open(7);
  setMode(3);
  // Makes an undo step first; with an empty history the clearing could not be seen.
  editor->setTOPLEFT();
  settle();
  ASSERT_FALSE(api->undoData()->empty());
  const long before = surround(mem::kSurroundDivLink, 7);
  click(editor->se_div_link);
  runPosted();
  settle();
  // Compared with the value before, since a click switches the link over whichever way it stood.
  EXPECT_NE(surround(mem::kSurroundDivLink, 7), before);
  EXPECT_EQ(surround(mem::kSurroundDivLink, 0), 0) << "channel 0 untouched";
  EXPECT_TRUE(api->undoData()->empty());
  EXPECT_TRUE(api->redoData()->empty());
}

TEST_F(SurroundEditorTest, ThePairModesPickTheChannelSelectorsTable) {
  struct Case {
    // The two pair modes as stored, of channel 0 and of channel 1.
    long pair0, pair1;
    int table;
  };
  // A pair mode counts only when it reads 1.
  const Case cases[] = {{0, 0, 130}, {1, 0, 131}, {0, 1, 132}, {1, 1, 133},
                        {2, 0, 130}, {-1, 1, 132}, {0, -5, 130}};
  for (const Case& c : cases)
    EXPECT_EQ(SurroundEditor::pairModeTable(c.pair0, c.pair1), c.table)
        << c.pair0 << "," << c.pair1;

  open(16);
  EXPECT_EQ(editor->se_channelPopup->labelList().value(1), QStringLiteral("CH2"));
  // The console pairs its inputs (a scene brings the mode; the model's own write takes only 0).
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 1);
  // Has the notifier read the value the scene stored and pass it on, which brings the selector its
  // new table.
  editor->pairNotifier(0)->reloadMemoryAPIValues();
  settle();
  // The sign of the table number is left out of account here; its size names the table.
  EXPECT_EQ(std::abs(editor->se_channelPopup->tableId()), 131);
  // Before, the second entry was CH2. In pair order input 17 follows input 1.
  EXPECT_EQ(editor->se_channelPopup->labelList().value(1), QStringLiteral("CH17"))
      << "the inputs in pair order";
  // The order of the labels has changed, but the selector still stands on channel index 16.
  EXPECT_EQ(editor->se_channelPopup->currentPosition(), 16);
}

TEST_F(SurroundEditorTest, EditsOnTheWindowsChannelChangeThatChannelOnly) {
  open(6);
  setMode(3);
  editor->show();  // the pad tells its position's text while shown
  editor->se_lfe_dial->setValue(20);
  editor->se_div_dial->setValue(30);
  editor->se_divr_dial->setValue(40);
  settle();
  EXPECT_EQ(surround(mem::kSurroundLFE, 6), 20);
  EXPECT_EQ(surround(mem::kSurroundDiv, 6), 30);
  EXPECT_EQ(surround(mem::kSurroundDivRear, 6), 40);
  EXPECT_EQ(editor->se_div_display->text(), QStringLiteral("30"));
  EXPECT_EQ(editor->se_divr_display->text(), QStringLiteral("40"));
  EXPECT_FALSE(editor->se_lfe_display->text().isEmpty());
  // Channel 0 is compared with the default of each parameter, as a default need not be 0.
  for (int param : {int(mem::kSurroundLFE), int(mem::kSurroundDiv), int(mem::kSurroundDivRear)})
    EXPECT_EQ(surround(param, 0), api->getIndParamDefault(mem::kInputSurround, param, 0))
        << "param " << param << ": channel 0 untouched";
  // The model's changes on the channel show in the window.
  consoleStores(mem::kInputSurround, mem::kSurroundDiv, 6, 12);
  consoleStores(mem::kInputSurround, mem::kSurroundX, 6, 30);
  consoleStores(mem::kInputSurround, mem::kSurroundY, 6, 40);
  settle();
  EXPECT_EQ(editor->se_div_dial->value(), 12);
  // The stored y of 40 is -40 on the pad.
  EXPECT_EQ(editor->se_surround_widget->position(), QPoint(30, -40));
  EXPECT_EQ(editor->textLabel1->text(), CSurround::positionText(QPoint(30, -40)));
}

TEST_F(SurroundEditorTest, TheLongNameIsShownAndAnEditedNameWrittenOnce) {
  open(4);
  // The flag tells a short name from a long one: false is the long name, the one this window
  // shows.
  editor->nameObserver()->setName(false, QStringLiteral("Vox"));
  settle();
  EXPECT_EQ(editor->chName_display->text(), QStringLiteral("Vox"));
  editor->chName_bridge(true, QStringLiteral("V"));
  EXPECT_EQ(editor->chName_display->text(), QStringLiteral("Vox")) << "short names ignored";

  editor->chName_display->setText(QStringLiteral("Lead"));
  // Text set by the program does not count as an edit, so the mark that typing leaves is set by
  // hand; accepting writes the name only when it is there.
  editor->chName_display->setModified(true);
  Q_EMIT editor->chName_display->acceptEdit();
  settle();
  EXPECT_EQ(stored(mem::kInputChannelName, mem::kChannelNameLong1, 4), 'L');
  // First and fourth character together show that the whole word went out, one parameter for each
  // letter.
  EXPECT_EQ(stored(mem::kInputChannelName, mem::kChannelNameLong4, 4), 'd');
  EXPECT_EQ(stored(mem::kInputChannelName, mem::kChannelNameLong1, 0), ' ') << "channel 0 kept";

  // An accept without a change writes nothing.
  transport->clear();
  // Differs from the stored name but is not marked as modified, so accepting must leave the model
  // alone.
  editor->chName_display->setText(QStringLiteral("Other"));
  Q_EMIT editor->chName_display->acceptEdit();
  settle();
  EXPECT_EQ(transport->count(), 0u);
  EXPECT_EQ(stored(mem::kInputChannelName, mem::kChannelNameLong1, 4), 'L');
  // An abort brings the channel's name back.
  Q_EMIT editor->chName_display->abortEdit();
  // The display goes back to the last name stored, not to the text before the latest change, which
  // was "Other".
  EXPECT_EQ(editor->chName_display->text(), QStringLiteral("Lead"));
}

TEST_F(SurroundEditorTest, BeforeItsInitialisationTheEditorTouchesNothing) {
  SurroundEditor form;
  (void)api->assignServerChannel(&form, 2);
  transport->clear();
  // Called before postInitialize, each of these has to return without reaching for the model,
  // although the form has already been given a channel.
  form.setTOPLEFT();
  form.handle_surroundModeChange(0);
  form.handle_pairModeChanged();
  form.handle_fixNameEdit();
  form.setLabels("X %1", *form.txt_L, 0);
  settle();
  // setLabels would have replaced this with a bus number had it run; "L" is the form's own text.
  EXPECT_EQ(form.txt_L->text(), QStringLiteral("L"));
  EXPECT_EQ(surround(mem::kSurroundX, 2), 0);
  EXPECT_TRUE(api->undoData()->empty());
  EXPECT_EQ(transport->count(), 0u);
}

TEST_F(SurroundEditorTest, PicturesOfTheWindowInTwoModes) {
  open(3);
  editorStores(mem::kInputSurround, mem::kSurroundX, 3, -40);
  editorStores(mem::kInputSurround, mem::kSurroundY, 3, 30);
  const QString folder = QString::fromLatin1(SURROUND_EDITOR_PICTURES_DIR);
  // Creates missing parent folders as well and succeeds when the folder is already there.
  QDir().mkpath(folder);
  struct Shot {
    int mode;
    const char* name;
  };
  std::map<int, QImage> looks;
  for (const Shot s : {Shot{1, "surround_editor_3-1"}, Shot{3, "surround_editor_6-1"}}) {
    // The mode is set before the window is shown and the posted events run, so the picture has the
    // finished layout.
    setMode(s.mode);
    editor->show();
    runPosted();
    // Brought to one fixed pixel format, so the comparison below does not depend on the format the
    // platform delivers.
    const QImage look = editor->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(look.size(), QSize(431, 483)) << s.name;
    const QString path = folder + QLatin1Char('/') + QString::fromLatin1(s.name) + ".png";
    EXPECT_TRUE(look.save(path, "PNG")) << path.toStdString();
    EXPECT_GT(QFileInfo(path).size(), 0);
    looks[s.mode] = look;
  }
  // The rear divergence dial shows in 6.1 only: its place differs between the two pictures.
  const QRect rear = editor->se_divr_dial->geometry().translated(editor->se_surroundPanel->pos());
  // The dial's geometry is relative to the panel and the pictures are of the window, hence the
  // shift by the panel's position, (1, 1).
  EXPECT_NE(looks[1].copy(rear), looks[3].copy(rear));
  // X -40 and y 30 were stored, so the pad stands at (-40, -30), and the text has survived the
  // change of modes.
  EXPECT_EQ(editor->textLabel1->text(), CSurround::positionText(QPoint(-40, -30)));
}

}  // namespace
