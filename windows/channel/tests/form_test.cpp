// The selected-channel window as its constructor leaves it, without a memory API: the widget
// tree, its connections, the initial size and state.
#include "selected_channel.h"

#include "form_bindings.h"
#include "form_connections.h"
#include "form_table.h"

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/hardware_widget.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>

#include <QLabel>
#include <QMetaObject>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lets a QString be streamed into a test's failure message.
std::string str(const QString& s) {
  return s.toStdString();
}

// The builder collects its problems instead of stopping at the first, so a failure prints them
// all, one to a line.
TEST(SelectedChannelForm, EverySettingUnderstoodAndEveryConnectionMade) {
  SelectedChannel w;
  EXPECT_TRUE(w.buildProblems().isEmpty()) << str(w.buildProblems().join(QStringLiteral("\n")));
}

TEST(SelectedChannelForm, ABindingTheBuilderCannotApplyIsReported) {
  QWidget form;
  auto* knob = new CDial(&form, "knob");
  auto* caption = new QLabel(&form);
  caption->setObjectName(QStringLiteral("caption"));
  // The rows cover a full binding, a name without a widget, a caption text, and an address given
  // to a plain label.
  const std::vector<widgets::FormBinding> bindings = {
      {"knob", "FEkInputChannelPan", "CH_19_strip.png", {}, {}, {}},
      {"gone", "FEkInputChannelPan", {}, {}, {}, {}},
      {"caption", {}, {}, "PAN", {}, {}},
      {"caption", "FEkInputChannelPan", {}, {}, {}, {}},  // a label binds to nothing
  };
  // The same property is set twice, first with a number and then with a word. The second must be
  // refused without disturbing the 7 already stored, as the check of tableId() below shows.
  const widgets::FormProperty properties[] = {{"knob", "tableId", "7"},
                                              {"knob", "tableId", "seven"},
                                              {"router", "onImageList", "a.png"}};
  const auto find = [&](const QString& name) { return form.findChild<QWidget*>(name); };
  const QStringList problems = widgets::FormBuilder::bind(
      bindings, properties, find, [](const QString& text) { return text + QStringLiteral("!"); });
  // Problems come in row order, those of the bindings before those of the properties. A row that
  // fails does not keep later rows from being applied.
  EXPECT_EQ(problems, (QStringList{"gone: no widget", "caption: namedAddress not taken",
                                   "knob: tableId not taken", "router: no widget"}));
  EXPECT_EQ(knob->namedAddress(), QStringLiteral("FEkInputChannelPan"));
  EXPECT_EQ(knob->imageList(), QStringLiteral("CH_19_strip.png"));
  // No row above gives this prefix; it comes with binding the picture.
  EXPECT_EQ(knob->pathPrefix(), QStringLiteral("images/"));
  EXPECT_EQ(knob->tableId(), 7);
  EXPECT_EQ(caption->text(), QStringLiteral("PAN!")) << "captions are translated";
}

TEST(SelectedChannelForm, TreeOfUniqueNamesWithTheirParents) {
  SelectedChannel w;
  QSet<QString> names;
  for (const channel::FormRow& row : channel::formRows()) {
    const QString name = QLatin1String(row.name);
    EXPECT_FALSE(names.contains(name)) << row.name;
    names.insert(name);
    QWidget* made = w.widget(name);
    ASSERT_NE(made, nullptr) << row.name;
    // An empty parent name in the table means the window itself.
    QWidget* parent = *row.parent ? w.widget(QLatin1String(row.parent)) : &w;
    EXPECT_EQ(made->parentWidget(), parent) << row.name;
  }
  // A set counts a repeated name once, so this total holds only while the table's names are
  // unique. Adding or removing a form row means changing it.
  EXPECT_EQ(names.size(), 323);
}

TEST(SelectedChannelForm, ObjectNameAndInitialSize) {
  SelectedChannel unnamed;
  EXPECT_EQ(unnamed.objectName(), QStringLiteral("SelectedChannel"));
  // family() gives the family that was asked for, so this passes even where the font is not
  // installed.
  EXPECT_EQ(unnamed.font().family(), QStringLiteral("Meridane Dot Font 1"));
  EXPECT_EQ(unnamed.font().pointSize(), 8);
  SelectedChannel named(nullptr, "view two");
  EXPECT_EQ(named.objectName(), QStringLiteral("view two"));
  // Fixed to the gate/EQ/compressor column and the fader panel: 545 + 178 by 578.
  EXPECT_EQ(unnamed.minimumSize(), QSize(723, 578));
  EXPECT_EQ(unnamed.maximumSize(), QSize(723, 578));
  EXPECT_EQ(unnamed.windowTitle(), QStringLiteral("Selected Channel"));
}

