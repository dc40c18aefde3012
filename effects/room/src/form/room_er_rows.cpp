// The room editor's form as data: its widgets in creation order (later ones lie above earlier
// ones), the named addresses languageChange gives them and the refer lists of the automation's
// fields and keys. Geometry is x, y, width, height in the parent (the backdrop, a button group or
// the surround panel); a rectangle setting is x, y, width, height in the widget.
#include "room_er_rows.h"

namespace room {

namespace {

using widgets::FormRow;

// The field colours: the read-out, and the text editor's.
#define RMER_EDIT_COLOURS                                                                       \
  "paletteEditForegroundColor=0,255,255 paletteEditBackgroundColor=56,66,85 "                   \
  "paletteHighlightColor=0,255,255 paletteHighlightedTextColor=0,0,0 "
// The settings are string literals joined by the compiler. Each piece that others extend ends in a
// space; without it the next setting would run into the value before it.
#define RMER_FIELD "fg=174,199,255 display=2,2,26,9 valueLabel= " RMER_EDIT_COLOURS
// Like RMER_FIELD but with a display 20 wide, for the divergence fields, which are 26 wide instead
// of 32. In both cases the display ends 4 short of the right edge: 2 + 20 = 22 of 26, and 2 + 26 =
// 28 of 32.
#define RMER_DIVERGENCE "fg=174,199,255 display=2,2,20,9 valueLabel= " RMER_EDIT_COLOURS
// The position fields give a picture for the centre where the value fields set a valueLabel, and
// they set no range in their rows.
#define RMER_PAN "fg=174,199,255 display=2,2,26,9 centerImage=rmer_txt_cen.png " RMER_EDIT_COLOURS
// Only the front-rear fields name their two sides, with R for negative and F for positive. The
// left-right fields use RMER_PAN as it is.
#define RMER_PAN_FR RMER_PAN "negativeLabel=R positiveLabel=F "
// The offset moves the stored 0 to 359 to a shown -180 to 179, so a stored 180 reads 0. The
// longest text, "-180", is what needs the maxLength of 4.
#define RMER_DEGREES RMER_FIELD "maxValue=359 rangeDiv=1 rangeOffset=-180 formatLabel=%1.0f maxLength=4"
// Shown as stored, from 0 to 100, so three characters are enough.
#define RMER_PERCENT RMER_FIELD "maxValue=100 rangeDiv=1 formatLabel=%1.0f maxLength=3"
// The time digits: the first field of a row, the others.
#define RMER_DIGITS "digitImage=rmer_txt_tcd.png digits=2 digitInterval=1 " RMER_EDIT_COLOURS
// The first field of a row is 19 wide and the others 20, hence the display offset of 4 here and 5
// in the next macro. Both leave 4 free to the right of the 11 wide digits: 4 + 11 + 4 = 19 and 5 +
// 11 + 4 = 20.
#define RMER_DIGIT_FIRST RMER_DIGITS "display=4,2,11,9"
// With these offsets the digits stand in columns 23 apart: 750 + 4 = 754, 772 + 5 = 777, 795 + 5 =
// 800 and 818 + 5 = 823. The CurrentH to CurrentF read-outs use the same four x values, so change
// the fields and the read-outs together.
#define RMER_DIGIT_NEXT RMER_DIGITS "display=5,2,11,9"
// The count belongs to the picture named in the row. The capture keys have strips of two
// sub-images and use the next macro instead.
#define RMER_KEY "nSubImages=3 "
#define RMER_CAPTURE "nSubImages=2 "
// The group is the parent, so x and y count from the group's corner: SourceDirectionModeLis at 67,
// 4 in a group at 410, 130 appears at 477, 134. The value is turned into text, so it must be a
// plain number. Buttons of one group share an address in kAddresses and differ in their onValue.
#define RMER_RADIO(name, group, x, y, image, value) \
  {name, "CRadioButtonImages", group, {x, y, 31, 18}, "nSubImages=3 image=" image " onValue=" #value}
// The number is pasted into the name, and the form's constructor looks the buttons up as "Mark1"
// to "Mark10". The x values step by 27, which leaves a gap of 2 between buttons 25 wide.
#define RMER_MARK(n, x, image) \
  {"Mark" #n, "CPositionMarkButton", "background", {x, 340, 25, 25}, "image=" image}
// Expands to four rows without a comma at the end, so a use stands in the table like a single row.
// The row argument must be a string literal, since the letter is joined to it: "Key1" gives Key1H,
// Key1M, Key1S and Key1F. The automation finds the fields by these names.
#define RMER_TIME_ROW(row, y)                                                       \
  {row "H", "CEditDigit", "background", {750, y, 19, 12}, RMER_DIGIT_FIRST},        \
      {row "M", "CEditDigit", "background", {772, y, 20, 12}, RMER_DIGIT_NEXT},     \
      {row "S", "CEditDigit", "background", {795, y, 20, 12}, RMER_DIGIT_NEXT},     \
      {row "F", "CEditDigit", "background", {818, y, 20, 12}, RMER_DIGIT_NEXT}
// A delta has no hour field, so its minutes come first and take the narrower first-field look.
// They start at 773 instead of 772 to make up for the smaller display offset: 773 + 4 = 777, the
// same digit column as the minutes of a full time row. The names carry "Delta" between row and
// letter, as in Key1DeltaM.
#define RMER_DELTA_ROW(row, y)                                                         \
  {row "DeltaM", "CEditDigit", "background", {773, y, 19, 12}, RMER_DIGIT_FIRST},      \
      {row "DeltaS", "CEditDigit", "background", {795, y, 20, 12}, RMER_DIGIT_NEXT},   \
      {row "DeltaF", "CEditDigit", "background", {818, y, 20, 12}, RMER_DIGIT_NEXT}

// A parent has to come before its children: the backdrop is first, each button group precedes its
// buttons, and SurroundPanel precedes its link key, dials and fields. Keep that when moving rows,
// and remember that the order also decides what lies on top. The names are used as keys elsewhere,
// in the address and refer tables, in the form's constructor and by the automation, so a rename
// has to be made in those places too.
const FormRow kRows[] = {
    {"background", "QFrame", "", {0, 0, 867, 387}, "bgpix=rmer_bak_all.png focus=click"},
    // Source directivity and direction mode.
    {"SourceDirectionCharacteristicsGroup", "CButtonGroup", "background", {410, 160, 100, 30}, ""},
    RMER_RADIO("SourceDirectionCharacteristicsNarrow", "SourceDirectionCharacteristicsGroup", 67, 2,
               "rmer_psw_sdc_nar.png", 2),
    RMER_RADIO("SourceDirectionCharacteristicsWide", "SourceDirectionCharacteristicsGroup", 35, 2,
               "rmer_psw_sdc_wid.png", 1),
    RMER_RADIO("SourceDirectionCharacteristicsOMNI", "SourceDirectionCharacteristicsGroup", 3, 2,
               "rmer_psw_sdc_omn.png", 0),
    {"SourceDirectionModeGroup", "CButtonGroup", "background", {410, 130, 100, 30}, ""},
    RMER_RADIO("SourceDirectionModeLis", "SourceDirectionModeGroup", 67, 4, "rmer_psw_sdm_lis.png", 2),
    RMER_RADIO("SourceDirectionModeForward", "SourceDirectionModeGroup", 35, 4, "rmer_psw_sdm_fwd.png", 1),
    RMER_RADIO("SourceDirectionModeManual", "SourceDirectionModeGroup", 3, 4, "rmer_psw_sdm_man.png", 0),
    // The capture keys.
    {"EndCapture", "COnOffButtonImages", "background", {728, 284, 17, 17},
     RMER_CAPTURE "image=rmer_psw_tce_mon.png"},
    {"Key2Capture", "COnOffButtonImages", "background", {728, 231, 17, 17},
     RMER_CAPTURE "image=rmer_psw_tc2_mon.png"},
    {"Key1Capture", "COnOffButtonImages", "background", {728, 178, 17, 17},
     RMER_CAPTURE "image=rmer_psw_tc1_mon.png"},
    {"StartCapture", "COnOffButtonImages", "background", {728, 125, 17, 17},
     RMER_CAPTURE "image=rmer_psw_tcs_mon.png"},
    // Listener direction mode.
    {"LisDirectionModeGroup", "CButtonGroup", "background", {410, 270, 100, 30}, ""},
    RMER_RADIO("LisDirectionModeLis", "LisDirectionModeGroup", 67, 9, "rmer_psw_ldm_lis.png", 2),
    RMER_RADIO("LisDirectionModeForward", "LisDirectionModeGroup", 35, 9, "rmer_psw_ldm_fwd.png", 1),
    RMER_RADIO("LisDirectionModeManual", "LisDirectionModeGroup", 3, 9, "rmer_psw_ldm_man.png", 0),
    // The surround divergence panel.
    {"SurroundPanel", "CSurroundPanel2", "background", {531, 247, 118, 125},
     "image=issp_bak_srr.png nSubImages=3"},
    {"SurroundLink", "COnOffButtonImages", "SurroundPanel", {44, 30, 32, 18},
     RMER_KEY "image=rmer_psw_lnk.png"},
    {"DivFDial", "CDialHighPrecision", "SurroundPanel", {21, 71, 23, 23},
     "minValue=0 maxValue=100 size=23,23 nSubImages=101 imageLookup=1 mouseTracking=1 "
     "minDegree=-150 maxDegree=150"},
    {"DivRDial", "CDialHighPrecision", "SurroundPanel", {74, 71, 23, 23},
     "minValue=0 maxValue=100 size=23,23 nSubImages=101 imageLookup=1 mouseTracking=1 "
     "minDegree=-150 maxDegree=150"},
    {"DivFEdit", "CEditSlider", "SurroundPanel", {19, 102, 26, 12},
     RMER_DIVERGENCE "maxValue=100 rangeDiv=1 formatLabel=%1.0f maxLength=3"},
    {"DivREdit", "CEditSlider", "SurroundPanel", {72, 102, 26, 12},
     RMER_DIVERGENCE "maxValue=100 rangeDiv=1 formatLabel=%1.0f maxLength=3"},
    // Smooth and start by trigger.
    {"SmoothButton", "COnOffButtonImages", "background", {676, 322, 31, 18},
     RMER_KEY "image=rmer_psw_smt.png"},
    {"TCTrig", "COnOffButtonImages", "background", {676, 351, 31, 18},
     RMER_KEY "image=rmer_psw_tct.png"},
    // Playback mode, auto start, automation assign.
    {"PlaybackModeGroup", "CButtonGroup", "background", {740, 320, 110, 20}, ""},
    RMER_RADIO("PlaybackModeGoRev", "PlaybackModeGroup", 39, 2, "rmer_psw_pbm_fbk.png", 1),
    RMER_RADIO("PlaybackModeLoop", "PlaybackModeGroup", 72, 2, "rmer_psw_pbm_lop.png", 2),
    RMER_RADIO("PlaybackModeOnce", "PlaybackModeGroup", 7, 2, "rmer_psw_pbm_fwd.png", 0),
    {"AutoStartGroup", "CButtonGroup", "background", {730, 340, 110, 30}, ""},
    {"RTZ", "CRadioButtonImages", "AutoStartGroup", {4, 6, 31, 18},
     "image=rmer_psw_rwd.png nSubImages=2 onValue=2"},
    {"Stop", "CRadioButtonImages", "AutoStartGroup", {36, 6, 31, 18},
     "image=rmer_psw_stp.png nSubImages=2 onValue=0"},
    {"Play", "CRadioButtonImages", "AutoStartGroup", {68, 6, 31, 18},
     "image=rmer_psw_ply.png nSubImages=3 onValue=1 clickFixed=1"},
    {"AutomationAssignGroup", "CButtonGroup", "background", {740, 40, 110, 40}, ""},
    RMER_RADIO("AutomationAssignLis", "AutomationAssignGroup", 39, 10, "rmer_psw_aas_lis.png", 2),
    RMER_RADIO("AutomationAssignOff", "AutomationAssignGroup", 71, 10, "rmer_psw_aas_off.png", 1),
    RMER_RADIO("AutomationAssignSource", "AutomationAssignGroup", 7, 10, "rmer_psw_aas_src.png", 0),
    // Faders.
    {"AirAbsorptionSlider", "CFaderImages", "background", {347, 343, 174, 25},
     "minValue=0 maxValue=100 orientation=Horizontal thumbImage=rmer_sld_aab.png "
     "sliderRange=1,0,163,17"},
    {"ScaleFader", "CFaderImages", "background", {359, 57, 31, 188},
     "minValue=0 maxValue=260 orientation=Vertical thumbImage=rmer_fdr_scl.png slider=0,0,21,14 "
     "sliderRange=0,0,21,183"},
    // Positions.
    {"SourceLR", "CEditPan", "background", {472, 65, 32, 12}, RMER_PAN},
    {"SourceFR", "CEditPan", "background", {472, 84, 32, 12}, RMER_PAN_FR},
    {"LisLR", "CEditPan", "background", {472, 209, 32, 12}, RMER_PAN},
    {"LisFR", "CEditPan", "background", {472, 228, 32, 12}, RMER_PAN_FR},
    // Value fields.
    {"ScaleEdit", "CEditSlider", "background", {353, 247, 32, 12},
     RMER_FIELD "maxValue=260 rangeDiv=10 rangeOffset=40 formatLabel=%1.1f maxLength=4"},
    {"AspectEdit", "CEditSlider", "background", {353, 281, 32, 12}, RMER_FIELD "maxValue=60 maxLength=5"},
    {"SourceDeg", "CEditSlider", "background", {472, 103, 32, 12}, RMER_DEGREES},
    {"LisDeg", "CEditSlider", "background", {472, 247, 32, 12}, RMER_DEGREES},
    {"AirAbsorptionEdit", "CEditSlider", "background", {472, 315, 32, 12}, RMER_PERCENT},
    {"REF", "CEditSlider", "background", {605, 190, 32, 12}, RMER_PERCENT},
    {"LPF", "CEditSlider", "background", {605, 209, 32, 12}, RMER_FIELD "maxValue=101 maxLength=5"},
    {"StartDeg", "CEditSlider", "background", {682, 126, 32, 12}, RMER_DEGREES},
    // The graph, the view, the delay key.
    {"WallCharacterGraph", "CWallCharacterGraph", "background", {532, 63, 116, 114}, ""},
    {"RoomERPositionView", "CRoomERPositionView", "background", {0, 0, 321, 323}, ""},
    {"DelayButton", "COnOffButtonImages", "background", {532, 208, 31, 18},
     RMER_KEY "image=rmer_psw_dly.png"},
    // The mark buttons and the store key.
    RMER_MARK(1, 55, "rmer_psw_mk1.png"),
    RMER_MARK(2, 82, "rmer_psw_mk2.png"),
    RMER_MARK(3, 109, "rmer_psw_mk3.png"),
    RMER_MARK(4, 136, "rmer_psw_mk4.png"),
    RMER_MARK(5, 163, "rmer_psw_mk5.png"),
    RMER_MARK(6, 190, "rmer_psw_mk6.png"),
    RMER_MARK(7, 217, "rmer_psw_mk7.png"),
    RMER_MARK(8, 244, "rmer_psw_mk8.png"),
    RMER_MARK(9, 271, "rmer_psw_mk9.png"),
    RMER_MARK(10, 298, "rmer_psw_mkx.png"),
    {"MarkStore", "COnOffButtonImages", "background", {11, 343, 41, 18},
     RMER_KEY "image=rmer_psw_sto.png"},
    // The trajectory's positions.
    {"Key2FR", "CEditPan", "background", {682, 232, 32, 12}, RMER_PAN_FR},
    {"Key2LR", "CEditPan", "background", {682, 213, 32, 12}, RMER_PAN},
    {"Key1FR", "CEditPan", "background", {682, 179, 32, 12}, RMER_PAN_FR},
    {"Key1LR", "CEditPan", "background", {682, 160, 32, 12}, RMER_PAN},
    {"StartFR", "CEditPan", "background", {682, 107, 32, 12}, RMER_PAN_FR},
    {"StartLR", "CEditPan", "background", {682, 88, 32, 12}, RMER_PAN},
    // The console's time code and the trajectory's times.
    {"CurrentH", "CShowDigit", "background", {754, 27, 11, 9}, "digitImage=rmer_txt_tcd.png digits=2 digitInterval=1"},
    {"CurrentM", "CShowDigit", "background", {777, 27, 11, 9}, "digitImage=rmer_txt_tcd.png digits=2 digitInterval=1"},
    {"CurrentS", "CShowDigit", "background", {800, 27, 11, 9}, "digitImage=rmer_txt_tcd.png digits=2 digitInterval=1"},
    {"CurrentF", "CShowDigit", "background", {823, 27, 11, 9}, "digitImage=rmer_txt_tcd.png digits=2 digitInterval=1"},
    RMER_TIME_ROW("Start", 126),
    RMER_DELTA_ROW("Key1", 160),
    RMER_TIME_ROW("Key1", 179),
    RMER_DELTA_ROW("Key2", 213),
    RMER_TIME_ROW("Key2", 232),
    RMER_DELTA_ROW("End", 266),
    RMER_TIME_ROW("End", 285),
};

#undef RMER_EDIT_COLOURS
#undef RMER_FIELD
#undef RMER_DIVERGENCE
#undef RMER_PAN
#undef RMER_PAN_FR
#undef RMER_DEGREES
#undef RMER_PERCENT
#undef RMER_DIGITS
#undef RMER_DIGIT_FIRST
#undef RMER_DIGIT_NEXT
#undef RMER_KEY
#undef RMER_CAPTURE
#undef RMER_RADIO
#undef RMER_MARK
#undef RMER_TIME_ROW
#undef RMER_DELTA_ROW

// The number is turned into text and joined to the path, so it must be a plain literal:
// RMER_ADDRESS("LPF", 12) gives "FEkEffect/kEffectParam12". QT_TRANSLATE_NOOP leaves the string as
// it is and only marks it for translation, in the context "RoomER".
#define RMER_ADDRESS(widget, n) {widget, QT_TRANSLATE_NOOP("RoomER", "FEkEffect/kEffectParam" #n)}

// Widgets with the same number work on the same parameter. ScaleFader and ScaleEdit share 9 and
// both run to 260; DivFDial and DivFEdit share 25 and both run to 100. Change such ranges in
// pairs. The trajectory's position and time fields are absent because their values are packed,
// split or relative; the automation moves them and kReferLists names their parameters. StartDeg
// does have a plain parameter of its own, so it is listed here.
const effectcontrols::TFormAddress kAddresses[] = {
    RMER_ADDRESS("SourceDirectionCharacteristicsNarrow", 4),
    RMER_ADDRESS("SourceDirectionCharacteristicsWide", 4),
    RMER_ADDRESS("SourceDirectionCharacteristicsOMNI", 4),
    RMER_ADDRESS("SourceDirectionModeLis", 13),
    RMER_ADDRESS("SourceDirectionModeForward", 13),
    RMER_ADDRESS("SourceDirectionModeManual", 13),
    RMER_ADDRESS("LisDirectionModeLis", 14),
    RMER_ADDRESS("LisDirectionModeForward", 14),
    RMER_ADDRESS("LisDirectionModeManual", 14),
    RMER_ADDRESS("SurroundLink", 27),
    RMER_ADDRESS("DivFDial", 25),
    RMER_ADDRESS("DivRDial", 26),
    RMER_ADDRESS("DivFEdit", 25),
    RMER_ADDRESS("DivREdit", 26),
    RMER_ADDRESS("SmoothButton", 24),
    RMER_ADDRESS("PlaybackModeGoRev", 20),
    RMER_ADDRESS("PlaybackModeLoop", 20),
    RMER_ADDRESS("PlaybackModeOnce", 20),
    RMER_ADDRESS("RTZ", 17),
    RMER_ADDRESS("Stop", 17),
    RMER_ADDRESS("Play", 17),
    RMER_ADDRESS("AutomationAssignLis", 19),
    RMER_ADDRESS("AutomationAssignOff", 19),
    RMER_ADDRESS("AutomationAssignSource", 19),
    RMER_ADDRESS("AirAbsorptionSlider", 16),
    RMER_ADDRESS("ScaleFader", 9),
    RMER_ADDRESS("SourceLR", 1),
    RMER_ADDRESS("SourceFR", 2),
    RMER_ADDRESS("LisLR", 5),
    RMER_ADDRESS("LisFR", 6),
    RMER_ADDRESS("ScaleEdit", 9),
    RMER_ADDRESS("AspectEdit", 10),
    RMER_ADDRESS("SourceDeg", 3),
    RMER_ADDRESS("LisDeg", 7),
    RMER_ADDRESS("AirAbsorptionEdit", 16),
    RMER_ADDRESS("REF", 11),
    RMER_ADDRESS("LPF", 12),
    RMER_ADDRESS("StartDeg", 18),
    RMER_ADDRESS("DelayButton", 15),
};

#undef RMER_ADDRESS

// The start needs two parameters because it is stored as two 14-bit halves; a semicolon separates
// the addresses. TCTrig gets the same list, since the trigger flag is part of that value: bit 27
// is the top bit of the upper half, 27 - 14 = 13.
constexpr char kStartTime[] =
    QT_TRANSLATE_NOOP("RoomER", "FEkEffect/kEffectParam28;FEkEffect/kEffectParam29");
// Key 1, key 2 and the end together. Their fields and capture keys get the whole list, even though
// a single field shows only one of the three times.
constexpr char kTrajectoryTimes[] = QT_TRANSLATE_NOOP(
    "RoomER", "FEkEffect/kEffectParam21;FEkEffect/kEffectParam22;FEkEffect/kEffectParam23");
// One parameter holds both coordinates, left-right × 127 + front-rear, so StartLR and StartFR
// refer to the same address. The default start of 63, 96 is stored as 63 × 127 + 96 = 8097.
constexpr char kStartPosition[] = QT_TRANSLATE_NOOP("RoomER", "FEkEffect/kEffectParam30");
// Packed like the start position: the default of 34, 46 is stored as 34 × 127 + 46 = 4364.
constexpr char kKey1Position[] = QT_TRANSLATE_NOOP("RoomER", "FEkEffect/kEffectParam31");
// Packed in the same way: the default of 92, 46 is stored as 92 × 127 + 46 = 11730.
constexpr char kKey2Position[] = QT_TRANSLATE_NOOP("RoomER", "FEkEffect/kEffectParam32");

// The form's languageChange goes through this table and translates each list before handing it to
// the widget. A name that is not on the form, or whose widget is neither an edit field nor an
// on/off key, is reported as a build problem. A new trajectory field or key needs an entry here,
// as it has none in kAddresses. The CurrentH to CurrentF read-outs are left out, because they only
// show the console's time.
const TReferList kReferLists[] = {
    {"EndCapture", kTrajectoryTimes},  {"Key2Capture", kTrajectoryTimes},
    {"Key1Capture", kTrajectoryTimes}, {"StartCapture", kStartTime},
    {"TCTrig", kStartTime},
    {"Key2FR", kKey2Position},         {"Key2LR", kKey2Position},
    {"Key1FR", kKey1Position},         {"Key1LR", kKey1Position},
    {"StartFR", kStartPosition},       {"StartLR", kStartPosition},
    {"StartH", kStartTime},            {"StartM", kStartTime},
    {"StartS", kStartTime},            {"StartF", kStartTime},
    {"Key1DeltaM", kTrajectoryTimes},  {"Key1DeltaS", kTrajectoryTimes},
    {"Key1DeltaF", kTrajectoryTimes},  {"Key1H", kTrajectoryTimes},
    {"Key1M", kTrajectoryTimes},       {"Key1S", kTrajectoryTimes},
    {"Key1F", kTrajectoryTimes},       {"Key2DeltaM", kTrajectoryTimes},
    {"Key2DeltaS", kTrajectoryTimes},  {"Key2DeltaF", kTrajectoryTimes},
    {"Key2H", kTrajectoryTimes},       {"Key2M", kTrajectoryTimes},
    {"Key2S", kTrajectoryTimes},       {"Key2F", kTrajectoryTimes},
    {"EndDeltaM", kTrajectoryTimes},   {"EndDeltaS", kTrajectoryTimes},
    {"EndDeltaF", kTrajectoryTimes},   {"EndH", kTrajectoryTimes},
    {"EndM", kTrajectoryTimes},        {"EndS", kTrajectoryTimes},
    {"EndF", kTrajectoryTimes},
};

// The captions on the backdrop, beside or above what they name.
#define RMER_CAPTION(text, x, y, w, h) {QT_TRANSLATE_NOOP("RoomER", text), {x, y, w, h}}
// Captions are placed by coordinates alone and are not tied to a widget, so a moved field needs
// its caption moved by hand. A caption to the left of a field repeats its y and height, as "L/R"
// at 65 does for SourceLR. The H, M, S and F heads repeat the x and width of the fields in
// RMER_TIME_ROW and end at 113 + 9 = 122, just above the start row at 126. L/R, F/R and DIR occur
// twice, for the source and for the listener.
const effectcontrols::TFormCaption kCaptions[] = {
    RMER_CAPTION("SCALE", 345, 45, 60, 9),
    RMER_CAPTION("ASPECT", 345, 269, 48, 9),
    RMER_CAPTION("SOURCE", 410, 50, 100, 9),
    RMER_CAPTION("L/R", 410, 65, 58, 12),
    RMER_CAPTION("F/R", 410, 84, 58, 12),
    RMER_CAPTION("DIR", 410, 103, 58, 12),
    RMER_CAPTION("LISTENER", 410, 194, 100, 9),
    RMER_CAPTION("L/R", 410, 209, 58, 12),
    RMER_CAPTION("F/R", 410, 228, 58, 12),
    RMER_CAPTION("DIR", 410, 247, 58, 12),
    RMER_CAPTION("AIR ABSORPTION", 347, 315, 120, 12),
    RMER_CAPTION("WALL", 532, 50, 116, 9),
    RMER_CAPTION("REF", 566, 190, 36, 12),
    RMER_CAPTION("LPF", 566, 209, 36, 12),
    RMER_CAPTION("DELAY", 527, 197, 41, 9),
    RMER_CAPTION("CURRENT", 672, 27, 76, 9),
    RMER_CAPTION("START", 676, 76, 44, 9),
    RMER_CAPTION("KEY 1", 676, 148, 44, 9),
    RMER_CAPTION("KEY 2", 676, 201, 44, 9),
    RMER_CAPTION("END", 676, 266, 44, 12),
    RMER_CAPTION("H", 750, 113, 19, 9),
    RMER_CAPTION("M", 772, 113, 20, 9),
    RMER_CAPTION("S", 795, 113, 20, 9),
    RMER_CAPTION("F", 818, 113, 20, 9),
    RMER_CAPTION("PLAYBACK", 740, 310, 110, 9),
};
#undef RMER_CAPTION

}  // namespace

// The span points into a constant table that lives as long as the program, so the form spec can
// keep it without a copy. The same holds for the three functions below.
std::span<const effectcontrols::TFormCaption> roomFormCaptions() {
  return kCaptions;
}

// The length comes from the array itself, so an added row needs no count to be updated.
std::span<const widgets::FormRow> roomFormRows() {
  return kRows;
}
// Goes into the form spec next to the rows, and its widget names must match theirs.
std::span<const effectcontrols::TFormAddress> roomFormAddresses() {
  return kAddresses;
}
// Not part of the form spec: RoomER::languageChange reads it directly, once during construction
// and again whenever the language changes.
std::span<const TReferList> roomReferLists() {
  return kReferLists;
}

}  // namespace room
