// The position view's picture, drawn whole on every paint in this order: the parent's background,
// the room with its grid, centre cross, hover bevel, rubber band and outline, the information
// bar, the mode indicators, the trajectory with its distance labels, the objects from the back of
// the drawing order to the front with the guides among them, and the lit position marks.
//
// Rectangles and ellipses are given as the pixels they cover (x, y, width, height): the
// toolkit's own outline reaches one pixel further, so they are drawn one pixel smaller.
#include "position_view.h"

#include "fades.h"
#include "view_hits.h"
#include "view_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimerEvent>

#include <cmath>

namespace {

using roomgeo::GeoPoint;
using roomgeo::GeoRect;

constexpr int kDrawTimerInterval = 0;  // ms: the fades step on every turn of the event loop

const QColor kRoomFill(124, 127, 179);
const QColor kGridLight(99, 105, 168);
const QColor kGridDark(36, 52, 97);
const QColor kCentreCross(41, 48, 118);
const QColor kBevel[] = {{51, 56, 85}, {68, 71, 116}, {74, 78, 125},
                         {86, 91, 139}, {95, 99, 150}, {106, 110, 167}};
const QColor kOutline(255, 255, 255);
const QColor kActive(0, 255, 255);
const QColor kInfoText(174, 207, 255);
const QColor kGuide(255, 255, 0);
const QColor kSourceArrow(2, 255, 0);
const QColor kListenerArrow(248, 139, 225);
const QColor kStartArrow(255, 255, 255);
const QColor kSourceGuide(72, 255, 109);
const QColor kTrajectory(150, 176, 253);
const QColor kSpeaker(64, 19, 84);
const QColor kMark(0, 0, 0);

constexpr int kInfoFontSize = 12;
constexpr int kIndicatorY = 306;
constexpr int kIndicatorX[] = {21, 77, 133};
constexpr int kFadeLevels = roomgeo::kFadeLevels;

QPoint q(GeoPoint p) { return {p.x, p.y}; }
QRect q(const GeoRect& r) { return {r.x, r.y, r.w, r.h}; }
size_t at(int i) { return static_cast<size_t>(i); }

// A rectangle covering exactly w x h pixels, outline and fill.
void drawBox(QPainter& p, int x, int y, int w, int h) { p.drawRect(x, y, w - 1, h - 1); }
void drawBox(QPainter& p, const GeoRect& r) { drawBox(p, r.x, r.y, r.w, r.h); }

// Row `row` of a strip of cells w x h stacked vertically, at (x, y); nothing for a null strip.
void drawRow(QPainter& p, const QPixmap& strip, int w, int h, int row, int x, int y) {
  if (!strip.isNull()) p.drawPixmap(x, y, strip, 0, row * h, w, h);
}

QPolygon polygon(const std::array<GeoPoint, 3>& t) {
  return QPolygon({q(t[0]), q(t[1]), q(t[2])});
}

// 1234 becomes "12.34" and 507 becomes "5.07", the padding keeping the zero. The value is expected
// to be zero or more, since the remainder would carry its own minus sign.
QString hundredths(int value) {
  return QString::asprintf("%d.%02d", value / 100, value % 100);
}

// s and c are the sine and cosine of an angle counted from the downward y axis, which is why the
// sine goes with x. Adding 0.5 before truncating rounds to the nearest pixel: centre x 160, length
// 10 and s 0.57 give 166.2, so 166.
QPoint along(QPoint centre, double s, double c, double length) {
  return {static_cast<int>(std::trunc(centre.x() + length * s + 0.5)),
          static_cast<int>(std::trunc(centre.y() + length * c + 0.5))};
}

// Sorting the coordinates keeps the rectangle valid whichever way a line runs. Both ends are
// included, so the clip for an upright line is still one pixel wide.
QRect spanned(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

// ---- Paint and timer -----------------------------------------------------------------------------

void CRoomERPositionView::paintEvent(QPaintEvent*) {
  // Counted so that timerEvent can tell whether its repaint really led to a paint.
  ++m_paints;
  QPainter painter(this);
  repaintScreenPrimitive(painter, nullptr);
}

void CRoomERPositionView::timerEvent(QTimerEvent* e) {
  if (e->timerId() != m_drawTimer) {
    QFrame::timerEvent(e);
    return;
  }
  // A view that cannot paint now (hidden, or its window not on the screen) runs its fades on
  // without a paint, so that the timer stops.
  const int paints = m_paints;
  // Unlike update, repaint paints before it returns, so the counter can be compared at once. The
  // paint advances the fades itself; advancing them here as well would take two steps per tick.
  repaint();
  if (m_paints == paints) advanceFades();
}

void CRoomERPositionView::startDrawTimer() {
  // One timer serves all the fades. A second start would overwrite m_drawTimer and leave the first
  // timer running with no id to stop it by.
  if (m_ui.drawTimerRunning) return;
  m_ui.drawTimerRunning = true;
  m_drawTimer = startTimer(kDrawTimerInterval);
}

void CRoomERPositionView::advanceFades() {
  roomgeo::RoomPositionModel& m = m_model;
  for (int i = 0; i < roomgeo::kArrowCount; ++i)
    roomgeo::advanceFade(m.arrowGuideState[at(i)], m.arrowGuideLevel[at(i)]);
  roomgeo::advanceFade(m.lineGuideState, m.lineGuideLevel);
  roomgeo::advanceFade(m.circleGuideState, m.circleGuideLevel);
  roomgeo::advanceFade(m.cornerGuideState, m.cornerGuideLevel);
  // A guide that grows shows the live guide points; it fades out where it was last shown.
  if (m.lineGuideState == roomgeo::FadeIn || m.circleGuideState == roomgeo::FadeIn)
    m.setGuideShrinkFromExtend();
  // The timer runs on while at least one guide is fading. When it is stopped the flag is cleared
  // too, since startDrawTimer would otherwise refuse to start it for the next fade.
  bool fading = roomgeo::isFading(m.lineGuideState) || roomgeo::isFading(m.circleGuideState) ||
                roomgeo::isFading(m.cornerGuideState);
  for (roomgeo::FadeState s : m.arrowGuideState) fading |= roomgeo::isFading(s);
  if (!fading && m_ui.drawTimerRunning) {
    killTimer(m_drawTimer);
    m_drawTimer = 0;
    m_ui.drawTimerRunning = false;
  }
}

// ---- The picture ---------------------------------------------------------------------------------

void CRoomERPositionView::repaintScreenPrimitive(QPainter& p, const QRect*) {
  // The source offset is the view's own position in the parent, so the part of the texture lying
  // under the view is copied and the pattern runs on without a seam.
  if (const QWidget* parent = parentWidget()) {
    const QBrush back = parent->palette().brush(parent->backgroundRole());
    if (back.style() == Qt::TexturePattern && !back.texture().isNull())
      p.drawPixmap(0, 0, back.texture(), x(), y(), width(), height());
  }
  const roomgeo::RoomPositionModel& m = m_model;
  // Without valid values there is no room to draw, and just the background appears.
  if (!m.valuesValid) return;
  // Done before any drawing, so the whole picture uses the levels of the same step.
  advanceFades();

  const GeoRect& room = m.roomRect;
  // right() and bottom() are the last pixels inside the room, not one past it, and the arithmetic
  // below counts on that.
  const int x1 = room.left(), y1 = room.top(), x2 = room.right(), y2 = room.bottom();
  p.setPen(QPen(Qt::black));
  p.setBrush(kRoomFill);
  drawBox(p, room);

  for (const roomgeo::GridLine& line : roomgeo::gridLines(room, m.gridPitch)) {
    p.setPen(line.light ? kGridLight : kGridDark);
    p.drawLine(q(line.from), q(line.to));
  }
  p.setPen(kCentreCross);
  p.drawLine(x1 + 1, roomgeo::kCentrePixel, x2 - 1, roomgeo::kCentrePixel);
  p.drawLine(roomgeo::kCentrePixel, y1 + 1, roomgeo::kCentrePixel, y2 - 1);

  // The fill must be off from here on, or the bevel and outline boxes would cover the grid.
  p.setBrush(Qt::NoBrush);
  if (m_ui.pointerInside) {
    // The left and top edges step inwards from colour to colour, while the first boxes share their
    // right and bottom edges, so the drawing order decides which colour shows there. With x1 = 10
    // and x2 = 110, the boxes of colours 0, 2 and 3 all end at x = 109, and the last two end at
    // 108 and 107.
    p.setPen(kBevel[0]);
    drawBox(p, x1 + 1, y1 + 1, x2 - x1 - 1, y2 - y1 - 1);
    p.setPen(kBevel[1]);
    p.drawLine(x1 + 2, y1 + 2, x2 - 1, y1 + 2);
    p.setPen(kBevel[2]);
    drawBox(p, x1 + 2, y1 + 3, x2 - x1 - 2, y2 - y1 - 3);
    p.setPen(kBevel[3]);
    drawBox(p, x1 + 3, y1 + 4, x2 - x1 - 3, y2 - y1 - 4);
    p.setPen(kBevel[4]);
    drawBox(p, x1 + 4, y1 + 5, x2 - x1 - 5, y2 - y1 - 6);
    p.setPen(kBevel[5]);
    drawBox(p, x1 + 5, y1 + 6, x2 - x1 - 7, y2 - y1 - 8);
  }
  if (!m_ui.rubberRect.isEmpty() && !m_pixmaps.stipple.isNull()) {
    // The stipple is placed at the field's corner and only clipped to the band, so its pattern
    // stands still while the band is stretched.
    p.setClipRect(q(m_ui.rubberRect));
    p.drawPixmap(m.fieldRect.x, m.fieldRect.y, m_pixmaps.stipple);
    p.setClipping(false);
  }
  // Drawn after the bevel and the band, so the outline stays whole; it takes the active colour
  // while a corner is being dragged.
  p.setPen(m.activeObject == ViewRoomCorner ? kActive : kOutline);
  drawBox(p, room);

  drawInformationBar(p);
  drawModeIndicators(p);
  drawTrajectories(p);
  drawObjects(p);
  drawMarks(p);
}

void CRoomERPositionView::drawInformationBar(QPainter& p) {
  QFont font = this->font();
  font.setPointSize(kInfoFontSize);
  p.setFont(font);
  p.setPen(kInfoText);
  const roomgeo::InfoBar bar = roomgeo::infoBar(m_model);
  // An angle that does not exist is shown as dashes, so it cannot be mistaken for 0.
  const auto angle = [](const std::optional<int>& a) {
    return a ? QString::number(*a) : QStringLiteral("---");
  };
  using Pix = PositionViewPixmaps;
  drawRow(p, m_pixmaps.tagLeft, Pix::kTagWidth, Pix::kTagHeight, bar.left, 21, 3);
  const int aligned = Qt::AlignRight | Qt::AlignBottom;
  p.drawText(QRect(64, 5, 36, 11), aligned, angle(bar.leftAngle));
  p.drawText(QRect(129, 5, 36, 11), aligned, hundredths(bar.distance));
  p.drawText(QRect(173, 5, 36, 11), aligned, angle(bar.rightAngle));
  drawRow(p, m_pixmaps.tagRight, Pix::kTagWidth, Pix::kTagHeight, bar.right, 256, 3);
}

void CRoomERPositionView::drawModeIndicators(QPainter& p) {
  // The order must match that of m_pixmaps.modes and kIndicatorX, as one index runs through all
  // three.
  const bool on[] = {m_ui.addMode, m_ui.lineMode, m_ui.circleMode};
  for (size_t i = 0; i < m_pixmaps.modes.size(); ++i) {
    // A mode that is on uses row 0 wherever the pointer is; one that is off uses row 1 with the
    // pointer inside and row 2 without.
    const int row = on[i] ? 0 : m_ui.pointerInside ? 1 : 2;
    drawRow(p, m_pixmaps.modes[i], PositionViewPixmaps::kIndicatorWidth,
            PositionViewPixmaps::kIndicatorHeight, row, kIndicatorX[i], kIndicatorY);
  }
}

// ---- Trajectory ----------------------------------------------------------------------------------

void CRoomERPositionView::drawTrajectories(QPainter& p) {
  roomgeo::RoomPositionModel& m = m_model;
  // The handle list is rebuilt by each paint. drawObject reads it later in the same paint, so the
  // trajectory has to be drawn before the objects.
  m.handleCount = 0;
  for (const roomgeo::TrajectorySegment& s : roomgeo::trajectorySegments(m)) {
    QPoint handle = drawTrajectory(p, m.pixX[at(s.from)], m.pixY[at(s.from)], m.pixX[at(s.to)],
                                   m.pixY[at(s.to)], s.curved, m.pixX[at(s.prev)],
                                   m.pixY[at(s.prev)], m.pixX[at(s.next)], m.pixY[at(s.next)]);
    m.trajectoryHandle[at(m.handleCount++)] = {handle.x(), handle.y()};
    if (s.labelled)
      drawObjectLength(p, static_cast<ViewObject>(s.from), static_cast<ViewObject>(s.to), handle,
                       static_cast<ViewObject>(s.labelOther));
  }
}

QPoint CRoomERPositionView::drawTrajectory(QPainter& p, int x0, int y0, int x1, int y1,
                                           bool smooth, int px, int py, int nx, int ny) {
  const roomgeo::RoomPositionModel& m = m_model;
  // A straight segment has its handle halfway, in whole pixels: ends (100, 50) and (201, 80) give
  // (150, 65). For a curve it is replaced by the handle of the spline.
  QPoint handle((x0 + x1) / 2, (y0 + y1) / 2);
  p.setClipRect(q(m.fieldRect));
  // The active colour needs the start and each visible key selected; hidden keys do not count.
  // Hovering over or dragging a handle takes precedence over it.
  bool everyPoint = m.selected[ViewStart];
  for (int k = ViewKey1; k <= ViewKey2; ++k)
    if (m.visible[at(k)] && !m.selected[at(k)]) everyPoint = false;
  const bool onHandle = m.activeObject == ViewTrajectoryHandle ||
                        (m_ui.pointerInside && m_ui.handleHover);
  p.setPen(onHandle ? kGuide : everyPoint ? kActive : kTrajectory);
  if (!smooth) {
    p.drawLine(x0, y0, x1, y1);
  } else {
    const roomgeo::SplineSegment spline =
        roomgeo::splineSegment({x0, y0}, {x1, y1}, {px, py}, {nx, ny});
    QPolygon line;
    line.reserve(static_cast<int>(spline.points.size()) + 1);
    for (GeoPoint pt : spline.points) line << q(pt);
    // The end point is added explicitly, so the curve meets the next object wherever its last
    // computed point lies.
    line << QPoint(x1, y1);
    p.drawPolyline(line);
    handle = q(spline.handle);
  }
  p.setClipping(false);
  return handle;
}

void CRoomERPositionView::drawObjectLength(QPainter& p, ViewObject a, ViewObject b,
                                           QPoint& handle, ViewObject other) {
  const roomgeo::RoomPositionModel& m = m_model;
  // The length comes from the stored unit positions and the room's scale, not from pixels, so
  // rounding on the screen does not affect the number shown.
  const int len = roomgeo::roomDistance(m.scale, {m.posX[at(a)], m.posY[at(a)]},
                                        {m.posX[at(b)], m.posY[at(b)]});
  const GeoPoint c = roomgeo::lengthLabelCentre(m, a, b, {handle.x(), handle.y()}, other);
  p.setPen(kGuide);
  p.setClipRect(q(m.fieldRect));
  // Twice the half size plus one puts c on the middle pixel: a half width of 10 would give 21
  // columns, ten on either side.
  p.drawText(QRect(c.x - roomgeo::kLabelHalfWidth, c.y - roomgeo::kLabelHalfHeight,
                   2 * roomgeo::kLabelHalfWidth + 1, 2 * roomgeo::kLabelHalfHeight + 1),
             Qt::AlignCenter, hundredths(len));
  p.setClipping(false);
}

// ---- Objects -------------------------------------------------------------------------------------

void CRoomERPositionView::drawObjects(QPainter& p) {
  const roomgeo::RoomPositionModel& m = m_model;
  bool guidesDrawn = false;
  // The order holds the frontmost object at index 0, so counting down paints from back to front.
  // The guides go in once, just before the first selected or active object that comes up as the
  // next to draw, so that this object lies on top of them.
  for (int i = roomgeo::kOrderCount - 1; i >= 0; --i) {
    drawObject(p, m.zOrder[at(i)]);
    if (guidesDrawn) continue;
    // If no such object turned up, the guides are drawn last, over all the objects.
    bool now = i == 0;
    if (!now) {
      const ViewObject front = m.zOrder[at(i - 1)];
      now = (front <= ViewKey2 && m.selected[at(front)]) ||
            ((front == ViewRoomCorner || front == ViewTrajectoryHandle) && m.activeObject == front);
    }
    if (now) {
      drawGuides(p);
      guidesDrawn = true;
    }
  }
}

void CRoomERPositionView::drawObject(QPainter& p, ViewObject o) {
  const roomgeo::RoomPositionModel& m = m_model;
  using Pix = PositionViewPixmaps;
  if (o <= ViewKey2) {
    drawPoint(p, o);
  } else if (o == ViewRoomCorner && m_ui.pointerInside) {
    const int row = m.activeObject == ViewRoomCorner ? 0 : 1;
    const GeoRect& r = m.roomRect;
    for (QPoint c : {QPoint(r.left(), r.top()), QPoint(r.right(), r.top()),
                     QPoint(r.left(), r.bottom()), QPoint(r.right(), r.bottom())})
      drawRow(p, m_pixmaps.roomHandle, Pix::kHandleSize, Pix::kHandleSize, row, c.x() - 4,
              c.y() - 4);
  } else if (o == ViewTrajectoryHandle && m_ui.pointerInside && m.handleCount > 0) {
    const bool dragged = m.activeObject == ViewTrajectoryHandle;
    for (int i = 0; i < m.handleCount; ++i) {
      // During a drag the other handles disappear, leaving the one that was grabbed.
      if (dragged && i != m.handleIndex) continue;
      const GeoPoint h = m.trajectoryHandle[at(i)];
      // A handle outside the field is left out whole instead of being cut at the edge.
      if (!m.fieldRect.contains(h)) continue;
      drawRow(p, m_pixmaps.trajectoryHandle, Pix::kHandleSize, Pix::kHandleSize, dragged ? 0 : 1,
              h.x - 4, h.y - 4);
    }
  }
}

void CRoomERPositionView::drawPoint(QPainter& p, int point) {
  const roomgeo::RoomPositionModel& m = m_model;
  if (!m.visible[at(point)]) return;
  using Pix = PositionViewPixmaps;
  constexpr int kCell = Pix::kPointSize;
  constexpr int kHalf = kCell / 2;
  const bool inside = m_ui.pointerInside;
  // Points touched by the rubber band look the same as selected ones, which previews what the
  // release will select.
  const bool marked = m.selected[at(point)] || m.candidate[at(point)];
  const GeoPoint drawn{m.pixX[at(point)], m.pixY[at(point)]};
  // The speakers come before the listener's picture, so the picture covers them where they meet.
  // Their directions are offsets from the listener's own angle, so they turn with it.
  if (point == ViewListener) {
    p.setClipRect(q(m.fieldRect));
    for (int offset : roomgeo::speakerDirections(m.surroundMode))
      drawSpeaker(p, drawn.x, drawn.y, m.listenerDeg + offset);
    p.setClipping(false);
  }
  if (point <= ViewListener) {
    const GeoPoint stored = m.storedPixel(point);
    const QPixmap& ghost = point == ViewSource ? m_pixmaps.sourceGhost : m_pixmaps.listenerGhost;
    // The ghost marks the stored place and is needed just when the object is drawn elsewhere. It
    // is drawn first, so the object covers it where the two overlap.
    if (stored != drawn)
      drawRow(p, ghost, kCell, kCell, inside ? 0 : 1, stored.x - kHalf, stored.y - kHalf);
    const QPixmap& image = point == ViewSource ? m_pixmaps.source : m_pixmaps.listener;
    // Rows 0 and 1 are for a marked object and rows 2 and 3 for a plain one, the first of each
    // pair with the pointer inside the view. Row 4 answers a hover over the ghost, and a marked
    // object does not use it.
    int row = inside ? 2 : 3;
    if (marked)
      row = inside ? 0 : 1;
    else if (inside && m.ghostHover[at(point)])
      row = 4;
    drawRow(p, image, kCell, kCell, row, drawn.x - kHalf, drawn.y - kHalf);
  } else {
    // The key pictures follow the assignment, and their first entry belongs to ViewStart, hence
    // the subtraction.
    const auto& images = m.assign == 2 ? m_pixmaps.listenerKeys : m_pixmaps.sourceKeys;
    const int row = marked ? (inside ? 0 : 1) : (inside ? 2 : 3);
    drawRow(p, images[at(point - ViewStart)], kCell, kCell, row, drawn.x - kHalf,
            drawn.y - kHalf);
  }
  const int arrow = roomgeo::arrowOfPoint(point);
  if (arrow < 0 || !roomgeo::arrowShown(m, arrow)) return;
  // Indexed by arrow, so the colours must stand in the order of the arrow objects that start at
  // ViewSourceArrow.
  const QColor own[] = {kSourceArrow, kListenerArrow, kStartArrow};
  const QColor colour = m.activeObject == ViewSourceArrow + arrow ? kActive : own[arrow];
  p.setPen(colour);
  p.setBrush(colour);
  p.drawPolygon(polygon(m.arrow[at(arrow)]));
  // The brush is put back so that outlines drawn later are not filled.
  p.setBrush(Qt::NoBrush);
}

void CRoomERPositionView::drawSpeaker(QPainter& p, int x, int y, int deg) {
  const roomgeo::SpeakerShape s = roomgeo::speakerShape({x, y}, deg, m_model.gridPitch);
  p.setPen(kSpeaker);
  p.setBrush(kSpeaker);
  if (s.round) {
    // Qt is given one pixel less than the dot covers, so an empty dot has to be skipped: its width
    // of 0 would become -1.
    if (!s.dot.isEmpty()) p.drawEllipse(s.dot.x, s.dot.y, s.dot.w - 1, s.dot.h - 1);
  } else {
    p.drawPolygon(QPolygon({q(s.horn[0]), q(s.horn[1]), q(s.horn[2]), q(s.horn[3])}));
    p.drawPolygon(QPolygon({q(s.box[0]), q(s.box[1]), q(s.box[2]), q(s.box[3])}));
  }
  p.setBrush(Qt::NoBrush);
}

// ---- Guides --------------------------------------------------------------------------------------

void CRoomERPositionView::drawGuides(QPainter& p) {
  drawArrowGuides(p);
  drawLineGuides(p);
  drawCircleGuides(p);
  drawCornerGuides(p);
  p.setClipping(false);
}

void CRoomERPositionView::drawArrowGuides(QPainter& p) {
  roomgeo::RoomPositionModel& m = m_model;
  const QRect field = q(m.fieldRect);
  for (int i = 0; i < roomgeo::kArrowCount; ++i) {
    // Taken by reference, because the drawing itself decides when a growing guide counts as fully
    // shown.
    roomgeo::FadeState& state = m.arrowGuideState[at(i)];
    if (state == roomgeo::Hidden || !roomgeo::arrowShown(m, i)) continue;
    const QPoint at0 = q(roomgeo::arrowObject(m, i));
    const int d = roomgeo::arrowDeg(m, i);
    const QPoint nearEnd = at0 + q(roomgeo::getRotatePoint(0, -22, d));
    const QPoint farEnd = at0 + q(roomgeo::getRotatePoint(0, -400, d));
    if (state == roomgeo::Shown) {
      p.setClipRect(field);
    } else {
      // The line is the same at each level, and a growing clip rectangle uncovers it 40 pixels per
      // level, so its pixels do not shift during the fade: level 5 reaches 200 pixels from the
      // object. Once the growing end has left the field, the rest of the fade is not needed and
      // the state becomes Shown.
      const int level = m.arrowGuideLevel[at(i)];
      const QPoint growing =
          at0 + q(roomgeo::getRotatePoint(0, -40.0f * static_cast<float>(level), d));
      p.setClipRect(spanned(nearEnd, growing) & field);
      if (state == roomgeo::FadeIn && !field.contains(growing)) state = roomgeo::Shown;
    }
    p.setPen(i == 0 ? kSourceGuide : kGuide);
    p.drawLine(nearEnd, farEnd);
    p.setClipping(false);
  }
}

void CRoomERPositionView::drawLineGuides(QPainter& p) {
  roomgeo::RoomPositionModel& m = m_model;
  roomgeo::FadeState& state = m.lineGuideState;
  if (state == roomgeo::Hidden) return;
  // A guide that fades out uses the snapshot, because the live guide points may already have
  // changed or gone with the selection.
  const bool live = state != roomgeo::FadeOut;
  const int count = live ? m.guideCount : m.guideSnapshotCount;
  const auto& gx = live ? m.guidePixX : m.guideSnapshotPixX;
  const auto& gy = live ? m.guidePixY : m.guideSnapshotPixY;
  const QPoint centre(m.guideCentre.pixX, m.guideCentre.pixY);
  const QRect field = q(m.fieldRect);
  // One point gives a line through the centre in both directions; several points give one ray
  // each, starting at the centre.
  const bool single = count == 1;
  // Half of the levels uncover 175 pixels. In the Shown state the field alone is the clip, so the
  // length is not used.
  const double length =
      state == roomgeo::Shown ? 0.0 : 350.0 * m.lineGuideLevel / kFadeLevels;
  bool allLeft = true;
  p.setPen(kGuide);
  for (int i = 0; i < count; ++i) {
    // A point on the centre has no direction to draw in. It also leaves allLeft alone, so it does
    // not hold up the end of the fade.
    if (gx[at(i)] == centre.x() && gy[at(i)] == centre.y()) continue;
    // With x as the first argument the angle is counted from the y axis, as along expects: a point
    // 30 right of and 40 below the centre gives s = 0.6 and c = 0.8.
    const double a = std::atan2(double(gx[at(i)] - centre.x()), double(gy[at(i)] - centre.y()));
    const double s = std::sin(a), c = std::cos(a);
    const QPoint from = single ? along(centre, s, c, -400) : centre;
    const QPoint to = along(centre, s, c, 400);
    if (state == roomgeo::Shown) {
      p.setClipRect(field);
    } else {
      const QPoint grownFrom = single ? along(centre, s, c, -length) : centre;
      const QPoint grownTo = along(centre, s, c, length);
      p.setClipRect(spanned(grownFrom, grownTo) & field);
      // A single end still inside the field keeps the whole guide growing, since all its lines
      // share one state.
      if (field.contains(grownTo) || (single && field.contains(grownFrom))) allLeft = false;
    }
    p.drawLine(from, to);
  }
  p.setClipping(false);
  if (state == roomgeo::FadeIn && allLeft) state = roomgeo::Shown;
}

void CRoomERPositionView::drawCircleGuides(QPainter& p) {
  const roomgeo::RoomPositionModel& m = m_model;
  const roomgeo::FadeState state = m.circleGuideState;
  if (state == roomgeo::Hidden) return;
  const bool live = state != roomgeo::FadeOut;
  const int count = live ? m.guideCount : m.guideSnapshotCount;
  const auto& ux = live ? m.guideX : m.guideSnapshotX;
  const auto& uy = live ? m.guideY : m.guideSnapshotY;
  const roomgeo::GuideCentre& c = m.guideCentre;
  // The circles grow by radius rather than by clipping, from the centre out to the guide points.
  const float scale =
      state == roomgeo::Shown ? 1.0f : static_cast<float>(m.circleGuideLevel) / kFadeLevels;
  p.setPen(kGuide);
  p.setBrush(Qt::NoBrush);
  p.setClipRect(q(m.fieldRect));
  for (int i = 0; i < count; ++i) {
    if (ux[at(i)] == c.X && uy[at(i)] == c.Y) continue;
    // Turns a distance in units into a radius of about two pixels per unit. An offset of 3 and 4
    // gives 765 and 1020, so a distance of 1275, and 1275 / 127 rounds to 10; at half scale the
    // radius is 5.
    const double dx = (ux[at(i)] - c.X) * 255.0, dy = (uy[at(i)] - c.Y) * 255.0;
    const auto distance = static_cast<float>(std::trunc(std::sqrt(dx * dx + dy * dy)));
    const int r = static_cast<int>(std::trunc(distance / 127.0f * scale + 0.5f));
    // Qt's outline reaches one pixel past the given size, so 2 * r covers 2 * r + 1 pixels and the
    // centre pixel lies exactly in the middle.
    p.drawEllipse(c.pixX - r, c.pixY - r, 2 * r, 2 * r);
  }
  p.setClipping(false);
}

void CRoomERPositionView::drawCornerGuides(QPainter& p) {
  const roomgeo::RoomPositionModel& m = m_model;
  if (m.cornerGuideState == roomgeo::Hidden) return;
  const GeoRect& r = m.roomRect;
  const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
  if (m.cornerGuideState != roomgeo::Shown) {
    const int level = m.cornerGuideLevel;
    // The margin shrinks as the level rises, so the diagonals open from the middle towards the
    // corners. With 320 pixels between the edges and 4 levels to go, 320 * 4 / 32 leaves 40 pixels
    // hidden on each side; at the full level nothing is hidden.
    const int dx = (x2 - x1) * (kFadeLevels - level) / 32;
    const int dy = (y2 - y1) * (kFadeLevels - level) / 32;
    p.setClipRect(QRect(QPoint(x1 + dx, y1 + dy), QPoint(x2 - dx, y2 - dy)));
  }
  p.setPen(kGuide);
  p.drawLine(x1, y1, x2, y2);
  p.drawLine(x2, y1, x1, y2);
  p.setClipping(false);
}

// ---- Marks ---------------------------------------------------------------------------------------

void CRoomERPositionView::drawMarks(QPainter& p) {
  // Two passes put the highlighted crosses over the plain ones where marks share a place.
  for (bool highlighted : {false, true}) {
    p.setPen(highlighted ? kGuide : kMark);
    for (int mark = 0; mark < roomgeo::kMarkCount; ++mark) {
      if (!isMarkLit(mark) || isMarkHighlighted(mark) != highlighted) continue;
      for (int k = 0; k < getMarkCount(mark); ++k) {
        const int px = roomgeo::unitToPixelX(getMarkLR(mark, k));
        const int py = roomgeo::unitToPixelY(getMarkFR(mark, k));
        // Both ends are drawn, so each arm of the cross is 11 pixels long with the position at its
        // middle.
        p.drawLine(px - 5, py, px + 5, py);
        p.drawLine(px, py - 5, px, py + 5);
      }
    }
  }
}
