/*
 * Carries parameter values between the memory API and the room model in both directions. A
 * notifier calls valueChange, which rereads the mirrored parameters into the model, turns the
 * heads where needed, derives the geometry and asks for a paint. A move goes the other way: the
 * model plans targets, writeTargets stores those that differ while m_updatesEnabled is off, and
 * endMove closes the move and calls valueChange(true) to reread and paint at once. The switch must
 * be back on before that last call, or it would return without doing anything.
 */
#include "position_view.h"

#include "firmware_maths.h"
#include "position_mark.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>

#include <QDataStream>
#include <QImage>

namespace {

using roomgeo::effectParamIndex;

// The notifiers the view makes, in order: the first eleven are kept for copying.
constexpr int kNotifiedAddresses[] = {1, 2, 3, 5, 6, 7, 10, 18, 30, 31, 32,
                                      4, 9, 13, 14, 19, 20, 22, 23, 24};
constexpr char kSurroundModeAddress[] = "00kSceneSurroundMode/kSurroundMode";

QPoint toQPoint(roomgeo::GeoPoint p) { return {p.x, p.y}; }
roomgeo::GeoPoint fromQPoint(QPoint p) { return {p.x(), p.y()}; }

}  // namespace

CRoomERPositionView::CRoomERPositionView(QWidget* parent, const char* name) : QFrame(parent) {
  if (name) setObjectName(QString::fromLatin1(name));
  setNamedAddress(QStringLiteral("FEkEffect/"));
  // The bit has to be set in normal running: event() takes a cleared one as the sign that the
  // memory API's filter is calling back.
  setDisabledUI(true);
  setFocusPolicy(Qt::ClickFocus);
  // Without tracking, Qt delivers moves only while a button is down, and the hover feedback needs
  // them at other times too.
  setMouseTracking(true);
  // The view draws its whole picture on every paint; where it draws nothing the parent's
  // background shows (it fills no background of its own).
  setAutoFillBackground(false);
  m_pixmaps.load(&CRoomERPositionView::createMask);
  connect(&m_positionMark, &CRoomERPositionMark::markChanged, this,
          &CRoomERPositionView::markChange);
}

CRoomERPositionView::~CRoomERPositionView() = default;

// ---- The console's geometry routines -----------------------------------------------------------

int CRoomERPositionView::getDegFirmware(int u, int v) { return roomgeo::getDegFirmware(u, v); }

int CRoomERPositionView::getLengthFirmware(int a, int b) {
  return roomgeo::getLengthFirmware(a, b);
}

QPoint CRoomERPositionView::getRotatePoint(float fx, float fy, int deg) {
  return toQPoint(roomgeo::getRotatePoint(fx, fy, deg));
}

bool CRoomERPositionView::isCross(QPoint a, QPoint b, QPoint c, QPoint d) {
  return roomgeo::isCross(fromQPoint(a), fromQPoint(b), fromQPoint(c), fromQPoint(d));
}

QBitmap CRoomERPositionView::createMask(const QPixmap& pm, int x, int y) {
  const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return {};
  const QRgb key = image.valid(x, y) ? image.pixel(x, y) : qRgb(0, 0, 0);
  QImage mask(image.size(), QImage::Format_MonoLSB);
  // Index 0 stands for the key colour and 1 for the rest, as Qt treats color1 pixels of a mask as
  // opaque and color0 pixels as transparent.
  mask.setColor(0, QColor(Qt::color0).rgb());
  mask.setColor(1, QColor(Qt::color1).rgb());
  for (int row = 0; row < image.height(); ++row) {
    // Reading the row as QRgb relies on the conversion to Format_ARGB32 above.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int col = 0; col < image.width(); ++col) mask.setPixel(col, row, line[col] == key ? 0 : 1);
  }
  return QBitmap::fromImage(mask);
}

// ---- Binding and reading -------------------------------------------------------------------------

void CRoomERPositionView::connectMemAPI() {
  if (!memAPIReady() || !m_memAPI) return;
  notifiers.clear();
  for (int address : kNotifiedAddresses) {
    CSimpleNotifier* n = CSimpleNotifier::Create(
        *m_memAPI, this, QStringLiteral("FEkEffect/kEffectParam%1").arg(address), unit(),
        SLOT(valueChange()));
    // The order of kNotifiedAddresses decides what a copy takes: address 32 is the eleventh and
    // the last one kept, while address 4, the twelfth, merely triggers valueChange.
    if (notifiers.size() < kKeptNotifiers) notifiers.append(n);
  }
  CSimpleNotifier::Create(*m_memAPI, this, QLatin1String(kSurroundModeAddress), 0,
                          SLOT(valueChange()));
}

