/*
 * Runs the effect patching page, where popups choose where an effect output goes and what feeds an
 * effect input, beside labels with the effect names. Widgets are found by name and then held in
 * maps that the other methods walk. A choice in an output popup rewrites routing parameters;
 * notifiers on such parameters call back, and the popups' texts are read anew from the memory API.
 * postInitialize has to run first, since the slots do nothing without an API.
 */
#include "patch_effect.h"

#include "effect_tables.h"
#include "form_rows.h"
#include "patch_editor.h"

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <memory/effect_types.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/param_control.h>
#include <widgets/popup.h>

#include <QLabel>
#include <QPalette>

namespace {

constexpr int kMinWidth = 675;
constexpr int kMinHeight = 520;
constexpr char kBackground[] = "EffectPatchSorvik.png";
constexpr int kLibraryButtonInset = 6;
const QColor kSelectorText(255, 170, 0);
constexpr int kOutputConfirmBase = 400;
constexpr int kInputConfirmBase = 300;
constexpr int kOutputTableBase = 2100;
constexpr int kInputTableBase = 20;
// The name of a unit whose effect does not work, and the length of a shown type name.
constexpr char kNotWorking[] = "Not Work !! ";
constexpr int kTypeNameLength = 12;

struct NamedPosition {
  int position;
  const char* name;
};

// The number is the position k of the effect tables and cannot be read off the name: ep_ef2_out4
// is position 16, the first output of unit 3, with routing code 121 + 16 = 137.
const NamedPosition s_outputs[] = {{0, "ep_ef1_out1"},  {1, "ep_ef1_out2"},  {8, "ep_ef2_out1"},
                                   {9, "ep_ef2_out2"},  {16, "ep_ef2_out4"}, {17, "ep_ef2_out5"},
                                   {18, "ep_ef2_out7"}, {19, "ep_ef2_out8"}};
// Positions count the inputs in the order of table_effIn_element: eight for channel 0, eight for
// channel 1, then two for each later channel. So 1 is the second input of channel 0, 8 the first
// of channel 1 and 18 the first of channel 3.
const NamedPosition s_inputs[] = {
    {0, "ep_ef1_insert"},      {1, "ep_ef2_insert"},      {8, "ep_ef1_insert_2_2"},
    {9, "ep_ef1_insert_3_2"},  {16, "ep_ef1_insert_4_2"}, {17, "ep_ef1_insert_5_2"},
    {18, "ep_ef1_insert_6_2"}, {19, "ep_ef1_insert_7_2"}};
const NamedPosition s_names[] = {{0, "effect1_name"},
                                 {1, "hlvn96_effect2_name"},
                                 {2, "hlvn96_effect3_name"},
                                 {3, "hlvn96_effect4_name"}};
const char* const s_inputAddresses[][2] = {
    {"ep_ef1_insert", "00kEffectInput/kEffectIn1"},     {"ep_ef2_insert", "00kEffectInput/kEffectIn2"},
    {"ep_ef1_insert_2_2", "01kEffectInput/kEffectIn1"}, {"ep_ef1_insert_3_2", "01kEffectInput/kEffectIn2"},
    {"ep_ef1_insert_4_2", "02kEffectInput/kEffectIn1"}, {"ep_ef1_insert_5_2", "02kEffectInput/kEffectIn2"},
    {"ep_ef1_insert_6_2", "03kEffectInput/kEffectIn1"}, {"ep_ef1_insert_7_2", "03kEffectInput/kEffectIn2"}};

// The routing parameters whose changes move an output selector.
const char* const s_watchedDestinations[] = {
    "FEkChannelInput/kChannelIn",       "FEkChannelInsertInput/kChannelInsert",
    "FEkBusInsertInput/kBusInsertIn",   "FEkAUXInsertInput/kAUXInsertIn",
    "FEkStereoInsertInput/kStereoInsertIn", "FEkEffectInput/kEffectIn1",
    "FEkEffectInput/kEffectIn2",        "FEkEffectInput/kEffectIn3",
    "FEkEffectInput/kEffectIn4"};

// The values each kind of selector leaves out of its table, from the highest down.
struct ValueRange {
  int high, low;
};
// A value here is a destination number plus 1. So 250 to 223 are the effect inputs, 220 to 213 the
// matrix inserts, 212 to 209 the last four AUX inserts, 192 to 129 channel inserts 32 to 95, and
// 96 to 41 channel inputs 40 to 95, channels counted from 0. Changing the rows of
// table_effOut_element shifts these ranges.
const ValueRange s_outputRemovals[] = {{250, 223}, {220, 213}, {212, 209}, {192, 129}, {96, 41}};
// The first range is codes 139 to 154, the effect outputs as sources, so the menu does not offer
// them for an effect input.
const ValueRange s_inputRemovals[] = {{154, 139}, {136, 125}, {108, 45}, {12, 9}};

void removeRanges(CPopup& selector, std::span<const ValueRange> ranges) {
  for (const ValueRange& r : ranges)
    for (int v = r.high; v >= r.low; --v) selector.removeMenuEntry(v);
}

}  // namespace

