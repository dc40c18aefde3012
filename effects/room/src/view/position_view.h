// CRoomERPositionView: the square map of the room editor on which the source, the listener and
// the trajectory's start, key 1 and key 2 points are shown and moved inside a room whose scale
// and aspect are effect parameters. It is bound like a parameter control (TMemProxy, address
// "FEkEffect/": the element only, so it binds to the editor's effect unit); once bound it mirrors
// twenty parameters of the unit's kEffect element and the surround mode through its own
// notifiers, derives its geometry from them with the console's integer arithmetic
// (RoomPositionModel) and writes positions, directions and the aspect back through the memory
// API, which sends them to the console.
//
// Write protocol of the moves: the view's own writes would come back to it through its
// notifiers, so they run with updatesEnabled off (valueChange returns at once) and each move ends
// with one valueChange(true). Only values that differ from the stored ones are written; a move
// that wrote nothing answers false. Without a memory API nothing is read, moved or copied.
//
// Offline, or online while the console does not answer, the view turns a head in forward mode
// towards its travel as the console would, and writes the new direction; online with the
// console answering it leaves that to the console.
//
// The position marks shown in the view are those of the module's mark store
// (CRoomERPositionMark): every change of the store repaints the view and is passed on as
// markChanged(int). GUI thread only; process does nothing off the GUI thread.
//
// Drawing (view_paint.cpp): every paint draws the whole picture, over the parent's background
// picture where it has one; the guides fade in and out over 16 paints, driven by a zero-interval
// timer that runs only while one fades. Nothing is painted outside the paint event: what must be
// shown at once asks for a synchronous paint (repaint), the rest for update.
//
// Interaction (view_mouse.cpp, view_keys.cpp): pressing, dragging and releasing points, heads by
// their stored positions, the room's corners, the trajectory's handles and the direction arrows,
// and a rubber band on empty space; Shift adds to the selection, Ctrl drags along lines through
// the guide centre, Alt around it; the arrow keys nudge. The pointer position used throughout is
// the event position - (1, 3). While the pointer is over the view, the view holds the keyboard.
// The memory API's event filter sees the view's events with the view's disabled-UI bit cleared,
// so that a press leaves an undo checkpoint (one undo step per drag) and keys on the view are
// grouped into one step, a window shortcut ending the group.
#pragma once

#include "mark_geometry.h"
#include "room_model.h"
#include "view_pixmaps.h"

#include <memapi/mem_proxy.h>

#include <QBitmap>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

class CSimpleNotifier;
class QKeyEvent;
class QMouseEvent;
class QPainter;

// What the pointer and the keys are doing, besides the model's own bookkeeping.
struct PositionViewInteraction {
  roomgeo::GeoPoint dragOrigin{};  // pointerPos when the present drag (re)started
  bool shiftHeld = false;          // the toolkit's Shift, Control and Alt keys are held
  bool commandHeld = false;
  bool optionHeld = false;
  bool addMode = false;  // the modifier mode in force; at most one is on
  bool lineMode = false;
  bool circleMode = false;
  int lastModeKey = Qt::Key_Control;  // the guide-mode key resumed when add mode ends
  int dragMode = 3;  // 0 simple, 1 guide line, 2 guide circle, 3 a guide mode with nothing pressed
  bool pointerInside = false;    // the pointer is over the view (which holds the keyboard)
  bool movedSincePress = false;  // set by every pointer move, cleared at the end of a press
  // A key changed something: a pressed corner or handle is not dragged by the pointer until the
  // next press.
  bool keyMoved = false;
  bool keyHandled = false;       // keyPressEvent ran for the present key event
  bool keyAccepted = false;      // auto-repeated keys are handled
  roomgeo::GeoRect rubberRect{};  // the rubber band; empty when none
  bool handleHover = false;      // the pointer is over a trajectory handle
  bool drawTimerRunning = false;
};

