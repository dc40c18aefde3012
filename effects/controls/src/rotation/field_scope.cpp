// The field scope's state, binding and value slots; painting is in field_scope_paint.cpp,
// pointer and keys in field_scope_editing.cpp.
#include <effectcontrols/circle_button.h>
#include <effectcontrols/field_animations.h>
#include <effectcontrols/frot_field_scope.h>

#include "scope_geometry.h"

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QDataStream>
#include <QImage>
#include <QTimer>

#include <algorithm>

namespace {

// kEffectParamN of each quantity (radius, ratio, offset x, offset y, degree) per edit mode.
constexpr int kParams[3][5] = {{5, 6, 7, 8, 1}, {12, 16, 20, 21, 0}, {13, 17, 24, 25, 0}};
// The order matches the columns of kParams, since connectMemAPI uses one index for both.
const char* const kSlots[5] = {SLOT(setRadius(int)), SLOT(setRratio(int)), SLOT(setOffsetX(int)),
                               SLOT(setOffsetY(int)), SLOT(setDegree(int))};

// An image of "images/" whose pixels of the colour at (x, y) are transparent (opaque black when
// (x, y) lies outside it).
QPixmap keyedImage(const char* name, int x, int y) {
  const QString prefix = QStringLiteral("images/");
  QPixmap pm = NS_Utilities::loadPixmap(QLatin1String(name), &prefix);
  // A missing image stays null; the drawing code checks for that or for a zero frame height.
  if (pm.isNull()) return pm;
  const QImage image = pm.toImage();
  const QColor key = image.valid(x, y) ? image.pixelColor(x, y) : QColor(Qt::black);
  pm.setMask(pm.createMaskFromColor(key, Qt::MaskInColor));
  return pm;
}

}  // namespace

CFrotFieldScope::CFrotFieldScope(QWidget* parent, const char* name)
    : QWidget(parent), m_dataTimer(new QTimer(this)) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::ClickFocus);
  setAutoFillBackground(false);
  // Handles react to a pointer with no button held, which needs move events without a press.
  setMouseTracking(true);
  setNamedAddress(QStringLiteral("FEkEffect/"));
  // The timer is only connected here; setRunMode starts and stops it.
  connect(m_dataTimer, &QTimer::timeout, this, &CFrotFieldScope::getDataTimerSlot);

  const QString prefix = QStringLiteral("images/");
  m_background = NS_Utilities::loadPixmap(QStringLiteral("frot_bak_fid.png"), &prefix);
  m_speakerActive = keyedImage("frot_obj_spk_act.png", 0, 0);
  m_speakerInactive = keyedImage("frot_obj_spk_ina.png", 0, 0);
  m_handleImages[kKindDegree] = keyedImage("frot_hnd_deg.png", 8, 10);
  m_handleImages[kKindOffset] = keyedImage("frot_hnd_ofs.png", 8, 10);
  m_handleImages[kKindRadius] = keyedImage("frot_hnd_rad.png", 8, 10);
  m_handleImages[kKindRatio] = keyedImage("frot_hnd_rrt.png", 8, 10);

  const QColor yellow(255, 255, 0);
  m_degreeAnimation = std::make_unique<CCircleDegreeAnimation>(this, yellow);
  for (auto& a : m_horizontal)
    a = std::make_unique<AutoDopplerHelpers::CLineStretchAnimation>(this, yellow, 1);
  for (auto& a : m_vertical)
    a = std::make_unique<AutoDopplerHelpers::CLineStretchAnimation>(this, yellow, 1);
  for (auto& a : m_diagonal)
    a = std::make_unique<AutoDopplerHelpers::CLineStretchAnimation>(this, yellow, 1);
}

CFrotFieldScope::~CFrotFieldScope() = default;

// A running timer is restarted at the new interval. A stopped one stays stopped, and setRunMode
// uses the stored interval at its next start.
void CFrotFieldScope::setDataInterval(int ms) {
  m_dataMs = std::max(1, ms);
  if (m_dataTimer->isActive()) m_dataTimer->start(m_dataMs);
}

