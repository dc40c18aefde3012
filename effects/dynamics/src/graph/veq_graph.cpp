/*
 * Keeps a six-band equaliser model in step with a unit's memory parameters and turns mouse drags
 * on its response graph into parameter writes. Values come in through process and reload, which
 * convert raw memory numbers with the m_scaling table and store them in the model. Edits go the
 * other way: the mouse handlers, doFlat and doDefault write to memory and leave the model alone,
 * so the model follows at the next refresh. The scaling table belongs to one effect type and must
 * be built before a value can be converted or dragged. Hit testing, dragging and painting share
 * the visible level and frequency ranges.
 */
#include <dynamics/veq_graph.h>

#include "veq_model.h"
#include "veq_param.h"

#include <memapi/mem_api_basic.h>
#include <memapi/module_utilities.h>
#include <memapi/named_address.h>
#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QDataStream>
#include <QMouseEvent>

#include <cmath>
#include <limits>

namespace {

// The model's initial parameter set "Init", by model parameter 0-36.
constexpr std::array<float, CVEQ::kParamCount> kInitSet = {
    0, 0, 0, 2, 1, 0, 100, 1, 0, 1, 200, 1, 0, 1, 400, 1, 0, 1, 800, 1, 0, 1, 1600,
    2, 1, 0, 3200, 0, 0, 307.4f, 10.53f, 0.029f, -1.32f, 1.84f, 0, 0, 44100};

// The band frequencies as offsets from memory parameter 16.
constexpr std::array<int, 6> freqAddr = {1, 5, 9, 13, 17, 21};

// Memory parameters 17-42 hold the effect's parameters 2-27; 16 holds the first.
constexpr int kLastParam = 42;  // kEffectParam27, the algorithm

// Toward zero into 16 bits, held at the ends; not a number gives 0.
short truncate16(double v) {
  // The tests come before the cast because converting a NaN or an out-of-range double to short is
  // undefined. 40000.7 gives 32767 and -12.9 gives -12.
  if (std::isnan(v)) return 0;
  if (v >= std::numeric_limits<short>::max()) return std::numeric_limits<short>::max();
  if (v <= std::numeric_limits<short>::min()) return std::numeric_limits<short>::min();
  return static_cast<short>(v);
}

// For copy and paste, the byte pointer given to process is really the address of a QDataStream.
// The const is cast away because reading or writing moves the stream's position.
QDataStream* streamOf(const UINT8* data) {
  return reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
}

// An unknown code falls back to 48000, the same rate as code 1.
double sampleRateOf(long code) {
  switch (code) {
    case 0: return 44100.0;
    case 1: return 48000.0;
    case 2: return 88200.0;
    case 3: return 96000.0;
    default: return 48000.0;
  }
}

}  // namespace

// Two entries per band: the frequency parameter (16 plus a freqAddr offset) and the gain parameter
// after it, which doFlat centres. Copy writes its records in this order and paste expects them in
// the same order.
const std::array<int, 12> CVEQGraph::VEQGraphIndex = {17, 18, 21, 22, 25, 26,
                                                      29, 30, 33, 34, 37, 38};

// Index 0 is the whole response and 1-6 are the bands. The first colour of a pair is for the
// selected band, the second for the others.
const std::array<std::array<QColor, 2>, 7> CVEQGraph::kEqColor = {{
    {QColor(255, 255, 255), QColor(255, 255, 255)},
    {QColor(255, 0, 0), QColor(120, 9, 11)},
    {QColor(255, 152, 0), QColor(120, 78, 12)},
    {QColor(255, 255, 0), QColor(108, 112, 13)},
    {QColor(0, 255, 0), QColor(6, 112, 13)},
    {QColor(0, 255, 255), QColor(6, 112, 115)},
    {QColor(204, 0, 255), QColor(108, 8, 139)},
}};

// The model has to exist before the body runs, since ChangeHighFreq reads its sample rate and
// setDefault fills it. The graph shows the Init set until a refresh brings in the unit's values.
CVEQGraph::CVEQGraph(QWidget* parent, const char* name)
    : QLabel(parent), m_model(std::make_unique<CVEQ>()) {
  if (name) setObjectName(QString::fromLatin1(name));
  const QString prefix = QStringLiteral("images/");
  m_handleImage = NS_Utilities::loadPixmap(QStringLiteral("VEQPointer.png"), &prefix);
  ChangeHighFreq();
  setDefault();
  // The memory API's click-to-default leaves the graph alone.
  TMemProxy::setNumDefaultKind(0);
}

