// What a strip shows of its channel's class: the index label, the name field and its observer,
// the fixed-channel addresses of the fader-group masters, and the two patch pop-ups.
#include "mixer_fixture.h"

#include <memapi/name_observer.h>

#include <widgets/fader.h>
#include <widgets/label_display.h>
#include <widgets/name_editor.h>
#include <widgets/on_off_button.h>
#include <widgets/popup.h>
#include <widgets/state_display.h>

#include <QTest>

#include <utility>

namespace mixertest {
namespace {

using Names = StripFixture;
using PatchPopups = StripFixture;

QString indexOf(ChannelStrip& s) {
  return s.widgetAs<CLabelDisplay>("chIndex_display")->text();
}
CNameEditor* nameField(ChannelStrip& s) {
  return s.widgetAs<CNameEditor>("chName_display");
}

// A strip on one channel whatever its layer: the stereo outputs are on no layer's position.
class FixedChannelStrip : public ChannelStrip {
 public:
  FixedChannelStrip(QWidget* parent, int channel) : ChannelStrip(parent), m_fixed(channel) {}
  // All three arguments are ignored, so layerChanged(2) in the test below still resolves to
  // channel 56.
  int posChannelGet(int, int, bool) const override { return m_fixed; }

 private:
  int m_fixed;
};

// Runs the label through both pair modes and the four layers, then through two channels the table
// does not reach: the right side of the last stereo input and a stereo output.
TEST_F(Names, TheIndexLabelCountsTheSurfaceOrNamesTheChannel) {
  struct LabelCase {
    int pairMode, layer, position, channel;
    const char* label;
  };
  // With pair mode 1 the first two layers hold the even and the odd channels: layer 1, position 2
  // is channel 2 × 2 + 1 = 5, yet its label is 16 + 2 + 1 = 19, the place on the surface. With
  // pair mode 0, position 17 is the second stereo input, channel 32 + 2 × 1 = 34, and AUX8 is
  // channel 40 + 7 = 47.
  const LabelCase cases[] = {
      {0, 0, 5, 5, "6"},     {1, 1, 2, 5, "19"},    {1, 0, 3, 6, "4"},      {0, 0, 17, 34, "ST2L"},
      {0, 2, 7, 47, "AUX8"}, {0, 2, 8, 48, "BUS1"}, {0, 3, 0, 58, "RMT-1"},
  };
  for (const LabelCase& c : cases) {
    // The pair mode is stored before show, because the channel of a position depends on it.
    sceneStores(mem::kScenePairMode, mem::kPairMode, 0, c.pairMode);
    ChannelStrip& s = show(c.layer, c.position);
    ASSERT_EQ(s.channel(), c.channel) << c.label;
    EXPECT_EQ(indexOf(s), QLatin1String(c.label));
  }
  // The last stereo input on its right side.
  sceneStores(mem::kScenePairMode, mem::kPairMode, 0, 0);
  // Position 19 is channel 32 + 2 × 3 = 38 on its left side; the stored 1 selects the right side,
  // 39.
  sceneStores(mem::kBackupKeySelect, mem::kKeySelectSelStIn4, 0, 1);
  ASSERT_EQ(show(0, 19).channel(), 39);
  EXPECT_EQ(indexOf(*own), QStringLiteral("ST4R"));
  FixedChannelStrip stereo(holder.get(), 56);
  stereo.setStripType(ChannelStrip::kMixerStripType);
  // This strip is not the fixture's, so the test itself takes it through type, API and layer, and
  // runs the posted work before it reads the label.
  stereo.postInitialize(*api);
  stereo.layerChanged(2);
  runPosted();
  EXPECT_EQ(indexOf(stereo), QStringLiteral("STEREO-L"));
  EXPECT_FALSE(nameField(stereo)->isReadOnly());
  ASSERT_NE(stereo.nameObserver(), nullptr);
  EXPECT_EQ(stereo.nameObserver()->globalIndex(), int(mem::kStereoOutModuleName));
}

// A fader-group master binds the master's own channel: input master D is channel 3 of the input
// masters, output master S channel 2 of the output masters.
TEST_F(Names, AFaderGroupMasterBindsItsFixedChannel) {
  struct MasterCase {
    int assigned, channel;
    const char* index;
    const char* name;
    int faderElement, onElement, masterChannel;
  };
  // Each assigned value is the strip's channel plus 51: 128 gives 77. The input masters start at
  // channel 74 and the output masters at 82, so 77 is input master 3 and 84 is output master 2.
  const MasterCase cases[] = {
      {128, 77, "GroupD", "GrpD", mem::kInFaderGrpMaster, mem::kInFaderGrpMaster, 3},
      {135, 84, "GroupS", "GrpS", mem::kOutFaderGrpMaster, mem::kOutFaderGrpMaster, 2},
      {136, 85, "GroupT", "GrpT", mem::kOutFaderGrpMaster, mem::kOutFaderGrpMaster, 3},
      {133, 82, "GroupQ", "GrpQ", mem::kOutFaderGrpMaster, mem::kOutFaderGrpMaster, 0},
      {125, 74, "GroupA", "GrpA", mem::kInFaderGrpMaster, mem::kInFaderGrpMaster, 0},
  };
  // Under this target, position 0 of layer 3 follows the first assigned channel, so the loop has
  // to change just that one value.
  consoleStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, ChannelStrip::kTargetUserAssignable);
  for (const MasterCase& c : cases) {
    consoleStores(mem::kUserAssignableLayer, mem::kAssignedChannel1, 0, c.assigned);
    // Lets the stored assignment arrive before show resolves the channel.
    settle();
    ChannelStrip& s = show(3, 0);
    ASSERT_EQ(s.channel(), c.channel) << c.index;
    EXPECT_EQ(indexOf(s), QLatin1String(c.index));
    EXPECT_EQ(nameField(s)->text(), QLatin1String(c.name));
    EXPECT_TRUE(nameField(s)->isReadOnly());
    // No observer goes with the read-only field: nothing typed here could be stored as the
    // master's name.
    EXPECT_EQ(s.nameObserver(), nullptr);
    auto* fader = s.widgetAs<CFader>("fader");
    EXPECT_EQ(fader->globalIndex(), c.faderElement) << c.index;
    EXPECT_EQ(fader->param(), int(mem::kFader)) << c.index;
    EXPECT_EQ(fader->channel(), c.masterChannel) << c.index;
    EXPECT_FALSE(fader->isHidden());
    // Both keys are bound alike, because they take turns on the strip and either one has to act on
    // the master.
    for (const char* key : {"on", "onGray"}) {
      auto* on = s.widgetAs<COnOffButton>(key);
      EXPECT_EQ(on->globalIndex(), c.onElement) << c.index << " " << key;
      EXPECT_EQ(on->param(), int(mem::kMasterOn)) << c.index << " " << key;
      EXPECT_EQ(on->channel(), c.masterChannel) << c.index << " " << key;
    }
    EXPECT_TRUE(s.widget(QStringLiteral("meter"))->isHidden());
    EXPECT_TRUE(s.widget(QStringLiteral("select"))->isHidden());
    EXPECT_EQ(s.widgetAs<StateDisplayWidget>("Fader")->value(), 3) << "the group master picture";
  }
}

// Types into the field as a user would and compares it with the four characters stored for channel
// 7. The steps build on each other: each one leaves a known name for the next.
TEST_F(Names, AShortNameIsWrittenOnReturnAndRestoredOnEscape) {
  ChannelStrip& s = show(0, 7);
  // A widget that is not visible cannot hold the keyboard focus, so the holder is shown before any
  // key is sent.
  holder->show();
  runPosted();
  CNameEditor* field = nameField(s);
  ASSERT_FALSE(field->isReadOnly());
  // Joins the four stored characters, one parameter each, without trimming, so that the padding
  // can be compared too.
  const auto storedName = [this] {
    QString text;
    for (int p = 0; p < 4; ++p) text += QChar(char16_t(stored(mem::kInputChannelName, p, 7)));
    return text;
  };
  const QString original = storedName();
  EXPECT_EQ(field->text(), original.trimmed());

  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("KB"));
  QTest::keyClick(field, Qt::Key_Return);
  settle();
  // All four places are written: spaces fill the rest, so no character of a longer old name stays
  // behind.
  EXPECT_EQ(storedName(), QStringLiteral("KB  "));
  EXPECT_EQ(field->text(), QStringLiteral("KB"));
  EXPECT_FALSE(field->hasFocus());

