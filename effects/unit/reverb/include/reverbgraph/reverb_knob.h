// ReverbKnob: one draggable handle of the reverb graph. Not a widget: a child object of the
// graph, bound to one parameter of the effect unit (the graph names and binds it), that follows
// the parameter's changes into the graph and writes the user's drags back. The graph paints the
// knobs and routes the mouse to the one under it (findChild: the last knob whose rectangle holds
// the point).
//
// A knob places itself from the graph's shape model, so that dragging it along its track moves
// the curve exactly under it: a time knob on the time axis (the initial-delay knob always on the
// 500 ms range, which the graph shows while it is dragged), a frequency knob on its diagonal,
// the diffusion knob by its share of its range. The knob's value is in graph scale; the console
// holds the same value less an offset (LPF 34; ratios and low frequency 1) or, for the initial
// delay, rescaled to the console's range. A drag only writes the console; the knob and the graph
// follow through the model's notification. A disabled knob (a ratio or the room size that the
// visible time range cannot reach) can be pressed but writes nothing.
//
// GUI thread, except process, which may be called on the thread that changed the model and then
// only posts an observer event.
#pragma once

#include <memapi/mem_proxy.h>

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstddef>

class CReverbGraph;
class QMouseEvent;
class QPainter;
class RevLine;
class TMemAPIBasic;

class ReverbKnob : public QObject, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // A value text formatter (ReverbUtils): the text of a value into a buffer of a given size.
  using TextFormatter = void (*)(float, char*, std::size_t);
  static constexpr char kImagePrefix[] = "images/";

  ReverbKnob(long id, const QPoint& a, const QPoint& b, const QPoint& c, int d,
             const QString& image, bool threeFrames, QWidget* parent, const char* name);
  ~ReverbKnob() override;

  // The knob's rectangle in the graph: its top-left on the track, one image frame in size.
  void GetKnobRect(QRect& rect) const;
  QRect knobRect() const;
  // The last knob among children whose rectangle holds the point; null for none.
  static ReverbKnob* findChild(const QObjectList* children, QMouseEvent* event);
  static ReverbKnob* findChild(const QObjectList& children, QPoint at);

  // The drag, as the graph passes it on.
  void mousePressEvent(QMouseEvent* event);
  void mouseMoveEvent(QMouseEvent* event);
  void mouseReleaseEvent(QMouseEvent* event);

  // A drag position (the knob's top-left, counted from the graph's place in its editor) as a
  // time in ms on the knob's axis, and as a frequency along its diagonal.
  float Pos2Sec(const QPoint& p) const;
  float Pos2Freq(const QPoint& p) const;
  CReverbGraph* getParent() const;
  const RevLine* getCurrentShape() const;
  // -1 without a graph; 0 for the initial-delay knob; else the graph's zoom index.
  int getZoom() const;
  bool IsEnabled() const;
  // The value as the graph applies it, without writing the console.
  void initValue(int v);
  // Paints the knob at the painter's origin (the graph translates it to the knob's top-left).
  void DrawPrimitive(QPainter* painter) const;

  long id() const { return m_id; }
  int currentValue() const { return m_current; }
  float minimum() const { return m_min; }
  float maximum() const { return m_max; }
  void setRange(float minimum, float maximum);
  TextFormatter formatter() const { return m_formatter; }
  void setFormatter(TextFormatter f) { m_formatter = f; }
  int consoleMinimum() const { return m_consoleMin; }
  int consoleMaximum() const { return m_consoleMax; }
  bool highlighted() const { return m_highlight; }
  bool dragging() const { return m_dragging; }
  const QPixmap& image() const { return m_image; }
  int frameCount() const { return m_threeFrames ? 3 : 2; }
  // The text the knob shows: "None" without a bound memory API.
  QString valueText() const;
  // The console value written for graph value v, and the graph value of console value r.
  double consoleValue(float v) const;
  float graphValue(long r) const;
  // The zoom index saved while the initial-delay knob is dragged; -1 at rest.
  static int savedZoom() { return m_sSavedZoom; }

  // ---- TMemProxy ---------------------------------------------------------------------------
  void connectMemAPI() override;
  void disconnectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* data, int action, UInt32 flags) override;
  void setNamedAddress(const QString& address) override;
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  // Writes v (graph scale) to the console.
  void setValue(float newVal);

 private:
  bool bound() const;
  void write(long consoleValue);
  long stored() const;

  QPixmap m_image;
  bool m_highlight = false;
  bool m_dragging = false;
  bool m_threeFrames;
  QPoint m_a, m_b;  // the track of the knob's top-left
  long m_id;
  QPoint m_c;  // the value text: its offset from the top-left, its width
  int m_d;
  int m_current = 0;  // graph scale
  TextFormatter m_formatter = nullptr;
  QPoint m_pressPos;
  float m_min = 0.0f;
  float m_max = 0.0f;
  int m_consoleMin = 0;
  int m_consoleMax = 0;
  int m_imageWidth = 0;
  int m_frameHeight = 0;
  QRect m_pressRect;
  // The key registered in the last connectMemAPI, and with which memory API.
  unsigned long m_key = 0;
  QPointer<TMemAPIBasic> m_keyAPI;

  static int m_sSavedZoom;
};
