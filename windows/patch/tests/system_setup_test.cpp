// The System Setup dialog through the memory API's command: the preferences, the device number
// and the level meter shown and written back on OK only; the host's ports listed with an entry
// each, the port in use found, a port the host no longer lists kept, "Not Assigned" releasing a
// side.
#include "dialog_fixture.h"
#include "system_setup.h"

#include <memapi/system_preferences.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace dialogtest {
namespace {

using Prefs = TSystemPreferences;

const QUuid kPortA(0xa0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
const QUuid kPortB(0xb0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2);
const QUuid kPortC(0xc0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3);
const QUuid kGone(0xd0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4);

QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; box && i < box->count(); ++i) out << box->itemText(i);
  return out;
}

class SystemSetupTest : public DialogFixture {
 protected:
  QComboBox* inputs(QDialog& d) const { return d.findChild<QComboBox*>("combobox_inp_item"); }
  QComboBox* outputs(QDialog& d) const { return d.findChild<QComboBox*>("combobox_iout_tem"); }
  QVariant pref(int id) const { return api->preferences().getProperty(id); }
  void setPref(int id, QVariant v) { ASSERT_EQ(api->preferences().setProperty(id, v), 0); }
  // The port entries as the dialog opened.
  struct Shown {
    QStringList inputs, outputs;
    int currentInput = -1, currentOutput = -1;
  };
  // Runs the command; the hook plays the user, then OK (accept true) or Cancel.
  Shown run(const std::function<void(QDialog&)>& user, bool accept) {
    Shown shown;
    prompter->onDialog([&, accept](QDialog& d) {
      shown = {items(inputs(d)), items(outputs(d)), inputs(d)->currentIndex(),
               outputs(d)->currentIndex()};
      if (user) user(d);
      if (accept)
        d.findChild<QPushButton*>("buttonOk")->click();
      else
        d.findChild<QPushButton*>("buttonCancel")->click();
    });
    api->askUser2systemSetup();
    prompter->onDialog({});
    return shown;
  }
};

TEST_F(SystemSetupTest, WithoutPortsOneEntryAndOkStoresTheNullPort) {
  PortTransport& ports = usePorts();
  const Shown shown = run({}, true);
  EXPECT_EQ(prompter->runs, 1);
  EXPECT_EQ(shown.inputs, QStringList{"Not Assigned"});
  EXPECT_EQ(shown.outputs, QStringList{"Not Assigned"});
  EXPECT_EQ(pref(Prefs::kInputPortId).toString(), QUuid().toString());
  EXPECT_EQ(pref(Prefs::kOutputPortId).toString(), QUuid().toString());
  EXPECT_EQ(pref(Prefs::kInputPortName).toString(), QString());
  EXPECT_EQ(pref(Prefs::kOutputPortName).toString(), QString());
  EXPECT_TRUE(ports.selectedInput().isNull());
  EXPECT_TRUE(ports.selectedOutput().isNull());
  EXPECT_TRUE(api->editorList().isEmpty()) << "the dialog went";
}

