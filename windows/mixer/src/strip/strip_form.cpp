// The channel strip's widget tree, connections and bindings, one row each.
//
// Geometry is x, y, width, height within the parent. The sections lie in "wholeStrip", a frame
// 37 pixels wide: each section and what fills its width is 37 pixels wide, and the direct-out
// pop-up ends on the routing section's last row, so that nothing reaches past the widget that
// shows it. The vertical places are only initial: the strip stacks its visible sections
// (updateLayers).
#include "strip_form.h"

namespace mixer {

namespace {

// The three images of an on/off key: off, pressed, on.
#define KEY_IMAGES(stem) "images=CS_" stem "Off.png/CS_" stem "track.png/CS_" stem "On.png"

// clang-format off
constexpr widgets::FormRow kRows[] = {
    {"wholeStrip", "QFrame", "", {0, 0, 37, 655}, "minimumSize=37,0 maximumSize=37,32767 policy=minimum lineWidth=0"},
    {"HiLight", "StateDisplayWidget", "wholeStrip", {0, 0, 37, 1}, "section=CS_HiLight.png frameShadow=Raised lineWidth=0"},
    {"Source", "StateDisplayWidget", "wholeStrip", {0, 1, 37, 21}, "section=CS_Source.png lineWidth=0"},
    {"sourcePopup", "CPopup", "Source", {1, 10, 35, 11}, "popup size=35,11 columnsCount=13 undoEnable=0 text=NONE"},
    {"Routing", "StateDisplayWidget", "wholeStrip", {0, 23, 37, 67}, "section=CS_Routing.png lineWidth=0"},
    // The router sizes itself to its keys: two columns of 9-pixel keys, 9 apart, 5 from its edges.
    {"CompositeRouter", "CCompositeRouter", "Routing", {0, 0, 37, 36}, "fg=170,255,255 numChildren=8 headerSpace=1 margin=5 paddingH=9 paddingV=1 numColumns=2"},
    {"stereoButton", "COnOffButton", "Routing", {6, 37, 27, 9}, KEY_IMAGES("Stereo")},
    {"chnlDirectButton", "COnOffButton", "Routing", {6, 47, 27, 9}, KEY_IMAGES("Direct")},
    {"sourcePopup_2", "CPopup", "Routing", {1, 56, 35, 11}, "popup size=35,11 columnsCount=13 undoEnable=0 text=NONE"},
    {"Phase", "StateDisplayWidget", "wholeStrip", {0, 90, 37, 10}, "section=CS_Phase.png lineWidth=0"},
    {"phaseButton", "COnOffButton", "Phase", {6, 1, 27, 9}, KEY_IMAGES("Phase")},
    {"Insert", "StateDisplayWidget", "wholeStrip", {0, 100, 37, 10}, "section=CS_Insert.png lineWidth=0"},
    {"insertButton", "COnOffButton", "Insert", {6, 1, 27, 9}, KEY_IMAGES("Insert")},
    {"Gate", "StateDisplayWidget", "wholeStrip", {0, 110, 37, 30}, "section=CS_Gate.png lineWidth=0"},
    {"gateButton", "COnOffButton", "Gate", {6, 1, 27, 9}, KEY_IMAGES("Gate")},
    {"cThresholdMeter2", "CThresholdMeter", "Gate", {8, 13, 21, 5}, "size=21,5 stateNamedAddress=FEkInputGate/kGateOn"},
    {"routingTextSlider", "CTextSlider", "Gate", {1, 20, 36, 10}, "displaycolours pageStep=10 valueLabel=dB"},
    {"Comp", "StateDisplayWidget", "wholeStrip", {0, 140, 37, 38}, "section=CS_Comp.png lineWidth=0"},
    {"compButton", "COnOffButton", "Comp", {6, 1, 27, 9}, KEY_IMAGES("Comp")},
    {"cCompCurve1", "CCompCurve", "Comp", {5, 11, 27, 27}, "fg=255,0,0 bgpix=12020_OVc_20.png"},
    {"EQ", "StateDisplayWidget", "wholeStrip", {0, 178, 37, 36}, "section=CS_Eq.png lineWidth=0"},
    {"eqButton", "COnOffButton", "EQ", {6, 1, 27, 9}, KEY_IMAGES("Eq")},
    {"eq_curve", "CEqCurve", "EQ", {2, 11, 33, 25}, "fg=74,96,166 bg=0,255,255 bgpix=12030_OVc_22.png"},
    {"Delay", "StateDisplayWidget", "wholeStrip", {0, 214, 37, 21}, "section=CS_Delay.png lineWidth=0"},
    {"delayButton", "COnOffButton", "Delay", {6, 1, 27, 9}, KEY_IMAGES("Delay")},
    {"delayTextSlider", "CTextSlider", "Delay", {1, 10, 36, 10}, "displaycolours pageStep=10 rangeDiv=-1"},
    {"Ch_ID", "StateDisplayWidget", "wholeStrip", {0, 235, 37, 11}, "section=CS_CHID.png lineWidth=0"},
    {"chIndex_display", "CLabelDisplay", "Ch_ID", {1, 0, 36, 11}, "lineWidth=0"},
    {"AuxTxt", "StateDisplayWidget", "wholeStrip", {0, 246, 37, 10}, "section=CS_AUXtxt.png lineWidth=0"},
    {"AUX1_4", "StateDisplayWidget", "wholeStrip", {0, 256, 37, 32}, "section=CS_AUX01.png lineWidth=0"},
    {"CompositeAux1", "CCompositeAux", "AUX1_4", {0, 0, 37, 32}, "thumbImage=2911_OVc_26-2.png offPreFader=AUX_greenoutline.png onPreFader=AUX_solidgreen.png offPostFader=AUX_orangeoutline.png numChildren=4 headerSpace=1 separation=7 childIndexStart=1"},
    {"AUX5_8", "StateDisplayWidget", "wholeStrip", {0, 288, 37, 32}, "section=CS_AUX02.png lineWidth=0"},
    {"CompositeAux2", "CCompositeAux", "AUX5_8", {0, 0, 37, 32}, "thumbImage=2911_OVc_26-2.png offPreFader=AUX_greenoutline.png onPreFader=AUX_solidgreen.png offPostFader=AUX_orangeoutline.png numChildren=4 headerSpace=1 separation=7 childIndexStart=5"},
    {"AUX9_12", "StateDisplayWidget", "wholeStrip", {0, 320, 37, 29}, "section=CS_AUX03.png lineWidth=0"},
    {"CompositeAux3", "CCompositeAux", "AUX9_12", {0, 0, 37, 29}, "thumbImage=2911_OVc_26-2.png offPreFader=AUX_greenoutline.png onPreFader=AUX_solidgreen.png offPostFader=AUX_orangeoutline.png numChildren=4 headerSpace=1 separation=7 childIndexStart=9"},
    {"Fader", "StateDisplayWidget", "wholeStrip", {0, 354, 37, 301}, "section=FaderInput_2.png lineWidth=0"},
    {"display_common", "CLabelDisplay", "Fader", {1, 1, 36, 11}, "display"},
    {"surroundFrame", "StateDisplayWidget", "Fader", {2, 11, 35, 44}, "section=12061_OVc_104.png frameShadow=Raised"},
    {"surroundControl", "CSurround", "surroundFrame", {4, 3, 27, 27}, "size=27,27 bgpix=12062_OVc_102.png m_imageBgnd=12062_OVc_102.png m_imageMain=12063_OVc_102-2.png"},
    {"layer_surroundLFE", "CAux", "surroundFrame", {1, 39, 32, 4}, "bgpix=3150_OVc_103-1.png thumbImage=3151_OVc_103-2.png"},
    // The pan position's text ("L12", "C", "R63") is the pan table's.
    {"pan", "CDial", "Fader", {6, 16, 27, 27}, "dial maximum=127 tableId=4"},
    {"w_auto", "StateDisplayWidget", "Fader", {6, 55, 27, 9}, ""},
    {"select", "COnOffButton", "Fader", {6, 65, 27, 9}, KEY_IMAGES("Select") " selectMode=1"},
    {"solo", "COnOffButton", "Fader", {6, 75, 27, 9}, KEY_IMAGES("Solo")},
    {"on", "COnOffButton", "Fader", {6, 85, 27, 9}, KEY_IMAGES("On")},
    {"onGray", "COnOffButton", "Fader", {6, 85, 27, 9}, "images=CS_OnOff.png/CS_Ontrack.png/CS_OnOnGray.png"},
    {"chName_display", "CNameEditor", "Fader", {2, 95, 35, 11}, "displaycolours focus=click acceptDrops=0 frame=0 maxLength=4 alignment=hcenter dragEnabled=0"},
    {"fader", "CFader", "Fader", {11, 106, 20, 186}, "policy=minimum bgpix= cursor=arrow maxValue=255 value=0 thumbImage=12071_OVc_45-2.png flipValues=1 numDefaultKind=2"},
    {"meter", "CMeter", "Fader", {32, 116, 3, 168}, "meterImage=Meter_display_2.png"},
    {"fader_display", "CLabelDisplay", "Fader", {1, 291, 36, 10}, "display textFormat=PlainText"},
};

#undef KEY_IMAGES

// Each row names a sender, its signal, a receiver and its slot, and both ends are widgets of
// kRows. Only the fader has a readout of its own. The pan, the AUX groups, the LFE control and the
// surround control share display_common, so the last one to send text is the one shown there. The
// AUX groups and the LFE control need three rows each: begin, end and text. The LFE text row is
// not permanent: setSurroundShown breaks that link when surround is off and makes it again when it
// is on, using these same signatures.
constexpr FormLink kLinks[] = {
    {"fader", "textualValueChange(QString)", "fader_display", "setText(QString)"},
    {"pan", "textualValueChange(QString)", "display_common", "setText(QString)"},
    {"CompositeAux1", "alternativeDisplayBegin()", "display_common", "altDisplayBegin()"},
    {"CompositeAux2", "alternativeDisplayBegin()", "display_common", "altDisplayBegin()"},
    {"CompositeAux3", "alternativeDisplayBegin()", "display_common", "altDisplayBegin()"},
    {"layer_surroundLFE", "alternativeDisplayBegin()", "display_common", "altDisplayBegin()"},
    {"CompositeAux1", "alternativeDisplayEnd()", "display_common", "altDisplayEnd()"},
    {"CompositeAux2", "alternativeDisplayEnd()", "display_common", "altDisplayEnd()"},
    {"CompositeAux3", "alternativeDisplayEnd()", "display_common", "altDisplayEnd()"},
    {"layer_surroundLFE", "alternativeDisplayEnd()", "display_common", "altDisplayEnd()"},
    {"CompositeAux1", "textualValueChange(QString)", "display_common", "setText(QString)"},
    {"CompositeAux2", "textualValueChange(QString)", "display_common", "setText(QString)"},
    {"CompositeAux3", "textualValueChange(QString)", "display_common", "setText(QString)"},
    {"layer_surroundLFE", "textualValueChange(QString)", "display_common", "setText(QString)"},
    {"surroundControl", "textualPositionChange(QString)", "display_common", "setText(QString)"},
};

// The five-segment form of a section's controls: inputs, buses, AUX, matrix outputs, stereo out.
#define FIVE(word, param)                                                         \
  "FEkInput" word "/" param ";08FEkBus" word "/" param ";0CFEkAUX" word "/" param \
  ";08FEkMatrix" word "/" param ";02FEkStereo" word "/" param

// Where an address has several segments they run input, bus, AUX, matrix, stereo out, and some
// rows go on with remote and group-master segments. FIVE pastes literals together, so
// FIVE("Insert", "kInsertOn") begins "FEkInputInsert/kInsertOn;08FEkBusInsert/kInsertOn;". It fits
// only where all five classes use one parameter name. The delay time is spelled out because inputs
// use kInDelayTime and the others kOutDelayTime. The addresses of solo, w_auto, on, onGray and
// fader are starting values that setChNames replaces by class of channel, and select gets its
// address from setUpPopups.
constexpr FormBinding kBindings[] = {
    {"sourcePopup", "FEkChannelInput/kChannelIn", nullptr, nullptr, nullptr},
    {"CompositeRouter", "FEkInputRouting/", nullptr, nullptr, nullptr},
    {"stereoButton", "FEkInputRouting/kRoutingStereo;08FEkBusToStereo/kBusToStereoOn;0CFE", nullptr, nullptr, ""},
    {"chnlDirectButton", "FEkInputRouting/kRoutingDirect", nullptr, nullptr, ""},
    {"sourcePopup_2", "FEkDirectOut/kDirectOutIndex", nullptr, nullptr, nullptr},
    {"phaseButton", "FEkInputPhase/kPhase", nullptr, nullptr, ""},
    {"insertButton", FIVE("Insert", "kInsertOn"), nullptr, nullptr, ""},
    {"gateButton", "FEkInputGate/kGateOn", nullptr, nullptr, ""},
    {"cThresholdMeter2", "FEkMeterInputRaw/kMeterGateGR", "CS_GTOff.png;CS_GTGreen.png;CS_GTRed.png", "images/", nullptr},
    {"routingTextSlider", "FEkInputGate/kGateThreshold", nullptr, nullptr, nullptr},
    {"compButton", FIVE("Comp", "kCompOn"), nullptr, nullptr, ""},
    {"cCompCurve1", FIVE("Comp", "kCompThreshold"), nullptr, nullptr, nullptr},
    {"eqButton", FIVE("EQ", "kEQOn"), nullptr, nullptr, ""},
    {"eq_curve", "FEkInputEQ;08FEkBusEQ;0CFEkAUXEQ;08FEkMatrixEQ;02FEkStereoEQ", nullptr, nullptr, nullptr},
    {"delayButton", "FEkInputDelay/kInDelayOn;08FEkBusDelay;0CFEkAUXDelay;08FEkMatrixDelay;02FEkStereoDelay", nullptr, nullptr, ""},
    {"delayTextSlider", "FEkInputDelay/kInDelayTime;08FEkBusDelay/kOutDelayTime;0CFEkAUXDelay/kOutDelayTime;08FEkMatrixDelay/kOutDelayTime;02FEkStereoDelay/kOutDelayTime", nullptr, nullptr, nullptr},
    {"CompositeAux1", "FEkInputAUX/kAUX%1Level", nullptr, nullptr, nullptr},
    {"CompositeAux2", "FEkInputAUX/kAUX%1Level", nullptr, nullptr, nullptr},
    {"CompositeAux3", "FEkInputAUX/kAUX%1Level", nullptr, nullptr, nullptr},
    {"display_common", nullptr, nullptr, nullptr, "label"},
    {"surroundControl", "FEkInputSurround", nullptr, nullptr, nullptr},
    {"layer_surroundLFE", "FEkInputSurround/kSurroundLFE", nullptr, nullptr, nullptr},
    {"pan", "FEkInputChannelPan", "layer_pan_dial.png", "images/", nullptr},
    {"w_auto", "FEkInputAutoStatus/kAutoStatus;08FEkBusAutoStatus/kAutoStatus;0CFEkAUXAutoStatus/kAutoStatus;08FEkMatrixAutoStatus/kAutoStatus;02FEkStereoAutoStatus/kAutoStatus;60FE;08FEkInGrpMasterAutoStatus/kAutoStatus;04FEkOutGrpMasterAutoStatus/kAutoStatus", "3210_OVc_40-1.png;3213_OVc_40-4.png;3214_OVc_40-5.png;3212_OVc_40-3.png;3211_OVc_40-2.png;3217_OVc_40-8.png", nullptr, nullptr},
    {"select", nullptr, nullptr, nullptr, ""},
    {"solo", "FEkSetupSoloChOn/kSoloChOn;1BFEkSetupSoloMasterOn;;02FE;57FE;08FEkSetupGroupSoloChOn/kSoloChOn;04FEkSetupGroupSoloMasterOn/kSoloMasterOn", nullptr, nullptr, ""},
    {"on", "FEkInputChannelOn;08FEkBusChannelOn;0CFEkAUXChannelOn;08FEkMatrixChannelOn;02FEkStereoChannelOn;60FE#kRemote/kRemoteChannelOn1;08FEkInFaderGrpMaster/kMasterOn;04FEkOutFaderGrpMaster/kMasterOn", nullptr, nullptr, ""},
    {"onGray", "FEkInputChannelOn;08FEkBusChannelOn;0CFEkAUXChannelOn;08FEkMatrixChannelOn;02FEkStereoChannelOn;60FE#kRemote/kRemoteChannelOn1;08FEkInFaderGrpMaster/kMasterOn;04FEkOutFaderGrpMaster/kMasterOn", nullptr, nullptr, ""},
    {"fader", "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;60FE#kRemote/kRemoteFader1;08FEkInFaderGrpMaster/kFader;04FEkOutFaderGrpMaster/kFader", nullptr, nullptr, nullptr},
    {"meter", "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;0CFEkMeterAUXRaw/kMeterChannel;08FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel", nullptr, nullptr, nullptr},
};

#undef FIVE

// The names must equal the object names in kRows, and the order is that of the section table which
// the layout code stacks by. The stem is a separate column because it often differs from the name:
// "EQ" uses "Eq", "Ch_ID" uses "CHID" and "AUX1_4" uses "AUX01". AUX9_12 has a stem although
// setChNames does not switch its image with the channel type. A section added here also needs a
// row in kRows and in the layout table, or it will not be created or stacked.
constexpr FormSection kSections[] = {
    {"HiLight", nullptr}, {"Source", "Source"}, {"Routing", "Routing"}, {"Phase", "Phase"},
    {"Insert", "Insert"}, {"Gate", "Gate"},     {"Comp", "Comp"},       {"EQ", "Eq"},
    {"Delay", "Delay"},   {"Ch_ID", "CHID"},    {"AuxTxt", "AUXtxt"},   {"AUX1_4", "AUX01"},
    {"AUX5_8", "AUX02"},  {"AUX9_12", "AUX03"}, {"Fader", nullptr},
};

// clang-format on

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it and its length
// follows the table. Row order matters twice. A parent must come before its children, as
// surroundFrame does before surroundControl. Among siblings, Qt draws a later one over an earlier
// one where they overlap: "pan" lies over part of surroundFrame, and "on" and "onGray" share the
// rectangle 6,85,27,9. The display rules therefore have to show just one of each such pair.
std::span<const widgets::FormRow> stripFormRows() {
  return kRows;
}

// Names and signatures are plain text, so the compiler cannot catch a misspelt widget, signal or
// slot. Renaming a widget in kRows, or changing a slot such as altDisplayBegin(), means changing
// the rows here too. Both ends have to exist before a link can be made, so the links belong after
// the whole widget tree is built. The argument types of signal and slot must agree, as with
// QString to setText(QString).
std::span<const FormLink> stripFormLinks() {
  return kLinks;
}

// These rows do not line up with stripFormRows by index, so they must be matched by widget name.
// The section frames, surroundFrame, chIndex_display, chName_display and fader_display have no
// row. The two name labels are filled by setChNames and the name observer, and fader_display gets
// its text through a link from the fader. Fields may be null, and a null field differs from an
// empty string, so a reader has to test the pointer before building text from it.
std::span<const FormBinding> stripFormBindings() {
  return kBindings;
}

// Only the direct children of wholeStrip are listed. Other StateDisplayWidget rows, such as
// surroundFrame and w_auto, are parts of the Fader section and do not count as sections. A caller
// must test imageStem before putting it into the image list, since it is null for HiLight and
// Fader. For the rest, the stem replaces each %1 of sectionImageOrder.
std::span<const FormSection> stripSections() {
  return kSections;
}

// QString::arg replaces every occurrence of the same marker, so a single arg(stem) fills all six
// names: "Eq" gives InputEq.png;BusEq.png;AUXEq.png;RemoteEq.png;RemoteEq.png;StInEq.png. The
// position of a name is its image number, and kSectionImage in strip_names.cpp holds the numbers 0
// to 5 by channel type. Type 2 maps to 5, the StIn image, and type 3 to 1, the Bus image. Remote
// must therefore stay listed twice: dropping one would move StIn from 5 to 4. Any reordering here
// needs the same change in kSectionImage.
const char* sectionImageOrder() {
  return "Input%1.png;Bus%1.png;AUX%1.png;Remote%1.png;Remote%1.png;StIn%1.png";
}

}  // namespace mixer
