// The channel strip: construction from its form, images and addresses, its initial state, and the
// double click that opens the selected-channel window.
#include "channel_strip.h"

#include "strip_form.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/name_observer.h>
#include <memapi/notifiers.h>

#include <widgets/fader.h>
#include <widgets/form_builder.h>
#include <widgets/meter.h>
#include <widgets/name_editor.h>
#include <widgets/state_display.h>

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

namespace {

// The fader section's pictures: input, bus, AUX, fader-group master, remote, stereo input.
constexpr char kFaderImages[] =
    "FaderInput_sorvik_2.png;FaderBus_sorvik_2.png;FaderAUX_sorvik_2.png;"
    "FaderMasterGroup_sorvik.png;FaderRemote_sorvik.png;FaderStIn_sorvik_2.png";

// The widgets that sit below the automation row, which the strip leaves out.
constexpr const char* kBelowAutomationRow[] = {"select", "solo",           "on",
                                               "onGray", "chName_display", "meter",
                                               "fader",  "fader_display",  "stInMeterRight"};

}  // namespace

// The notifiers are also QObject children of the strip. Deleting one takes it out of its parent's
// child list, so the strip's own destruction does not delete it a second time. Pairs that were
// never created are null, which delete accepts.
TUserAssignableInfo::~TUserAssignableInfo() {
  for (CSimpleNotifier*& n : notifier) {
    delete n;
    n = nullptr;
  }
}

// The order matters: buildFormRows fills m_widgets, and languageChange, makeConnections and init
// all find their widgets there by name. It also assigns m_buildProblems, to which the later steps
// append. The strip ends up unbound, with no memory API and no channel.
ChannelStrip::ChannelStrip(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ChannelStrip"));
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  mixer::setFormFont(*this);
  m_buildProblems = mixer::buildFormRows(*this, mixer::stripFormRows(), m_widgets);
  m_layout = new QGridLayout(this);
  m_layout->setObjectName(QStringLiteral("ChannelStripLayout"));
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->setSpacing(0);
  if (QWidget* whole = widget(QStringLiteral("wholeStrip"))) m_layout->addWidget(whole, 0, 0);

  languageChange();
  resize(minimumSizeHint());
  makeConnections();
  init();
}

ChannelStrip::~ChannelStrip() {
  // The remote layer's notifiers go before the toolkit children they are among.
  m_userAssignable.reset();
}

QWidget* ChannelStrip::widget(const QString& name) const {
  return m_widgets.value(name).data();
}

void ChannelStrip::makeConnections() {
  m_buildProblems << mixer::connectFormLinks(
      mixer::stripFormLinks(), [this](const QString& name) -> QObject* { return widget(name); });
}

// Gives the built widgets their images, texts and addresses. Problems are appended, not replaced,
// so a repeated call reports the same ones again.
void ChannelStrip::languageChange() {
  setWindowTitle(tr("Mixer"));
  for (const mixer::FormSection& s : mixer::stripSections()) {
    if (!s.imageStem) continue;
    auto* section = widgetAs<StateDisplayWidget>(s.name);
    if (!section) {
      m_buildProblems << QStringLiteral("no section %1").arg(QLatin1String(s.name));
      continue;
    }
    // The stem replaces the place marker wherever it occurs in the shared pattern, so one pattern
    // yields the whole image list of each section.
    section->setImageList(
        QString::fromLatin1(mixer::sectionImageOrder()).arg(QLatin1String(s.imageStem)));
  }
  m_buildProblems << mixer::applyFormBindings(
      mixer::stripFormBindings(), [this](const QString& name) -> QObject* { return widget(name); },
      [](const char* text) { return tr(text); });
  // All three AUX rows get the same text; its %1 is not filled in here.
  for (const char* aux : {"CompositeAux1", "CompositeAux2", "CompositeAux3"})
    if (QWidget* w = widget(QLatin1String(aux)))
      widgets::FormBuilder::setFromText(*w, QStringLiteral("altNamedAddress"),
                                        QStringLiteral("FEkInputAUX/kAUX%1On"));
  if (QWidget* router = widget(QStringLiteral("CompositeRouter"))) {
    // Expands a pattern for 1 to 8: "CS_Routing%1On.png" becomes
    // "CS_Routing1On.png;CS_Routing2On.png" and so on up to "CS_Routing8On.png".
    const auto numbered = [](const char* pattern) {
      QStringList names;
      for (int n = 1; n <= 8; ++n) names << QString::fromLatin1(pattern).arg(n);
      return names.join(QLatin1Char(';'));
    };
    // The second set of pictures is named, not numbered, so its lists are written out. All three
    // must keep the same order of eight: LY_RC, for example, is fifth in each.
    const struct {
      const char* property;
      QString list;
    } lists[] = {
        {"offImageList", numbered("CS_Routing%1Off.png")},
        {"onImageList", numbered("CS_Routing%1On.png")},
        {"trackingImageList", numbered("CS_Routing%1track.png")},
        {"offImageList2",
         QStringLiteral("LY_RLOff.png;LY_RROff.png;LY_RLsOff.png;LY_RRsOff.png;LY_RCOff.png;"
                        "LY_RBsOff.png;LY_RLfeOff.png;LY_RSOff.png")},
        {"onImageList2",
         QStringLiteral("LY_RLON.png;LY_RROn.png;LY_RLsOn.png;LY_RRsOn.png;LY_RCOn.png;"
                        "LY_RBsOn.png;LY_RLfeOn.png;LY_RSOn.png")},
        {"trackingImageList2",
         QStringLiteral("LY_RLDown.png;LY_RRDown.png;LY_RLsDown.png;LY_RRsDown.png;"
                        "LY_RCDown.png;LY_RBsDown.png;LY_RLfeDown.png;LY_RSDown.png")},
        {"childNamedAddressPrefix", QStringLiteral("kRoutingBus%1")},
    };
    for (const auto& l : lists)
      if (!widgets::FormBuilder::setFromText(*router, QLatin1String(l.property), l.list))
        m_buildProblems << QStringLiteral("CompositeRouter: %1").arg(QLatin1String(l.property));
  }
}

