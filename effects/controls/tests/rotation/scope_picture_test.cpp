// The field scope's picture where only the picture shows the behaviour: which handles are drawn
// and in which frame during each drag, the colour of the ellipse, the guide that shrinks back,
// the edge of the field, the speaker layout's frame, the virtual speakers' sprites and the
// degree line.
#include "scope_fixture.h"
#include "scope_geometry.h"

#include <QColor>
#include <QRect>

#include <cmath>
#include <utility>

namespace {

using namespace rotationtest;
using controltest::press;

QImage imageNamed(const char* name) {
  const QString prefix = QStringLiteral("images/");
  return NS_Utilities::loadPixmap(QLatin1String(name), &prefix)
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

class ScopePictureTest : public ScopeFixture {
 protected:
  void SetUp() override {
    ScopeFixture::SetUp();
    scope->virtSpViewChg(false);
  }
  // The pixels of the picture in the line colour of the degree.
  static QRect degreeLineBox(const QImage& p) {
    QRect box;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (p.pixel(x, y) == qRgb(174, 199, 255)) box |= QRect(x, y, 1, 1);
    return box;
  }
};

// The degree line down at 180 degrees is the line up at 0 mirrored about its first row: the same
// columns, as far below it as the other reaches above it.
TEST_F(ScopePictureTest, DegreeLineAt180MirrorsTheOneAt0) {
  moveTo(QPoint(60, 250));
  edit(1, 0);
  scope->repaint();
  const QRect up = degreeLineBox(picture());
  edit(1, 180);
  scope->repaint();
  const QRect down = degreeLineBox(picture());
  ASSERT_FALSE(up.isEmpty());
  ASSERT_FALSE(down.isEmpty());
  EXPECT_EQ(down.left(), up.left());
  EXPECT_EQ(down.right(), up.right());
  EXPECT_EQ(down.bottom() - up.bottom(), up.bottom() - up.top());
  EXPECT_EQ(up.height(), 40);  // the radius of 30 units: 40 pixels
}

// Which handles a paint draws, and in which frame (0 highlighted, 1 plain): all plain with the
// pointer resting in the field, none outside it; during a drag only the dragged group,
// highlighted; no degree handle in a key's edit mode.
TEST_F(ScopePictureTest, HandlesDrawnForEachDrag) {
  const char* const strips[] = {"frot_hnd_rad.png", "frot_hnd_rad.png", "frot_hnd_rad.png",
                                "frot_hnd_rad.png", "frot_hnd_ofs.png", "frot_hnd_rrt.png",
                                "frot_hnd_rrt.png", "frot_hnd_rrt.png", "frot_hnd_rrt.png",
                                "frot_hnd_deg.png"};
  // The share of a handle's fill (where its two frames differ) that shows frame k.
  const auto shown = [&](const QImage& p, int h, int k) {
    const QImage strip = imageNamed(strips[h]);
    // The degree handle is drawn one pixel right of and below its sensing square.
    const QPoint at =
        scope->handlePosition(h) + (h == frot::kHandleDegree ? QPoint(1, 1) : QPoint());
    int fill = 0, same = 0;
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 11; ++x) {
        const QRgb mine = strip.pixel(x, 11 * k + y);
        if (mine == strip.pixel(x, 11 * (1 - k) + y)) continue;
        ++fill;
        if (p.pixel(at + QPoint(x, y)) == mine) ++same;
      }
    }
    return fill ? double(same) / fill : 0.0;
  };
  // Per handle 0..9: the frame drawn, or '-' for none.
  const struct {
    const char* what;
    int editMode, pressed;  // the handle pressed, -1 none
    bool inField;
    const char* frames;
  } cases[] = {
      {"resting", 0, -1, true, "1111111111"},
      {"outside the field", 0, -1, false, "----------"},
      {"offset drag", 0, 4, true, "----0-----"},
      {"radius drag", 0, 1, true, "0000------"},
      {"horizontal ratio drag", 0, 6, true, "-----00---"},
      {"vertical ratio drag", 0, 7, true, "-------00-"},
      {"degree drag", 0, 9, true, "---------0"},
      {"key 1", 1, -1, true, "111111111-"},
  };
  edit(1, 30);  // the degree line clear of the other handles
  for (const auto& c : cases) {
    scope->setEditMode(c.editMode);
    scope->repaint();
    if (c.pressed >= 0) {
      moveTo(handleCentre(c.pressed));
      ASSERT_TRUE(scope->hovered(c.pressed)) << c.what;
      press(scope, at(handleCentre(c.pressed)));
    } else {
      moveTo(c.inField ? QPoint(60, 250) : QPoint(3, 3));
    }
    ASSERT_EQ(scope->inField(), c.inField) << c.what;
    endAnimations();
    const QImage p = picture();
    for (int h = 0; h < CFrotFieldScope::kHandleCount; ++h) {
      if (c.frames[h] == '-') {
        EXPECT_LT(shown(p, h, 0), 0.2) << c.what << ": handle " << h << " not drawn";
        EXPECT_LT(shown(p, h, 1), 0.2) << c.what << ": handle " << h << " not drawn";
      } else {
        const int k = c.frames[h] - '0';
        EXPECT_GT(shown(p, h, k), 0.7) << c.what << ": handle " << h << " frame " << k;
      }
    }
    if (c.pressed >= 0) controltest::release(scope, at(handleCentre(c.pressed)));
    moveTo(QPoint(60, 250));
    endAnimations();
  }
}