  // A short name has four characters: a fifth is not taken.
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("VOCAL"));
  EXPECT_EQ(field->text(), QStringLiteral("VOCA"));
  QTest::keyClick(field, Qt::Key_Return);
  settle();
  EXPECT_EQ(storedName(), QStringLiteral("VOCA"));
  // Puts KB back as the value that the Escape step has to restore.
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("KB"));
  QTest::keyClick(field, Qt::Key_Return);
  settle();

  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("VOX"));
  // Escape drops VOX before it is written, so the field and the memory both keep KB.
  QTest::keyClick(field, Qt::Key_Escape);
  settle();
  EXPECT_EQ(field->text(), QStringLiteral("KB"));
  EXPECT_EQ(storedName(), QStringLiteral("KB  "));

  // The messages of the earlier edits are dropped, so that an empty list proves that this Return
  // sent none.
  transport->clear();
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Return);
  settle();
  EXPECT_TRUE(transport->messages().empty()) << "an unchanged name writes nothing";
  // A name from the console reaches the field.
  for (int p = 0; p < 4; ++p) consoleStores(mem::kInputChannelName, p, 7, "GTR1"[p]);
  settle();
  // The name arrives as four separate stores, one per character, so the test waits for the
  // complete text.
  ASSERT_TRUE(runUntil([&] { return field->text() == QStringLiteral("GTR1"); }));
}

