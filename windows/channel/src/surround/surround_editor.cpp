/*
 * Shows and edits the surround position, LFE level and divergence of one input channel. The
 * constructor builds the widgets, gives them texts and addresses, connects them and fixes the
 * window's size; postInitialize() then attaches the memory API, creates the notifiers and binds
 * everything to a channel. Until that call m_memAPI is null and position writes and name edits do
 * nothing. HARDWARE holds the current channel, and the channel popup both follows and drives it.
 * The speaker buttons meet in setCoordinate(), which files an undo step before it writes, while
 * changes of format or bus assignment meet in stereoModeChange(), which shows and labels the
 * speakers.
 */
#include "surround_editor.h"

#include <widgets/dial.h>
#include <widgets/hardware_widget.h>
#include <widgets/label_display.h>
#include <widgets/name_editor.h>
#include <widgets/on_off_button.h>
#include <widgets/param_control.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>
#include <widgets/surround.h>
#include <widgets/surround_panel.h>

#include <memapi/mem_api_basic.h>
#include <memapi/name_observer.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSignalBlocker>

#include <array>
#include <vector>

namespace {

// Where each widget of the form lies: x, y, width, height; all but the panel lie on the panel.
struct TPlace {
  // Must equal the widget's object name, because buildForm() finds the widget by it; a row that
  // matches nothing is skipped without a message.
  const char* name;
  int x, y, w, h;
};
// The bottom buttons and their _2 twins lie on nearly the same spots. That works because no
// format's layout shows both of a pair.
constexpr TPlace kPlaces[] = {
    {"se_surroundPanel", 1, 1, 430, 482},
    {"se_channel_prev", 25, 21, 19, 34},
    {"se_channel_next", 165, 21, 19, 34},
    {"HARDWARE", 372, 35, 1, 1},
    {"chName_display", 45, 38, 119, 17},
    {"se_channelPopup", 45, 24, 119, 12},
    {"se_stereo_mode_popup", 353, 106, 64, 19},
    {"se_surround_widget", 47, 114, 268, 268},
    {"textLabel1", 143, 426, 75, 21},
    {"se_lfe_dial", 365, 186, 37, 37},
    {"se_lfe_display", 362, 168, 44, 14},
    {"txt_LFE", 355, 136, 59, 16},
    {"se_div_dial", 365, 292, 37, 37},
    {"se_div_display", 362, 275, 44, 14},
    {"se_divr_dial", 365, 376, 37, 37},
    {"se_divr_display", 362, 359, 44, 14},
    {"se_div_link", 365, 429, 38, 14},
    {"se_TOPLEFT", 44, 81, 20, 13},
    {"se_TOPCENTER", 170, 81, 20, 13},
    {"se_TOPRIGHT", 296, 81, 20, 13},
    {"se_BOTTOMLEFT", 44, 401, 20, 13},
    {"se_BOTTOMCENTER", 170, 401, 20, 13},
    {"se_BOTTOMRIGHT", 296, 401, 20, 13},
    {"se_BOTTOMLEFT_2", 43, 401, 20, 13},
    {"se_BOTTOMCENTER_2", 170, 401, 20, 13},
    {"se_BOTTOMRIGHT_2", 297, 401, 20, 13},
    {"txt_L", 33, 95, 55, 16},
    {"txt_C", 157, 95, 55, 16},
    {"txt_R", 275, 95, 55, 16},
    {"txt_Ls", 33, 384, 55, 16},
    {"txt_Bs", 157, 384, 55, 16},
    {"txt_Rs", 275, 384, 55, 16},
};

const QColor kPanelBlue(49, 50, 119);
const QColor kSpeakerText(165, 207, 211);
const QColor kChannelText(255, 170, 0);

constexpr char kWindowFont[] = "Meridane Dot Font 1";
constexpr char kNameFont[] = "Meridane Dot Font 3";
constexpr int kFontPoints = 8;
constexpr int kNameLength = 16;
// Upper end of the LFE dial and of both divergence dials.
constexpr int kDialMaximum = 63;
constexpr int kLfeTable = 508;
constexpr int kLfeImages = 32;
constexpr int kDivImages = 31;

// The first two characters of an address are the channel in hexadecimal: 00 here, and 00 and 01
// for the two pair-mode blocks further down.
constexpr char kSurroundModeAddress[] = "00kSceneSurroundMode/kSurroundMode";
constexpr char kNameAddress[] =
    "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;"
    "0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;"
    "02FEkStereoOutModuleName/kStOutModuleNameShort1";
constexpr int kFirstNameParam = 0;
constexpr int kLastNameParam = 19;
// The bus assignment of each surround format, one channel per bus.
constexpr const char* kBusAssignAddresses[] = {"kSetupSurrBusAssign/kSurr31BusAssign",
                                               "kSetupSurrBusAssign/kSurr51BusAssign",
                                               "kSetupSurrBusAssign/kSurr61BusAssign"};
// Covers more buses than any format uses (4, 6 or 7), so a notifier exists for each of the eight
// whichever format is active.
constexpr int kBuses = 8;
constexpr char kPairAddress0[] = "00kScenePairMode/kPairMode";
constexpr char kPairAddress1[] = "01kScenePairMode/kPairMode";

// The kinds of confirmation of the two selectors.
constexpr int kSurroundModeKind = CPopup::kSurroundModeKind;
constexpr int kChannelSelectorKind = CPopup::kChannelSelectorKind;
constexpr int kChannelColumns = 8;

// The speakers of each surround format: the label, its text and the speaker whose bus it names
// (0 L, 1 R, then 2 C and 3 S in 3-1; 2 Ls, 3 Rs, 4 C and the LFE 5 in 5.1, or Bs 5 and the LFE 6
// in 6.1), and the buttons that place the source on them.
struct TSpeaker {
  // A pointer to member instead of a widget pointer, so that one static table serves every window;
  // stereoModeChange() resolves it against its own object.
  QLabel* SurroundEditor::*label;
  const char* format;
  int speaker;
};
// Each format lists exactly six buttons. Positions without a speaker of their own use the _2
// buttons with the NoSpeaker images: bottom left and right in 3-1, bottom centre in 5.1.
struct TModeLayout {
  std::vector<TSpeaker> speakers;
  std::array<COnOffButton* SurroundEditor::*, 6> buttons;
};
using E = SurroundEditor;

// Returns null for stereo and for unknown modes, which the caller takes as nothing to show. The
// tables are made on the first call and live until the program ends, so the pointer can be kept.
const TModeLayout* layoutOf(int mode) {
  // The single rear speaker of 3-1 borrows the txt_Bs label, and its centre has speaker number 2,
  // where 5.1 and 6.1 use 4. The numbers must agree with what the bus assignment parameters hold.
  static const TModeLayout k31{{{&E::txt_L, "L (BUS %1)", 0},
                                {&E::txt_C, "C (BUS %1)", 2},
                                {&E::txt_R, "R (BUS %1)", 1},
                                {&E::txt_Bs, "S (BUS %1)", 3}},
                               {&E::se_TOPLEFT, &E::se_TOPCENTER, &E::se_TOPRIGHT,
                                &E::se_BOTTOMCENTER, &E::se_BOTTOMLEFT_2, &E::se_BOTTOMRIGHT_2}};
  static const TModeLayout k51{{{&E::txt_L, "L (BUS %1)", 0},
                                {&E::txt_C, "C (BUS %1)", 4},
                                {&E::txt_R, "R (BUS %1)", 1},
                                {&E::txt_Ls, "Ls (BUS %1)", 2},
                                {&E::txt_Rs, "Rs (BUS %1)", 3},
                                {&E::txt_LFE, "(BUS %1)", 5}},
                               {&E::se_TOPLEFT, &E::se_TOPCENTER, &E::se_TOPRIGHT,
                                &E::se_BOTTOMLEFT, &E::se_BOTTOMRIGHT, &E::se_BOTTOMCENTER_2}};
  static const TModeLayout k61{{{&E::txt_L, "L (BUS %1)", 0},
                                {&E::txt_C, "C (BUS %1)", 4},
                                {&E::txt_R, "R (BUS %1)", 1},
                                {&E::txt_Ls, "Ls (BUS %1)", 2},
                                {&E::txt_Bs, "Bs (BUS %1)", 5},
                                {&E::txt_Rs, "Rs (BUS %1)", 3},
                                {&E::txt_LFE, "(BUS %1)", 6}},
                               {&E::se_TOPLEFT, &E::se_TOPCENTER, &E::se_TOPRIGHT,
                                &E::se_BOTTOMLEFT, &E::se_BOTTOMCENTER, &E::se_BOTTOMRIGHT}};
  switch (mode) {
    case SurroundEditor::kSurround31:
      return &k31;
    case SurroundEditor::kSurround51:
      return &k51;
    case SurroundEditor::kSurround61:
      return &k61;
    default:
      return nullptr;
  }
}

// Sets both Window and Button, so the same helper suits labels and buttons. The background is
// painted only because auto fill is switched on as well.
void colour(QWidget* w, const QColor& text, const QColor& background) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Button, background);
  w->setPalette(palette);
  w->setAutoFillBackground(true);
}

