// A sheet of the effect editor controls, each at several values, bound to a live model over an
// editor's panel, with the indicators and labels their editors feed: saved as controls_sheet.png
// in the build folder (at twice its size), to be looked at by eye. The test also checks what it
// can of the look (each face drawn from its strip where the value puts it) and that the refresh
// of every control, after the console changed all their parameters, wrote nothing back.
#include "effect_fixture.h"

#include <effectcontrols/button_group.h>
#include <effectcontrols/combo_box_images.h>
#include <effectcontrols/dial_high_precision.h>
#include <effectcontrols/dial_switch.h>
#include <effectcontrols/edit_digit.h>
#include <effectcontrols/edit_pan.h>
#include <effectcontrols/edit_slider.h>
#include <effectcontrols/fader_images.h>
#include <effectcontrols/fader_tune.h>
#include <effectcontrols/indicator.h>
#include <effectcontrols/on_off_button_images.h>
#include <effectcontrols/radio_button_images.h>
#include <effectcontrols/show_digit.h>
#include <effectcontrols/surround_panel2.h>
#include <effectcontrols/toggle_control_images.h>

#include <memory/effect_disp.h>

#include <windowlook/window_look.h>

#include <QFileInfo>
#include <QLabel>
#include <QPainter>

namespace {

using namespace controltest;
using namespace effecttest;

// The units the three columns show, and what each holds: low, middle, high.
constexpr int kUnits[] = {0, 1, 2};
const QColor kPanelColour(44, 40, 38);

// Effect parameters of the units' default types.
constexpr int kDepth = effectParam(6);     // 0..100
constexpr int kRate = effectParam(5);      // 0..10, off at 0
constexpr int kDistance = effectParam(8);  // 0..101
constexpr int kScale = effectParam(10);    // 0..100
constexpr int kSpeed = effectParam(12);    // 0..120, centre 60

// Parameter names count from 1, hence the + 1: the id kEffectParam1 gives "kEffectParam1".
// Controls in all three columns share the address; assignServerChannel later gives each its unit.
QString address(int param) {
  return QStringLiteral("FEkEffect/kEffectParam%1").arg(param - mem::kEffectParam1 + 1);
}

QPixmap panelArtwork(QSize size) {
  QPixmap art(size);
  art.fill(kPanelColour);
  QPainter p(&art);
  p.setPen(QColor(120, 112, 100));
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the size is
  // reduced by one to keep the right and bottom edges on the picture.
  p.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
  // The four lines separate the bands of controls; their heights must move with the positions
  // given to the controls below.
  p.drawLine(8, 128, size.width() - 8, 128);
  p.drawLine(8, 256, size.width() - 8, 256);
  p.drawLine(8, 340, size.width() - 8, 340);
  p.drawLine(8, 456, size.width() - 8, 456);
  return art;
}

// The panel owns the label. The pointer is returned so that callers can connect a control's text
// signal to it.
QLabel* labelFor(QWidget* panel, QRect where, const QString& text = QString()) {
  auto* label = new QLabel(text, panel);
  label->setGeometry(where);
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(235, 225, 205));
  label->setPalette(palette);
  QFont font = label->font();
  // A size in pixels does not depend on the screen's resolution, so the text keeps fitting the
  // labels, most of which are 12 pixels high.
  font.setPixelSize(9);
  label->setFont(font);
  return label;
}

// An indicator over the LCD background with the dot font, held up as while hovered.
CIndicator* indicatorFor(QWidget* panel, QPoint at) {
  auto* indicator = new CIndicator(panel);
  const QPixmap back = widgets::loadControlPixmap(QStringLiteral("dph_Fontback_top.png"));
  // Takes the size of the background picture, so the brush set below covers the indicator once
  // without tiling.
  indicator->setGeometry(QRect(at, back.size()));
  QPalette palette = indicator->palette();
  palette.setBrush(QPalette::Window, QBrush(back));
  indicator->setPalette(palette);
  indicator->setFontImage(widgets::loadControlPixmap(QStringLiteral("dph_Font_top.png")));
  // The glyph check near the end of the test reads the first character at this same (3, 2).
  indicator->setFontOffset(QPoint(3, 2));
  return indicator;
}

