// CGateCurve: the static transfer curve of one input channel's gate (type 0) or ducker (type 1),
// -72 to +18 dB on both axes at one pixel per dB. The form binds it to kGateThreshold of
// kInputGate; it reads range (7) and type (5) of the same element and channel. A gate attenuates
// by the range at and below the threshold, a ducker above it.
//
// A display only, like the compressor curve (comp_curve.h): no mouse or keys, no write, no
// default by click, no undo. It follows the parameter control base (param_control.h), acts on
// refreshes only and repaints on every one; it keeps no image and draws in its paint handler.
// GUI thread only, but for process.
#pragma once

#include <widgets/param_control.h>

#include <QString>
#include <QWidget>

#include <cstdint>

class CGateCurve : public QWidget, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  static constexpr int kTypeParam = 5;
  static constexpr int kRangeParam = 7;

  // Raw parameter values as the model gives them.
  struct TValues {
    std::int16_t threshold = 0, thresholdMin = 0, thresholdMax = 0;
    std::int16_t range = 0, rangeMin = 0, rangeMax = 0;
    std::int16_t type = 0;
  };

  explicit CGateCurve(QWidget* parent = nullptr, const char* name = nullptr);
  ~CGateCurve() override;

  void connectMemAPI() override;
  QSize sizeHint() const override;

  const TValues& values() const { return m_values; }
  // The output level in dB for an input level x in dB, by the kept values.
  int outputLevel(int x) const;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }

 protected:
  void showValue(long value, int action) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TValues m_values;
};
