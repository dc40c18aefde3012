// The trajectory field: construction, pictures, binding, copying and the computing slots.
#include <effectcontrols/auto_doppler_field.h>

#include "field_geometry.h"

#include <effectcontrols/control_clock.h>

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <widgets/param_control.h>

#include <QBitmap>
#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <stdexcept>

const QSize CAutoDopplerField::HandlePixmapPatternSize(10, 10);
const QSize CAutoDopplerField::PointsPixmapPatternSize(11, 11);
const QSize CAutoDopplerField::UnitPixmapPatternSize(51, 9);
const QSize CAutoDopplerField::BackgroundPatternSize(247, 239);
const QPoint CAutoDopplerField::HandlePixmapCenter(4, 4);
const QPoint CAutoDopplerField::PointPixmapCenter(5, 5);
const QPoint CAutoDopplerField::UnitPixmapDrawPos(216, 268);
const QPoint CAutoDopplerField::TextLengthPos(119, 16);
const QPoint CAutoDopplerField::TextDegPos(180, 16);
const QPoint CAutoDopplerField::MacPixOffset(1, 1);
const QPoint CAutoDopplerField::MacOffset(-1, -3);
// The corners are inclusive, so the area is 267 - 21 + 1 = 247 wide and 261 - 23 + 1 = 239 high,
// exactly one background pattern; change it together with BackgroundPatternSize.
const QRect CAutoDopplerField::DAreaRect(QPoint(21, 23), QPoint(267, 261));
const QColor CAutoDopplerField::TextColor(174, 207, 255);
const QColor CAutoDopplerField::GridColor(42, 62, 105);
const QColor CAutoDopplerField::SelectedColor(255, 255, 0);
const QColor CAutoDopplerField::ParabolaColor(175, 170, 227);
const QColor CAutoDopplerField::ParabolaColorOutside(110, 110, 180);
const QColor CAutoDopplerField::DraggingParabolaColor(0, 255, 255);
const QColor CAutoDopplerField::CurveHandleGuideColor(33, 155, 57);

namespace {

// The parameters the field repaints for; the first four are what a copy carries.
constexpr int kRetainedParams[] = {5, 6, 7, 8};
// These notifiers only trigger a repaint and are not kept in m_retained; as children of the field
// they are still found and deleted on the next binding.
constexpr int kWatchedParams[] = {1, 3, 9, 17, 18, 19, 20, 21, 22, 31};

// The frames of a strip of equal frames stacked top to bottom, as many as it holds whole.
std::vector<QPixmap> stripFrames(const QPixmap& strip, QSize frame, int atMost) {
  // A null strip or one narrower than a frame gives an empty list, and a partial frame at the
  // bottom is dropped: a strip 25 high with frames 10 high yields two.
  std::vector<QPixmap> frames;
  if (strip.isNull() || strip.width() < frame.width()) return frames;
  for (int i = 0; i < atMost && (i + 1) * frame.height() <= strip.height(); ++i)
    frames.push_back(strip.copy(0, i * frame.height(), frame.width(), frame.height()));
  return frames;
}

QPixmap masked(QPixmap pm) {
  if (!pm.isNull()) pm.setMask(pm.createHeuristicMask());
  return pm;
}

}  // namespace

