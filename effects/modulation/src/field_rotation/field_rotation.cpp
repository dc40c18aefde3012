// The field rotation's editor: its form table, bindings and connections, the circle keys' steps,
// the edit mode's rebinding and the surround section. Geometry is x, y, width, height in the
// form (frame3 covers it whole; the divergence controls are the surround panel's children, the
// view key the scope's); a rectangle setting is x, y, width, height in the widget.
#include "field_rotation.h"

#include "frot_values.h"

#include <effectcontrols/button_group.h>
#include <effectcontrols/circle_button.h>
#include <effectcontrols/edit_slider.h>
#include <effectcontrols/frot_field_scope.h>
#include <effectcontrols/frot_preview.h>
#include <effectcontrols/on_off_button_images.h>
#include <effectcontrols/radio_button_images.h>
#include <effectcontrols/surround_panel2.h>

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/form_builder.h>

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

using effectcontrols::TEditFunctions;
using effectcontrols::TFormAddress;
using effectcontrols::TFormCaption;
using effectcontrols::TIndicatorLookup;
using widgets::FormRow;

// Edits: the text colour, the in-place editor's colours, 6 characters.
#define FROT_EDIT                                                                        \
  "fg=174,199,255 paletteEditForegroundColor=0,255,255 paletteEditBackgroundColor=56,66,85 " \
  "paletteHighlightColor=0,255,255 paletteHighlightedTextColor=0,0,0 rangeDiv=1 maxLength=6 valueLabel= "
// The label R means right here but rear in FROT_V_PAN, where the positive side is F for front.
#define FROT_H_PAN FROT_EDIT "negativeLabel=L positiveLabel=R centerLabel=CENTER centerImage=frot_txt_cen.png"
#define FROT_V_PAN FROT_EDIT "negativeLabel=R positiveLabel=F centerLabel=CENTER centerImage=frot_txt_cen.png"
// Both arguments must be string literals, as they are joined to their neighbours. The text ends
// without a space, so a row that adds settings has to begin them with one, as the run keys do with
// " trigger=buttonPush".
#define FROT_KEY(image, on) "nSubImages=3 image=" image " onValue=" on
// For the keys with two parts, one up and one down. The offset key has four directions and
// therefore spells out its own settings with btnStyle=4 and five sub-images.
#define FROT_CIRCLE(image) "nSubImages=3 btnStyle=2 autoRepeat=1 mouseTracking=1 image=" image
#define FROT_SPEED(image)                                                                  \
  "orientation=Horizontal minValue=0 maxValue=127 tracking=1 mouseTracking=1 slider=0,0,12,12 " \
  "sliderRange=0,0,104,12 thumbImage=" image
#define FROT_SPEED_TEXT "fg=174,199,255 fontOffset=2,2 fontOffsetRight=1 ignoreFirstSet=1"
// The range 0..10 is that of stepEdit and distanceEdit, which share their parameters with these
// knobs; change both sides together.
#define FROT_KNOB(image)                                                                     \
  "pathPrefix=images/FieldRotation/ imageLookup=1 nSubImages=101 minValue=0 maxValue=10 " \
  "mouseTracking=1 imageList=" image
// With values from 0 to 100 the 101 sub-images give one picture per value.
#define FROT_DIV(image)                                                                    \
  "pathPrefix=images/issp/ imageLookup=1 nSubImages=101 minValue=0 maxValue=100 " \
  "highPrecision=1 mouseTracking=1 imageList=" image

// The rows of the degree, radius, ratio and offset: their tops.
constexpr int kRowDegree = 160, kRowRadius = 202, kRowRatio = 244, kRowOffset = 286;

