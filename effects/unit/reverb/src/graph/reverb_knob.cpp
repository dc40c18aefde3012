/*
 * A knob shows one parameter on the graph, lets it be dragged, and binds it to the console's
 * memory. A drag turns the pointer's position into a parameter value and writes that to the
 * console, but leaves the knob's own state alone. The change comes back through process as a
 * refresh, which updates m_current and the graph's shape, and the knob is then placed from those.
 * Console and graph may count a parameter differently, so values are converted on the way out by
 * consoleValue and on the way in by graphValue.
 */
#include <reverbgraph/reverb_knob.h>

#include "graph_tables.h"
#include "rev_shape.h"
#include "reverb_utils.h"

#include <reverbgraph/reverb_graph.h>

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>
#include <memapi/param_info.h>

#include <QBitmap>
#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

// Shared by all knobs, as one drag runs at a time. It holds the zoom to return to after an
// initial-delay drag, and -1 when there is none.
int ReverbKnob::m_sSavedZoom = -1;

namespace {

// The ids of the knobs: reverb time, diffusion, initial delay, HPF, LPF, room size, high ratio,
// low ratio, decay, low frequency.
enum : long {
  // These numbers are the same ids that CReverbGraph::SetParameter and GetParameter switch on, so
  // they must stay in step.
  kRevTime = 1,
  kDiffusion = 2,
  kInitDelay = 3,
  kHpf = 4,
  kLpf = 5,
  kRoomSize = 6,
  kHighRatio = 7,
  kLowRatio = 8,
  kDecay = 9,
  kLowFreq = 12
};

constexpr float kMinHz = 20.0f;
constexpr float kMaxHz = 20000.0f;
constexpr int kDelayRangeMs = 500;  // the initial-delay knob's time axis
constexpr int kTextHeight = 9;      // one line of the dot font

template <typename T>
T clampTo(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

}  // namespace

ReverbKnob::ReverbKnob(long id, const QPoint& a, const QPoint& b, const QPoint& c, int d,
                       const QString& image, bool threeFrames, QWidget* parent, const char* name)
    : QObject(parent), m_threeFrames(threeFrames), m_a(a), m_b(b), m_id(id), m_c(c), m_d(d) {
  if (name) setObjectName(QString::fromLatin1(name));
  const QString prefix = QString::fromLatin1(kImagePrefix);
  m_image = NS_Utilities::loadPixmap(image, &prefix);
  // Without artwork the knob is still usable as a parameter, and DrawPrimitive draws just its
  // text.
  if (m_image.isNull()) return;
  m_imageWidth = m_image.width();
  // The knob is one frame of its image in size: its hit area and its marker start where it is
  // drawn, whether the image holds two frames or three.
  m_frameHeight = m_image.height() / frameCount();
  if (!m_image.hasAlphaChannel()) {
    // Artwork without an alpha channel gets its transparency from a mask that Qt guesses, starting
    // from the corners.
    const QBitmap mask = m_image.createHeuristicMask(true);
    if (!mask.isNull()) m_image.setMask(mask);
  }
}

ReverbKnob::~ReverbKnob() {
  // Takes the knob off the memory API's observer list, which would otherwise keep a pointer to a
  // deleted object.
  disconnectMemAPI();
}

void ReverbKnob::setRange(float minimum, float maximum) {
  m_min = minimum;
  m_max = maximum;
}

CReverbGraph* ReverbKnob::getParent() const {
  return qobject_cast<CReverbGraph*>(parent());
}

const RevLine* ReverbKnob::getCurrentShape() const {
  const CReverbGraph* graph = getParent();
  return graph ? graph->currentLine() : nullptr;
}

int ReverbKnob::getZoom() const {
  const CReverbGraph* graph = getParent();
  if (!graph) return -1;
  // The initial delay is edited at zoom 0, which its press also sets on the graph. A result of -1
  // means there is no graph, and callers must test for it before indexing the range table.
  return m_id == kInitDelay ? 0 : graph->zoom();
}

// ---- Geometry ----------------------------------------------------------------------------------

void ReverbKnob::GetKnobRect(QRect& rect) const {
  const CReverbGraph* graph = getParent();
  const int zoom = graph ? graph->zoom() : 0;
  float range = static_cast<float>(_kZoomRange[std::size_t(zoom)]);
  const RevLine* line = getCurrentShape();
  int x = m_a.x();
  int y = m_a.y();
  switch (m_id) {
    case kRevTime:
    case kInitDelay:
    case kRoomSize:
    case kDecay:
    case kHighRatio:
    case kLowRatio: {
      float t = 0.0f;
      if (m_id == kInitDelay) {
        // Its own fixed axis: the delay knob does not move when the zoom changes.
        range = kDelayRangeMs;
        t = line ? line->GetInitialDelayEditNob() : 0.0f;
      } else if (line) {
        // A line exists only if there is a graph, so the decay case may use graph without a
        // further test.
        t = m_id == kRevTime     ? line->GetReverbTimeEditNob()
            : m_id == kRoomSize  ? line->GetIRoomSizeEditNob()
            : m_id == kDecay     ? graph->shape().GetDecayEditNob()
            : m_id == kHighRatio ? line->GetHighRatioNob()
                                 : line->GetLowRatioNob();
      }
      t = clampTo(t, 0.0f, range);
      // With a 200-pixel track and a range of 1000 ms, 250 ms lies 50 pixels from the start. The
      // time was clamped before, so a value beyond the range rests at the track's end.
      const double pos = std::round(static_cast<double>(t / range * float(m_b.x() - m_a.x()) +
                                                        float(m_a.x())));
      x = clampTo(static_cast<int>(ReverbUtils::truncate(pos)), m_a.x(), m_b.x());
      y = m_a.y();
      break;
    }
    case kHpf:
    case kLpf:
    case kLowFreq: {
      // Held first to the knob's own range and then to 0..60, so the table is not read past those
      // entries.
      const int k = clampTo(m_current, static_cast<int>(m_min), static_cast<int>(m_max));
      const float f = clampTo(_FilterCutoffTable[std::size_t(clampTo(k, 0, 60))], kMinHz, kMaxHz);
      x = clampTo(static_cast<int>(ReverbUtils::Log2Pos(f, kMinHz, kMaxHz, m_a.x(), m_b.x())),
                  m_a.x(), m_b.x());
      // The bounds are swapped because this track climbs: its end has the smaller y.
      y = clampTo(static_cast<int>(ReverbUtils::Log2Pos(f, kMinHz, kMaxHz, m_a.y(), m_b.y())),
                  m_b.y(), m_a.y());
      break;
    }
    default: {
      const float value = graph ? graph->GetParameter(m_id) : 0.0f;
      // A knob without a range would divide by zero, so it stays at the start of its track.
      const float u = m_max != m_min ? (value - m_min) / (m_max - m_min) : 0.0f;
      x = clampTo(static_cast<int>(ReverbUtils::truncate(u * float(m_b.x() - m_a.x()) + m_a.x())),
                  m_a.x(), m_b.x());
      y = clampTo(static_cast<int>(ReverbUtils::truncate(u * float(m_b.y() - m_a.y()) + m_a.y())),
                  std::min(m_a.y(), m_b.y()), std::max(m_a.y(), m_b.y()));
      break;
    }
  }
  rect = QRect(x, y, m_imageWidth, m_frameHeight);
}

QRect ReverbKnob::knobRect() const {
  QRect rect;
  GetKnobRect(rect);
  return rect;
}

ReverbKnob* ReverbKnob::findChild(const QObjectList& children, QPoint at) {
  ReverbKnob* hit = nullptr;
  for (QObject* child : children)
    if (auto* knob = qobject_cast<ReverbKnob*>(child))
      if (knob->knobRect().contains(at)) hit = knob;
  return hit;
}

ReverbKnob* ReverbKnob::findChild(const QObjectList* children, QMouseEvent* event) {
  if (!children || !event) return nullptr;
  return findChild(*children, event->position().toPoint());
}

// Turns an x position into milliseconds, the unit of the zoom table: halfway along the track at a
// range of 2000 gives 1000. Nothing is clamped here, so a point left of the track gives a negative
// time.
float ReverbKnob::Pos2Sec(const QPoint& p) const {
  const int zoom = getZoom();
  if (zoom < 0) return 0.0f;
  return static_cast<float>(_kZoomRange[std::size_t(zoom)]) *
         static_cast<float>(p.x() - (m_a.x() + _theGraphOffset.x())) /
         static_cast<float>(m_b.x() - m_a.x());
}

float ReverbKnob::Pos2Freq(const QPoint& p) const {
  // The track runs right and up, so both movements count for half: 10 right and 10 up make 10,
  // while 10 right alone makes 5. The length is averaged the same way, which keeps the ratio true.
  const int along = ((p.x() - (m_a.x() + _theGraphOffset.x())) +
                     ((m_a.y() + _theGraphOffset.y()) - p.y())) / 2;
  const int length = ((m_b.x() - m_a.x()) + (m_a.y() - m_b.y())) / 2;
  return ReverbUtils::Pos2Log(along, kMinHz, kMaxHz, 0, length);
}

bool ReverbKnob::IsEnabled() const {
  const RevLine* line = getCurrentShape();
  const int zoom = getZoom();
  // With no graph to ask, the knob counts as enabled.
  if (!line || zoom < 0) return true;
  const auto range = static_cast<float>(_kZoomRange[std::size_t(zoom)]);
  switch (m_id) {
    case kHighRatio:
      // The knob is off when the far end of the visible time range gives a ratio no higher than 1.
      // The zoom thus decides whether it can be used, and setValue refuses a disabled knob.
      return line->GetHighRatioParam_Float(range) > 1.0f;
    case kLowRatio:
      return line->GetLowRatioParam_Float(range) > 1.0f;
    case kRoomSize:
      return line->GetRoomSizeParam_Float(range) > 0.0f;
    default:
      return true;
  }
}

// ---- Dragging ----------------------------------------------------------------------------------

void ReverbKnob::mousePressEvent(QMouseEvent* event) {
  m_dragging = m_highlight = true;
  m_pressPos = event->position().toPoint();
  // The rectangle at the press is the fixed start of the drag. Moves are added to it as a whole,
  // so rounding in the knob's own position does not build up.
  m_pressRect = knobRect();
  CReverbGraph* graph = getParent();
  if (!graph) return;
  graph->setEditId(static_cast<int>(m_id));
  if (m_id == kInitDelay) {
    // Saved before the zoom changes, since afterwards the old value is gone.
    m_sSavedZoom = graph->zoom();
    graph->setZoom(0);
  }
}

void ReverbKnob::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging) return;
  const QPoint mouse = event->position().toPoint();
  const QPoint moved = mouse - m_pressPos;
  // The offset is added because Pos2Sec and Pos2Freq subtract it again.
  const QPoint p = m_pressRect.topLeft() + moved + _theGraphOffset;
  const float ms = Pos2Sec(p);
  const float hz = Pos2Freq(p);
  const RevLine* line = getCurrentShape();
  if (!line) return;
  float value = 0.0f;
  switch (m_id) {
    // Each case turns the time or frequency into the parameter's own units; the shape line does it
    // for values that depend on the other settings.
    case kRevTime: value = line->GetReverbTimeParam(ms); break;
    case kInitDelay: value = ReverbUtils::ConvDisptoVesk_InitDly(ms); break;
    case kHpf: value = ReverbUtils::ConvDisptoVesk_HPF(hz); break;
    case kLpf: value = ReverbUtils::ConvDisptoVesk_LPF(hz); break;
    case kLowFreq: value = ReverbUtils::ConvDisptoVesk_LowFreq(hz); break;
    case kRoomSize: value = line->GetRoomSizeParam(ms); break;
    case kHighRatio: value = line->GetHighRatioParam(ms); break;
    case kLowRatio: value = line->GetLowRatioParam(ms); break;
    case kDecay: value = line->GetDecayParam(ms); break;
    default: {
      // By the pointer's place along the track, counted in the editor's coordinates as the
      // other knobs' positions are, so that the knob stays under the pointer.
      const int x = mouse.x() + _theGraphOffset.x();
      value = static_cast<float>((x - (_theGraphOffset.x() + m_a.x())) + 3) /
              static_cast<float>(m_b.x() - m_a.x()) * (m_max - m_min);
      break;
    }
  }
  value = clampTo(value, m_min, m_max);
  // Moves within one whole step are dropped: with m_current at 12, a value of 12.7 writes nothing.
  if (ReverbUtils::truncate(value) == m_current) return;
  setValue(value);
}