// The pictures are loaded once here, and a strip that is missing or too short just leaves its
// entries out. The guide animations get the field as their widget, so their ticks repaint it.
// setZoom comes last because it uses m_geo and runs the handle and curve calculations.
CAutoDopplerField::CAutoDopplerField(QWidget* parent, const char* name, PixmapLoader loader)
    : QWidget(parent),
      m_clock(&effectcontrols::toolkitClock()),
      m_geo(std::make_unique<Geometry>()),
      m_curveCircle(this, CurveHandleGuideColor, CurveHandleGuideLineWidth),
      m_angleCircle(this, SelectedColor, AngleHandleGuideLineWidth),
      m_guideLine1(this, SelectedColor, CurveHandleGuideLineWidth),
      m_guideLine2(this, SelectedColor, CurveHandleGuideLineWidth) {
  if (name) setObjectName(QString::fromLatin1(name));
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
  if (!loader) {
    loader = [](const QString& file) {
      return widgets::loadControlPixmap(file, QString::fromLatin1(ImagePrefix));
    };
  }
  createBGPixmap(loader);
  createHandlePixmap(loader);
  createPointsPixmap(loader);
  m_startImage = masked(loader(QString::fromLatin1(ImageFileName_StartPoint)));
  m_endImage = masked(loader(QString::fromLatin1(ImageFileName_EndPoint)));
  m_transitImage = masked(loader(QString::fromLatin1(ImageFileName_TransitPoint)));
  m_sourceImage = masked(loader(QString::fromLatin1(ImageFileName_SoundSource)));
  createUnitPixmap(loader);
  // The zoom factor is defined from the start: the smallest area until the editor sets another.
  setZoom(100.0);
}

CAutoDopplerField::~CAutoDopplerField() = default;

void CAutoDopplerField::setClock(effectcontrols::IControlClock* clock) {
  // Null goes back to the toolkit clock. The four guides are kept on the field's clock, so each is
  // handed the new one, which also restarts a guide's timer if it is playing.
  m_clock = clock ? clock : &effectcontrols::toolkitClock();
  for (AutoDopplerHelpers::CAnimation* a :
       std::initializer_list<AutoDopplerHelpers::CAnimation*>{&m_curveCircle, &m_angleCircle,
                                                              &m_guideLine1, &m_guideLine2})
    a->setClock(m_clock);
}

// ---- Pictures ------------------------------------------------------------------------------------

void CAutoDopplerField::createBGPixmap(const PixmapLoader& load) {
  // Pattern numbers start at 0, so a full strip holds MaxPatternNo + 1 frames; a shorter one gives
  // only the frames it has.
  m_patterns = stripFrames(load(QString::fromLatin1(ImageFileName_Background)),
                           BackgroundPatternSize, MaxPatternNo + 1);
}

void CAutoDopplerField::createHandlePixmap(const PixmapLoader& load) {
  const std::pair<HandleType, const char*> files[] = {{HandleCurve0, ImageFileName_Handle_Crv},
                                                      {HandleCurve1, ImageFileName_Handle_Crv},
                                                      {HandleOffset, ImageFileName_Handle_Ofs},
                                                      {HandleRotation, ImageFileName_Handle_Rot}};
  for (const auto& [type, file] : files) {
    const std::vector<QPixmap> frames =
        stripFrames(load(QString::fromLatin1(file)), HandlePixmapPatternSize, 2);
    // The upper frame is the pressed look.
    if (frames.size() == 2) {
      m_handleImages[{type, true}] = masked(frames[0]);
      m_handleImages[{type, false}] = masked(frames[1]);
    }
  }
}

void CAutoDopplerField::createPointsPixmap(const PixmapLoader& load) {
  const std::vector<QPixmap> frames =
      stripFrames(load(QString::fromLatin1(ImageFileName_Listner)), PointsPixmapPatternSize, 2);
  // The upper frame shows the pointer inside the field.
  if (frames.size() == 2) {
    m_pointImages[{PointListener, true}] = masked(frames[0]);
    m_pointImages[{PointListener, false}] = masked(frames[1]);
  }
}

void CAutoDopplerField::createUnitPixmap(const PixmapLoader& load) {
  const std::vector<QPixmap> labels = stripFrames(load(QString::fromLatin1(ImageFileName_Unit)),
                                                  UnitPixmapPatternSize, atdp::kZoomSteps);
  // The key is the grid interval itself, compared as an exact double: findUnitPixmap finds a label
  // only for a value equal to one in kZoomRange. stripFrames stops at kZoomSteps, which bounds the
  // index.
  for (size_t i = 0; i < labels.size(); ++i) m_unitLabels[atdp::kZoomRange[i].grid] = labels[i];
}

