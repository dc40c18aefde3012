// CCompositeAux: the AUX sends of one channel as a column of thin level bars in one widget. Each
// bar is a CAuxChild, a plain object (not a widget) bound to one send level; each child owns a
// CSimpleNotifier bound to the send's on switch. A drag on a bar sets the level; a click in the
// 10 pixels left of a bar switches the send on or off when released in that bar's row. The bar's
// image says whether the send is on and whether it is taken before or after the fader.
//
// Addressing: setNamedAddress("FEkInputAUX/kAUX%1Level") with altNamedAddress
// "FEkInputAUX/kAUX%1On" gives child k (from 0) the send childIndexStart + k. The level of a
// child is parameter p of its element; its on switch is p - 2 and its pre switch p - 1 (the AUX
// elements hold On, Pre, Level for each send). The widget's own binding never resolves: the
// memory API's channel binding reaches the children (children before parents) and the widget
// then shows or hides the whole column by its last child (applyConnection).
//
// Control-click defaults go to the proxy under the pointer (realMemoryProxy): a bar's level
// (default, with Shift the alternative default), or the on switch, which takes none. GUI thread
// only, but for the children's process.
#pragma once

#include <memapi/mem_proxy.h>
#include <widgets/param_control.h>

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class CCompositeAux;
class CSimpleNotifier;
class QMouseEvent;
class QPainter;

class CAuxChild : public QObject, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  explicit CAuxChild(CCompositeAux* parent);
  ~CAuxChild() override;

  void connectMemAPI() override;

  CCompositeAux* composite() const;
  CSimpleNotifier* switchNotifier() const { return m_switch; }
  const QRect& geometry() const { return m_geometry; }
  int value() const { return m_value; }
  int imageIndex() const { return m_imageIndex; }
  bool dragging() const { return m_dragging != 0; }

  // The bar's drawn width for a level, and the level for a pointer column (clamped to the
  // range); with no range or no bar image the width is 0 and the level the minimum.
  int PositionFromValue(int value) const;
  int ValueFromPosition(int x) const;
  // Shows a new level and writes it (outside a refresh); the composite repaints.
  void SetValue(int value);
  void setPos(const QPoint& pos) { m_geometry.moveTopLeft(pos); }
  void setSize(const QSize& size) { m_geometry.setSize(size); }
  // The image the model's on and pre switches select: on * 2 + pre; 2 (on, after the fader)
  // while unbound.
  int currentImageIndex() const;
  void paintEventPrimitive(QPainter& painter) const;

  // Called by the composite: a child receives no events of its own.
  void mousePressEvent(QMouseEvent* event);
  void mouseMoveEvent(QMouseEvent* event);
  void mouseReleaseEvent(QMouseEvent* event);

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  int minValue() const { return m_minimum; }
  int maxValue() const { return m_maximum; }

 protected:
  void showValue(long value, int action) override;

 private:
  // The on (p - 2) and pre (p - 1) switches of the bound send.
  long switchValue(int offset) const;

  QRect m_geometry;
  int m_value = 0;
  int m_minimum = 0;
  int m_maximum = 1;
  int m_imageIndex = -1;
  int m_dragging = 0;
  CSimpleNotifier* m_switch = nullptr;  // a child object: goes with this one
};

class CCompositeAux : public QWidget, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(QPixmap thumbImage READ thumbImage WRITE setThumbImage)
  Q_PROPERTY(QPixmap offPreFader READ offPreFader WRITE setOffPreFader)
  Q_PROPERTY(QPixmap onPreFader READ onPreFader WRITE setOnPreFader)
  Q_PROPERTY(QPixmap offPostFader READ offPostFader WRITE setOffPostFader)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(int numChildren READ numChildren WRITE setNumChildren)
  Q_PROPERTY(int headerSpace READ headerSpace WRITE setHeaderSpace)
  Q_PROPERTY(int separation READ separation WRITE setSeparation)
  Q_PROPERTY(int childIndexStart READ childIndexStart WRITE setChildIndexStart)
  Q_PROPERTY(QString altNamedAddress READ altNamedAddress WRITE setAltNamedAddress)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // The bar images by image index (on * 2 + pre).
  enum EImage { kOffPostFader = 0, kOffPreFader = 1, kOnPostFader = 2, kOnPreFader = 3 };
  // Left edge of every bar, and width of the on/off zone left of it.
  static constexpr int kSwitchZoneWidth = 10;

  explicit CCompositeAux(QWidget* parent = nullptr, const char* name = nullptr);
  ~CCompositeAux() override;

  const QPixmap& thumbImage() const { return m_images[kOnPostFader]; }
  const QPixmap& offPreFader() const { return m_images[kOffPreFader]; }
  const QPixmap& onPreFader() const { return m_images[kOnPreFader]; }
  const QPixmap& offPostFader() const { return m_images[kOffPostFader]; }
  const QPixmap& image(int index) const;
  int tableId() const { return m_tableId; }
  int numChildren() const { return m_numChildren; }
  int headerSpace() const { return m_headerSpace; }
  int separation() const { return m_separation; }
  int childIndexStart() const { return m_childIndexStart; }
  QString altNamedAddress() const { return m_altNamedAddress; }
  QString namedAddress() const override { return m_pattern; }

  CAuxChild* child(int index) const;
  CAuxChild* pressedChild() const { return m_pressed; }
  int hitPart() const { return m_hitPart; }

  // The child under a point: on its bar (part 0), or in its on/off zone (part = its position + 1);
  // null and part 0 elsewhere. The point is a mouse position (moved 1 left and 3 up here).
  CAuxChild* hitTest(const QPoint& pos, int& part) const;

  // ---- TMemProxy: the widget's own binding never resolves ----------------------------------
  void connectMemAPI() override {}
  void applyConnection(int channel) override;
  bool parseSymbolicAddress() override { return false; }
  TMemProxy* realMemoryProxy(QMouseEvent* event) override;

 public Q_SLOTS:
  void process(const UINT8*, int, UInt32) override {}
  void setNamedAddress(const QString& pattern) override;
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setAltNamedAddress(const QString& pattern) { m_altNamedAddress = pattern; }
  void setThumbImage(const QPixmap& image);
  void setOffPreFader(const QPixmap& image);
  void setOnPreFader(const QPixmap& image);
  void setOffPostFader(const QPixmap& image);
  void setTableId(int id) { m_tableId = id; }
  void setNumChildren(int count);
  void setHeaderSpace(int space);
  void setSeparation(int separation);
  void setChildIndexStart(int start);
  void layout();
  // A child's level changed: the value text while its bar is pressed, and a repaint.
  void valueChange(int value);

 Q_SIGNALS:
  void alternativeDisplayBegin();
  void alternativeDisplayEnd();
  void textualValueChange(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void setImage(EImage index, const QPixmap& image);

  QPixmap m_images[4];
  int m_tableId = 5;
  int m_headerSpace = 0;
  int m_separation = 8;
  int m_hitPart = 0;
  CAuxChild* m_pressed = nullptr;
  int m_numChildren = 0;
  int m_childIndexStart = 1;
  QString m_altNamedAddress;
  QString m_pattern;
  std::vector<CAuxChild*> m_children;  // child objects, in list order
};
