// The selected-channel window's AUX send column: the widgets that show a fixed send (its on key
// and the fixed-level picture) and a paired one (the pan of the pair in the even send's place),
// the AUX type and pair notifiers, and the switching between those states.
#include "selected_channel.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/on_off_button.h>
#include <widgets/param_control.h>
#include <widgets/pixmap_switcher.h>

#include <QLabel>
#include <QPalette>

namespace {

constexpr char kColumnFont[] = "Meridane Dot Font 1";
constexpr int kColumnFontPoints = 8;

const QColor kDisplayText(165, 207, 211);
const QColor kDisplayBack(49, 50, 119);
const QColor kPanLabelText(255, 255, 255);
const QColor kPanLabelBack(100, 100, 100);

constexpr char kOnOff[] = "CHax_19-1.png";
constexpr char kOnTracking[] = "CHax_19-2.png";
constexpr char kOnOn[] = "CHax_19-3.png";
// The position in the list is the picture number given to setCurrentImage: 0 and 1 show the same
// file, and 2 shows the other one. kUnpairedPicture and kPairedPicture must be kept in step with
// this order.
constexpr char kPairBackImages[] = "CHax_3-1.png;CHax_3-1.png;CHax_3-2.png";
constexpr char kPanDialImages[] = "SC_matrixPanDial.png";
// Indexed by the state number of the on key, which is connected straight to setCurrentImage.
// States 0 and 1 share a picture, so only state 2 looks different.
constexpr char kFixedDialImages[] = "4410_CHgt_8-1.png;4410_CHgt_8-1.png;4434_CHgt_8-25.png";
constexpr char kImagePrefix[] = "images/";

constexpr int kPanTable = 4;
constexpr int kPanDialImageRows = 31;
constexpr int kPanLabelIndent = 10;
// The pair bar sits under the even send's dial.
constexpr int kPairBackDx = -8;
constexpr int kPairBackDy = 28;
constexpr int kPairBackWidth = 43;
constexpr int kPairBackHeight = 5;
// The pictures of the pair bar.
constexpr int kUnpairedPicture = 0;
constexpr int kPairedPicture = 2;

// One address for each pair, in pair order. If kAuxPairs grows, the new entries are null pointers
// and the compiler does not complain, so extend this list together with it.
constexpr const char* kPanAddresses[SelectedChannel::kAuxPairs] = {
    "FEkInputAUXPan/kAUX0102Pan", "FEkInputAUXPan/kAUX0304Pan", "FEkInputAUXPan/kAUX0506Pan",
    "FEkInputAUXPan/kAUX0708Pan"};

// Sets both text roles, since widgets differ in which one they draw with. Without
// autoFillBackground a child widget would let its parent show through instead of painting the
// Window colour.
void setColours(QWidget& w, const QColor& text, const QColor& back) {
  QPalette p = w.palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Window, back);
  w.setPalette(p);
  w.setAutoFillBackground(true);
}

void setColumnFont(QWidget& w) {
  QFont f = w.font();
  f.setFamily(QLatin1String(kColumnFont));
  f.setPointSize(kColumnFontPoints);
  w.setFont(f);
}

// Turns a zero-based send index into the one-based object name used in the form:
// numbered("auxDial", 0) is "auxDial1".
QString numbered(const char* stem, int aux) {
  return QLatin1String(stem) + QString::number(aux + 1);
}

bool isEvenAux(int i) {
  return (i & 1) != 0;  // AUX i + 1 is even
}

}  // namespace

// The record belongs to the window and holds borrowed widget pointers, so callers must not delete
// either. An index outside 0 to kAuxSends - 1 gives null.
const SELCH_AUX_SEND_OBJ* SelectedChannel::auxSendObj(int aux) const {
  return aux >= 0 && aux < kAuxSends ? &m_auxSendObj[aux] : nullptr;
}

CProxyNotifier* SelectedChannel::auxTypeNotifier(int aux) const {
  return aux >= 0 && aux < kAuxSends ? m_auxTypeNotifier[aux] : nullptr;
}

// Takes a pair index, not a send index: pair 0 stands for AUX 1 and 2, pair 1 for AUX 3 and 4.
CProxyNotifier* SelectedChannel::auxPairNotifier(int pair) const {
  return pair >= 0 && pair < kAuxPairs ? m_auxPairNotifier[pair] : nullptr;
}

