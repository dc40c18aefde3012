// The stereo master panel: construction from its form, its notifiers and binding, the scene
// display, the SEL and ON keys, the surround meter sets, the sound-mode selector and the online
// indicator.
#include "sorvik_stereo_panel.h"

#include "master_rules.h"
#include "stereo_panel_form.h"

#include <widgets/form_builder.h>
#include <widgets/hardware_widget.h>
#include <widgets/meter.h>
#include <widgets/on_off_button.h>

#include <memapi/mem_api_basic.h>
#include <memapi/mem_api_types.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>

#include <vector>

namespace {

constexpr char kSceneFont[] = "Meridane Big Font";
constexpr int kSceneFontSize = 14;

// The notifiers of postInitialize and the slots they report to.
struct PanelNotifier {
  const char* address;
  const char* slot;
};
// SLOT() makes plain strings that are matched at run time, so renaming a slot still compiles and
// breaks the report. The last scene and its edit flag share one slot, which rereads both.
const PanelNotifier kNotifiers[] = {
    {"00kBackupMemoryScene/kMemSceneLast", SLOT(handleSceneChange(int))},
    {"00kBackupMemoryScene/kMemSceneEditFlag", SLOT(handleSceneChange(int))},
    {"00kBackupKeySelect/kKeySelectSelCh", SLOT(handleSelectChange(int))},
    {"00kSceneSurroundMode/kSurroundMode", SLOT(handle_surroundModeChanged(int))},
};
// %1 is the bus and %2 the parameter: bus 5 in 5.1 gives "05kSetupSurrBusAssign/kSurr51BusAssign".
constexpr char kBusAssignAddress[] = "0%1kSetupSurrBusAssign/%2";
constexpr const char* kBusAssignParams[] = {"kSurr31BusAssign", "kSurr51BusAssign",
                                            "kSurr61BusAssign"};
constexpr char kDspOnAddress[] = "00kStereoChannelDSPOn/kChannelOn";
// Also listed in kNotifiers: that notifier switches the meter sets, the one made from this
// constant switches the sound-mode keys.
constexpr char kSurroundModeAddress[] = "00kSceneSurroundMode/kSurroundMode";

// The buses a surround mode assigns (3-1, 5.1, 6.1), and its assignment parameter.
struct SurroundAssignment {
  int mode;
  unsigned long param;
  int buses;
};
// The mode numbers are also the indexes into mixer::kMeterSets. Mode 0 has no entry, so going to
// stereo gives no meter a new address.
constexpr SurroundAssignment kAssignments[] = {
    {1, mem::kSurr31BusAssign, 4},
    {2, mem::kSurr51BusAssign, 6},
    {3, mem::kSurr61BusAssign, 7},
};

}  // namespace

SorvikStereoPanel::SorvikStereoPanel(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("SorvikStereoPanel"));
  mixer::setFormFont(*this);
  // Fills m_widgets, which each later lookup by name depends on, so it comes before the fonts,
  // keys, bindings and links.
  m_buildProblems = mixer::buildFormRows(*this, mixer::stereoPanelRows(), m_widgets);
  if (QWidget* scene = widget(QStringLiteral("scene_display"))) {
    QFont big = scene->font();
    big.setFamily(QLatin1String(kSceneFont));
    big.setPointSize(kSceneFontSize);
    scene->setFont(big);
  }
  // The sound-mode keys by their numbers; one of the two is on (the keys' own click only ever
  // checks a key, so the group's exclusive mode, which unchecks through it, would not serve).
  m_soundModeGroup = new QButtonGroup(this);
  m_soundModeGroup->setObjectName(QStringLiteral("soundModeGroup"));
  m_soundModeGroup->setExclusive(false);
  // Indexed by button id, so the order must follow kStereoButton (0) and kSurroundButton (1).
  const char* const modeKeys[] = {"stereoRadioButton", "surrRadioButton"};
  for (int id = kStereoButton; id <= kSurroundButton; ++id) {
    if (auto* key = widgetAs<QAbstractButton>(modeKeys[id]))
      m_soundModeGroup->addButton(key, id);
    else
      m_buildProblems << QStringLiteral("no sound-mode key %1").arg(id);
  }
  connect(m_soundModeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) checkSoundModeButton(id);
  });

  languageChange();
  // At least 134 by 703, more if the layout needs it. During this constructor the call reaches
  // QWidget's minimumSizeHint(), not an override in a derived class.
  resize(QSize(kDesignedWidth, kDesignedHeight).expandedTo(minimumSizeHint()));
  m_buildProblems << mixer::connectFormLinks(
      mixer::stereoPanelLinks(), [this](const QString& named) -> QObject* {
        // An empty name stands for the panel itself, which is how a link reaches the panel's own
        // slots.
        return named.isEmpty() ? static_cast<QObject*>(this) : widget(named);
      });
  init();
}

SorvikStereoPanel::~SorvikStereoPanel() = default;

// Null for an unknown name and also for a widget since deleted, because the table holds QPointers;
// callers test the result.
QWidget* SorvikStereoPanel::widget(const QString& name) const {
  return m_widgets.value(name).data();
}