TEST(SelectedChannelForm, SpotGeometriesAndSettings) {
  SelectedChannel w;
  struct Spot {
    const char* name;
    const char* parent;
    QRect geometry;
  };
  // Positions are relative to the named parent, so they may be negative: groupI2P starts 3 above
  // the top of inputGroupA_P.
  const Spot spots[] = {
      {"sc_auxPair3", "faderPanel", QRect(115, 119, 13, 13)},
      {"sc_auxPair1", "faderPanel", QRect(114, 32, 13, 13)},
      {"sc_auxPair9", "auxBlankGroup", QRect(40, 6, 13, 13)},
      {"sc_auxPair11", "auxBlankGroup", QRect(39, 93, 13, 13)},
      {"auxDial10", "auxBlankGroup", QRect(55, 38, 27, 27)},
      {"postButton12", "auxBlankGroup", QRect(51, 160, 35, 13)},
      {"auxDisplay7", "faderPanel", QRect(80, 310, 35, 9)},
      {"g_high_mid_display", "equalizer", QRect(140, 279, 33, 11)},
      {"radioX", "faderMuteGroupQX", QRect(226, 21, 13, 12)},
      {"radioI", "groupI2P", QRect(6, 24, 13, 12)},
      {"auxDial1_4_3_3", "channelMatrix", QRect(208, 455, 27, 27)},
      {"auxDisplay1_4_3_3", "channelMatrix", QRect(204, 438, 35, 9)},
      {"groupI2P", "inputGroupA_P", QRect(148, -3, 130, 60)},
  };
  for (const Spot& s : spots) {
    QWidget* made = w.widget(QLatin1String(s.name));
    ASSERT_NE(made, nullptr) << s.name;
    // Buttons take the size of their pictures; their place is the table's.
    if (made->inherits("COnOffButton"))
      EXPECT_EQ(made->pos(), s.geometry.topLeft()) << s.name;
    else
      EXPECT_EQ(made->geometry(), s.geometry) << s.name;
    EXPECT_EQ(made->parentWidget()->objectName(), QLatin1String(s.parent)) << s.name;
  }
  auto* direct = w.widgetAs<CPopup>("sourcePopup_2");
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(direct->palette().color(QPalette::WindowText), QColor(167, 207, 211));
  EXPECT_EQ(direct->columnsCount(), 13);
  EXPECT_FALSE(direct->isUndoEnable());
  // QWIDGETSIZE_MAX is Qt's value for no limit, so this popup is unbounded, while popupMenu_2_4
  // below is capped at 44 by 13.
  EXPECT_EQ(direct->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  auto* gain = w.widgetAs<CPopup>("popupMenu_2_4");
  ASSERT_NE(gain, nullptr);
  EXPECT_EQ(gain->maximumSize(), QSize(44, 13));
  auto* high = w.widgetAs<CDial>("g_high");
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->altAddress(), 14);
  EXPECT_EQ(high->tableId(), 9);
  auto* level = w.widgetAs<CDial>("auxDial1_3_3_2");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->tableId(), 509);
  EXPECT_EQ(level->numDefaultKind(), 2);
  EXPECT_EQ(level->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w.widget(QStringLiteral("gate"))->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w.widget(QStringLiteral("equalizer"))->focusPolicy(), Qt::ClickFocus);
}

// Every display but auxDisplay5_2 shows the text of exactly one control.
TEST(SelectedChannelForm, EveryValueDisplayHasOneControl) {
  SelectedChannel w;
  // Counts, over all passes of the loop, how many controls reached each display. It catches a
  // display shared by two controls, which the count of a single pass cannot show.
  std::map<QString, int> drivers;
  for (const channel::FormRow& row : channel::formRows()) {
    const QLatin1String cls(row.widgetClass);
    if (cls != QLatin1String("CDial") && cls != QLatin1String("CFader")) continue;
    for (CLabelDisplay* d : w.findChildren<CLabelDisplay*>()) d->setText(QString());
    // The control's own name is sent as its value text. Names are unique, so a display showing it
    // must have got it from this control.
    const QString mark = QLatin1String(row.name);
    // The call goes by name through the meta object and returns false if the class has no such
    // method, so a renamed signal fails here and not at compile time.
    ASSERT_TRUE(QMetaObject::invokeMethod(w.widget(mark), "textualValueChange",
                                          Q_ARG(QString, mark)))
        << row.name;
    int reached = 0;
    for (CLabelDisplay* d : w.findChildren<CLabelDisplay*>()) {
      if (d->text() != mark) continue;
      ++reached;
      ++drivers[d->objectName()];
    }
    EXPECT_EQ(reached, 1) << row.name;
  }
  // The form's displays; the AUX column's run-time ones are driven by its own pan dials.
  for (const channel::FormRow& row : channel::formRows()) {
    auto* d = qobject_cast<CLabelDisplay*>(w.widget(QLatin1String(row.name)));
    if (!d) continue;
    const int expected = d->objectName() == QLatin1String("auxDisplay5_2") ? 0 : 1;
    // A display that nothing reached has no entry yet; operator[] then makes one with 0, which is
    // the value expected for auxDisplay5_2.
    EXPECT_EQ(drivers[d->objectName()], expected) << str(d->objectName());
  }
  EXPECT_EQ(channel::valueDisplayOf(QStringLiteral("comp_attack")),
            QStringLiteral("comp_attack_displa"));
}