// The find functions return null where a picture was not loaded, which lets a caller carry on
// without it, while the get functions further down turn that into an exception. The pointer refers
// to the field's own entry.
const QPixmap* CAutoDopplerField::findHandlePixmap(HandleType type, bool pressed) const {
  const auto it = m_handleImages.find({type, pressed});
  return it == m_handleImages.end() ? nullptr : &it->second;
}
const QPixmap* CAutoDopplerField::findPointsPixmap(PointsType type, bool inside) const {
  const auto it = m_pointImages.find({type, inside});
  return it == m_pointImages.end() ? nullptr : &it->second;
}
const QPixmap* CAutoDopplerField::findUnitPixmap(double grid) const {
  const auto it = m_unitLabels.find(grid);
  return it == m_unitLabels.end() ? nullptr : &it->second;
}
const QPixmap* CAutoDopplerField::findBGPixmap(int n) const {
  if (n < 0 || n >= patternCount()) return nullptr;
  return &m_patterns[static_cast<size_t>(n)];
}

const QPixmap& CAutoDopplerField::getHandlePixmap(HandleType type, bool pressed) const {
  if (const QPixmap* pm = findHandlePixmap(type, pressed)) return *pm;
  throw std::invalid_argument("Invalid HandleType.");
}
const QPixmap& CAutoDopplerField::getPointsPixmap(PointsType type, bool inside) const {
  if (const QPixmap* pm = findPointsPixmap(type, inside)) return *pm;
  throw std::invalid_argument("Invalid PointType.");
}
const QPixmap& CAutoDopplerField::getUnitPixmap(double grid) const {
  if (const QPixmap* pm = findUnitPixmap(grid)) return *pm;
  throw std::invalid_argument("Invalid unit.");
}
const QPixmap& CAutoDopplerField::getBGPixmap(int n) const {
  if (const QPixmap* pm = findBGPixmap(n)) return *pm;
  throw std::invalid_argument("Invalid pattern no.");
}

// ---- Binding and copying ---------------------------------------------------------------------

void CAutoDopplerField::connectMemAPI() {
  // Without a ready, bound memory API nothing changes: the notifiers of an earlier binding stay in
  // place.
  if (!m_memAPI || !isBound() || !memAPIReady()) return;
  // A new binding replaces the notifiers of the last one.
  for (CSimpleNotifier* n : findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly))
    delete n;
  // m_retained still lists notifiers that were just deleted; without the clear, process would go
  // on to use them on the next copy.
  m_retained.clear();
  const auto make = [this](int n) {
    return CSimpleNotifier::Create(*m_memAPI, this,
                                   QStringLiteral("FEkEffect/kEffectParam%1").arg(n),
                                   effectUnit(), SLOT(update()));
  };
  // The order of kRetainedParams becomes the order of m_retained and so the order in which process
  // writes the values to a copy.
  for (int n : kRetainedParams) m_retained.append(make(n));
  for (int n : kWatchedParams) (void)make(n);
}

void CAutoDopplerField::process(const UINT8* bytes, int action, UInt32) {
  if (action != kCopy || !bytes || !m_memAPI || !isBound() || !memAPIReady() ||
      !mainThreadRunning())
    return;
  // For kCopy the pointer does not lead to parameter bytes but to a QDataStream, passed through
  // the byte-pointer argument.
  auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(bytes));
  for (CSimpleNotifier* n : m_retained) (void)TParamInfoWriter(*n, n->getValue(), stream, -1);
}

// ---- The computing half --------------------------------------------------------------------------

namespace {

// Reads angle, curve step and offset afresh on every call, so a calculation works with the values
// the proxy returns at that moment; the field passes itself as the proxy.
atdp::Trajectory trajectoryOf(const AutoDopplerHelpers::CATDPMemProxy& proxy) {
  atdp::Trajectory t;
  t.angle = proxy.getAngle();
  t.curveStep = proxy.getCurve();
  t.offset = proxy.getOffsetPoint();
  return t;
}

}  // namespace

