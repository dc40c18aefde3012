// CVEQGraph: the response graph of the vintage EQ editor. Bound to the edited effect unit (named
// address "FEkEffect"), it keeps an EQ model in step with the unit's 26 effect parameters and
// draws, over its background image, a level and a frequency scale, the 0 dB line, each switched-on
// band's response, the whole response and a handle per switched-on band. Dragging a handle
// changes that band's frequency and, where the band has a gain, its gain; a drag writes an axis
// only when the pointer moved along it. It also gives the editor its flat and default operations,
// a zoom of the level range, and follows the console's sampling rate.
//
// The scaling between memory and model values is built when the unit holds the vintage EQ
// (InitialiseEffect, or the first reload that finds it there) and rebuilt when the unit took the
// effect again after another, so ranges read while it held another effect never stay.
//
// GUI thread; a process call from another thread only posts an observer event.
#pragma once

#include <memapi/mem_proxy.h>

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <array>
#include <memory>
#include <vector>

class CVEQ;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class TMemAPIBasic;
class VEQParam;

class CVEQGraph : public QLabel, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  static constexpr int kEffectType = 0x38;
  static constexpr int kFirstParam = 16;  // kEffectParam1
  static constexpr int kParams = 26;      // kEffectParam1-26 feed the model
  static constexpr double kDefLowFreq = 20.0;
  static constexpr double kDefHighFreq20kHz = 20000.0;
  static constexpr double kDefHighFreq40kHz = 40000.0;
  static constexpr double kDefMaxLev = 18.0;
  static constexpr double kDefMinLev = -18.0;
  // The memory parameters the graph edits itself: frequency and gain of bands 1-6.
  static const std::array<int, 12> VEQGraphIndex;
  // Bright and dim colour of the whole response (0) and of bands 1-6.
  static const std::array<std::array<QColor, 2>, 7> kEqColor;

  explicit CVEQGraph(QWidget* parent = nullptr, const char* name = nullptr);
  ~CVEQGraph() override;

  // Builds the scaling of the unit's parameters when the unit holds the vintage EQ and the
  // scaling was not built for it yet.
  void InitialiseEffect(TMemAPIBasic& api);
  // Gives the model its initial parameter set, writing nothing.
  void setDefault();

  // Model parameter numbers of a band's frequency, gain and Q; -1 where it has none.
  static long GetFreqTag(short band);
  static long GetLevTag(short band);
  static long GetQTag(short band);

  // The axes: frequency logarithmic from low to high over n pixels, level linear with the upper
  // limit at the top.
  static short FreqToBin(double f, double low, double high, short n);
  static double BinToFreq(short bin, double low, double high, short n);
  static short LevToBin(double level, double upper, double lower, short n);
  static double BinToLev(short bin, double upper, double lower, short n);

  void SetVolatileData(long tag, float value);
  void GetVolatileData(long& tag, float& value) const;
  // Writes the pending edit to its memory parameter.
  void valueChanged();
  // One step of the hit test: band takes the candidate when it is on and nearer than it.
  void SearchPoint(const QPoint& p, short band);

  void ZoomIn();
  void ZoomOut();
  void ShiftUp();
  void ShiftDown();
  void ChangeHighFreq();

  [[nodiscard]] const CVEQ& model() const { return *m_model; }
  [[nodiscard]] double lowFreq() const { return m_lowFreq; }
  [[nodiscard]] double highFreq() const { return m_highFreq; }
  [[nodiscard]] double upperLevel() const { return m_maxLev; }
  [[nodiscard]] double lowerLevel() const { return m_minLev; }
  [[nodiscard]] short selectedBand() const { return m_selected; }
  [[nodiscard]] bool pressed() const { return m_pressed; }
  [[nodiscard]] std::size_t scalingCount() const { return m_scaling.size(); }
  [[nodiscard]] QRect graphRect() const { return m_graphRect; }
  // The level labels of the scale from top to bottom, as drawn.
  [[nodiscard]] std::vector<QString> levelLabels() const;
  // The frequency scale: every tick's frequency, and the labelled ones' texts.
  struct FreqTick {
    long hz;
    int x;
    bool labelled;
    QString text;
  };
  [[nodiscard]] std::vector<FreqTick> frequencyTicks() const;
  // The 0 dB line's row in the curve area.
  [[nodiscard]] int zeroRow() const;

  QSize sizeHint() const override;

  // ---- TMemProxy ---------------------------------------------------------------------------
  void connectMemAPI() override;
  void disconnectMemAPI() override;
  QString namedAddress() const override { return TMemProxy::namedAddress(); }
  bool isUndoEnable() const override { return TMemProxy::isUndoEnable(); }
  int numDefaultKind() const override { return TMemProxy::numDefaultKind(); }

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 extra) override;
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void doFlat();
  void doDefault();
  void handle_sampleFreqChange(int);
  void doZoomIn();
  void doZoomOut();
  void setG1Status(int type) { m_gain1Usable = type > 1; }
  void setG6Status(int type) { m_gain6Usable = type > 1; }

 Q_SIGNALS:
  void setEq1SelDisabled(bool);
  void setEq6SelDisabled(bool);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void drawVerticalScale(QPainter* painter, QRect& rect);
  void drawHorizontalScale(QPainter* painter, QRect& rect);
  void drawGraph(QPainter* painter, QRect& rect);

 private:
  struct Candidate {
    long freqTag = -1;
    float freq = 0.0f;
    long gainTag = -1;
    float gain = 0.0f;
    long qTag = -1;
    float q = 0.0f;
  };
  [[nodiscard]] bool ready() const { return memAPIReady() && m_memAPI != nullptr; }
  [[nodiscard]] int global() const;
  [[nodiscard]] long read(int param) const;
  void write(int param, long value);
  [[nodiscard]] long unitEffectType() const;
  void reload();
  void registerKeys();
  [[nodiscard]] int handleDistance(const QPoint& p, float freq, float gain) const;
  [[nodiscard]] bool gainUsable(short band) const;

  QRect m_graphRect{28, 21, 474, 140};
  double m_lowFreq = kDefLowFreq;
  double m_highFreq = kDefHighFreq20kHz;
  double m_maxLev = kDefMaxLev;
  double m_minLev = kDefMinLev;
  short m_selected = 0;
  std::unique_ptr<CVEQ> m_model;
  bool m_gain1Usable = true;
  bool m_gain6Usable = true;
  QPixmap m_handleImage;
  std::vector<std::unique_ptr<VEQParam>> m_scaling;  // position i: memory parameter i + 16
  long m_scaledForType = -1;  // the unit's effect type when the scaling was built
  long m_pendingTag = -1;
  float m_pendingValue = 0.0f;
  Candidate m_candidate;
  bool m_gainDragAllowed = false;
  bool m_pressed = false;
  QPoint m_pressPoint{0, 0};
  QPoint m_lastPoint{0, 0};
  float m_startFreq = 0.0f;
  float m_startGain = 0.0f;
  float m_startQ = 0.0f;
  bool m_keysRegistered = false;
};