QLabel* speakerLabel(QWidget* parent, const char* name, const QColor& background) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  colour(label, kSpeakerText, background);
  return label;
}

// Without an on image the on state is left unset. The parent owns the button, so the returned
// pointer needs no delete.
COnOffButton* button(QWidget* parent, const char* name, const char* off, const char* tracking,
                     const char* on = nullptr) {
  auto* b = new COnOffButton(parent, name);
  // A push button: it shows its pressed image while held and switches nothing.
  b->setCheckable(false);
  colour(b, Qt::white, Qt::black);
  b->setOffState(widgets::loadControlPixmap(QString::fromLatin1(off)));
  b->setTrackingState(widgets::loadControlPixmap(QString::fromLatin1(tracking)));
  if (on) b->setOnState(widgets::loadControlPixmap(QString::fromLatin1(on)));
  return b;
}

}  // namespace

// buildForm() comes first because languageChange() and makeConnections() use the widgets without
// testing them. The connections follow the texts and addresses, so signals sent during that setup
// do not reach the slots connected there. init() comes last because it freezes the size set just
// before.
SurroundEditor::SurroundEditor(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(QString::fromLatin1(name ? name : "SurroundEditor"));
  QFont font(QString::fromLatin1(kWindowFont));
  font.setPointSize(kFontPoints);
  setFont(font);
  buildForm();
  languageChange();
  // The window holds the whole panel, which the form places one pixel in from its corner.
  const QRect panel = se_surroundPanel->geometry();
  // The panel at 1, 1 with 430 by 482 pixels has its right edge at 430 and its bottom edge at 482,
  // so the window becomes at least 431 by 483.
  resize(QSize(kWidth, kHeight).expandedTo(QSize(panel.right() + 1, panel.bottom() + 1)));
  makeConnections();
  init();
}