SorvikPatchEffect::SorvikPatchEffect(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("SorvikPatchEffect"));
  patchform::PatchFormBuilder builder(*this);
  builder.build(patchform::effectPageRows());
  m_buildProblems = builder.problems();
  for (const patchform::FormRow& row : patchform::effectPageRows())
    m_widgets.insert(QLatin1String(row.name), builder.widget(QLatin1String(row.name)));
  languageChange();
  resize(minimumSizeHint().expandedTo(QSize(kMinWidth, kMinHeight)));
}

SorvikPatchEffect::~SorvikPatchEffect() = default;

QWidget* SorvikPatchEffect::widget(const QString& name) const {
  return m_widgets.value(name);
}

void SorvikPatchEffect::languageChange() {
  for (const auto& [name, address] : s_inputAddresses)
    if (auto* selector = qobject_cast<CPopup*>(widget(QLatin1String(name)))) {
      selector->setNamedAddress(QLatin1String(address));
      selector->setText(QString());
    }
  for (const NamedPosition& o : s_outputs)
    if (auto* selector = qobject_cast<CPopup*>(widget(QLatin1String(o.name))))
      selector->setText(QString());
  if (auto* button = widget(QStringLiteral("open_effect_library_button")))
    button->setProperty("text", QString());
}

// Runs on each postInitialize, so the maps are emptied first. Their keys differ: output popups go
// by routing code 121 + k, input popups by position, name labels by unit counted from 0.
void SorvikPatchEffect::setupEffectWidgetMap() {
  using namespace effectpage;
  m_effOutWidgets.clear();
  m_effInWidgets.clear();
  m_effNameWidgets.clear();
  for (const NamedPosition& o : s_outputs) {
    auto* selector = qobject_cast<CPopup*>(widget(QLatin1String(o.name)));
    if (!selector) continue;
    selector->popupPosition = o.position;
    selector->setButtonTextColor(kSelectorText);
    // An output without a confirmation id keeps the popupKind it had. The input loop below has no
    // such test, since each position in s_inputs has an id.
    if (table_ConfirmId[size_t(o.position)] != -1)
      selector->popupKind = kOutputConfirmBase + table_ConfirmId[size_t(o.position)];
    m_effOutWidgets.insert(kFirstOutputCode + o.position, selector);
  }
  for (const NamedPosition& i : s_inputs) {
    auto* selector = qobject_cast<CPopup*>(widget(QLatin1String(i.name)));
    if (!selector) continue;
    selector->popupPosition = i.position;
    selector->setButtonTextColor(kSelectorText);
    selector->popupKind = kInputConfirmBase + table_ConfirmId[size_t(i.position)];
    m_effInWidgets.insert(i.position, selector);
  }
  for (const NamedPosition& n : s_names)
    if (auto* label = qobject_cast<QLabel*>(widget(QLatin1String(n.name))))
      m_effNameWidgets.insert(n.position, label);
}

