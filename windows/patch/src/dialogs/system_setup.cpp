/*
 * Loads the stored preferences, the meter state and the MIDI ports into a form, runs it modally
 * and writes the answers back after OK. postInitialize must come before execute, which reaches
 * everything through the memory API stored there. execute takes one snapshot of each port list;
 * fillPorts turns it into combo box entries and a parallel vector of codes, and chosenPort later
 * decodes the selected entry against the same snapshot. After a cancel, or when the dialog or the
 * memory API is gone once the run ends, execute writes nothing.
 */
#include "system_setup.h"

#include <memapi/midi_ports.h>
#include <memapi/prompter.h>
#include <memapi/stream_utils.h>
#include <memapi/system_preferences.h>
#include <memapi/transport.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>

#include <memory>

namespace {

using Prefs = TSystemPreferences;

// The check boxes and the preferences they show.
const struct {
  // Object name of the check box. If the form has no such box, loading and storing both skip the
  // pair, so the preference keeps its value.
  const char* box;
  // Written back as 1 or 0, while any nonzero stored number loads as checked.
  int preference;
} kSwitches[] = {
    {"cs_pc2console", Prefs::kSendChannelSelection},
    {"cs_console2pc", Prefs::kFollowChannelSelection},
    {"ls_pc2console", Prefs::kSendLayerSelection},
    {"ls_console2pc", Prefs::kFollowLayerSelection},
    {"confirmation_patch", Prefs::kPatchConfirmation},
    {"confirmation_store", Prefs::kStoreConfirmation},
    {"confirmation_recall", Prefs::kRecallConfirmation},
    {"window_control_from_console", Prefs::kWindowControlFromConsole},
};

// The markers the host puts into its port names to tell the directions apart.
constexpr char kInputMarker[] = "<[Inp]>";
// fillPorts strips the marker from the text of a listed port only; the name chosenPort returns for
// storing still has it.
constexpr char kOutputMarker[] = "<[Out]>";

// The host's port list of one direction, freed (every name, then the array) on every way out.
class TPortList {
 public:
  TPortList(IMIDIPortAccessor* ports, bool output) { TMIDITransport::MIDIPorts(ports, output, &m_list); }
  ~TPortList() { safe_release1(m_list); }
  // Two copies would own the same names and array and free them twice.
  TPortList(const TPortList&) = delete;
  TPortList& operator=(const TPortList&) = delete;
  const tagMPPORTDATA& list() const { return m_list; }

 private:
  // Zeroed before the constructor body runs, so a call that fills in nothing leaves an empty list.
  tagMPPORTDATA m_list{};
};

QString nameOf(const tagMPPORTENTRY& entry) {
  // Without a length, fromUtf16 reads up to the terminating zero; a null name becomes an empty
  // string.
  return entry.name ? QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.name)) : QString();
}

void store(Prefs& prefs, int id, QVariant value) {
  (void)prefs.setProperty(id, value);
}

}  // namespace