SurroundEditor::~SurroundEditor() = default;

// Picks one of four consecutive tables, the first block adding 1 and the second 2: only block 0 on
// gives kChannelTable + 1, both on give kChannelTable + 3. Any value other than 1 counts as off.
int SurroundEditor::pairModeTable(long pairMode0, long pairMode1) {
  return kChannelTable + (pairMode0 == 1 ? 1 : 0) + 2 * (pairMode1 == 1 ? 1 : 0);
}

// Also the limit of valid speaker numbers in setLabels(). The 0 for stereo and unknown modes makes
// it refuse every speaker.
int SurroundEditor::busCount(int mode) {
  switch (mode) {
    case kSurround31:
      return 4;
    case kSurround51:
      return 6;
    case kSurround61:
      return 7;
    default:
      return 0;
  }
}

// ---- The form --------------------------------------------------------------------------------

void SurroundEditor::buildForm() {
  // The panel is a child of the window and the other widgets are children of the panel, so Qt
  // deletes them all with the window.
  se_surroundPanel = new CSurroundPanel(this, "se_surroundPanel");
  se_surroundPanel->setImageSt(widgets::loadControlPixmap(QStringLiteral("13201_St.png")));
  se_surroundPanel->setImage31(widgets::loadControlPixmap(QStringLiteral("13202_31.png")));
  se_surroundPanel->setImage51(widgets::loadControlPixmap(QStringLiteral("13203_51.png")));
  se_surroundPanel->setImage61(widgets::loadControlPixmap(QStringLiteral("13204_61.png")));
  // The picture starts on 6.1 and afterwards follows the format popup through the connection in
  // makeConnections().
  se_surroundPanel->changeSurroundMode(kSurround61);
  QWidget* panel = se_surroundPanel;

  se_channel_prev = button(panel, "se_channel_prev", "4110_CH_2-1.png", "4111_CH_2-2.png");
  se_channel_next = button(panel, "se_channel_next", "4112_CH_3-1.png", "4113_CH_3-2.png");

  HARDWARE = new CHardwareWidget(panel, "HARDWARE");
  colour(HARDWARE, Qt::white, kPanelBlue);
  // Even so, postInitialize() and the code that reads the current channel still handle one above
  // kLastInput.
  HARDWARE->setOnlyInputs(true);

  chName_display = new CNameEditor(panel, "chName_display");
  QFont nameFont(QString::fromLatin1(kNameFont));
  nameFont.setPointSize(kFontPoints);
  chName_display->setFont(nameFont);
  chName_display->setMaxLength(kNameLength);
  chName_display->setAlignment(Qt::AlignCenter);
  chName_display->setFrame(false);
  chName_display->setFocusPolicy(Qt::ClickFocus);

  se_channelPopup = new CPopup(panel, "se_channelPopup");
  se_channelPopup->setLabelSize(QSize(51, 16));
  // The table for two unpaired blocks; postInitialize() replaces it once the pair modes can be
  // read.
  se_channelPopup->setTableId(kChannelTable);

  se_stereo_mode_popup = new CPopup(panel, "se_stereo_mode_popup");
  // The number the popup reports is passed on unchanged as the mode, so the order of these labels
  // must match the mode constants.
  se_stereo_mode_popup->setLabels(QStringLiteral("STEREO;3-1;5.1;6.1"));
  se_stereo_mode_popup->setColumnsCount(2);
  se_stereo_mode_popup->setLabelSize(QSize(48, 16));
  se_stereo_mode_popup->setNamedAddress(QString::fromLatin1(kSurroundModeAddress));

  se_surround_widget = new CSurround(panel, "se_surround_widget");
  se_surround_widget->setPixmapBgnd(widgets::loadControlPixmap(QStringLiteral("6710_SE_5-1.png")));
  se_surround_widget->setPixmapMain(widgets::loadControlPixmap(QStringLiteral("6711_SE_5-2.png")));
  se_surround_widget->setSurroundKind(CSurround::InChSurr);
  // Names the whole element with no parameter, unlike the dials, since this widget stands for a
  // position made of X and Y.
  se_surround_widget->setNamedAddress(QStringLiteral("FEkInputSurround"));

  textLabel1 = new QLabel(panel);
  textLabel1->setObjectName(QStringLiteral("textLabel1"));
  textLabel1->setAlignment(Qt::AlignCenter);
  colour(textLabel1, Qt::white, kPanelBlue);

  se_lfe_dial = new CDial(panel, "se_lfe_dial");
  se_lfe_dial->setMaximum(kDialMaximum);
  se_lfe_dial->setTableId(kLfeTable);
  se_lfe_dial->setnSubImages(kLfeImages);
  se_lfe_display = new CLabelDisplay(panel, "se_lfe_display");
  txt_LFE = speakerLabel(panel, "txt_LFE", kPanelBlue);

  se_div_dial = new CDial(panel, "se_div_dial");
  se_div_dial->setMaximum(kDialMaximum);
  se_div_dial->setnSubImages(kDivImages);
  se_div_display = new CLabelDisplay(panel, "se_div_display");

  se_divr_dial = new CDial(panel, "se_divr_dial");
  se_divr_dial->setMaximum(kDialMaximum);
  se_divr_dial->setnSubImages(kDivImages);
  // stereoModeChange() itself shows and hides this dial and the link button, and auto-hide is
  // switched off for both.
  se_divr_dial->setDisableAutoHide(true);
  se_divr_display = new CLabelDisplay(panel, "se_divr_display");

  se_div_link = button(panel, "se_div_link", "SurroundDivLinkOff.png", "SurroundDivLinkPush.png",
                       "SurroundDivLinkOn.png");
  // The link switches its parameter on and off, so it keeps its on state.
  se_div_link->setCheckable(true);
  se_div_link->setDisableAutoHide(true);
  // The link files no undo step of its own; postInitialize() connects its click to clearing the
  // undo history instead.
  se_div_link->setUndoEnable(false);
  se_div_link->setNamedAddress(QStringLiteral("FEkInputSurround/kSurroundDivLink"));

  se_TOPLEFT = button(panel, "se_TOPLEFT", "speaker.png", "speaker_Down.png", "speaker_Down.png");
  se_TOPCENTER =
      button(panel, "se_TOPCENTER", "speaker.png", "speaker_Down.png", "speaker_Down.png");
  se_TOPRIGHT = button(panel, "se_TOPRIGHT", "speaker.png", "speaker_Down.png", "speaker_Down.png");
  se_BOTTOMLEFT = button(panel, "se_BOTTOMLEFT", "speaker_rear.png", "speaker_rear_Down.png");
  se_BOTTOMCENTER = button(panel, "se_BOTTOMCENTER", "speaker_rear.png", "speaker_rear_Down.png");
  se_BOTTOMRIGHT = button(panel, "se_BOTTOMRIGHT", "speaker_rear.png", "speaker_rear_Down.png");
  se_BOTTOMLEFT_2 = button(panel, "se_BOTTOMLEFT_2", "NoSpeaker.png", "NoSpeaker_Down.png");
  se_BOTTOMCENTER_2 = button(panel, "se_BOTTOMCENTER_2", "NoSpeaker.png", "NoSpeaker_Down.png");
  se_BOTTOMRIGHT_2 = button(panel, "se_BOTTOMRIGHT_2", "NoSpeaker.png", "NoSpeaker_Down.png");

  txt_L = speakerLabel(panel, "txt_L", Qt::black);
  txt_C = speakerLabel(panel, "txt_C", Qt::black);
  txt_R = speakerLabel(panel, "txt_R", Qt::black);
  txt_Ls = speakerLabel(panel, "txt_Ls", Qt::black);
  txt_Bs = speakerLabel(panel, "txt_Bs", Qt::black);
  txt_Rs = speakerLabel(panel, "txt_Rs", Qt::black);

  // The coordinates are relative to the parent, so this must run after the widgets have been
  // created on the panel. findChild() searches all levels and therefore reaches the panel's
  // children too.
  for (const TPlace& p : kPlaces) {
    const QString name = QString::fromLatin1(p.name);
    QWidget* w = objectName() == name ? this : findChild<QWidget*>(name);
    if (!w) continue;
    w->setGeometry(p.x, p.y, p.w, p.h);
    w->setProperty("formGeometry", QRect(p.x, p.y, p.w, p.h));  // what the form meant
  }
}

