// The room editor: its spec, construction, languageChange, init and postInitialize. The mark
// slots are in room_er_marks.cpp, the tables in room_er_rows.cpp.
#include "room_er.h"

#include "mark_button.h"
#include "position_mark.h"
#include "position_view.h"
#include "room_automation.h"
#include "room_er_rows.h"
#include "room_value_texts.h"
#include "wall_graph.h"

#include <effectcontrols/dial_high_precision.h>
#include <effectcontrols/edit_pan.h>
#include <effectcontrols/edit_slider.h>
#include <effectcontrols/on_off_button_images.h>

#include <widgets/form_builder.h>

#include <QTimer>

namespace {

// The rows of these two fields set no formatLabel, so their text comes from the function pairs
// given here. The match is by widget name, so renaming a row means renaming it here too.
const effectcontrols::TEditFunctions kEdits[] = {
    {"AspectEdit", room::AspectLookupFunc, room::AspectSetupFunc},
    {"LPF", room::LPFLookupFunc, room::LPFSetupFunc},
};

// The class strings have to equal the class column of the rows in room_er_rows.cpp, because a row
// picks its class by that text.
void addRoomClasses(widgets::FormBuilder& builder) {
  builder.addClass(QStringLiteral("CRoomERPositionView"), [](QWidget* parent, const char* name) {
    return new CRoomERPositionView(parent, name);
  });
  builder.addClass(QStringLiteral("CWallCharacterGraph"), [](QWidget* parent, const char* name) {
    return new CWallCharacterGraph(parent, name);
  });
  builder.addClass(QStringLiteral("CPositionMarkButton"), [](QWidget* parent, const char* name) {
    return new CPositionMarkButton(parent, name);
  });
}

// The divergence knobs' pictures, under their own path.
constexpr char kDialPrefix[] = QT_TRANSLATE_NOOP("RoomER", "images/RoomER/");
// The rows of the two dials name no image, so languageChange sets it from here. They do ask for
// 101 sub-images over the values 0 to 100, one picture per value, which a replacement strip has to
// keep.
const struct {
  const char* dial;
  const char* images;
} kDialImages[] = {{"DivFDial", QT_TRANSLATE_NOOP("RoomER", "issp_knb_dif.png")},
                   {"DivRDial", QT_TRANSLATE_NOOP("RoomER", "issp_knb_dvr.png")}};

}  // namespace

const effectcontrols::TEditorFormSpec& RoomER::formSpec() {
  // Built once, on the first call, and shared by every editor. The initialiser is positional, so
  // its entries must stay in the order of the struct's members.
  static const effectcontrols::TEditorFormSpec spec{"RoomER",
                                                    QT_TRANSLATE_NOOP("RoomER", "RoomER"),
                                                    kOwnEffectType,
                                                    QSize(867, 387),
                                                    room::roomFormRows(),
                                                    room::roomFormAddresses(),
                                                    {},
                                                    {},
                                                    kEdits,
                                                    "background",
                                                    room::roomFormCaptions(),
                                                    addRoomClasses};
  return spec;
}

RoomER::RoomER(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {
  m_view = widgetAs<CRoomERPositionView>("RoomERPositionView");
  m_wall = widgetAs<CWallCharacterGraph>("WallCharacterGraph");
  m_store = widgetAs<COnOffButtonImages>("MarkStore");
  // Names count from 1 and the array from 0: "Mark1" lands in m_marks[0] and "Mark10" in
  // m_marks[9].
  for (int n = 1; n <= kMarkButtons; ++n)
    m_marks[size_t(n - 1)] =
        widgetAs<CPositionMarkButton>(QByteArray("Mark").append(QByteArray::number(n)).constData());
  // A missing widget is only recorded and construction goes on, which is why the mark slots test
  // their pointers before use.
  if (!m_view || !m_wall || !m_store ||
      std::find(m_marks.begin(), m_marks.end(), nullptr) != m_marks.end())
    addBuildProblem(QStringLiteral("the view, the wall graph or a mark button is missing"));

  // The base constructor cannot reach this class's override, so the texts, refer lists and knob
  // pictures are set by this explicit call.
  languageChange();
  // Needs the widgets to exist, since it finds them by object name in this form.
  m_automation = new room::CRoomERAutomation(*this);
  for (const QString& problem : m_automation->connectWidgets()) addBuildProblem(problem);
  connectMarks();
  init();
}

RoomER::~RoomER() = default;

void RoomER::languageChange() {
  TEffectEditorForm::languageChange();
  for (const room::TReferList& r : room::roomReferLists()) {
    QWidget* w = widget(QLatin1String(r.widget));
    const QString list = translated(r.list);
    // A widget that was not found is null, fails both casts and so ends up as a build problem as
    // well.
    if (auto* edit = qobject_cast<CEditSlider*>(w))
      edit->setReferNamedAddressList(list);
    else if (auto* button = qobject_cast<COnOffButtonImages*>(w))
      button->setReferNamedAddressList(list);
    else
      addBuildProblem(QStringLiteral("%1: no field or key to refer").arg(QLatin1String(r.widget)));
  }
  for (const auto& d : kDialImages) {
    if (auto* dial = widgetAs<CDialHighPrecision>(d.dial)) {
      dial->setPathPrefix(translated(kDialPrefix));
      dial->setImageList(translated(d.images));
    } else {
      addBuildProblem(QStringLiteral("%1: no knob").arg(QLatin1String(d.dial)));
    }
  }
}

// Runs last in construction. markBlinking uses the timer without a null check, so the store key
// must not toggle before this. The timer is only created here; store mode starts it.
void RoomER::init() {
  markBlinkTimer = new QTimer(this);
  connect(markBlinkTimer, &QTimer::timeout, this, &RoomER::markLightToggle);
  // The capture keys are momentary; the trigger key toggles.
  for (const char* name : {"StartCapture", "Key1Capture", "Key2Capture", "EndCapture"})
    if (auto* key = widgetAs<COnOffButtonImages>(name)) key->setToggleButton(false);
  if (auto* trigger = widgetAs<COnOffButtonImages>("TCTrig")) trigger->setToggleButton(true);
}

int RoomER::getTimeRefFrames() const {
  return m_automation->getTimeRefFrames();
}

void RoomER::postInitialize(TMemAPIBasic& memAPI) {
  // Has to be read before the base call, which sets api. A repeated call then stops below, so the
  // automation does not register its notifiers twice.
  const bool first = api == nullptr;
  TEffectEditorForm::postInitialize(memAPI);
  if (!first || !api) return;
  m_automation->postInitialize(*api, unit);
  // Marks count from 0 here; markChanged(0) fills the button "Mark1".
  for (int m = 0; m < kMarkButtons; ++m) markChanged(m);
}