// Observer registrations hold this object's address, so they are removed before it goes away.
CVEQGraph::~CVEQGraph() { disconnectMemAPI(); }

// Fills the model only. Nothing is written to memory, so the next reload replaces the mapped
// parameters.
void CVEQGraph::setDefault() {
  for (long n = 0; n < CVEQ::kParamCount; ++n)
    m_model->setParameter(n, kInitSet[static_cast<std::size_t>(n)]);
}

int CVEQGraph::global() const { return globalIndex(); }

long CVEQGraph::read(int param) const {
  return m_memAPI->getIndParam(static_cast<unsigned long>(global()),
                               static_cast<unsigned long>(param), m_channel, 0);
}

// The result is dropped, so callers are not told of a refused write.
void CVEQGraph::write(int param, long value) {
  (void)m_memAPI->setIndParam(global(), param, m_channel, value, m_memAPI->dirtyAllFlags(),
                              kPostToConsole);
}

long CVEQGraph::unitEffectType() const { return read(mem::kEffectType); }

// Removing the old keys first keeps a repeated call from registering twice. The keys contain
// m_channel, so the channel must be the same when disconnectMemAPI builds them again to remove
// them.
void CVEQGraph::registerKeys() {
  disconnectMemAPI();
  for (int p = kFirstParam; p < kFirstParam + kParams; ++p)
    m_memAPI->registerObserver(this, observerKey(p, m_channel));
  m_keysRegistered = true;
}

// Builds one converter per memory parameter, pairing the memory range the unit reports with the
// effect range in paramRanges. m_memAPI is set before unitEffectType because that call already
// reads through it.
void CVEQGraph::InitialiseEffect(TMemAPIBasic& api) {
  if (!memAPIReady()) return;
  if (!m_memAPI) m_memAPI = &api;
  const long type = unitEffectType();
  if (type != kEffectType) return;  // the ranges of another effect would stay
  // A table built for this type is kept, so repeated calls cost one read.
  if (!m_scaling.empty() && m_scaledForType == type) return;
  m_scaling.clear();
  registerKeys();
  const auto g = static_cast<unsigned long>(global());
  for (int p = kFirstParam; p < kFirstParam + kParams; ++p) {
    const auto& row = paramRanges[static_cast<std::size_t>(memAPI2Effect(p - kFirstParam))];
    auto item = VEQParam::createParam(
        row.kind, static_cast<int>(api.getIndParamMin(g, static_cast<unsigned long>(p), m_channel)),
        static_cast<int>(api.getIndParamMax(g, static_cast<unsigned long>(p), m_channel)),
        row.min, row.max);
    if (item) m_scaling.push_back(std::move(item));
  }
  m_scaledForType = type;
}

void CVEQGraph::connectMemAPI() {
  if (!ready()) return;
  TUpdateBlock block(*this);
  registerKeys();
  // Qt::UniqueConnection keeps a second connectMemAPI from making the slot run twice for each rate
  // change.
  if (CSimpleNotifier* fs = m_memAPI->fsNotifier())
    connect(fs, SIGNAL(valueChanged(int)), this, SLOT(handle_sampleFreqChange(int)),
            Qt::UniqueConnection);
}

// The flag makes this repeatable: the destructor and registerKeys both call it without knowing
// whether keys are registered.
void CVEQGraph::disconnectMemAPI() {
  if (!m_keysRegistered || !m_memAPI) return;
  for (int p = kFirstParam; p < kFirstParam + kParams; ++p)
    m_memAPI->unregisterObserver(this, observerKey(p, m_channel));
  m_keysRegistered = false;
}

