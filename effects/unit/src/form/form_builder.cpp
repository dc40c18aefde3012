/*
 * Turns a table of form rows into live widgets in one pass. For each row the builder looks up the
 * parent among the widgets already made, lets a factory chosen by class name construct the child,
 * places it, then applies the settings words from left to right, so a later word overrides an
 * earlier one that touches the same attribute. Words without a branch of their own go to
 * setPropertyText(), which relies on the properties the class declares. A failure does not stop
 * the pass; it is added as text to the problem list.
 */
#include "form_builder.h"

#include <widgets/dial.h>
#include <widgets/label_display.h>
#include <widgets/meter.h>
#include <widgets/name_editor.h>
#include <widgets/on_off_button.h>
#include <widgets/param_control.h>
#include <widgets/radio_button.h>
#include <widgets/surround.h>
#include <widgets/toggle_control.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMetaProperty>
#include <QPalette>
#include <QProgressBar>

#include <functional>

namespace unitform {

namespace {

constexpr char kFont3[] = "Meridane Dot Font 3";
const QColor kDisplayText(165, 207, 211);
const QColor kDisplayBack(49, 50, 119);

using Maker = std::function<QWidget*(QWidget& parent, const QString& name)>;

// For classes whose constructor takes the parent and the object name. The name is passed as
// Latin-1, and the pointer is valid only during the constructor call.
template <typename Control>
Maker control() {
  return [](QWidget& parent, const QString& name) -> QWidget* {
    return new Control(&parent, name.toLatin1().constData());
  };
}

template <typename Plain>
Maker plain() {
  return [](QWidget& parent, const QString& name) -> QWidget* {
    auto* w = new Plain(&parent);
    w->setObjectName(name);
    return w;
  };
}

// Keys must match a row's class name exactly. QButtonGroup maps to QFrame because the toolkit's
// group is not a widget and has no geometry; make() adds the real group inside the frame.
const QHash<QString, Maker>& makers() {
  static const QHash<QString, Maker> table = {
      {QStringLiteral("QFrame"), plain<QFrame>()},
      {QStringLiteral("QButtonGroup"), plain<QFrame>()},
      {QStringLiteral("QLabel"), plain<QLabel>()},
      {QStringLiteral("QProgressBar"), plain<QProgressBar>()},
      {QStringLiteral("CLabelDisplay"), control<CLabelDisplay>()},
      {QStringLiteral("CDial"), control<CDial>()},
      {QStringLiteral("CToggleControl"), control<CToggleControl>()},
      {QStringLiteral("COnOffButton"), control<COnOffButton>()},
      {QStringLiteral("CRadioButton"), control<CRadioButton>()},
      {QStringLiteral("CMeter"), control<CMeter>()},
      {QStringLiteral("CSurround"), control<CSurround>()},
      {QStringLiteral("CNameEditor"), control<CNameEditor>()},
  };
  return table;
}

// "R,G,B" → a colour; invalid for anything else.
QColor rgb(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 3) return QColor();
  int c[3] = {};
  for (int i = 0; i < 3; ++i) {
    bool ok = false;
    c[i] = parts[i].toInt(&ok);
    // An empty or non-numeric part leaves ok false, so "10,,5" fails here, and "300,0,0" fails on
    // the range.
    if (!ok || c[i] < 0 || c[i] > 255) return QColor();
  }
  return QColor(c[0], c[1], c[2]);
}

// "W,H" → a size; invalid for anything else.
QSize extent(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  // Both flags start false, so a wrong number of parts gives an invalid size. "-5,10" does parse,
  // and it is the caller's isValid() check that rejects it.
  bool okW = false, okH = false;
  const QSize s = parts.size() == 2 ? QSize(parts[0].toInt(&okW), parts[1].toInt(&okH)) : QSize();
  return okW && okH ? s : QSize();
}

// The text colour of every role a control draws its text in.
void setTextColour(QWidget& w, const QColor& c) {
  QPalette p = w.palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(role, c);
  w.setPalette(p);
}

// The background colour of every role a control fills its background with.
void setBackColour(QWidget& w, const QColor& c) {
  QPalette p = w.palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    p.setColor(role, c);
  w.setPalette(p);
  // Without this flag a plain child widget does not fill its background, and the parent shows
  // through whatever the palette says.
  w.setAutoFillBackground(true);
}

bool setBackPicture(QWidget& w, const QString& name) {
  const QPixmap picture = widgets::loadControlPixmap(name, QLatin1String(kPathPrefix));
  // Tested before the palette is touched, so a picture that cannot be loaded leaves the widget as
  // it was.
  if (picture.isNull()) return false;
  QPalette p = w.palette();
  QBrush brush = p.brush(QPalette::Window);
  brush.setTexture(picture);
  p.setBrush(QPalette::Window, brush);
  w.setPalette(p);
  w.setAutoFillBackground(true);
  return true;
}

}  // namespace

