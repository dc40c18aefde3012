// The library window's form builder and its connections.
#include "window/library_form.h"

#include "window/library_panel.h"

#include <widgets/decoration_panel.h>
#include <widgets/form_builder.h>
#include <widgets/on_off_button.h>
#include <widgets/param_control.h>
#include <widgets/tab_widget.h>

#include <QLabel>
#include <QMetaProperty>
#include <QPalette>

namespace librarywindow {

namespace {

constexpr char kPopupFontFamily[] = "Meridane Dot Font 3";

// Turns a row's class name into a widget owned by its parent. A class used in the table needs a
// branch here; otherwise null comes back and buildLibraryForm reports the row.
QWidget* create(const QString& cls, QWidget* parent, const char* name) {
  if (cls == QLatin1String("CDecorationPanel")) return new CDecorationPanel(parent, name);
  if (cls == QLatin1String("CMDTabWidget")) return new CMDTabWidget(parent, name);
  if (cls == QLatin1String("CLibraryPanel")) return new CLibraryPanel(parent, name);
  if (cls == QLatin1String("COnOffButton")) return new COnOffButton(parent, name);
  if (cls == QLatin1String("QLabel")) {
    // QLabel's constructor takes no object name, so it is set by hand; child rows and connections
    // look widgets up by it.
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
  }
  return nullptr;
}

// Reads decimal "R,G,B", such as 222,223,222. An invalid colour means failure: not three parts, a
// part that is no integer, or a component outside 0 to 255, which QColor itself turns invalid.
QColor colourOf(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  bool ok[3] = {false, false, false};
  if (parts.size() != 3) return QColor();
  const QColor c(parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]), parts[2].toInt(&ok[2]));
  return ok[0] && ok[1] && ok[2] ? c : QColor();
}

// Sets a property from its text form, converted to the property's type.
bool setProperty(QWidget& w, const QString& key, const QString& value) {
  // The lookup goes through the meta-object because QObject::setProperty would turn a misspelt
  // name into a dynamic property; here it fails and gets reported.
  const QMetaObject* meta = w.metaObject();
  const int index = meta->indexOfProperty(key.toLatin1().constData());
  if (index < 0) return false;
  const QMetaProperty property = meta->property(index);
  bool ok = true;
  QVariant v;
  // Only bool, int and pixmap properties can be set from text. A bool must be exactly 1 or 0, so
  // "true" is refused.
  switch (property.metaType().id()) {
    case QMetaType::Bool:
      v = value == QLatin1String("1");
      ok = value == QLatin1String("1") || value == QLatin1String("0");
      break;
    case QMetaType::Int:
      v = value.toInt(&ok);
      break;
    case QMetaType::QPixmap: {
      const QPixmap picture = widgets::loadControlPixmap(value);
      ok = !picture.isNull();
      v = picture;
      break;
    }
    default:
      ok = false;
  }
  // A failed conversion stops before the write, so the property keeps its old value.
  return ok && property.write(&w, v);
}

// Applies one settings word and answers whether it worked. The word is split at its first '=':
// "tabWidth=78" gives key tabWidth and value 78, "push" gives a key alone. The built-in words are
// tried first, then a property of that name. A built-in word meant for a label or button falls
// through on other classes, and without an '=' it then fails.
bool apply(QWidget& w, const TFormRow& row, const QString& word) {
  const qsizetype eq = word.indexOf(QLatin1Char('='));
  const QString key = eq < 0 ? word : word.left(eq);
  const QString value = eq < 0 ? QString() : word.mid(eq + 1);
  auto* button = qobject_cast<COnOffButton*>(&w);
  auto* label = qobject_cast<QLabel*>(&w);
  if (key == QLatin1String("focus")) {
    if (value != QLatin1String("no") && value != QLatin1String("click")) return false;
    w.setFocusPolicy(value == QLatin1String("no") ? Qt::NoFocus : Qt::ClickFocus);
  } else if (key == QLatin1String("fixed")) {
    w.setFixedSize(row.w, row.h);
  } else if (key == QLatin1String("fixedwidth")) {
    // Only the width is pinned, so the anchors can still change the height.
    w.setFixedWidth(row.w);
  } else if (key == QLatin1String("font")) {
    if (value != QLatin1String("3")) return false;
    QFont f = w.font();
    f.setFamily(QLatin1String(kPopupFontFamily));
    w.setFont(f);
  } else if (key == QLatin1String("bg")) {
    const QColor c = colourOf(value);
    if (!c.isValid()) return false;
    QPalette p = w.palette();
    p.setColor(QPalette::Window, c);
    w.setPalette(p);
    // A child widget does not paint its Window colour by itself; without this the palette entry
    // would not show.
    w.setAutoFillBackground(true);
  } else if (key == QLatin1String("box") && label) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(value.toInt());
  } else if (key == QLatin1String("center") && label) {
    label->setAlignment(Qt::AlignCenter);
  } else if (key == QLatin1String("push") && button) {
    button->setToggleButton(false);
  } else if (key == QLatin1String("images") && button) {
    const QStringList faces = value.split(QLatin1Char('/'));
    if (faces.size() != 3) return false;
    const QPixmap off = widgets::loadControlPixmap(faces[0]);
    const QPixmap tracking = widgets::loadControlPixmap(faces[1]);
    const QPixmap on = widgets::loadControlPixmap(faces[2]);
    // All three faces are loaded before the first is set, so a missing picture leaves the button
    // as it was.
    if (off.isNull() || tracking.isNull() || on.isNull()) return false;
    button->setOffState(off);
    button->setTrackingState(tracking);
    button->setOnState(on);
  } else if (eq > 0) {
    return setProperty(w, key, value);
  } else {
    return false;
  }
  return true;
}

