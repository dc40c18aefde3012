// CAutoDopplerField: the auto-doppler editor's trajectory field (286 x 282), on which the user
// sees and edits the parabolic path of the sound source past the listener. It draws a background
// pattern (by air absorption and zoom), the grid, the listener, the parabola with its start,
// transit and end points, the moving source (online, with the console present), the editing
// handles with their guide circles and lines, and the readouts of the transit angle and distance
// and of the grid unit.
//
// It is bound like its editor's controls (its proxy's address "FEkEffect/": the window's unit),
// reads the unit's parameters through CATDPMemProxy and repaints when one of them changes; the
// editor recomputes the geometry itself through the slots (calcPoints, setTimeCode, setSpeed,
// setZoom, zoomFitAct) or calcFieldArea. A copy of the field carries the offset, the angle and
// the curve.
//
// Editing: four handles (the two curve handles, the offset handle at the vertex, the rotation
// handle) are found under the pointer, highlighted with short animations while hovered, and
// dragged with the left button; while one is held the arrow keys move it in fixed steps and
// further pointer moves are ignored until the release. Every edit writes through the proxy,
// recomputes the whole field and repaints.
//
// Pictures are imagepack's, by name: a strip of 247 x 239 background patterns, the handles and
// the listener as strips of two frames, the start, transit, end and source points, and a strip of
// 51 x 9 grid-unit labels. A picture that is missing is left out of the drawing. The lookups
// (getHandlePixmap …) throw std::invalid_argument for a key they do not hold, and the drawing and
// event functions throw NullPointerException for a null painter or event, when called so; the
// paint and event handlers themselves never throw.
//
// Animations and their timers run on a control clock (<effectcontrols/control_clock.h>): the
// toolkit's unless setClock gives another. Threads: GUI thread only; process ignores calls from
// other threads.
#pragma once

#include <effectcontrols/atdp_mem_proxy.h>
#include <effectcontrols/field_animations.h>

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CSimpleNotifier;
class QEnterEvent;
class QPainter;

namespace effectcontrols {
class IControlClock;
}

class CAutoDopplerField : public QWidget, public AutoDopplerHelpers::CATDPMemProxy {
  Q_OBJECT
 public:
  enum HandleType : int {
    HandleCurve0 = 0,
    HandleCurve1 = 1,
    HandleOffset = 2,
    HandleRotation = 3,
    HandleNone = 4,
  };
  enum PointsType : int { PointListener = 0 };

  using Vector2d = AutoDopplerHelpers::Vector2<double>;
  // Fetches a picture by name (imagepack's by default); a null picture stands for a missing one.
  using PixmapLoader = std::function<QPixmap(const QString& name)>;

