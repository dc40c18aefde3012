// A sheet of the meters and the frame widgets as a window shows them, saved as frames_sheet.png
// in the build folder to be looked at by eye: a decoration panel filling the window with its
// strip and all four switch guards, a tab widget on it, and level and gain-reduction meters of
// the image library at several readings over the panel.
#include "meter_fixture.h"

#include <widgets/decoration_panel.h>
#include <widgets/meter.h>
#include <widgets/param_control.h>
#include <widgets/tab_widget.h>

#include <QFileInfo>
#include <QLabel>
#include <QPalette>

namespace {

using metertest::record;

class FramesSheet : public metertest::GuiFixture {};

TEST_F(FramesSheet, ShowsTheMetersOverTheDecoratedWindow) {
  QWidget window;
  window.resize(420, 300);
  auto* panel = new CDecorationPanel(&window);
  panel->setAlignClient(true);
  panel->setStoreSwVisible(true);
  auto* tabs = new CMDTabWidget(&window);
  tabs->setGeometry(10, 12, 290, 150);
  tabs->setTitleString(QStringLiteral("INPUT;OUTPUT"));
  tabs->setTabWidth(90);
  tabs->changeTab(0);

  const QPixmap level = widgets::loadControlPixmap(QStringLiteral("7091_EE_6-2.png"));
  const QPixmap reduction = widgets::loadControlPixmap(QStringLiteral("4331_CHgt_2-2.png"));
  ASSERT_FALSE(level.isNull());
  ASSERT_FALSE(reduction.isNull());
  const struct {
    bool reduction;
    int level, peak;
  } readings[] = {{false, 0, 0},   {false, 2600, 3900}, {false, 3500, 0}, {false, 8191, 8191},
                  {true, 8191, 0}, {true, 3900, 0},     {true, 3600, 0},  {true, 0, 0}};
  std::vector<CMeter*> meters;
  int x = 20;
  for (const auto& r : readings) {
    auto* meter = new CMeter(&window);
    meter->setReductionMode(r.reduction);
    meter->setMeterImage(r.reduction ? reduction : level);
    // Over the main area, as over a window's artwork.
    QPalette palette = meter->palette();
    palette.setColor(QPalette::Window, panel->area1BGColor());
    meter->setPalette(palette);
    meter->move(x, 190);
    x += 16;
    const auto bytes = record(r.level, r.peak);
    meter->process(bytes.data(), 0, 0);
    meters.push_back(meter);
  }
  auto* caption = new QLabel(QStringLiteral("CMeter level / reduction"), &window);
  caption->setGeometry(20, 280, 200, 14);
  window.show();
  controltest::runPosted();

  const QImage sheet = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString path = QString::fromLatin1(FRAMES_SHEET_PATH);
  ASSERT_TRUE(sheet.scaled(sheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .save(path, "PNG"));
  EXPECT_GT(QFileInfo(path).size(), 0);

  // A fully lit meter shows its picture whole; an unlit one none of it.
  const QImage lit = level.toImage().convertToFormat(QImage::Format_RGB32);
  const CMeter* full = meters[3];
  EXPECT_EQ(sheet.copy(QRect(full->pos(), full->size())), lit);
  const CMeter* dark = meters[0];
  const QPoint middle = dark->pos() + QPoint(dark->width() / 2, dark->height() / 2);
  EXPECT_NE(sheet.pixelColor(middle), lit.pixelColor(dark->width() / 2, dark->height() / 2));
}

}  // namespace