// Pictures, button position, connections and notifiers are done once for an API; the maps, names,
// menus and popup texts are renewed on each call. firstBinding is taken before m_boundApi changes,
// and setupEffectWidgetMap must come before the connect loop, which walks the map it fills.
void SorvikPatchEffect::postInitialize(TMemAPIBasic& api, PatchMatrix* editor) {
  m_api = &api;
  m_editor = editor;
  const bool firstBinding = m_boundApi != &api;
  if (firstBinding) {
    const QPixmap picture = widgets::loadControlPixmap(QLatin1String(kBackground));
    for (const char* name : {"ep_effectPatch_background", "hlvn96_unit2_4"}) {
      QWidget* frame = widget(QLatin1String(name));
      if (!frame) continue;
      if (qstrcmp(name, "hlvn96_unit2_4") == 0) {
        // Its picture is the background's, seen through from the same origin.
        frame->setAutoFillBackground(false);
        continue;
      }
      QPalette p = frame->palette();
      p.setBrush(QPalette::Window, QBrush(picture));
      frame->setPalette(p);
      frame->setAutoFillBackground(true);
      if (!picture.isNull()) frame->resize(picture.size());
    }
    // The move starts from where the button already stands, so repeating it would shift the button
    // again; the firstBinding test prevents that. With x = 700, a width of 40 and a picture 675
    // wide, x becomes 700 + 20 - 675 + 6 = 51.
    if (QWidget* button = widget(QStringLiteral("open_effect_library_button")))
      button->move(button->x() + button->width() / 2 - picture.width() + kLibraryButtonInset,
                   button->y());
  }
  setupEffectWidgetMap();
  if (firstBinding) {
    m_boundApi = &api;
    for (CPopup* selector : std::as_const(m_effOutWidgets))
      connect(selector, qOverload<int, CPopup*>(&CPopup::selectionChanged), this,
              &SorvikPatchEffect::selectEffOut, Qt::UniqueConnection);
    helpAssign(nullptr, "FEkEffect/kEffectType",
               SLOT(effectTypeChange(int, CSimpleNotifier*)));
    for (const char* address : s_watchedDestinations)
      helpAssign(nullptr, address, SLOT(setEffectOutLabel(int, CSimpleNotifier*)));
    CSimpleNotifier::Create(api, this, QStringLiteral("00kScenePairMode/kPairMode"), 0,
                            SLOT(handle_pairModeChange(int)));
    CSimpleNotifier::Create(api, this, QStringLiteral("01kScenePairMode/kPairMode"), 1,
                            SLOT(handle_pairModeChange(int)));
  }
  // The notifiers report later changes; these two calls fill the page now. handle_pairModeChange
  // also refreshes the texts of the output and input popups.
  effectTypeChange(0, nullptr);
  handle_pairModeChange(0);
}

// Creates one notifier for each channel of the addressed parameter, so that a change on any of
// them reaches slot. The probe only turns the address into a global index; with a negative index
// nothing is watched.
void SorvikPatchEffect::helpAssign(QObject* target, const char* namedAddress, const char* slot) {
  if (!namedAddress || !m_api) return;
  CSimpleNotifier probe;
  probe.setNamedAddress(QLatin1String(namedAddress));
  const int global = probe.globalIndex();
  if (global < 0) return;
  const int channels = m_api->getNumChannels(static_cast<unsigned long>(global));
  for (int c = 0; c < channels; ++c) {
    auto* notifier = new CProxyNotifier(this, nullptr, 1);
    if (target) notifier->setProperty("target", QVariant::fromValue(target));
    notifier->setNamedAddress(QLatin1String(namedAddress));
    (void)m_api->assignServerChannel(notifier, c);
    connect(notifier, SIGNAL(valueChangedObj(int, CSimpleNotifier*)), this, slot);
  }
}

// read and write use m_api unchecked, so each caller has to test it first.
long SorvikPatchEffect::read(int element, int param, int channel) const {
  return m_api->getIndParam(static_cast<unsigned long>(element), static_cast<unsigned long>(param),
                            channel, 0);
}

void SorvikPatchEffect::write(int element, int param, int channel, long value) {
  (void)m_api->setIndParam(element, param, channel, value, m_api->dirtyAllFlags(), kPostToConsole);
}

// Moves an effect output to the chosen destination. The old routes are cleared before the new one
// is written, or the clearing would remove the new one too. Position 8 has code 129 and f = 2:
// value 193 is destination 192, the first bus insert, which receives 129, while value 226 is
// destination 225, effect input channel 0 parameter 3, which receives 139 + 2 = 141.
void SorvikPatchEffect::selectEffOut(int index, CPopup* selector) {
  using namespace effectpage;
  if (!selector) return;
  const int code = kFirstOutputCode + selector->popupPosition;
  const int value = selector->calculateValueFromIndex(index);
  if (!m_api) return;
  // The output is released from every destination that holds it.
  for (const TEffectRouteRow& r : table_effOut_element())
    for (int ch = r.firstChannel; ch < r.firstChannel + r.channelCount; ++ch)
      for (int p = r.firstParam; p < r.firstParam + r.paramCount; ++p)
        if (read(r.element, p, ch) == code) write(r.element, p, ch, 0);
  const int f = code >= kFirstOutputCode && code <= kLastOutputCode
                    ? table_index2fxout[size_t(code - kFirstOutputCode)]
                    : -1;
  if (f != -1)
    for (const TEffectRouteRow& r : table_effIn_element())
      for (int ch = r.firstChannel; ch < r.firstChannel + r.channelCount; ++ch)
        for (int p = r.firstParam; p < r.firstParam + r.paramCount; ++p)
          if (read(r.element, p, ch) == kFirstFxInCode + f) write(r.element, p, ch, 0);
  // With no destination chosen, the output stays released.
  if (value < 1) return;
  const int d = value - 1;
  TRoute route{};
  if (d < kEffectInFirstNumber) {
    if (routeOf(table_effOut_element(), 0, d, route)) write(route.element, route.param, route.channel, code);
  } else if (f != -1 && routeOf(table_effIn_element(), kEffectInFirstNumber, d, route)) {
    write(route.element, route.param, route.channel, kFirstFxInCode + f);
  }
}