// Every parent named here is itself a row further up, and positions count from that parent. The
// names are the keys for the tables below and for the lookups in the methods. The numbers in the
// run keys' names say nothing about their values: 17 stores 0, 18 stores 1 and 16 stores 2.
// btnEdit, btnKey1 and btnKey2 have neither an onValue nor an address, because the edit mode
// belongs to this editor and is not a parameter. The tops of the four lower rows lie 42 apart, and
// their widgets are placed relative to these tops, so a row moves as a whole.
const FormRow kRows[] = {
    {"frame3", "QFrame", "", {0, 0, 889, 335}, "bgpix=frot_bak_all.png"},
    {"fieldScope", "CFrotFieldScope", "frame3", {0, 0, 312, 312}, ""},
    {"viewButton", "COnOffButtonImages", "fieldScope", {8, 286, 31, 18},
     "nSubImages=3 image=frot_psw_spv.png text="},
    {"prevScope", "CFrotPreview", "frame3", {324, 16, 113, 111}, ""},

    // The run mode, the edit mode and the rotation mode.
    {"btnGrpPlay", "CButtonGroup", "frame3", {450, 18, 97, 18}, ""},
    {"cRadioButtonImages17", "CRadioButtonImages", "btnGrpPlay", {0, 0, 31, 18},
     FROT_KEY("frot_psw_stp.png", "0") " trigger=buttonPush clickFixed=1"},
    {"cRadioButtonImages18", "CRadioButtonImages", "btnGrpPlay", {33, 0, 31, 18},
     FROT_KEY("frot_psw_ply.png", "1") " trigger=buttonPush clickFixed=1"},
    {"cRadioButtonImages16", "CRadioButtonImages", "btnGrpPlay", {66, 0, 31, 18},
     FROT_KEY("frot_psw_rwd.png", "2") " trigger=buttonPush clickFixed=1"},
    {"btnGrpEditKey", "CButtonGroup", "frame3", {450, 60, 97, 18}, ""},
    {"btnEdit", "CRadioButtonImages", "btnGrpEditKey", {0, 0, 31, 18},
     "nSubImages=3 image=frot_psw_edt.png checked=1"},
    {"btnKey1", "CRadioButtonImages", "btnGrpEditKey", {33, 0, 31, 18},
     "nSubImages=3 image=frot_psw_ky1.png"},
    {"btnKey2", "CRadioButtonImages", "btnGrpEditKey", {66, 0, 31, 18},
     "nSubImages=3 image=frot_psw_ky2.png"},
    {"btnGrpRot", "CButtonGroup", "frame3", {450, 102, 64, 18}, ""},
    {"rBtnCav", "CRadioButtonImages", "btnGrpRot", {0, 0, 31, 18}, FROT_KEY("frot_psw_cav.png", "0")},
    {"rBtnClv", "CRadioButtonImages", "btnGrpRot", {33, 0, 31, 18}, FROT_KEY("frot_psw_clv.png", "1")},

    // The degree step, the distance and the offset path.
    {"stepDial", "CDialHighPrecision", "frame3", {572, 18, 30, 30}, FROT_KNOB("frot_knb_stp.png")},
    {"stepEdit", "CEditSlider", "frame3", {606, 26, 38, 14}, FROT_EDIT "minValue=0 maxValue=10"},
    {"distanceDial", "CDialHighPrecision", "frame3", {572, 62, 30, 30},
     FROT_KNOB("frot_knb_dis.png")},
    {"distanceEdit", "CEditSlider", "frame3", {606, 70, 38, 14}, FROT_EDIT "minValue=0 maxValue=10"},
    {"btnGrpOffsetIpMode", "CButtonGroup", "frame3", {576, 102, 64, 18}, ""},
    {"rBtnLineOffset", "CRadioButtonImages", "btnGrpOffsetIpMode", {0, 0, 31, 18},
     FROT_KEY("frot_psw_ofp_pth.png", "0")},
    {"rBtnCircleOffset", "CRadioButtonImages", "btnGrpOffsetIpMode", {33, 0, 31, 18},
     FROT_KEY("frot_psw_ofp_ccle.png", "1")},

    // The surround section.
    {"surroundPanel", "CSurroundPanel2", "frame3", {763, 6, 118, 125},
     "nSubImages=3 image=issp_bak_srr.png"},
    {"divFDial", "CDialHighPrecision", "surroundPanel", {16, 34, 23, 23}, FROT_DIV("issp_knb_dif.png")},
    {"divFEdit", "CEditSlider", "surroundPanel", {8, 62, 38, 14},
     FROT_EDIT "formatLabel=%3.0f minValue=0 maxValue=100 maxLength=100"},
    {"divRDial", "CDialHighPrecision", "surroundPanel", {79, 34, 23, 23}, FROT_DIV("issp_knb_dvr.png")},
    {"divREdit", "CEditSlider", "surroundPanel", {72, 62, 38, 14},
     FROT_EDIT "formatLabel=%3.0f minValue=0 maxValue=100 maxLength=100"},
    {"surrLinkButton", "COnOffButtonImages", "surroundPanel", {43, 94, 32, 18},
     "nSubImages=3 image=frot_psw_lnk.png text="},

    // The degree: current value, circle key, speed, play-back mode.
    {"degreeEdit", "CEditSlider", "frame3", {376, kRowDegree + 5, 40, 14},
     FROT_EDIT "formatLabel=%3.0f minValue=0 maxValue=359"},
    {"degreeButton", "CCircleButton", "frame3", {458, kRowDegree, 24, 24}, FROT_CIRCLE("frot_psw_deg.png")},
    {"degreeSpSlider", "CFaderImages", "frame3", {658, kRowDegree + 6, 117, 13},
     FROT_SPEED("frot_sld_dgs.png")},
    {"degreeSpIndicator", "CIndicator", "frame3", {737, kRowDegree - 8, 38, 13}, FROT_SPEED_TEXT},
    {"btnGrpDegree", "CButtonGroup", "frame3", {782, kRowDegree + 3, 97, 18}, "exclusive=1"},
    {"rBtnOnceDegree", "CRadioButtonImages", "btnGrpDegree", {0, 0, 31, 18},
     FROT_KEY("frot_psw_dgp_fwd.png", "0")},
    {"rBtnGoRevDegree", "CRadioButtonImages", "btnGrpDegree", {33, 0, 31, 18},
     FROT_KEY("frot_psw_dgp_fbk.png", "1")},
    {"rBtnLoopDegree", "CRadioButtonImages", "btnGrpDegree", {66, 0, 31, 18},
     FROT_KEY("frot_psw_dgp_lop.png", "2")},

    // The radius.
    {"radiusEdit", "CEditSlider", "frame3", {376, kRowRadius + 5, 40, 14},
     FROT_EDIT "formatLabel=%1.0f rangeOffset=1 minValue=0 maxValue=62"},
    {"radiusButton", "CCircleButton", "frame3", {458, kRowRadius, 24, 24}, FROT_CIRCLE("frot_psw_rds.png")},
    {"radiusKey1Edit", "CEditSlider", "frame3", {488, kRowRadius + 5, 40, 14},
     FROT_EDIT "formatLabel=%1.0f rangeOffset=1 minValue=0 maxValue=62"},
    {"radiusKey2Edit", "CEditSlider", "frame3", {572, kRowRadius + 5, 40, 14},
     FROT_EDIT "formatLabel=%1.0f rangeOffset=1 minValue=0 maxValue=62"},
    {"radiusSpSlider", "CFaderImages", "frame3", {658, kRowRadius + 6, 117, 13},
     FROT_SPEED("frot_sld_rds.png")},
    {"radiusSpIndicator", "CIndicator", "frame3", {737, kRowRadius - 8, 38, 13}, FROT_SPEED_TEXT},
    {"btnGrpRadius", "CButtonGroup", "frame3", {782, kRowRadius + 3, 97, 18}, ""},
    {"rBtnOnceRadius", "CRadioButtonImages", "btnGrpRadius", {0, 0, 31, 18},
     FROT_KEY("frot_psw_rdp_fwd.png", "0")},
    {"rBtnGoRevRadius", "CRadioButtonImages", "btnGrpRadius", {33, 0, 31, 18},
     FROT_KEY("frot_psw_rdp_fbk.png", "1")},
    {"rBtnLoopRadius", "CRadioButtonImages", "btnGrpRadius", {66, 0, 31, 18},
     FROT_KEY("frot_psw_rdp_lop.png", "2")},

    // The radius ratio.
    {"rratioEdit", "CEditSlider", "frame3", {376, kRowRatio + 5, 40, 14}, FROT_EDIT "minValue=0 maxValue=18"},
    {"rratioButton", "CCircleButton", "frame3", {458, kRowRatio, 24, 24}, FROT_CIRCLE("frot_psw_rto.png")},
    {"rratioKey1Edit", "CEditSlider", "frame3", {488, kRowRatio + 5, 40, 14},
     FROT_EDIT "minValue=0 maxValue=18"},
    {"rratioKey2Edit", "CEditSlider", "frame3", {572, kRowRatio + 5, 40, 14},
     FROT_EDIT "minValue=0 maxValue=18"},
    {"rratioSpSlider", "CFaderImages", "frame3", {658, kRowRatio + 6, 117, 13},
     FROT_SPEED("frot_sld_rrs.png")},
    {"rratioSpIndicator", "CIndicator", "frame3", {737, kRowRatio - 8, 38, 13}, FROT_SPEED_TEXT},
    {"btnGrpRRation", "CButtonGroup", "frame3", {782, kRowRatio + 3, 97, 18}, ""},
    {"rBtnOnceRratio", "CRadioButtonImages", "btnGrpRRation", {0, 0, 31, 18},
     FROT_KEY("frot_psw_rrp_fwd.png", "0")},
    {"rBtnGoRevRratio", "CRadioButtonImages", "btnGrpRRation", {33, 0, 31, 18},
     FROT_KEY("frot_psw_rrp_fbk.png", "1")},
    {"rBtnLoopRratio", "CRadioButtonImages", "btnGrpRRation", {66, 0, 31, 18},
     FROT_KEY("frot_psw_rrp_lop.png", "2")},

    // The offset: left-right and front-rear, current and both keys.
    {"offsetHEdit", "CEditPan", "frame3", {376, kRowOffset + 5, 38, 14}, FROT_H_PAN},
    {"offsetVEdit", "CEditPan", "frame3", {416, kRowOffset + 5, 38, 14}, FROT_V_PAN},
    {"offsetButton", "CCircleButton", "frame3", {458, kRowOffset, 24, 24},
     "nSubImages=5 btnStyle=4 autoRepeat=1 mouseTracking=1 image=frot_psw_ofs.png"},
    {"offsetXKey1Edit", "CEditPan", "frame3", {488, kRowOffset + 5, 38, 14}, FROT_H_PAN},
    {"offsetYKey1Edit", "CEditPan", "frame3", {528, kRowOffset + 5, 38, 14}, FROT_V_PAN},
    {"offsetXKey2Edit", "CEditPan", "frame3", {572, kRowOffset + 5, 38, 14}, FROT_H_PAN},
    {"offsetYKey2Edit", "CEditPan", "frame3", {612, kRowOffset + 5, 38, 14}, FROT_V_PAN},
    {"offsetSpSlider", "CFaderImages", "frame3", {658, kRowOffset + 6, 117, 13},
     FROT_SPEED("frot_sld_ofs.png")},
    {"offsetSpIndicator", "CIndicator", "frame3", {737, kRowOffset - 8, 38, 13}, FROT_SPEED_TEXT},
    {"btnGrpOffset", "CButtonGroup", "frame3", {782, kRowOffset + 3, 97, 18}, ""},
    {"rBtnOnceOffset", "CRadioButtonImages", "btnGrpOffset", {0, 0, 31, 18},
     FROT_KEY("frot_psw_ofp_fwd.png", "0")},
    {"rBtnGoRevOffset", "CRadioButtonImages", "btnGrpOffset", {33, 0, 31, 18},
     FROT_KEY("frot_psw_ofp_fbk.png", "1")},
    {"rBtnLoopOffset", "CRadioButtonImages", "btnGrpOffset", {66, 0, 31, 18},
     FROT_KEY("frot_psw_ofp_lop.png", "2")},
};