// Reads the memory directly instead of a notifier's last value. Before postInitialize has set
// m_api the answer is 0, which the callers here take as "not paired" or "not fixed".
long SelectedChannel::modelValue(unsigned long global, unsigned long param, int ch) const {
  return m_api ? m_api->getIndParam(global, param, ch, 0) : 0;
}

// Needs the form's widgets to exist already, because each widget made here copies its place from
// one of them. The new widgets are children of faderPanel, so Qt deletes them with it. Call it
// once: a second call would stack another set on the first.
void SelectedChannel::init_auxSendObj() {
  QWidget* panel = widget(QStringLiteral("faderPanel"));
  if (!panel) return;
  for (int i = 0; i < kAuxSends; ++i) {
    auto* levelDial = widgetAs<CDial>(numbered("auxDial", i).toLatin1().constData());
    QWidget* levelDisplay = widget(numbered("auxDisplay", i));
    auto* preButton = widgetAs<COnOffButton>(numbered("postButton", i).toLatin1().constData());
    // A missing form widget leaves an empty rectangle here and a null pointer in the record below.
    // The handlers test for that null before they switch anything.
    const QRect dialRect = levelDial ? levelDial->geometry() : QRect();
    const QRect displayRect = levelDisplay ? levelDisplay->geometry() : QRect();
    // The on key and the PAN label are laid over this same rectangle, so the handlers may leave
    // only one of the three visible.
    const QRect buttonRect = preButton ? preButton->geometry() : QRect();

    auto* on = new COnOffButton(panel, numbered("auxOn", i).toLatin1().constData());
    on->setGeometry(buttonRect);
    on->setOffState(widgets::loadControlPixmap(QLatin1String(kOnOff)));
    on->setTrackingState(widgets::loadControlPixmap(QLatin1String(kOnTracking)));
    on->setOnState(widgets::loadControlPixmap(QLatin1String(kOnOn)));
    on->setText(QString());
    // The address counts from one like the object names: index 0 becomes "FEkInputAUX/kAUX1On".
    on->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1On").arg(i + 1));
    on->hide();
    m_auxOn[i] = on;

    auto* str = new CLabelDisplay(panel, numbered("auxStr", i).toLatin1().constData());
    str->setGeometry(displayRect);
    setColours(*str, kDisplayText, kDisplayBack);
    setColumnFont(*str);
    str->hide();
    m_auxStr[i] = str;

    if (isEvenAux(i)) {
      auto* back = new CPixmapSwitcher(panel, numbered("auxBack", i).toLatin1().constData());
      // Placed relative to the dial: a dial at (100, 200) puts the bar at (92, 228).
      back->setGeometry(dialRect.x() + kPairBackDx, dialRect.y() + kPairBackDy, kPairBackWidth,
                        kPairBackHeight);
      back->setFocusPolicy(Qt::NoFocus);
      back->setAutoFillBackground(false);
      back->setPathPrefix(QLatin1String(kImagePrefix));
      back->setImageList(QLatin1String(kPairBackImages));
      back->setCurrentImage(kUnpairedPicture);
      back->hide();
      m_auxBack[i] = back;

      auto* pan = new CDial(panel, numbered("auxPan", i).toLatin1().constData());
      pan->setGeometry(dialRect);
      pan->setFocusPolicy(Qt::NoFocus);
      pan->setTableId(kPanTable);
      pan->setImageLookup(true);
      pan->setnSubImages(kPanDialImageRows);
      pan->setPathPrefix(QLatin1String(kImagePrefix));
      pan->setImageList(QLatin1String(kPanDialImages));
      // Integer division maps the even send to its pair: i = 1 takes entry 0 and i = 7 takes entry
      // 3.
      pan->setNamedAddress(QLatin1String(kPanAddresses[i / 2]));
      // The pan's value text lands in the same display that shows "FIXED" for an unpaired fixed
      // send, so whichever state comes next has to rewrite the text.
      connect(pan, &CDial::textualValueChange, str, &CLabelDisplay::setText);
      pan->hide();
      m_auxPan[i] = pan;
    }

    // Made for every send; only the even sends' records use theirs.
    auto* label = new QLabel(panel);
    label->setObjectName(numbered("auxPanLabel", i));
    label->setGeometry(buttonRect);
    setColours(*label, kPanLabelText, kPanLabelBack);
    setColumnFont(*label);
    label->setIndent(kPanLabelIndent);
    label->setText(tr("PAN"));
    label->hide();
    m_auxPanLabel[i] = label;

    auto* fixed = new CPixmapSwitcher(panel, numbered("auxFixDial", i).toLatin1().constData());
    fixed->setGeometry(dialRect);
    fixed->setAutoFillBackground(false);
    fixed->setPathPrefix(QLatin1String(kImagePrefix));
    fixed->setImageList(QLatin1String(kFixedDialImages));
    connect(on, &COnOffButton::stateChanged, fixed, &CPixmapSwitcher::setCurrentImage);
    m_auxFixDial[i] = fixed;
  }

  // Collects the form's widgets and the ones made above into one record per send, so that the
  // switching code needs no further lookups by name.
  for (int i = 0; i < kAuxSends; ++i) {
    SELCH_AUX_SEND_OBJ& r = m_auxSendObj[i];
    r.levelDisplay = widget(numbered("auxDisplay", i));
    r.panDisplay = m_auxStr[i];
    r.levelDial = widgetAs<CDial>(numbered("auxDial", i).toLatin1().constData());
    r.fixedDial = m_auxFixDial[i];
    r.panDial = m_auxPan[i];
    r.preButton = widgetAs<COnOffButton>(numbered("postButton", i).toLatin1().constData());
    r.sendOnButton = m_auxOn[i];
    r.panLabel = isEvenAux(i) ? m_auxPanLabel[i] : nullptr;
    r.pairBack = m_auxBack[i];
  }
}