// Puts the bare speaker names into the labels. The bus numbers are added by stereoModeChange()
// through setLabels(), so a later call of this method must be followed by that one to bring them
// back.
void SurroundEditor::languageChange() {
  setWindowTitle(tr("Surround Editor"));
  // The buttons are drawn from their images, so any caption is emptied.
  for (COnOffButton* b : findChildren<COnOffButton*>()) b->setText(QString());
  txt_LFE->setText(tr("L"));
  txt_L->setText(tr("L"));
  txt_R->setText(tr("R"));
  txt_C->setText(tr("C"));
  txt_Ls->setText(tr("Ls"));
  txt_Bs->setText(tr("Bs"));
  txt_Rs->setText(tr("Rs"));
  textLabel1->setText(tr("C C"));
  se_stereo_mode_popup->setText(tr("Mak"));
  se_channelPopup->setText(tr("CH1"));
  const QString images = QStringLiteral("images/");
  se_lfe_dial->setPathPrefix(images);
  se_lfe_dial->setImageLookup(true);  // the list is one strip of the dial's positions
  se_lfe_dial->setImageList(QStringLiteral("SE_LFE_strip.png"));
  se_lfe_dial->setAltNamedAddress(QString());
  se_lfe_dial->setNamedAddress(QStringLiteral("FEkInputSurround/kSurroundLFE"));
  se_div_dial->setPathPrefix(images);
  se_div_dial->setImageLookup(true);  // the list is one strip of the dial's positions
  se_div_dial->setImageList(QStringLiteral("CH_19_strip.png"));
  se_div_dial->setAltNamedAddress(QString());
  se_div_dial->setNamedAddress(QStringLiteral("FEkInputSurround/kSurroundDiv"));
  se_divr_dial->setPathPrefix(images);
  se_divr_dial->setImageLookup(true);  // the list is one strip of the dial's positions
  se_divr_dial->setImageList(QStringLiteral("CH_19_strip.png"));
  se_divr_dial->setAltNamedAddress(QString());
  se_divr_dial->setNamedAddress(QStringLiteral("FEkInputSurround/kSurroundDivRear"));
}

