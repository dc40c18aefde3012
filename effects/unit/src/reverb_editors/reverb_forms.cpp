// The three reverb editor forms: the shared tree (geometry x, y, width, height within the
// parent; later siblings lie above earlier ones), the table of what differs, the readouts, the
// bindings, the images and the connections.
#include "reverb_forms.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace reverbeditor {

namespace {

using widgets::FormRow;

// formInfo picks a row by the numeric value of ReverbKind and does not look at the row's own kind
// field, so the rows must stand in the enum's order: hall, room, plate.
const ReverbFormInfo kForms[] = {
    {ReverbKind::kHall, "reverbEffect", "ReverbHallHelper", "Zenthra Hall", "largeHall", "Hall",
     "ZenthraHallMeter", 58, 4, {530, 460}, {530, 450}, 0, QColor(220, 221, 215), true,
     {"ReverbDial4.png", "ReverbDial5.png"}, "HallRSizeChanged(int)", "HallOpeningAutoZoom()"},
    {ReverbKind::kRoom, "reverbRoomEffect", "ReverbRoomHelper", "Zenthra Room", "warmRoom",
     "Room", "ZenthraRoomMeter", 59, 1, {530, 450}, {530, 450}, 2, QColor(0, 204, 255), false,
     {"ReverbDial2.png", "ReverbDial3.png"}, "RoomRSizeChanged(int)", "RoomOpeningAutoZoom()"},
    {ReverbKind::kPlate, "reverbPlateEffect", "ReverbPlateHelper", "Zenthra Plate", "plate1",
     "Plate", "ZenthraPlateMeter", 60, 3, {530, 450}, {610, 530}, 4, QColor(255, 0, 0), false,
     {"ReverbDial1.png", "ReverbDial6.png"}, "PlateRSizeChanged(int)", "PlateOpeningAutoZoom()"},
};

// In the reverbs' effect display, parameter kEffectParamN shows at slot N - 1.
constexpr ReadoutRow kReadouts[] = {
    {"ReverbTime", 100, 7, "FEkEffect/kEffectParam1", 0, false, "REV TIME"},
    {"InitialDelay", 100, 22, "FEkEffect/kEffectParam2", 1, false, "INI.DLY"},
    {"Decay", 100, 37, "FEkEffect/kEffectParam7", 6, true, "DECAY"},
    {"RoomSize", 100, 52, "FEkEffect/kEffectParam6", 5, true, "ROOM SIZE"},
    {"Diffusion", 100, 67, "FEkEffect/kEffectParam5", 4, true, "DIFFUSION"},
    {"HPF", 237, 7, "FEkEffect/kEffectParam9", 8, false, "HPF"},
    {"LPF", 237, 22, "FEkEffect/kEffectParam10", 9, false, "LPF"},
    {"HiRatio", 237, 37, "FEkEffect/kEffectParam3", 2, false, "HI RATIO"},
    {"LowRatio", 237, 52, "FEkEffect/kEffectParam4", 3, false, "LO RATIO"},
    {"LowFreq", 237, 67, "FEkEffect/kEffectParam8", 7, false, "LO FREQ"},
};
// The order in which room and plate make the readouts (by index into kReadouts).
constexpr int kLaterReadoutOrder[] = {1, 4, 5, 6, 7, 8, 9, 0, 2, 3};

// The graph's address stops at the slash and names no single parameter, while the fader and the
// meters each name one.
constexpr RoleBinding kBindings[] = {
    {Role::kGraph, "FEkEffect/"},
    {Role::kMixFader, "FEkEffect/kEffectMix"},
    {Role::kLeftMeter, "FEkMeterEffectRaw/kMeterOut1"},
    {Role::kRightMeter, "FEkMeterEffectRaw/kMeterOut2"},
};

// The zoom entries run from 500ms up to 50s, so the minus button goes to incMenu (a longer range)
// and the plus button to decMenu. Menu and graph are linked both ways: a menu change reaches the
// graph through setZoom, and a zoom the graph reports comes back through indexChanged.
constexpr RoleLink kLinks[] = {
    {Role::kZoomMenu, "valueChanged(int)", Role::kGraphFrame, "setCurrentImage(int)"},
    {Role::kMinusButton, "pushed()", Role::kZoomMenu, "incMenu()"},
    {Role::kPlusButton, "pushed()", Role::kZoomMenu, "decMenu()"},
    {Role::kMenuButton, "pushed()", Role::kMenuAnimation, "startAnimation()"},
    {Role::kMenuAnimation, "stateChanged(CAnimMenu::AnimWindowStatus)", Role::kOpenCloseLabel,
     "toggleImage()"},
    {Role::kMenuAnimation, "showMenu(bool)", Role::kParamFrame, "setVisible(bool)"},
    {Role::kZoomMenu, "valueChanged(int)", Role::kGraph, "setZoom(int)"},
    {Role::kAutoZoomButton, "toggled(bool)", Role::kGraph, "setAutoZoom(bool)"},
    {Role::kGraph, "zoomUpdated(int)", Role::kZoomMenu, "indexChanged(int)"},
};

// The ending that objectName puts after the kind's prefix. The plus button carries a Dec name
// because it steps the menu down, and the room spells that name differently, so a widget is best
// looked up by role rather than by a name put together by hand.
const char* suffix(ReverbKind kind, Role role) {
  switch (role) {
    case Role::kPage: return "Page";
    case Role::kBackground: return "BG";
    case Role::kGraphFrame: return "Graph";
    case Role::kGraph: return "ReverbGraph";
    case Role::kZoomGroup: return "ZoomCtrlGroup";
    case Role::kZoomMenu: return "ZoomPDMenu";
    case Role::kPlusButton: return kind == ReverbKind::kRoom ? "DecZomTgl" : "DecZoomTgl";
    case Role::kMinusButton: return "IncZoomTgl";
    case Role::kAutoZoomButton: return "AutoZoomButton";
    case Role::kMenuAnimation: return "AnimMenu";
    case Role::kOpenCloseLabel: return "OpenCloseLabel";
    case Role::kMixFader: return "MixFader";
    case Role::kMenuButton: return "AnimDial";
    case Role::kParamFrame: return "Params";
    case Role::kRightMeter: return "_R";
    case Role::kLeftMeter: return "_L";
  }
  // Reached only by a value outside the enum, since each role returns in the switch.
  return "";
}

// The rows of one kind: their texts made once and kept for the rows.
class KindRows {
 public:
  // Adds the rows so that a parent comes before its children and a widget that must lie on top
  // comes after the sibling it covers. An empty parent means the window itself.
  explicit KindRows(ReverbKind kind) : m_kind(kind), m_info(formInfo(kind)) {
    const std::string w = m_info.word;
    const QColor c = m_info.readoutText;
    const bool hall = kind == ReverbKind::kHall;
    const std::string bg = name(Role::kBackground), group = name(Role::kZoomGroup);
    const std::string page = name(Role::kPage), params = name(Role::kParamFrame);

    add(Role::kPage, "QWidget", "", {0, 0, m_info.page.width(), m_info.page.height()}, "");
    add(Role::kBackground, "QFrame", page,
        {0, 0, m_info.background.width(), m_info.background.height()},
        "bgpix=ReverbBack_" + w + ".png");
    // The frame has the size of kGraphGeometry, 504 by 372, so the graph made inside it fills it
    // exactly.
    add(Role::kGraphFrame, "CPixmapSwitcher", bg, {13, 30, 504, 372},
        "nSubImages=1 usesPalleteBitmap=1");
    // Lies over the lower right corner of the graph frame: both end at y 402 (373 + 29 and 30 +
    // 372). It must therefore come after the frame, or the frame would cover the zoom controls.
    add(Role::kZoomGroup, "QFrame", bg, {434, 373, 84, 29}, "origin=ancestor lineWidth=0");
    // The group is filled without gaps: menu, minus and plus take 50 + 17 + 17 = 84 pixels across,
    // and the auto zoom button's 14 rows above their 15 make the height of 29.
    add(Role::kZoomMenu, "CPullDownMenu", group, {0, 14, 50, 15}, "nSubImages=9");
    const auto plus = [&] {
      add(Role::kPlusButton, "CToggleControl", group, {67, 14, 17, 15}, "operation=Push");
    };
    const auto minus = [&] {
      add(Role::kMinusButton, "CToggleControl", group, {50, 14, 17, 15}, "operation=Push");
    };
    // The two buttons stand side by side, so their order changes only the sibling order and not
    // what is seen.
    if (hall) {
      plus();
      minus();
    } else {
      minus();
      plus();
    }
    add(Role::kAutoZoomButton, "COnOffButton", group, {0, 0, 84, 14},
        "images=Reverb" + w + "AZOff.png/Reverb" + w + "AZOn.png/Reverb" + w + "AZOn.png");
    const auto animation = [&] {
      add(Role::kMenuAnimation, "CAnimMenu", bg, {215, 24, 298, 92},
          "closeImage=Reverb" + w + "ParamsClose.png moveImage=ReverbParamsMove" + w + ".png");
    };
    const auto button = [&] {
      add(Role::kMenuButton, "CToggleControl", bg, {513, 2, 15, 23}, "operation=Simple");
    };
    // The room makes its menu button before the menu animation; they do not overlap.
    if (kind == ReverbKind::kRoom) button();
    animation();
    // The label covers y 2 to 24 and the animation starts at y 24, so they share one row of
    // pixels; made later, the label wins there.
    add(Role::kOpenCloseLabel, "CPixmapSwitcher", bg, {215, 2, 296, 23}, "");
    add(Role::kMixFader, "CFader", bg, {351, 425, 140, 20},
        "orientation=Horizontal thumbImage=ReverbSlider" + w + ".png");
    if (kind != ReverbKind::kRoom) button();
    // A child of the page and not of the background, made after it, so the open panel lies above
    // the graph and the menu animation. The background sits at 0,0 in the page, so the coordinates
    // of both compare directly: the panel is one pixel lower than the animation.
    add(Role::kParamFrame, "QFrame", page, {215, 25, 298, 92},
        "bgpix=Reverb" + w + "ParamsOpen.png");
    // For the room this gives "fg=0,204,255 bg=0,0,0 pageStep=441".
    const std::string text = "fg=" + std::to_string(c.red()) + "," + std::to_string(c.green()) +
                             "," + std::to_string(c.blue()) +
                             " bg=0,0,0 pageStep=" + std::to_string(kReadoutPageStep);
    // Readouts have no Role, so their rows are put together here instead of through add. The order
    // changes only the sequence of the siblings, as each place comes from the readout's own row:
    // the room's first is index 1, warmRoomParamInitialDelay at 100,22. kLaterReadoutOrder must
    // hold each index of kReadouts exactly once.
    for (int k = 0; k < int(std::size(kReadouts)); ++k) {
      const ReadoutRow& r = kReadouts[hall ? k : kLaterReadoutOrder[k]];
      m_rows.push_back({keep(readoutName(kind, r).toStdString()), "CTextSlider", keep(params),
                        {r.x, r.y, kReadoutSize.width(), kReadoutSize.height()}, keep(text)});
    }
    // The page starts at 0,0 in the window, so the same meter coordinates serve for either parent.
    // On the window the meters come after the page and so lie above it.
    const std::string meterParent = m_info.metersOnPage ? page : "";
    const auto meter = [&](Role role, int y) {
      add(role, "CPixmapMeter", meterParent, {102, y, 156, 5}, "nSubImages=51");
    };
    if (hall) {
      meter(Role::kRightMeter, 435);
      meter(Role::kLeftMeter, 430);
    } else {
      meter(Role::kLeftMeter, 430);
      meter(Role::kRightMeter, 435);
    }
  }
  std::span<const FormRow> rows() const { return m_rows; }