// "" names the window itself.
struct TLink {
  const char* sender;
  const char* signal;
  const char* receiver;
  const char* slot;
};

// Signals and slots are matched as text at run time, so renaming one or changing its arguments
// still compiles but breaks its row here; makeLibraryConnections then lists that row. The
// tabChanged pair links the window and the tab widget in both directions.
constexpr TLink kLinks[] = {
    {"cDecorationPanel1", "mousePressed()", "", "mousePressed_bridge()"},
    {"librarypanel_right", "mousePressed()", "", "mousePressed_bridge()"},
    {"librarypanel_left", "mousePressed()", "", "mousePressed_bridge()"},
    {"", "mousePressedOnLibWindow()", "librarypanel_right", "fixTitle()"},
    {"", "mousePressedOnLibWindow()", "librarypanel_left", "fixTitle()"},
    {"protect_button", "clicked()", "", "btnProtectClick()"},
    {"cOnOffButton21", "clicked()", "librarypanel_left", "btnOpenClick()"},
    {"cOnOffButton22", "clicked()", "librarypanel_left", "btnCloseClick()"},
    {"cOnOffButton23", "clicked()", "librarypanel_left", "btnSaveClick()"},
    {"cOnOffButton24", "clicked()", "librarypanel_left", "btnSaveAsClick()"},
    {"store_button", "clicked()", "", "btnStoreClick()"},
    {"recall_button", "clicked()", "", "btnRecallClick()"},
    {"clear_button", "clicked()", "", "btnClearClick()"},
    {"undo_button", "clicked()", "", "btnUndoClick()"},
    {"librarypanel_left", "titleChange(QString)", "", "changeFileName(QString)"},
    {"cMDTabWidget2", "tabChanged(int)", "", "changeTab(int)"},
    {"", "tabChanged(int)", "cMDTabWidget2", "changeTab(int)"},
    {"librarypanel_left", "updateProtectControl(bool)", "protect_button", "setOn(bool)"},
    {"librarypanel_right", "updateProtectControl(bool)", "protect_button", "setOn(bool)"},
};

}  // namespace

// Works through the rows once, in order, so a parent's row must stand before those of its
// children. A row that cannot be made is reported and skipped, and each row naming it as parent
// then fails too: one bad class name can give several problems.
QHash<QString, QWidget*> buildLibraryForm(QWidget& form, std::span<const TFormRow> rows,
                                          QStringList& problems) {
  QHash<QString, QWidget*> made;
  for (const TFormRow& row : rows) {
    QWidget* parent = &form;
    if (*row.parent) {
      parent = made.value(QString::fromLatin1(row.parent));
      if (!parent) {
        problems << QStringLiteral("%1: parent %2 not made before it")
                        .arg(QLatin1String(row.name), QLatin1String(row.parent));
        continue;
      }
    }
    const QString cls = QString::fromLatin1(row.widgetClass);
    QWidget* w = create(cls, parent, row.name);
    if (!w) {
      problems << QStringLiteral("%1: no class %2").arg(QLatin1String(row.name), cls);
      continue;
    }
    // Object names must be unique among the rows: a repeated name would replace the earlier widget
    // in the map, and later children would go to the new one.
    made.insert(w->objectName(), w);
    const QRect geometry(row.x, row.y, row.w, row.h);
    w->setGeometry(geometry);
    w->setProperty(widgets::kFormGeometryProperty, geometry);
    // Words are cut at blanks, so a value cannot contain one. A word that fails is reported and
    // the others still apply.
    const QStringList words =
        QString::fromLatin1(row.settings).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words)
      if (!apply(*w, row, word)) problems << QStringLiteral("%1: %2").arg(QLatin1String(row.name), word);
  }
  return made;
}

// Tries every link even after a failure. A failed one is answered as text such as "undo_button
// clicked() -> window btnUndoClick()"; an empty list means all were made.
QStringList makeLibraryConnections(QWidget& form,
                                   const std::function<QWidget*(const QString&)>& find) {
  QStringList failed;
  for (const TLink& link : kLinks) {
    QObject* sender = *link.sender ? find(QLatin1String(link.sender)) : &form;
    QObject* receiver = *link.receiver ? find(QLatin1String(link.receiver)) : &form;
    if (!widgets::connectByName(sender, link.signal, receiver, link.slot))
      failed << QStringLiteral("%1 %2 -> %3 %4")
                    .arg(QLatin1String(*link.sender ? link.sender : "window"),
                         QLatin1String(link.signal),
                         QLatin1String(*link.receiver ? link.receiver : "window"),
                         QLatin1String(link.slot));
  }
  return failed;
}

}  // namespace librarywindow