void CFrotFieldScope::setAnimationClock(effectcontrols::IControlClock* clock) {
  m_degreeAnimation->setClock(clock);
  for (auto* group : {&m_horizontal, &m_vertical}) {
    for (auto& a : *group) a->setClock(clock);
  }
  // The diagonals have four lines against two in the other groups, so their array has a different
  // type and needs its own loop.
  for (auto& a : m_diagonal) a->setClock(clock);
}

bool CFrotFieldScope::guideAnimationPlaying() const {
  bool playing = m_degreeAnimation->isPlaying();
  for (const auto& a : m_horizontal) playing |= a->isPlaying();
  for (const auto& a : m_vertical) playing |= a->isPlaying();
  for (const auto& a : m_diagonal) playing |= a->isPlaying();
  return playing;
}

// ---- Binding and copying ------------------------------------------------------------------------

void CFrotFieldScope::connectMemAPI() {
  if (!memAPIReady() || !m_memAPI) return;
  for (auto& list : m_lists) list.clear();
  for (int mode = 0; mode < 3; ++mode) {
    for (int q = 0; q < 5; ++q) {
      // A 0 in kParams means that the mode has no such parameter, which is the case for the degree
      // in modes 1 and 2.
      if (kParams[mode][q] == 0) continue;
      // The parameters of the three modes are bound together, whichever mode is shown. Each list
      // keeps the order radius, ratio, offset x, offset y, then degree for mode 0, and process
      // writes values out in that order.
      m_lists[mode].append(CSimpleNotifier::Create(
          *m_memAPI, this, QStringLiteral("FEkEffect/kEffectParam%1").arg(kParams[mode][q]),
          channel(), kSlots[q]));
    }
  }
  // The rotation and run mode notifiers are not put in the lists, so process does not copy them.
  CSimpleNotifier::Create(*m_memAPI, this, QStringLiteral("FEkEffect/kEffectParam30"), channel(),
                          SLOT(setRotMode(int)));
  CSimpleNotifier::Create(*m_memAPI, this, QStringLiteral("FEkEffect/kEffectParam9"), channel(),
                          SLOT(setRunMode(int)));
}

void CFrotFieldScope::process(const UINT8* bytes, int action, UInt32) {
  if (action != kCopy || !bytes || !memAPIReady() || !m_memAPI || !mainThreadRunning()) return;
  // For kCopy the byte pointer really carries the address of a QDataStream. A caller passing plain
  // bytes would break this cast.
  auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(bytes));
  // Only the parameters of the current edit mode are written.
  for (CSimpleNotifier* n : m_lists[m_editMode])
    (void)TParamInfoWriter(*n, n->getValue(), stream, -1);
}

// ---- The model ----------------------------------------------------------------------------------

int CFrotFieldScope::paramOf(Quantity q) const { return kParams[m_editMode][q]; }

// n counts from 1, so 1 reads kEffectParam1 itself. A quantity without a parameter arrives as 0
// and reads as 0, as does a scope with no memory API or a negative channel.
long CFrotFieldScope::readParam(int n) const {
  if (!m_memAPI || n <= 0 || channel() < 0) return 0;
  return m_memAPI->getIndParam(mem::kEffect, static_cast<unsigned long>(mem::kEffectParam1 + n - 1),
                               channel(), 0);
}

long CFrotFieldScope::readQuantity(Quantity q) const { return readParam(paramOf(q)); }

// The same guards as in readParam turn a write to a missing parameter into no action.
void CFrotFieldScope::writeQuantity(Quantity q, int value) {
  const int n = paramOf(q);
  if (!m_memAPI || n <= 0 || channel() < 0) return;
  (void)m_memAPI->setIndParam(mem::kEffect, mem::kEffectParam1 + n - 1, channel(), value,
                              m_memAPI->dirtyAllFlags(), kPostToConsole);
}

// Tells the caller whether to go on to a repaint. During key adjustment an equal value also
// counts, because handleTableKey has already put the new radius or offset into the slot before the
// parameter's notification arrives.
bool CFrotFieldScope::storeValue(int& slot, int value) {
  if (value == slot && !m_keyAdjusting) return false;
  slot = value;
  return true;
}