// The conversions from here to deviceLengthToLogicalLength use the current zoom factor, so a
// device position kept across a change of zoom no longer stands for the same logical point.
QPoint CAutoDopplerField::logicalToDevice(const Vector2d& p) const {
  return atdpfield::toQPoint(atdp::logicalToDevice(p, m_geo->zoom.factor));
}
int CAutoDopplerField::logicalXToDeviceX(double x) const {
  return atdp::logicalXToDeviceX(x, m_geo->zoom.factor);
}
int CAutoDopplerField::logicalYToDeviceY(double y) const {
  return atdp::logicalYToDeviceY(y, m_geo->zoom.factor);
}
CAutoDopplerField::Vector2d CAutoDopplerField::deviceToLogical(const QPoint& p) const {
  return atdp::deviceToLogical({p.x(), p.y()}, m_geo->zoom.factor);
}
double CAutoDopplerField::deviceXToLogicalX(int x) const {
  return atdp::deviceXToLogicalX(x, m_geo->zoom.factor);
}
double CAutoDopplerField::deviceYToLogicalY(int y) const {
  return atdp::deviceYToLogicalY(y, m_geo->zoom.factor);
}
double CAutoDopplerField::deviceLengthToLogicalLength(int n) const {
  return atdp::deviceLengthToLogicalLength(n, m_geo->zoom.factor);
}
CAutoDopplerField::Vector2d CAutoDopplerField::parabolaFunc(double t, double a, double c,
                                                            const Vector2d& o) const {
  return atdp::parabolaFunc(t, a, c, o);
}

int CAutoDopplerField::zoomIndex() const { return m_geo->zoom.index; }
double CAutoDopplerField::zoomSliderValue() const { return m_geo->zoom.slider; }
double CAutoDopplerField::zoomMultiplier() const { return m_geo->zoom.multiplier; }
double CAutoDopplerField::visibleWidth() const { return m_geo->zoom.width; }
double CAutoDopplerField::zoomFactor() const { return m_geo->zoom.factor; }
double CAutoDopplerField::gridInterval() const { return m_geo->zoom.grid; }
int CAutoDopplerField::transitAngle() const { return m_geo->transit.angle; }
int CAutoDopplerField::transitDistance() const { return m_geo->transit.distance; }
bool CAutoDopplerField::startValid() const { return m_geo->startValid; }
bool CAutoDopplerField::endValid() const { return m_geo->endValid; }
CAutoDopplerField::Vector2d CAutoDopplerField::curveHandlePoint(int i) const {
  // Any index other than 0 means the second handle, so the array is never read out of range.
  return m_geo->curveHandles[i == 0 ? 0 : 1];
}
CAutoDopplerField::Vector2d CAutoDopplerField::angleHandlePoint() const {
  return m_geo->angleHandle;
}
const std::vector<QPoint>& CAutoDopplerField::parabolaPolyline() const { return m_geo->polyline; }

void CAutoDopplerField::getZoom(double m) { atdp::getZoom(m_geo->zoom, m); }

void CAutoDopplerField::getAreaSize(int index) { atdp::getAreaSize(m_geo->zoom, index); }

// The zoom state has to change first, because the handles and the polyline are computed from it.
// Start and end points are not recomputed: calcPoints takes no zoom value. HandleAction runs again
// with the last mouse position since the handles may have moved under a resting pointer.
void CAutoDopplerField::setZoom(double s) {
  atdp::setZoom(m_geo->zoom, s);
  calcClossPoint();
  calcAngPoint();
  calcParabolaPos();
  HandleAction(m_lastMousePos);
  repaintScreen();
}

void CAutoDopplerField::setZoom(int s) { setZoom(static_cast<double>(s)); }

void CAutoDopplerField::zoomFitAct() {
  const Vector2d points[] = {getStartPoint(), getTransitPoint(), getEndPoint()};
  // The extent is the largest coordinate of the three points, sign and fraction dropped: (-120.7,
  // 30), (0, 50) and (80, -200.9) give 200. zoomFitSlider turns it into the slider value.
  double extent = 0;
  for (const Vector2d& p : points)
    extent = std::max({extent, std::fabs(std::trunc(p.x)), std::fabs(std::trunc(p.y))});
  const int s = atdp::zoomFitSlider(extent);
  Q_EMIT setZoomSlider(s);
  // The zoom is set here directly as well, so the fit does not depend on a slider answering the
  // signal.
  setZoom(s);
  update();
}

