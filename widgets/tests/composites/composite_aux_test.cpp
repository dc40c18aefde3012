// The composite AUX control bound to a live model: twelve bars in groups of four, a drag that
// follows the pointer and clamps at the ends with the send's text, the on/off zone that switches
// on release in its own row only, the bar image that follows the on and pre switches, and the
// column shown or hidden by its last send.
#include <testsupport/control_fixture.h>

#include <widgets/composite_aux.h>

#include <memapi/notifiers.h>
#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QSignalSpy>

namespace {

using namespace controltest;

constexpr int kChannel = 5;
// With levels from 0 to 1023, a level of 512 covers 512 * 40 / 1023, about 20 columns, so the
// pixel checks at columns 19 and 21 lie on either side of the bar's end.
constexpr int kBarWidth = 40;

QPixmap solid(QColor colour) {
  QPixmap p(kBarWidth, 5);
  p.fill(colour);
  return p;
}

// Four distinct colours, so a single pixel tells which of the four images was drawn.
const QColor kOffPost(200, 0, 0), kOffPre(0, 200, 0), kOnPost(0, 0, 200), kOnPre(200, 200, 0);

// The AUX send k (1 to 12): its on, pre and level parameters.
int onParam(int k) { return mem::kAUX1On + 3 * (k - 1); }
// The sends' parameters lie three apart: send 5 is 3 * 4 = 12 past send 1.
int preParam(int k) { return mem::kAUX1Pre + 3 * (k - 1); }
int levelParam(int k) { return mem::kAUX1Level + 3 * (k - 1); }

class CompositeAuxTest : public ControlFixture {
 protected:
  // Every send starts on, post fader and at 512, a middle level from which a change either way
  // shows. The %1 in both addresses becomes the send's number, counted from 1, while child()
  // counts from 0.
  void SetUp() override {
    ControlFixture::SetUp();
    aux = new CCompositeAux(&window);
    aux->setGeometry(0, 0, 60, 110);
    aux->setOffPostFader(solid(kOffPost));
    aux->setOffPreFader(solid(kOffPre));
    aux->setThumbImage(solid(kOnPost));
    aux->setOnPreFader(solid(kOnPre));
    aux->setNumChildren(12);
    aux->setAltNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1On"));
    aux->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1Level"));
    for (int k = 1; k <= 12; ++k) {
      editorStores(mem::kInputAUX, onParam(k), kChannel, 1);
      editorStores(mem::kInputAUX, preParam(k), kChannel, 0);
      editorStores(mem::kInputAUX, levelParam(k), kChannel, 512);
    }
    settle();
  }
  // Clearing the transport after settling leaves later counts with only what the test itself
  // causes.
  void bind(int channel = kChannel) {
    bindControls(*api, &window, channel);
    settle();
    transport->clear();
  }
  // A mouse position on child i's bar at bar column x (the hit test looks 1 left and 3 up).
  QPoint onBar(int i, int x) const {
    // The offsets cancel the hit test's own: the point tested is column x in row 2, the middle of
    // the bar's five rows.
    return aux->child(i)->geometry().topLeft() + QPoint(x + 1, 2 + 3);
  }
  // Column -5 is left of the bar, which starts at x 10, so the mouse is at 10 - 5 + 1 = 6.
  QPoint inZone(int i) const { return onBar(i, -5); }
  long level(int k) const { return stored(mem::kInputAUX, levelParam(k), kChannel); }
  // Reads the painted face, so unlike onBar it adds no hit test offset.
  QColor pixelOf(int i, int x) const {
    return QColor(aux->grab().toImage().pixel(aux->child(i)->geometry().topLeft() + QPoint(x, 2)));
  }

  QWidget window;
  CCompositeAux* aux = nullptr;  // a child of window
};

TEST_F(CompositeAuxTest, TwelveBarsInGroupsOfFour) {
  // Rows are 8 apart, with 3 more after every fourth: child 4 is at 4 * 8 + 3 = 35, child 8 at 8 *
  // 8 + 6 = 70.
  const int tops[12] = {0, 8, 16, 24, 35, 43, 51, 59, 70, 78, 86, 94};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(aux->child(i)->geometry(), QRect(10, tops[i], kBarWidth, 5)) << i;
    EXPECT_EQ(aux->child(i)->namedAddress(), QStringLiteral("FEkInputAUX/kAUX%1Level").arg(i + 1));
    EXPECT_EQ(aux->child(i)->switchNotifier()->namedAddress(),
              QStringLiteral("FEkInputAUX/kAUX%1On").arg(i + 1));
  }
  aux->setHeaderSpace(4);
  // The header space moves the rows down: 35 + 4 = 39.
  EXPECT_EQ(aux->child(4)->geometry().top(), 39);
  aux->setSeparation(-1);
  EXPECT_EQ(aux->separation(), 8) << "a negative separation is refused";
}