class CRoomERPositionView : public QFrame, public TMemProxy {
  Q_OBJECT
 public:
  using ViewObject = roomgeo::ViewObject;
  static constexpr ViewObject ViewSource = roomgeo::ViewSource;
  static constexpr ViewObject ViewListener = roomgeo::ViewListener;
  static constexpr ViewObject ViewStart = roomgeo::ViewStart;
  static constexpr ViewObject ViewKey1 = roomgeo::ViewKey1;
  static constexpr ViewObject ViewKey2 = roomgeo::ViewKey2;
  static constexpr ViewObject ViewRoomCorner = roomgeo::ViewRoomCorner;
  static constexpr ViewObject ViewTrajectoryHandle = roomgeo::ViewTrajectoryHandle;
  static constexpr ViewObject ViewSourceRaw = roomgeo::ViewSourceRaw;
  static constexpr ViewObject ViewListenerRaw = roomgeo::ViewListenerRaw;
  static constexpr ViewObject ViewSourceArrow = roomgeo::ViewSourceArrow;
  static constexpr ViewObject ViewListenerArrow = roomgeo::ViewListenerArrow;
  static constexpr ViewObject ViewStartArrow = roomgeo::ViewStartArrow;
  static constexpr ViewObject ViewNone = roomgeo::ViewNone;

  static constexpr int kWidth = 321;
  static constexpr int kHeight = 323;
  // The kept notifiers (the first eleven made) name the parameters a copy takes.
  static constexpr int kKeptNotifiers = 11;

  explicit CRoomERPositionView(QWidget* parent = nullptr, const char* name = nullptr);
  ~CRoomERPositionView() override;

  // ---- The console's geometry routines -------------------------------------------------------
  static int getDegFirmware(int u, int v);
  static int getLengthFirmware(int a, int b);
  static QPoint getRotatePoint(float fx, float fy, int deg);
  static bool isCross(QPoint a, QPoint b, QPoint c, QPoint d);
  // A mask that hides every pixel of the colour at (x, y) (opaque black when (x, y) lies outside
  // the picture) and shows all others; empty for an empty picture.
  static QBitmap createMask(const QPixmap& pm, int x, int y);

  // ---- The model -----------------------------------------------------------------------------
  roomgeo::RoomPositionModel& model() { return m_model; }
  const roomgeo::RoomPositionModel& model() const { return m_model; }
  bool updatesEnabled() const { return m_updatesEnabled; }
  const QList<CSimpleNotifier*>& keptNotifiers() const { return notifiers; }

  void connectMemAPI() override;
  bool setGuidePoint(ViewObject o) { return m_model.setGuidePoint(o); }
  void setGuideShrinkFromExtend() { m_model.setGuideShrinkFromExtend(); }
  void setStartPoint(ViewObject o) { m_model.setStartPoint(o); }
  bool forwardViewObjectOrder(ViewObject o) { return m_model.forwardViewObjectOrder(o); }
  bool behindViewObjectOrder(ViewObject o) { return m_model.behindViewObjectOrder(o); }

  // ---- Moves (true when a parameter was written) ----------------------------------------------
  bool moveObjectSimple(int dX, int dY);
  bool moveObjectGuideCircle(int deg);
  bool moveObjectGuideLine(float ratio);
  // The dragged arrow's object turned to look at the pointer (model().pointerPos).
  bool dragArrow();

  QPixmap lookupPixmapInCache() const { return {}; }

  // ---- Drawing -------------------------------------------------------------------------------
  // The whole picture; the rectangle is not used.
  void repaintScreenPrimitive(QPainter& p, const QRect* area);
  // One loudspeaker about the listener at (x, y), facing deg.
  void drawSpeaker(QPainter& p, int x, int y, int deg);
  // One trajectory segment from (x0, y0) to (x1, y1), a spline through the neighbour points
  // (px, py) and (nx, ny) when smooth; answers the segment's handle point.
  QPoint drawTrajectory(QPainter& p, int x0, int y0, int x1, int y1, bool smooth, int px, int py,
                        int nx, int ny);
  // The distance label of segment a-b beside its handle, away from other (ViewNone: none).
  void drawObjectLength(QPainter& p, ViewObject a, ViewObject b, QPoint& handle, ViewObject other);
  // Runs the draw timer unless it runs already.
  void startDrawTimer();
  const PositionViewPixmaps& pixmaps() const { return m_pixmaps; }