// The display table of an effect parameter: its display position on the unit's effect page.
int effectTable(const TMemAPI& api, int unit, int param) {
  // The position is looked up by the effect type the unit holds now, so the type must be in the
  // model before this is called.
  const auto type = static_cast<int>(api.getIndParam(mem::kEffect, mem::kEffectType, unit, 0));
  const mem::FX_MEMAPI_ADR where{mem::kEffect, static_cast<uint32_t>(param)};
  mem::FX_ADR2POS positions{mem::kFxNoPos, mem::kFxNoPos};
  // One address is asked for, so any result but 1 means it has no position, and 0 is returned in
  // place of a table id.
  if (mem::fx_cnvAdrToDispPos(type, &where, &positions) != 1) return 0;
  return 0x1000 + positions.first;
}

// Both sides of the picture comparisons are brought to RGB32, since QImage equality also depends
// on the format.
QImage cellOf(const QString& image, QRect cell) {
  return widgets::loadControlPixmap(image).toImage().convertToFormat(QImage::Format_RGB32).copy(
      cell);
}

// The second set of controls: edit fields, buttons, switches, the combo box and the surround
// panels, below the first.
struct SecondSet {
  std::vector<CEditSlider*> fields;   // over the depth, in per cent
  std::vector<CEditDigit*> digits;    // over the rate
  std::vector<CEditPan*> pans;        // fed as their editors feed them
  std::vector<COnOffButtonImages*> keys;   // the delay key, then the foot switch, per unit
  std::vector<CRadioButtonImages*> radios;  // over unit 0's rate
  std::vector<CToggleControlImages*> levers;  // the on/off levers, then the mode switch
  // Unbound; box i is set to item i by hand.
  std::vector<CComboBoxImages*> combos;
  // Unbound; given modes 1, 0 and 3 by hand.
  std::vector<CSurroundPanel2*> surrounds;
  // Parent of the radio buttons. The group gets the unit, not the single buttons.
  CButtonGroup* group = nullptr;
};

QFont smallFont(QFont font) {
  font.setPixelSize(9);
  return font;
}

// The edit fields' text colour in the effect editors.
void editColours(QWidget* field) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::WindowText, QColor(174, 199, 255));
  field->setPalette(palette);
}

