// What a user sees of the selected-channel window: its sections' backgrounds are plain panel
// wherever no control sits, every value display shows its text's full height, and the window
// passes the window-look check on every kind of channel.
#include "window_fixture.h"

#include <widgets/label_display.h>

#include <windowlook/window_look.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <vector>

namespace channeltest {
namespace {

class WindowLookTest : public WindowFixture {};

int lightness(QRgb c) {
  return QColor(c).lightness();
}

// The rectangles of a section that its controls cover, in the section's coordinates.
std::vector<QRect> controlPlaces(const QWidget& section) {
  std::vector<QRect> places;
  for (QWidget* w : section.findChildren<QWidget*>()) {
    const QByteArray cls = w->metaObject()->className();
    if (cls == "QFrame" || cls == "QWidget") continue;  // containers show nothing themselves
    places.emplace_back(w->mapTo(&section, QPoint(0, 0)), w->size());
  }
  return places;
}

// Where no control sits, a section's background is the plain panel: no pixel far darker or
// lighter than the panel's face (the wells the pictures once showed were near black).
TEST_F(WindowLookTest, SectionBackgroundsArePlainWhereNoControlSits) {
  SelectedChannel& w = open(3);
  for (const char* name : {"gate", "compressor", "equalizer", "delay_phase", "channel_select"}) {
    QWidget* section = w.widget(QLatin1String(name));
    ASSERT_NE(section, nullptr) << name;
    const QImage face = section->palette().brush(QPalette::Window).texture().toImage();
    ASSERT_EQ(face.size(), section->size()) << name;
    const std::vector<QRect> places = controlPlaces(*section);
    // Inside the group box, below its caption band, clear of the screws at the bottom corners.
    const QRect inside = QRect(QPoint(0, 0), face.size()).adjusted(12, 24, -12, -16);
    std::vector<int> probes;
    std::vector<QPoint> where;
    for (int y = inside.top(); y <= inside.bottom(); y += 3)
      for (int x = inside.left(); x <= inside.right(); x += 3) {
        const QRect around(x - 3, y - 3, 7, 7);
        if (std::any_of(places.begin(), places.end(),
                        [&](const QRect& r) { return r.intersects(around); }))
          continue;
        probes.push_back(lightness(face.pixel(x, y)));
        where.emplace_back(x, y);
      }
    ASSERT_GT(probes.size(), 50u) << name;
    std::vector<int> sorted = probes;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const int panel = sorted[sorted.size() / 2];
    for (size_t i = 0; i < probes.size(); ++i)
      ASSERT_LE(std::abs(probes[i] - panel), 24)
          << name << ": a mark at " << where[i].x() << "," << where[i].y() << " where no control is";
  }
}

// The rows of an image holding a pixel of the colour.
int inkRows(const QImage& image, const QColor& ink) {
  int top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (QColor(image.pixel(x, y)) == ink) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return bottom < 0 ? 0 : bottom - top + 1;
}

// Every value display shows its text whole: as many rows of ink as the same text drawn in the
// same font with room all round.
TEST_F(WindowLookTest, EveryValueDisplayShowsItsTextsFullHeight) {
  SelectedChannel& w = open(3);
  w.show();
  controltest::runPosted();
  int displays = 0;
  for (CLabelDisplay* d : w.findChildren<CLabelDisplay*>()) {
    if (!d->isVisibleTo(&w) || d->text().trimmed().isEmpty() || !d->pixmap().isNull()) continue;
    const QColor ink = d->palette().color(QPalette::WindowText);
    const QFontMetrics fm(d->font());
    QImage free(d->width() * 3, fm.height() * 3, QImage::Format_RGB32);
    free.fill(Qt::black);
    QPainter p(&free);
    p.setFont(d->font());
    p.setPen(ink);
    p.drawText(d->width(), fm.height() + fm.ascent(), d->text());
    p.end();
    const int whole = inkRows(free, ink);
    ASSERT_GT(whole, 0) << d->objectName();
    EXPECT_EQ(inkRows(d->grab().toImage(), ink), whole)
        << d->objectName() << " \"" << d->text() << "\" is cut";
    ++displays;
  }
  EXPECT_GT(displays, 30);
}

// The window-look check on each kind of channel: every picture at its widget's size, every text
// inside its place, every child inside its parent.
TEST_F(WindowLookTest, TheWindowPassesTheLookCheckOnEveryKindOfChannel) {
  SelectedChannel& w = open(0);
  w.show();
  for (int channel : {3, 33, 42, 50, 56}) {
    api->setCurrentChannel(channel);
    ASSERT_TRUE(controltest::runUntil([&] { return w.channel() == channel; })) << channel;
    controltest::runPosted();
    const QList<windowlook::Finding> findings =
        windowlook::checkWindow(w, QStringLiteral("channel %1").arg(channel));
    EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
  }
}

}  // namespace
}  // namespace channeltest