void SurroundEditor::makeConnections() {
  // Together with the popup's connection to changeChannel() below, this forms a loop between
  // HARDWARE and the list. At least one of them must stay silent when given the channel it already
  // has, or the loop would not end.
  connect(HARDWARE, &CHardwareWidget::channelChanged, se_channelPopup, &CPopup::setSelection);
  // Acts on the press rather than the click, so the channel steps as soon as the button goes down,
  // and releasing outside the button does not cancel it. The speaker buttons work the same way.
  connect(se_channel_next, &QAbstractButton::pressed, HARDWARE, &CHardwareWidget::nextChannel);
  connect(se_channel_prev, &QAbstractButton::pressed, HARDWARE, &CHardwareWidget::prevChannel);
  // Qt calls slots in the order of connection, so the panel changes its picture before
  // stereoModeChange() rearranges the speakers on it.
  connect(se_stereo_mode_popup, qOverload<int>(&CPopup::selectionChanged), se_surroundPanel,
          &CSurroundPanel::changeSurroundMode);
  connect(se_stereo_mode_popup, qOverload<int>(&CPopup::selectionChanged), this,
          &SurroundEditor::stereoModeChange);
  connect(HARDWARE, &CHardwareWidget::channelCustomName, chName_display, &CNameEditor::setText);
  connect(se_lfe_dial, &CDial::textualValueChange, se_lfe_display, &CLabelDisplay::setText);
  // Shows the dial's plain number, unlike the LFE display, which takes the text the dial itself
  // supplies. The display is also the context object, so the connection ends with it.
  connect(se_div_dial, &QAbstractSlider::valueChanged, se_div_display,
          [this](int value) { se_div_display->setText(QString::number(value)); });
  connect(se_divr_dial, &QAbstractSlider::valueChanged, se_divr_display,
          [this](int value) { se_divr_display->setText(QString::number(value)); });
  connect(se_channelPopup, qOverload<int>(&CPopup::selectionChanged), HARDWARE,
          &CHardwareWidget::changeChannel);
  connect(se_surround_widget, &CSurround::textualPositionChange, textLabel1, &QLabel::setText);
  connect(se_TOPLEFT, &QAbstractButton::pressed, this, &SurroundEditor::setTOPLEFT);
  connect(se_TOPRIGHT, &QAbstractButton::pressed, this, &SurroundEditor::setTOPRIGHT);
  connect(se_TOPCENTER, &QAbstractButton::pressed, this, &SurroundEditor::setTOPCENTER);
  connect(se_BOTTOMLEFT, &QAbstractButton::pressed, this, &SurroundEditor::setBOTTOMLEFT);
  connect(se_BOTTOMRIGHT, &QAbstractButton::pressed, this, &SurroundEditor::setBOTTOMRIGHT);
  connect(se_BOTTOMCENTER, &QAbstractButton::pressed, this, &SurroundEditor::setBOTTOMCENTER);
  // The _2 buttons share the slots of their twins: a position without a speaker can still be
  // chosen as a place for the source.
  connect(se_BOTTOMLEFT_2, &QAbstractButton::pressed, this, &SurroundEditor::setBOTTOMLEFT);
  connect(se_BOTTOMRIGHT_2, &QAbstractButton::pressed, this, &SurroundEditor::setBOTTOMRIGHT);
  connect(se_BOTTOMCENTER_2, &QAbstractButton::pressed, this, &SurroundEditor::setBOTTOMCENTER);
}