bool FormBuilder::setPropertyText(QWidget& w, const QString& key, const QString& text) {
  const QMetaObject* meta = w.metaObject();
  const int index = meta->indexOfProperty(key.toLatin1().constData());
  if (index < 0) return false;
  const QMetaProperty property = meta->property(index);
  QVariant value;
  // The declared type decides how the text is read. An enumeration needs its key name looked up,
  // and a picture has to be loaded by name; everything else relies on QVariant's own conversion.
  if (property.isEnumType()) {
    bool ok = false;
    const int number = property.enumerator().keyToValue(text.toLatin1().constData(), &ok);
    if (!ok) return false;
    value = number;
  } else if (property.metaType() == QMetaType::fromType<QPixmap>()) {
    value = widgets::loadControlPixmap(text, QLatin1String(kPathPrefix));
    if (value.value<QPixmap>().isNull()) return false;
  } else {
    value = text;
    // For an int property "12" becomes 12, while "abc" fails here before anything is written.
    if (!value.convert(property.metaType())) return false;
  }
  return property.write(&w, value);
}

QWidget* FormBuilder::make(const FormRow& row, QWidget& parent) {
  const auto maker = makers().constFind(row.widgetClass);
  if (maker == makers().constEnd()) {
    m_problems << QStringLiteral("%1: no class %2").arg(row.name, row.widgetClass);
    // A bare widget takes the place of the unknown class, so rows naming it as parent can still be
    // built.
    auto* w = new QWidget(&parent);
    w->setObjectName(row.name);
    return w;
  }
  QWidget* w = (*maker)(parent, row.name);
  if (auto* frame = qobject_cast<QFrame*>(w)) {
    // QLabel derives from QFrame, so it has to be excluded here to keep its own frame shape.
    if (!qobject_cast<QLabel*>(w)) frame->setFrameShape(QFrame::NoFrame);
  }
  if (row.widgetClass == QLatin1String("QButtonGroup")) {
    // The frame owns the group, so both go together and the QPointer in m_groups then reads null.
    auto* group = new QButtonGroup(w);
    group->setObjectName(row.name);
    group->setExclusive(false);
    m_groups.insert(row.name, group);
  }
  // Only direct children of the group's frame join. The id is the number of buttons already in the
  // group: the first gets 0, the next 1.
  if (QButtonGroup* group = m_groups.value(row.parent).data()) {
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      group->addButton(button, int(group->buttons().size()));
  }
  // The images of every control come from the same folder.
  if (w->metaObject()->indexOfProperty("pathPrefix") >= 0)
    (void)setPropertyText(*w, QStringLiteral("pathPrefix"), QLatin1String(kPathPrefix));
  return w;
}