// Every port has its entry in list order, markers left out, a nameless one shown by its id; the
// entry chosen stores that port, its name as the host gave it.
TEST_F(SystemSetupTest, EveryListedPortHasItsEntryAndTheChosenOneIsStored) {
  PortTransport& ports = usePorts();
  ports.inputs = {{"3;Desk<[Inp]>", kPortA}, {"1;", kPortB}, {"7;Other In", kPortC}};
  ports.outputs = {{"4;Desk<[Out]>", kPortA}, {"8;Other Out", kPortC}};
  ASSERT_EQ(ports.selectPorts(kPortA, QUuid()), 0);  // the input in use

  const struct {
    const char* what;
    int input, output;
    QUuid inId;
    const char* inName;
    QUuid outId;
    const char* outName;
  } cases[] = {
      {"the port after the nameless one", 3, 2, kPortC, "Other In", kPortC, "Other Out"},
      {"a port with its marker", 2, 1, kPortA, "Desk<[Inp]>", kPortA, "Desk<[Out]>"},
      {"the nameless port", 1, 0, kPortB, "", QUuid(), ""},
  };
  for (const auto& c : cases) {
    const Shown shown = run([&](QDialog& d) {
      inputs(d)->setCurrentIndex(c.input);
      outputs(d)->setCurrentIndex(c.output);
    }, true);
    EXPECT_EQ(shown.inputs, (QStringList{"Not Assigned", kPortB.toString(), "Desk", "Other In"}))
        << c.what;
    EXPECT_EQ(shown.outputs, (QStringList{"Not Assigned", "Desk", "Other Out"})) << c.what;
    EXPECT_EQ(pref(Prefs::kInputPortId).toString(), c.inId.toString()) << c.what;
    EXPECT_EQ(pref(Prefs::kInputPortName).toString(), c.inName) << c.what;
    EXPECT_EQ(pref(Prefs::kOutputPortId).toString(), c.outId.toString()) << c.what;
    EXPECT_EQ(pref(Prefs::kOutputPortName).toString(), c.outName) << c.what;
    EXPECT_EQ(ports.selectedInput(), c.inId) << c.what;
    EXPECT_EQ(ports.selectedOutput(), c.outId) << c.what;
    if (&c == &cases[0]) {
      EXPECT_EQ(shown.currentInput, 2) << "the port in use is current";
      EXPECT_EQ(shown.currentOutput, 0) << "no output port: Not Assigned";
    }
  }
}

// Without ports in use the stored ones are shown, each on its own side.
TEST_F(SystemSetupTest, TheStoredPortsAreShownOnTheirOwnSides) {
  PortTransport& ports = usePorts();
  ports.inputs = {{"1;In A", kPortA}, {"2;In B", kPortB}};
  ports.outputs = {{"3;Out A", kPortA}, {"4;Out B", kPortB}};
  setPref(Prefs::kInputPortId, kPortA.toString());
  setPref(Prefs::kOutputPortId, kPortB.toString());
  const Shown shown = run({}, true);
  EXPECT_EQ(shown.currentInput, 1);
  EXPECT_EQ(shown.currentOutput, 2);
  // Ports the host no longer lists are kept each on its own side.
  ports.inputs.clear();
  ports.outputs.clear();
  setPref(Prefs::kInputPortId, kGone.toString());
  setPref(Prefs::kOutputPortId, kPortC.toString());
  (void)ports.selectPorts(QUuid(), QUuid());
  run({}, true);
  EXPECT_EQ(pref(Prefs::kInputPortId).toString(), kGone.toString());
  EXPECT_EQ(pref(Prefs::kOutputPortId).toString(), kPortC.toString());
}

// A transport whose port selection stores ports of its own in the preferences.
class StoringPorts : public PortTransport {
 public:
  explicit StoringPorts(TSystemPreferences& prefs) : m_prefs(prefs) {}
  long selectPorts(const QUuid& input, const QUuid& output) override {
    QVariant gone(kGone.toString());
    (void)m_prefs.setProperty(Prefs::kInputPortId, gone);
    (void)m_prefs.setProperty(Prefs::kOutputPortId, gone);
    return PortTransport::selectPorts(input, output);
  }

 private:
  TSystemPreferences& m_prefs;
};

TEST_F(SystemSetupTest, TheUsersPortsAreStoredWhateverTheSelectionStored) {
  auto* ports = new StoringPorts(api->preferences());
  api->assignTransport(ports);
  transport = ports;
  ports->inputs = {{"3;Desk<[Inp]>", kPortA}};
  ports->outputs = {{"4;Desk<[Out]>", kPortB}};
  run([&](QDialog& d) {
    inputs(d)->setCurrentIndex(1);
    outputs(d)->setCurrentIndex(1);
  }, true);
  EXPECT_EQ(ports->selectedInput(), kPortA);
  EXPECT_EQ(pref(Prefs::kInputPortId).toString(), kPortA.toString());
  EXPECT_EQ(pref(Prefs::kOutputPortId).toString(), kPortB.toString());
}

