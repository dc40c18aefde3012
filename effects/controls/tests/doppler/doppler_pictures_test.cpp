// The trajectory field and the pitch graph over the auto-doppler editor's background, online and
// with a curve handle under the pointer, written as a picture under the build folder to be
// looked at; the checks are what a user must see in it.
#include "doppler_fixture.h"

#include <effectcontrols/pitch_graph.h>

#include <widgets/param_control.h>

#include <QDir>
#include <QPalette>

namespace dopplertest {
namespace {

TEST_F(FieldFixture, TheFieldAndThePitchGraphOverTheEditorsBackground) {
  const QPixmap artwork = widgets::loadControlPixmap(QStringLiteral("atdp_bak_all.png"));
  ASSERT_EQ(artwork.size(), QSize(828, 334));
  QWidget editor;
  editor.resize(artwork.size());
  QPalette palette = editor.palette();
  palette.setBrush(QPalette::Window, QBrush(artwork));
  editor.setPalette(palette);

  // A source passing 20 m east of the listener at 175 km/h, a little curved, one second before
  // its transit.
  store({{1, 90}, {5, 3400}, {6, 3200}, {7, 250}, {8, 70}, {31, 120}});
  storeTransitPoint(200, 0);
  field->setParent(&editor);
  // The fixture owns the field: it leaves the editor before the editor goes.
  const std::unique_ptr<QWidget, void (*)(QWidget*)> leave(field.get(),
                                                           [](QWidget* w) { w->setParent(nullptr); });
  field->move(10, 40);
  field->setZoom(15);
  field->calcFieldArea();
  auto* graph = new CPitchGraph(&editor, "cPitchGraph1");
  graph->setGeometry(QRect(CPitchGraph::BackgroundPos, QSize(103, 78)));
  (void)api->assignServerChannel(graph, kUnit);
  graph->calculatePitch();
  consolePresent();

  enter();
  move(on(CAutoDopplerField::HandleCurve1));
  ASSERT_EQ(field->hoveredHandle(), CAutoDopplerField::HandleCurve1);
  finishAnimations();

  const QImage picture = editor.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(QStringLiteral(DOPPLER_PICTURES_DIR)));
  ASSERT_TRUE(picture.save(QStringLiteral(DOPPLER_PICTURES_DIR "/auto_doppler.png")));

  const QPoint at = field->pos();
  const QImage ownField = field->grab().toImage();
  // The field looks transparent outside its plane: the editor's picture shows there.
  EXPECT_EQ(picture.pixelColor(at + QPoint(2, 275)), artwork.toImage().pixelColor(at + QPoint(2, 275)));
  // The guide lines and the curve guide circle of a hovered curve handle are yellow.
  const QPoint vertex = device(field->getOffsetPoint());
  EXPECT_EQ(ownField.pixelColor(vertex + QPoint(0, -46)), CAutoDopplerField::SelectedColor)
      << "the guide circle's top";
  // The readouts: text colour somewhere left of where each text ends.
  int textPixels = 0;
  for (int x = 60; x < 180; ++x)
    for (int y = 2; y < 20; ++y)
      textPixels += ownField.pixelColor(x, y) == CAutoDopplerField::TextColor;
  EXPECT_GT(textPixels, 10);
  // The graph's curve shows.
  const std::vector<int>& curve = graph->curve();
  EXPECT_EQ(picture.pixelColor(CPitchGraph::BackgroundPos + QPoint(10, curve[10])),
            CPitchGraph::CurveColor);
}

}  // namespace
}  // namespace dopplertest