void SurroundEditor::init() {
  m_memAPI = nullptr;
  m_pair0 = nullptr;
  m_pair1 = nullptr;
  // Done before the window is shown, because changing the window flags of a visible widget hides
  // it.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Fixes the size computed in the constructor; a resize placed after this call would be held to
  // that size.
  setFixedSize(size());
}

// ---- Binding ---------------------------------------------------------------------------------

void SurroundEditor::bind(QObject* root, int channel) {
  // Without an API or an object there is nothing to bind, so callers need not test for either.
  if (!m_memAPI || !root) return;
  (void)m_memAPI->assignServerChannel(root, channel);
}

void SurroundEditor::postInitialize(TMemAPIBasic& api) {
  // Only the first call takes effect. A second one would create every notifier and connection
  // again, and each change would be handled twice.
  if (m_memAPI) return;
  m_memAPI = &api;
  // Needs m_memAPI set on the line above, since surroundMode() answers stereo without it. The form
  // thus shows the right speakers before any notifier reports.
  stereoModeChange(surroundMode());

  m_surroundModeNotifier = CSimpleNotifier::Create(api, this, QString::fromLatin1(kSurroundModeAddress),
                                                   -1, SLOT(stereoModeChange(int)));
  bind(m_surroundModeNotifier, 0);

  int c = HARDWARE->currentChannel();
  if (c > kLastInput) {
    // The console stands on a bus: the window takes the first input, quietly.
    const QSignalBlocker quiet(HARDWARE);
    // With the signals blocked, the popup does not hear of this change; the bind() calls below
    // carry channel 0 to it and to the other controls.
    const TMemProxy::TUpdateBlock held(*HARDWARE);
    HARDWARE->changeChannel(0);
    c = 0;
  }

  m_nameObserver = new TNameObserver(this, QString::fromLatin1(kNameAddress), kFirstNameParam,
                                     kLastNameParam);
  // Connected before the observer is bound, so that a name reported during binding already reaches
  // the editor.
  connect(m_nameObserver, &TNameObserver::nameChange, this, &SurroundEditor::chName_bridge);
  connect(chName_display, &CNameEditor::acceptEdit, this, &SurroundEditor::handle_fixNameEdit);
  connect(chName_display, &CNameEditor::abortEdit, this, &SurroundEditor::handle_abortNameEdit);
  bind(m_nameObserver, c);
  bind(se_surround_widget, c);

  // Three formats with eight buses make 24 notifiers. All lead to the same slot, so a change in
  // any assignment refreshes the labels, whichever format is shown.
  for (const char* assignment : kBusAssignAddresses) {
    for (int bus = 0; bus < kBuses; ++bus) {
      // Puts the bus in front as two hexadecimal digits: bus 7 in 5.1 gives
      // 07kSetupSurrBusAssign/kSurr51BusAssign. Upper case is applied to the digits before the
      // joining, so the names keep their spelling.
      const QString address =
          QStringLiteral("%1").arg(bus, 2, 16, QLatin1Char('0')).toUpper() +
          QString::fromLatin1(assignment);
      CSimpleNotifier* n =
          CSimpleNotifier::Create(api, this, address, -1, SLOT(handle_surroundModeChange(int)));
      m_busNotifiers.push_back(n);
      bind(n, 0);
    }
  }

  // Both notifiers are created before either is bound, because handle_pairModeChanged() ignores
  // calls until both pointers are set.
  m_pair0 = CSimpleNotifier::Create(api, this, QString::fromLatin1(kPairAddress0), -1,
                                    SLOT(handle_pairModeChanged()));
  m_pair1 = CSimpleNotifier::Create(api, this, QString::fromLatin1(kPairAddress1), -1,
                                    SLOT(handle_pairModeChanged()));

  bind(se_channelPopup, c);
  // Chooses the table from the pair modes as they stand now; later changes arrive through the two
  // notifiers bound below.
  se_channelPopup->setTableId(pairModeTable(pairMode(0), pairMode(1)));
  se_stereo_mode_popup->popupKind = kSurroundModeKind;
  se_channelPopup->popupKind = kChannelSelectorKind;
  se_channelPopup->setButtonTextColor(kChannelText);

  bind(m_pair0, 0);
  bind(m_pair1, 0);

  // Switching the divergence link clears the undo history.
  connect(se_div_link, &QAbstractButton::clicked, &api, qOverload<>(&TMemAPIBasic::killUndo));
  se_channelPopup->setColumnsCount(kChannelColumns);

  // The dials, their displays and the link stand on the window's channel too, not on the
  // channel the window was first bound to: every edit lands on the channel the window shows.
  bind(this, c);
}