// A port in use or stored that the host no longer lists shows as the last entry "N/A - " with
// its stored name, or its id without one, and stays chosen on OK; "Not Assigned" releases it.
TEST_F(SystemSetupTest, APortTheHostNoLongerListsIsKeptUntilAnotherIsChosen) {
  PortTransport& ports = usePorts();
  ports.inputs = {{"2;Desk<[Inp]>", kPortA}};
  setPref(Prefs::kInputPortId, kGone.toString());
  setPref(Prefs::kInputPortName, QStringLiteral("USB In<[Inp]>"));
  setPref(Prefs::kOutputPortId, kGone.toString());
  const Shown shown = run({}, true);
  EXPECT_EQ(shown.inputs, (QStringList{"Not Assigned", "Desk", "N/A - USB In<[Inp]>"}));
  EXPECT_EQ(shown.currentInput, 2);
  EXPECT_EQ(shown.outputs, (QStringList{"Not Assigned", "N/A - " + kGone.toString()}));
  EXPECT_EQ(shown.currentOutput, 1);
  EXPECT_EQ(pref(Prefs::kInputPortId).toString(), kGone.toString());
  EXPECT_EQ(pref(Prefs::kInputPortName).toString(), "USB In<[Inp]>");
  EXPECT_EQ(ports.selectedInput(), kGone);
  EXPECT_EQ(ports.selectedOutput(), kGone);

  run([&](QDialog& d) { inputs(d)->setCurrentIndex(0); }, true);
  EXPECT_EQ(pref(Prefs::kInputPortId).toString(), QUuid().toString());
  EXPECT_EQ(pref(Prefs::kInputPortName).toString(), QString());
  EXPECT_TRUE(ports.selectedInput().isNull()) << "that side released";
  EXPECT_EQ(ports.selectedOutput(), kGone) << "the other kept";
}

// The switches show their preferences and OK writes them; the device number checks its button,
// one outside the buttons checks none and is kept unless a button is checked.
TEST_F(SystemSetupTest, OkWritesThePreferencesAndTheDeviceNumber) {
  usePorts();
  const struct {
    const char* box;
    int preference;
  } switches[] = {{"cs_pc2console", Prefs::kSendChannelSelection},
                  {"cs_console2pc", Prefs::kFollowChannelSelection},
                  {"ls_pc2console", Prefs::kSendLayerSelection},
                  {"ls_console2pc", Prefs::kFollowLayerSelection},
                  {"confirmation_patch", Prefs::kPatchConfirmation},
                  {"confirmation_store", Prefs::kStoreConfirmation},
                  {"confirmation_recall", Prefs::kRecallConfirmation},
                  {"window_control_from_console", Prefs::kWindowControlFromConsole}};
  // Every switch the other way from its default, then each flipped back in the dialog.
  for (const auto& s : switches) setPref(s.preference, pref(s.preference).toInt() ? 0 : 1);
  std::vector<int> before;
  for (const auto& s : switches) before.push_back(pref(s.preference).toInt());

  const struct {
    const char* what;
    int stored;
    int check;  // the device button the user checks, -1 none
    int checkedBefore;
    int after;
  } devices[] = {{"a device number shown", 4, -1, 4, 4},
                 {"another checked", 4, 6, 4, 6},
                 {"one outside the buttons kept", 9, -1, -1, 9},
                 {"one outside replaced by a check", 12, 0, -1, 0}};
  for (const auto& c : devices) {
    setPref(Prefs::kDeviceNumber, c.stored);
    int checkedBefore = -2;
    std::vector<bool> shown;
    run([&](QDialog& d) {
      auto* group = d.findChild<QRadioButton*>("radio_1")->group();
      checkedBefore = group->checkedId();
      if (c.check >= 0) group->button(c.check)->click();
      shown.clear();
      for (const auto& s : switches) {
        auto* box = d.findChild<QCheckBox*>(s.box);
        shown.push_back(box->isChecked());
        box->click();
      }
    }, true);
    EXPECT_EQ(checkedBefore, c.checkedBefore) << c.what;
    EXPECT_EQ(pref(Prefs::kDeviceNumber).toInt(), c.after) << c.what;
    for (size_t i = 0; i < std::size(switches); ++i) {
      EXPECT_EQ(shown[i], before[i] != 0) << switches[i].box;
      EXPECT_EQ(pref(switches[i].preference).toInt(), before[i] ? 0 : 1) << switches[i].box;
      setPref(switches[i].preference, before[i]);
    }
  }
  EXPECT_EQ(api->preferences().deviceNumber(), 0) << "the device byte follows";
}

