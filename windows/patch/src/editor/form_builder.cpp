// PatchFormBuilder: makes the widgets of a form's rows (form_rows.h) and applies their settings.
#include "form_rows.h"

#include "patch_matrix.h"
#include "sw_guard.h"

#include <widgets/decoration_panel.h>
#include <widgets/on_off_button.h>
#include <widgets/param_control.h>
#include <widgets/popup.h>
#include <widgets/tab_widget.h>

#include <QFrame>
#include <QLabel>
#include <QMetaProperty>
#include <QSplitter>
#include <QStackedWidget>

#include <functional>

namespace patchform {

namespace {

constexpr char kFormFont1[] = "Meridane Dot Font 1";
constexpr char kFormFont3[] = "Meridane Dot Font 3";

// The effect page's selectors and name labels.
const QColor kSelectorText(255, 170, 0);
const QColor kSelectorBackground(31, 31, 34);
const QColor kNameText(200, 200, 200);
const QColor kNameBackground(49, 50, 119);
constexpr int kSelectorColumns = 8;
const QSize kSelectorCell(60, 20);

// For classes whose constructor takes the object name itself.
template <typename T>
QWidget* makeNamed(QWidget* parent, const char* name) {
  return new T(parent, name);
}

// For Qt classes whose constructor takes only the parent. The name has to be set here, because
// build files each widget under its objectName() and later rows find their parent by it.
template <typename T>
QWidget* makePlain(QWidget* parent, const char* name) {
  auto* w = new T(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

using Factory = QWidget* (*)(QWidget*, const char*);

// Maps the class name in a row to the function that makes the widget. The table is built on the
// first call and shared afterwards; a new widget class can be used in rows once it has an entry
// here.
const QHash<QString, Factory>& factories() {
  static const QHash<QString, Factory> table = {
      {QStringLiteral("QWidget"), &makePlain<QWidget>},
      {QStringLiteral("QFrame"), &makePlain<QFrame>},
      {QStringLiteral("QLabel"), &makePlain<QLabel>},
      {QStringLiteral("QStackedWidget"), &makePlain<QStackedWidget>},
      {QStringLiteral("QSplitter"), &makePlain<QSplitter>},
      {QStringLiteral("CDecorationPanel"), &makeNamed<CDecorationPanel>},
      {QStringLiteral("CMDTabWidget"), &makeNamed<CMDTabWidget>},
      {QStringLiteral("CPatchMatrix"), &makeNamed<CPatchMatrix>},
      {QStringLiteral("CSwGuard"), &makeNamed<CSwGuard>},
      {QStringLiteral("COnOffButton"), &makeNamed<COnOffButton>},
      {QStringLiteral("CPopup"), &makeNamed<CPopup>},
  };
  return table;
}

QColor rgbOf(const QString& text) {
  // "33,20,66" becomes QColor(33, 20, 66). Anything but three parts, or a number outside 0 to 255,
  // gives an invalid colour, which apply reports as a problem.
  const QStringList parts = text.split(QLatin1Char(','));
  return parts.size() == 3 ? QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt())
                           : QColor();
}

// Buttons paint with the Button and ButtonText roles, so these follow Window and WindowText and
// one setting works for both kinds of widget. A child widget does not fill its own background by
// default, hence the auto fill for Window.
void colour(QWidget& w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w.palette();
  p.setColor(role, c);
  if (role == QPalette::WindowText) p.setColor(QPalette::ButtonText, c);
  if (role == QPalette::Window) p.setColor(QPalette::Button, c);
  w.setPalette(p);
  if (role == QPalette::Window) w.setAutoFillBackground(true);
}

// Changes a copy of the widget's current font, so size and weight stay as they were.
void family(QWidget& w, const char* name) {
  QFont f = w.font();
  f.setFamily(QLatin1String(name));
  w.setFont(f);
}

// A property by name from its text, converted to the property's type.
bool setProperty(QWidget& w, const QString& key, const QString& text) {
  const QByteArray name = key.toLatin1();
  const int index = w.metaObject()->indexOfProperty(name.constData());
  // QObject::setProperty would quietly create a dynamic property for an unknown name; looking it
  // up first lets a mistyped setting be reported. Inherited properties are found too.
  if (index < 0) return false;
  const QMetaProperty property = w.metaObject()->property(index);
  QString value = text;
  // Only text properties use this copy, so "INSERT_OUTPUT" shows as "INSERT OUTPUT". Enumeration
  // keys, image names and other values are read from the unchanged text, where an underscore
  // belongs to the name.
  value.replace(QLatin1Char('_'), QLatin1Char(' '));
  QVariant v;
  if (property.isEnumType()) {
    bool ok = false;
    v = property.enumerator().keyToValue(text.toLatin1().constData(), &ok);
    if (!ok) return false;
  } else if (property.metaType().id() == QMetaType::QPixmap) {
    v = widgets::loadControlPixmap(text);
  } else if (property.metaType().id() == QMetaType::QString) {
    v = value;
  } else {
    v = text;
    // Numbers and switches take this way: "215" becomes the int 215, and "0" becomes false for a
    // bool.
    if (!v.convert(property.metaType())) return false;
  }
  return property.write(&w, v);
}

}  // namespace

QWidget* PatchFormBuilder::create(const FormRow& row, QWidget* parent) {
  const QString cls = QLatin1String(row.widgetClass);
  const auto f = factories().constFind(cls);
  if (f == factories().constEnd()) {
    m_problems << QStringLiteral("%1: no class %2").arg(QLatin1String(row.name), cls);
    return makePlain<QWidget>(parent, row.name);
  }
  QWidget* w = (*f)(parent, row.name);
  // Being a child is not enough to become a page of a stack. addWidget appends, so the page
  // indexes follow the row order.
  if (auto* stack = qobject_cast<QStackedWidget*>(parent)) stack->addWidget(w);
  // A splitter takes its children in as they are made, in their order.
  return w;
}

// Goes through the rows once. A parent must therefore stand in an earlier row; if it does not, the
// row is skipped, and rows that name the skipped widget as parent are skipped and reported in
// turn.
void PatchFormBuilder::build(std::span<const FormRow> rows) {
  for (const FormRow& row : rows) {
    QWidget* parent = &m_form;
    if (*row.parent) {
      parent = m_widgets.value(QLatin1String(row.parent));
      if (!parent) {
        m_problems << QStringLiteral("%1: parent %2 not made before it")
                          .arg(QLatin1String(row.name), QLatin1String(row.parent));
        continue;
      }
    }
    QWidget* w = create(row, parent);
    m_widgets.insert(w->objectName(), w);
    // A row of zeros leaves the geometry to the layout or splitter that places the widget.
    if (row.w > 0 || row.h > 0) w->setGeometry(row.x, row.y, row.w, row.h);
    for (const QString& word :
         QString::fromLatin1(row.settings).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      // Splits at the first "=": "anchorMarginRight=215" gives that key and "215". A word without
      // "=" passes a null value, whereas "text=" passes an empty one, and apply tells the two
      // apart. Words take effect from left to right, so a later one can override an earlier one.
      const qsizetype eq = word.indexOf(QLatin1Char('='));
      const QString key = eq < 0 ? word : word.left(eq);
      const QString value = eq < 0 ? QString() : word.mid(eq + 1);
      if (!apply(*w, row, key, value))
        m_problems << QStringLiteral("%1: %2").arg(QLatin1String(row.name), word);
    }
  }
}

// Tries the special words first and treats what is left as a property name. A special word thus
// hides a property of the same name, as "font" does with QWidget's own. Answering false makes
// build record the word as a problem.
bool PatchFormBuilder::apply(QWidget& w, const FormRow& row, const QString& key,
                             const QString& value) {
  if (key == QLatin1String("fg") || key == QLatin1String("bg")) {
    const QColor c = rgbOf(value);
    if (!c.isValid()) return false;
    colour(w, key == QLatin1String("fg") ? QPalette::WindowText : QPalette::Window, c);
    return true;
  }
  if (key == QLatin1String("font")) {
    if (value != QLatin1String("1") && value != QLatin1String("3")) return false;
    family(w, value == QLatin1String("1") ? kFormFont1 : kFormFont3);
    return true;
  }
  if (key == QLatin1String("focus")) {
    if (value != QLatin1String("click") && value != QLatin1String("no")) return false;
    w.setFocusPolicy(value == QLatin1String("click") ? Qt::ClickFocus : Qt::NoFocus);
    return true;
  }
  if (key == QLatin1String("min")) {
    const QStringList wh = value.split(QLatin1Char(','));
    if (wh.size() != 2) return false;
    w.setMinimumSize(wh[0].toInt(), wh[1].toInt());
    return true;
  }
  // Takes the size from the row, not from the widget, so the row needs a real width and height.
  if (key == QLatin1String("fixed")) {
    w.setFixedSize(row.w, row.h);
    return true;
  }
  if (key == QLatin1String("images") || key == QLatin1String("library")) {
    // The library key shows the same picture while pressed and when on, so its second and third
    // entries are equal.
    const QStringList images =
        key == QLatin1String("library")
            ? QStringList{QStringLiteral("4350_CHgt_4-1.png"), QStringLiteral("4351_CHgt_4-2.png"),
                          QStringLiteral("4351_CHgt_4-2.png")}
            : value.split(QLatin1Char('/'));
    // Stops at the first state that cannot be set; the states before it stay set.
    return images.size() == 3 && setProperty(w, QStringLiteral("offState"), images[0]) &&
           setProperty(w, QStringLiteral("trackingState"), images[1]) &&
           setProperty(w, QStringLiteral("onState"), images[2]);
  }
  if (key == QLatin1String("pushbutton")) {
    // A word meant for one class fails on another: the cast gives null and the row's word is
    // reported.
    auto* button = qobject_cast<COnOffButton*>(&w);
    if (!button) return false;
    button->setToggleButton(false);
    button->setAutoFillBackground(false);
    button->setText(QString());
    return true;
  }
  if (key == QLatin1String("noframe")) {
    auto* frame = qobject_cast<QFrame*>(&w);
    if (!frame) return false;
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    return true;
  }
  if (key == QLatin1String("selector")) {
    auto* popup = qobject_cast<CPopup*>(&w);
    if (!popup) return false;
    popup->setButtonTextColor(kSelectorText);
    colour(w, QPalette::Window, kSelectorBackground);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->setFlat(true);
    popup->setColumnsCount(kSelectorColumns);
    popup->setLabelSize(kSelectorCell);
    // Fixes the button itself to the row's size, for example 62 x 13; the 60 x 20 cells above are
    // set separately through setLabelSize.
    popup->setFixedSize(row.w, row.h);
    return true;
  }
  if (key == QLatin1String("unitname")) {
    auto* label = qobject_cast<QLabel*>(&w);
    if (!label) return false;
    colour(w, QPalette::WindowText, kNameText);
    colour(w, QPalette::Window, kNameBackground);
    label->setAlignment(Qt::AlignCenter);
    return true;
  }
  // A bare word that matched nothing above has no value to write, so it is unknown.
  if (value.isNull()) return false;
  return setProperty(w, key, value);
}

}  // namespace patchform