// Scans all destinations, not just the changed one, because the first that holds an output decides
// what is shown and a change may uncover a later one. number runs on from the first table into the
// second, so effect inputs start at 222, as in selectEffOut.
void SorvikPatchEffect::setEffectOutLabel(int, CSimpleNotifier*) {
  using namespace effectpage;
  if (!m_api) return;
  QMap<int, int> shown;  // output code → destination number; the first destination found wins
  int number = 0;
  for (const TEffectRouteRow& r : table_effOut_element())
    for (int ch = r.firstChannel; ch < r.firstChannel + r.channelCount; ++ch)
      for (int p = r.firstParam; p < r.firstParam + r.paramCount; ++p, ++number) {
        const long v = read(r.element, p, ch);
        if (v >= kFirstOutputCode && v <= kLastOutputCode && !shown.contains(int(v)))
          shown.insert(int(v), number);
      }
  for (const TEffectRouteRow& r : table_effIn_element())
    for (int ch = r.firstChannel; ch < r.firstChannel + r.channelCount; ++ch)
      for (int p = r.firstParam; p < r.firstParam + r.paramCount; ++p, ++number) {
        const long v = read(r.element, p, ch);
        if (v < kFirstFxInCode || v > kLastFxInCode) continue;
        // Turns an effect input's source code back into the output code used as map key: 141 gives
        // f = 2, position 8, code 129.
        const int code = kFirstOutputCode + table_fxout2index[size_t(v - kFirstFxInCode)];
        if (!shown.contains(code)) shown.insert(code, number);
      }
  for (auto it = m_effOutWidgets.cbegin(); it != m_effOutWidgets.cend(); ++it) {
    const auto found = shown.constFind(it.key());
    // 0 stands for no destination, hence the + 1, which selectEffOut takes off again.
    it.value()->setSelectText(found == shown.cend() ? 0 : found.value() + 1);
  }
}

void SorvikPatchEffect::setEffectInLabel(int, CSimpleNotifier*) {
  using namespace effectpage;
  if (!m_api) return;
  int i = 0;
  for (const TEffectRouteRow& r : table_effIn_element())
    for (int ch = r.firstChannel; ch < r.firstChannel + r.channelCount; ++ch)
      for (int p = r.firstParam; p < r.firstParam + r.paramCount; ++p, ++i)
        if (CPopup* selector = m_effInWidgets.value(i))
          selector->setSelectText(int(read(mem::kEffectInput, p, ch)));
}

QString SorvikPatchEffect::effectName(const TMemAPIBasic& api, int unit) {
  const long type = api.getIndParam(mem::kEffect, mem::kEffectType, unit, 0);
  if (type < 0 || type >= mem::kFxTypeCount) return QString();
  if (api.getIndParam(mem::kEffect, mem::kEffectUtility, unit, 0) == 0)
    return QString::fromLatin1(kNotWorking).simplified();
  // Twelve characters are read whatever the name's length, so its storage must hold at least that
  // many; simplified then drops spaces at both ends.
  return QString::fromLatin1(mem::fx_type[type].name, kTypeNameLength).simplified();
}

void SorvikPatchEffect::effectTypeChange(int, CSimpleNotifier*) {
  if (!m_api) return;
  for (auto it = m_effNameWidgets.cbegin(); it != m_effNameWidgets.cend(); ++it)
    it.value()->setText(effectName(*m_api, it.key()));
}

// Each pairing combination has its own menu table: with both banks at 1, p = 3 selects tables 2103
// and 23. The unwanted values are removed after setTableId has chosen the table, and the texts are
// set last, against the finished menus.
void SorvikPatchEffect::handle_pairModeChange(int) {
  if (!m_api) return;
  const long bank0 = read(mem::kScenePairMode, mem::kPairMode, 0);
  const long bank1 = read(mem::kScenePairMode, mem::kPairMode, 1);
  const int p = int(bank0 + 2 * bank1);
  for (CPopup* selector : std::as_const(m_effOutWidgets)) {
    selector->mappingsDelete();
    selector->setTableId(kOutputTableBase + p);
    removeRanges(*selector, s_outputRemovals);
  }
  setEffectOutLabel(0, nullptr);
  for (CPopup* selector : std::as_const(m_effInWidgets)) {
    selector->mappingsDelete();
    selector->setTableId(kInputTableBase + p);
    removeRanges(*selector, s_inputRemovals);
  }
  setEffectInLabel(0, nullptr);
}