TEST(SelectedChannelForm, LibraryCoverLabelsLieAboveTheirButtons) {
  SelectedChannel w;
  for (const char* button : {"cs_libraryButton", "gate_libraryButton", "comp_libraryButton",
                             "eq_libraryButton"}) {
    QWidget* b = w.widget(QLatin1String(button));
    auto* cover = qobject_cast<QLabel*>(w.widget(QLatin1String(button) + QStringLiteral("Disable")));
    ASSERT_TRUE(b && cover) << button;
    EXPECT_EQ(cover->geometry(), b->geometry()) << button;
    // Qt stacks siblings in the order of the child list, a later one above an earlier one. The
    // label must therefore come after its button.
    const QObjectList& siblings = b->parentWidget()->children();
    EXPECT_GT(siblings.indexOf(cover), siblings.indexOf(b)) << button;
    // childAt() takes a point in the parent's coordinates, as geometry() gives it, and returns the
    // topmost child there. The label, not the button, is what a click would meet.
    EXPECT_EQ(b->parentWidget()->childAt(b->geometry().center()), cover) << button;
  }
}

TEST(SelectedChannelForm, InitialState) {
  SelectedChannel w;
  EXPECT_FALSE(w.widget(QStringLiteral("inputGroupA_P"))->isHidden());
  EXPECT_TRUE(w.widget(QStringLiteral("faderMuteGroupQX"))->isHidden());
  // AUX 9-12 lie under a grey block for good.
  QWidget* aux = w.widget(QStringLiteral("auxBlankGroup"));
  // The panel is hidden and a sibling of the same size takes its place, so the cover shares the
  // panel's parent and not the panel itself.
  QWidget* cover = w.coverOf(QStringLiteral("auxBlankGroup"));
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(aux->isHidden());
  EXPECT_EQ(cover->objectName(), QStringLiteral("blankWidget"));
  EXPECT_EQ(cover->geometry(), aux->geometry());
  EXPECT_EQ(cover->palette().color(QPalette::Window), QColor(100, 100, 100));
  EXPECT_EQ(cover->parentWidget(), aux->parentWidget());
  EXPECT_EQ(w.channel(), -1);
  // Without a memory API a channel change is dropped.
  w.handleChannelChange(5);
  EXPECT_EQ(w.channel(), -1);
  EXPECT_EQ(w.assignmentCount(), 0);
  // The delay is static and so shared by all windows. A test that changes it has to put it back,
  // or this check depends on the order of the tests.
  EXPECT_EQ(SelectedChannel::channelSettleDelay(), 10);
}

// Both ends of each range are tried: 0-31 give 0, 32-39 give 6, 40-47 give 2, 48-55 give 1, 56-57
// give 4 and 58-73 give 5. Either side of that, -1 and 74 have no kind and give -1. Kind numbers
// do not rise with the channel number.
TEST(SelectedChannelForm, ChannelKinds) {
  const struct {
    int channel;
    int kind;
  } cases[] = {{-1, -1}, {0, 0},  {31, 0},  {32, 6},  {39, 6}, {40, 2}, {47, 2},
               {48, 1},  {55, 1}, {56, 4},  {57, 4},  {58, 5}, {73, 5}, {74, -1}};
  for (auto c : cases) EXPECT_EQ(SelectedChannel::channelType(c.channel), c.kind) << c.channel;
}

TEST(SelectedChannelForm, CoverInsetForTheThreeSectionPanels) {
  SelectedChannel w;
  QColor colour(1, 2, 3);
  for (const char* name : {"gateBlankGroup", "linkGroup"}) {
    QWidget* panel = w.widget(QLatin1String(name));
    const QRect r = panel->geometry();
    // With no overlay passed in, blankWidget() makes one and hides the panel beneath it.
    QWidget* overlay = w.blankWidget(true, *panel, nullptr, colour);
    ASSERT_NE(overlay, nullptr);
    // The gate's cover is drawn in by 5 on each side, so it is 10 narrower and 10 lower than its
    // panel: 288 by 217 becomes 278 by 207. linkGroup is covered edge to edge.
    const QRect expected = QLatin1String(name) == QLatin1String("gateBlankGroup")
                               ? r.adjusted(5, 5, -5, -5)
                               : r;
    EXPECT_EQ(overlay->geometry(), expected) << name;
    EXPECT_TRUE(panel->isHidden());
    // Covering a panel that is already covered hands back the same overlay, so repeated calls do
    // not pile up widgets.
    EXPECT_EQ(w.blankWidget(true, *panel, overlay, colour), overlay) << "kept";
    // A QPointer turns null when its object is destroyed. No event loop runs before the check, so
    // the overlay must be deleted within the call and not later.
    QPointer<QWidget> gone = overlay;
    // The null result is what a caller stores in place of its old pointer, which no longer points
    // to a widget.
    EXPECT_EQ(w.blankWidget(false, *panel, overlay, colour), nullptr);
    EXPECT_TRUE(gone.isNull());
    EXPECT_FALSE(panel->isHidden());
  }
}

}  // namespace