#undef FROT_EDIT
#undef FROT_H_PAN
#undef FROT_V_PAN
#undef FROT_KEY
#undef FROT_CIRCLE
#undef FROT_SPEED
#undef FROT_SPEED_TEXT
#undef FROT_KNOB
#undef FROT_DIV

// n has to be a string literal, since it is joined to the address text by the preprocessor's
// neighbouring literals.
#define FROT_ADDRESS(widget, n) {widget, QT_TRANSLATE_NOOP("FieldRotation", "FEkEffect/kEffectParam" n)}
// Several widgets may share a parameter: a knob and its edit, or the keys of a group, which differ
// by their onValue. For the radius, ratio and offset edits and the radius and ratio keys these are
// the addresses of the Edit mode, so they must agree with the first column of kRebindings.
// offsetButton is absent because it stands for two parameters at once; setUpControls gives it its
// addresses. Parameter 4 has no control in this form.
const TFormAddress kAddresses[] = {
    FROT_ADDRESS("degreeEdit", "1"),
    FROT_ADDRESS("degreeButton", "1"),
    FROT_ADDRESS("stepDial", "2"),
    FROT_ADDRESS("stepEdit", "2"),
    FROT_ADDRESS("distanceDial", "3"),
    FROT_ADDRESS("distanceEdit", "3"),
    FROT_ADDRESS("radiusEdit", "5"),
    FROT_ADDRESS("radiusButton", "5"),
    FROT_ADDRESS("rratioEdit", "6"),
    FROT_ADDRESS("rratioButton", "6"),
    FROT_ADDRESS("offsetHEdit", "7"),
    FROT_ADDRESS("offsetVEdit", "8"),
    FROT_ADDRESS("cRadioButtonImages17", "9"),
    FROT_ADDRESS("cRadioButtonImages18", "9"),
    FROT_ADDRESS("cRadioButtonImages16", "9"),
    FROT_ADDRESS("degreeSpSlider", "10"),
    FROT_ADDRESS("rBtnOnceDegree", "11"),
    FROT_ADDRESS("rBtnGoRevDegree", "11"),
    FROT_ADDRESS("rBtnLoopDegree", "11"),
    FROT_ADDRESS("radiusKey1Edit", "12"),
    FROT_ADDRESS("radiusKey2Edit", "13"),
    FROT_ADDRESS("radiusSpSlider", "14"),
    FROT_ADDRESS("rBtnOnceRadius", "15"),
    FROT_ADDRESS("rBtnGoRevRadius", "15"),
    FROT_ADDRESS("rBtnLoopRadius", "15"),
    FROT_ADDRESS("rratioKey1Edit", "16"),
    FROT_ADDRESS("rratioKey2Edit", "17"),
    FROT_ADDRESS("rratioSpSlider", "18"),
    FROT_ADDRESS("rBtnOnceRratio", "19"),
    FROT_ADDRESS("rBtnGoRevRratio", "19"),
    FROT_ADDRESS("rBtnLoopRratio", "19"),
    FROT_ADDRESS("offsetXKey1Edit", "20"),
    FROT_ADDRESS("offsetYKey1Edit", "21"),
    FROT_ADDRESS("offsetSpSlider", "22"),
    FROT_ADDRESS("rBtnOnceOffset", "23"),
    FROT_ADDRESS("rBtnGoRevOffset", "23"),
    FROT_ADDRESS("rBtnLoopOffset", "23"),
    FROT_ADDRESS("offsetXKey2Edit", "24"),
    FROT_ADDRESS("offsetYKey2Edit", "25"),
    FROT_ADDRESS("rBtnLineOffset", "26"),
    FROT_ADDRESS("rBtnCircleOffset", "26"),
    FROT_ADDRESS("divFDial", "27"),
    FROT_ADDRESS("divFEdit", "27"),
    FROT_ADDRESS("divRDial", "28"),
    FROT_ADDRESS("divREdit", "28"),
    FROT_ADDRESS("surrLinkButton", "29"),
    FROT_ADDRESS("rBtnCav", "30"),
    FROT_ADDRESS("rBtnClv", "30"),
};
#undef FROT_ADDRESS

