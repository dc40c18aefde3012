// The channel strip's sections: the hideable sections and their layout, the strip's set-up by
// the memory API, and the display rules after every rebinding (which controls a kind of channel
// shows, the solo display, the sound mode, the meter columns).
#include "channel_strip.h"

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/meter.h>
#include <widgets/text_slider.h>

#include <QScrollArea>

namespace {

// The sections in top-to-bottom order and whether each can be hidden; AUX9_12 only on strips of
// type 0 (for other types it is hidden for good and not listed).
struct SectionRow {
  const char* name;
  bool hideable;
};
// The order fixes both the stacking and the bit each hideable section gets in the state word:
// Source is bit 0, Gate bit 4, AUX9_12 bit 10. The AUX sections must stay the last hideable ones,
// because updateLayers finds them by counting back from the end.
constexpr SectionRow kSectionOrder[] = {
    {"HiLight", false}, {"Source", true}, {"Routing", true}, {"Phase", true},   {"Insert", true},
    {"Gate", true},     {"Comp", true},   {"EQ", true},      {"Delay", true},   {"Ch_ID", false},
    {"AuxTxt", false},  {"AUX1_4", true}, {"AUX5_8", true},  {"AUX9_12", true}, {"Fader", false},
};
constexpr char kWideAuxSection[] = "AUX9_12";
constexpr int kWideAuxStripType = 0;
constexpr char kGroupName[] = "ChGroup Unique Name";
// The scroll view's frame around the group, both sides together.
constexpr int kScrollFrame = 4;

// The controls a stereo input does without; other channels show those the binding bound.
constexpr const char* kMonoOnlyControls[] = {
    "chnlDirectButton",  "sourcePopup_2", "insertButton", "gateButton",  "cThresholdMeter2",
    "routingTextSlider", "compButton",    "cCompCurve1",  "delayButton", "delayTextSlider"};

// The solo modes in which a channel that is neither soloed nor solo safe is silenced.
bool silencingSoloMode(int mode) {
  return mode == 0 || mode == 3;
}

}  // namespace

// ---- The set-up ---------------------------------------------------------------------------------

void ChannelStrip::postInitialize(TMemAPIBasic& api) {
  // setChNames and setShowHide return at once while this pointer is null, so it is set before
  // anything else.
  m_api = &api;
  m_pairMode = false;
  if (QWidget* index = widget(QStringLiteral("chIndex_display"))) index->installEventFilter(this);
  if (QWidget* name = widget(QStringLiteral("chName_display")))
    name->setFocusPolicy(Qt::ClickFocus);
  m_pairMode = modelValue(mem::kScenePairMode, mem::kPairMode, 0) != 0;
  // Deleting the old notifier first keeps a second initialization from leaving two that call the
  // same slot. Deleting a null pointer does nothing on the first call.
  delete m_pairModeNotifier.data();
  m_pairModeNotifier =
      CSimpleNotifier::Create(api, this, QStringLiteral("00kScenePairMode/kPairMode"), -1,
                              SLOT(handle_pairModeNotifier(int)));
  if (CSimpleNotifier* fs = api.fsNotifier())
    connect(fs, &CSimpleNotifier::valueChanged, this, &ChannelStrip::handle_sampleFreqChanged,
            Qt::UniqueConnection);
  createNotifiers(api);
  setUpPopups();
}

