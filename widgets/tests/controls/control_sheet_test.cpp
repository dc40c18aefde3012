// A sheet of one of each control, bound to a live model over a window's artwork, with the texts
// they send to their labels: saved as controls_sheet.png in the build folder, to be looked at by
// eye. The test also checks what it can of the look: each face drawn from its image where the
// value puts it, on the artwork.
#include <testsupport/control_fixture.h>

#include <widgets/aux_bar.h>
#include <widgets/dial.h>
#include <widgets/fader.h>
#include <widgets/text_slider.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QFileInfo>
#include <QLabel>
#include <QPainter>

namespace {

using namespace controltest;

// The windows' background colour, and the artwork of a small panel drawn on it: a track for
// the fader, a groove for the send bar.
const QColor kPanelColour(82, 93, 115);
QPixmap panelArtwork(QSize size) {
  QPixmap art(size);
  art.fill(kPanelColour);
  QPainter p(&art);
  p.fillRect(QRect(29, 24, 8, 144), QColor(20, 22, 28));   // fader track
  p.fillRect(QRect(68, 38, 47, 9), QColor(30, 34, 42));    // send groove
  p.setPen(QColor(165, 207, 211));
  p.drawText(QRect(0, 0, size.width(), 16), Qt::AlignCenter, QStringLiteral("CH 1"));
  return art;
}

QLabel* labelFor(QWidget* panel, QRect where) {
  auto* label = new QLabel(panel);
  label->setGeometry(where);
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  QFont font = label->font();
  font.setPixelSize(10);
  label->setFont(font);
  return label;
}

class ControlSheetTest : public ControlFixture {};

TEST_F(ControlSheetTest, OneOfEachControlBoundToTheModel) {
  QWidget panel;
  panel.resize(330, 204);
  QPalette palette = panel.palette();
  palette.setBrush(QPalette::Window, QBrush(panelArtwork(panel.size())));
  panel.setPalette(palette);
  panel.setAutoFillBackground(true);

  auto* fader = new CFader(&panel);
  fader->setThumbImage(widgets::loadControlPixmap(QStringLiteral("4320_CH_23-2.png")));
  fader->setGeometry(22, 20, 22, 152);
  fader->setFlipValues(true);
  fader->setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
  QObject::connect(fader, &CFader::textualValueChange, labelFor(&panel, {2, 174, 62, 14}),
                   &QLabel::setText);

  auto* bar = new CAux(&panel);
  bar->setThumbImage(widgets::loadControlPixmap(QStringLiteral("CHax_3-2.png")));
  bar->move(70, 40);
  bar->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX1Level"));
  QLabel* barLabel = labelFor(&panel, {62, 50, 60, 14});
  QObject::connect(bar, &CAux::textualValueChange, barLabel, &QLabel::setText);

  auto* pan = new CDial(&panel);
  pan->setImageList(QStringLiteral("CH_19PAN_strip.png"));
  pan->setnSubImages(31);
  pan->setImageLookup(true);
  pan->move(140, 24);
  pan->setTableId(4);
  pan->setNamedAddress(QStringLiteral("FEkInputChannelPan/kChannelPan"));
  QObject::connect(pan, &CDial::textualValueChange, labelFor(&panel, {128, 64, 60, 14}),
                   &QLabel::setText);

  auto* att = new CDial(&panel);
  att->setImageList(QStringLiteral("CHgt_8_strip.png"));
  att->setnSubImages(31);
  att->setImageLookup(true);
  att->setTblLookup(CDial::kAttenuator);
  att->move(205, 29);
  att->setNamedAddress(QStringLiteral("FEkInputAttenuator/kAtt"));

  auto* q = new CDial(&panel);
  q->setImageList(QStringLiteral("CHeq_11_strip.png"));
  q->setnSubImages(31);
  q->setImageLookup(true);
  q->setTblLookup(CDial::kLowEq);
  q->move(265, 29);
  q->setTableId(11);
  q->setNamedAddress(QStringLiteral("FEkInputEQ/kEQLowQ"));
  QObject::connect(q, &CDial::textualValueChange, labelFor(&panel, {248, 64, 60, 14}),
                   &QLabel::setText);

  auto* delay = new CTextSlider(&panel);
  delay->setGeometry(150, 120, CTextSlider::kWidth + 12, CTextSlider::kHeight);
  QFont small = delay->font();
  small.setPixelSize(9);
  delay->setFont(small);
  delay->setRangeDiv(0);
  delay->setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayTime"));

  // What each one is.
  const struct {
    const char* caption;
    QRect where;
  } captions[] = {{"CFader", {2, 186, 62, 14}},        {"CAux", {62, 24, 60, 14}},
                  {"CDial", {128, 78, 60, 14}},        {"CDial att.", {188, 78, 60, 14}},
                  {"CDial EQ Q", {248, 78, 60, 14}},   {"CTextSlider", {138, 136, 70, 14}}};
  for (const auto& c : captions)
    labelFor(&panel, c.where)->setText(QString::fromLatin1(c.caption));

  editorStores(mem::kInputFader, mem::kFader, 0, 823);
  editorStores(mem::kInputAUX, mem::kAUX1Level, 0, 700);
  editorStores(mem::kInputChannelPan, mem::kChannelPan, 0, 20);
  editorStores(mem::kInputAttenuator, mem::kAtt, 0, -300);
  editorStores(mem::kInputEQ, mem::kEQLowQ, 0, 30);
  editorStores(mem::kInputDelay, mem::kInDelayTime, 0, 4800);
  panel.show();
  bindControls(*api, &panel, 0);
  // The bar shows its text while pressed: held at its value for the picture.
  const TRangeControl barRange(0, 1023, 1, 10, 0);
  press(bar, QPoint(barRange.positionFromValue(700, bar->width()), 2));
  settle();

  const QImage sheet = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
  release(bar, QPoint(barRange.positionFromValue(700, bar->width()), 2));
  const QString path = QString::fromLatin1(WIDGETS_SHEET_PATH);
  ASSERT_TRUE(sheet.scaled(sheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .save(path, "PNG"));
  EXPECT_TRUE(QFileInfo(path).size() > 0);

  // The fader cap where 0 dB puts it, over the track; the artwork above it.
  const QImage cap = fader->thumbImage().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint capAt = fader->pos() + QPoint(0, fader->sliderStart());
  EXPECT_EQ(sheet.copy(QRect(capAt, cap.size())), cap);
  EXPECT_EQ(sheet.pixel(fader->pos() + QPoint(1, 1)), kPanelColour.rgb())
      << "the artwork shows round the cap";
  // Each dial shows the strip cell of its value.
  for (CDial* dial : {pan, att, q}) {
    const QImage strip =
        widgets::loadControlPixmap(dial->imageList()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect cell(0, dial->height() * dial->shownImageIndex(), dial->width(), dial->height());
    const QImage face = sheet.copy(QRect(dial->pos(), dial->size()));
    EXPECT_EQ(face.pixel(face.width() / 2, 2), strip.copy(cell).pixel(face.width() / 2, 2))
        << dial->imageList().toStdString();
  }
  EXPECT_EQ(att->shownImageIndex(), 15) << "-30 dB on the attenuator's scale";
  EXPECT_EQ(delay->valueText(), QStringLiteral("100.0ms"));
  EXPECT_FALSE(barLabel->text().isEmpty());
}

}  // namespace