// All four speeds use the same text function, so their indicators read alike for equal values.
const TIndicatorLookup kLookups[] = {
    {"radiusSpIndicator", frotvalues::speedLookupFunc},
    {"rratioSpIndicator", frotvalues::speedLookupFunc},
    {"offsetSpIndicator", frotvalues::speedLookupFunc},
    {"degreeSpIndicator", frotvalues::speedLookupFunc},
};

// The first function turns a value into the text shown, the second turns typed text back into a
// value, so the two must be changed as a pair. The three ratio edits share theirs and so show a
// given value in the same way.
const TEditFunctions kEdits[] = {
    {"stepEdit", frotvalues::degStepLookupFunc, frotvalues::degStepSetupFunc},
    {"distanceEdit", frotvalues::distanceLookupFunc, frotvalues::distanceSetupFunc},
    {"rratioEdit", frotvalues::rratioLookupFunc, frotvalues::rratioSetupFunc},
    {"rratioKey1Edit", frotvalues::rratioLookupFunc, frotvalues::rratioSetupFunc},
    {"rratioKey2Edit", frotvalues::rratioLookupFunc, frotvalues::rratioSetupFunc},
};

#define FROT_CAPTION(text, x, y, w) {QT_TRANSLATE_NOOP("FieldRotation", text), {x, y, w, 9}}
const TFormCaption kCaptions[] = {
    FROT_CAPTION("RUN", 450, 8, 97),
    FROT_CAPTION("EDIT MODE", 450, 50, 97),
    FROT_CAPTION("ROTATION", 450, 92, 64),
    FROT_CAPTION("DEG STEP", 566, 7, 84),
    FROT_CAPTION("DISTANCE", 566, 51, 84),
    FROT_CAPTION("OFFSET PATH", 566, 92, 84),
    FROT_CAPTION("CURRENT", 376, 143, 78),
    FROT_CAPTION("KEY 1", 488, 143, 78),
    FROT_CAPTION("KEY 2", 572, 143, 78),
    FROT_CAPTION("SPEED", 658, 143, 70),
    FROT_CAPTION("PLAY MODE", 782, 143, 97),
    FROT_CAPTION("DEGREE", 322, kRowDegree + 8, 50),
    FROT_CAPTION("RADIUS", 322, kRowRadius + 8, 50),
    FROT_CAPTION("RATIO", 322, kRowRatio + 8, 50),
    FROT_CAPTION("OFFSET", 322, kRowOffset + 8, 50),
};
#undef FROT_CAPTION