void ReverbKnob::mouseReleaseEvent(QMouseEvent*) {
  m_highlight = m_dragging = false;
  CReverbGraph* graph = getParent();
  if (!graph) return;
  graph->setEditId(-1);
  if (m_sSavedZoom >= 0) {
    // Taking the value also clears it, so the release of another knob does not restore an old
    // zoom.
    const int saved = std::exchange(m_sSavedZoom, -1);
    graph->setZoom(saved);
  }
}

// ---- Console scale -----------------------------------------------------------------------------

double ReverbKnob::consoleValue(float v) const {
  switch (m_id) {
    case kInitDelay:
      // Before the console's range is known the two scales are one.
      if (m_consoleMax == m_consoleMin || m_max == m_min) return v;
      // A change of units between whole values: to the nearest one, so that no value comes out
      // a hair short of itself and is truncated to the one below.
      return std::round((double(v) - m_min) / (double(m_max) - m_min) *
                            double(m_consoleMax - m_consoleMin) +
                        m_consoleMin);
    case kLpf:
      // The console counts this one from 0 where the graph starts at 34, so a graph value of 40 is
      // stored as 6.
      return v - 34.0;
    case kHighRatio:
    case kLowRatio:
    case kLowFreq:
      return v - 1.0;
    default:
      return v;
  }
}