void ChannelStrip::createNotifiers(TMemAPIBasic& api) {
  // Pairs each notifier member with its address and slot, so one loop can replace them all. Five
  // rows share handle_soloStatusChanged, which reads all its inputs afresh and so need not know
  // which one changed.
  const struct {
    QPointer<CSimpleNotifier>* notifier;
    const char* address;
    const char* slot;
  } rows[] = {
      {&m_soloOnNotifier, "FEkSetupSoloChOn/kSoloChTotalOn", SLOT(handle_soloStatusChanged())},
      {&m_soloSafeNotifier, "FEkSetupSoloChOn/kSoloChSafe", SLOT(handle_soloStatusChanged())},
      {&m_channelOnNotifier,
       "FEkInputChannelDSPOn/kChannelOn;08FEkBusChannelDSPOn/kChannelOn;0CFEkAUXChannelDSPOn/"
       "kChannelOn;08FEkMatrixChannelDSPOn/kChannelOn;02FEkStereoChannelDSPOn/kChannelOn",
       SLOT(handle_soloStatusChanged())},
      {&m_soloStatusNotifier, "00kSetupSolo/kSoloStatus", SLOT(handle_soloStatusChanged())},
      {&m_soloInOutNotifier, "00kBackupSolo/kSoloInOutGlobal", SLOT(handle_soloStatusChanged())},
      {&m_surroundModeNotifier, "00kSceneSurroundMode/kSurroundMode",
       SLOT(handle_surroundModeChanged())},
      {&m_stInLRNotifiers[0], "00kBackupKeySelect/kKeySelectSelStIn1", SLOT(handle_StInLR())},
      {&m_stInLRNotifiers[1], "00kBackupKeySelect/kKeySelectSelStIn2", SLOT(handle_StInLR())},
      {&m_stInLRNotifiers[2], "00kBackupKeySelect/kKeySelectSelStIn3", SLOT(handle_StInLR())},
      {&m_stInLRNotifiers[3], "00kBackupKeySelect/kKeySelectSelStIn4", SLOT(handle_StInLR())},
  };
  for (const auto& row : rows) {
    delete row.notifier->data();
    // Unbound until the strip's rebinding binds everything below it.
    *row.notifier = CSimpleNotifier::Create(api, this, QLatin1String(row.address), -1, row.slot);
  }
}

// ---- The section model --------------------------------------------------------------------------

void ChannelStrip::setStripType(int type) {
  m_stripType = type;
  // The lists are rebuilt from nothing, but m_state is kept. Its bits keep their meaning across
  // types because the one section that depends on the type, AUX9_12, has the highest bit.
  m_uiLayers.clear();
  m_hideableLayers.clear();
  m_layerMasks.clear();
  for (const SectionRow& row : kSectionOrder) {
    QWidget* section = widget(QLatin1String(row.name));
    if (qstrcmp(row.name, kWideAuxSection) == 0 && type != kWideAuxStripType) {
      if (section) section->hide();
      continue;
    }
    setUILayer(section, row.hideable);
  }
}

void ChannelStrip::setUILayer(QWidget* section, bool hideable) {
  if (!section) return;
  m_uiLayers.append(section);
  if (!hideable) return;
  // The mask is appended before the section, so size() is still the new section's index. With four
  // sections listed, Gate gets 1u << 4, or 0x10. A missing section takes no bit, and those after
  // it move down by one.
  m_layerMasks.append(1u << m_hideableLayers.size());
  m_hideableLayers.append(section);
}

int ChannelStrip::getNumLayers() const {
  return int(m_hideableLayers.size());
}

QString ChannelStrip::GetLayerName(int n) const {
  if (n < 0 || n >= m_hideableLayers.size()) return QString();
  return m_hideableLayers[n]->objectName();
}

bool ChannelStrip::isLayerHidden(int n) const {
  if (n < 0 || n >= m_layerMasks.size()) return false;
  return (m_state & m_layerMasks[n]) != 0;
}

void ChannelStrip::Hide(int n, bool hide) {
  // Changes only the state bit and ignores an index out of range. Nothing moves on screen until
  // updateLayers runs, which is what collapseLayer adds.
  if (n < 0 || n >= m_layerMasks.size()) return;
  if (hide)
    m_state |= m_layerMasks[n];
  else
    m_state &= ~m_layerMasks[n];
}

void ChannelStrip::collapseLayer(int n, bool hide) {
  Hide(n, hide);
  updateLayers();
}

void ChannelStrip::setState(unsigned s) {
  if (s == m_state) return;
  m_state = s;
  updateLayers();
}