// Handed to the base form as the last entry of the spec. It ties the class names written in kRows
// to their constructors, so a name here must match the table's spelling exactly.
void addFrotClasses(widgets::FormBuilder& builder) {
  builder.addClass(QStringLiteral("CFrotFieldScope"), [](QWidget* parent, const char* name) {
    return new CFrotFieldScope(parent, name);
  });
  builder.addClass(QStringLiteral("CFrotPreview"), [](QWidget* parent, const char* name) {
    return new CFrotPreview(parent, name);
  });
  builder.addClass(QStringLiteral("CCircleButton"), [](QWidget* parent, const char* name) {
    return new CCircleButton(parent, name);
  });
}

// The widgets a mode rebinds and their parameters in the modes Edit, Key 1 and Key 2.
struct TRebinding {
  // Must equal a name in kRows; rebind does nothing for a name it cannot find.
  const char* widget;
  // Indexed by the result of editMode(): 0 for Edit, 1 for Key 1, 2 for Key 2.
  int param[3];
};
// radiusEdit, for example, works on parameter 5, 12 or 13. The offsetHEdit row has a second role:
// editKeyChangeSlot moves the offset key to the new mode when it reaches that row, so without it
// the key would stay on the old parameters.
constexpr TRebinding kRebindings[] = {
    {"radiusButton", {5, 12, 13}}, {"radiusEdit", {5, 12, 13}}, {"rratioButton", {6, 16, 17}},
    {"rratioEdit", {6, 16, 17}},   {"offsetHEdit", {7, 20, 24}}, {"offsetVEdit", {8, 21, 25}},
};
// One pair per mode, left-right first and front-rear second. It repeats the offsetHEdit and
// offsetVEdit columns above and has to stay equal to them.
constexpr int kOffsetRefer[3][2] = {{7, 8}, {20, 21}, {24, 25}};

// Builds the same text as the address table: 12 gives "FEkEffect/kEffectParam12".
QString paramAddress(int n) {
  return QStringLiteral("FEkEffect/kEffectParam%1").arg(n);
}

// The edit's value stepped by delta within lo..hi, set through the edit (which writes it).
void stepWithin(CEditSlider* edit, int delta, int lo, int hi) {
  if (!edit) return;
  // The value stops at the limits instead of wrapping: with a range of 0..62, a step up from 62
  // stays at 62.
  edit->setValue(std::clamp(edit->value() + delta, lo, hi));
}

}  // namespace

// The empty braces are the place of the knob and indicator pairs. This form has none, because
// connectControls links the speed sliders to their indicators itself.
const effectcontrols::TEditorFormSpec& FieldRotation::formSpec() {
  static const effectcontrols::TEditorFormSpec spec{
      "FieldRotation", QT_TRANSLATE_NOOP("FieldRotation", "Field Rotation"),
      kOwnEffectType,  QSize(889, 335),
      kRows,           kAddresses,
      {},              kLookups,
      kEdits,          "frame3",
      kCaptions,       addFrotClasses};
  return spec;
}

