// CCompositeRouter: a grid of small on/off buttons in one widget, each a CRouterChild (a plain
// object, not a widget) bound to one parameter of the window's channel; the windows use it for a
// channel's bus assignments (kRoutingBus1 to kRoutingBus8 of kInputRouting: base address
// "FEkInputRouting/", childNamedAddressPrefix "kRoutingBus%1"). A press toggles the button and
// writes its parameter at once; after the release the button shows its tracking image for
// clickDelay milliseconds, and presses in that time are ignored.
//
// In a surround mode (kSceneSurroundMode 1 "3-1", 2 "5.1", 3 "6.1") the first 4, 6 or 7 buttons
// show the surround channel their bus carries (kSetupSurrBusAssign, image set 2: L, R, Ls, Rs, C,
// Bs, Lfe, S) in place of the bus number (image set 1); the widget follows the surround mode and
// the three bus assignment tables through notifiers it creates on its first connection.
//
// Like the composite AUX control, the widget's own binding never resolves; the memory API's
// channel binding reaches the buttons, and the widget then shows or hides the whole grid by its
// last button. Modifier clicks set no defaults (numDefaultKind 0). GUI thread only, but for the
// buttons' process.
#pragma once

#include <memapi/mem_proxy.h>
#include <widgets/param_control.h>

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class CCompositeRouter;
class CSimpleNotifier;
class QMouseEvent;
class QPainter;
class QTimer;

class CRouterChild : public QObject, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  CRouterChild(CCompositeRouter* parent, int index);
  ~CRouterChild() override;

  void connectMemAPI() override;
  void disconnectMemAPI() override;

  CCompositeRouter* composite() const;
  int index() const { return m_index; }
  bool isOn() const { return m_on; }
  bool tracking() const { return m_tracking; }
  const QRect& geometry() const { return m_geometry; }
  // Shows a new state and writes it (outside a refresh); the widget repaints.
  void setOn(bool on);
  void setPos(const QPoint& pos) { m_geometry.moveTopLeft(pos); }
  void setSize(const QSize& size) { m_geometry.setSize(size); }
  void paintEventPrimitive(QPainter& painter) const;

  // Called by the widget: a button receives no events of its own.
  void mousePressEvent(QMouseEvent* event);
  void mouseReleaseEvent(QMouseEvent* event);

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  // Writes the button's state to the model (outside a refresh) and renews the widget's face.
  void handleStateChanged(int = 0);
  void clickDelayDone();

 protected:
  void showValue(long value, int action) override;

 private:
  void unregisterSelectKey();

  QRect m_geometry;
  bool m_tracking = false;
  int m_index;
  bool m_on = false;
  QTimer* m_clickTimer = nullptr;  // a child object, created on first use
  // In select mode the button observes its parameter on channel 0.
  unsigned long m_selectKey = 0;
  QPointer<TMemAPIBasic> m_selectKeyAPI;
};