// ---- The source's position -------------------------------------------------------------------

int SurroundEditor::writeChannel() const {
  // HARDWARE decides as long as it stands on an input. On any other channel the popup's position
  // is used, and -1 is returned if that is no input either, which tells the caller to write
  // nothing.
  int channel = HARDWARE->currentChannel();
  if (channel > kLastInput) channel = se_channelPopup->currentPosition();
  return channel < 0 || channel > kLastInput ? -1 : channel;
}

// Moves the source for all the speaker buttons. The memory is written, not the widget.
void SurroundEditor::setCoordinate(int x, int y) {
  if (!m_memAPI) return;
  // The undo entry is taken before the writes, so it holds the position to return to. It needs the
  // surround widget bound, since the entry is saved from that widget.
  if (se_surround_widget->memAPI() && se_surround_widget->memAPIReady())
    (void)m_memAPI->pushUndoObject(TMemAPIBasic::save4undo(se_surround_widget, 0), true, true,
                                   false);
  const int channel = writeChannel();
  if (channel < 0) return;
  // Read once, so that X and Y are marked with the same flags.
  const unsigned long flags = m_memAPI->dirtyAllFlags();
  (void)m_memAPI->setIndParamAndDirty(mem::kInputSurround, mem::kSurroundX, channel, x, flags);
  (void)m_memAPI->setIndParamAndDirty(mem::kInputSurround, mem::kSurroundY, channel, y, flags);
}

// X grows to the right and Y towards the top. Top left is therefore minus kReach, plus kReach, and
// the centre buttons use X 0.
void SurroundEditor::setTOPLEFT() {
  setCoordinate(-kReach, kReach);
}

void SurroundEditor::setTOPCENTER() {
  setCoordinate(0, kReach);
}

void SurroundEditor::setTOPRIGHT() {
  setCoordinate(kReach, kReach);
}

void SurroundEditor::setBOTTOMRIGHT() {
  setCoordinate(kReach, -kReach);
}

void SurroundEditor::setBOTTOMCENTER() {
  setCoordinate(0, -kReach);
}

void SurroundEditor::setBOTTOMLEFT() {
  setCoordinate(-kReach, -kReach);
}

// ---- The channel's name ----------------------------------------------------------------------

void SurroundEditor::chName_bridge(bool isShort, const QString& name) {
  // The observer reports short and long names; the editor takes the long one, which is also the
  // form handle_fixNameEdit() writes back.
  if (!isShort) chName_display->setText(name);
}

void SurroundEditor::returnFocus() {
  // Leaves the focus alone if another widget has it by now, so a finished edit does not pull it
  // away.
  if (!chName_display->hasFocus()) return;
  setFocus(Qt::OtherFocusReason);
  // Covers the case that the window did not take the focus: the editor must lose it either way, or
  // keys would go on changing the name.
  if (chName_display->hasFocus()) chName_display->clearFocus();
}

void SurroundEditor::handle_fixNameEdit() {
  if (!m_nameObserver) return;
  // An unchanged name is not written, so accepting without an edit merely gives up the focus.
  if (chName_display->isModified()) {
    const QString text = chName_display->text();
    // Written once: the focus leaving the editor below accepts again.
    chName_display->setModified(false);
    m_nameObserver->setName(false, text);
  }
  returnFocus();
}

void SurroundEditor::handle_abortNameEdit() {
  if (!m_nameObserver) return;
  // Discards the typed text by fetching the current long name from the observer again.
  chName_display->setText(m_nameObserver->getName(false));
  returnFocus();
}

