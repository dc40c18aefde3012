// The memory API as the event filter of bound controls and windows: undo checkpoints for wheel,
// key and mouse with key and wheel steps grouped, Ctrl-click to the default and Ctrl-Shift-click
// to the alternative default, and the channel context menu with its labels, its copy and paste
// and their failure texts.
#include "window_fixture.h"

#include <memapi/mem_proxy.h>
#include <memapi/param_info.h>

#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using windowtest::TestMixer;

constexpr long kAltValue = 321;

// A bound control: the wheel and the Up key raise its value, Space is taken without a change,
// other keys are not handled; a press is counted.
class TestKnob : public QWidget, public TMemProxy {
 public:
  explicit TestKnob(QWidget* parent = nullptr) : QWidget(parent) {
    setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  }
  void connectMemAPI() override {}
  long value() const {
    return m_memAPI->getIndParam(static_cast<unsigned long>(globalIndex()),
                                 static_cast<unsigned long>(m_param), m_channel, 0);
  }
  void write(long v) {
    (void)m_memAPI->setIndParam(globalIndex(), m_param, m_channel, v, m_memAPI->dirtyAllFlags(),
                                kPostToConsole);
  }
  void process(const UINT8* bytes, int action, UInt32) override {
    if (!m_memAPI || !memAPIReady()) return;
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(bytes));
    if (action == kCopy && stream) (void)TParamInfoWriter(*this, value(), stream, -1);
    if (action == kDefault)
      write(m_memAPI->getIndParamDefault(static_cast<unsigned long>(globalIndex()),
                                         static_cast<unsigned long>(m_param), m_channel));
    if (action == kAltDefault) write(kAltValue);
  }
  int presses = 0;

 protected:
  void wheelEvent(QWheelEvent* e) override {
    write(value() + 1);
    e->accept();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Up)
      write(value() + 1);
    else if (e->key() != Qt::Key_Space)
      e->ignore();
  }
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A control that only shows a state (as the widget library's state displays): it makes no
// checkpoints.
class StateDisplayWidget : public TestKnob {
  Q_OBJECT
};

class EventFilterTest : public windowtest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    knob = std::make_unique<TestKnob>();
    api->assignServerChannel(knob.get(), 3);
    ASSERT_TRUE(knob->filterInstalled());
    knob->write(100);
    api->killUndo();
    hubtest::runPosted();
  }
  void TearDown() override {
    knob.reset();
    WindowFixture::TearDown();
  }
  // The value each undo entry holds, oldest first.
  std::vector<long> undoValues() const {
    std::vector<long> out;
    for (const auto& entry : api->m_undoStack) {
      QByteArray bytes = entry->data();
      QDataStream s(bytes);
      TParamInfoReader record(&s);
      out.push_back(record.valid() ? record.value : -1);
    }
    return out;
  }
  void wheel() {
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(knob.get(), &e);
  }
  void key(int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(knob.get(), &e);
  }
  void mouse(QEvent::Type type, Qt::KeyboardModifiers mods) {
    QMouseEvent e(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, mods);
    QCoreApplication::sendEvent(knob.get(), &e);
  }
  // A mixer window whose strips pass their events to the memory API, as their bound controls do.
  TestMixer* openMixer() {
    auto* mixer = dynamic_cast<TestMixer*>(api->editor_mixer_helper(-1, nullptr));
    if (mixer)
      for (auto* strip : mixer->strips) strip->installEventFilter(api.get());
    return mixer;
  }
  void contextMenu(QWidget* w) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(w, &e);
  }

  std::unique_ptr<TestKnob> knob;
};