class CCompositeRouter : public QWidget, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(int numChildren READ numChildren WRITE setNumChildren)
  Q_PROPERTY(int headerSpace READ headerSpace WRITE setHeaderSpace)
  Q_PROPERTY(int margin READ margin WRITE setMargin)
  Q_PROPERTY(int paddingH READ paddingH WRITE setPaddingH)
  Q_PROPERTY(int paddingV READ paddingV WRITE setPaddingV)
  Q_PROPERTY(int numColumns READ numColumns WRITE setNumColumns)
  Q_PROPERTY(bool selectMode READ selectMode WRITE setSelectMode)
  Q_PROPERTY(bool invertedLogic READ invertedLogic WRITE setInvertedLogic)
  Q_PROPERTY(int boolClipValue READ boolClipValue WRITE setBoolClipValue)
  Q_PROPERTY(int bitMask READ bitMask WRITE setBitMask)
  Q_PROPERTY(int clickDelay READ clickDelay WRITE setClickDelay)
  Q_PROPERTY(QString offImageList READ offImageList WRITE setOffImageList)
  Q_PROPERTY(QString onImageList READ onImageList WRITE setOnImageList)
  Q_PROPERTY(QString trackingImageList READ trackingImageList WRITE setTrackingImageList)
  Q_PROPERTY(QString offImageList2 READ offImageList2 WRITE setOffImageList2)
  Q_PROPERTY(QString onImageList2 READ onImageList2 WRITE setOnImageList2)
  Q_PROPERTY(QString trackingImageList2 READ trackingImageList2 WRITE setTrackingImageList2)
  Q_PROPERTY(QSize childSize READ childSize WRITE setChildSize)
  Q_PROPERTY(QString childNamedAddressPrefix READ childNamedAddressPrefix WRITE
                 setChildNamedAddressPrefix)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // The default click delay, in milliseconds.
  static constexpr int kDefaultClickDelay = 100;
  // The surround modes of kSceneSurroundMode.
  enum ESurroundMode { kStereo = 0, k3_1 = 1, k5_1 = 2, k6_1 = 3 };
  // Image set 2, by entry: the surround channels.
  enum ESurroundImage { kL, kR, kLs, kRs, kC, kBs, kLfe, kS };
  // The image entry a bus assignment b (0 to 7) shows in mode m (1 to 3): entry e of set 2 when
  // e >= 0, else entry -e of set 1.
  static const int kSurroundTable[4][8];

  explicit CCompositeRouter(QWidget* parent = nullptr, const char* name = nullptr);
  ~CCompositeRouter() override;

  int tableId() const { return m_tableId; }
  int numChildren() const { return m_numChildren; }
  int headerSpace() const { return m_headerSpace; }
  int margin() const { return m_margin; }
  int paddingH() const { return m_paddingH; }
  int paddingV() const { return m_paddingV; }
  int numColumns() const { return m_numColumns; }
  bool selectMode() const { return m_selectMode; }
  bool invertedLogic() const { return m_invertedLogic; }
  int boolClipValue() const { return m_boolClipValue; }
  // The value written for "on": boolClipValue, or 1 when that is 0.
  int clipValue() const { return m_boolClipValue != 0 ? m_boolClipValue : 1; }
  int bitMask() const { return m_bitMask; }
  int clickDelay() const { return m_clickDelay; }
  QString offImageList() const { return m_names[kOffSet1].join(QLatin1Char(';')); }
  QString onImageList() const { return m_names[kOnSet1].join(QLatin1Char(';')); }
  QString trackingImageList() const { return m_names[kTrackingSet1].join(QLatin1Char(';')); }
  QString offImageList2() const { return m_names[kOffSet2].join(QLatin1Char(';')); }
  QString onImageList2() const { return m_names[kOnSet2].join(QLatin1Char(';')); }
  QString trackingImageList2() const { return m_names[kTrackingSet2].join(QLatin1Char(';')); }
  QSize childSize() const { return m_childSize; }
  QString childNamedAddressPrefix() const { return m_childPrefix; }
  QString namedAddress() const override { return m_base; }

  CRouterChild* child(int index) const;
  // The image of a button state, or a null image.
  QPixmap getImage(bool on, bool tracking, int index) const;
  // The surround notifiers, once the first connection created them (surround mode first).
  const std::vector<CSimpleNotifier*>& surroundNotifiers() const { return m_surroundNotifiers; }

  // ---- TMemProxy: the widget's own binding never resolves ----------------------------------
  void connectMemAPI() override;
  void applyConnection(int channel) override;
  bool parseSymbolicAddress() override { return false; }
  TMemProxy* realMemoryProxy(QMouseEvent* event) override;

 public Q_SLOTS:
  void setChildNamedAddressPrefix(const QString& prefix);
  void process(const UINT8*, int, UInt32) override {}
  void setNamedAddress(const QString& base) override;
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setTableId(int id) { m_tableId = id; }
  void setNumChildren(int count);
  void setHeaderSpace(int space);
  void setMargin(int margin);
  void setPaddingH(int padding);
  void setPaddingV(int padding);
  void setNumColumns(int columns);
  void setOffImageList(const QString& list) { setImageList(kOffSet1, list); }
  void setTrackingImageList(const QString& list) { setImageList(kTrackingSet1, list); }
  void setOnImageList(const QString& list) { setImageList(kOnSet1, list); }
  void setOffImageList2(const QString& list) { setImageList(kOffSet2, list); }
  void setTrackingImageList2(const QString& list) { setImageList(kTrackingSet2, list); }
  void setOnImageList2(const QString& list) { setImageList(kOnSet2, list); }
  void setSelectMode(bool on) { m_selectMode = on; }
  void setInvertedLogic(bool on) { m_invertedLogic = on; }
  void setBoolClipValue(int value) { m_boolClipValue = value; }
  void setBitMask(int mask) { m_bitMask = mask; }
  void setClickDelay(int ms) { m_clickDelay = ms; }
  void setChildSize(QSize size) { m_childSize = size; }
  void layout();
  void valueChange(int = 0) { update(); }
  void handle_surroundModeChange(int = 0) { update(); }

 Q_SIGNALS:
  void alternativeDisplayBegin();
  void alternativeDisplayEnd();
  void textualValueChange(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum EList { kOnSet1, kOnSet2, kOffSet1, kOffSet2, kTrackingSet1, kTrackingSet2, kLists };
  void setImageList(EList list, const QString& text);
  // Gives every button its address from the base and the prefix.
  void addressChildren();
  void createSurroundNotifiers(int channel);
  CSimpleNotifier* bindNotifier(const QString& address, int channel);

  int m_tableId = 5;
  int m_margin = 2;
  int m_headerSpace = 0;
  int m_paddingH = 2;
  int m_paddingV = 2;
  int m_numChildren = 0;
  int m_numColumns = 1;
  CRouterChild* m_pressed = nullptr;
  QStringList m_names[kLists];
  std::vector<QPixmap> m_images[kLists];
  bool m_selectMode = false;
  bool m_invertedLogic = false;
  int m_boolClipValue = 0;
  int m_bitMask = 0;
  int m_clickDelay = kDefaultClickDelay;
  QSize m_childSize{10, 10};
  QString m_childPrefix;
  QString m_base;
  std::vector<CRouterChild*> m_children;  // child objects, in list order
  std::vector<CSimpleNotifier*> m_surroundNotifiers;  // child objects
};