// The constructor runs this once the widgets exist. Each further run appends its problems to
// m_buildProblems without clearing the earlier ones.
void SorvikStereoPanel::languageChange() {
  setWindowTitle(tr("Form2"));
  m_buildProblems << mixer::applyFormBindings(
      mixer::stereoPanelBindings(),
      [this](const QString& name) -> QObject* { return widget(name); },
      [](const char* text) { return tr(text); });
}

// A null m_api marks the panel as not yet bound: model values read as 0, and the sound-mode and
// online slots do nothing.
void SorvikStereoPanel::init() {
  m_api = nullptr;
  m_groupMasterMuteNotifier = nullptr;
}

int SorvikStereoPanel::shownMeterSet() const {
  // Tests isHidden() rather than isVisible(), so a set counts as shown even while the window
  // around the panel is not on screen.
  for (int mode = 0; mode < mixer::kSurroundModes; ++mode)
    if (QWidget* set = widget(QLatin1String(mixer::kMeterSets[mode])); set && !set->isHidden())
      return mode;
  return -1;
}

// The 0 returned before binding is a usable state for the callers: surround mode 0 is stereo, and
// last scene 0 displays as " Ud ".
long SorvikStereoPanel::modelValue(unsigned long global, unsigned long param, int channel) const {
  return m_api ? m_api->getIndParam(global, param, channel, 0) : 0;
}

void SorvikStereoPanel::setShown(const char* name, bool shown) {
  if (QWidget* w = widget(QLatin1String(name))) w->setVisible(shown);
}

// ---- Binding ----------------------------------------------------------------------------------

void SorvikStereoPanel::createNotifiers(TMemAPIBasic& api) {
  for (const PanelNotifier& n : kNotifiers)
    CSimpleNotifier::Create(api, this, QString::fromLatin1(n.address), -1, n.slot);
  // 8 buses by 3 parameters make 24 notifiers, all on one slot. The assignments of the modes not
  // in use are followed too.
  for (int bus = 0; bus < mixer::kBuses; ++bus)
    for (const char* param : kBusAssignParams)
      CSimpleNotifier::Create(
          api, this, QString::fromLatin1(kBusAssignAddress).arg(bus).arg(QLatin1String(param)), -1,
          SLOT(handle_SetupSurrBusAssign(int)));
  // Kept in a member because its slot takes no argument and reads the value back through this
  // pointer.
  m_groupMasterMuteNotifier = CSimpleNotifier::Create(api, this, QString::fromLatin1(kDspOnAddress),
                                                      -1, SLOT(handleGroupMasterMuteChanged()));
}

void SorvikStereoPanel::postInitialize(TMemAPIBasic& api) {
  // A second call would double the notifiers and connections, so the first API given stays for the
  // panel's life.
  if (m_api) return;
  // Set before anything is bound, since the slots that the notifiers call read the model through
  // m_api.
  m_api = &api;
  if (auto* hardware = widgetAs<CHardwareWidget>("HARDWARE"))
    connect(hardware, &CHardwareWidget::connectionChanged, this,
            &SorvikStereoPanel::handleConnectionChange);
  createNotifiers(api);
  api.connectOnlineOfflineMenuItem(this, SLOT(handle_onlineOfflineMenuItem(bool)));
  if (auto* indicator = widgetAs<QAbstractButton>("master_online_indicator"))
    connect(indicator, &QAbstractButton::clicked, this,
            &SorvikStereoPanel::handleButtonStateChanged);
  // Every control and notifier at channel 0; each notifier reports the console's state once.
  api.assignServerChannel(this, 0);
  // Must follow the assignment of the whole panel, which puts the fader at channel 0 with the
  // other controls; in the reverse order 56 would be lost.
  if (QWidget* fader = widget(QStringLiteral("master_stereo_fader")))
    api.assignServerChannel(fader, kStereoMaster);
  // Run once by hand to put the keys in their starting state. The notifier below is made after the
  // panel was assigned its channel, so it names channel 0 itself.
  handleSurroundChanged(int(modelValue(mem::kSceneSurroundMode, mem::kSurroundMode, 0)));
  CSimpleNotifier::Create(api, this, QString::fromLatin1(kSurroundModeAddress), 0,
                          SLOT(handleSurroundChanged(int)));
}

void SorvikStereoPanel::meterNameAddress(TMemAPIBasic& api, CMeter* meter, int bus) {
  // Null for a bus outside 0-7; the meter then keeps the address it has, as the return comes
  // before the disconnect.
  const char* address = mixer::meterAddressOfBus(bus);
  if (!meter || !address) return;
  meter->disconnectMemAPI();
  meter->setNamedAddress(QString::fromLatin1(address));
  api.assignServerChannel(meter, bus);
}

// ---- Scene, SEL, ON -----------------------------------------------------------------------------

void SorvikStereoPanel::handleSceneChange(int) {
  // The argument does not tell which of the two notifiers reported, so both values are read again.
  const bool edited = modelValue(mem::kBackupMemoryScene, mem::kMemSceneEditFlag, 0) != 0;
  const long last = modelValue(mem::kBackupMemoryScene, mem::kMemSceneLast, 0);
  if (auto* scene = widgetAs<QLabel>("scene_display"))
    scene->setText(mixer::sceneDisplayText(last, edited));
}

