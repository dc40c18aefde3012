// The selected-channel window: construction, its initial state, the covers of its panels and the
// library, pairing and group-undo slots.
#include "selected_channel.h"

#include "form_connections.h"
#include "form_table.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/numbering.h>
#include <memapi/prompter.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/hardware_widget.h>
#include <widgets/name_editor.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>
#include <widgets/popup_item.h>
#include <widgets/state_display.h>

#include <QBuffer>
#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace {

// Only a family name: if no such font is installed, Qt substitutes another, and the font-dependent
// size hint used in the constructor can change with it.
constexpr char kFormFont[] = "Meridane Dot Font 1";
// The form's designed size, raised to its minimum size hint.
constexpr int kDesignedWidth = 1050;
constexpr int kDesignedHeight = 1214;

// The widgets whose sizes the window takes for its own.
constexpr const char* kSizedBy[] = {"frame21", "faderPanel", "remoteChannel", "channel_select"};

// Colour of the covers over the gate, compressor, insert, link, pair, delay, phase and input-patch
// panels; kCoverColourB serves the solo, small-fader, direct, auto and AUX ones.
const QColor kCoverColourA(83, 94, 116);
const QColor kCoverColourB(100, 100, 100);

// One value for the whole process: a change made through setChannelSettleDelay() is seen by every
// window that asks for the delay afterwards.
int g_channelSettleDelay = SelectedChannel::kChannelSettleDelay;

}  // namespace

int SelectedChannel::channelSettleDelay() {
  return g_channelSettleDelay;
}

void SelectedChannel::setChannelSettleDelay(int ms) {
  g_channelSettleDelay = ms;
}

// The order of the steps matters: the widgets are built first, because the texts, the connections
// and init() find them by name. The builder's problems are assigned before anything is appended to
// the list, since an assignment made later would drop the earlier entries.
SelectedChannel::SelectedChannel(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("SelectedChannel"));
  QFont f = font();
  f.setFamily(QLatin1String(kFormFont));
  f.setPointSize(8);
  setFont(f);

  widgets::FormBuilder builder(*this);
  builder.build(channel::formRows());
  for (auto it = builder.widgets().cbegin(); it != builder.widgets().cend(); ++it)
    m_widgets.insert(it.key(), it.value());
  m_buildProblems = builder.problems();
  for (const char* sized : kSizedBy)
    if (!widget(QLatin1String(sized)))
      m_buildProblems << QStringLiteral("%1: no widget, though the window takes its size")
                             .arg(QLatin1String(sized));

  // Fills m_bindingProblems, which the next line takes over, and sets the captions before the
  // minimum size hint is read.
  languageChange();
  m_buildProblems << m_bindingProblems;
  // The larger value wins in each direction: a hint of 1100 by 900 gives a window of 1100 by 1214.
  resize(minimumSizeHint().expandedTo(QSize(kDesignedWidth, kDesignedHeight)));
  makeConnections();
  init();
}

SelectedChannel::~SelectedChannel() {
  destroy();
}

// An unknown name and a widget already deleted both give null, because the table holds QPointers.
// Callers must test the result.
QWidget* SelectedChannel::widget(const QString& name) const {
  return m_widgets.value(name).data();
}

QRect SelectedChannel::geometryOf(const char* name) const {
  const QWidget* w = widget(QLatin1String(name));
  return w ? w->geometry() : QRect();
}

void SelectedChannel::makeConnections() {
  // The connection table names its widgets by text, so the lookup is passed in as a function. What
  // cannot be connected ends up among the build problems.
  m_buildProblems << channel::makeFormConnections(
      *this, [this](const QString& name) { return widget(name); });
}

void SelectedChannel::init() {
  if (QWidget* editor = widget(QStringLiteral("customname_display")))
    widgets::setNameFieldColours(*editor);
  setFixedSize(size());
  m_covers.clear();
  m_previousKind = -1;
  m_notifiers.clear();
  // The final size is frame21 and the fader panel side by side, at the fader panel's height. With
  // widths of 300 and 500 the window is 800 wide; a missing widget counts as 0.
  setFixedSize(geometryOf("frame21").width() + geometryOf("faderPanel").width(),
               geometryOf("faderPanel").height());
  if (auto* scale = widgetAs<StateDisplayWidget>("faderScaleState")) scale->setValue(0);
  cover("auxBlankGroup", true, kCoverColourB);
  // Starts with the input group shown and the output group hidden.
  setFaderMuteQXEnabled(false);
  if (auto* knee = widgetAs<StateDisplayWidget>("stateKneeWidth")) knee->setValue(0);
  init_auxSendObj();
}