// ---- Pair modes ------------------------------------------------------------------------------

long SurroundEditor::pairMode(int block) const {
  if (!m_memAPI) return 0;
  // Reduces the stored value to 0 or 1; a missing value falls back to 0, which means unpaired.
  return m_memAPI->getIndParam(mem::kScenePairMode, mem::kPairMode, block, 0) == 1 ? 1 : 0;
}

void SurroundEditor::handle_pairModeChanged() {
  // A report can arrive while postInitialize() is still creating the notifiers; the table is then
  // set there.
  if (!m_pair0 || !m_pair1) return;
  se_channelPopup->setTableId(pairModeTable(pairMode(0), pairMode(1)));
  int channel = HARDWARE->currentChannel();
  if (channel > kLastInput) channel = se_channelPopup->currentPosition();
  // The new table may name the same position differently, so the text is set again for the channel
  // in use. As in writeChannel(), the popup's position stands in when HARDWARE is not on an input.
  se_channelPopup->setSelectText(channel);
}

// ---- Surround mode and speakers ----------------------------------------------------------------

int SurroundEditor::surroundMode() const {
  if (!m_memAPI) return kStereo;
  return static_cast<int>(
      m_memAPI->getIndParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0));
}

void SurroundEditor::handle_surroundModeChange(int) {
  // The argument is a bus assignment, not a mode, so the mode is read from memory instead.
  if (m_memAPI) stereoModeChange(surroundMode());
}

// Searches the buses for the one assigned to a speaker and writes its number, counted from 1. In
// 5.1 the centre is speaker 4; if the bus with index 2 holds 4, the label reads C (BUS 3).
void SurroundEditor::setLabels(const char* format, QLabel& label, int speaker) {
  if (!m_memAPI || !format) return;
  const int mode = surroundMode();
  const int buses = busCount(mode);
  // Stops stereo and unknown modes here, before a parameter number is computed from them.
  if (speaker < 0 || speaker >= buses) return;
  // Steps from the 3-1 parameter by the distance between the modes. This relies on the mode
  // constants and the three assignment parameters running in the same order without gaps.
  const auto param = static_cast<unsigned long>(mem::kSurr31BusAssign + mode - kSurround31);
  for (int bus = 0; bus < buses; ++bus) {
    // The first matching bus wins. If no bus holds the speaker, the label keeps the text it had.
    if (m_memAPI->getIndParam(mem::kSetupSurrBusAssign, param, bus, 0) == speaker) {
      label.setText(QString::fromLatin1(format).replace(QStringLiteral("%1"),
                                                        QString::number(bus + 1)));
      return;
    }
  }
}

// Hides everything that depends on the format and then shows what the new one needs, so nothing of
// the previous format stays behind. In stereo no speaker label or button comes back.
void SurroundEditor::stereoModeChange(int mode) {
  se_divr_dial->hide();
  se_divr_display->hide();
  se_div_link->hide();
  for (QLabel* l : {txt_L, txt_C, txt_R, txt_Ls, txt_Bs, txt_Rs, txt_LFE}) l->hide();
  for (COnOffButton* b : {se_TOPLEFT, se_TOPCENTER, se_TOPRIGHT, se_BOTTOMLEFT, se_BOTTOMCENTER,
                          se_BOTTOMRIGHT, se_BOTTOMLEFT_2, se_BOTTOMCENTER_2, se_BOTTOMRIGHT_2})
    b->hide();

  if (const TModeLayout* layout = layoutOf(mode)) {
    for (const TSpeaker& s : layout->speakers) {
      QLabel& label = *(this->*s.label);
      label.show();
      // Does nothing before the memory API is attached; the label then shows its plain name.
      setLabels(s.format, label, s.speaker);
    }
    for (COnOffButton* SurroundEditor::*b : layout->buttons) (this->*b)->show();
  }

  // 6.1 is the one format with a separate rear divergence, so its dial, display and link appear
  // here alone. They are enabled as well as shown, because the other branch disables the dial and
  // the link.
  if (mode == kSurround61) {
    se_divr_dial->show();
    se_divr_display->show();
    se_divr_dial->setEnabled(true);
    se_divr_dial->setDisableDblBuffering(true);
    se_div_link->setEnabled(true);
    se_div_link->show();
  } else {
    // Undoes the settings of the 6.1 branch. Besides being hidden, the dial and the link are
    // disabled, so they cannot be operated in the other formats.
    se_divr_dial->setDisableDblBuffering(false);
    se_divr_dial->hide();
    se_divr_display->hide();
    se_divr_dial->setEnabled(false);
    se_div_link->setEnabled(false);
    se_div_link->hide();
  }
}
