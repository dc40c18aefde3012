// The selected-channel window's bindings as data: one row per bound widget (its named address,
// images, caption, labels and companion address), and the lists its composite router takes.
// Every address has the relative channel code FE, so that binding the window to a channel binds
// every control to it; a control whose address has no segment for the channel's range stays
// unbound and hidden.
#include "form_bindings.h"

#include <QStringList>

namespace channel {

using widgets::FormBinding;
using widgets::FormProperty;

namespace {

// The five-segment form: inputs, buses, AUX, matrix outputs and the stereo out, each with the
// same element word and parameter.
QString five(const char* word, const char* param = nullptr) {
  // Both arguments go into all five segments at once: five("EQ", "kEQOn") starts
  // "FEkInputEQ/kEQOn;08FEkBusEQ/kEQOn". The order of the segments is the order that hand-written
  // addresses in the rows below keep too.
  const QString w = QLatin1String(word);
  // Without a parameter the slash goes as well, so five("Fader") names the bare element in each
  // segment, "FEkInputFader;08FEkBusFader" and so on.
  const QString p = param ? QStringLiteral("/") + QLatin1String(param) : QString();
  return QStringLiteral("FEkInput%1%2;08FEkBus%1%2;0CFEkAUX%1%2;08FEkMatrix%1%2;02FEkStereo%1%2")
      .arg(w, p);
}

// The meter form.
QString meter(const char* param) {
  // five() cannot build these, because the range name stands inside the element name, between
  // kMeter and Raw. Only the parameter varies: meter("kMeterCompGR") starts
  // "FEkMeterInputRaw/kMeterCompGR".
  return QStringLiteral(
             "FEkMeterInputRaw/%1;08FEkMeterBusRaw/%1;0CFEkMeterAUXRaw/%1;"
             "08FEkMeterMatrixRaw/%1;02FEkMeterStereoRaw/%1")
      .arg(QLatin1String(param));
}

// The first arg() fills every %1 with the kind, the second every %2 with the number, so the order
// of the two calls matters. outputGroup("Mute", 2) gives kInGroupMute2 in the input segment and
// kBusGroupMute2 in the other four.
QString outputGroup(const char* kind, int n) {
  return QStringLiteral(
             "FEkInputGroup/kInGroup%1%2;08FEkBusOutGroup/kBusGroup%1%2;"
             "0CFEkAUXOutGroup/kBusGroup%1%2;08FEkMatrixOutGroup/kBusGroup%1%2;"
             "02FEkStereoOutGroup/kBusGroup%1%2")
      .arg(QLatin1String(kind))
      .arg(n);
}

// Builds the 31 picture names of the att control, where file number and step rise together: k = 1
// gives 4720_CHeq_31-1ATT.png and k = 31 gives 4750_CHeq_31-31ATT.png.
QString attenuatorImages() {
  QStringList names;
  for (int k = 1; k <= 31; ++k)
    names << QStringLiteral("%1_CHeq_31-%2ATT.png").arg(4719 + k).arg(k);
  // Joined with the semicolon that also separates the hand-written image lists.
  return names.join(QLatin1Char(';'));
}

// Fixed rows come first, then the rows whose names and parameters follow a count. Widgets are
// looked up by the name in the row, so odd spellings such as inut_delay_time and comp_threshhold
// must stay as the form has them; form_connections.cpp relies on some of the same names.
std::vector<FormBinding> makeBindings() {
  // Not for the gate alone: the compressor dials, the delay time dial and the AUX dials below take
  // the same strip, so another file here changes them all.
  const QString gateImages = QStringLiteral("CHgt_8_strip.png");
  // The higher-numbered picture stands first. sc_pair_item and sc_pair_item01 share both this list
  // and their address.
  const QString pairImages = QStringLiteral("4761_CHpg_1-2.png;4760_CHpg_1-1.png");
  // Shared by the compressor and insert location menus, popupMenu_2_2 and popupMenu_2_5, so that
  // both offer the same places in the same order. Their captions, PreFad and Pre EQ, are entries
  // of it.
  const QString positions = QStringLiteral("Pre EQ;PreFad;PostFad");
  // Several widgets may share one address: cGateCurve1 follows the parameter of gate_threshold,
  // both EQ radio buttons follow kEQMode, and onButton and onButton_Gray both follow ChannelOn,
  // with handle_soloStatusChanged choosing which of the two is seen. A segment that ends at FE, as
  // in "FE;08FE;0CFE;08FEkMatrixBalance/kBalance", names no element; it keeps the later segments
  // in the places they have in five(). Rows with a single segment serve input channels only.
  std::vector<FormBinding> b = {
      // Gate: inputs only.
      {"gate_range", "FEkInputGate/kGateRange", gateImages, {}, {}, {}},
      {"gate_attack", "FEkInputGate/kGateAttack", gateImages, {}, {}, {}},
      {"gate_decay", "FEkInputGate/kGateDecay", gateImages, {}, {}, {}},
      {"gate_threshold", "FEkInputGate/kGateThreshold", gateImages, {}, {}, {}},
      {"gate_hold", "FEkInputGate/kGateHold", gateImages, {}, {}, {}},
      {"cMeter1", "FEkMeterInputRaw/kMeterGateGR", {}, {}, {}, {}},
      {"cMeter_gateout", meter("kMeterGateOut"), {}, {}, {}, {}},
      {"linkOnOffButton", "FEkInputGate/kGateLink", {}, {}, {}, {}},
      {"cOnOffButton4_2", "FEkInputGate/kGateOn", {}, {}, {}, {}},
      {"cGateCurve1", "FEkInputGate/kGateThreshold", {}, {}, {}, {}},
      {"popupMenu_2", {}, {}, "Self", "", {}},
      {"sc_gate_type", {}, {}, "DUCKING", {}, {}},
      // EQ.
      {"g_low", five("EQ", "kEQLowG"), "SC_gaindial.png", {}, {}, {}},
      {"g_low_mid", five("EQ", "kEQLowMidG"), "SC_gaindial.png", {}, {}, {}},
      {"g_high_mid", five("EQ", "kEQHiMidG"), "SC_gaindial.png", {}, {}, {}},
      {"g_high", five("EQ", "kEQHiG"), "SC_gaindial.png", {}, {}, {}},
      {"f_low", five("EQ", "kEQLowF"), "CHeq_11_strip.png", {}, {}, {}},
      {"f_low_mid", five("EQ", "kEQLowMidF"), "CHeq_11_strip.png", {}, {}, {}},
      {"f_high_mid", five("EQ", "kEQHiMidF"), "CHeq_11_strip.png", {}, {}, {}},
      {"f_high", five("EQ", "kEQHiF"), "CHeq_11_strip.png", {}, {}, {}},
      {"q_low", five("EQ", "kEQLowQ"), "CHeq_11_strip.png", {}, {}, {}},
      {"q_low_mid", five("EQ", "kEQLowMidQ"), "CHeq_11_strip.png", {}, {}, {}},
      {"q_high_mid", five("EQ", "kEQHiMidQ"), "CHeq_11_strip.png", {}, {}, {}},
      {"q_high", five("EQ", "kEQHiQ"), "CHeq_11_strip.png", {}, {}, {}},
      {"att", five("Attenuator", "kAtt"), attenuatorImages(), {}, {}, {}},
      {"sc_eq_on_button", five("EQ", "kEQOn"), {}, {}, {}, {}},
      {"sc_radio_type1", five("EQ", "kEQMode"), {}, {}, {}, {}},
      {"sc_radio_type2", five("EQ", "kEQMode"), {}, {}, {}, {}},
      {"cEqCurve2", five("EQ"), {}, {}, {}, {}},
      // Compressor.
      {"comp_threshhold", five("Comp", "kCompThreshold"), gateImages, {}, {}, {}},
      {"comp_ratio", five("Comp", "kCompRatio"), gateImages, {}, {}, {}},
      {"comp_attack", five("Comp", "kCompAttack"), gateImages, {}, {}, {}},
      {"comp_release", five("Comp", "kCompRelease"), gateImages, {}, {}, {}},
      {"comp_outgain", five("Comp", "kCompGain"), gateImages, {}, {}, {}},
      {"comp_knee", five("Comp", "kCompKnee"), gateImages, {}, {}, {}},
      {"cMeter1_2", meter("kMeterCompGR"), {}, {}, {}, {}},
      {"cMeter3", meter("kMeterCompOut"), {}, {}, {}, {}},
      {"linkOnOffButton_2", five("Comp", "kCompLink"), {}, {}, {}, {}},
      {"cOnOffButton4", five("Comp", "kCompOn"), {}, {}, {}, {}},
      {"stateKneeWidth",
       five("Comp", "kCompType"),
       "SC_knee.png;SC_knee.png;SC_width.png;SC_width.png",
       {},
       {},
       {}},
      {"cCompCurve1", five("Comp", "kCompThreshold"), {}, {}, {}, {}},
      {"popupMenu_2_2", five("Comp", "kCompLocComp"), {}, "PreFad", positions, {}},
      {"popupMenu_2_2_2",
       five("Insert", "kInsertLocInsertFirst"),
       {},
       "PreFad",
       "ins-comp;comp-ins",
       {}},
      {"sc_comp_type", {}, {}, "COMPANDER(S)", {}, {}},
      // Channel selector.
      {"cPopup7", {}, {}, "Short", {}, {}},
      {"popupMenu", "FEkChannelInput/kChannelIn", {}, "NONE", {}, {}},
      // Delay and phase.
      {"cOnOffButton7",
       "FEkInputDelay/kInDelayOn;08FEkBusDelay;0CFEkAUXDelay;08FEkMatrixDelay;02FEkStereoDelay",
       {},
       {},
       {},
       {}},
      {"inut_delay_time",
       "FEkInputDelay/kInDelayTime;08FEkBusDelay/kOutDelayTime;0CFEkAUXDelay/kOutDelayTime;"
       "08FEkMatrixDelay/kOutDelayTime;02FEkStereoDelay/kOutDelayTime",
       gateImages,
       {},
       {},
       {}},
      {"input_delay_gain", "FEkInputDelay/kInDelayFBGain", "SC_matrixPanDial.png", {}, {}, {}},
      {"input_delay_mix", "FEkInputDelay/kInDelayMix", "SC_matrixPanDial.png", {}, {}, {}},
      {"phaseOnOffButton", "FEkInputPhase/kPhase", {}, {}, {}, {}},
      // Insert.
      {"cOnOffButton4_2_2", five("Insert", "kInsertOn"), {}, {}, {}, {}},
      {"popupMenu_2_3", "", {}, "NONE", {}, {}},
      {"popupMenu_2_4",
       "FEkChannelInsertInput;08FEkBusInsertInput;0CFEkAUXInsertInput;08FEkMatrixInsertInput;"
       "02FEkStereoInsertInput",
       {},
       "Self",
       {},
       {}},
      {"popupMenu_2_5", five("Insert", "kInsertLocInsert"), {}, "Pre EQ", positions, {}},
      // Pairs.
      {"sc_pair_item01", five("Pair", "kPair"), pairImages, {}, {}, {}},
      {"sc_pair_item", five("Pair", "kPair"), pairImages, {}, {}, {}},
      // Fader panel.
      {"cDial1_11", "FEkInputChannelPan", "CH_19_strip.png", {}, {}, {}},
      {"panTextLabel", {}, {}, "PAN", {}, {}},
      {"CompositeRouter", "FEkInputRouting/", {}, {}, {}, {}},
      {"fPanButton", "FEkInputRouting/kRoutingPan", {}, {}, {}, {}},
      {"stereoButton_sc", "FEkInputRouting/kRoutingStereo", {}, {}, {}, {}},
      {"onButton", five("ChannelOn"), {}, {}, {}, {}},
      {"onButton_Gray", five("ChannelOn"), {}, {}, {}, {}},
      {"soloButton", "FEkSetupSoloChOn/kSoloChOn;1CFEkSetupSoloMasterOn", {}, {}, {}, {}},
      {"faderScaleState", {}, "SC_faderScale0.png;SC_faderScale10.png", {}, {}, {}},
      {"Fader", five("Fader"), {}, {}, {}, {}},
      {"channel_meter", meter("kMeterChannel"), {}, {}, {}, {}},
      {"directButton", "FEkInputRouting/kRoutingDirect", {}, {}, {}, {}},
      {"sourcePopup_2", "FEkDirectOut/kDirectOutIndex", {}, "NONE", {}, {}},
      {"w_auto",
       five("AutoStatus", "kAutoStatus"),
       "CH_20-1.png;CH_20-4.png;CH_20-5.png;CH_20-3.png;CH_20-2.png;CH_20-8.png",
       {},
       {},
       {}},
      {"busToStereoLevDial",
       "FE;08FEkBusToStereo/kBusToStereoLevel;0CFE",
       "CH_19_strip.png",
       {},
       {},
       {}},
      {"busToStereoPanDial",
       "FE;08FEkBusToStereo/kBusToStereoPan;0CFE;",
       "CH_19PAN_strip.png",
       {},
       {},
       {}},
      {"onButton_2", "FE;08FEkBusToStereo/kBusToStereoOn;0CFE;", {}, {}, {}, {}},
      {"matrixBalanceDial",
       "FE;08FE;0CFE;08FEkMatrixBalance/kBalance;02FEkStereoBalance/kBalance",
       "CH_19_strip.png",
       {},
       {},
       {}},
      {"matrixBalanceText", {}, {}, "BAL", {}, {}},
  };
  // One letter for each input group button, radioA to radioP; the string must hold at least as
  // many letters as the loop has turns.
  const char* const inputGroups = "ABCDEFGHIJKLMNOP";
  // The first eight letters are fader groups 1 to 8, the next eight mute groups 1 to 8. With i =
  // 10 the button is radioK and 10 % 8 + 1 = 3, so it gets kInGroupMute3. The undo connections in
  // form_connections.cpp split the letters at the same place.
  for (int i = 0; i < 16; ++i)
    b.push_back({QStringLiteral("radio") + QLatin1Char(inputGroups[i]),
                 QStringLiteral("FEkInputGroup/kInGroup%1%2")
                     .arg(i < 8 ? QStringLiteral("Fader") : QStringLiteral("Mute"))
                     .arg(i % 8 + 1),
                 {},
                 {},
                 {},
                 {}});
  const char* const outputGroups = "QRSTUVWX";
  // Four fader groups, then four mute groups: i = 5 is radioV, with 5 % 4 + 1 = 2, so Mute2. These
  // rows have a segment for every range, unlike radioA to radioP, and the input segment of radioQ
  // is the address that radioA has.
  for (int i = 0; i < 8; ++i)
    b.push_back({QStringLiteral("radio") + QLatin1Char(outputGroups[i]),
                 outputGroup(i < 4 ? "Fader" : "Mute", i % 4 + 1),
                 {},
                 {},
                 {},
                 {}});
  // Each AUX send adds two rows, its dial and its button, so the two kinds alternate in the list.
  // Their addresses have the input segment alone.
  for (int n = 1; n <= 12; ++n) {
    // The dial is bound to the level and takes the send's on parameter as companion: auxDial3 gets
    // kAUX3Level and kAUX3On. The name also leads valueDisplayOf to auxDisplay3.
    b.push_back({QStringLiteral("auxDial%1").arg(n),
                 QStringLiteral("FEkInputAUX/kAUX%1Level").arg(n),
                 gateImages,
                 {},
                 {},
                 QStringLiteral("FEkInputAUX/kAUX%1On").arg(n)});
    // The button is called post but bound to the Pre parameter; go by the address when reading its
    // state.
    b.push_back({QStringLiteral("postButton%1").arg(n),
                 QStringLiteral("FEkInputAUX/kAUX%1Pre").arg(n),
                 {},
                 {},
                 {},
                 {}});
  }
  // One row for each odd n, six in all. The address starts with n itself as two hex digits instead
  // of FE, so it does not follow the channel the window shows. The upper case matters for n = 11,
  // which gives "0BkAUXPair"; it is applied before kAUXPair is added, so that name keeps its small
  // letter.
  for (int n = 1; n <= 11; n += 2)
    b.push_back({QStringLiteral("sc_auxPair%1").arg(n),
                 QString::number(n, 16).rightJustified(2, QLatin1Char('0')).toUpper() +
                     QStringLiteral("kAUXPair"),
                 QStringLiteral("4770_CHax_1-3.png;4770_CHax_1-2.png"),
                 {},
                 {},
                 {}});
  return b;
}

}  // namespace

// The rows are made on the first call and then kept, so the reference stays valid and later calls
// cost nothing. Captions are held untranslated: languageChange hands the same rows to the form
// builder with tr(), which lets them be translated again for another language.
const std::vector<FormBinding>& formBindings() {
  static const std::vector<FormBinding> rows = makeBindings();
  return rows;
}

// The span points into the static array, which outlives the call; an array on the stack would
// leave it dangling.
std::span<const FormProperty> formProperties() {
  // An entry keeps its place across the off, on and tracking lists: CH_6 is first in all three,
  // and RL is first in all three of the second set. Move or insert entries in the three together.
  // The router's own row ends in "FEkInputRouting/" without a parameter; the pattern kRoutingBus%1
  // gives the form of the parameter names for its children.
  static constexpr FormProperty kLists[] = {
      {"CompositeRouter", "offImageList",
       "4120_CH_6-1.png;4130_CH_7-1.png;4140_CH_8-1.png;4150_CH_9-1.png;4160_CH_10-1.png;"
       "4170_CH_11-1.png;4180_CH_12-1.png;4190_CH_13-1.png"},
      {"CompositeRouter", "onImageList",
       "4122_CH_6-3.png;4132_CH_7-3.png;4142_CH_8-3.png;4152_CH_9-3.png;4162_CH_10-3.png;"
       "4172_CH_11-3.png;4182_CH_12-3.png;4192_CH_13-3.png"},
      {"CompositeRouter", "trackingImageList",
       "4121_CH_6-2.png;4131_CH_7-2.png;4141_CH_8-2.png;4151_CH_9-2.png;4161_CH_10-2.png;"
       "4171_CH_11-2.png;4181_CH_12-2.png;4191_CH_13-2.png;4192_CH_13-3.png"},
      {"CompositeRouter", "offImageList2",
       "LY_RLOff_big.png;LY_RROff_big.png;LY_RLsOff_big.png;LY_RRsOff_big.png;LY_RCOff_big.png;"
       "LY_RBsOff_big.png;LY_RLfeOff_big.png;LY_RSOff_big.png"},
      {"CompositeRouter", "onImageList2",
       "LY_RLON_big.png;LY_RROn_big.png;LY_RLsOn_big.png;LY_RRsOn_big.png;LY_RCOn_big.png;"
       "LY_RBsOn_big.png;LY_RLfeOn_big.png;LY_RSOn_big.png"},
      {"CompositeRouter", "trackingImageList2",
       "LY_RLDown_big.png;LY_RRDown_big.png;LY_RLsDown_big.png;LY_RRsDown_big.png;"
       "LY_RCDown_big.png;LY_RBsDown_big.png;LY_RLfeDown_big.png;LY_RSDown_big.png"},
      {"CompositeRouter", "childNamedAddressPrefix", "kRoutingBus%1"},
  };
  return kLists;
}

}  // namespace channel