  static constexpr int kWidth = 286;
  static constexpr int kHeight = 282;
  static constexpr const char* ImagePrefix = "images/";
  static constexpr const char* ImageFileName_Handle_Crv = "atdp_hnd_crv.png";
  static constexpr const char* ImageFileName_Handle_Ofs = "atdp_hnd_ofs.png";
  static constexpr const char* ImageFileName_Handle_Rot = "atdp_hnd_rot.png";
  static constexpr const char* ImageFileName_Background = "atdp_bak_fld.png";
  static constexpr const char* ImageFileName_Listner = "atdp_pnt_lis.png";
  static constexpr const char* ImageFileName_StartPoint = "atdp_pnt_kys.png";
  static constexpr const char* ImageFileName_TransitPoint = "atdp_pnt_tst.png";
  static constexpr const char* ImageFileName_EndPoint = "atdp_pnt_kye.png";
  static constexpr const char* ImageFileName_SoundSource = "atdp_pnt_src.png";
  static constexpr const char* ImageFileName_Unit = "atdp_txt_unt.png";
  static const QSize HandlePixmapPatternSize;  // 10 x 10
  static const QSize PointsPixmapPatternSize;  // 11 x 11
  static const QSize UnitPixmapPatternSize;    // 51 x 9
  static const QSize BackgroundPatternSize;    // 247 x 239, the plane's area
  static const QPoint HandlePixmapCenter;      // (4, 4)
  static const QPoint PointPixmapCenter;       // (5, 5)
  static const QPoint UnitPixmapDrawPos;       // (216, 268)
  static const QPoint TextLengthPos;           // (119, 16): where the angle text ends
  static const QPoint TextDegPos;              // (180, 16): where the distance text ends
  static const QPoint MacPixOffset;            // (1, 1)
  static const QPoint MacOffset;               // (-1, -3): added to a pointer before hit tests
  static const QRect DAreaRect;                // (21, 23) - (267, 261)
  static constexpr int ParabolaWidth = 3;
  static constexpr int GridWidth = 1;
  static constexpr int CurveHandleGuideLineWidth = 1;
  static constexpr int AngleHandleGuideLineWidth = 1;
  static constexpr int CurveHandleGuideCircleRadius = 46;
  static constexpr int AngleHandleGuideCircleRadius = 23;
  static constexpr int AirAbsorptionMinMax[2] = {0, 100};
  static constexpr int FontSize_Mac = 12;
  static constexpr int MaxPatternNo = 10;
  static constexpr double epsilon = 1.7;       // pixels: a curve drag this near an axis
  static constexpr double epsilon_Cur = 1e-5;  // a smaller curvature is straight
  // Milliseconds of the handle animations.
  static constexpr int CurveHandleGuideCircleAnimationPlayTime = 150;
  static constexpr int AngleHandleGuideCircleAnimationPlayTime = 150;
  static constexpr int CurveHandleGuideLineAnimationPlayTime = 150;
  // Logical units an arrow key moves the offset (1 m); degrees it turns the angle.
  static constexpr double KeyOffsetStep = 10.0;
  static constexpr double KeyAngleStep = 1.0;
  static const QColor TextColor;
  static const QColor GridColor;
  static const QColor SelectedColor;
  static const QColor ParabolaColor;
  static const QColor ParabolaColorOutside;
  static const QColor DraggingParabolaColor;
  static const QColor CurveHandleGuideColor;

  explicit CAutoDopplerField(QWidget* parent = nullptr, const char* name = nullptr,
                             PixmapLoader loader = {});
  ~CAutoDopplerField() override;

  void setClock(effectcontrols::IControlClock* clock);

  // ---- Geometry (the computing half) ---------------------------------------------------------
  QPoint logicalToDevice(const Vector2d& p) const;
  int logicalXToDeviceX(double x) const;
  int logicalYToDeviceY(double y) const;
  Vector2d deviceToLogical(const QPoint& p) const;
  double deviceXToLogicalX(int x) const;
  double deviceYToLogicalY(int y) const;
  double deviceLengthToLogicalLength(int n) const;
  Vector2d parabolaFunc(double t, double a, double c, const Vector2d& o) const;
  void getAreaSize(int index);
  void calcTransit();
  void calcClossPoint();
  void calcAngPoint();
  void calcParabolaPos();
  // calcPoints, the handles, the transit readout and the polyline, then the hover at the last
  // pointer position and a repaint.
  void calcFieldArea();

  int zoomIndex() const;
  double zoomSliderValue() const;
  double zoomMultiplier() const;
  double visibleWidth() const;
  double zoomFactor() const;
  double gridInterval() const;
  int transitAngle() const;
  int transitDistance() const;
  bool startValid() const;
  bool endValid() const;
  Vector2d curveHandlePoint(int i) const;
  Vector2d angleHandlePoint() const;
  const std::vector<QPoint>& parabolaPolyline() const;
  int airAbsorption() const { return m_airAbsorption; }
  // The background pattern the field shows now.
  int patternNo() const;
  // The readouts as drawn.
  QString angleText() const;
  QString distanceText() const;

  // ---- Pictures ------------------------------------------------------------------------------
  const QPixmap& getHandlePixmap(HandleType type, bool pressed) const;
  const QPixmap& getPointsPixmap(PointsType type, bool inside) const;
  const QPixmap& getUnitPixmap(double grid) const;
  const QPixmap& getBGPixmap(int n) const;
  int patternCount() const { return static_cast<int>(m_patterns.size()); }
  int unitLabelCount() const { return static_cast<int>(m_unitLabels.size()); }