// Brings the model up to date in a fixed order: sample rate, frequency limit, scaling table, then
// values. Values converted before the table is checked could use another effect's ranges.
void CVEQGraph::reload() {
  const long code = m_memAPI->getIndParam(mem::kBackupCurrentFs, 0, 0, 0);
  m_model->setSampleRate(sampleRateOf(code));
  ChangeHighFreq();
  // A unit that took this effect after another gets the scaling of its own ranges.
  if (m_scaledForType != unitEffectType()) {
    m_scaling.clear();
    m_scaledForType = -1;
  }
  // InitialiseEffect leaves the table empty if the unit holds a different effect type. The loop
  // below then has no converters and sets each mapped parameter to 0.
  if (m_scaling.empty()) InitialiseEffect(*m_memAPI);
  for (int i = 0; i < kParams; ++i) {
    const long m = read(kFirstParam + i);
    const VEQParam* item =
        static_cast<std::size_t>(i) < m_scaling.size() ? m_scaling[static_cast<std::size_t>(i)].get()
                                                       : nullptr;
    const float value = item ? item->toEffect(static_cast<int>(m)) : 0.0f;
    // s_indexMap translates the offset from memory parameter 16 into the model's own parameter
    // number.
    m_model->setParameter(s_indexMap[static_cast<std::size_t>(i)], value);
  }
}

void CVEQGraph::process(const UINT8* bytes, int action, UInt32) {
  if (!ready()) return;
  // Off the main thread the work is handed to postObserverEvent before the model or the widget is
  // touched, because Qt widgets may be used on the GUI thread only.
  if (!mainThreadRunning()) {
    m_memAPI->postObserverEvent(this);
    return;
  }
  const auto g = static_cast<unsigned long>(global());
  switch (action) {
    case kRefresh: reload(); break;
    case kDefault:
    case kAltDefault:
      // This default covers the frequencies and gains alone; doDefault resets the whole range
      // 16-42.
      for (const int p : VEQGraphIndex)
        write(p, m_memAPI->getIndParamDefault(g, static_cast<unsigned long>(p), m_channel));
      break;
    case kCopy:
      if (bytes) {
        for (const int p : VEQGraphIndex) (void)TParamInfoWriter(*this, read(p), streamOf(bytes), p);
      }
      break;
    case kPaste:
      if (bytes) {
        for (const int p : VEQGraphIndex) {
          // One record is taken for each list entry even when it is not applied, so a rejected
          // record does not shift the ones after it.
          const TParamInfoReader record(streamOf(bytes));
          if (record.valid() && record.identicalElements(m_element, p)) write(p, record.value);
        }
      }
      break;
    default: break;
  }
  update();
}

// The refresh comes first so that the model and the frequency limit match the new rate. It needs
// no bytes, hence the null pointer.
void CVEQGraph::handle_sampleFreqChange(int) {
  process(nullptr, kRefresh, 0);
  if (ready()) {
    // The console takes the band frequencies again at its new rate: the unchanged values are
    // sent once more (a write of a neighbouring value would reach it first).
    const auto g = static_cast<unsigned long>(global());
    for (const int k : freqAddr) {
      const int p = kFirstParam + k;
      (void)m_memAPI->postParamChangeMIDImsg(g, static_cast<unsigned long>(p), m_channel, read(p));
    }
  }
  update();
}

void CVEQGraph::doFlat() {
  if (!ready()) return;
  if (m_model->firstType() <= 1) write(19, 0);
  if (m_model->lastType() <= 1) write(39, 0);
  // Offsets 2 to 22 are the gains, memory parameters 18 to 38. Each goes to the middle of its
  // memory range, cut to a whole number: 0 to 255 gives 127. Parameters without a linear converter
  // are left as they are.
  for (const std::size_t i : {2u, 6u, 10u, 14u, 18u, 22u}) {
    if (i >= m_scaling.size()) continue;
    const auto* linear = dynamic_cast<const LinearVEQParam*>(m_scaling[i].get());
    if (!linear) continue;
    const float middle = static_cast<float>(linear->memMin()) +
                         static_cast<float>(linear->memMax() - linear->memMin()) * 0.5f;
    write(kFirstParam + static_cast<int>(i), static_cast<long>(middle));
  }
  update();
}

void CVEQGraph::doDefault() {
  if (!ready()) return;
  const auto g = static_cast<unsigned long>(global());
  for (int p = kFirstParam; p <= kLastParam; ++p)
    write(p, m_memAPI->getIndParamDefault(g, static_cast<unsigned long>(p), m_channel));
  update();
}

// Tags are effect parameter numbers, which valueChanged turns into memory offsets. Band 3 gives
// 14; a band outside 1-6 gives -1.
long CVEQGraph::GetFreqTag(short band) {
  static constexpr long tags[] = {6, 10, 14, 18, 22, 26};
  return band >= 1 && band <= 6 ? tags[band - 1] : -1;
}

