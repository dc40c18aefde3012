// CCompCurve: the static transfer curve (output level against input level, -72 to +18 dB on both
// axes) of one channel's dynamics processor: compressor (type 0), expander (1), compander hard
// (2) or soft (3). The form binds it to the threshold of the channel's compressor element
// (kCompThreshold of kInputComp, kBusComp, kAUXComp, kMatrixComp or kStereoComp); it reads type
// (3), ratio (6), gain (7) and knee (8) of the same element and channel. At 91 x 91 pixels one
// pixel is one dB.
//
// A display only: no mouse or keys, no write to the model, no default by click (numDefaultKind 0)
// and no undo (undoEnable false). It follows the parameter control base (param_control.h) and
// acts on refreshes only: a refresh that changes none of the thirteen numbers it keeps (the four
// ranges and five values) draws nothing. The face is rendered into an image of the widget's size
// (updateErasePixmap) and painted from it. GUI thread only, but for process.
#pragma once

#include <widgets/param_control.h>

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>

class QPainter;
class QRect;

class CCompCurve : public QWidget, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // The parameters of the compressor element the curve reads beside the bound threshold.
  static constexpr int kTypeParam = 3;
  static constexpr int kRatioParam = 6;
  static constexpr int kGainParam = 7;
  static constexpr int kKneeParam = 8;

  // What the curve keeps of the model: raw parameter values as the model gives them.
  struct TValues {
    std::int16_t threshold = 0, thresholdMin = 0, thresholdMax = 0;
    std::int16_t gain = 0, gainMin = 0, gainMax = 0;
    std::int16_t knee = 0, kneeMin = 0, kneeMax = 0;
    std::int16_t ratio = 0, ratioMin = 0, ratioMax = 0;
    std::int16_t type = 0;
    bool operator==(const TValues&) const = default;
  };

  explicit CCompCurve(QWidget* parent = nullptr, const char* name = nullptr);
  ~CCompCurve() override;

  void connectMemAPI() override;
  QSize sizeHint() const override;

  const TValues& values() const { return m_values; }
  // The output level in dB for an input level x in dB, by the kept values.
  int outputLevel(int x) const;

  // The cache key of this curve's face: "CCompCurve/<object name>/<address>".
  QString classifyState() const;
  // The face from the pixmap cache, else rendered afresh (not stored).
  QPixmap lookupPixmapInCache() const;
  // Renders the face into the image the widget is painted from.
  void updateErasePixmap();
  const QPixmap& erasePixmap() const { return m_erase; }
  // Draws background and curve; rect is not used.
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect);

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }

 protected:
  // A refresh: reads the ranges and values and renders when any of them changed.
  void showValue(long value, int action) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TValues m_values;
  QPixmap m_background;  // empty until the first drawing, then kept
  QPixmap m_erase;
};