// Puts the strip in its unbound state, then closes the gap left by the automation row. Runs once,
// from the constructor: the moves below are relative, so another run would shift the widgets up by
// a further 10 pixels.
void ChannelStrip::init() {
  if (QWidget* name = widget(QStringLiteral("chName_display"))) {
    widgets::setNameFieldColours(*name);
  }
  m_api = nullptr;
  m_nameObserver = nullptr;
  m_channel = -1;
  m_position = 0;
  // No real layer is -2, so the first layerChanged is not dropped as a repeat. It also differs
  // from the -1 that pairModeChanged writes to force a rebinding.
  m_layer = -2;
  m_state = 0;
  m_auxTxtHidden = false;
  setSurroundShown(false);
  m_userAssignable.reset();
  m_channelGroup = nullptr;
  m_pendingLayerChanges = 0;
  m_stInMeterRight = nullptr;
  if (auto* fader = widgetAs<StateDisplayWidget>("Fader")) {
    fader->setImageList(tr(kFaderImages));
    // 301 - 10 = 291 pixels; the widgets below the row move up by the same 10.
    fader->setFixedHeight(kFaderFormHeight - kAutomationRowHeight);
  }
  for (const char* name : kBelowAutomationRow)
    if (QWidget* w = widget(QLatin1String(name))) w->move(w->x(), w->y() - kAutomationRowHeight);
  if (QWidget* automation = widget(QStringLiteral("w_auto"))) automation->hide();
  if (auto* meter = widgetAs<CMeter>("meter")) {
    // Read after the move above, so the rectangle already has the shifted position, and before any
    // rebinding can change the meter for a stereo input.
    m_meterRect = meter->geometry();
    m_meterImage = meter->meterImage();
  }
}

// ---- Double click ------------------------------------------------------------------------------

void ChannelStrip::openSelectedChannel(int ch) {
  // With a limit of 57, the remote channels (58 to 73) and the masters (74 to 85) open nothing,
  // nor does a strip still at -1.
  if (!m_api || ch < 0 || ch > kLastSelectableChannel) return;
  m_api->editor_selectedChannel_helper2(ch);
}

void ChannelStrip::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  // Tests the strip's own channel first, so a strip showing a remote channel or a master opens
  // nothing whatever its fader is bound to. openSelectedChannel then checks the number taken from
  // the fader.
  if (!m_api || m_channel < 0 || m_channel > kLastSelectableChannel) return;
  // The channel the fader is bound to: its segment's start and its channel within it.
  int ch = m_channel;
  // Until the fader is ready, the strip's own channel is used.
  if (auto* fader = widgetAs<CFader>("fader"); fader && fader->memAPIReady())
    ch = fader->segmentStart() + fader->channel();
  openSelectedChannel(ch);
}

// A double click on the index label opens the strip's own channel without asking the fader. The
// event is not consumed, so the label still receives it.
bool ChannelStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      watched == widget(QStringLiteral("chIndex_display")))
    openSelectedChannel(m_channel);
  return QWidget::eventFilter(watched, event);
}

// ---- Helpers -----------------------------------------------------------------------------------

long ChannelStrip::modelValue(unsigned long global, unsigned long param, int ch) const {
  // ch is not always a channel: posChannelGet also passes the remote layer's index or a bank
  // number here.
  return m_api ? m_api->getIndParam(global, param, ch, 0) : 0;
}

int ChannelStrip::notifierValue(CSimpleNotifier* notifier) const {
  return notifier ? notifier->getValue() : 0;
}

void ChannelStrip::setAddress(const char* control, const QString& address) {
  QWidget* w = widget(QLatin1String(control));
  // A control the form lacks, or one already deleted, is skipped.
  if (!w) return;
  // The same address again needs no new parse: the rebinding binds it for the new channel.
  if (auto* proxy = dynamic_cast<TMemProxy*>(w); proxy && proxy->namedAddress() == address) return;
  // Also reached by a widget that is not a TMemProxy, whose present address cannot be compared.
  widgets::FormBuilder::setFromText(*w, QStringLiteral("namedAddress"), address);
}

void ChannelStrip::showWidget(const char* name, bool shown) {
  if (QWidget* w = widget(QLatin1String(name))) w->setVisible(shown);
}