void SelectedChannel::destroy() {
  // The covers are children of the panels' parents, not of the panels. One that Qt has already
  // deleted reads as null here, and deleting null does nothing.
  for (const QPointer<QWidget>& overlay : std::as_const(m_covers)) delete overlay.data();
  m_covers.clear();
  m_channel = -1;
}

// Swaps a panel for a plain coloured sibling in the same place, or back again. The caller must
// keep the returned pointer and pass it in next time: uncovering deletes the overlay and returns
// null, so the old pointer is dead after that call.
QWidget* SelectedChannel::blankWidget(bool blank, QWidget& panel, QWidget* overlay,
                                      QColor& colour) {
  if (!blank) {
    delete overlay;
    panel.show();
    return nullptr;
  }
  // An overlay that exists already is kept as it is, so covering twice makes no second one, and a
  // new colour or panel geometry takes effect only after the panel has been uncovered.
  if (!overlay) {
    overlay = new QWidget(panel.parentWidget());
    overlay->setObjectName(QStringLiteral("blankWidget"));
    QPalette p = overlay->palette();
    p.setBrush(QPalette::Window, colour);
    overlay->setPalette(p);
    overlay->setAutoFillBackground(true);
    const QString name = panel.objectName();
    QRect r = panel.geometry();
    // These three covers are drawn 5 pixels inside the panel on every side: a panel at 10, 20 of
    // 100 by 60 gets a cover at 15, 25 of 90 by 50.
    if (name == QLatin1String("gateBlankGroup") || name == QLatin1String("compBlankGroup") ||
        name == QLatin1String("insBlankGroup"))
      r = QRect(r.x() + 5, r.y() + 5, r.width() - 10, r.height() - 10);
    overlay->setGeometry(r);
    overlay->setFocusPolicy(Qt::ClickFocus);
    overlay->show();
  }
  panel.hide();
  return overlay;
}

// Stores the result of blankWidget() under the panel's name, so the next call finds the present
// overlay. After uncovering the entry stays with a null pointer. A panel the window lacks is
// passed over.
void SelectedChannel::cover(const char* panelName, bool blank, const QColor& colour) {
  const QString name = QString::fromLatin1(panelName);
  QWidget* panel = widget(name);
  if (!panel) return;
  QColor c = colour;
  m_covers.insert(name, blankWidget(blank, *panel, m_covers.value(name).data(), c));
}

// This setter and the compressor's take the enabled state and negate it for cover(): false lays
// the cover over the panel.
void SelectedChannel::setGatePanelEnabled(bool enabled) {
  cover("gateBlankGroup", !enabled, kCoverColourA);
}
void SelectedChannel::setCompPanelEnabled(bool enabled) {
  cover("compBlankGroup", !enabled, kCoverColourA);
}
// From here through setAuto() the argument goes to cover() unchanged, so true covers the panel
// even where the name says Enabled.
void SelectedChannel::setInsertControlsEnabled(bool blank) {
  cover("insBlankGroup", blank, kCoverColourA);
}
void SelectedChannel::setLink(bool blank) {
  cover("linkGroup", blank, kCoverColourA);
}
void SelectedChannel::setPair(bool blank) {
  cover("pairBlank", blank, kCoverColourA);
}
void SelectedChannel::setPairA_P(bool blank) {
  cover("pairBlank01", blank, kCoverColourA);
}
void SelectedChannel::setDelayControlsEnabled(bool blank) {
  cover("gainMixGroup", blank, kCoverColourA);
}
void SelectedChannel::setDelayBtnControlEnabled(bool blank) {
  cover("delayBlankGroup", blank, kCoverColourA);
}
void SelectedChannel::setDelayRoundControlEnabled(bool blank) {
  cover("delayTimeGroup", blank, kCoverColourA);
}
void SelectedChannel::setPhaseControlsEnabled(bool blank) {
  cover("phaseBlankGroup", blank, kCoverColourA);
}
void SelectedChannel::setInputPatchEnabled(bool blank) {
  cover("inputPatchBlank", blank, kCoverColourA);
}
void SelectedChannel::setSolo(bool blank) {
  cover("blankSoloGroup", blank, kCoverColourB);
}
void SelectedChannel::setSmallFaderAux(bool blank) {
  cover("faderPanelSmall", blank, kCoverColourB);
}
void SelectedChannel::setDirect(bool blank) {
  cover("directBlankGroup", blank, kCoverColourB);
}
void SelectedChannel::setAuto(bool blank) {
  cover("autoBlankGroup", blank, kCoverColourB);
}

