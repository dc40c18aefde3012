// The forms of the three reverb editors (hall, room, plate) as data: one widget tree with the
// same geometry, bindings and connections, told apart by a table of what differs (object names,
// pictures, text colour, caption, the graph's reverb type, a few sizes and the order of some
// siblings). The window classes read these tables; the widget library's form builder makes the
// widgets of the rows (<widgets/form_builder.h>), the window itself the reverb graph.
#pragma once

#include <widgets/form_builder.h>

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>

namespace reverbeditor {

enum class ReverbKind { kHall, kRoom, kPlate };
inline constexpr ReverbKind kReverbKinds[] = {ReverbKind::kHall, ReverbKind::kRoom,
                                              ReverbKind::kPlate};

// The widgets of a form by their role; each kind names them after its prefix (objectName).
enum class Role {
  kPage,
  kBackground,
  kGraphFrame,
  kGraph,
  kZoomGroup,
  kZoomMenu,
  kPlusButton,
  kMinusButton,
  kAutoZoomButton,
  kMenuAnimation,
  kOpenCloseLabel,
  kMixFader,
  kMenuButton,
  kParamFrame,
  kRightMeter,
  kLeftMeter,
};

// The window's size, its font and the prefix of every image list.
inline constexpr int kWindowWidth = 530;
inline constexpr int kWindowHeight = 450;
inline constexpr char kFormFont[] = "Meridane Dot Font 1";
inline constexpr int kFormFontSize = 8;
inline constexpr char kPathPrefix[] = "images/";
// The zoom menu's entries, one per zoom range of the graph.
inline constexpr char kZoomEntries[] = "500ms;1s;2s;3s;4s;5s;10s;25s;50s";
inline constexpr int kZoomEntryCount = 9;
// The graph's grid, one picture per zoom entry.
inline constexpr char kGridImages[] =
    "ReverbGrid1.png;ReverbGrid2.png;ReverbGrid3.png;ReverbGrid4.png;ReverbGrid5.png;"
    "ReverbGrid6.png;ReverbGrid7.png;ReverbGrid8.png;ReverbGrid9.png";
inline constexpr char kMeterImage[] = "ZenthraMeter.png";
inline constexpr int kMeterSteps = 51;
// The readouts' page step.
inline constexpr int kReadoutPageStep = 441;
// The graph's place in its frame.
inline constexpr QRect kGraphGeometry(0, 0, 504, 372);

// What differs between the three forms.
struct ReverbFormInfo {
  ReverbKind kind;
  const char* className;    // the form's class, and its object name when it is given none
  const char* helperClass;  // the class the window commands make
  const char* caption;
  const char* prefix;       // of the object names
  const char* word;         // in the image names
  const char* meterPrefix;  // the meters' names: meterPrefix + "_L" / "_R"
  int effectType;           // the unit's effect type the window edits
  int initialZoom;          // the zoom entry init chooses
  QSize page;
  QSize background;
  int graphType;  // CReverbGraph::revType
  QColor readoutText;
  bool metersOnPage;  // else on the window
  const char* menuButtonImages[2];
  const char* roomSizeSlot;     // the window's slot of a room-size change
  const char* openingZoomSlot;  // the window's auto-zoom slot
};
const ReverbFormInfo& formInfo(ReverbKind kind);

// The object name of a role's widget in a kind's form.
QString objectName(ReverbKind kind, Role role);

// The ten readouts of the parameter frame: place, name (after the prefix and "Param"), the
// parameter's named address and its text. A plain number shows "%3.0f" without a unit; the
// others show the console's display text of the parameter's display slot.
struct ReadoutRow {
  const char* name;
  int x, y;
  const char* address;
  int displaySlot;   // the parameter's slot in the effect display of the three reverbs
  bool plainNumber;
  const char* caption;  // written by the window left of the readout
};
inline constexpr QSize kReadoutSize(42, 9);
std::span<const ReadoutRow> readoutRows();
QString readoutName(ReverbKind kind, const ReadoutRow& row);

// The rows of a kind's form in its order of construction, every widget but the reverb graph
// (which the window makes in the graph frame).
std::span<const widgets::FormRow> formRows(ReverbKind kind);

// The named addresses of the widgets other than the readouts; the zoom menu, the buttons, the
// labels and the menu animation have none.
struct RoleBinding {
  Role role;
  const char* address;
};
std::span<const RoleBinding> roleBindings();

// One connection of the constructor: a sender's signal to a receiver's slot.
struct RoleLink {
  Role sender;
  const char* signal;
  Role receiver;
  const char* slot;
};
std::span<const RoleLink> roleLinks();

// The image settings languageChange gives a kind's widgets (image lists, ';'-separated).
struct RoleImages {
  Role role;
  QString images;
};
QList<RoleImages> roleImages(ReverbKind kind);

}  // namespace reverbeditor
