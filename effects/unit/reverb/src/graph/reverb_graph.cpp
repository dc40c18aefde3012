/*
 * Holds a reverb's settings in a shape model and shows them as a graph that is edited through
 * child knobs. SetParameter is the centre: it passes a value to the shape, may pick another zoom
 * and marks the layers that depend on the value, which the next paint rebuilds. Console values
 * reach it through the knobs, preset values through setDefaults. Mouse events go to the knob that
 * was hit, and m_idle holds automatic zooming back during a drag. The constructor must create the
 * knobs before it loads the defaults, because the knobs store them too.
 */
#include <reverbgraph/reverb_graph.h>

#include "graph_tables.h"
#include "rev_shape.h"
#include "reverb_utils.h"

#include <reverbgraph/reverb_knob.h>

#include <memapi/mem_api_basic.h>

#include <memory/element_ids.h>

#include <QMouseEvent>

#include <algorithm>

namespace {

// The parameters OpeningAutoZoom reads: kEffectParam1 (reverb time), kEffectParam2 (initial
// delay) and kEffectParam6 (room size) of kEffect.
constexpr unsigned long kReverbTimeParam = 16;
constexpr unsigned long kInitialDelayParam = 17;
constexpr unsigned long kRoomSizeParam = 21;
constexpr float kZoomFill = 0.95f;  // a range is picked while the time fills at most this of it
constexpr int kPresetCount = 6;
constexpr int kDiffusionMax = 10;

template <typename T>
T clampTo(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

}  // namespace

CReverbGraph::CReverbGraph(QWidget* parent, const char* name)
    : QWidget(parent), m_shape(std::make_unique<RevShape>()) {
  if (name) setObjectName(QString::fromLatin1(name));
  // The graph paints every pixel itself from an off-screen buffer: no erase before a repaint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  m_shape->SetReverbType(0);
  m_envelope.resize(kEnvelopePoints);
  m_rtValues.resize(kCurvePoints);
  m_filterValues.resize(kCurvePoints);
  m_lineColor = {QColor(_kLLineColor[0]), QColor(_kMLineColor[0]), QColor(_kHLineColor[0])};
  m_fillColor = {QColor(_kLPolyColor[0]), QColor(_kMPolyColor[0]), QColor(_kHPolyColor[0])};
  // Each band lies on a horizontal baseline at its frequency's depth.
  for (int band = 0; band < kBands; ++band) {
    const float f = _kFreqData[std::size_t(2 + 3 * band)];
    const long x = ReverbUtils::Log2Pos(f, 20.0f, 20000.0f, 39, 129);
    // Turns the depth position into a screen row: x 39 gives row 293 and x 129 gives row 203.
    // These are the front and back floor edges of the box in the paint code, so both places must
    // change together.
    const auto y = static_cast<int>(209 - static_cast<float>(x - 39) / 90 * 90) + 84;
    m_baselines[std::size_t(band)] = QLine(int(x), y, int(x) + kEnvelopePoints, y);
  }
  m_shape->setZoomRange(static_cast<float>(_kZoomRange[std::size_t(m_zoom)]));
  m_shape->setPointCount(kEnvelopePoints);
  for (const ReverbKnobSpec& spec : kReverbKnobTable) {
    // The graph is the parent, so Qt deletes the knobs with it. They are listed in creation order,
    // so the table's row order also settles the drawing order and the numbering in connectMemAPI.
    auto* knob = new ReverbKnob(spec.id, spec.a, spec.b, spec.c, spec.d,
                                QString::fromLatin1(spec.image), spec.threeFrames, this,
                                spec.objectName);
    knob->setRange(spec.minimum, spec.maximum);
    knob->setFormatter(spec.formatter);
  }
  setDefaults(Large_Hall);
  TMemProxy::setNumDefaultKind(0);
  TMemProxy::setUndoEnable(false);
}

CReverbGraph::~CReverbGraph() = default;

const RevLine* CReverbGraph::currentLine() const {
  return &m_shape->currentLine();
}

QList<ReverbKnob*> CReverbGraph::knobs() const {
  QList<ReverbKnob*> all;
  for (QObject* child : children())
    if (auto* k = qobject_cast<ReverbKnob*>(child)) all.append(k);
  return all;
}

ReverbKnob* CReverbGraph::knob(long id) const {
  for (ReverbKnob* k : knobs())
    if (k->id() == id) return k;
  return nullptr;
}

void CReverbGraph::setEditId(int id) {
  m_editId = id;
  update();
}

// ---- Parameters --------------------------------------------------------------------------------

void CReverbGraph::setReverbType(const revType t) {
  if (t == m_revType || t < Large_Hall || t > Plate_2) return;
  m_revType = t;
  setDefaults(t);
  // Integer division pairs neighbouring types, so 4 and 5 both give 2. This comes after
  // setDefaults, which also sets a shape type through parameter 11, so that this value is the one
  // that stays.
  m_shape->SetReverbType(static_cast<short>(t / 2));
}

void CReverbGraph::setDefaults(int t) {
  if (t < 0 || t >= kPresetCount) return;
  const PresetRow& row = _ProgramDefault[std::size_t(t)];
  for (long id = 1; id <= 12; ++id) {
    const float value = row[std::size_t(id - 1)];
    // Stores the value in the knob without writing it to the console. The direct call below also
    // covers ids that have no knob.
    if (ReverbKnob* k = knob(id)) k->initValue(static_cast<int>(value));
    SetParameter(id, value);
  }
}

// The shape takes the value first, because AutoZoom reads the reverb time back from it. Marking
// layers comes last and only schedules a repaint.
void CReverbGraph::SetParameter(long id, float v) {
  const short n = ReverbUtils::truncate16(v);
  RevShape& s = *m_shape;
  switch (id) {
    case 1: s.SetReverbTime_param(n); break;
    case 2: s.SetDiffusion(n); break;
    case 3: s.SetInitialDelay_param(n); break;
    case 4: s.SetHPF_param(n); break;
    case 5: s.SetLPF_param(n); break;
    case 6: s.SetRoomSize(n); break;
    case 7: s.SetHighRatio_param(n); break;
    case 8: s.SetLowRatio_param(n); break;
    case 9: s.SetDecay(n); break;
    case 10: s.SetMix(n); break;
    case 11: s.SetReverbType(n); break;
    case 12: s.SetLowFreq_param(n); break;
    default: break;
  }
  if (id > 13) return;
  AutoZoom(id);
  if (id == 2) {
    // The diffusion picks an entry in the fill gradients, so it is held to 0..10: a value of 12
    // uses entry 10. The outlines use entry 10 whatever the diffusion.
    const auto d = std::size_t(clampTo<short>(n, 0, kDiffusionMax));
    m_lineColor = {QColor(_kLLineColor[10]), QColor(_kMLineColor[10]), QColor(_kHLineColor[10])};
    m_fillColor = {QColor(_kLPolyColor[d]), QColor(_kMPolyColor[d]), QColor(_kHPolyColor[d])};
  }
  switch (id) {
    // These move the envelopes as well as the reverb time curve. An id missing from this switch,
    // such as 10, changes no layer and causes no repaint.
    case 1: case 3: case 6: case 12:
      markDirty({kBand2, kBand1, kBand0, kReverbTimeLayer});
      break;
    case 2: case 9: case 11:
      markDirty({kBand2, kBand1, kBand0});
      break;
    case 4: case 5:
      markDirty({kBand2, kBand1, kBand0, kFilterLayer});
      break;
    // The high ratio touches the top band alone, the low ratio below the other two; both bend the
    // reverb time curve.
    case 7:
      markDirty({kBand2, kReverbTimeLayer});
      break;
    case 8:
      markDirty({kBand1, kBand0, kReverbTimeLayer});
      break;
    default:
      break;
  }
}

float CReverbGraph::GetParameter(long id) const {
  const RevShape& s = *m_shape;
  switch (id) {
    case 1: return s.reverbTime();
    case 2: return s.diffusion();
    case 3: return s.initialDelay();
    case 4: return s.hpf();
    case 5: return s.lpf();
    case 6: return s.roomSize();
    case 7: return s.highRatio();
    case 8: return s.lowRatio();
    case 9: return s.decay();
    case 10: return s.mix();
    case 11: return s.type();
    case 12: return s.lowFreq();
    default: return 0.0f;
  }
}

void CReverbGraph::markDirty(std::initializer_list<Layer> layers) {
  for (Layer layer : layers) {
    // The flag stays up until updateData consumes it. Qt merges repeated update() calls, so
    // several marked layers still lead to one paint.
    m_dirty[layer] = true;
    update();
  }
}

// ---- Zoom --------------------------------------------------------------------------------------

void CReverbGraph::setZoom(int z) {
  // The comparison comes before the clamp: a zoom past the last one is taken as a change.
  if (z == m_zoom) return;
  // The clamp keeps the zoom a valid index into _kZoomRange, which the knobs read without a check
  // of their own.
  m_zoom = clampTo(z, 0, kZoomCount - 1);
  m_shape->setZoomRange(static_cast<float>(_kZoomRange[std::size_t(m_zoom)]));
  Q_EMIT zoomUpdated(m_zoom);
  markDirty({kBand0, kBand1, kBand2, kReverbTimeLayer, kFilterLayer});
}

// Returns the first range whose 95 % lies above the time: a range of 1000 ms is taken for 949 ms
// but not for 950. The last range serves for anything longer.
int CReverbGraph::zoomFor(float ms) {
  for (int i = 0; i < kZoomCount; ++i)
    if (static_cast<float>(_kZoomRange[std::size_t(i)]) * kZoomFill > ms) return i;
  return kZoomCount - 1;
}

void CReverbGraph::AutoZoom(long id) {
  if (!(m_autoZoom || id == 11 || id == 3) || !m_idle) return;
  // Ids 1, 6 and 11 can change the zoom, and so can -1, which the mouse release passes. Type
  // changes (11) do so even with automatic zoom off, but nothing does during a drag.
  if (id != -1 && id != 1 && id != 11 && id != 6) return;
  setZoom(zoomFor(m_shape->currentLine().GetReverbTimeEditNob()));
}

void CReverbGraph::OpeningAutoZoom(int unit) {
  if (!m_memAPI) return;
  auto read = [&](unsigned long param) {
    return ReverbUtils::truncate16(
        static_cast<double>(m_memAPI->getIndParam(mem::kEffect, param, unit, 0)));
  };
  // Loads the stored values straight into the shape, then fits the zoom to them without asking
  // m_autoZoom or m_idle.
  m_shape->SetReverbTime_param(read(kReverbTimeParam));
  m_shape->SetInitialDelay_param(read(kInitialDelayParam));
  m_shape->SetRoomSize(read(kRoomSizeParam));
  setZoom(zoomFor(m_shape->currentLine().GetReverbTimeEditNob()));
}

// ---- Binding -----------------------------------------------------------------------------------

TMemProxy* CReverbGraph::realMemoryProxy(QMouseEvent* event) {
  // Gives the knob under the pointer, which is the proxy for a single parameter, or null between
  // knobs.
  return ReverbKnob::findChild(&children(), event);
}

void CReverbGraph::connectMemAPI() {
  if (!memAPIReady() || !m_memAPI) return;
  const int serverChannel = segmentStart() + channel();
  int n = 1;
  for (ReverbKnob* k : knobs()) {
    // The number counts knobs from 1 in creation order and is not the knob's id, so reordering the
    // table binds knobs to other parameters.
    k->setNamedAddress(namedAddress() + QStringLiteral("kEffectParam%1").arg(n++));
    k->assignServer(m_memAPI, serverChannel);
  }
  update();
}

void CReverbGraph::disconnectMemAPI() {
  TMemProxy::disconnectMemAPI();
}

void CReverbGraph::process(const UINT8*, int, UInt32) {
  // The graph follows the console through its knobs.
}

// ---- Mouse -------------------------------------------------------------------------------------

void CReverbGraph::mousePressEvent(QMouseEvent* event) {
  // A second button pressed during a drag leaves the drag alone: it ends with a release, which
  // puts back the zoom and the idle state it took.
  if (m_activeKnob) return;
  if (event->button() != Qt::LeftButton) return;
  m_idle = false;
  // The knob is kept for the whole drag, so later moves reach it even when the pointer has left
  // its rectangle.
  m_activeKnob = ReverbKnob::findChild(&children(), event);
  if (m_activeKnob) m_activeKnob->mousePressEvent(event);
}

void CReverbGraph::mouseMoveEvent(QMouseEvent* event) {
  if (!m_activeKnob) return;
  m_idle = false;
  m_activeKnob->mouseMoveEvent(event);
}

void CReverbGraph::mouseReleaseEvent(QMouseEvent* event) {
  if (m_activeKnob) {
    // Must be true again before AutoZoom runs, which otherwise returns at once. The knob handles
    // its release first, as it may put back a saved zoom; the automatic zoom then has the last
    // word.
    m_idle = true;
    m_activeKnob->mouseReleaseEvent(event);
    AutoZoom(-1);
  }
  m_activeKnob = nullptr;
}