void ChannelStrip::updateLayers() {
  ++m_layouts;
  // The AUX sections: the last two hideable ones, or three on a strip of type 0.
  const int auxSections = m_stripType == kWideAuxStripType ? 3 : 2;
  // The size test keeps the countdown from reaching a negative index. With 11 hideable sections on
  // type 0 the loop tests 10, 9 and 8; with 10 on another type it tests 9 and 8.
  bool allAuxHidden = m_hideableLayers.size() >= auxSections;
  for (int i = 0; i < auxSections && allAuxHidden; ++i)
    allAuxHidden = isLayerHidden(int(m_hideableLayers.size()) - 1 - i);
  // Stacks the sections without gaps, whatever their places in the form. With the form's heights
  // and everything shown on type 0, y ends at 649, not the form's 655, because the gaps before
  // Routing and Fader close up.
  int y = 0;
  for (QWidget* section : std::as_const(m_uiLayers)) {
    const int n = int(m_hideableLayers.indexOf(section));
    if (n >= 0 && isLayerHidden(n)) continue;
    // AuxTxt is the caption of the AUX sections and has no state bit. It gives up its space only
    // when all of them are hidden.
    if (section->objectName() == QLatin1String("AuxTxt")) {
      m_auxTxtHidden = allAuxHidden;
      if (m_auxTxtHidden) continue;
    }
    section->move(0, y);
    y += section->height();
  }
  m_sectionsHeight = y;

  QScrollArea* view = nullptr;
  for (QWidget* w = parentWidget(); w && !view; w = w->parentWidget())
    view = qobject_cast<QScrollArea*>(w);
  if (!m_channelGroup)
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
      if (w->objectName() == QLatin1String(kGroupName)) {
        m_channelGroup = w;
        break;
      }
  QWidget* whole = widget(QStringLiteral("wholeStrip"));
  // Strips in the same scroll view share its size, so the first one to reach a new height resizes
  // group and view. For y = 649 the limit becomes 653, and the other strips find it already set.
  if (view && m_channelGroup && whole && view->maximumHeight() != y + kScrollFrame) {
    const int width = kStripsPerLayer * whole->width();
    m_channelGroup->setFixedSize(width, y);
    view->setMaximumSize(width + kScrollFrame, y + kScrollFrame);
    view->resize(view->maximumSize());
  }

  for (int n = 0; n < m_hideableLayers.size(); ++n)
    m_hideableLayers[n]->setVisible(!isLayerHidden(n));
  if (QWidget* header = widget(QStringLiteral("AuxTxt"))) header->setVisible(!m_auxTxtHidden);
}

// ---- Display rules
// --------------------------------------------------------------------------------

void ChannelStrip::setShowHide() {
  if (!m_api) return;
  const int c = m_channel;
  showWidget("display_common", c >= 0 && c <= kLastInput);
  // Shows the common controls first, then hides those the kind of channel lacks, so a strip that
  // changes from a remote or master back to an input regains them.
  for (const char* name : {"solo", "select", "fader", "meter", "fader_display"})
    showWidget(name, true);
  if (c >= kFirstRemote && c <= kLastRemote) {
    for (const char* name : {"meter", "solo", "w_auto"}) showWidget(name, false);
    if (remoteTarget() != kTargetUserDefined)
      for (const char* name : {"select", "fader", "fader_display"}) showWidget(name, false);
  } else if (c >= kFirstMaster && c <= kLastMaster) {
    for (const char* name : {"meter", "select"}) showWidget(name, false);
  }
  const bool stereoInput = c >= kFirstStereoInput && c <= kLastInput;
  // Stereo inputs hide these outright. On other channels only a bound control is shown again; an
  // unbound one keeps its present visibility, so this must run after the rebinding.
  for (const char* name : kMonoOnlyControls) {
    QWidget* w = widget(QLatin1String(name));
    if (!w) continue;
    if (stereoInput) {
      w->hide();
    } else if (auto* proxy = dynamic_cast<TMemProxy*>(w); proxy && proxy->isBound()) {
      w->show();
    }
  }
}

void ChannelStrip::handle_soloStatusChanged() {
  const int c = m_channel;
  bool grey = false;
  bool none = false;
  if (c >= 0 && c <= kLastInput) {
    // A channel that is off is grey whatever the solo state. One that is on turns grey only if
    // solo status is 1, the mode silences, and it is neither soloed nor solo safe.
    if (notifierValue(m_channelOnNotifier) == 0) {
      grey = true;
    } else if (notifierValue(m_soloStatusNotifier) != 1) {
      grey = false;
    } else if (!silencingSoloMode(notifierValue(m_soloInOutNotifier))) {
      grey = false;
    } else {
      grey = notifierValue(m_soloOnNotifier) == 0 && notifierValue(m_soloSafeNotifier) == 0;
    }
  } else if (c >= kFirstRemote && c <= kLastRemote) {
    none = remoteTarget() != kTargetUserDefined;
  } else {
    grey = notifierValue(m_channelOnNotifier) == 0;
  }
  // The two keys lie on the same spot, so at most one is shown. A remote strip outside the
  // user-defined target shows neither.
  showWidget("on", !none && !grey);
  showWidget("onGray", !none && grey);
}

