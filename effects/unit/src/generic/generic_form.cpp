// The generic effect editor's widget tree, named addresses and connections. Geometry is x, y,
// width, height within the parent; a panel created later lies above earlier siblings where they
// overlap (the panels that share a place never show together).
#include "generic_form.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace generic {

namespace {

using widgets::FormRow;

// The panels and their children, without the dial groups.
const FormRow kPanels[] = {
    {"soloGroup", "QFrame", "", {556, 286, 118, 52}, "bgpix=15058_EE_108.png"},
    {"lowToggle", "CToggleControl", "soloGroup", {11, 27, 25, 14},
     "pathPrefix=images/ operation=Simple trackingState=7411_EE_28-2.png imageList=7410_EE_28-1.png;7412_EE_28-3.png"},
    {"midToggle", "CToggleControl", "soloGroup", {46, 27, 25, 14},
     "pathPrefix=images/ operation=Simple trackingState=7421_EE_29-2.png imageList=7420_EE_29-1.png;7422_EE_29-3.png"},
    {"highToggle", "CToggleControl", "soloGroup", {81, 27, 25, 14},
     "pathPrefix=images/ operation=Simple trackingState=7431_EE_30-2.png imageList=7430_EE_30-1.png;7432_EE_30-3.png"},

    {"rightDialBank", "QFrame", "", {290, 110, 224, 340}, "origin=ancestor focus=click"},
    {"leftDialBank", "QFrame", "", {20, 110, 224, 340}, "origin=ancestor focus=click"},

    {"radioButtonGroup", "QButtonGroup", "", {96, 24, 130, 60}, "origin=ancestor focus=click"},
    {"effect_1", "CRadioButton", "radioButtonGroup", {12, 11, 18, 14},
     "size=18,14 onValue=0 images=7010_EE_1-1-1.png/7011_EE_1-1-2.png/7012_EE_1-1-3.png"},
    {"effect_2", "CRadioButton", "radioButtonGroup", {40, 11, 18, 14},
     "size=18,14 onValue=1 images=7020_EE_1-2-1.png/7021_EE_1-2-2.png/7022_EE_1-2-3.png"},
    {"effect_3", "CRadioButton", "radioButtonGroup", {68, 11, 18, 14},
     "size=18,14 onValue=2 images=7030_EE_1-3-1.png/7031_EE_1-3-2.png/7032_EE_1-3-3.png"},
    {"effect_4", "CRadioButton", "radioButtonGroup", {96, 11, 18, 14},
     "size=18,14 onValue=3 images=7040_EE_1-4-1.png/7041_EE_1-4-2.png/7042_EE_1-4-3.png"},
    {"effect_5", "CRadioButton", "radioButtonGroup", {12, 33, 18, 14},
     "size=18,14 onValue=4 images=7050_EE_1-5-1.png/7051_EE_1-5-2.png/7052_EE_1-5-3.png"},
    {"effect_6", "CRadioButton", "radioButtonGroup", {40, 33, 18, 14},
     "size=18,14 onValue=5 images=7060_EE_1-6-1.png/7061_EE_1-6-2.png/7062_EE_1-6-3.png"},
    {"effect_7", "CRadioButton", "radioButtonGroup", {68, 33, 18, 14},
     "size=18,14 onValue=6 images=7070_EE_1-7-1.png/7071_EE_1-7-2.png/7072_EE_1-7-3.png"},
    {"effect_8", "CRadioButton", "radioButtonGroup", {96, 33, 18, 14},
     "size=18,14 onValue=7 images=7080_EE_1-8-1.png/7081_EE_1-8-2.png/7082_EE_1-8-3.png"},

    {"mix_bypass", "QFrame", "", {556, 343, 81, 105}, "bgpix=EE_mixBalance.png"},
    {"mixBalanceGroup", "QFrame", "mix_bypass", {9, 38, 60, 70}, "origin=ancestor"},
    {"mixBalanceLabel", "CLabelDisplay", "mixBalanceGroup", {9, 1, 44, 13}, "display"},
    {"mixBalanceDial", "CDial", "mixBalanceGroup", {11, 17, 37, 37}, "dial imageList=CH_19_strip.png pathPrefix=images/ tableId=0"},
    {"bypassButton", "COnOffButton", "mix_bypass", {21, 20, 36, 14},
     "images=7110_EE_7-1.png/7111_EE_7-2.png/7112_EE_7-3.png"},

    {"libraryGroup", "QFrame", "", {240, 22, 277, 61}, "bgpix=15000_EE_title.png focus=click"},
    {"ge_libraryButton", "COnOffButton", "libraryGroup", {219, 11, 38, 14},
     "library"},
    {"ge_libraryButtonDisable", "QLabel", "libraryGroup", {219, 11, 38, 14},
     "cover"},
    {"effectNameEdit", "CNameEditor", "libraryGroup", {91, 11, 118, 14},
     "displaycolours font=3 focus=click acceptDrops=0 dragEnabled=0 frame=0 maxLength=16"},
    {"effectLabel2", "QLabel", "libraryGroup", {205, 36, 54, 13}, "display origin=parent font=3 alignment=center"},
    {"effectLabel1", "QLabel", "libraryGroup", {89, 36, 110, 13}, "display origin=parent font=3 indent=3"},

    {"validMessageBox", "QLabel", "", {280, 36, 220, 30}, "fg=255,255,255 origin=ancestor"},

    {"tempoGroup", "QFrame", "", {644, 343, 139, 105}, "minimumSize=139,105 bgpix=15050_EE_100.png"},
    {"tempoBPMLabel", "CLabelDisplay", "tempoGroup", {14, 40, 44, 13}, "display"},
    {"tempoBPMDial", "CDial", "tempoGroup", {17, 57, 37, 37}, "dial imageList=CH_19_strip.png pathPrefix=images/"},
    {"tempoTapTempoButton", "CToggleControl", "tempoGroup", {71, 70, 49, 14},
     "pathPrefix=images/ operation=Push imageList=7210_EE_12-1.png;7212_EE_12-3.png"},
    {"tempoMIDIClockButton", "CToggleControl", "tempoGroup", {71, 40, 49, 14},
     "pathPrefix=images/ operation=Simple trackingState=7220_EE_13-2.png imageList=7220_EE_13-1.png;7222_EE_13-3.png"},

    {"radioButtonGroupHalvern", "QButtonGroup", "", {92, 23, 138, 58},
     "bgpix=GE_HalvernEffectNo.png focus=click"},
    {"hlvn_effect_1", "CRadioButton", "radioButtonGroupHalvern", {16, 22, 18, 14},
     "size=18,14 onValue=0 images=7010_EE_1-1-1.png/7011_EE_1-1-2.png/7012_EE_1-1-3.png"},
    {"hlvn_effect_2", "CRadioButton", "radioButtonGroupHalvern", {44, 22, 18, 14},
     "size=18,14 onValue=1 images=7020_EE_1-2-1.png/7021_EE_1-2-2.png/7022_EE_1-2-3.png"},
    {"hlvn_effect_3", "CRadioButton", "radioButtonGroupHalvern", {72, 22, 18, 14},
     "size=18,14 onValue=2 images=7030_EE_1-3-1.png/7031_EE_1-3-2.png/7032_EE_1-3-3.png"},
    {"hlvn_effect_4", "CRadioButton", "radioButtonGroupHalvern", {100, 22, 18, 14},
     "size=18,14 onValue=3 images=7040_EE_1-4-1.png/7041_EE_1-4-2.png/7042_EE_1-4-3.png"},

    {"triggerGroup", "QFrame", "", {556, 263, 152, 75}, "bgpix=15070.png"},
    {"resetButton", "CToggleControl", "triggerGroup", {88, 35, 49, 14},
     "pathPrefix=images/ operation=Push imageList=7450.png;7452.png"},
    {"triggerButton", "CToggleControl", "triggerGroup", {15, 35, 49, 14},
     "pathPrefix=images/ operation=Push imageList=7440.png;7442.png"},

    {"smallMeter", "QFrame", "", {556, 27, 229, 127}, "bgpix=15005_EE_02.png"},
    {"effect_small_meter_1", "CMeter", "smallMeter", {54, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"effect_small_meter_2", "CMeter", "smallMeter", {70, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"FxChInfoLabel_s", "QLabel", "smallMeter", {56, 109, 40, 10}, "fg=143,161,203 bg=0,0,0 font=3"},

    {"GR", "QFrame", "", {556, 154, 149, 127}, "bgpix=15054_EE_104.png"},
    {"effect_GR_meter_1", "CMeter", "GR", {54, 20, 8, 85},
     "meterImage=Meter_GR_effect.png reductionImage=Meter_GR_effect.png reductionMode=1"},
    {"effect_GR_meter_2", "CMeter", "GR", {70, 20, 8, 85},
     "meterImage=Meter_GR_effect.png reductionImage=Meter_GR_effect.png reductionMode=1"},
    {"effect_GR_meter_3", "CMeter", "GR", {86, 20, 8, 85},
     "meterImage=Meter_GR_effect.png reductionImage=Meter_GR_effect.png reductionMode=1"},

    {"GR_51", "QButtonGroup", "", {556, 154, 229, 127}, "bgpix=15061_EE_110.png"},
    {"lrRadio", "CRadioButton", "GR_51", {157, 26, 30, 15},
     "onValue=0 images=7350_EE_24-1.png/7351_EE_24-2.png/7352_EE_24-3.png"},
    {"lsrsRadio", "CRadioButton", "GR_51", {157, 50, 30, 15},
     "onValue=1 images=7360_EE_25-1.png/7361_EE_25-2.png/7362_EE_25-3.png"},
    {"cRadio", "CRadioButton", "GR_51", {157, 74, 30, 15},
     "onValue=2 images=7370_EE_26-1.png/7371_EE_26-2.png/7372_EE_26-3.png"},
    {"lfeRadio", "CRadioButton", "GR_51", {157, 98, 30, 15},
     "onValue=3 images=7380_EE_27-1.png/7381_EE_27-2.png/7382_EE_27-3.png"},
    {"effect_GR51_meter_1", "CMeter", "GR_51", {54, 20, 8, 85},
     "meterImage=Meter_GR_effect.png reductionImage=Meter_GR_effect.png reductionMode=1"},
    {"effect_GR51_meter_2", "CMeter", "GR_51", {70, 20, 8, 85},
     "meterImage=Meter_GR_effect.png reductionImage=Meter_GR_effect.png reductionMode=1"},
    {"effect_GR51_meter_3", "CMeter", "GR_51", {86, 20, 8, 85},
     "meterImage=Meter_GR_effect.png reductionImage=Meter_GR_effect.png reductionMode=1"},

    {"rev51Group", "QFrame", "", {556, 164, 229, 111}, "bgpix=15056_EE_106.png"},
    {"posSurround", "CSurround", "rev51Group", {10, 31, 65, 65},
     "m_imageBgnd=15060_EE_17-1.png m_imageMain=7310_EE_17-2.png surroundKind=FxSurr"},
    {"erSurround", "CSurround", "rev51Group", {82, 31, 65, 65},
     "m_imageBgnd=15060_EE_17-1.png m_imageMain=7310_EE_17-2.png surroundKind=FxSurr"},
    {"revSurround", "CSurround", "rev51Group", {154, 31, 65, 65},
     "m_imageBgnd=15060_EE_17-1.png m_imageMain=7310_EE_17-2.png surroundKind=FxSurr"},

    {"largeMeter", "QFrame", "", {556, 27, 229, 127}, "bgpix=15005_EE_08.png"},
    {"effect_large_meter_1", "CMeter", "largeMeter", {54, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"effect_large_meter_2", "CMeter", "largeMeter", {70, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"effect_large_meter_3", "CMeter", "largeMeter", {86, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"effect_large_meter_4", "CMeter", "largeMeter", {102, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"effect_large_meter_5", "CMeter", "largeMeter", {118, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"effect_large_meter_6", "CMeter", "largeMeter", {134, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"effect_large_meter_7", "CMeter", "largeMeter", {150, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"effect_large_meter_8", "CMeter", "largeMeter", {166, 19, 8, 84},
     "meterImage=Meter_effect.png reductionImage=Meter_SampleGreen.png"},
    {"FxChInfoLabel_l", "QLabel", "largeMeter", {56, 109, 140, 10}, "fg=143,161,203 bg=0,0,0 font=3"},

    {"radioInOutMeterGroup", "QButtonGroup", "", {556, 12, 92, 14}, "bgpix=EE_InOutMeter.png"},
    {"FxInMeter", "CRadioButton", "radioInOutMeterGroup", {4, 0, 38, 14},
     "size=38,14 onValue=0 images=EE_InMeter-1.png/EE_InMeter-2.png/EE_InMeter-3.png"},
    {"FxOutMeter", "CRadioButton", "radioInOutMeterGroup", {50, 0, 38, 14},
     "size=38,14 onValue=1 images=EE_OutMeter-1.png/EE_OutMeter-2.png/EE_OutMeter-3.png"},

    {"PellixGroup", "QFrame", "", {644, 343, 139, 105}, "bgpix=EE_Pellix.png"},
    {"PellixTypeGroup", "QButtonGroup", "PellixGroup", {16, 56, 101, 41}, "origin=parent"},
    {"DriveButton", "CRadioButton", "PellixTypeGroup", {29, 3, 49, 14},
     "onValue=1 images=EE_Drive_Off.png/EE_Drive_Down.png/EE_Drive_On.png"},
    {"CleanButton", "CRadioButton", "PellixTypeGroup", {29, 24, 49, 14},
     "onValue=0 images=EE_Clean_Off.png/EE_Clean_Down.png/EE_Clean_On.png"},
    {"FlatButton", "CToggleControl", "PellixGroup", {45, 10, 49, 14},
     "pathPrefix=images/ operation=Push imageList=EE_Flat_Off.png;EE_Flat_Down.png;EE_Flat_On.png"},

    {"FRotGroup", "QFrame", "", {644, 343, 139, 105}, "bgpix=EE_FieldRotation.png"},
    {"FRotButtonGroup", "QButtonGroup", "FRotGroup", {16, 56, 101, 41}, "origin=parent"},
    {"CAVButton", "CRadioButton", "FRotButtonGroup", {29, 3, 49, 14},
     "onValue=0 images=EE_CAV_Off.png/EE_CAV_Down.png/EE_CAV_On.png"},
    {"CleanButton_2", "CRadioButton", "FRotButtonGroup", {29, 24, 49, 14},
     "onValue=1 images=EE_CLV_Off.png/EE_CLV_Down.png/EE_CLV_On.png"},

    {"plyRecGroup", "QFrame", "", {556, 263, 152, 75}, "bgpix=15052_EE_102.png"},
    {"recordButton", "CToggleControl", "plyRecGroup", {88, 26, 36, 18},
     "pathPrefix=images/ operation=Push undoEnable=0 trackingState=7250_EE_14-2.png imageList=7250_EE_14-1.png;7252_EE_14-3.png"},
    {"playButton", "CToggleControl", "plyRecGroup", {28, 26, 36, 18},
     "pathPrefix=images/ operation=Push undoEnable=0 trackingState=7261_EE_15-2.png imageList=7260_EE_15-1.png;7261_EE_15-3.png"},
    {"FrzprogressBar", "QProgressBar", "plyRecGroup", {15, 55, 122, 10},
     "fg=255,255,255 bg=0,0,0 textVisible=0 maximum=262143 value=0"},
};

// The rows of the dial groups, each bank's after its bank: texts made once, kept for the rows.
class DialGroupRows {
 public:
  // Flattens the form into one list. Every row of kPanels is copied in order, and directly after
  // each bank's row come that bank's 16 groups of four rows, 128 rows in all for groups 1 to 32. A
  // parent therefore stands before its children throughout the generated part. The order of the
  // list carries meaning: it decides which siblings lie on top, and makeButtonGroups numbers the
  // buttons by it, so moving a row can change both the look and the button ids.
  DialGroupRows() {
    // The loop walks kPanels while addGroup appends to m_rows. The two are separate, so the
    // growing vector may move its rows without disturbing the loop or the reference it holds.
    for (const FormRow& row : kPanels) {
      m_rows.push_back(row);
      // The right bank (groups 17-32) is made first.
      if (std::string_view(row.name) == "rightDialBank")
        for (int n = kGroupsPerBank + 1; n <= kDialGroups; ++n) addGroup(n, row.name);
      // The string_view compares the characters of the name, where comparing the bare pointers
      // would compare addresses. Groups 1 to 16 go under this bank. If a bank's row were renamed
      // in kPanels without changing the test here, its groups would silently be missing from the
      // form, and the editor would report their dials and labels only as failed connections.
      if (std::string_view(row.name) == "leftDialBank")
        for (int n = 1; n <= kGroupsPerBank; ++n) addGroup(n, row.name);
    }
  }
  // A view, not a copy: it stays good as long as this object lives and m_rows is not changed. Rows
  // are added only in the constructor, so no later call can move them.
  std::span<const FormRow> rows() const { return m_rows; }

 private:
  // Stores a made-up name and returns a pointer to its characters for use in a row. Appending to a
  // deque leaves the existing strings where they are, so earlier pointers stay good. In a vector
  // they would not: short names such as "dial_17" are commonly held inside the string object
  // itself, and would move with it when the vector grew.
  const char* text(std::string value) { return m_texts.emplace_back(std::move(value)).c_str(); }
  // Adds the four rows of group n: the frame, then its text label, value label and dial as
  // children. For n = 17 under rightDialBank the names are dialGroup_17, textLabel_17,
  // valueLabel_17 and dial_17. The editor builds the same names from the number, in languageChange
  // to reset the text label and in makeConnections to join the dial to its value label, so a
  // prefix changed here has to change there as well.
  void addGroup(int n, const char* bank) {
    const std::string number = std::to_string(n);
    const QRect g = dialGroupGeometry(n);
    // Kept in a variable because the name is used four times: as the frame's own name and as the
    // parent of the three rows below. The frame's row is pushed first, so the parent is already in
    // the list when its children follow.
    const char* group = text("dialGroup_" + number);
    m_rows.push_back({group, "QFrame", bank, {g.x(), g.y(), g.width(), g.height()},
                      "pangroup bgpix=15042_EE_31-2.png"});
    // The places of the children are relative to the frame of 46 by 75. Both labels are 44 wide at
    // x = 1, which leaves one pixel on either side. The text label covers y 1 to 13 and the value
    // label y 15 to 27, and the dial of 37 by 37 begins at y = 32 and ends at 68, inside the
    // frame.
    m_rows.push_back({text("textLabel_" + number), "QLabel", group, {1, 1, 44, 13},
                      "fg=255,255,255 bg=0,0,0 alignment=center"});
    m_rows.push_back({text("valueLabel_" + number), "CLabelDisplay", group, {1, 15, 44, 13},
                      "display"});
    m_rows.push_back({text("dial_" + number), "CDial", group, {4, 32, 37, 37},
                      "dial imageList=CH_19_strip.png pathPrefix=images/"});
  }

  std::deque<std::string> m_texts;  // a deque keeps the texts in place as it grows
  // The generated rows point at names held in m_texts, so the two members belong together. A copy
  // of this object would have rows that still point into the original's texts; the one object in
  // formRows is never copied.
  std::vector<FormRow> m_rows;
};

// Pairs a control's name with its memory address; languageChange walks the table and sets each
// one. An address may appear more than once. Radio buttons of one choice share theirs and differ
// by their onValue: lrRadio, lsrsRadio, cRadio and lfeRadio all use kEffectGRSelect with values 0
// to 3. Panels may share one as well: kEffectParam30 serves lowToggle and also CAVButton and
// CleanButton_2, and the small and large meters both read kMeterOut1 and kMeterOut2. The dials of
// the 32 groups are not listed, because their addresses depend on the effect and are bound at run
// time.
constexpr FormBinding kBindings[] = {
    {"lowToggle", "FEkEffect/kEffectParam30"},
    {"midToggle", "FEkEffect/kEffectParam31"},
    {"highToggle", "FEkEffect/kEffectParam32"},
    {"mixBalanceDial", "00kEffect/kEffectMix"},
    {"bypassButton", "FEkEffect/kEffectBypass"},
    {"tempoBPMDial", ""},
    {"tempoTapTempoButton", ""},
    {"tempoMIDIClockButton", "FEkBackupEffect/kEffectMidiClkFlag"},
    {"effect_small_meter_1", "FEkMeterEffectRaw/kMeterOut1"},
    {"effect_small_meter_2", "FEkMeterEffectRaw/kMeterOut2"},
    {"effect_GR_meter_1", "FEkMeterEffectRaw/kMeterGR1"},
    {"effect_GR_meter_2", "FEkMeterEffectRaw/kMeterGR2"},
    {"effect_GR_meter_3", "FEkMeterEffectRaw/kMeterGR3"},
    {"lrRadio", "FEkBackupEffect/kEffectGRSelect"},
    {"lsrsRadio", "FEkBackupEffect/kEffectGRSelect"},
    {"cRadio", "FEkBackupEffect/kEffectGRSelect"},
    {"lfeRadio", "FEkBackupEffect/kEffectGRSelect"},
    {"effect_GR51_meter_1", "FEkMeterEffectRaw/kMeterGR1"},
    {"effect_GR51_meter_2", "FEkMeterEffectRaw/kMeterGR2"},
    {"effect_GR51_meter_3", "FEkMeterEffectRaw/kMeterGR3"},
    {"posSurround", "FEkEffect/kEffectParam10"},
    {"erSurround", "FEkEffect/kEffectParam13"},
    {"revSurround", "FEkEffect/kEffectParam17"},
    {"effect_large_meter_1", "FEkMeterEffectRaw/kMeterOut1"},
    {"effect_large_meter_2", "FEkMeterEffectRaw/kMeterOut2"},
    {"effect_large_meter_3", "FEkMeterEffectRaw/kMeterOut3"},
    {"effect_large_meter_4", "FEkMeterEffectRaw/kMeterOut4"},
    {"effect_large_meter_5", "FEkMeterEffectRaw/kMeterOut5"},
    {"effect_large_meter_6", "FEkMeterEffectRaw/kMeterOut6"},
    {"effect_large_meter_7", "FEkMeterEffectRaw/kMeterOut7"},
    {"effect_large_meter_8", "FEkMeterEffectRaw/kMeterOut8"},
    {"FxInMeter", "FEkBackupEffect/kEffectMeterPos"},
    {"FxOutMeter", "FEkBackupEffect/kEffectMeterPos"},
    {"DriveButton", "FEkEffect/kEffectParam27"},
    {"CleanButton", "FEkEffect/kEffectParam27"},
    {"CAVButton", "FEkEffect/kEffectParam30"},
    {"CleanButton_2", "FEkEffect/kEffectParam30"},
    {"recordButton", "FEkBackupEffect/kEffectRecFlag"},
    {"playButton", "FEkBackupEffect/kEffectPlayFlag"},
    {"effect_1", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"effect_2", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"effect_3", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"effect_4", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"effect_5", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"effect_6", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"effect_7", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"effect_8", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"hlvn_effect_1", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"hlvn_effect_2", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"hlvn_effect_3", "00kBackupKeySelect/kKeySelectEffUnit"},
    {"hlvn_effect_4", "00kBackupKeySelect/kKeySelectEffUnit"},
};

constexpr char kWindow[] = "";

// Signals and slots are given as text, so the compiler does not check them: a misspelt signature
// shows up only at run time, as an entry in buildProblems(). An end given as kWindow is the editor
// itself. Links can form a chain: elapsedBPM sets tempoBPMDial, and the dial's textualValueChange
// then writes tempoBPMLabel, so the label follows the dial whether a tap or the user moved it.
// playButton has two rows because pressing and releasing it are handled separately, while the
// other push buttons act on the press alone.
constexpr FormLink kLinks[] = {
    {"tempoTapTempoButton", "pressed()", kWindow, "tapTime()"},
    {kWindow, "elapsedBPM(int)", "tempoBPMDial", "setValue(int)"},
    {"ge_libraryButton", "clicked()", kWindow, "doLibrary()"},
    {"triggerButton", "pressed()", kWindow, "AutoPanTriggerEvent()"},
    {"resetButton", "pressed()", kWindow, "AutoPanResetEvent()"},
    {"recordButton", "pressed()", kWindow, "FreezeRecEvent()"},
    {"playButton", "pressed()", kWindow, "FreezePlayPressEvent()"},
    {"playButton", "released()", kWindow, "FreezePlayReleaseEvent()"},
    {"FlatButton", "pressed()", kWindow, "handle_PellixdoFlat()"},
    {"mixBalanceDial", "textualValueChange(QString)", "mixBalanceLabel", "setText(QString)"},
    {"tempoBPMDial", "textualValueChange(QString)", "tempoBPMLabel", "setText(QString)"},
};

}  // namespace

// Gives the place of group n within its bank, not within the window. n counts from 1 to 32; 0
// would give a negative column and so a place outside the bank.
QRect dialGroupGeometry(int n) {
  // Zero-based index within the bank, so both banks get the same layout: groups 1 and 17 give 0,
  // groups 16 and 32 give 15.
  const int k = (n - 1) % kGroupsPerBank;
  // Four columns, filled row by row. The steps of 52 and 81 are the group's 46 by 75 plus a gap of
  // 6. Group 22 has k = 5, hence column 1 and row 1, and lies at 63,92; with the right bank at
  // 290,110 that is 353,202 in the window. The last group, k = 15, lies at 167,254 and ends at 213
  // and 329, which leaves the same margin of 11 in the bank of 224 by 340 as at the top left.
  return QRect(11 + 52 * (k % 4), 11 + 81 * (k / 4), 46, 75);
}

std::span<const widgets::FormRow> formRows() {
  // Made on the first call and kept until the program ends, so the returned rows and the names
  // they point at stay good for every caller. The editor asks for the rows once to build the form
  // and again for each button group, and a second window uses the same list; none of these calls
  // makes the texts anew.
  static const DialGroupRows rows;
  return rows.rows();
}

std::span<const FormBinding> formBindings() {
  // The array is a constant with static lifetime, so the view never dangles and may be kept. The
  // rows are handed out in table order, which is the order the addresses are set in.
  return kBindings;
}

std::span<const FormLink> formLinks() {
  // Also a view of a constant array. makeConnections makes the links in this order, and Qt calls
  // the slots joined to one signal in the order they were connected, so a second row for the same
  // signal would run after the first.
  return kLinks;
}

}  // namespace generic