roomgeo::MirrorParams CRoomERPositionView::readParams() const {
  roomgeo::MirrorParams params;
  // Each table entry pairs an address with a pointer to the member it fills. A parameter added
  // there also needs its address in kNotifiedAddresses, or a change of it goes unseen until
  // something else runs valueChange. The caller has checked m_memAPI.
  for (const roomgeo::MirrorField& f : roomgeo::kMirrorFields)
    params.*f.field = static_cast<int>(m_memAPI->getIndParam(
        mem::kEffect, static_cast<unsigned long>(effectParamIndex(f.address)), unit(), 0));
  params.surroundMode =
      static_cast<int>(m_memAPI->getIndParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0));
  return params;
}

void CRoomERPositionView::valueChange(bool repaintNow) {
  if (!m_updatesEnabled || !m_memAPI) return;
  roomgeo::PointPositions before;
  // The old positions matter only for a change from outside, which followChanges compares with the
  // new ones. After the view's own move, endMove has already done the bookkeeping.
  if (!repaintNow) before = m_model.positions();
  m_model.takeParams(readParams());
  const bool consoleTurns = m_memAPI->online() && m_memAPI->hardOnline();
  const int directionParams[roomgeo::kHeadCount] = {roomgeo::kSourceDegParam,
                                                    roomgeo::kListenerDegParam};
  for (int head = 0; head < roomgeo::kHeadCount; ++head) {
    if (const std::optional<int> turned = m_model.turnHead(head, consoleTurns)) {
      // The write would come back through a notifier into this method while the loop is still
      // running; with the switch off, that nested call returns at its first test.
      mem::ScopedSwitch<bool> quiet(m_updatesEnabled, false);
      (void)m_memAPI->setIndParam(mem::kEffect, directionParams[head], unit(), *turned,
                                  m_memAPI->dirtyAllFlags(), kPostToConsole);
    }
  }
  m_model.deriveGeometry();
  if (repaintNow) {
    repaint();
    return;
  }
  m_model.followChanges(before);
  // An arrow being dragged must keep looking at the pointer when its object moves. If dragArrow
  // writes a new direction, it has already run valueChange(true) and painted, so no update is
  // needed. That nested call returns before reaching this point, so the recursion ends there.
  if (m_model.arrowObjectMoved(before) && dragArrow()) return;
  // The hover follows what moved under a resting pointer.
  if (m_model.activeObject == ViewNone && m_ui.pointerInside) (void)mouseMoveNoDrag();
  update();
}

void CRoomERPositionView::process(const UINT8* bytes, int action, UInt32) {
  if (!memAPIReady() || !m_memAPI || !mainThreadRunning() || action != kCopy || !bytes) return;
  // For kCopy the pointer is taken as the address of a QDataStream, not as a byte buffer, and the
  // caller must pass it that way.
  auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(bytes));
  for (CSimpleNotifier* n : notifiers) (void)TParamInfoWriter(*n, n->getValue(), stream, -1);
}

// ---- Moves ---------------------------------------------------------------------------------------

bool CRoomERPositionView::writeIfChanged(int param, int value) {
  // Compares with the memory rather than the model, whose copy is not refreshed while a move's
  // writes run. Callers have checked m_memAPI.
  const long stored = m_memAPI->getIndParam(mem::kEffect, static_cast<unsigned long>(param),
                                            unit(), 0);
  if (stored == value) return false;
  (void)m_memAPI->setIndParam(mem::kEffect, param, unit(), value, m_memAPI->dirtyAllFlags(),
                              kPostToConsole);
  return true;
}

