// The selected-channel window's smaller states: the grey on key while solo mutes the channel,
// the library keys of an extra view, the channel name editor and the channel list of the pair
// mode; and postInitialize's share of them and of the AUX send column.
#include "selected_channel.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/name_observer.h>
#include <memapi/notifiers.h>

#include <widgets/hardware_widget.h>
#include <widgets/name_editor.h>
#include <widgets/on_off_button.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

namespace {

// The long and short names of every kind of channel, the remote layers' names last.
constexpr char kNameAddress[] =
    "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;"
    "0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;"
    "02FEkStereoOutModuleName/kStOutModuleNameShort1;60FEkSetupRemoteUDFBCName";
constexpr int kFirstNameParam = 0;

constexpr int kLastInputChannel = 39;
constexpr int kChannelStringTable = 50;

constexpr const char* kLibraryButtons[] = {"cs_libraryButton", "gate_libraryButton",
                                           "comp_libraryButton", "eq_libraryButton"};

}  // namespace

void SelectedChannel::postInitializeAuxAndPairing() {
  createAuxNotifiers();
  m_nameObserver = new TNameObserver(this, QLatin1String(kNameAddress), kFirstNameParam,
                                     TNameObserver::kShortAndLong);
  connect(m_nameObserver, &TNameObserver::nameChange, this, &SelectedChannel::chName_bridge);
  if (auto* editor = widgetAs<CNameEditor>("customname_display")) {
    connect(editor, &CNameEditor::acceptEdit, this, &SelectedChannel::handle_fixNameEdit);
    connect(editor, &CNameEditor::abortEdit, this, &SelectedChannel::handle_abortNameEdit);
  }
}

// ---- Solo ------------------------------------------------------------------------------------

void SelectedChannel::handle_soloStatusChanged() {
  auto* on = widgetAs<COnOffButton>("onButton");
  auto* grey = widgetAs<COnOffButton>("onButton_Gray");
  // An on key bound to no channel stays as the binding left it.
  if (!on || !grey || !on->memAPIReady()) return;
  auto value = [this](const char* key) {
    CSimpleNotifier* n = m_notifiers.value(QLatin1String(key));
    return n ? n->getValue() : CSimpleNotifier::kNoValue;
  };
  const int n = on->segmentStart() + on->channel();
  bool muted = value("channelOn") == 0;
  if (!muted && n <= kLastInputChannel) {
    const int mode = value("soloMode");
    muted = value("soloStatus") == 1 && (mode == 0 || mode == 3) && value("soloTotal") == 0 &&
            value("soloSafe") == 0;
  }
  on->setVisible(!muted);
  grey->setVisible(muted);
}

// ---- Library keys ----------------------------------------------------------------------------

void SelectedChannel::updateLibraryButton() {
  auto* hw = widgetAs<CHardwareWidget>("HARDWARE");
  const bool view = hw && hw->hasFlag(CHardwareWidget::kSlave);
  for (const char* name : kLibraryButtons) {
    const QString button = QLatin1String(name);
    if (QWidget* key = widget(button)) key->setVisible(!view);
    if (QWidget* cover = widget(button + QLatin1String("Disable"))) cover->setVisible(view);
  }
}

// ---- Channel name ----------------------------------------------------------------------------

void SelectedChannel::chName_bridge(bool isShort, const QString& name) {
  if (isShort) return;
  if (auto* editor = widgetAs<CNameEditor>("customname_display")) editor->setText(name);
}

void SelectedChannel::returnNameFocus() {
  auto* editor = widgetAs<CNameEditor>("customname_display");
  if (!editor || !editor->hasFocus()) return;
  editor->clearFocus();
  setFocus(Qt::OtherFocusReason);
}

void SelectedChannel::handle_fixNameEdit() {
  auto* editor = widgetAs<CNameEditor>("customname_display");
  if (!m_nameObserver || !editor) return;
  if (editor->isModified()) {
    const QString text = editor->text();
    // Written once: the focus leaving the editor below accepts again.
    editor->setModified(false);
    m_nameObserver->setName(false, text);
  }
  returnNameFocus();
}

void SelectedChannel::handle_abortNameEdit() {
  auto* editor = widgetAs<CNameEditor>("customname_display");
  if (!m_nameObserver || !editor) return;
  editor->setText(m_nameObserver->getName(false));
  returnNameFocus();
}

// ---- Pair mode -------------------------------------------------------------------------------

void SelectedChannel::handle_pairModeChanged() {
  handle_gateKeyInChange(0);
  CSimpleNotifier* pair0 = m_notifiers.value(QStringLiteral("pairMode0"));
  CSimpleNotifier* pair1 = m_notifiers.value(QStringLiteral("pairMode1"));
  auto* selector = widgetAs<CPopup>("cPopup7");
  if (!pair0 || !pair1 || !selector) return;
  // A pair mode counts when it reads 1: no other reading picks a table outside the four.
  const int on0 = pair0->getValue() == 1 ? 1 : 0;
  const int on1 = pair1->getValue() == 1 ? 1 : 0;
  selector->setTableId(kChannelStringTable + on0 + 2 * on1);
  selector->setSelectText(m_channel);
}
