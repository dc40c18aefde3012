// StateDisplayWidget: one of up to nine images chosen by a bound parameter's value (value v
// shows image min(max(v, 0), 8), or with booleanLogic image 1 for any v other than 0), and a
// click that reports the widget's server channel. The image list names at most 8 images; every
// slot without one shows the fallback picture "quillo.png". Binding follows the parameter
// control base (param_control.h), refresh only; setValueFromData writes whatever the update
// counter. The memory API's event filter gives it no default click and no undo. GUI thread
// only, but for process.
#pragma once

#include <widgets/param_control.h>

#include <QFrame>
#include <QPixmap>
#include <QString>

#include <array>

class StateDisplayWidget : public QFrame, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(bool booleanLogic READ booleanLogic WRITE setBooleanLogic)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  static constexpr int kSlots = 9;
  static constexpr int kListedImages = 8;
  static constexpr char kFallbackImage[] = "quillo.png";
  // The value shown before the first one: a value no parameter holds.
  static constexpr int kNoValue = -559038737;  // 0xDEADBEEF

  explicit StateDisplayWidget(QWidget* parent = nullptr, const char* name = nullptr);
  ~StateDisplayWidget() override;

  const QString& imageList() const { return m_imageList; }
  const QString& pathPrefix() const { return m_pathPrefix; }
  bool booleanLogic() const { return m_booleanLogic; }
  int value() const { return m_value; }
  // The image slot of a value.
  int imageIndex(int value) const;
  const QPixmap& image(int slot) const { return m_images[size_t(slot)]; }
  // The image shown (the face); null before the first value.
  QPixmap face() const { return m_face; }

  QSize sizeHint() const override;
  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setImageList(const QString& list);
  void setPathPrefix(const QString& prefix);
  void setValue(int value);
  void setValueFromData(int value);
  void setBooleanLogic(bool on) { m_booleanLogic = on; }

 Q_SIGNALS:
  // The server channel of the widget, at a left release after a left press.
  void clicked(int channel);

 protected:
  void showValue(long value, int action) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void loadImages();

  QString m_imageList;
  QString m_pathPrefix;
  bool m_booleanLogic = false;
  std::array<QPixmap, kSlots> m_images;
  QPixmap m_face;
  int m_value = kNoValue;
  bool m_pressed = false;
};