// Creates the controls as children of panel, which owns them; the returned set holds plain
// pointers valid while the panel lives. The order of the insertions matters, because the test
// finds a control's unit by its index: keys 0 to 2 are delay keys, 3 to 5 foot switches, and
// levers 0 to 2 are bound while 3 and 4 are not.
SecondSet placeSecondSet(QWidget& panel) {
  SecondSet set;
  for (int i = 0; i < 3; ++i) {
    auto* field = new CEditSlider(&panel);
    field->setGeometry(16 + 48 * i, 348, 40, 14);
    field->setFont(smallFont(field->font()));
    editColours(field);
    // No decimals, followed by the "%" label: a depth of 50 reads "50%".
    field->setFormatLabel(QStringLiteral("%0.0f"));
    field->setValueLabel(QStringLiteral("%"));
    field->setRangeDiv(1);
    field->setNamedAddress(address(kDepth));
    set.fields.push_back(field);

    auto* digit = new CEditDigit(&panel);
    digit->setGeometry(170 + 28 * i, 348, 17, 13);
    digit->setDigitImage(widgets::loadControlPixmap(QStringLiteral("atdp_txt_tcd.png")));
    digit->setNamedAddress(address(kRate));
    set.digits.push_back(digit);

    auto* pan = new CEditPan(&panel);
    pan->setGeometry(270 + 40 * i, 348, 32, 12);
    pan->setFont(smallFont(pan->font()));
    editColours(pan);
    pan->setCenterImage(widgets::loadControlPixmap(QStringLiteral("rmer_txt_cen.png")));
    set.pans.push_back(pan);

    auto* key = new COnOffButtonImages(&panel);
    key->setImage(widgets::loadControlPixmap(QStringLiteral("rmer_psw_dly.png")));
    key->move(16 + 40 * i, 386);
    key->setNamedAddress(QStringLiteral("FEkEffect/kEffectBypass"));
    set.keys.push_back(key);

    auto* lever = new CToggleControlImages(&panel);
    lever->setImage(widgets::loadControlPixmap(QStringLiteral("dph_Sw_onoff_A.png")));
    lever->setnSubImages(3);
    lever->setOperation(CToggleControlImages::VerticalSwitch);
    // A QRect made of two points includes both corners, so this area is 22 pixels wide and 35
    // high.
    lever->setEffective(QRect(QPoint(0, 15), QPoint(21, 49)));
    lever->move(440 + 30 * i, 386);
    lever->setNamedAddress(QStringLiteral("FEkEffect/kEffectBypass"));
    set.levers.push_back(lever);

    auto* combo = new CComboBoxImages(&panel);
    combo->setGeometry(630 + 48 * i, 386, 40, 12);
    combo->setItemImage(widgets::loadControlPixmap(QStringLiteral("atdp_pdm_kmh.png")));
    combo->setCurrentItem(i);
    set.combos.push_back(combo);

    auto* surround = new CSurroundPanel2(&panel);
    surround->setImage(widgets::loadControlPixmap(QStringLiteral("issp_bak_srr.png")));
    surround->move(16 + 126 * i, 468);
    // Modes 1, 0 and 3 show frames 0, 1 and 2, so the three panels between them cover the whole
    // strip.
    surround->changeSurroundMode(i == 0 ? 1 : i == 1 ? 0 : 3);
    set.surrounds.push_back(surround);
  }
  // A loop of its own, so that the foot switches follow all three delay keys in set.keys.
  for (int i = 0; i < 3; ++i) {
    auto* foot = new COnOffButtonImages(&panel);
    foot->setImage(widgets::loadControlPixmap(QStringLiteral("pel1_Sw_Foot4.png")));
    foot->setnSubImages(4);
    // Reversed, the switch shows frame 2 of its four when off and frame 0 when on.
    foot->setReverse(true);
    foot->setEffective(QRect(QPoint(1, 23), QPoint(31, 53)));
    foot->move(140 + 52 * i, 386);
    foot->setNamedAddress(QStringLiteral("FEkEffect/kEffectBypass"));
    set.keys.push_back(foot);
  }
  // The pan's centre is 63, so 50 reads L13 (63 - 50), 63 reads CENTER and 126 reads R63 (126 -
  // 63).
  const int pans[] = {50, 63, 126};
  for (int i = 0; i < 3; ++i) set.pans[size_t(i)]->setValue(pans[i]);
  // Two unbound mode switches, off above and on 22 pixels below, so the sheet shows both states
  // without a parameter behind them.
  for (bool on : {false, true}) {
    auto* mode = new CToggleControlImages(&panel);
    mode->setImage(widgets::loadControlPixmap(QStringLiteral("vph_Sw_Mode.png")));
    mode->move(540, 386 + 22 * int(on));
    mode->setState(on);
    set.levers.push_back(mode);
  }
  set.group = new CButtonGroup(&panel);
  set.group->setGeometry(310, 400, 100, 30);
  const char* modes[] = {"rmer_psw_sdm_man.png", "rmer_psw_sdm_fwd.png", "rmer_psw_sdm_lis.png"};
  for (int i = 0; i < 3; ++i) {
    auto* radio = new CRadioButtonImages(set.group);
    radio->setImage(widgets::loadControlPixmap(QString::fromLatin1(modes[i])));
    // Positions are relative to the group, not the panel, which is why the pixel check later maps
    // them.
    radio->move(3 + 32 * i, 4);
    // The button is checked when the rate equals its on value. Rates 0, 1 and 2 have a button; any
    // other rate leaves all three unchecked.
    radio->setOnValue(i);
    radio->setNamedAddress(address(kRate));
    set.group->insert(radio);
    set.radios.push_back(radio);
  }
  return set;
}