// Only creates and connects the notifiers; bindAuxSendColumn gives them their channels. All sends
// share one handler for the type and all pairs share another, and those handlers tell the sends
// apart by the notifier's channel().
void SelectedChannel::createAuxNotifiers() {
  for (int i = 0; i < kAuxSends; ++i) {
    auto* n = new CProxyNotifier(this, nullptr, 1);
    // Pads the index to two decimal digits, so i = 0 gives "00kAUXType" and i = 7 gives
    // "07kAUXType".
    n->setNamedAddress(QStringLiteral("%1kAUXType").arg(i, 2, 10, QLatin1Char('0')));
    connect(n, &CSimpleNotifier::valueChangedObj, this, &SelectedChannel::handle_auxTypeChanged);
    m_auxTypeNotifier[i] = n;
  }
  for (int k = 0; k < kAuxPairs; ++k) {
    auto* n = new CProxyNotifier(this, nullptr, 1);
    // Names the pair by the zero-based index of its even send: k = 0 gives "01kAUXPair" and k = 3
    // gives "07kAUXPair".
    n->setNamedAddress(QStringLiteral("%1kAUXPair").arg(2 * k + 1, 2, 10, QLatin1Char('0')));
    connect(n, &CSimpleNotifier::valueChangedObj, this, &SelectedChannel::handle_auxPairChanged);
    m_auxPairNotifier[k] = n;
  }
}

void SelectedChannel::bindAuxSendColumn() {
  if (!m_api) return;
  for (int k = 0; k < kAuxPairs; ++k)
    if (m_auxPairNotifier[k]) m_api->assignServerChannel(m_auxPairNotifier[k], k);
  for (int i = 0; i < kAuxSends; ++i) {
    if (m_auxTypeNotifier[i]) m_api->assignServerChannel(m_auxTypeNotifier[i], i);
    if (m_auxOn[i]) {
      // The on key and the pan follow the selected channel, while the type notifier above stays
      // with its send number, because the type is a property of the AUX and not of the channel
      // feeding it.
      m_api->assignServerChannel(m_auxOn[i], m_channel);
      m_auxOn[i]->setVisible(modelValue(mem::kAUXType, mem::kAUXTypeIndex, i) != 0);
    }
    if (isEvenAux(i) && m_auxPan[i]) m_api->assignServerChannel(m_auxPan[i], m_channel);
  }
}