// The inverse of consoleValue. A change to an offset in one must be made in the other, or a value
// would shift on its way out and back.
float ReverbKnob::graphValue(long r) const {
  switch (m_id) {
    case kInitDelay:
      if (m_consoleMax == m_consoleMin) return static_cast<float>(r);
      return static_cast<float>(std::round(double(r - m_consoleMin) /
                                               double(m_consoleMax - m_consoleMin) *
                                               (double(m_max) - m_min) +
                                           m_min));
    case kLpf:
      return static_cast<float>(r + 34);
    case kHighRatio:
    case kLowRatio:
    case kLowFreq:
      return static_cast<float>(r + 1);
    default:
      return static_cast<float>(r);
  }
}

// ---- Binding -----------------------------------------------------------------------------------

bool ReverbKnob::bound() const {
  // stored() and write() use m_memAPI without a test, so callers check this first.
  return m_memAPI && memAPIReady() && globalIndex() >= 0;
}

long ReverbKnob::stored() const {
  return m_memAPI->getIndParam(static_cast<unsigned long>(globalIndex()),
                               static_cast<unsigned long>(m_param), m_channel, 0);
}

// Takes a value on the console's scale. Neither m_current nor the graph changes here.
void ReverbKnob::write(long value) {
  (void)m_memAPI->setIndParam(m_type, m_element, m_param, m_channel, value,
                              m_memAPI->dirtyAllFlags());
}