// In run mode 1 the timer repaints the scope while nothing is dragged, so a parameter change need
// not. During a drag the roles swap: getDataTimerSlot holds back and the updates come from here.
void CFrotFieldScope::repaintUnlessRunning() {
  if (m_runMode == 1 && m_dragState == kDragNone) return;
  update();
}

// The argument is ignored here and in the other quantity slots. Notifications arrive for every
// mode's parameters, so the slot reads the current mode's value again instead of trusting the
// number it was sent.
void CFrotFieldScope::setRadius(int) {
  if (storeValue(m_radius, frot::scopeRadiusFromValue(readQuantity(kQRadius))))
    repaintUnlessRunning();
}

void CFrotFieldScope::setRratio(int) {
  if (storeValue(m_ratio, frot::scopeRatioFromValue(readQuantity(kQRatio)))) repaintUnlessRunning();
}

void CFrotFieldScope::setOffsetX(int) {
  if (storeValue(m_offsetX, frot::scopeOffsetFromValue(readQuantity(kQOffsetX))))
    repaintUnlessRunning();
}

void CFrotFieldScope::setOffsetY(int) {
  if (storeValue(m_offsetY, frot::scopeOffsetFromValue(readQuantity(kQOffsetY))))
    repaintUnlessRunning();
}

void CFrotFieldScope::setDegree(int) {
  // Modes 1 and 2 have no degree parameter, so the scope shows 0 there.
  if (m_editMode != 0) {
    m_degree = 0;
    return;
  }
  if (!storeValue(m_degree, static_cast<int>(readQuantity(kQDegree)))) return;
  // The degree drag has drawn its own value already.
  if (m_dragState == kDragDegree && !m_keyAdjusting) return;
  repaintUnlessRunning();
}

void CFrotFieldScope::setEditMode(int mode) {
  // The mode indexes kParams and m_lists, so it is clamped to 0 .. 2. It must be set before the
  // calls below, because they read their values through it.
  m_editMode = std::clamp(mode, 0, 2);
  setRadius(0);
  setRratio(0);
  setOffsetX(0);
  setOffsetY(0);
  setDegree(0);
  // The setters may skip their repaint when a value is equal or the scope is running, so the mode
  // change asks for one itself.
  update();
}

void CFrotFieldScope::setRotMode(int) {
  m_rotMode = static_cast<int>(readParam(30));
  update();
}

void CFrotFieldScope::setRunMode(int) {
  m_runMode = static_cast<int>(readParam(9));
  if (m_runMode == 1)
    m_dataTimer->start(m_dataMs);
  else
    m_dataTimer->stop();
}

void CFrotFieldScope::getDataTimerSlot() {
  // Drags repaint on their own, so the timer tick is skipped while one is active.
  if (m_dragState == kDragNone) update();
}

void CFrotFieldScope::setSurrMode(int mode) {
  m_surrMode = mode;
  update();
}

void CFrotFieldScope::virtSpViewChg(bool on) {
  m_virtSpView = on;
  update();
}

void CFrotFieldScope::mOverRadiBtnSlot(bool on) {
  m_radiusBtnHover = on;
  update();
}

void CFrotFieldScope::mOverOffsBtnSlot(bool on) {
  m_offsetBtnHover = on;
  update();
}

void CFrotFieldScope::mOverDegBtnSlot(bool on) {
  m_degreeBtnHover = on;
  update();
}

void CFrotFieldScope::mOverRRatBtnSlot(bool on) {
  m_ratioBtnHover = on;
  update();
}

// A step of 0 would make the arrow keys leave the degree where it is, so the least step is 1.
void CFrotFieldScope::setDegreeStep(int step) { m_degreeStep = std::max(1, step); }

// Takes the PointerAxis values: 1 brightens the vertical offset guide, 2 the horizontal one.
void CFrotFieldScope::setOffsetDirt(int direction) {
  m_offsetDirt = direction;
  update();
}