TEST_F(Names, TheRemoteLayersNamesFollowItsTarget) {
  consoleStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, ChannelStrip::kTargetUserDefined);
  consoleStores(mem::kSetupRemote, mem::kSetupRemoteBank, 0, 2);
  settle();
  // User-defined layer: the name of strip (c − 58) + 16 × bank, written in hexadecimal.
  const struct {
    // Bank 2, position 3 gives 3 + 16 × 2 = 35, which is 23 in hexadecimal; position 12 of bank 0
    // gives 0C, so the number keeps two digits and capital letters.
    int bank, position;
    const char* address;
    int channel;
  } cases[] = {{2, 3, "23kSetupRemoteUDFBCName/kRemoteCNameShort1", 0x23},
               {0, 0, "00kSetupRemoteUDFBCName/kRemoteCNameShort1", 0},
               {0, 12, "0CkSetupRemoteUDFBCName/kRemoteCNameShort1", 12}};
  for (const auto& c : cases) {
    consoleStores(mem::kSetupRemote, mem::kSetupRemoteBank, 0, c.bank);
    settle();
    ChannelStrip& s = show(3, c.position);
    ASSERT_EQ(s.remoteTarget(), ChannelStrip::kTargetUserDefined);
    ASSERT_NE(s.nameObserver(), nullptr) << c.address;
    EXPECT_EQ(s.nameObserver()->namedAddress(), QLatin1String(c.address));
    EXPECT_EQ(s.nameObserver()->channel(), c.channel) << c.address;
    EXPECT_FALSE(nameField(s)->isReadOnly());
    EXPECT_FALSE(s.widget(QStringLiteral("fader"))->isHidden());
    EXPECT_FALSE(s.widget(QStringLiteral("on"))->isHidden());
  }
  // Back on an input the strip observes the input's name again.
  ChannelStrip& input = show(0, 7);
  ASSERT_NE(input.nameObserver(), nullptr);
  EXPECT_EQ(input.nameObserver()->globalIndex(), int(mem::kInputChannelName));
  EXPECT_EQ(input.nameObserver()->channel(), 7);
  // The strip already stands on the remote layer when the target changes below, so it has to
  // rebind without another call to show.
  show(3, 12);
  // A DAW target shows its word, read-only; the remote strip's fader and keys go.
  consoleStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, 3);
  settle();
  runPosted();
  ChannelStrip& s = *own;
  EXPECT_EQ(nameField(s)->text(), QStringLiteral("DAW"));
  EXPECT_TRUE(nameField(s)->isReadOnly());
  EXPECT_EQ(s.widgetAs<StateDisplayWidget>("Fader")->value(), 4) << "the remote fader picture";
  EXPECT_EQ(s.nameObserver(), nullptr);
  for (const char* gone : {"fader", "select", "on", "onGray", "solo"})
    EXPECT_TRUE(s.widget(QLatin1String(gone))->isHidden()) << gone;
  // The other DAW targets show the word too; a target of none shows nothing.
  for (int target : {2, 4, 6, 0}) {
    consoleStores(mem::kSetupRemote, mem::kSetupRemoteTarget, 0, target);
    settle();
    runPosted();
    // Target 0 has to leave the field empty; a null QString compares equal to an empty one.
    EXPECT_EQ(nameField(s)->text(), target ? QStringLiteral("DAW") : QString()) << target;
  }
}

