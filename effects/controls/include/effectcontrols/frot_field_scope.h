// CFrotFieldScope: the large circular sound-field view of the field rotation editor. It draws
// the speaker layout of the console's surround mode, the rotation ellipse (radius, radius ratio,
// centre offset), the rotation degree, the virtual speakers riding on the ellipse and ten handles
// with which the user drags radius, ratio, offset and degree; the arrow keys fine-tune the value
// being dragged. It edits the current values (edit mode 0) or key 1 or key 2 (modes 1 and 2,
// without a degree).
//
// Binding: the named address "FEkEffect/" binds it to the editor's effect unit; connectMemAPI
// makes the notifiers of the three parameter sets (current: kEffectParam5..8 and 1; key 1: 12,
// 16, 20, 21; key 2: 13, 17, 24, 25) and of the rotation mode (30) and run mode (9). The value
// slots re-read the edit mode's parameter; a copy request writes the edit mode's records.
// Writes go to the console (post action 1).
//
// Painting: everything is drawn on every paint, over the parent's background picture; an overlay
// of that picture hides whatever lies outside the circle of radius 147 around GraphCenter. While
// the effect runs (run mode 1) model changes do not repaint one by one: a data timer repaints
// every dataInterval() ms (45). Handle guides play 200 ms animations. GUI thread only; process
// answers a copy request only on the GUI thread.
#pragma once

#include <memapi/mem_proxy.h>

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>

class CCircleDegreeAnimation;
class CSimpleNotifier;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QTimer;
namespace AutoDopplerHelpers {
class CLineStretchAnimation;
}
namespace effectcontrols {
class IControlClock;
}

class CFrotFieldScope : public QWidget, public TMemProxy {
  Q_OBJECT
 public:
  static constexpr QPoint GraphCenter{158, 159};
  static constexpr QSize HandleSize{11, 11};
  static constexpr QPoint HandleCenter{5, 5};
  static constexpr int kHandleCount = 10;
  static constexpr int kDataMs = 45;
  static constexpr int kGuideAnimationMs = 200;

  enum DragState : int {
    kDragNone = 0,
    kDragRadius = 1,
    kDragRatioH = 2,
    kDragRatioV = 3,
    kDragOffset = 4,
    kDragDegree = 5
  };
  enum HandleKind : int { kKindDegree = 0, kKindOffset = 1, kKindRadius = 2, kKindRatio = 3 };

  explicit CFrotFieldScope(QWidget* parent = nullptr, const char* name = nullptr);
  ~CFrotFieldScope() override;

  void connectMemAPI() override;

  // ---- State (read by the editor and the tests) -------------------------------------------------
  int radius() const { return m_radius; }
  int ratioRow() const { return m_ratio; }
  int offsetX() const { return m_offsetX; }
  int offsetY() const { return m_offsetY; }
  int degree() const { return m_degree; }
  int editMode() const { return m_editMode; }
  int rotMode() const { return m_rotMode; }
  int runMode() const { return m_runMode; }
  int surrMode() const { return m_surrMode; }
  int degreeStep() const { return m_degreeStep; }
  int dragState() const { return m_dragState; }
  bool inField() const { return m_inField; }
  bool keyAdjusting() const { return m_keyAdjusting; }
  bool hovered(int handle) const { return m_hover[handle]; }
  bool pressed(int handle) const { return m_pressed[handle]; }
  QPoint handlePosition(int handle) const { return m_handlePos[handle]; }
  QPoint ellipseCentre() const { return m_centre; }
  // The key steps of the ratio drags: the working and committed counts.
  int workingSteps() const { return m_workCount; }
  int committedSteps() const { return m_commitCount; }
  const QTimer& dataTimer() const { return *m_dataTimer; }
  // The notifiers of the current values, key 1 and key 2, in list order.
  const QList<CSimpleNotifier*>& notifierList(int editMode) const { return m_lists[editMode]; }
  bool guideAnimationPlaying() const;

  // Test seams: the data timer's interval, and the clock the guide animations run on.
  void setDataInterval(int ms);
  int dataInterval() const { return m_dataMs; }
  void setAnimationClock(effectcontrols::IControlClock* clock);