TEST_F(EventFilterTest, WheelStepsFormOneCheckpoint) {
  for (int i = 0; i < 10; ++i) wheel();
  EXPECT_EQ(knob->value(), 110);
  EXPECT_EQ(undoValues(), (std::vector<long>{100})) << "one checkpoint, the value before the first";
  api->newUndoAction();  // the group ends
  wheel();
  EXPECT_EQ(undoValues(), (std::vector<long>{100, 110}));
  // Each step keeps the group a little longer: what the event loop runs meanwhile ends nothing.
  wheel();
  hubtest::runPosted();
  wheel();
  EXPECT_EQ(knob->value(), 113);
  EXPECT_EQ(undoValues(), (std::vector<long>{100, 110}));
}

TEST_F(EventFilterTest, AStateDisplayMakesNoCheckpoint) {
  StateDisplayWidget display;
  api->assignServerChannel(&display, 3);
  api->killUndo();
  QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&display, &e);
  EXPECT_EQ(display.value(), 101) << "the wheel still reaches it";
  EXPECT_TRUE(undoValues().empty());
}

TEST_F(EventFilterTest, KeysLeaveACheckpointOnlyForAChange) {
  key(Qt::Key_A);
  EXPECT_TRUE(undoValues().empty()) << "a key the control does not handle";
  api->newUndoAction();
  key(Qt::Key_Space);
  EXPECT_TRUE(undoValues().empty()) << "a key that changes nothing";
  api->newUndoAction();
  key(Qt::Key_Up);
  EXPECT_EQ(knob->value(), 101);
  EXPECT_EQ(undoValues(), (std::vector<long>{100}));

  api->newUndoAction();
  knob->setUndoEnable(false);
  key(Qt::Key_Up);
  EXPECT_EQ(undoValues().size(), 1u) << "the control's undo is off";
  api->newUndoAction();
  knob->setUndoEnable(true);
  knob->setDisabledUI(true);
  key(Qt::Key_Up);
  EXPECT_EQ(knob->value(), 103) << "a disabled control's keys pass on";
  EXPECT_EQ(undoValues().size(), 1u);
}

// Ctrl-click resets to the default, Ctrl-Shift-click to the alternative default where the
// control has two; a control without a default takes the click as a plain one.
TEST_F(EventFilterTest, ClickDefaults) {
  const long fallback = api->getIndParamDefault(mem::kInputFader, mem::kFader, 3);
  ASSERT_NE(fallback, 100);
  ASSERT_NE(fallback, kAltValue);
  struct Case {
    int kinds;
    Qt::KeyboardModifiers mods;
    long value;  // after the press
    int presses;  // that reached the control
  };
  const Case cases[] = {
      {1, Qt::ControlModifier, fallback, 0},
      {2, Qt::ControlModifier, fallback, 0},
      {2, Qt::ControlModifier | Qt::ShiftModifier, kAltValue, 0},
      {1, Qt::ControlModifier | Qt::ShiftModifier, fallback, 0},
      {0, Qt::ControlModifier, 100, 1},
      {1, Qt::NoModifier, 100, 1},
  };
  for (const Case& c : cases) {
    knob->write(100);
    api->killUndo();
    hubtest::runPosted();
    knob->presses = 0;
    knob->setNumDefaultKind(c.kinds);
    mouse(QEvent::MouseButtonPress, c.mods);
    mouse(QEvent::MouseButtonRelease, c.mods);
    const std::string what = std::to_string(c.kinds) + " kinds, modifiers " +
                             std::to_string(int(c.mods));
    EXPECT_EQ(knob->value(), c.value) << what;
    EXPECT_EQ(knob->presses, c.presses) << what;
    EXPECT_EQ(undoValues(), (std::vector<long>{100})) << what << ": a checkpoint per press";
  }

  // A drag: the press makes the checkpoint, the release after the change none.
  knob->write(100);
  api->killUndo();
  hubtest::runPosted();
  mouse(QEvent::MouseButtonPress, Qt::NoModifier);
  knob->write(140);
  mouse(QEvent::MouseButtonRelease, Qt::NoModifier);
  EXPECT_EQ(undoValues(), (std::vector<long>{100}));
}