long CVEQGraph::GetLevTag(short band) {
  static constexpr long tags[] = {5, 8, 12, 16, 20, 25};
  return band >= 1 && band <= 6 ? tags[band - 1] : -1;
}

// Bands 1 and 6 have no Q tag, so SearchPoint stores a Q of 0 for them.
long CVEQGraph::GetQTag(short band) {
  static constexpr long tags[] = {9, 13, 17, 21};
  return band >= 2 && band <= 5 ? tags[band - 2] : -1;
}

// Maps a frequency to a column on a logarithmic axis. With 20 to 20000 over 474 columns, 1000 lies
// at 268.4 and gives 268. A frequency below low gives a negative column.
short CVEQGraph::FreqToBin(double f, double low, double high, short n) {
  return truncate16(std::log10(f / low) / ((std::log(high / low) / std::log(10.0)) / n));
}

// Inverse of FreqToBin, apart from the fraction lost there: column 268 of the same axis gives
// about 994, not 1000.
double CVEQGraph::BinToFreq(short bin, double low, double high, short n) {
  return low * std::pow(10.0, bin * (std::log(high / low) / std::log(10.0)) / n);
}

// Row 0 is the upper level. For 20 to -20 over 140 rows, level 5 gives 52.5, cut to 52.
short CVEQGraph::LevToBin(double level, double upper, double lower, short n) {
  return truncate16(n * (upper - level) / (upper - lower));
}

double CVEQGraph::BinToLev(short bin, double upper, double lower, short n) {
  return upper - (upper - lower) * (static_cast<double>(bin) / n);
}

// Holds one pending edit for valueChanged to write; tag -1 stands for none.
void CVEQGraph::SetVolatileData(long tag, float value) {
  m_pendingTag = tag;
  m_pendingValue = value;
}

void CVEQGraph::GetVolatileData(long& tag, float& value) const {
  tag = m_pendingTag;
  value = m_pendingValue;
}

// Converts the pending value to memory units and writes it. A tag whose offset has no converter
// writes nothing. The pending pair is kept afterwards.
void CVEQGraph::valueChanged() {
  if (!ready()) return;
  const int i = effect2MemAPI(static_cast<int>(m_pendingTag));
  if (i < 0 || static_cast<std::size_t>(i) >= m_scaling.size() || !m_scaling[std::size_t(i)])
    return;
  write(kFirstParam + i, m_scaling[static_cast<std::size_t>(i)]->toMem(m_pendingValue));
}

// Pixel distance from the pointer to a band's handle. The 474 columns and 140 rows must agree with
// those in mouseMoveEvent, or a drag would start from a different place than the one picked.
int CVEQGraph::handleDistance(const QPoint& p, float freq, float gain) const {
  const int dx = (p.x() - m_graphRect.left()) - FreqToBin(freq, m_lowFreq, m_highFreq, 474);
  const int dy = (p.y() - m_graphRect.top()) -
                 truncate16((m_maxLev - gain) * 140.0 / (m_maxLev - m_minLev));
  return static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

// Keeps the nearest enabled band in m_candidate, which must be cleared before a sweep. On equal
// distances the band searched first stays, so the lower number wins.
void CVEQGraph::SearchPoint(const QPoint& p, short band) {
  if (m_model->GetEqSwValue(band) <= 0) return;
  const auto freq = static_cast<float>(m_model->GetEqFreqValue(band));
  const auto gain = static_cast<float>(m_model->GetEqLevValue(band));
  const int d = handleDistance(p, freq, gain);
  if (m_candidate.freqTag >= 0 && handleDistance(p, m_candidate.freq, m_candidate.gain) <= d)
    return;
  m_candidate.freqTag = GetFreqTag(band);
  m_candidate.freq = freq;
  m_candidate.gainTag = GetLevTag(band);
  m_candidate.gain = gain;
  m_candidate.qTag = GetQTag(band);
  m_candidate.q = m_candidate.qTag >= 0 ? static_cast<float>(m_model->GetEqQValue(band)) : 0.0f;
  m_selected = band;
}

bool CVEQGraph::gainUsable(short band) const {
  if (band == 1) return m_gain1Usable;
  if (band == 6) return m_gain6Usable;
  return true;
}

void CVEQGraph::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (!m_graphRect.contains(p)) return;
  m_pressed = true;
  m_pressPoint = p;
  m_lastPoint = p;
  SetVolatileData(-1, 0.0f);
  m_selected = 0;
  m_candidate = Candidate{};
  for (short b = 1; b <= 6; ++b) SearchPoint(p, b);
  // With no band enabled there is nothing to drag; mouseMoveEvent tests the same tag and ignores
  // the movement.
  if (m_candidate.freqTag < 0) return;
  // Decided once at the press, so the permission holds for the whole drag.
  m_gainDragAllowed = gainUsable(m_selected);
  SetVolatileData(m_candidate.freqTag, m_candidate.freq);
  m_startFreq = m_candidate.freq;
  m_startGain = m_candidate.gain;
  m_startQ = m_candidate.q;
  const QRect inner = m_graphRect.adjusted(1, 1, -1, -1);
  if (inner.contains(p)) repaint();
}