// Swaps the level display, the dial and the key for their fixed counterparts, which lie in the
// same rectangles. It tests no pointers, so both callers must have done so.
void SelectedChannel::showSendLevel(SELCH_AUX_SEND_OBJ& r, bool fixed) {
  if (fixed) {
    // A fixed send is only on or off.
    r.levelDisplay->hide();
    r.panDisplay->setText(tr("FIXED"));
    r.panDisplay->show();
    r.levelDial->hide();
    r.fixedDial->show();
    r.preButton->hide();
    r.sendOnButton->show();
  } else {
    r.panDisplay->hide();
    r.levelDisplay->show();
    r.fixedDial->hide();
    r.levelDial->show();
    r.sendOnButton->hide();
    r.preButton->show();
  }
}

// Any type other than 0 means fixed. An odd send looks the same paired or not, so the type alone
// settles it; an even send also needs the pair state, which is read from the memory because the
// notification carries only the type.
void SelectedChannel::handle_auxTypeChanged(int type, CSimpleNotifier* notifier) {
  if (!notifier) return;
  const int i = notifier->channel();
  if (i < 0 || i >= kAuxSends) return;
  SELCH_AUX_SEND_OBJ& r = m_auxSendObj[i];
  if (isEvenAux(i)) {
    const long paired = modelValue(mem::kAUXPair, mem::kPair, i);
    changeAUXeven(&r, i, int(paired), type);
    return;
  }
  if (!r.levelDisplay || !r.panDisplay || !r.levelDial || !r.fixedDial || !r.preButton ||
      !r.sendOnButton)
    return;
  showSendLevel(r, type != 0);
}

// The counterpart of handle_auxTypeChanged: here the pair state arrives and the type is read. Odd
// sends are ignored because pairing changes nothing in their widgets.
void SelectedChannel::handle_auxPairChanged(int paired, CSimpleNotifier* notifier) {
  if (!notifier) return;
  const int i = notifier->channel();
  if (i < 0 || i >= kAuxSends || !isEvenAux(i)) return;
  const long type = modelValue(mem::kAUXType, mem::kAUXTypeIndex, i);
  changeAUXeven(&m_auxSendObj[i], i, paired, int(type));
}

// Paired, the pan dial shows with the on key if fixed and with the PAN label if not. Unpaired, the
// send looks like an odd one plus the unpaired bar. If one widget of the record is missing, the
// send is left as it was.
void SelectedChannel::changeAUXeven(SELCH_AUX_SEND_OBJ* r, int /*aux*/, int paired, int fixed) {
  if (!r || !r->levelDisplay || !r->panDisplay || !r->levelDial || !r->fixedDial ||
      !r->panDial || !r->preButton || !r->sendOnButton || !r->panLabel || !r->pairBack)
    return;
  if (paired != 0) {
    // The even send's dial becomes the pan of the pair.
    r->pairBack->setCurrentImage(kPairedPicture);
    r->pairBack->show();
    r->fixedDial->hide();
    r->levelDial->hide();
    r->panDial->show();
    // Has the dial send its text again, since the shared display may still read "FIXED" from the
    // unpaired state.
    r->panDial->emitValueChanges(false);
    r->panDisplay->show();
    r->preButton->hide();
    r->sendOnButton->setVisible(fixed != 0);
    r->panLabel->setVisible(fixed == 0);
    return;
  }
  r->pairBack->setCurrentImage(kUnpairedPicture);
  r->pairBack->show();
  r->panDial->hide();
  r->levelDial->show();
  r->levelDial->emitValueChanges(false);
  r->panLabel->hide();
  // Must come last: for a fixed send it hides the level dial that was just shown.
  showSendLevel(*r, fixed != 0);
}

// Refreshes every send after a channel change, when no value need have changed and so no
// notification can be relied on. The argument is unused, and bindAuxSendColumn must have run
// first.
void SelectedChannel::handle_auxSendObjChanged(int /*channel*/) {
  if (!m_api) return;
  for (CProxyNotifier* n : m_auxPairNotifier)
    if (n) handle_auxPairChanged(n->getValue(), n);
  // For even sends this reads the pair state from the memory once more, so the final look rests on
  // the memory and not on the value held by the pair notifier.
  for (int i = 0; i < kAuxSends; ++i)
    if (m_auxTypeNotifier[i])
      handle_auxTypeChanged(int(modelValue(mem::kAUXType, mem::kAUXTypeIndex, i)),
                            m_auxTypeNotifier[i]);
}