void SorvikStereoPanel::handleSelectChange(int channel) {
  // Either side of the stereo master, 56 or 57, reaches the SEL key; other channels are not passed
  // on from here.
  if (channel != kStereoMaster && channel != kStereoMasterRight) return;
  if (auto* select = widgetAs<COnOffButton>("master_select"))
    select->handleStateChangedSilent(channel);
}

void SorvikStereoPanel::handleGroupMasterMuteChanged() {
  // Before postInitialize there is no notifier, and the grey key is the one shown. The two keys
  // share one place, so one is always shown as the other is hidden.
  const bool on = m_groupMasterMuteNotifier && m_groupMasterMuteNotifier->getValue() != 0;
  setShown("on", on);
  setShown("onGray", !on);
}

// ---- Surround -----------------------------------------------------------------------------------

void SorvikStereoPanel::handle_SetupSurrBusAssign(int) {
  // A single changed assignment can move more than one meter, so the whole current mode is applied
  // again.
  handle_surroundModeChanged(int(modelValue(mem::kSceneSurroundMode, mem::kSurroundMode, 0)));
}

void SorvikStereoPanel::handle_surroundModeChanged(int mode) {
  // Hiding all four sets first means that just one is visible at the end, whichever was shown
  // before.
  for (const char* set : mixer::kMeterSets) setShown(set, false);
  if (m_api) {
    for (const SurroundAssignment& a : kAssignments) {
      if (a.mode != mode) continue;
      std::vector<long> assigned;
      for (int bus = 0; bus < a.buses; ++bus)
        assigned.push_back(modelValue(mem::kSetupSurrBusAssign, a.param, bus));
      // In 5.1 with buses 0-5 assigned to channels 1, 0, 2, 3, 4, 5, busOf[0] is 1 and busOf[1] is
      // 0: the left meter moves to bus 1 and the right one to bus 0.
      const std::array<int, 8> busOf = mixer::surroundBusTable(assigned);
      for (const mixer::SurroundMeter& m : mixer::surroundMeters())
        if (m.mode == mode)
          meterNameAddress(*m_api, widgetAs<CMeter>(m.meter), busOf[size_t(m.surroundChannel)]);
    }
  }
  // A mode outside 1-3 falls back to the stereo set. Without an API the set is still switched,
  // with its meters' addresses left alone.
  const bool surround = mode >= 1 && mode < mixer::kSurroundModes;
  setShown(mixer::kMeterSets[surround ? mode : 0], true);
}

void SorvikStereoPanel::handleSurroundChanged(int mode) {
  if (mode == 0) {
    // In stereo the disabled picture takes the place of the surround key, so that key cannot be
    // clicked.
    setShown("surrRadioButtonDisable", true);
    setShown("surrRadioButton", false);
    checkSoundModeButton(kStereoButton);
    // Needed as well as the check mark: checking a key from code does not emit clicked(), the
    // signal that otherwise leads here.
    setStereoMode();
  } else {
    // Entering a surround mode just offers the key again; the sound mode stays as it is until the
    // user chooses.
    setShown("surrRadioButton", true);
    setShown("surrRadioButtonDisable", false);
  }
}

// Checking a key emits idToggled, which calls this again. The nested call finds both keys already
// as wanted, and setChecked() emits nothing for an unchanged state, so the recursion ends there.
void SorvikStereoPanel::checkSoundModeButton(int button) {
  if (!m_soundModeGroup) return;
  for (QAbstractButton* key : m_soundModeGroup->buttons())
    key->setChecked(m_soundModeGroup->id(key) == button);
}

void SorvikStereoPanel::setStereoMode() {
  if (m_api) m_api->setSoundMode(kSoundStereo);
}

void SorvikStereoPanel::setSurroundMode() {
  if (m_api) m_api->setSoundMode(kSoundSurround);
}

// ---- Online -------------------------------------------------------------------------------------

void SorvikStereoPanel::handleConnectionChange(int connected) {
  auto* indicator = widgetAs<COnOffButton>("master_online_indicator");
  if (!indicator) return;
  auto* hardware = widgetAs<CHardwareWidget>("HARDWARE");
  // Lit when all four conditions hold; a nonzero argument alone is not enough. The order also
  // keeps null hardware or a null API from being used.
  indicator->setOn(connected != 0 && hardware && hardware->hasFlag(CHardwareWidget::kOnline) &&
                   m_api && m_api->online());
}

void SorvikStereoPanel::handle_onlineOfflineMenuItem(bool on) {
  if (!m_api) return;
  // Comes before the refresh, which reads online() back. With no hardware online, the request
  // still reaches the API but the indicator goes dark.
  m_api->setOnline(on);
  handleConnectionChange(on ? 1 : 0);
}

void SorvikStereoPanel::handleButtonStateChanged() {
  if (auto* indicator = widgetAs<COnOffButton>("master_online_indicator"))
    handle_onlineOfflineMenuItem(indicator->isOn());
}