  // ---- Interaction ---------------------------------------------------------------------------
  const PositionViewInteraction& interaction() const { return m_ui; }
  void mouseEnter();
  void mouseLeave();
  // Hover feedback; true when a repaint is needed (the fades repaint by themselves).
  bool mouseMoveNoDrag();
  bool withinObject(ViewObject o);
  static bool containsObject(QRect r, int x, int y);
  static bool containsArrow(QRect r, int x, int y, int deg);
  // Deselects every point but keep (all for ViewNone); true when anything changed.
  bool releaseViewObjectSelect(ViewObject keep);
  bool pressFunctionalKey(int key);
  bool releaseFunctionalKey(int key);
  // After a mode change: whether the pressed object is still under the pointer.
  bool continueDrag();
  bool dragObject();
  bool dragObjectSimple();
  bool dragObjectGuideLine();
  bool dragObjectGuideCircle();
  bool dragRoomHandle();
  bool dragBackground();

  // ---- Position marks ------------------------------------------------------------------------
  int getMarkCount(int m) const;
  int getMarkLR(int m, int k) const;
  int getMarkFR(int m, int k) const;
  bool isMarkLit(int m) const;
  bool isMarkHighlighted(int m) const;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override;
  void markChange(int m);
  void valueChange() { valueChange(false); }
  void valueChange(bool repaintNow);
  // Stores the selected points (source, listener, start, key 1, key 2 in that order) into mark m.
  void setMark(int m);
  void lightsOffMark(int m);
  void lightsOnMark(int m);
  void highlightMark(int m);

 Q_SIGNALS:
  void markChanged(int m);

 protected:
  bool event(QEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  // ---- Drawing helpers (view_paint.cpp) ------------------------------------------------------
  // One paint's step of every fading indicator; the draw timer stops when none fades any more.
  void advanceFades();
  void drawInformationBar(QPainter& p);
  void drawModeIndicators(QPainter& p);
  void drawTrajectories(QPainter& p);
  void drawObjects(QPainter& p);
  void drawObject(QPainter& p, ViewObject o);
  void drawPoint(QPainter& p, int point);
  void drawGuides(QPainter& p);
  void drawArrowGuides(QPainter& p);
  void drawLineGuides(QPainter& p);
  void drawCircleGuides(QPainter& p);
  void drawCornerGuides(QPainter& p);
  void drawMarks(QPainter& p);

  // ---- Interaction helpers (view_mouse.cpp, view_keys.cpp) -----------------------------------
  // pointerPos and the modifier flags from a mouse event.
  void takeMouse(const QMouseEvent& e);
  // Fades an indicator in or out, running the draw timer when it changed.
  void fade(roomgeo::FadeState& state, bool in);
  // Restarts an indicator's fade in from level 0.
  void restartFadeIn(roomgeo::FadeState& state, int& level);
  // What a left press hits, walking the drawing order from the front; answers the object.
  ViewObject pressObjects();
  void pressPoint(ViewObject o);
  void pressTrajectoryHandle(int index);
  void releaseBackground(bool moved);
  // The drag start of the dragged object less the guide centre (pixels), once the head of a drag
  // by the displayed position moved on to its stored one.
  roomgeo::GeoPoint guideDragStart();
  // The arrow keys on the frontmost selected point, and on a pressed room corner.
  void nudgeSelection(int key);
  void nudgeCorner(int key);
  // Writes the room aspect by the write protocol and shows it; false when it is unchanged.
  bool writeAspect(int aspect);
  // Whether the key event is a shortcut of the window's actions.
  bool isWindowShortcut(const QKeyEvent& e) const;
  // The memory API's event filter on e (with the disabled-UI bit as it stands).
  void runMemoryFilter(QEvent* e);

  // The unit the view is bound to.
  int unit() const { return channel(); }
  roomgeo::MirrorParams readParams() const;
  // Writes value to parameter param of the unit's kEffect element when it differs from the
  // stored value; answers whether it wrote.
  bool writeIfChanged(int param, int value);
  // The targets of a move written by the write protocol; answers whether anything was written.
  bool writeTargets(const std::vector<roomgeo::PointTarget>& targets);
  // The end of a move that wrote something.
  bool endMove(bool wrote, roomgeo::RoomPositionModel::MoveKind kind);

  roomgeo::RoomPositionModel m_model;
  PositionViewInteraction m_ui;
  PositionViewPixmaps m_pixmaps;
  int m_drawTimer = 0;
  int m_paints = 0;  // paint events so far
  bool m_updatesEnabled = true;
  QList<CSimpleNotifier*> notifiers;
  std::array<bool, roomgeo::kMarkCount> markLit{};
  std::array<bool, roomgeo::kMarkCount> markHighlighted{};
};