FieldRotation::FieldRotation(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : TEffectEditorForm(formSpec(), parent, name, flags) {
  // The base constructor has built the widgets by now, so these steps can find them by name. The
  // view key is set down before its signal is connected, so the scope gets no toggle for a state
  // it already starts in.
  setUpControls();
  connectControls();
  setTabOrder();
}

FieldRotation::~FieldRotation() = default;

// May be null, which the slots that use the scope allow for.
CFrotFieldScope* FieldRotation::fieldScope() const {
  return widgetAs<CFrotFieldScope>("fieldScope");
}

CFrotPreview* FieldRotation::preview() const { return widgetAs<CFrotPreview>("prevScope"); }

void FieldRotation::setUpControls() {
  // The circle keys step while held; the view key stays down while the view is on.
  for (const char* key : {"degreeButton", "radiusButton", "rratioButton", "offsetButton"})
    if (auto* b = widgetAs<CCircleButton>(key)) b->setToggleButton(false);
  // The view key starts down, as the scope starts showing the virtual speakers.
  if (auto* view = widgetAs<COnOffButtonImages>("viewButton")) {
    view->setToggleButton(true);
    view->setChecked(true);
  }
  if (auto* offset = widgetAs<CCircleButton>("offsetButton")) {
    // The key moves two parameters, so its own address is only the element and the list names
    // both, separated by a semicolon. They are the Edit mode's pair, the first row of
    // kOffsetRefer.
    offset->setNamedAddress(QStringLiteral("FEkEffect/"));
    offset->setReferNamedAddressList(QStringLiteral("FEkEffect/kEffectParam7;FEkEffect/kEffectParam8"));
  }
}

void FieldRotation::connectControls() {
  // A connection that fails does not stop the construction; it is recorded as a build problem with
  // the sender's name and the signal.
  const auto link = [this](const char* sender, const char* signal, QObject* receiver,
                           const char* slot) {
    if (!widgets::connectByName(widget(QLatin1String(sender)), signal, receiver, slot))
      addBuildProblem(QStringLiteral("%1 %2: not connected").arg(QLatin1String(sender),
                                                                 QLatin1String(signal)));
  };
  QObject* scope = fieldScope();
  link("radiusButton", "buttonChanged(int)", this, "radiusButtonSlot(int)");
  link("rratioButton", "buttonChanged(int)", this, "rratioButtonSlot(int)");
  link("degreeButton", "buttonChanged(int)", this, "degreeButtonSlot(int)");
  link("offsetButton", "buttonChanged(int)", this, "offsetButtonSlot(int)");
  // The scope is told when the mouse is over a circle key.
  link("radiusButton", "mouseOn(bool)", scope, "mOverRadiBtnSlot(bool)");
  link("degreeButton", "mouseOn(bool)", scope, "mOverDegBtnSlot(bool)");
  link("rratioButton", "mouseOn(bool)", scope, "mOverRRatBtnSlot(bool)");
  link("offsetButton", "mouseOn(bool)", scope, "mOverOffsBtnSlot(bool)");
  link("offsetButton", "changeDirt(int)", scope, "setOffsetDirt(int)");
  link("stepEdit", "valueChanged(int)", this, "stepEditValueChangeSlot(int)");
  // The slot ignores the number sent with the click and asks editMode() which key is down.
  link("btnGrpEditKey", "clicked(int)", this, "editKeyChangeSlot(int)");
  link("viewButton", "toggled(bool)", scope, "virtSpViewChg(bool)");
  // Every speed slider gets these six connections to its indicator: two for the mouse entering and
  // leaving, two for pressing and releasing, and two that pass on value and position. With four
  // sliders that makes 24.
  static const struct {
    const char* signal;
    const char* slot;
  } kSpeedLinks[] = {{"mouseEnter()", "absDisplayBegin()"},
                     {"mouseLeave()", "absDisplayEnd()"},
                     {"sliderPressed()", "altDisplayBegin()"},
                     {"sliderReleased()", "altDisplayEnd()"},
                     {"valueChanged(int)", "setValue(int)"},
                     {"sliderMoved(QPoint)", "setPosition(QPoint)"}};
  // Both names are built from the stem: "radius" gives radiusSpSlider and radiusSpIndicator. A
  // widget renamed in kRows without keeping this pattern would lose its connections.
  for (const char* stem : {"radius", "rratio", "offset", "degree"}) {
    const QByteArray slider = QByteArray(stem) + "SpSlider";
    QObject* indicator = widget(QLatin1String(stem) + QLatin1String("SpIndicator"));
    for (const auto& l : kSpeedLinks) link(slider.constData(), l.signal, indicator, l.slot);
  }
}

// Has no parameters and hides QWidget's static function of the same name, which is why the call
// below is qualified.
void FieldRotation::setTabOrder() {
  const char* const order[] = {"distanceDial", "rratioEdit",  "radiusEdit",
                               "stepDial",     "degreeEdit",  "stepEdit",
                               "offsetHEdit",  "offsetVEdit", "distanceEdit"};
  // Links each widget to the one before it, so nine names give eight links. A missing widget drops
  // the links on both its sides and splits the chain there.
  for (size_t i = 1; i < std::size(order); ++i) {
    QWidget* from = widget(QLatin1String(order[i - 1]));
    QWidget* to = widget(QLatin1String(order[i]));
    if (from && to) QWidget::setTabOrder(from, to);
  }
}

void FieldRotation::postInitialize(TMemAPIBasic& memAPI) {
  // Must be read before the base call, which takes over the new memory API; afterwards the
  // comparison could no longer tell a first call from a repeated one. A repeated call with the
  // same API stops after the base part, so the notifiers below are not created twice.
  const bool fresh = api != &memAPI;
  TEffectEditorForm::postInitialize(memAPI);
  if (!fresh) return;
  // Brings the panel and the scope in line with the present mode, as the notifiers report later
  // changes.
  surroundModeChanged(0);
  CSimpleNotifier::Create(*api, this, QStringLiteral("00kSceneSurroundMode/kSurroundMode"), 0,
                          SLOT(surroundModeChanged(int)));
  // Watches three bus assignments for each of eight prefixes, 24 notifiers in all, from
  // "00kSetupSurrBusAssign/kSurr31BusAssign" up to prefix "07". The prefix is a two-digit
  // hexadecimal number. All of them lead to the same slot as the mode itself.
  for (int c = 0; c < 8; ++c) {
    const QString prefix = QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    for (const char* p : {"kSurr31BusAssign", "kSurr51BusAssign", "kSurr61BusAssign"})
      CSimpleNotifier::Create(*api, this,
                              prefix + QLatin1String("kSetupSurrBusAssign/") + QLatin1String(p), 0,
                              SLOT(surroundModeChanged(int)));
  }
  // Passes the present step on to the degree edit, the scope and the preview, which would
  // otherwise learn of it only at the next change of stepEdit. The argument is not used.
  stepEditValueChangeSlot(0);
}

// Ignores its argument, because it is shared by notifiers of different parameters and the number
// may be a bus assignment. The mode is read afresh each time.
void FieldRotation::surroundModeChanged(int) {
  if (!api) return;
  const int mode = int(api->getIndParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0));
  if (auto* panel = widgetAs<CSurroundPanel2>("surroundPanel")) panel->changeSurroundMode(mode);
  if (CFrotFieldScope* scope = fieldScope()) scope->setSurrMode(mode);
  // The panel and the scope have been given the mode whatever it is; for one outside 0..3 the
  // visibility of the controls below stays as it was.
  if (mode < 0 || mode > 3) return;
  // Only mode 3 has a rear divergence of its own to set, so the link key, the rear knob and its
  // edit are hidden in the other modes.
  const bool sixOne = mode == 3;
  for (const char* name : {"surrLinkButton", "divRDial", "divREdit"})
    if (QWidget* w = widget(QLatin1String(name))) w->setVisible(sixOne);
}

