// The window-look check: what a user would see wrong in a window, found by walking its widgets.
//
// checkWindow() looks at one window as it stands and reports, widget by widget:
// - a picture whose frame differs from the size the widget gives it (a section background, a
//   button's state images, a dial's strip cells, a label's picture, …);
// - a text whose ink does not lie wholly inside the place the widget draws it in, in its font
//   (a value display, a label, a pop-up's caption, a name editor);
// - a visible child that reaches outside its parent (a plain container that shows nothing of its
//   own is passed over: its children are measured against the nearest ancestor that shows
//   something).
// checkRegisteredWindows() opens every window class registered with the memory API's window
// commands (memapi::registerEditorWindow) in a workspace over a live model, walks a few model
// states (channels of each kind, surround modes; effect units 1 to 4 for the effect editors) and
// checks each window in each state; a new window class is checked as soon as it registers. A
// dialog class is made alone, given the memory API (postInitialize) and shown, never run. An
// editor of one effect type (a unit editor whose type opens it) is checked afterwards, class by
// class, with its type loaded in every unit; the units get their types back at the end.
//
// Which pictures a widget shows and what frame each must have are its class's strip rules. The
// rules of the widget library's classes are built in (strip_rules.cpp); by default every
// QPixmap property of a widget, its background texture and a label's picture must have the
// widget's size. A window whose widget class needs its own rule sets it once before the check
// runs, for the class and the classes derived from it:
//
//   windowlook::setStripRule("CMyStrip", [](const QWidget& w, windowlook::Looks& looks) {
//     const auto& strip = static_cast<const CMyStrip&>(w);
//     looks.frame("strip", windowlook::stripCell(strip.strip(), 1, strip.frames()), w.size());
//   });
//
// (a rule for a class of this project belongs in strip_rules.cpp, so that the check over every
// registered window knows it too). One widget whose picture is deliberately another size than
// the rule says carries the dynamic property kFramesProperty: "hN" or "vN" (its pictures are
// strips of N frames side by side or stacked) or "free" (no size rule); a widget that its
// parent cuts off by design (a panel a narrowed window hides in part) carries kCutProperty, true.
//
// Threads: GUI thread.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TMemAPIBasic;

namespace windowlook {

// The dynamic property by which one widget tells the check how its pictures are laid out.
inline constexpr char kFramesProperty[] = "lookFrames";
// The dynamic property of a widget its parent cuts off by design, while it is true.
inline constexpr char kCutProperty[] = "lookCut";

// One fault: the window (and model state) it was seen in, the widget's path of object names
// below the window, and what is wrong.
struct Finding {
  QString window;
  QString widget;
  QString fault;
  QString toString() const { return window + QLatin1String(": ") + widget + QLatin1String(": ") + fault; }
};

// What a widget shows, as its class's rule tells the check.
class Looks {
 public:
  // A picture frame that must have the size expected.
  void frame(const QString& what, const QSize& frame, const QSize& expected);
  // A picture that moves inside a field: smaller than the field in both directions.
  void movingPart(const QString& what, const QSize& part, const QSize& field);
  // A picture laid out as the widget's kFramesProperty says (one frame, or a strip of them),
  // expected at the size given (the widget's when none is): the default for its pictures.
  void picture(const QString& what, const QPixmap& picture, const QSize& expected = QSize());
  // A single-line text drawn in box with the alignment flags in font; its ink must stay in
  // bound (in box when bound is null).
  void text(const QString& text, const QRect& box, int flags, const QFont& font,
            const QRect& bound = QRect());

  const QWidget* widget = nullptr;
  QStringList faults;
};

// The rule of a class: fills looks with every picture and text a widget of the class shows.
using StripRule = std::function<void(const QWidget& w, Looks& looks)>;
// Sets (an empty rule: removes) the rule of a class and of the classes derived from it.
void setStripRule(const char* className, StripRule rule);
// What a widget without a rule of its own shows: its QPixmap properties, a label's picture or
// text, a button's or a line editor's text.
void defaultLooks(const QWidget& w, Looks& looks);

// The cell of a strip of columns x rows frames (a null size for an empty picture).
QSize stripCell(const QPixmap& strip, int columns, int rows);
// Where the ink of a single line of text lands when it is drawn in box with flags in font.
QRect inkRect(const QFont& font, const QRect& box, int flags, const QString& text);

// Every fault of the window and of the widgets below it; seenAs names the window in the
// findings.
QList<Finding> checkWindow(const QWidget& window, const QString& seenAs);

// The registered window classes opened and checked over the model states; api must have a
// workspace (assignContext) and its change dispatch running. When sheet is given, it receives a
// contact sheet: one picture of each window in its first state, captioned with its class.
QList<Finding> checkRegisteredWindows(TMemAPIBasic& api, QImage* sheet = nullptr);

// The findings, one per line, grouped by window.
QString report(const QList<Finding>& findings);

}  // namespace windowlook