 private:
  std::string name(Role role) const { return objectName(m_kind, role).toStdString(); }
  // Returns a pointer that stays good as long as this object lives. A vector of strings would not
  // do, because short strings keep their characters inside the string object, which moves when a
  // vector grows.
  const char* keep(std::string text) { return m_texts.emplace_back(std::move(text)).c_str(); }
  // The name, parent and settings may be temporaries and are kept; cls is stored as it comes, so
  // it must be a string literal.
  void add(Role role, const char* cls, const std::string& parent, widgets::FormGeometry g,
           const std::string& settings) {
    m_rows.push_back({keep(name(role)), cls, keep(parent), g, keep(settings)});
  }

  ReverbKind m_kind;
  const ReverbFormInfo& m_info;
  std::deque<std::string> m_texts;  // a deque keeps the texts in place as it grows
  // The rows point into m_texts, so a copied KindRows would still point at the texts of the object
  // it was copied from.
  std::vector<FormRow> m_rows;
};

}  // namespace

const ReverbFormInfo& formInfo(ReverbKind kind) {
  return kForms[static_cast<int>(kind)];
}

// The meters take meterPrefix and the other roles prefix: the room's left meter is
// ZenthraRoomMeter_L, its graph warmRoomReverbGraph.
QString objectName(ReverbKind kind, Role role) {
  const ReverbFormInfo& info = formInfo(kind);
  const bool meter = role == Role::kLeftMeter || role == Role::kRightMeter;
  return QLatin1String(meter ? info.meterPrefix : info.prefix) +
         QLatin1String(suffix(kind, role));
}