bool CAutoDopplerField::setAirAbsorption(int v) {
  // Both limits are allowed values; outside them the old setting stays and no repaint is asked
  // for.
  if (v < AirAbsorptionMinMax[0] || v > AirAbsorptionMinMax[1]) return false;
  m_airAbsorption = v;
  update();
  return true;
}

// The new speed is not passed in: calcPoints reads it from the proxy. The polyline comes second
// because it is built from the start and end points that calcPoints may just have set.
void CAutoDopplerField::setSpeed() {
  calcPoints();
  calcParabolaPos();
  repaintScreen();
}

// The start, transit and end times enter the same calculation as the speed, so the same steps
// apply.
void CAutoDopplerField::setTimeCode() { setSpeed(); }

void CAutoDopplerField::calcTransit() { atdp::calcTransit(getTransitPoint(), m_geo->transit); }

void CAutoDopplerField::calcClossPoint() {
  const atdp::CurveHandles h = atdp::calcClossPoint(trajectoryOf(*this), m_geo->zoom.width);
  m_geo->curveHandles[0] = h.handle[0];
  m_geo->curveHandles[1] = h.handle[1];
}

void CAutoDopplerField::calcAngPoint() {
  m_geo->angleHandle = atdp::calcAngPoint(trajectoryOf(*this), m_geo->zoom.factor);
}

void CAutoDopplerField::calcPoints() {
  atdp::Movement movement;
  movement.trajectory = trajectoryOf(*this);
  movement.speed = getSpeed();
  movement.framesSetting = getTimeRefFrames();
  movement.startTime = getStartTime();
  movement.transitTime = getTransitTime();
  movement.endTime = getEndTime();
  movement.transitPoint = getTransitPoint();
  const int unit = effectUnit();
  // Unbound, the field computes for itself alone: no unit's queue is touched.
  AutoDopplerHelpers::PositionQueue scratch;
  // The unit's queue is shared across the process and is handed to calcPoints by reference, so
  // other users of the unit work with the same positions.
  AutoDopplerHelpers::PositionQueue& queue =
      unit >= 0 ? AutoDopplerHelpers::getSoundSourcePosBuffer(unit) : scratch;
  const atdp::MovementPoints points = atdp::calcPoints(movement, queue);
  // Counted up only after calcPoints is done with the queue, so whoever compares
  // soundSourcePosRevision with a remembered value finds the finished positions.
  if (unit >= 0) AutoDopplerHelpers::soundSourcePosChanged(unit);
  m_geo->startValid = points.startValid;
  m_geo->endValid = points.endValid;
  // A point found invalid is not stored, so getStartPoint or getEndPoint may still return an
  // earlier value; startValid and endValid tell whether it belongs to the current movement.
  if (points.startValid) setStartPoint(points.start);
  if (points.endValid) setEndPoint(points.end);
}

void CAutoDopplerField::calcParabolaPos() {
  const std::vector<atdp::DevicePoint> points =
      atdp::calcParabolaPos(trajectoryOf(*this), m_geo->zoom, getStartPoint(), getEndPoint());
  m_geo->polyline.clear();
  m_geo->polyline.reserve(points.size());
  for (atdp::DevicePoint p : points) m_geo->polyline.push_back(atdpfield::toQPoint(p));
}

// The full recalculation, in an order that matters: calcPoints before calcParabolaPos, which uses
// the start and end points, and the handle positions before HandleAction, which is run for the
// last mouse position.
void CAutoDopplerField::calcFieldArea() {
  calcPoints();
  calcClossPoint();
  calcAngPoint();
  calcTransit();
  calcParabolaPos();
  HandleAction(m_lastMousePos);
  update();
}
