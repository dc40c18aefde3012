// CWallCharacterGraph: the room editor's small graph (116 x 114) of the walls' character from
// two effect parameters of the unit: the wall reflection (kEffectParam11, parameter 26 of
// kEffect) sets the height of the plateau, the wall low-pass (kEffectParam12, parameter 27) where
// the plateau ends and the slope begins (wall_geometry.h). Bound like a parameter control (address
// "FEkEffect/", the element only), it follows both parameters through two notifiers.
//
// While the pointer is over the graph a handle sits on the plateau's end; dragging it up or down
// changes the reflection, left or right the low-pass, one unit per pixel. The running values are
// not held inside the ranges (the model holds what is written): dragged past a bound the
// parameter stays there until the pointer comes back into the range. The drag's own writes do
// not repaint the graph through its notifiers; it repaints once per move. A copy request writes
// the two parameters' records; every other request is ignored. GUI thread only.
#pragma once

#include <memapi/mem_proxy.h>

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPoint>

class CSimpleNotifier;

class CWallCharacterGraph : public QFrame, public TMemProxy {
  Q_OBJECT
 public:
  static constexpr int kWidth = 116;
  static constexpr int kHeight = 114;
  static constexpr int kReflectionParam = 26;  // kEffectParam11
  static constexpr int kLowPassParam = 27;     // kEffectParam12

  explicit CWallCharacterGraph(QWidget* parent = nullptr, const char* name = nullptr);
  ~CWallCharacterGraph() override;

  void connectMemAPI() override;
  bool isDragging() const { return dragging; }
  bool isMouseInside() const { return mouseInside; }
  int runningHeight() const { return dragHeight; }
  int runningWidth() const { return dragWidth; }
  const QPixmap& dragHandle() const { return dragHandleImage; }
  const QPixmap& hoverHandle() const { return hoverHandleImage; }
  QPixmap lookupPixmapInCache() const { return {}; }

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override;
  void valueChange();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  long param(int index) const;
  // The last pointer movement added to the running values, both written.
  void applyMove(QPoint pos);

  QPixmap dragHandleImage;
  QPixmap hoverHandleImage;
  QPoint lastMousePos;
  QList<CSimpleNotifier*> notifiers;
  bool mouseInside = false;
  bool dragging = false;
  bool acceptValueChange = true;
  bool repaintNow = false;
  int dragHeight = 0;
  int dragWidth = 0;
};