void ChannelStrip::setSurroundShown(bool shown) {
  m_surroundShown = shown;
  auto* pan = widgetAs<CDial>("pan");
  QWidget* frame = widget(QStringLiteral("surroundFrame"));
  QWidget* lfe = widget(QStringLiteral("layer_surroundLFE"));
  auto* display = widgetAs<CLabelDisplay>("display_common");
  // Channels above the last input have neither pan nor surround control, so both are hidden and
  // the text links stay as they are.
  if (m_channel > kLastInput) {
    if (pan) pan->hide();
    if (frame) frame->hide();
    return;
  }
  if (!shown) {
    if (pan) {
      pan->show();
      if (display)
        connect(pan, &CDial::textualValueChange, display, &CLabelDisplay::setText,
                Qt::UniqueConnection);
      // Called after the connect, so that the display is already listening to whatever the dial
      // emits.
      pan->emitValueChanges(false);
    }
    if (frame) frame->hide();
    if (lfe && display)
      disconnect(lfe, SIGNAL(textualValueChange(QString)), display, SLOT(setText(QString)));
    return;
  }
  if (lfe && display)
    connect(lfe, SIGNAL(textualValueChange(QString)), display, SLOT(setText(QString)),
            Qt::UniqueConnection);
  if (frame) frame->show();
  // The LFE control needs more than surround being shown: it appears only from surround mode 2
  // upwards.
  if (lfe) lfe->setVisible(modelValue(mem::kSceneSurroundMode, mem::kSurroundMode, 0) >= 2);
  if (pan) {
    pan->hide();
    if (display) disconnect(pan, &CDial::textualValueChange, display, &CLabelDisplay::setText);
  }
}

void ChannelStrip::handle_surroundModeChanged() {
  setSurroundShown(surroundModeActive());
}

void ChannelStrip::handle_sampleFreqChanged(int) {
  if (auto* delay = widgetAs<CTextSlider>("delayTextSlider")) delay->reloadMemoryAPIValues();
}

CMeter* ChannelStrip::stInMeterRight() const {
  return m_stInMeterRight.data();
}

void ChannelStrip::prepareMeter(bool stereoInput) {
  auto* meter = widgetAs<CMeter>("meter");
  if (!meter || !m_meterRect.isValid()) return;
  // The existence of the right meter records the present layout, so repeated calls with the same
  // kind of channel change nothing.
  if (stereoInput && !m_stInMeterRight) {
    // Two columns, each a pixel narrower than the form's: the meter's picture without its last
    // column, so that each meter's picture is its size.
    const QPixmap narrow = m_meterImage.copy(0, 0, m_meterRect.width() - 1, m_meterRect.height());
    meter->disconnectMemAPI();
    meter->setMeterImage(narrow);
    meter->move(m_meterRect.left() - 1, m_meterRect.top());
    meter->setChMode(CMeter::evenCh);
    auto* right = new CMeter(meter->parentWidget(), "stInMeterRight");
    right->setMeterImage(narrow);
    // With the form's meter at x 32 and 3 wide, each column is 2 wide: the left one covers 31 and
    // 32, pixel 33 stays free, and the right one starts at 31 + 2 + 1 = 34.
    right->move(meter->x() + meter->width() + 1, meter->y());
    right->setNamedAddress(meter->namedAddress());
    right->setChMode(CMeter::oddCh);
    // A child created after its parent is shown starts hidden. isVisibleTo copies the left meter's
    // own setting even while the strip itself is off screen.
    right->setVisible(meter->isVisibleTo(meter->parentWidget()));
    m_stInMeterRight = right;
    m_widgets.insert(right->objectName(), right);
  } else if (!stereoInput && m_stInMeterRight) {
    m_stInMeterRight->disconnectMemAPI();
    delete m_stInMeterRight.data();
    // The name entry goes along with the deleted meter, so no later lookup can find it.
    m_widgets.remove(QStringLiteral("stInMeterRight"));
    meter->disconnectMemAPI();
    meter->setChMode(CMeter::anyCh);
    meter->setMeterImage(m_meterImage);
    meter->move(m_meterRect.topLeft());
  }
}