// The frame k of a strip of frames stacked top to bottom, as the sheet shows it.
QImage stripFrame(const QPixmap& strip, int frames, int k) {
  // Integer division, so the strip's height has to be a multiple of frames for the cuts to fall
  // between frames.
  const int h = strip.height() / frames;
  return strip.toImage().convertToFormat(QImage::Format_RGB32).copy(0, h * k, strip.width(), h);
}

class ControlSheetTest : public EffectFixture {};

TEST_F(ControlSheetTest, EachControlAtSeveralValuesBoundToTheModel) {
  QWidget panel;
  panel.resize(820, 604);
  QPalette palette = panel.palette();
  // The artwork is made at the panel's exact size, so the brush does not repeat. Resizing the
  // panel afterwards would tile it.
  palette.setBrush(QPalette::Window, QBrush(panelArtwork(panel.size())));
  panel.setPalette(palette);
  panel.setAutoFillBackground(true);

  // The arrays are indexed by column, and column i is unit kUnits[i]. The first and last entries
  // are the ends of the parameter's range, so the end frames of the strips get drawn.
  const long depth[] = {0, 50, 100};
  const long rate[] = {0, 5, 10};
  const long distance[] = {0, 60, 101};
  const long scale[] = {0, 30, 100};
  const long speed[] = {0, 60, 120};
  const long bypass[] = {0, 1, 1};
  // The values are in the model before any control exists, so the controls can get them only
  // through their binding.
  for (int i = 0; i < 3; ++i) {
    const int unit = kUnits[i];
    effectStores(unit, mem::kEffectBypass, bypass[i]);
    effectStores(unit, kDepth, depth[i]);
    effectStores(unit, kRate, rate[i]);
    effectStores(unit, kDistance, distance[i]);
    effectStores(unit, kScale, scale[i]);
    effectStores(unit, kSpeed, speed[i]);
  }

  std::vector<CDialHighPrecision*> knobs;
  std::vector<CDialSwitch*> switches;
  std::vector<CFaderImages*> faders;  // horizontal, then vertical
  std::vector<CFaderTune*> tunes;
  std::vector<CIndicator*> indicators;
  for (int i = 0; i < 3; ++i) {
    auto* knob = new CDialHighPrecision(&panel);
    knob->setImageList(QStringLiteral("dph_Vo_Depth_A.png"));
    knob->setnSubImages(51);
    knob->setImageLookup(true);
    knob->setMinDegree(-144);
    knob->setMaxDegree(144);
    knob->move(16 + i * 72, 16);
    knob->setNamedAddress(address(kDepth));
    // The table turns the raw value into the display text, which reaches the label below through
    // textualValueChange.
    knob->setTableId(effectTable(*api, kUnits[i], kDepth));
    CIndicator* shown = indicatorFor(&panel, QPoint(29 + i * 72, 78));
    // Connected before a unit is assigned, so the first value read from the model already reaches
    // the indicator and the label.
    QObject::connect(knob, &CDialHighPrecision::valueChanged, shown, &CIndicator::setValue);
    QLabel* text = labelFor(&panel, QRect(8 + i * 72, 94, 76, 12));
    QObject::connect(knob, &CDialHighPrecision::textualValueChange, text, &QLabel::setText);
    knobs.push_back(knob);
    indicators.push_back(shown);

    auto* rateKnob = new CDialSwitch(&panel);
    rateKnob->setImageList(QStringLiteral("dph_Vo_Rate_1.png"));
    rateKnob->setnSubImages(51);
    rateKnob->setImageLookup(true);
    // The off position lies 6 degrees outside the arc of -150 to 150, so off looks different from
    // the lowest rate.
    rateKnob->setOffDegree(-156);
    rateKnob->setMinDegree(-150);
    rateKnob->setMaxDegree(150);
    // Keeps row 0 of the strip for off; the arc uses rows 1 to 50.
    rateKnob->setMinIndex(1);
    rateKnob->move(320 + i * 90, 16);
    rateKnob->setNamedAddress(address(kRate));
    CIndicator* rateShown = indicatorFor(&panel, QPoint(333 + i * 90, 78));
    QObject::connect(rateKnob, &CDialSwitch::valueChanged, rateShown, &CIndicator::setValue);
    switches.push_back(rateKnob);
    indicators.push_back(rateShown);

    auto* across = new CFaderImages(&panel);
    across->setOrientation(Qt::Horizontal);
    across->setGeometry(16, 142 + i * 28, 120, 16);
    across->setThumbImage(widgets::loadControlPixmap(QStringLiteral("atdp_sld_dst.png")));
    across->setSlider(QRect(3, 0, 11, 16));
    across->setSliderRange(QRect(3, 0, 114, 16));
    across->setNamedAddress(address(kDistance));
    across->setTableId(effectTable(*api, kUnits[i], kDistance));
    QObject::connect(across, &CFaderImages::textualValueChange,
                     labelFor(&panel, QRect(140, 144 + i * 28, 60, 12)), &QLabel::setText);
    // Fills entries 0 to 2. The upright faders follow in a later loop as 3 to 5, which the checks
    // reach as faders[3 + i].
    faders.push_back(across);

    auto* tune = new CFaderTune(&panel);
    tune->setGeometry(220, 142 + i * 28, 120, 16);
    tune->setThumbImage(widgets::loadControlPixmap(QStringLiteral("atdp_sld_spd.png")));
    tune->setSlider(QRect(3, 0, 11, 16));
    tune->setSliderRange(QRect(3, 0, 114, 16));
    // The centre of the range 0 to 120, so the middle column's 60 should rest at the middle of the
    // strip.
    tune->setcenterPoint(60);
    tune->setNamedAddress(address(kSpeed));
    tune->setTableId(effectTable(*api, kUnits[i], kSpeed));
    QObject::connect(tune, &CFaderImages::textualValueChange,
                     labelFor(&panel, QRect(344, 144 + i * 28, 60, 12)), &QLabel::setText);
    tunes.push_back(tune);
  }
  for (int i = 0; i < 3; ++i) {
    auto* upright = new CFaderImages(&panel);
    upright->setGeometry(430 + i * 52, 136, 31, 188);
    upright->setThumbImage(widgets::loadControlPixmap(QStringLiteral("rmer_fdr_scl.png")));
    upright->setSlider(QRect(0, 3, 31, 14));
    upright->setSliderRange(QRect(0, 3, 31, 182));
    upright->setNamedAddress(address(kScale));
    faders.push_back(upright);
  }

  // The unbound displays, fed as their editors feed them.
  std::vector<CShowDigit*> digits;
  // One, two and three digits: the display has room for two, so 123 loses its first.
  const int numbers[] = {7, 42, 123};
  for (int i = 0; i < 3; ++i) {
    auto* display = new CShowDigit(&panel);
    display->setGeometry(20 + i * 40, 272, 17, 13);
    display->setDigitImage(widgets::loadControlPixmap(QStringLiteral("atdp_txt_tcd.png")));
    display->setValue(numbers[i]);
    display->timerUpdate();
    digits.push_back(display);
  }
  std::vector<CIndicator*> modes;
  // The strip has pictures 0 to 3, so 9 has none and falls back to text.
  for (int v : {0, 2, 3, 9}) {
    auto* mode = new CIndicator(&panel);
    // The number of indicators placed so far gives the place of the next: x is 130, 204, 278 and
    // 352.
    mode->setGeometry(130 + int(modes.size()) * 74, 272, 72, 13);
    mode->setImage(widgets::loadControlPixmap(QStringLiteral("pel1_Fontback_Mode.png")));
    mode->setnSubImages(4);
    QPalette dark = mode->palette();
    dark.setColor(QPalette::Window, QColor(10, 10, 12));
    dark.setColor(QPalette::WindowText, QColor(90, 200, 160));
    mode->setPalette(dark);
    mode->setFontOffset(QPoint(4, 2));
    mode->absDisplayBegin();
    mode->setValue(v);
    modes.push_back(mode);
  }

  // What each one is.
  const struct {
    const char* caption;
    QRect where;
  } captions[] = {{"CDialHighPrecision", {8, 108, 220, 12}}, {"CDialSwitch (off, 5, 10)", {300, 108, 280, 12}},
                  {"CFaderImages", {16, 228, 120, 12}},      {"CFaderTune", {220, 228, 120, 12}},
                  {"CFaderImages", {420, 326, 160, 12}},     {"CShowDigit", {8, 292, 120, 12}},
                  {"CIndicator (pictures, text)", {130, 292, 294, 12}}};
  for (const auto& c : captions) labelFor(&panel, c.where, QString::fromLatin1(c.caption));
  const SecondSet second = placeSecondSet(panel);
  const struct {
    const char* caption;
    QRect where;
  } secondCaptions[] = {{"CEditSlider", {16, 366, 136, 12}},
                        {"CEditDigit", {160, 366, 100, 12}},
                        {"CEditPan", {266, 366, 120, 12}},
                        {"COnOffButtonImages", {8, 442, 128, 12}},
                        {"CButtonGroup", {310, 386, 100, 12}},
                        {"CToggleControlImages", {430, 442, 170, 12}},
                        {"CComboBoxImages", {620, 402, 150, 12}},
                        {"CSurroundPanel2 (3-1, stereo, 6.1)", {16, 594, 372, 10}}};
  for (const auto& c : secondCaptions) labelFor(&panel, c.where, QString::fromLatin1(c.caption));

  panel.show();
  for (int i = 0; i < 3; ++i) {
    // The casts give the braced list a single element type; pointers to different classes would
    // not compile there.
    for (QObject* control : {static_cast<QObject*>(knobs[i]), static_cast<QObject*>(switches[i]),
                             static_cast<QObject*>(faders[i]), static_cast<QObject*>(tunes[i]),
                             static_cast<QObject*>(faders[3 + i])})
      api->assignServerChannel(control, kUnits[i]);
  }
  // Pans, combo boxes and surround panels are left out because they carry no address; the values
  // set by hand stay.
  for (int i = 0; i < 3; ++i) {
    for (QObject* control :
         {static_cast<QObject*>(second.fields[i]), static_cast<QObject*>(second.digits[i]),
          static_cast<QObject*>(second.keys[i]), static_cast<QObject*>(second.keys[3 + i]),
          static_cast<QObject*>(second.levers[i])})
      api->assignServerChannel(control, kUnits[i]);
  }
  // One call serves all three radio buttons, which then follow the rate of unit 0.
  api->assignServerChannel(second.group, kUnits[0]);
  // The indicators stand in for ones the pointer hovers over; they must be up before the panel is
  // grabbed.
  for (CIndicator* shown : indicators) shown->absDisplayBegin();
  // Lets the pending refreshes arrive. Before this the controls need not hold the model's values
  // yet.
  settle();
  // A control that sent its refreshed value back would show up here. The message is evaluated on
  // failure only, so front() is not called on an empty list.
  ASSERT_TRUE(writes().empty()) << "binding wrote " << writes().front();
  // Fatal checks, since the pixel comparisons below would mean nothing with wrong values.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(knobs[i]->value(), depth[i]);
    ASSERT_EQ(switches[i]->value(), rate[i]);
    ASSERT_EQ(faders[i]->value(), distance[i]);
    ASSERT_EQ(tunes[i]->value(), speed[i]);
    ASSERT_EQ(faders[3 + i]->value(), scale[i]);
  }

  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(second.fields[i]->value(), depth[i]);
    ASSERT_EQ(second.digits[i]->value(), rate[i]);
    ASSERT_EQ(second.keys[i]->isOn(), bypass[i] != 0);
    ASSERT_EQ(second.levers[i]->getState(), bypass[i] != 0);
    ASSERT_EQ(second.radios[i]->isChecked(), i == 0) << "unit 0's rate is 0";
  }

  // One grab serves all the comparisons below, so each of them looks at the same moment and at the
  // picture a person sees in the saved file.
  const QImage sheet = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString path = QString::fromLatin1(EFFECT_CONTROLS_SHEET_PATH);
  // The fast transformation repeats pixels without smoothing, so each becomes a sharp 2 x 2 block.
  ASSERT_TRUE(sheet.scaled(sheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .save(path, "PNG"));
  EXPECT_GT(QFileInfo(path).size(), 0);

  // Every knob shows the strip's row of its value: the off row, the arc's from row 1.
  for (CDialHighPrecision* knob : knobs) {
    // The strip's rows have the knob's own height, so row n starts at n times that height.
    const QRect cell(0, knob->height() * knob->currentIndex(), knob->width(), knob->height());
    EXPECT_EQ(sheet.copy(knob->geometry()), cellOf(knob->imageList(), cell)) << knob->value();
  }
  EXPECT_EQ(knobs[0]->currentIndex(), 0);
  EXPECT_EQ(knobs[2]->currentIndex(), 50);
  EXPECT_EQ(switches[0]->currentIndex(), 0) << "off";
  // With 0 taken by off, 5 lies 4/9 of the way from 1 to 10; 4/9 of the 49 steps between rows 1
  // and 50 is 21.8, in line with 22.
  EXPECT_EQ(switches[1]->currentIndex(), 1 + 22) << "the arc's frames from 1";
  EXPECT_EQ(switches[2]->currentIndex(), 50);
  for (CDialSwitch* knob : switches) {
    const QRect cell(0, knob->height() * knob->currentIndex(), knob->width(), knob->height());
    EXPECT_EQ(sheet.copy(knob->geometry()), cellOf(knob->imageList(), cell));
  }
  // Every fader shows the film strip's frame of its value.
  for (CFaderImages* fader : faders) {
    // An upright fader's frames lie side by side, a horizontal one's are stacked, so the offset is
    // along x or y accordingly.
    const bool vertical = fader->orientation() == Qt::Vertical;
    const QRect frame(vertical ? fader->width() * fader->currentFrame() : 0,
                      vertical ? 0 : fader->height() * fader->currentFrame(), fader->width(),
                      fader->height());
    const QImage strip = fader->thumbImage().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(sheet.copy(fader->geometry()), strip.copy(frame)) << fader->value();
  }
  EXPECT_EQ(tunes[1]->currentFrame(), 15) << "the centre in the middle of the strip";
  EXPECT_EQ(tunes[2]->currentFrame(), 31);
  // The digits: glyph rows of the last two digits.
  const QImage glyphs = widgets::loadControlPixmap(QStringLiteral("atdp_txt_tcd.png"))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
  // The last digits of 7, 42 and 123.
  const int ones[] = {7, 2, 3};
  for (int i = 0; i < 3; ++i) {
    // right() is the last pixel inside the display, so right() - 6 starts a cell of 7 pixels that
    // ends at its edge. The first display spans x 20 to 36, and its last digit 30 to 36.
    const QRect at(digits[i]->geometry().right() - 6, digits[i]->y() + 2, 7, 9);
    EXPECT_EQ(sheet.copy(at), glyphs.copy(0, 9 * ones[i], 7, 9)) << numbers[i];
  }
  // The indicators: the first character of the value in the dot font.
  const QImage font = widgets::loadControlPixmap(QStringLiteral("dph_Font_top.png"))
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
  for (CIndicator* shown : indicators) {
    // digitValue() is -1 for a character that is not a digit. The value picks the glyph row below,
    // so it must not be negative.
    const int first = shown->valueText().at(0).digitValue();
    ASSERT_GE(first, 0) << shown->valueText();
    EXPECT_EQ(sheet.copy(QRect(shown->pos() + QPoint(3, 2), QSize(6, 9))),
              font.copy(0, 9 * first, 6, 9));
  }
  EXPECT_TRUE(modes[0]->showsPicture());
  EXPECT_FALSE(modes[3]->showsPicture());
  // The second set: the texts, and each face the frame its state shows.
  const char* percent[] = {"0%", "50%", "100%"};
  // The digit fields pad to two places, so a rate of 5 reads "05".
  const char* places[] = {"00", "05", "10"};
  const char* positions[] = {"L13", "CENTER", "R63"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(second.fields[i]->valueText(), QString::fromLatin1(percent[i]));
    EXPECT_EQ(second.digits[i]->valueText(), QString::fromLatin1(places[i]));
    EXPECT_EQ(second.pans[i]->valueText(), QString::fromLatin1(positions[i]));
  }
  for (COnOffButtonImages* key : second.keys) {
    EXPECT_EQ(sheet.copy(key->geometry()), stripFrame(key->image(), key->nSubImages(), key->imageIndex()))
        << key->imageIndex();
  }
  // Key 3 is the foot switch of unit 0, whose bypass is 0; key 4 belongs to unit 1, whose bypass
  // is 1.
  EXPECT_EQ(second.keys[3]->imageIndex(), 2) << "a reversed foot switch: off is frame 2";
  EXPECT_EQ(second.keys[4]->imageIndex(), 0);
  for (CRadioButtonImages* radio : second.radios) {
    // The button's own geometry is relative to the group, so its corner is mapped to the panel
    // before cutting from the sheet.
    const QRect at(radio->mapTo(&panel, QPoint(0, 0)), radio->size());
    EXPECT_EQ(sheet.copy(at), stripFrame(radio->image(), 3, radio->currentFrame()));
  }
  for (CToggleControlImages* lever : second.levers) {
    EXPECT_EQ(sheet.copy(lever->geometry()),
              stripFrame(lever->image(), lever->nSubImages(), lever->shownFrame()));
  }
  for (int i = 0; i < 3; ++i) {
    const QPixmap items = second.combos[i]->itemImage();
    // The closed box shows the odd row of its item: rows 1, 3 and 5 of the six.
    EXPECT_EQ(sheet.copy(second.combos[i]->geometry()), stripFrame(items, 6, 2 * i + 1)) << "item " << i;
    CSurroundPanel2* surround = second.surrounds[i];
    // Compares the top 30 pixel rows only; the lower part of the panel's face is not covered here.
    EXPECT_EQ(sheet.copy(surround->geometry()).copy(0, 0, surround->width(), 30),
              stripFrame(surround->image(), 3, surround->frameIndex()).copy(0, 0, surround->width(), 30));
  }
  EXPECT_EQ(second.surrounds[0]->frameIndex(), 0);
  EXPECT_EQ(second.surrounds[2]->frameIndex(), 2);
  // Every picture at the size its control gives it, every text in its place.
  const QList<windowlook::Finding> findings = windowlook::checkWindow(panel, QStringLiteral("sheet"));
  EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();

  // The console changes every parameter: each control follows, and nothing is written back.
  for (int i = 0; i < 3; ++i) {
    // The console stores 3, 4 and 5. They fit all five ranges and differ from what the unit held,
    // so every control has to move, and 3 is beyond the radio buttons' 0 to 2.
    const int unit = kUnits[i];
    for (int param : {kDepth, kRate, kDistance, kScale, kSpeed})
      consoleStores(mem::kEffect, param, unit, 3 + i);
    // The opposite of the first states (0, 1, 1), so each key and lever bound to the bypass flips.
    consoleStores(mem::kEffect, mem::kEffectBypass, unit, i == 0 ? 1 : 0);
  }
  // The refreshes must have been delivered before the values are read, and before the absence of
  // writes can mean anything.
  settle();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(second.fields[i]->value(), 3 + i);
    EXPECT_EQ(second.digits[i]->value(), 3 + i);
    EXPECT_EQ(second.keys[i]->isOn(), i == 0);
    EXPECT_EQ(second.levers[i]->getState(), i == 0);
    EXPECT_FALSE(second.radios[i]->isChecked()) << "unit 0's rate is 3: no button's";
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(knobs[i]->value(), 3 + i);
    EXPECT_EQ(switches[i]->value(), 3 + i);
    EXPECT_EQ(tunes[i]->value(), 3 + i);
  }
  // Stores made by the console do not count as writes, so an entry here would come from a control
  // answering its own refresh. Such an echo could overwrite a newer value on the console.
  EXPECT_TRUE(writes().empty()) << writes().front();
}

}  // namespace