// Hovered and still, a ratio handle shows its guide across the field; once the pointer leaves
// it, the guide shrinks back towards the centre: at first nearly whole, gone at the end.
TEST_F(ScopePictureTest, LeavingAHandleShrinksItsGuide) {
  const QRgb yellow = qRgb(255, 255, 0);
  const auto guidePixels = [&] {
    const QImage p = picture();
    const QPoint c = scope->ellipseCentre();
    int n = 0;
    for (int x = c.x() + 60; x <= c.x() + 140; ++x) n += p.pixel(x, c.y()) == yellow;
    return n;
  };
  moveTo(handleCentre(5));
  endAnimations();
  ASSERT_GT(guidePixels(), 75) << "the still guide";
  moveTo(QPoint(60, 250));
  clock.advance(1);
  scope->repaint();
  EXPECT_GT(guidePixels(), 70) << "shrinking from its whole length";
  endAnimations();
  EXPECT_EQ(guidePixels(), 0);
}

// The field's edge, 147 pixels from the centre, still shows what the scope draws; a pixel
// further out shows the parent's picture.
TEST_F(ScopePictureTest, TheFieldsEdgeIsInside) {
  moveTo(handleCentre(5));  // the horizontal guide across the whole width
  endAnimations();
  const QImage p = picture();
  const QRgb yellow = qRgb(255, 255, 0);
  EXPECT_EQ(p.pixel(158 + 147, 159), yellow);
  EXPECT_EQ(p.pixel(158 - 147, 159), yellow);
  EXPECT_NE(p.pixel(158 + 148, 159), yellow);
  EXPECT_NE(p.pixel(158 - 148, 159), yellow);
}

// Each surround mode shows its own frame of the layout strip (six frames, one pair per layout),
// the first of its pair while the pointer is in the field and the second outside it, centred on
// the field.
TEST_F(ScopePictureTest, LayoutFrameOfEachSurroundMode) {
  const QImage strip = imageNamed("frot_bak_fid.png");
  const int fh = strip.height() / 6;
  const QPoint at(158 - strip.width() / 2, 159 - fh / 2);
  // Compared on a ring the ellipse, its handles and lines leave alone.
  const auto mismatches = [&](const QImage& p, int frame) {
    int n = 0;
    for (int y = 0; y < fh; ++y) {
      for (int x = 0; x < strip.width(); ++x) {
        const double d = std::hypot(at.x() + x - 158.0, at.y() + y - 159.0);
        if (d < 70 || d > 140) continue;
        n += p.pixel(at + QPoint(x, y)) != strip.pixel(x, fh * frame + y);
      }
    }
    return n;
  };
  for (int mode : {0, 1, 2, 3}) {
    scope->setSurrMode(mode);
    const int first = frot::speakerLayout(mode).backgroundFirst;
    moveTo(QPoint(60, 250));
    const QImage in = picture();
    moveTo(QPoint(3, 3));
    const QImage out = picture();
    EXPECT_EQ(mismatches(in, first), 0) << "mode " << mode << " in the field";
    EXPECT_EQ(mismatches(out, first + 1), 0) << "mode " << mode << " outside";
    EXPECT_GT(mismatches(in, (first + 2) % 6), 50) << "another layout's frame, mode " << mode;
  }
}