// Takes the index from stepEdit and not from the argument, so postInitialize can call it with 0.
void FieldRotation::stepEditValueChangeSlot(int) {
  auto* step = widgetAs<CEditSlider>("stepEdit");
  auto* degree = widgetAs<CEditSlider>("degreeEdit");
  if (!step || !degree) return;
  const int i = step->value();
  // The value is an index into the step table, not a number of degrees. One outside the table
  // leaves the former steps in force.
  if (i < 0 || i >= frotvalues::kDegStepCount) return;
  // The edit gets a single and a page step; the scope and the preview get only the single one, so
  // dragging and typing work on the same raster.
  degree->setSteps(frotvalues::degreeStep(i), frotvalues::degreePageStep(i));
  if (CFrotFieldScope* scope = fieldScope()) scope->setDegreeStep(frotvalues::degreeStep(i));
  if (CFrotPreview* p = preview()) p->setDegreeStep(frotvalues::degreeStep(i));
}

// Part 1 steps up, part 2 down, and another part leaves the value as it is. The step goes through
// radiusEdit, so it changes the parameter that edit is bound to in the present mode: 5, 12 or 13.
// The limits 0 and 62 repeat the range in kRows.
void FieldRotation::radiusButtonSlot(int part) {
  stepWithin(widgetAs<CEditSlider>("radiusEdit"), part == 1 ? 1 : part == 2 ? -1 : 0, 0, 62);
}

// Works like the radius key, but one step is one entry of the ratio list, whose indexes run from 0
// to 18 as in kRows.
void FieldRotation::rratioButtonSlot(int part) {
  stepWithin(widgetAs<CEditSlider>("rratioEdit"), part == 1 ? 1 : part == 2 ? -1 : 0, 0, 18);
}

// Steps by the degrees chosen in stepEdit and goes round the circle, where the radius and ratio
// keys stop at their ends.
void FieldRotation::degreeButtonSlot(int part) {
  auto* step = widgetAs<CEditSlider>("stepEdit");
  auto* degree = widgetAs<CEditSlider>("degreeEdit");
  if (!step || !degree) return;
  const int s = frotvalues::degreeStep(step->value());
  // With a step of 0 there is nothing to move, so the edit is not written.
  if (s == 0) return;
  int v = degree->value();
  if (part == 1) {
    v += s;
    // With a step of 10, 355 becomes 365 and then 5. One subtraction is enough as long as a step
    // is no more than a full turn.
    if (v > 359) v -= 360;
  } else if (part == 2) {
    v -= s;
    // The same the other way: with a step of 5, 3 becomes -2 and then 358.
    if (v < 0) v += 360;
  }
  degree->setValue(v);
}