TEST_F(CompositeAuxTest, BoundSendsShowTheirLevelsAndTheColumnFollowsItsLastSend) {
  bind();
  EXPECT_FALSE(aux->isHidden());
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(aux->child(i)->isBound()) << i;
    EXPECT_EQ(aux->child(i)->value(), 512) << i;
    EXPECT_EQ(aux->child(i)->maxValue(), 1023);
    EXPECT_EQ(aux->child(i)->numDefaultKind(), 2);
    EXPECT_EQ(aux->child(i)->switchNotifier()->numDefaultKind(), 0);
  }
  // The bindings belong to the sends and their switches; the composite itself offers no defaults
  // and no undo.
  EXPECT_EQ(aux->numDefaultKind(), 0);
  EXPECT_FALSE(aux->isUndoEnable());
  EXPECT_FALSE(aux->memAPIReady()) << "the widget's own binding never resolves";
  // Half the level draws half the bar.
  EXPECT_EQ(pixelOf(0, 19), kOnPost);
  EXPECT_NE(pixelOf(0, 21), kOnPost);
  bindControls(*api, &window, 200);
  EXPECT_TRUE(aux->isHidden()) << "a channel without AUX sends";
}

TEST_F(CompositeAuxTest, ADragFollowsThePointerClampsAtTheEndsAndSendsItsText) {
  bind();
  QSignalSpy begin(aux, &CCompositeAux::alternativeDisplayBegin);
  QSignalSpy end(aux, &CCompositeAux::alternativeDisplayEnd);
  QSignalSpy texts(aux, &CCompositeAux::textualValueChange);
  CAuxChild* send2 = aux->child(1);

  press(aux, onBar(1, 10));
  EXPECT_EQ(begin.count(), 1);
  EXPECT_TRUE(send2->dragging());
  // ValueFromPosition takes an x of the composite, not a bar column: column 10 is x 10 + 10 + 1 =
  // 21.
  const int atTen = send2->ValueFromPosition(onBar(1, 10).x());
  EXPECT_EQ(send2->value(), atTen);
  EXPECT_EQ(level(2), atTen) << "written at once";
  ASSERT_GE(texts.count(), 1);
  QString want;
  QPixmap image;
  (void)api->getDisplayStringForValue(kChannel, aux->tableId(), want, image, atTen, 0);
  EXPECT_EQ(texts.last().at(0).toString(), want) << "the pressed send's own channel";

  move(aux, onBar(1, 400));
  EXPECT_EQ(level(2), 1023) << "past the right end";
  // Only x leaves the bar; y stays in the row of send 2.
  move(aux, QPoint(-50, onBar(1, 0).y()));
  EXPECT_EQ(level(2), 0) << "past the left end";
  // No move went to column 20 first, so the release itself has to set the final value.
  release(aux, onBar(1, 20));
  EXPECT_EQ(level(2), send2->ValueFromPosition(onBar(1, 20).x()));
  EXPECT_EQ(end.count(), 1);
  EXPECT_FALSE(send2->dragging());
  EXPECT_EQ(level(1), 512) << "other sends keep their levels";

  // Shift and Control clicks belong to the memory API's event filter: no drag.
  const long before = level(3);
  press(aux, onBar(2, 30), Qt::LeftButton, Qt::ShiftModifier);
  move(aux, onBar(2, 5));
  release(aux, onBar(2, 5));
  press(aux, onBar(2, 30), Qt::LeftButton, Qt::ControlModifier);
  release(aux, onBar(2, 30));
  // Columns 30 and 5 stand for levels near 767 and 128, so a drag that had started would show
  // against the 512 stored in SetUp.
  EXPECT_EQ(level(3), before);
}