SystemSetup::SystemSetup(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_form(*this) {
  setObjectName(QLatin1String(name ? name : "SystemSetup"));
  setModal(modal);
  setSizeGripEnabled(true);
  m_form.build(dialogform::systemSetupRows());
  languageChange();
  resize(QSize(kDesignedWidth, kDesignedHeight).expandedTo(minimumSizeHint()));
  m_form.connect(dialogform::systemSetupLinks());
}

void SystemSetup::languageChange() {
  setWindowTitle(tr("System Setup"));
  m_form.applyTexts(dialogform::systemSetupRows(), "SystemSetup");
}

void SystemSetup::postInitialize(TMemAPIBasic& api) {
  // A second connection would make one click on Help call doHelp twice.
  if (m_api) return;
  m_api = &api;
  if (auto* help = m_form.get<QAbstractButton>("buttonHelp"))
    connect(help, &QAbstractButton::clicked, &api, &TMemAPIBasic::doHelp);
}

// Entry n of the box and element n of the result always belong together, so each addItem has its
// push_back. With ports A and B listed and B current, the result is {-1, 0, 1} and index 2 is
// selected. With an unlisted port current it is {-1, 0, 1, -2} and index 3 is selected.
std::vector<int> SystemSetup::fillPorts(QComboBox& box, const tagMPPORTDATA& list,
                                        const QString& marker, const QUuid& current,
                                        const QString& storedName) {
  std::vector<int> entries;
  box.clear();
  box.addItem(tr("Not Assigned"));
  entries.push_back(kNoPort);
  box.setCurrentIndex(0);
  bool matched = false;
  for (std::uint32_t i = 0; list.entries && i < list.count; ++i) {
    const tagMPPORTENTRY& entry = list.entries[i];
    const QUuid id = Guid2QUuid(entry.id);
    QString shown = nameOf(entry);
    shown.remove(marker);
    // A port without a name of its own is shown by its id, so that every port has its entry.
    if (shown.isEmpty()) shown = id.toString();
    box.addItem(shown);
    entries.push_back(int(i));
    // If the host lists the same id twice, both get an entry but the first one is selected.
    if (!matched && id == current) {
      matched = true;
      box.setCurrentIndex(box.count() - 1);
    }
  }
  // A null current id means no port was chosen, so the box stays on "Not Assigned" and gets no
  // "N/A - " entry.
  if (!matched && !current.isNull()) {
    box.addItem(tr("N/A - ") + (storedName.isEmpty() ? current.toString() : storedName));
    entries.push_back(kKeptPort);
    box.setCurrentIndex(box.count() - 1);
  }
  return entries;
}

SystemSetup::PortChoice SystemSetup::chosenPort(const QComboBox& box,
                                                const std::vector<int>& entries,
                                                const tagMPPORTDATA& list,
                                                const PortChoice& kept) const {
  const int index = box.currentIndex();
  // A box without a selection has index -1; that counts as the kept port, so the former choice
  // survives instead of being cleared.
  const int entry = index >= 0 && size_t(index) < entries.size() ? entries[size_t(index)] : kKeptPort;
  if (entry == kNoPort) return {};
  // The negative codes are dealt with before the cast, which would turn them into huge unsigned
  // numbers.
  if (entry == kKeptPort || !list.entries || std::uint32_t(entry) >= list.count) return kept;
  // The name as the host listed it, its direction marker included.
  return {Guid2QUuid(list.entries[entry].id), nameOf(list.entries[entry])};
}

void SystemSetup::execute(IMIDIPortAccessor* ports) {
  if (!m_api) {
    close();
    return;
  }
  TMemAPIBasic& api = *m_api;
  Prefs& prefs = api.preferences();

  // The device number checks its button; one outside the buttons checks none.
  if (QButtonGroup* device = m_form.buttons(QStringLiteral("console_device_id"))) {
    if (QAbstractButton* b = device->button(prefs.getProperty(Prefs::kDeviceNumber).toInt())) {
      b->setChecked(true);
    } else if (QAbstractButton* checked = device->checkedButton()) {
      // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
      // for this one step. With nothing checked, checkedId() is -1 after OK and the stored number
      // is left alone.
      device->setExclusive(false);
      checked->setChecked(false);
      device->setExclusive(true);
    }
  }
  for (const auto& s : kSwitches)
    if (auto* box = m_form.get<QCheckBox>(s.box))
      box->setChecked(prefs.getProperty(s.preference).toInt() != 0);
  if (auto* meter = m_form.get<QCheckBox>("level_meter")) meter->setChecked(api.isMeterOn());

  // Both lists must live until chosenPort has run after the dialog, because the codes in the entry
  // vectors are indexes into them.
  const TPortList inputs(ports, false);
  const TPortList outputs(ports, true);

  // The ports in use: the transport's, else the stored ones.
  const std::shared_ptr<TMIDIProxyInOut> link = api.transport();
  PortChoice input{link ? link->portIdentity(0) : QUuid(),
                   prefs.getProperty(Prefs::kInputPortName).toString()};
  PortChoice output{link ? link->portIdentity(1) : QUuid(),
                    prefs.getProperty(Prefs::kOutputPortName).toString()};
  // A null id from the transport is replaced by the stored one as well, not only a missing
  // transport. The name comes from the preferences in either case.
  if (input.id.isNull()) input.id = prefs.getGUID(false);
  if (output.id.isNull()) output.id = prefs.getGUID(true);

  auto* inputBox = m_form.get<QComboBox>("combobox_inp_item");
  auto* outputBox = m_form.get<QComboBox>("combobox_iout_tem");
  if (!inputBox || !outputBox) return;
  const std::vector<int> inputEntries = fillPorts(*inputBox, inputs.list(),
                                                  QLatin1String(kInputMarker), input.id, input.name);
  const std::vector<int> outputEntries = fillPorts(
      *outputBox, outputs.list(), QLatin1String(kOutputMarker), output.id, output.name);

  // The dialog runs its own event loop, in which this object or the memory API can be destroyed.
  // self is tested first, since m_api is a member and may be read only while the dialog exists;
  // prefs and api are used again only after both tests.
  const QPointer<SystemSetup> self(this);
  const int result = api.prompter().runDialog(*this);
  if (!self || !m_api || result != QDialog::Accepted) return;

  if (QButtonGroup* device = m_form.buttons(QStringLiteral("console_device_id")))
    if (device->checkedId() >= 0) store(prefs, Prefs::kDeviceNumber, device->checkedId());
  for (const auto& s : kSwitches)
    if (auto* box = m_form.get<QCheckBox>(s.box))
      store(prefs, s.preference, box->isChecked() ? 1 : 0);
  if (auto* meter = m_form.get<QCheckBox>("level_meter")) api.setMeterOn(meter->isChecked());

  const PortChoice in = chosenPort(*inputBox, inputEntries, inputs.list(), input);
  const PortChoice out = chosenPort(*outputBox, outputEntries, outputs.list(), output);
  // "Not Assigned" arrives here as a null id and an empty name, so the former port is overwritten
  // rather than left in place.
  store(prefs, Prefs::kInputPortId, in.id.toString());
  store(prefs, Prefs::kInputPortName, in.name);
  store(prefs, Prefs::kOutputPortId, out.id.toString());
  store(prefs, Prefs::kOutputPortName, out.name);
  // The transport of now: the one shown may have been detached while the dialog ran.
  if (const std::shared_ptr<TMIDIProxyInOut> now = api.transport())
    (void)now->selectPorts(in.id, out.id);
  // The choice is the user's whatever the selection did meanwhile.
  store(prefs, Prefs::kInputPortId, in.id.toString());
  store(prefs, Prefs::kOutputPortId, out.id.toString());
}