void FormBuilder::build(std::span<const FormRow> rows) {
  for (const FormRow& row : rows) {
    QWidget* parent = row.parent.isEmpty() ? &m_form : widget(row.parent);
    // A skipped row is never entered in m_widgets, so its own children are reported and skipped in
    // turn.
    if (!parent) {
      m_problems << QStringLiteral("%1: parent %2 not made before it").arg(row.name, row.parent);
      continue;
    }
    // The second widget is still made and replaces the first in the map, so later rows naming this
    // parent attach to the newer one.
    if (m_widgets.contains(row.name)) m_problems << QStringLiteral("%1: made twice").arg(row.name);
    QWidget* w = make(row, *parent);
    m_widgets.insert(row.name, w);
    w->setGeometry(row.geometry);
    // Records the row's rectangle, not the live one: a min or fixed setting applied below can
    // still resize the widget.
    w->setProperty(kFormGeometryProperty, row.geometry);
    for (const QString& word : row.settings.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      // Splits at the first '=' only, so a value may contain more of them. A bare word such as
      // "center" becomes a key with an empty value.
      const qsizetype eq = word.indexOf(QLatin1Char('='));
      const QString key = eq < 0 ? word : word.left(eq);
      const QString value = eq < 0 ? QString() : word.mid(eq + 1);
      if (!apply(*w, key, value)) m_problems << QStringLiteral("%1: %2").arg(row.name, word);
    }
  }
}

bool FormBuilder::apply(QWidget& w, const QString& key, const QString& value) {
  if (key == QLatin1String("bg")) return setBackPicture(w, value);
  if (key == QLatin1String("bgc") || key == QLatin1String("fg")) {
    const QColor c = rgb(value);
    if (!c.isValid()) return false;
    key == QLatin1String("fg") ? setTextColour(w, c) : setBackColour(w, c);
    return true;
  }
  if (key == QLatin1String("display")) {
    setTextColour(w, kDisplayText);
    setBackColour(w, kDisplayBack);
    return true;
  }
  if (key == QLatin1String("origin")) {
    // Only the fill flag is cleared; palette colours stay, and a later bg or bgc word turns the
    // fill on again.
    if (value == QLatin1String("ancestor")) w.setAutoFillBackground(false);
    return value == QLatin1String("ancestor") || value == QLatin1String("widget") ||
           value == QLatin1String("parent");
  }
  if (key == QLatin1String("nobg")) {
    w.setAutoFillBackground(false);
    return true;
  }
  if (key == QLatin1String("font")) {
    QFont f = w.font();
    f.setFamily(QLatin1String(kFont3));
    w.setFont(f);
    return value == QLatin1String("3");
  }
  // setProperty() returns false when the class declares no alignment property, so the word is then
  // reported as a problem.
  if (key == QLatin1String("center"))
    return w.setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)));
  if (key == QLatin1String("focus")) {
    w.setFocusPolicy(value == QLatin1String("click") ? Qt::ClickFocus : Qt::NoFocus);
    return value == QLatin1String("click") || value == QLatin1String("no");
  }
  if (key == QLatin1String("min") || key == QLatin1String("fixed")) {
    const QSize s = extent(value);
    if (!s.isValid()) return false;
    // Shared by both keys; fixed also caps the maximum, which pins the size.
    w.setMinimumSize(s);
    if (key == QLatin1String("fixed")) w.setMaximumSize(s);
    return true;
  }
  if (key == QLatin1String("images")) {
    const QStringList names = value.split(QLatin1Char('/'));
    // Exactly three names are needed. The chain stops at the first one refused, and pictures set
    // before it stay set.
    return names.size() == 3 && setPropertyText(w, QStringLiteral("offState"), names[0]) &&
           setPropertyText(w, QStringLiteral("trackingState"), names[1]) &&
           setPropertyText(w, QStringLiteral("onState"), names[2]);
  }
  if (key == QLatin1String("dial")) {
    return setPropertyText(w, QStringLiteral("imageLookup"), QStringLiteral("1")) &&
           setPropertyText(w, QStringLiteral("nSubImages"), QStringLiteral("31")) &&
           setPropertyText(w, QStringLiteral("imageList"), QStringLiteral("CH_19_strip.png"));
  }
  // An empty value is refused, so a mistyped bare word is reported instead of blanking a text
  // property.
  return !value.isEmpty() && setPropertyText(w, key, value);
}

}  // namespace unitform