// The virtual speakers are lit while the pointer is in the field and unlit outside it.
TEST_F(ScopePictureTest, SpeakersLitOnlyWithThePointerInTheField) {
  scope->virtSpViewChg(true);
  const QImage lit = imageNamed("frot_obj_spk_act.png");
  const QImage unlit = imageNamed("frot_obj_spk_ina.png");
  const QRgb key = lit.pixel(0, 0);
  const auto places = frot::speakerPlaces(frot::scopeEllipse(30, 9, 0, 0), 0, 0, 0, 9);
  ASSERT_FALSE(places.empty());
  // The share of the sprite's pixels (where the two sprites differ) that shows the given one.
  const auto share = [&](const QImage& p, const QImage& sprite) {
    int differ = 0, same = 0;
    for (const auto& s : places) {
      for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
          const QRgb mine = sprite.pixel(x, 25 * s.frame + y);
          const QRgb other = (&sprite == &lit ? unlit : lit).pixel(x, 25 * s.frame + y);
          if (mine == other || mine == key || other == key) continue;
          ++differ;
          same += p.pixel(s.topLeft.x + x, s.topLeft.y + y) == mine;
        }
      }
    }
    return differ ? double(same) / differ : 0.0;
  };
  scope->setSurrMode(0);
  moveTo(QPoint(60, 250));
  endAnimations();
  const QImage in = picture();
  moveTo(QPoint(3, 3));
  endAnimations();
  const QImage out = picture();
  EXPECT_GT(share(in, lit), 0.9);
  EXPECT_GT(share(out, unlit), 0.9);
  EXPECT_LT(share(out, lit), 0.1);
}

// Hovering the centre's handle turns the ellipse yellow, but not while another value is being
// dragged (held by the keys, the radius drag leaves the pointer free to cross the centre).
TEST_F(ScopePictureTest, EllipseYellowOnlyForTheCentreWithoutADrag) {
  const QRgb yellow = qRgb(255, 255, 0);
  const QRgb plain = qRgb(175, 170, 227);
  // The ellipse's pen halfway between its handles, in 5 x 5 squares around eight points.
  const auto ellipseColours = [&] {
    const QImage p = picture();
    const QPoint c = scope->ellipseCentre();
    const frot::ScopeEllipse e = frot::scopeEllipse(scope->radius(), scope->ratioRow(), 0, 0);
    int yellows = 0, plains = 0;
    for (int k = 0; k < 8; ++k) {
      const double a = (22.5 + 45 * k) * M_PI / 180;
      const QPoint on(c.x() + int(std::lround(e.rx * std::sin(a))),
                      c.y() - int(std::lround(e.ry * std::cos(a))));
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          yellows += p.pixel(on + QPoint(dx, dy)) == yellow;
          plains += p.pixel(on + QPoint(dx, dy)) == plain;
        }
      }
    }
    return std::make_pair(yellows, plains);
  };
  edit(1, 90);  // the degree line clear of the points looked at
  scope->repaint();
  moveTo(handleCentre(4));
  endAnimations();
  EXPECT_GT(ellipseColours().first, 0) << "the centre hovered";
  EXPECT_EQ(ellipseColours().second, 0);

  moveTo(QPoint(60, 250));
  moveTo(handleCentre(0));
  press(scope, at(handleCentre(0)));
  key(Qt::Key_Up);
  scope->repaint();
  moveTo(scope->ellipseCentre(), Qt::LeftButton);
  ASSERT_TRUE(scope->hovered(4));
  ASSERT_EQ(scope->dragState(), CFrotFieldScope::kDragRadius);
  endAnimations();
  EXPECT_EQ(ellipseColours().first, 0) << "during the radius drag";
  EXPECT_GT(ellipseColours().second, 0);
}

}  // namespace