// Parts 1 and 2 move front-rear up and down, parts 3 and 4 move left-right down and up, one step
// at a time. Both axes run from 0 to 126, with 63 in the middle. As with the radius, the edits
// decide which parameters are changed, so the key follows the edit mode.
void FieldRotation::offsetButtonSlot(int part) {
  switch (part) {
    case 1:
      stepWithin(widgetAs<CEditSlider>("offsetVEdit"), 1, 0, 126);
      break;
    case 2:
      stepWithin(widgetAs<CEditSlider>("offsetVEdit"), -1, 0, 126);
      break;
    case 3:
      stepWithin(widgetAs<CEditSlider>("offsetHEdit"), -1, 0, 126);
      break;
    case 4:
      stepWithin(widgetAs<CEditSlider>("offsetHEdit"), 1, 0, 126);
      break;
    // Another part moves nothing and only leaves a warning in the log.
    default:
      qWarning("FieldRotation::offsetButtonSlot(int): Not implemented yet");
      break;
  }
}

// The order of the names fixes the mode numbers, which serve as indexes into kRebindings and
// kOffsetRefer. The answer is -1 when none of the keys is down or found, and callers must test for
// it before indexing.
int FieldRotation::editMode() const {
  const char* const keys[] = {"btnEdit", "btnKey1", "btnKey2"};
  for (int m = 0; m < 3; ++m)
    if (auto* b = widgetAs<CRadioButtonImages>(keys[m]); b && b->isChecked()) return m;
  return -1;
}

// Moves a widget to another parameter; an empty address leaves it without one. It uses api without
// a test, so the caller has to make sure there is one.
void FieldRotation::rebind(const char* widgetName, const QString& address) {
  // A cast across from the widget to its other base class. A widget that is not found or has no
  // memory proxy gives null and is left alone.
  auto* proxy = dynamic_cast<TMemProxy*>(widget(QLatin1String(widgetName)));
  if (!proxy) return;
  // The old connection is dropped before the address changes, and the channel is assigned only
  // once the new address is in place.
  proxy->disconnectMemAPI();
  proxy->setNamedAddress(address);
  (void)api->assignServerChannel(widget(QLatin1String(widgetName)), unit);
}

// Carries the chosen mode to the scope, then to the radius, ratio and offset controls, and last to
// the degree, which can be edited only in the Edit mode.
void FieldRotation::editKeyChangeSlot(int) {
  if (!api) return;
  const int mode = editMode();
  if (mode < 0) return;
  if (CFrotFieldScope* scope = fieldScope()) scope->setEditMode(mode);
  for (const TRebinding& r : kRebindings) {
    // Tied to one row of the table so that the offset key is moved once per change of mode.
    if (std::strcmp(r.widget, "offsetHEdit") == 0) {
      // The offset key refers to both axes of the mode, before the edits follow.
      if (auto* offset = widgetAs<CCircleButton>("offsetButton")) {
        // Follows the same order as rebind, but the key needs its list of two parameters as well
        // and so cannot go through that function. In Key 1 the list is parameters 20 and 21.
        offset->disconnectMemAPI();
        offset->setNamedAddress(QStringLiteral("FEkEffect/"));
        offset->setReferNamedAddressList(paramAddress(kOffsetRefer[mode][0]) + QLatin1Char(';') +
                                         paramAddress(kOffsetRefer[mode][1]));
        (void)api->assignServerChannel(offset, unit);
      }
    }
    rebind(r.widget, paramAddress(r.param[mode]));
  }

  auto* degree = widgetAs<CEditSlider>("degreeEdit");
  auto* degreeKey = widget(QStringLiteral("degreeButton"));
  // The other controls have been rebound by this point, so a missing degree widget affects only
  // the degree.
  if (!degree || !degreeKey) return;
  // Works on a copy of the palette, so the edit's other colours are kept.
  QPalette colours = degree->palette();
  colours.setColor(QPalette::WindowText,
                   QColor::fromRgba(mode == 0 ? kEditTextColour : kDisabledDegreeColour));
  degree->setPalette(colours);
  if (mode == 0) {
    // Takes back the 360 that Key 2 may have left, before the edit shows the real parameter again.
    degree->setRangeOffset(0);
    rebind("degreeEdit", paramAddress(1));
  } else {
    // The binding must go first: while the edit is still bound to parameter 1, the setValue(0)
    // below would write 0 over the current degree.
    rebind("degreeEdit", QString());
    // The keys have fixed degrees, which the edit only displays: the value is 0 in both, and the
    // offset makes it 0 for Key 1 and 0 + 360 = 360 for Key 2.
    degree->setRangeOffset(mode == 1 ? 0 : 360);
    degree->setValue(0);
  }
  // Edit and circle key are switched together, because degreeButtonSlot steps through degreeEdit
  // and would otherwise change the fixed figure shown in a key mode.
  degree->setEnabled(mode == 0);
  degreeKey->setEnabled(mode == 0);
}