bool CRoomERPositionView::writeTargets(const std::vector<roomgeo::PointTarget>& targets) {
  bool wrote = false;
  mem::ScopedSwitch<bool> quiet(m_updatesEnabled, false);
  for (const roomgeo::PointTarget& t : targets) {
    if (t.point == ViewSource || t.point == ViewListener) {
      const int xParam = t.point == ViewSource ? roomgeo::kSourceXParam : roomgeo::kListenerXParam;
      // The |= does not short-circuit, so y is still written when x has changed. The y parameter
      // directly follows the x parameter.
      wrote |= writeIfChanged(xParam, t.x);
      wrote |= writeIfChanged(xParam + 1, t.y);
    } else {
      // The other points take one parameter each, counted from kStartPosParam (offset 0 for
      // ViewStart), with both coordinates packed: (3, 4) becomes 3 * kPackFactor + 4. The two can
      // be separated again only while t.y lies in 0 .. kPackFactor - 1.
      wrote |= writeIfChanged(roomgeo::kStartPosParam + t.point - ViewStart,
                              t.x * roomgeo::kPackFactor + t.y);
    }
  }
  return wrote;
}

bool CRoomERPositionView::endMove(bool wrote, roomgeo::RoomPositionModel::MoveKind kind) {
  if (!wrote) return false;
  // Reached only after a write, so a move without effect leaves the model's bookkeeping as it was.
  // By now the switch in writeTargets has gone out of scope and valueChange runs in full.
  m_model.endMove(kind);
  valueChange(true);
  return true;
}

bool CRoomERPositionView::moveObjectSimple(int dX, int dY) {
  if (!m_memAPI) return false;
  return endMove(writeTargets(m_model.planMoveSimple(dX, dY)),
                 roomgeo::RoomPositionModel::MoveKind::kSimple);
}

bool CRoomERPositionView::moveObjectGuideCircle(int deg) {
  if (!m_memAPI || deg == 0) return false;
  const roomgeo::RoomPositionModel::CirclePlan plan = m_model.planMoveCircle(deg);
  const bool wrote = writeTargets(plan.targets);
  // The step goes to the model whether or not a target was written; endMove would not pass it on,
  // since it stops early when wrote is false.
  m_model.advanceAngle(plan.step);
  return endMove(wrote, roomgeo::RoomPositionModel::MoveKind::kGuideCircle);
}

bool CRoomERPositionView::moveObjectGuideLine(float ratio) {
  if (!m_memAPI) return false;
  return endMove(writeTargets(m_model.planMoveLine(ratio)),
                 roomgeo::RoomPositionModel::MoveKind::kGuideLine);
}

bool CRoomERPositionView::writeAspect(int aspect) {
  if (!m_memAPI || aspect == m_model.aspect) return false;
  {
    // The braces end the switch before valueChange(true), which would otherwise return at once and
    // leave the model with the old aspect.
    mem::ScopedSwitch<bool> quiet(m_updatesEnabled, false);
    (void)m_memAPI->setIndParam(mem::kEffect, roomgeo::kAspectParam, unit(), aspect,
                                m_memAPI->dirtyAllFlags(), kPostToConsole);
  }
  valueChange(true);
  return true;
}

bool CRoomERPositionView::dragArrow() {
  if (!m_memAPI) return false;
  const roomgeo::ViewObject arrow = m_model.activeObject;
  // The range test and the subtractions below rely on the source, listener and start arrows being
  // consecutive in ViewObject, in the order of the two arrays.
  if (arrow < ViewSourceArrow || arrow > ViewStartArrow) return false;
  const int point = arrow == ViewStartArrow ? int(ViewStart) : arrow - ViewSourceArrow;
  const int params[roomgeo::kArrowCount] = {roomgeo::kSourceDegParam, roomgeo::kListenerDegParam,
                                            roomgeo::kStartDegParam};
  const int present[roomgeo::kArrowCount] = {m_model.sourceDeg, m_model.listenerDeg,
                                             m_model.startDeg};
  const auto at = static_cast<size_t>(point);
  const int direction = roomgeo::arrowDirection({m_model.pixX[at], m_model.pixY[at]},
                                                m_model.pointerPos);
  const int which = arrow - ViewSourceArrow;
  // An unchanged direction answers false, which lets valueChange go on to its ordinary update.
  if (direction == present[which]) return false;
  {
    mem::ScopedSwitch<bool> quiet(m_updatesEnabled, false);
    (void)m_memAPI->setIndParam(mem::kEffect, params[which], unit(), direction,
                                m_memAPI->dirtyAllFlags(), kPostToConsole);
  }
  valueChange(true);
  return true;
}