using Entries = std::vector<std::pair<QString, int>>;

// Pairs each label with the value the pop-up gives for that row, in row order, so that a wrong
// order fails as well as a wrong value.
Entries entriesOf(const CPopup& popup) {
  Entries out;
  for (int i = 0; i < popup.labelList().size(); ++i)
    out.emplace_back(popup.labelList()[i], popup.calculateValueFromIndex(i));
  return out;
}

// Adds a numbered run in which the value rises with the number: ADAT%1 from 1 to 8 with the value
// 41 ends with ADAT8 at 48.
void append(Entries& e, const char* pattern, int first, int last, int value) {
  for (int n = first; n <= last; ++n)
    e.emplace_back(QString::fromLatin1(pattern).arg(n), value + (n - first));
}

TEST_F(PatchPopups, TheEntriesOfThisConsole) {
  // Rows and values run in different orders: the ADAT rows (41 to 48) come before the S1 rows (25
  // to 40), so a row number cannot stand for a value.
  Entries source{{QStringLiteral("NONE"), 0}};
  append(source, "AD%1", 1, 16, 1);
  append(source, "ADAT%1", 1, 8, 41);
  append(source, "S1-%1", 1, 16, 25);
  source.insert(source.end(), {{QStringLiteral("FX1-1"), 121},
                               {QStringLiteral("FX1-2"), 122},
                               {QStringLiteral("FX2-1"), 129},
                               {QStringLiteral("FX2-2"), 130},
                               {QStringLiteral("FX3-1"), 137},
                               {QStringLiteral("FX3-2"), 138},
                               {QStringLiteral("FX4-1"), 139},
                               {QStringLiteral("FX4-2"), 140},
                               {QStringLiteral("2TD-L"), 149},
                               {QStringLiteral("2TD-R"), 150}});
  Entries direct{{QStringLiteral("NONE"), 0}};
  append(direct, "ADAT-%1", 1, 8, 17);
  append(direct, "S1-%1", 1, 16, 1);
  append(direct, "OMNI%1", 1, 4, 97);
  direct.insert(direct.end(), {{QStringLiteral("2TDL"), 105}, {QStringLiteral("2TDR"), 106}});
  // Guards the expected lists themselves: 1 + 16 + 8 + 16 + 10 = 51 and 1 + 8 + 16 + 4 + 2 = 31.
  ASSERT_EQ(source.size(), 51u);
  ASSERT_EQ(direct.size(), 31u);

  // Both pop-ups are looked up once, so the loop also relies on a layer change keeping the same
  // widgets.
  auto* input = own->widgetAs<CPopup>("sourcePopup");
  auto* out = own->widgetAs<CPopup>("sourcePopup_2");
  // Layer 0 comes twice, to show that coming back neither adds nor loses rows.
  for (int layer : {0, 2, 1, 3, 0}) {
    show(layer, 4);
    EXPECT_EQ(entriesOf(*input), source) << "layer " << layer;
    EXPECT_EQ(entriesOf(*out), direct) << "layer " << layer;
  }
  EXPECT_EQ(input->columnsCount(), 8);
  EXPECT_EQ(out->columnsCount(), 6);
  EXPECT_EQ(input->popupKind, 150);
  EXPECT_EQ(out->popupKind, 650);
  EXPECT_FALSE(input->isUndoEnable());
  // The pop-up shows the console's patch by its value.
  show(0, 4);
  // Value 41 belongs to row 17, ADAT1; taken as a row number it would show FX1-1.
  consoleStores(mem::kChannelInput, mem::kChannelIn, 4, 41);
  settle();
  EXPECT_EQ(input->text(), QStringLiteral("ADAT1"));
}

TEST_F(PatchPopups, TheSelectKeySelectsTheStripsChannel) {
  ChannelStrip& s = show(2, 9);
  auto* select = s.widgetAs<COnOffButton>("select");
  EXPECT_TRUE(select->selectMode());
  // Layer 2 starts at channel 40, so position 9 is channel 49.
  EXPECT_EQ(select->selectChannel(), 49);
}

}  // namespace
}  // namespace mixertest