void CVEQGraph::mouseMoveEvent(QMouseEvent* event) {
  if (!m_pressed || m_candidate.freqTag < 0) return;
  const QPoint p = event->position().toPoint();
  // An axis is written only when the pointer moved along it, so a level drag does not move the
  // band's frequency to its pixel and a sideways drag leaves its gain.
  const bool alongY = p.y() != m_lastPoint.y();
  const bool alongX = p.x() != m_lastPoint.x();
  m_lastPoint = p;
  if (m_gainDragAllowed && alongY) {
    constexpr int kH = 140;
    // Rows are counted from the press point, not the last move, so rounding does not add up. With
    // a range of 20 to -20, a start gain of 0 is row 70; seven pixels up is row 63, a gain of 2.
    const short startRow = truncate16((m_maxLev - m_startGain) * kH / (m_maxLev - m_minLev));
    const auto row = static_cast<short>(startRow - m_pressPoint.y() + p.y());
    const auto gain = static_cast<float>(m_maxLev - (m_maxLev - m_minLev) * row / kH);
    m_candidate.gain = gain;
    SetVolatileData(m_candidate.gainTag, gain);
    valueChanged();
  }
  if (alongX) {
    const short startColumn = FreqToBin(m_startFreq, m_lowFreq, m_highFreq, 474);
    const auto column = static_cast<short>(startColumn - m_pressPoint.x() + p.x());
    const auto freq = static_cast<float>(BinToFreq(column, m_lowFreq, m_highFreq, 474));
    m_candidate.freq = freq;
    SetVolatileData(m_candidate.freqTag, freq);
    valueChanged();
  }
}

void CVEQGraph::mouseReleaseEvent(QMouseEvent*) {
  m_pressed = false;
  m_selected = 0;
  SetVolatileData(-1, 0.0f);
  update();
}

// Halving both ends closes in on 0 dB. A span of 40 goes to 20, 10, 5 and 2.5 and stops there, as
// 1.25 is not above 2.
void CVEQGraph::ZoomIn() {
  if ((m_maxLev - m_minLev) / 2.0 > 2.0) {
    m_maxLev /= 2.0;
    m_minLev /= 2.0;
  }
}

// Doubles the span while the result stays below 200: 40 goes to 80 and 160, then stops.
void CVEQGraph::ZoomOut() {
  if ((m_maxLev - m_minLev) * 2.0 < 200.0) {
    m_maxLev *= 2.0;
    m_minLev *= 2.0;
  }
}

void CVEQGraph::doZoomIn() {
  ZoomIn();
  update();
}

void CVEQGraph::doZoomOut() {
  ZoomOut();
  update();
}

// Moves the window by an eighth of its span, one division of the level scale: 20 to -20 becomes 15
// to -25. It stops once the top is at 0 or lower.
void CVEQGraph::ShiftUp() {
  if (m_maxLev > 0.0) {
    const double step = (m_maxLev - m_minLev) / 8.0;
    m_maxLev -= step;
    m_minLev -= step;
  }
}

void CVEQGraph::ShiftDown() {
  if (m_minLev < 0.0) {
    const double step = (m_maxLev - m_minLev) / 8.0;
    m_maxLev += step;
    m_minLev += step;
  }
}

void CVEQGraph::ChangeHighFreq() {
  m_highFreq = m_model->sampleRate() < 88200.0 ? kDefHighFreq20kHz : kDefHighFreq40kHz;
}

QSize CVEQGraph::sizeHint() const {
  const QPixmap background = pixmap();
  return background.isNull() ? QSize(40, 30) : background.size();
}