TEST_F(EventFilterTest, TheChannelGroupOfAWindowOrAStrip) {
  windowtest::ScopedTestMixer registered;
  auto* mixer = dynamic_cast<TestMixer*>(api->editor_mixer_helper(-1, nullptr));
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(TMemAPIBasic::findChannelGroup(mixer), mixer->group);
  EXPECT_EQ(TMemAPIBasic::findChannelGroup(mixer->strips[1]), mixer->group);
  EXPECT_EQ(TMemAPIBasic::findChannelGroup(knob.get()), nullptr);
}

// The Open item names the channel in pair order while the inputs are paired.
TEST_F(EventFilterTest, TheChannelLabels) {
  windowtest::ScopedTestMixer registered;
  TestMixer* mixer = openMixer();
  ASSERT_NE(mixer, nullptr);
  mem::CElement* pairs = api->mixerMemory()->GetElement(mem::kScenePairMode);
  struct Case {
    int paired;
    int strip;
    const char* open;
  };
  const Case cases[] = {{1, 1, "Open CH17"}, {0, 1, "Open CH2"}, {1, 2, "Open CH2"},
                        {0, 0, "Open CH1"}};
  for (const Case& c : cases) {
    ASSERT_EQ(pairs->SetIndParamCoreComp(0, mem::kPairMode, c.paired, false), 0);
    contextMenu(mixer->strips[size_t(c.strip)]);
    ASSERT_FALSE(prompter->menus().empty());
    EXPECT_TRUE(prompter->menus().back().contains(c.open))
        << c.open << " in " << prompter->menus().back().join(", ").toStdString();
  }
  const QStringList items = prompter->menus().back();
  EXPECT_EQ(items.mid(0, 4), (QStringList{"Copy", "Paste (off)", "-", "Open CH1"}));
  EXPECT_TRUE(items.contains("Layer > " + QStringLiteral(" 1-16 Layer (on)")));
  EXPECT_TRUE(items.contains("View > Show AUX-1-4 in Layer (on)"));

  // The layer items switch the mixer window.
  prompter->answerMenu("Layer > Remote Layer");
  contextMenu(mixer->strips[0]);
  EXPECT_EQ(mixer->property("currentLayer").toInt(), 3);

  // The Open item opens the selected-channel window on the channel.
  prompter->answerMenu("Open CH1");
  contextMenu(mixer->strips[0]);
  EXPECT_NE(TMemAPIBasic::findEditor(api->m_editorList, "SelectedChannel"), nullptr);
  EXPECT_EQ(api->currentChannel(), 0);
}

TEST_F(EventFilterTest, TheMasterPanelIsStereo) {
  QWidget* master = api->editor_stereo_helper(-1);
  ASSERT_NE(master, nullptr);
  contextMenu(master);
  ASSERT_FALSE(prompter->menus().empty());
  EXPECT_EQ(prompter->menus().back(),
            (QStringList{"Copy", "Paste (off)", "-", "Open STEREO"}));
  prompter->answerMenu("Open STEREO");
  contextMenu(master);
  EXPECT_EQ(api->currentChannel(), 56) << "the master panel's channel is the first stereo side";
  const size_t shown = prompter->menus().size();
  contextMenu(knob.get());
  EXPECT_EQ(prompter->menus().size(), shown) << "no channel, no group: no menu";

  // A strip without a channel of its own inside the master panel is the master panel's.
  auto* unbound = new windowtest::TestStrip(master, -1, {});
  unbound->installEventFilter(api.get());
  contextMenu(unbound);
  ASSERT_EQ(prompter->menus().size(), shown + 1);
  EXPECT_TRUE(prompter->menus().back().contains("Open STEREO"));

  // A strip of the second stereo side has the channel items too; a channel past it has none,
  // and its event ends there all the same.
  for (int channel : {57, 58, 70}) {
    windowtest::TestStrip strip(nullptr, channel, {});
    const size_t before = prompter->menus().size();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    EXPECT_TRUE(api->doEventFilter(&strip, &e, 0)) << channel;
    ASSERT_EQ(prompter->menus().size(), before + (channel == 57 ? 1 : 0)) << channel;
    if (channel == 57) {
      EXPECT_TRUE(prompter->menus().back().contains("Open STEREO"));
    }
  }

  // The stereo inputs are named by their display strings, not numbered on from the inputs.
  windowtest::TestStrip stereoInput(nullptr, 32, {});
  stereoInput.installEventFilter(api.get());
  contextMenu(&stereoInput);
  ASSERT_FALSE(prompter->menus().empty());
  QString text;
  QPixmap picture;
  api->getDisplayStringForValue(32, 37, text, picture, 32, 0);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_EQ(prompter->menus().back().value(3), "Open " + text);
}