void ReverbKnob::setNamedAddress(const QString& address) {
  TMemProxy::setNamedAddress(address);
}

void ReverbKnob::connectMemAPI() {
  if (!bound()) return;
  // Drops an earlier registration while its key is still known. It also clears kBound, so the flag
  // has to be set after it.
  disconnectMemAPI();
  setProxyFlag(kBound, true);
  m_key = observerKey(m_param, m_channel);
  // Remembers which API took the registration, so that it is undone there even if m_memAPI has
  // been replaced since.
  m_keyAPI = m_memAPI;
  m_memAPI->registerObserver(this, m_key);
  const auto global = static_cast<unsigned long>(globalIndex());
  const auto param = static_cast<unsigned long>(m_param);
  // The conversions for the initial delay need these limits; until they differ, both scales are
  // treated as one.
  m_consoleMax = static_cast<int>(m_memAPI->getIndParamMax(global, param, m_channel));
  m_consoleMin = static_cast<int>(m_memAPI->getIndParamMin(global, param, m_channel));
}

void ReverbKnob::disconnectMemAPI() {
  // A second call finds m_keyAPI cleared and skips this step.
  if (TMemAPIBasic* api = m_keyAPI.data()) api->unregisterObserver(this, m_key);
  m_keyAPI.clear();
  setProxyFlag(kBound, false);
}