// The two groups are alternatives: showing one hides the other, so exactly one of them is set
// visible when both exist.
void SelectedChannel::setFaderMuteQXEnabled(bool outputs) {
  if (QWidget* out = widget(QStringLiteral("faderMuteGroupQX"))) out->setVisible(outputs);
  if (QWidget* in = widget(QStringLiteral("inputGroupA_P"))) in->setVisible(!outputs);
}

void SelectedChannel::setFaderScale(bool input) {
  if (auto* scale = widgetAs<StateDisplayWidget>("faderScaleState")) scale->setValue(input ? 1 : 0);
}

// ---- Library, pairing, group undo -----------------------------------------------------------

void SelectedChannel::doLibrary() {
  // The library slots do nothing while m_api is null, as it is from construction until a memory
  // API is attached.
  if (m_api) m_api->editor_ChannelLibrary_helper(-1);
}
void SelectedChannel::doGateLibrary() {
  if (m_api) m_api->editor_GateLibrary_helper(-1);
}
void SelectedChannel::doCompLibrary() {
  if (m_api) m_api->editor_CompLibrary_helper(-1);
}
void SelectedChannel::doEQLibrary() {
  if (m_api) m_api->editor_EqLibrary_helper(-1);
}

void SelectedChannel::doPairing(int ch) {
  // Channels above 71 have no pairing dialog, so the call ends before anything modal is announced.
  if (!m_api || ch > 71) return;
  // The console's window commands wait while the message or the dialog is up.
  const TMemAPIBasic::TModalDialog busy(*m_api);
  int local = 0;
  // Only an AUX has a follow-surround flag: its pair follows the surround setting.
  if (m_api->new_getChType(m_channel, &local) == memapi::kChKindAux &&
      m_api->getIndParam(mem::kAUXPair, mem::kPairFS, local, 0) > 0) {
    // Rounds down to the even AUX of the pair and counts from 1: local 4 and local 5 both give 5,
    // so the message names AUX5 and AUX6.
    const int first = (local & ~1) + 1;
    m_api->prompter().message(this, TPrompter::Kind::Critical, m_api->componentName(),
                              tr("AUX%1 and AUX%2 are Follow Surround.").arg(first).arg(first + 1));
    return;
  }
  m_api->doPairingDialog(ch, this);
}

// Files one undo step that covers a whole group of controls, so that a single undo takes all of
// them back together. Names without a widget, or whose widget is no TMemProxy, are left out; if
// none remains, no step is filed.
void SelectedChannel::pushUndoOf(const char* const* names, int count) {
  if (!m_api) return;
  std::vector<TMemProxy*> proxies;
  for (int i = 0; i < count; ++i)
    if (auto* p = dynamic_cast<TMemProxy*>(widget(QString::fromLatin1(names[i]))))
      proxies.push_back(p);
  if (proxies.empty()) return;
  QBuffer* entry =
      TMemAPIBasic::save4undo(proxies.data(), static_cast<int>(proxies.size()), 0);
  // 0 (the entry replaced an equal top) and 1 (filed) both leave the step undoable.
  if (entry) (void)m_api->pushUndoObject(entry, true, true, false);
}

void SelectedChannel::pushUndo_InFaderGrp() {
  static const char* const names[] = {"radioA", "radioB", "radioC", "radioD",
                                      "radioE", "radioF", "radioG", "radioH"};
  // The count must equal the length of the array, as pushUndoOf() receives a bare pointer and
  // cannot check it.
  pushUndoOf(names, 8);
}
void SelectedChannel::pushUndo_InMuteGrp() {
  static const char* const names[] = {"radioI", "radioJ", "radioK", "radioL",
                                      "radioM", "radioN", "radioO", "radioP"};
  pushUndoOf(names, 8);
}
void SelectedChannel::pushUndo_OutFaderGrp() {
  static const char* const names[] = {"radioQ", "radioR", "radioS", "radioT"};
  pushUndoOf(names, 4);
}
void SelectedChannel::pushUndo_OutMuteGrp() {
  static const char* const names[] = {"radioU", "radioV", "radioW", "radioX"};
  pushUndoOf(names, 4);
}