// A channel copied and pasted onto another empties the undo history; a paste the model refuses
// says why and leaves the history.
TEST_F(EventFilterTest, CopyAndPaste) {
  windowtest::ScopedTestMixer registered;
  TestMixer* mixer = openMixer();
  ASSERT_NE(mixer, nullptr);
  QWidget* master = api->editor_stereo_helper(-1);
  ASSERT_NE(master, nullptr);
  prompter->answerMenu("Copy");
  contextMenu(mixer->strips[0]);
  ASSERT_TRUE(api->hasChannelCopyBuffer());

  wheel();
  ASSERT_EQ(undoValues().size(), 1u);
  prompter->answerMenu("Paste");
  contextMenu(master);
  ASSERT_EQ(prompter->questions().size(), 1u) << "an input's settings do not paste on stereo";
  EXPECT_TRUE(prompter->questions()[0].text.startsWith("Paste operation failure code: -"));
  EXPECT_TRUE(prompter->questions()[0].text.endsWith(
      "\n\n  Incompatible data types (e.g. Channel --> BUS)."))
      << "the code with its text: " << prompter->questions()[0].text.toStdString();
  EXPECT_EQ(undoValues().size(), 1u);

  prompter->answerMenu("Paste");
  contextMenu(mixer->strips[2]);
  EXPECT_EQ(prompter->questions().size(), 1u) << "no failure";
  EXPECT_TRUE(undoValues().empty()) << "a successful paste empties the undo history";
}

// During automix playback the channel menu copies nothing: the user hears why.
TEST_F(EventFilterTest, NoCopyDuringAutomixPlayback) {
  windowtest::ScopedTestMixer registered;
  TestMixer* mixer = openMixer();
  ASSERT_NE(mixer, nullptr);
  api->setOnline(true);
  api->setAutomixRunning(true);
  prompter->answerMenu("Copy");
  contextMenu(mixer->strips[0]);
  EXPECT_FALSE(api->hasChannelCopyBuffer());
  ASSERT_EQ(prompter->questions().size(), 1u);
  EXPECT_EQ(prompter->questions()[0].kind, TPrompter::Kind::Warning);
}

}  // namespace

namespace {

// The mixer window outside its strips has no channel: its menu holds the layer and view items
// alone, and the event ends there rather than reaching the window's filter a second time.
TEST_F(EventFilterTest, AMenuWithoutAChannelConsumesTheEvent) {
  windowtest::ScopedTestMixer registered;
  QWidget* mixer = api->editor_mixer_helper(-1, nullptr);
  ASSERT_NE(mixer, nullptr);
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(1, 1), mixer->mapToGlobal(QPoint(1, 1)));
  EXPECT_TRUE(api->doEventFilter(mixer, &e, 0));
  ASSERT_EQ(prompter->menus().size(), 1u);
  EXPECT_EQ(prompter->menus()[0].first(), "Layer");
  EXPECT_FALSE(prompter->menus()[0].contains("Copy"));
}

}  // namespace

#include "event_filter_test.moc"
