// The channel strip's names: the section images and the addresses that differ by class of
// channel, the index label, the short-name field with its observer, and the two patch pop-ups.
#include "channel_strip.h"

#include <memapi/mem_api_basic.h>
#include <memapi/name_observer.h>
#include <memapi/numbering.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/label_display.h>
#include <widgets/name_editor.h>
#include <widgets/on_off_button.h>
#include <widgets/patch_menus.h>
#include <widgets/popup.h>
#include <widgets/state_display.h>

#include <QPixmap>

namespace {

constexpr int kRemoteStrips = 16;

// String tables of the index label and the name field.
constexpr int kChannelNames = 37;
constexpr int kGroupShortNames = 40;
constexpr int kGroupNames = 41;
constexpr int kStereoInputNames = 42;

// The remote targets that show a DAW's strips.
bool dawTarget(int target) {
  return target == 2 || target == 3 || target == 4 || target == 6;
}

// The section image of each channel type (memapi::ChannelKind 0-8).
constexpr int kSectionImage[] = {0, 0, 5, 1, 2, 2, 2, 4, 3};

// The sections that show the image of the channel's type (HiLight and AUX9_12 keep theirs).
constexpr const char* kTypedSections[] = {"Fader",  "AuxTxt", "AUX1_4", "AUX5_8",  "Ch_ID",
                                          "Source", "Phase",  "Insert", "Routing", "Comp",
                                          "Gate",   "EQ",     "Delay"};

// The addresses of the controls that differ by class of channel.
constexpr char kChannelSolo[] = "FEkSetupSoloChOn/kSoloChOn;1CFEkSetupSoloMasterOn;";
constexpr char kChannelAutoStatus[] =
    "FEkInputAutoStatus/kAutoStatus;08FEkBusAutoStatus/kAutoStatus;0CFEkAUXAutoStatus/"
    "kAutoStatus;08FEkMatrixAutoStatus/kAutoStatus;02FEkStereoAutoStatus/kAutoStatus";
constexpr char kChannelOn[] =
    "FEkInputChannelOn;08FEkBusChannelOn;0CFEkAUXChannelOn;08FEkMatrixChannelOn;"
    "02FEkStereoChannelOn;60FE#kRemote/kRemoteChannelOn1";
constexpr char kChannelFader[] =
    "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;"
    "60FE#kRemote/kRemoteFader1";
constexpr char kChannelName[] =
    "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;"
    "0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;"
    "02FEkStereoOutModuleName/kStOutModuleNameShort1";
constexpr char kRemoteName[] = "%1kSetupRemoteUDFBCName/kRemoteCNameShort1";
// The fixed-channel addresses of the fader-group masters: input masters, output masters.
struct MasterAddresses {
  const char* solo;
  const char* autoStatus;
  const char* on;
  const char* fader;
};
constexpr MasterAddresses kInputMaster = {
    "%1kSetupGroupSoloChOn/kSoloChOn", "%1kInGrpMasterAutoStatus/kAutoStatus",
    "%1kInFaderGrpMaster/kMasterOn", "%1kInFaderGrpMaster/kFader"};
constexpr MasterAddresses kOutputMaster = {
    "%1kSetupGroupSoloMasterOn/kSoloMasterOn", "%1kOutGrpMasterAutoStatus/kAutoStatus",
    "%1kOutFaderGrpMaster/kMasterOn", "%1kOutFaderGrpMaster/kFader"};

constexpr char kSelectAddress[] =
    "FEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;"
    "0CFEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;"
    "02FEkBackupKeySelect/kKeySelectSelCh;10FEkBackupKeySelect/kKeySelectSelRmt1;"
    "10FEkBackupKeySelect/kKeySelectSelRmt2;10FEkBackupKeySelect/kKeySelectSelRmt3;"
    "10FEkBackupKeySelect/kKeySelectSelRmt4";

// The two patch pop-ups: menu, columns and confirmation kind (patch kinds ask "Change Patch?").
struct PatchPopup {
  const char* name;
  widgets::EPatchMenu menu;
  int columns;
  int kind;
};
constexpr PatchPopup kPatchPopups[] = {
    {"sourcePopup", widgets::EPatchMenu::kInputPatch, 8, 150},
    {"sourcePopup_2", widgets::EPatchMenu::kDirectOut, 6, 650},
};

// A channel number in an address: two upper-case hexadecimal digits, as the address grammar
// reads them.
QString code(int n) {
  return QStringLiteral("%1").arg(n & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

void ChannelStrip::setUpPopups() {
  for (const PatchPopup& p : kPatchPopups) {
    auto* popup = widgetAs<CPopup>(p.name);
    if (!popup) continue;
    widgets::shapePatchMenu(*popup, p.menu);
    popup->setColumnsCount(p.columns);
    popup->popupKind = p.kind;
  }
  setAddress("select", tr(kSelectAddress));
}

void ChannelStrip::setChNames() {
  if (!m_api) return;
  if (m_layer < 0) m_layer = 0;
  const int c = m_channel;
  const int type = memapi::new_getChType(c, nullptr);
  const int image = type >= 0 && type < int(std::size(kSectionImage)) ? kSectionImage[type] : 0;
  for (const char* name : kTypedSections)
    if (auto* section = widgetAs<StateDisplayWidget>(name)) section->setValue(image);

  const auto tableText = [this](int table, int index) {
    QString text;
    QPixmap picture;
    m_api->getDisplayStringForValue(index, table, text, picture, index, 0);
    return text;
  };
  QString index;
  if (c >= 0 && c < kFirstRemote) {
    setAddress("solo", QLatin1String(kChannelSolo));
    setAddress("w_auto", QLatin1String(kChannelAutoStatus));
    setAddress("on", QLatin1String(kChannelOn));
    setAddress("onGray", QLatin1String(kChannelOn));
    setAddress("fader", QLatin1String(kChannelFader));
    if (c < kFirstStereoInput) {
      const int n = !m_pairMode ? c : (c % 2 == 0 ? c / 2 : c / 2 + 16);
      index = QString::number(n + 1);
    } else if (c <= kLastInput) {
      index = tableText(kStereoInputNames, c - kFirstStereoInput);
    } else {
      index = tableText(kChannelNames, c);
    }
    setNameField(QString(), true);
    observeName(QLatin1String(kChannelName));
  } else if (c >= kFirstRemote && c <= kLastRemote) {
    dropNameObserver();
    setAddress("solo", QString());
    setAddress("w_auto", QString());
    // The on key and the fader keep the remote strip's own addresses whatever the target (they
    // are hidden unless it is the user-defined layer), so nothing stays bound to the channel the
    // strip showed before.
    setAddress("on", QLatin1String(kChannelOn));
    setAddress("onGray", QLatin1String(kChannelOn));
    setAddress("fader", QLatin1String(kChannelFader));
    index = tableText(kChannelNames, c);
    const int target = remoteTarget();
    if (target == kTargetUserDefined) {
      const long bank =
          modelValue(mem::kSetupRemote, mem::kSetupRemoteBank, m_layer - kRemoteLayer);
      const int nameChannel = (c - kFirstRemote) % kRemoteStrips + kRemoteStrips * int(bank);
      setNameField(QString(), true);
      observeName(QString::fromLatin1(kRemoteName).arg(code(nameChannel)));
    } else {
      setNameField(dawTarget(target) ? QStringLiteral("DAW") : QString(), false);
    }
  } else if (c >= kFirstMaster && c <= kLastMaster) {
    dropNameObserver();
    const bool input = c < kFirstOutputMaster;
    const int i = input ? c - kFirstMaster : c - kFirstOutputMaster;
    const MasterAddresses& a = input ? kInputMaster : kOutputMaster;
    setAddress("solo", QString::fromLatin1(a.solo).arg(code(i)));
    setAddress("w_auto", QString::fromLatin1(a.autoStatus).arg(code(i)));
    setAddress("on", QString::fromLatin1(a.on).arg(code(i)));
    setAddress("onGray", QString::fromLatin1(a.on).arg(code(i)));
    setAddress("fader", QString::fromLatin1(a.fader).arg(code(i)));
    index = tableText(kGroupNames, c - kFirstMaster);
    setNameField(tableText(kGroupShortNames, c - kFirstMaster), false);
  }
  if (auto* label = widgetAs<CLabelDisplay>("chIndex_display")) label->setText(index);
}

// ---- The name field
// --------------------------------------------------------------------------------

void ChannelStrip::setNameField(const QString& text, bool editable) {
  auto* field = widgetAs<CNameEditor>("chName_display");
  if (!field) return;
  field->setReadOnly(!editable);
  if (!editable) field->setText(text);
  if (editable) {
    connect(field, &CNameEditor::acceptEdit, this, &ChannelStrip::handle_fixNameEdit,
            Qt::UniqueConnection);
    connect(field, &CNameEditor::abortEdit, this, &ChannelStrip::handle_abortNameEdit,
            Qt::UniqueConnection);
  }
}

TNameObserver* ChannelStrip::nameObserver() const {
  return m_nameObserver.data();
}

void ChannelStrip::dropNameObserver() {
  delete m_nameObserver.data();
  m_nameObserver = nullptr;
}

void ChannelStrip::observeName(const QString& address) {
  // The observer of the same address stays: the rebinding binds it for the new channel.
  if (m_nameObserver && m_nameObserver->namedAddress() == address) return;
  dropNameObserver();
  auto* observer = new TNameObserver(this, address, 0, TNameObserver::kShortAndLong);
  connect(observer, &TNameObserver::nameChange, this, &ChannelStrip::chName_bridge);
  m_nameObserver = observer;
}

void ChannelStrip::returnNameFocus() {
  QWidget* field = widget(QStringLiteral("chName_display"));
  if (!field || !field->hasFocus()) return;
  field->clearFocus();
  setFocus();
}

void ChannelStrip::handle_fixNameEdit() {
  auto* field = widgetAs<CNameEditor>("chName_display");
  if (!field || !m_nameObserver) return;
  if (field->isModified()) {
    field->setModified(false);
    m_nameObserver->setName(true, field->text());
  }
  returnNameFocus();
}

void ChannelStrip::handle_abortNameEdit() {
  auto* field = widgetAs<CNameEditor>("chName_display");
  if (!field || !m_nameObserver) return;
  field->setText(m_nameObserver->getName(true));
  returnNameFocus();
}

void ChannelStrip::chName_bridge(bool shortName, const QString& name) {
  if (!shortName) return;
  if (auto* field = widgetAs<CNameEditor>("chName_display")) field->setText(name);
}