std::span<const ReadoutRow> readoutRows() {
  return kReadouts;
}

QString readoutName(ReverbKind kind, const ReadoutRow& row) {
  return QLatin1String(formInfo(kind).prefix) + QLatin1String("Param") + QLatin1String(row.name);
}

std::span<const FormRow> formRows(ReverbKind kind) {
  // The first call builds the rows of all three kinds, in the enum's order because the kind is the
  // index. The elements are constructed in place, not copied, and live until the program ends, so
  // the returned spans and their texts stay valid.
  static const std::array<KindRows, 3> rows = {KindRows(ReverbKind::kHall),
                                              KindRows(ReverbKind::kRoom),
                                              KindRows(ReverbKind::kPlate)};
  return rows[static_cast<std::size_t>(kind)].rows();
}

std::span<const RoleBinding> roleBindings() {
  return kBindings;
}

std::span<const RoleLink> roleLinks() {
  return kLinks;
}

QList<RoleImages> roleImages(ReverbKind kind) {
  const ReverbFormInfo& info = formInfo(kind);
  const QString w = QLatin1String(info.word);
  QStringList dial;
  // Seven off and on turns of the two pictures make a list of 14 images.
  for (int n = 0; n < 7; ++n)
    dial << QLatin1String(info.menuButtonImages[0]) << QLatin1String(info.menuButtonImages[1]);
  const QString open = QStringLiteral("Reverb%1OpenLabel.png").arg(w);
  const QString close = QStringLiteral("Reverb%1CloseLabel.png").arg(w);
  // A single arg call fills every %1 in a pattern, so both pictures of a button get the kind's
  // word. The grid and the meter picture are the same for all kinds.
  return {
      {Role::kGraphFrame, QLatin1String(kGridImages)},
      {Role::kZoomMenu, QStringLiteral("Reverb%1ZoomText.png").arg(w)},
      {Role::kPlusButton, QStringLiteral("Reverb%1ZoomPlusOn.png;Reverb%1ZoomPlusOff.png").arg(w)},
      {Role::kMinusButton,
       QStringLiteral("Reverb%1ZoomMinusOn.png;Reverb%1ZoomMinusOff.png").arg(w)},
      {Role::kOpenCloseLabel, QStringList{open, close, close, close}.join(QLatin1Char(';'))},
      {Role::kMenuButton, dial.join(QLatin1Char(';'))},
      {Role::kLeftMeter, QLatin1String(kMeterImage)},
      {Role::kRightMeter, QLatin1String(kMeterImage)},
  };
}

}  // namespace reverbeditor