// Cancel after every kind of change stores nothing, leaves the meters and the ports alone.
TEST_F(SystemSetupTest, CancelStoresNothing) {
  PortTransport& ports = usePorts();
  ports.inputs = {{"2;Desk", kPortA}};
  ports.outputs = {{"3;Desk", kPortA}};
  const bool meterOn = api->isMeterOn();
  api->setDocumentDirty(false);
  run([&](QDialog& d) {
    d.findChild<QRadioButton*>("radio_5")->click();
    d.findChild<QCheckBox*>("confirmation_patch")->click();
    d.findChild<QCheckBox*>("level_meter")->click();
    inputs(d)->setCurrentIndex(1);
    outputs(d)->setCurrentIndex(1);
  }, false);
  EXPECT_EQ(prompter->runs, 1);
  EXPECT_EQ(pref(Prefs::kDeviceNumber).toInt(), 0);
  EXPECT_EQ(pref(Prefs::kPatchConfirmation).toInt(), 0);
  EXPECT_EQ(api->isMeterOn(), meterOn);
  EXPECT_FALSE(api->preferences().hasProperty(Prefs::kInputPortId));
  EXPECT_TRUE(ports.selectedInput().isNull());
  EXPECT_FALSE(api->documentDirty()) << "the session stays unchanged";
}

// The host replaced its port object while the dialog was open: the ports chosen are selected
// on the transport in use when OK is pressed, not on the one the dialog was filled from.
TEST_F(SystemSetupTest, TheChoiceGoesToTheTransportInUseAtOk) {
  PortTransport& before = usePorts();
  before.inputs = {{"2;Desk", kPortA}};
  before.outputs = {{"3;Desk", kPortB}};
  PortTransport* after = nullptr;
  run([&](QDialog& d) {
    inputs(d)->setCurrentIndex(1);
    outputs(d)->setCurrentIndex(1);
    after = &usePorts();
  }, true);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->selectedInput(), kPortA);
  EXPECT_EQ(after->selectedOutput(), kPortB);
  EXPECT_EQ(pref(Prefs::kInputPortId).toString(), kPortA.toString());
}

TEST_F(SystemSetupTest, TheLevelMeterSwitchesTheMeters) {
  usePorts();
  for (bool on : {true, false}) {
    run([&](QDialog& d) {
      auto* meter = d.findChild<QCheckBox*>("level_meter");
      if (meter->isChecked() != on) meter->click();
    }, true);
    EXPECT_EQ(api->isMeterOn(), on);
  }
}

// Help asks the memory API for the console's manual, once however often the dialog was
// initialised (beside the tests there is no manual, so the memory API says it is missing).
TEST_F(SystemSetupTest, HelpOpensTheManualOnce) {
  usePorts();
  run([&](QDialog& d) {
    auto* setup = qobject_cast<SystemSetup*>(&d);
    ASSERT_NE(setup, nullptr);
    setup->postInitialize(*api);
    d.findChild<QPushButton*>("buttonHelp")->click();
  }, false);
  ASSERT_EQ(prompter->questions().size(), 1u);
  EXPECT_TRUE(prompter->questions()[0].text.contains("MD_Sorvik.pdf"))
      << prompter->questions()[0].text.toStdString();
}

TEST_F(SystemSetupTest, WithoutTheMemoryApiNothingIsShown) {
  SystemSetup dialog(page.get());
  dialog.show();
  dialog.execute(nullptr);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(prompter->runs, 0);
  EXPECT_TRUE(dialog.buildProblems().isEmpty()) << dialog.buildProblems().join('\n').toStdString();
}

}  // namespace
}  // namespace dialogtest