  // ---- Editing -------------------------------------------------------------------------------
  QRect getHandleDeviceRect(HandleType type) const;
  HandleType getHandleTypeFromPos(const QPoint& pos) const;
  // The hover update at pos (nothing while dragging).
  void HandleAction(const QPoint& pos);
  HandleType pressedHandle() const { return m_pressedHandle; }
  HandleType hoveredHandle() const { return m_hoveredHandle; }
  bool isDragging() const { return m_dragging; }
  bool isMouseInside() const { return m_mouseInside; }
  bool isKeyMoved() const { return m_keyMoved; }
  const AutoDopplerHelpers::CCircleSpreadAnimation& curveGuideCircleAnimation() const {
    return m_curveCircle;
  }
  const AutoDopplerHelpers::CCircleSpreadAnimation& angleGuideCircleAnimation() const {
    return m_angleCircle;
  }
  const AutoDopplerHelpers::CLineStretchAnimation& guideLineAnimation(int i) const {
    return i == 0 ? m_guideLine1 : m_guideLine2;
  }

  // The notifiers whose values a copy carries (offset x, offset y, angle, curve).
  const QList<CSimpleNotifier*>& retainedNotifiers() const { return m_retained; }

  void connectMemAPI() override;

  // ---- Drawing (each on a painter of the widget; a null painter throws) ------------------------
  void repaintScreen();
  void drawPixmap(QPainter* painter, const QPoint& p, const QPixmap& pm) const;
  void drawText(QPainter* painter) const;
  void drawUnit(QPainter* painter) const;
  void drawBackground(QPainter* painter) const;
  void drawListener(QPainter* painter) const;
  void drawGrid(QPainter* painter) const;
  void drawParabola(QPainter* painter) const;
  void drawPoints(QPainter* painter);
  void drawHandles(QPainter* painter) const;
  void drawCurveHandleGuideCircle(QPainter* painter) const;
  void drawAngleHandleGuideCircle(QPainter* painter) const;
  void drawCurveHandleGuideLine(QPainter* painter) const;

  // ---- Events (a null event throws) ------------------------------------------------------------
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 extra) override;
  void getZoom(double m);
  void setZoom(double s);
  void setZoom(int s);
  void zoomFitAct();
  bool setAirAbsorption(int v);
  void setSpeed();
  void setTimeCode();
  void calcPoints();

 Q_SIGNALS:
  void setZoomSlider(int value);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // The results of the computing half.
  struct Geometry;
  void createBGPixmap(const PixmapLoader& load);
  void createHandlePixmap(const PixmapLoader& load);
  void createPointsPixmap(const PixmapLoader& load);
  void createUnitPixmap(const PixmapLoader& load);
  // The stored picture or null: the drawing path's lookups, which never throw.
  const QPixmap* findHandlePixmap(HandleType type, bool pressed) const;
  const QPixmap* findPointsPixmap(PointsType type, bool inside) const;
  const QPixmap* findUnitPixmap(double grid) const;
  const QPixmap* findBGPixmap(int n) const;
  void repaintScreenPrimitive(QPainter& painter);
  QPoint handleDevicePoint(HandleType type) const;
  QPoint deviceVertex() const;
  // The handle animations, forward (grow) or in reverse.
  void playGuideLines(bool grow);
  void playAngleCircle(bool grow);
  void playCurveCircle(bool grow);
  void enterField();
  void dragTo(const QPoint& pos);
  void moveHeldHandle(int key);

  effectcontrols::IControlClock* m_clock;
  std::unique_ptr<Geometry> m_geo;
  QList<CSimpleNotifier*> m_retained;
  HandleType m_pressedHandle = HandleNone;
  HandleType m_hoveredHandle = HandleNone;
  int m_airAbsorption = 0;
  bool m_dragging = false;
  bool m_mouseInside = false;
  bool m_keyMoved = false;
  QPoint m_lastMousePos;
  std::map<std::pair<int, bool>, QPixmap> m_handleImages;
  std::map<std::pair<int, bool>, QPixmap> m_pointImages;
  std::map<double, QPixmap> m_unitLabels;
  std::vector<QPixmap> m_patterns;
  QPixmap m_startImage, m_endImage, m_transitImage, m_sourceImage;
  AutoDopplerHelpers::CCircleSpreadAnimation m_curveCircle;
  AutoDopplerHelpers::CCircleSpreadAnimation m_angleCircle;
  AutoDopplerHelpers::CLineStretchAnimation m_guideLine1;
  AutoDopplerHelpers::CLineStretchAnimation m_guideLine2;
};