void ReverbKnob::setValue(float newVal) {
  if (!IsEnabled() || !bound() || updateCounter() != 0) return;
  // The conversion comes before the truncation: 40.8 on the LPF knob becomes 6.8 and is written as
  // 6.
  write(static_cast<long>(ReverbUtils::truncate(consoleValue(newVal))));
}

// Sets the knob and the graph without a write, so loading the defaults does not overwrite the
// console's values.
void ReverbKnob::initValue(int v) {
  m_current = v;
  if (CReverbGraph* graph = getParent()) graph->SetParameter(m_id, static_cast<float>(v));
}

void ReverbKnob::process(const UINT8* data, int action, UInt32) {
  if (!bound()) return;
  // Knob and graph are changed on the main thread only; elsewhere the call hands itself to
  // postObserverEvent and ends.
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  // For copy and paste the data pointer carries a QDataStream. It may be null, which both cases
  // test.
  auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
  switch (action) {
    case kRefresh: {
      const float v = graphValue(stored());
      CReverbGraph* graph = getParent();
      // An unchanged whole value ends here, so a repeated refresh causes no recalculation.
      if (!graph || ReverbUtils::truncate(v) == m_current) return;
      m_current = static_cast<int>(ReverbUtils::truncate(v));
      graph->SetParameter(m_id, v);
      return;
    }
    case kDefault:
    case kAltDefault:
      // The default is already on the console's scale and is written as it stands.
      write(m_memAPI->getIndParamDefault(static_cast<unsigned long>(globalIndex()),
                                         static_cast<unsigned long>(m_param), m_channel));
      return;
    case kPaste: {
      if (!stream) return;
      const TParamInfoReader record(stream);
      // A record for another element or parameter is ignored, so a paste cannot land on the wrong
      // knob.
      if (record.valid() && record.identicalElements(m_element, m_param)) write(record.value);
      return;
    }
    case kCopy:
      // Constructing the writer does the work, so the object itself is dropped.
      if (stream) (void)TParamInfoWriter(*this, stored(), stream, -1);
      return;
    default:
      return;
  }
}

// ---- Painting ----------------------------------------------------------------------------------

QString ReverbKnob::valueText() const {
  if (!bound()) return QStringLiteral("None");
  const CReverbGraph* graph = getParent();
  const auto shown = static_cast<int>(ReverbUtils::truncate(graph ? graph->GetParameter(m_id) : 0));
  QString text;
  QPixmap picture;
  (void)m_memAPI->getDisplayStringForEffectValue(static_cast<unsigned long>(globalIndex()),
                                                 static_cast<unsigned long>(m_param),
                                                 m_start + m_channel, text, picture, shown);
  // The text is drawn centred, and stray spaces would push it to one side.
  return text.trimmed();
}

void ReverbKnob::DrawPrimitive(QPainter* painter) const {
  const bool enabled = IsEnabled();
  if (!m_image.isNull()) {
    // Frames are stacked downwards: 0 at rest, 1 while pressed, 2 disabled. Disabled takes
    // precedence over pressed.
    const int frame = !enabled ? 2 : m_highlight ? 1 : 0;
    // The last row of the frame is left out of the copy.
    painter->drawPixmap(0, 0, m_image, 0, frame * m_frameHeight, m_imageWidth, m_frameHeight - 1);
  }
  const QColor colour = !enabled  ? QColor(kDisabledTextColor)
                        : m_dragging ? QColor(_kEditLineColor)
                                     : QColor(Qt::white);
  painter->setPen(QPen(colour, 0));
  // The text box is given relative to the knob's corner, so the value travels with the knob.
  painter->drawText(QRect(m_c.x(), m_c.y(), m_d, kTextHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                    valueText());
}