TEST_F(CompositeAuxTest, TheOnOffZoneSwitchesOnReleaseInItsOwnRowOnly) {
  bind();
  // Takes the send's number from 1, whereas inZone takes the child's index from 0: inZone(4)
  // belongs to on(5).
  const auto on = [&](int k) { return stored(mem::kInputAUX, onParam(k), kChannel); };
  QSignalSpy begin(aux, &CCompositeAux::alternativeDisplayBegin);

  press(aux, inZone(4));
  EXPECT_EQ(aux->hitPart(), 5);
  EXPECT_EQ(on(5), 1) << "nothing on the press";
  release(aux, inZone(4));
  EXPECT_EQ(on(5), 0);
  press(aux, inZone(4));
  release(aux, inZone(4));
  EXPECT_EQ(on(5), 1);

  // Press and release must fall in the same row; otherwise neither the pressed send nor the one
  // under the release may switch.
  press(aux, inZone(4));
  release(aux, inZone(5));
  EXPECT_EQ(on(5), 1) << "released in another row";
  EXPECT_EQ(on(6), 1);
  press(aux, inZone(4));
  // x 55 is right of the bars, whose last column is 49.
  release(aux, QPoint(55, 100));
  EXPECT_EQ(on(5), 1) << "released outside";
  EXPECT_EQ(level(5), 512) << "the zone never changes the level";
  EXPECT_EQ(begin.count(), 0) << "no value display for the switch";

  // Control-click defaults go to the part under the pointer.
  QMouseEvent barClick(QEvent::MouseButtonPress, QPointF(onBar(4, 8)), QPointF(onBar(4, 8)),
                       Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
  // The events are handed straight to realMemoryProxy and never delivered, so only the choice of
  // target is tested and no value changes.
  EXPECT_EQ(aux->realMemoryProxy(&barClick), aux->child(4));
  QMouseEvent zoneClick(QEvent::MouseButtonPress, QPointF(inZone(4)), QPointF(inZone(4)),
                        Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(aux->realMemoryProxy(&zoneClick), aux->child(4)->switchNotifier());
  QMouseEvent elsewhere(QEvent::MouseButtonPress, QPointF(55, 108), QPointF(55, 108),
                        Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(aux->realMemoryProxy(&elsewhere), nullptr);
}

TEST_F(CompositeAuxTest, TheBarImageFollowsTheSwitchesWithoutChangingItsLength) {
  bind();
  struct Case {
    int on, pre;
    QColor colour;
  };
  // Starting from on and post, each case changes just one switch, so either switch alone must
  // bring the new image.
  const Case cases[] = {{1, 1, kOnPre}, {0, 1, kOffPre}, {0, 0, kOffPost}, {1, 0, kOnPost}};
  for (const Case& c : cases) {
    consoleStores(mem::kInputAUX, onParam(1), kChannel, c.on);
    consoleStores(mem::kInputAUX, preParam(1), kChannel, c.pre);
    settle();
    // The index is on * 2 + pre: off and pre gives 1, on and post gives 2.
    EXPECT_EQ(aux->child(0)->imageIndex(), c.on * 2 + c.pre);
    EXPECT_EQ(pixelOf(0, 19), c.colour) << c.on << c.pre;
    EXPECT_NE(pixelOf(0, 21), c.colour) << "the same length";
  }
  EXPECT_EQ(transport->count(), 0u) << "nothing goes back to the console";
  // A level of the minimum draws nothing.
  consoleStores(mem::kInputAUX, levelParam(1), kChannel, 0);
  settle();
  // The last case left the on and post image in use, so kOnPost is the colour that column 0 would
  // have if anything were drawn.
  EXPECT_NE(pixelOf(0, 0), kOnPost);
}

TEST_F(CompositeAuxTest, NoRangeOrNoImageDrawsNothingAndGivesTheMinimum) {
  CCompositeAux bare;
  bare.setNumChildren(1);
  CAuxChild* send = bare.child(0);
  EXPECT_EQ(send->PositionFromValue(1), 0) << "no image";
  EXPECT_EQ(send->ValueFromPosition(30), send->minValue());
  bare.setThumbImage(solid(kOnPost));
  EXPECT_EQ(send->PositionFromValue(1), kBarWidth) << "range 0..1";
  // The control is bound to no model here, and a click and a paint must still be harmless.
  press(&bare, QPoint(20, 5));
  release(&bare, QPoint(20, 5));
  (void)bare.grab();

  // A parameter whose range is a single value (the scene format's version, 7 to 7).
  QWidget holder;
  CCompositeAux fixed(&holder);
  fixed.setThumbImage(solid(kOnPost));
  fixed.setNumChildren(1);
  fixed.setNamedAddress(QStringLiteral("FEkSceneVersion/kVersion"));
  bindControls(*api, &holder, 0);
  settle();
  CAuxChild* version = fixed.child(0);
  ASSERT_TRUE(version->isBound());
  // Guards the checks below: they mean something only when the range is empty, where scaling by
  // maximum minus minimum would divide by zero.
  ASSERT_EQ(version->minValue(), version->maxValue());
  EXPECT_EQ(version->PositionFromValue(version->value()), 0);
  // A value beyond the range also gives position 0 rather than a full bar.
  EXPECT_EQ(version->PositionFromValue(version->value() + 1), 0);
  EXPECT_EQ(version->ValueFromPosition(35), version->minValue());
  // The press lands on the bar and the move goes towards its right end, yet the stored version
  // must stay at its one permitted value.
  press(&fixed, QPoint(30, 5));
  move(&fixed, QPoint(45, 5));
  release(&fixed, QPoint(45, 5));
  EXPECT_EQ(stored(mem::kSceneVersion, mem::kVersion, 0), version->minValue());
  // Pixel (10, 0) is the bar's top left corner, the first to be coloured if the bar had any
  // length.
  EXPECT_NE(QColor(fixed.grab().toImage().pixel(10, 0)), kOnPost) << "nothing drawn";
}

}  // namespace