  // The whole picture as a paint draws it.
  void drawScope(QPainter& painter);

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override;
  void setRadius(int);
  void setRratio(int);
  void setOffsetX(int);
  void setOffsetY(int);
  void setDegree(int);
  void setSurrMode(int mode);
  void virtSpViewChg(bool on);
  void mOverRadiBtnSlot(bool on);
  void mOverOffsBtnSlot(bool on);
  void mOverDegBtnSlot(bool on);
  void mOverRRatBtnSlot(bool on);
  // Whole degrees the degree drag snaps to; below 1 is 1.
  void setDegreeStep(int step);
  void setOffsetDirt(int direction);
  void setRotMode(int);
  void setEditMode(int mode);
  void setRunMode(int);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent*) override {}
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private Q_SLOTS:
  void getDataTimerSlot();

 private:
  // Parameter numbers (kEffectParamN) of each quantity in each edit mode; 0: none.
  enum Quantity : int { kQRadius = 0, kQRatio = 1, kQOffsetX = 2, kQOffsetY = 3, kQDegree = 4 };
  int paramOf(Quantity q) const;
  long readParam(int n) const;
  long readQuantity(Quantity q) const;
  void writeQuantity(Quantity q, int value);
  // Stores a value slot's new stored form; answers whether it was taken.
  bool storeValue(int& slot, int value);
  void repaintUnlessRunning();

  // ---- Painting (field_scope_paint.cpp) ------------------------------------------------------
  void drawHandlesAndGuides(QPainter& p, int rx, int ry);
  void drawVirtualSpeakers(QPainter& p, double rx, double ry);
  void drawHandle(QPainter& p, HandleKind kind, QPoint at, bool highlighted) const;
  void drawDegreeLine(QPainter& p, int rx, int ry, double xd, double yd);
  void rebuildOverlay();

  // ---- Editing (field_scope_editing.cpp) -----------------------------------------------------
  void senseHandles();
  void playGroup(int handle, bool reverse);
  bool dragRadius();
  bool dragRatio(DragState state, QPoint pointer);
  bool dragOffset();
  bool dragDegree();
  bool handleRatioKey(int key);
  bool handleTableKey(int key);

  // Stored values.
  int m_radius = 1;
  int m_ratio = 0;
  int m_offsetX = 0;
  int m_offsetY = 0;
  int m_degree = 0;
  int m_editMode = 0;
  int m_rotMode = 0;
  int m_runMode = 0;
  int m_surrMode = 0;
  bool m_virtSpView = true;
  int m_degreeStep = 1;
  int m_offsetDirt = 1;
  bool m_radiusBtnHover = false;
  bool m_offsetBtnHover = false;
  bool m_degreeBtnHover = false;
  bool m_ratioBtnHover = false;

  // Pointer and handles.
  bool m_inField = false;
  QPoint m_pointer{298, 298};
  std::array<QPoint, kHandleCount> m_handlePos{};
  std::array<bool, kHandleCount> m_hover{};
  std::array<bool, kHandleCount> m_pressed{};
  int m_dragState = kDragNone;
  QPoint m_pressPoint;
  int m_first = 0;
  int m_second = 0;
  bool m_keyAdjusting = false;
  int m_workCount = 0;
  int m_commitCount = 0;
  int m_lastArrowKey = 0;

  // As the last paint computed them.
  QPoint m_centre = GraphCenter;
  std::array<QPoint, 4> m_diagonalEnds{};
  std::array<QPoint, 2> m_horizontalEnds{};
  std::array<QPoint, 2> m_verticalEnds{};
  QSize m_degreeCircleSize{1, 1};

  std::array<QList<CSimpleNotifier*>, 3> m_lists;

  QPixmap m_background;  // 6 frames
  QPixmap m_speakerActive;
  QPixmap m_speakerInactive;
  std::array<QPixmap, 4> m_handleImages;  // by HandleKind
  QPixmap m_overlay;
  QTimer* m_dataTimer;  // a child
  int m_dataMs = kDataMs;

  std::unique_ptr<CCircleDegreeAnimation> m_degreeAnimation;
  // Two horizontal (handles 5 and 6), two vertical (7 and 8), four diagonal (0 to 3).
  std::array<std::unique_ptr<AutoDopplerHelpers::CLineStretchAnimation>, 2> m_horizontal;
  std::array<std::unique_ptr<AutoDopplerHelpers::CLineStretchAnimation>, 2> m_vertical;
  std::array<std::unique_ptr<AutoDopplerHelpers::CLineStretchAnimation>, 4> m_diagonal;
};
