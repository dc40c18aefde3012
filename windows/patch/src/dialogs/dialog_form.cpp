// DialogFormBuilder: makes the widgets, layouts and spacers of a dialog's rows (dialog_form.h),
// places them and applies their settings, captions and connections.
#include "dialog_form.h"

#include <memapi/module_utilities.h>
#include <widgets/form_builder.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

namespace dialogform {

namespace {

// The column layout of every group box.
constexpr int kBoxMargin = 11;
// The column holds a single item, the inner layout. That layout sets no spacing of its own and
// takes its parent layout's, so this value becomes the gap between the box's rows.
constexpr int kBoxSpacing = 6;

// The address of a constructor can't be taken, so each class gets a function of one common type
// that the table can hold. The new widget belongs to its parent, which deletes it.
template <typename T>
QWidget* make(QWidget* parent) {
  return new T(parent);
}
using Factory = QWidget* (*)(QWidget*);

// The same table is returned by reference on every call. buildRow() depends on this, because it
// compares an iterator from one call with the end taken from another.
const QHash<QString, Factory>& factories() {
  static const QHash<QString, Factory> table = {
      {QStringLiteral("QLabel"), &make<QLabel>},
      {QStringLiteral("QComboBox"), &make<QComboBox>},
      {QStringLiteral("QPushButton"), &make<QPushButton>},
      {QStringLiteral("QCheckBox"), &make<QCheckBox>},
      {QStringLiteral("QRadioButton"), &make<QRadioButton>},
      {QStringLiteral("QGroupBox"), &make<QGroupBox>},
      {QStringLiteral("QFrame"), &make<QFrame>},
  };
  return table;
}

// Numbers separated by commas; empty when the text holds another count of them or a word.
QList<int> numbers(const QString& text, qsizetype count) {
  // Empty parts are kept, so "5,,3" has three parts and fails on the middle one, while an empty
  // text gives one part and fails the count asked for here, 2 or 4.
  const QStringList parts = text.split(QLatin1Char(','));
  QList<int> out;
  if (parts.size() != count) return out;
  for (const QString& p : parts) {
    bool ok = false;
    out << p.toInt(&ok);
    if (!ok) return {};
  }
  return out;
}

// A grid place, "row,column" or "row,column,rows,columns", as {row, column, rows, columns};
// empty when the text is neither.
QList<int> cellOf(const QString& where) {
  // "3,4" becomes {3, 4, 1, 1}, one cell. "0,2,1,3" fails the first count and is read as row 0,
  // column 2, one row, three columns.
  QList<int> cell = numbers(where, 2);
  if (!cell.isEmpty()) return cell << 1 << 1;
  return numbers(where, 4);
}

// Whether text names keys: the toolkit reads a word it does not know as an unknown key, not as
// no key.
bool readableKeys(const QString& text) {
  const QKeySequence keys(text);
  if (keys.isEmpty()) return false;
  for (int i = 0; i < keys.count(); ++i)
    if (keys[i].key() == Qt::Key_unknown) return false;
  return true;
}

// Leaves policy untouched when the key is unknown, so a caller can set a default first. Keys are
// matched with their case: "Fixed" is known, "fixed" is not.
bool sizePolicy(const QString& key, QSizePolicy::Policy& policy) {
  bool ok = false;
  // Success is read from ok and not from the value, since an unknown key also returns a number,
  // -1.
  const int v = QMetaEnum::fromType<QSizePolicy::Policy>().keyToValue(key.toLatin1().constData(), &ok);
  if (ok) policy = static_cast<QSizePolicy::Policy>(v);
  return ok;
}

}  // namespace

void DialogFormBuilder::problem(const FormRow& row, const QString& what) {
  // Both arguments go in with one arg() call, so a percent sign inside what is not taken for a
  // placeholder.
  m_problems << QStringLiteral("%1: %2").arg(QLatin1String(row.name), what);
}

// One pass in row order. A row that fails is reported and the next one is tried, so one bad layout
// row also brings a report for each row that names it as parent.
void DialogFormBuilder::build(std::span<const FormRow> rows) {
  for (const FormRow& row : rows) buildRow(row);
}

void DialogFormBuilder::buildRow(const FormRow& row) {
  const QString kind = QLatin1String(row.kind);
  const QString parentName = QLatin1String(row.parent);
  QWidget* parentWidget = &m_form;
  QLayout* parentLayout = m_form.layout();
  if (!parentName.isEmpty()) {
    // Layouts are looked up first, so a group box with an inner layout yields that one and not its
    // outer column. A name known only as a layout takes its widget from parentWidget(); one known
    // only as a widget takes whatever layout the widget has, which may be null.
    parentLayout = m_layouts.value(parentName);
    parentWidget = m_widgets.value(parentName);
    if (parentLayout && !parentWidget) parentWidget = parentLayout->parentWidget();
    if (!parentLayout && parentWidget) parentLayout = parentWidget->layout();
    if (!parentWidget) {
      problem(row, QStringLiteral("parent %1 not made before it").arg(parentName));
      return;
    }
  }
  const QStringList words =
      QString::fromLatin1(row.settings).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // The first word with the key wins. The '=' is part of the prefix, so asking for "h" can't match
  // a longer key that begins with h. An absent key gives an empty string.
  const auto setting = [&](const char* key) {
    const QString prefix = QLatin1String(key) + QLatin1Char('=');
    for (const QString& w : words)
      if (w.startsWith(prefix)) return w.mid(prefix.size());
    return QString();
  };

  if (kind == QLatin1String("grid") || kind == QLatin1String("hbox") ||
      kind == QLatin1String("vbox")) {
    // A widget's own layout when the widget has none yet, else a layout inside the parent's.
    const bool own = !parentLayout;
    // A layout constructed with an owner is installed on that widget at once. Without one it
    // belongs to nobody until placeLayout() adds it to the parent layout.
    QWidget* owner = own ? parentWidget : nullptr;
    QLayout* layout = nullptr;
    if (kind == QLatin1String("grid"))
      layout = new QGridLayout(owner);
    else
      layout = new QBoxLayout(kind == QLatin1String("hbox") ? QBoxLayout::LeftToRight
                                                            : QBoxLayout::TopToBottom,
                              owner);
    layout->setObjectName(QLatin1String(row.name));
    for (const QString& w : words) {
      const qsizetype eq = w.indexOf(QLatin1Char('='));
      // For a word without '=', eq is -1 and left(-1) returns the whole word. Its value is null,
      // toInt() fails, and the word is reported below.
      const QString key = w.left(eq), value = eq < 0 ? QString() : w.mid(eq + 1);
      bool ok = false;
      const int n = value.toInt(&ok);
      if (key == QLatin1String("margin") && ok)
        layout->setContentsMargins(n, n, n, n);
      else if (key == QLatin1String("spacing") && ok)
        layout->setSpacing(n);
      else if (w == QLatin1String("align=top"))
        layout->setAlignment(Qt::AlignTop);
      else
        problem(row, w);
    }
    if (!own && !placeLayout(layout, parentLayout, row)) {
      // A refused layout was never handed over, so it is deleted here. It also stays out of
      // m_layouts, and later rows that name it are reported.
      delete layout;
      return;
    }
    m_layouts.insert(QLatin1String(row.name), layout);
    return;
  }

  if (kind == QLatin1String("spacer")) {
    const QList<int> size = numbers(setting("size"), 2);
    QSizePolicy::Policy h = QSizePolicy::Minimum, v = QSizePolicy::Minimum;
    const QString hKey = setting("h"), vKey = setting("v");
    // A spacer needs a readable size and a layout to sit in. "size=170,16 h=Expanding" gives 170
    // by 16 with h Expanding and v still Minimum; a policy key that is present but unknown rejects
    // the row.
    if (size.isEmpty() || (!hKey.isEmpty() && !sizePolicy(hKey, h)) ||
        (!vKey.isEmpty() && !sizePolicy(vKey, v)) || !parentLayout) {
      problem(row, QStringLiteral("spacer %1").arg(QLatin1String(row.settings)));
      return;
    }
    // A spacer item is no QObject: it has no parent and no object name, and can't be found later.
    // It must be deleted by hand on any path that doesn't give it to a layout.
    auto* spacer = new QSpacerItem(size[0], size[1], h, v);
    const QString where = QLatin1String(row.place);
    if (auto* grid = qobject_cast<QGridLayout*>(parentLayout)) {
      const QList<int> cell = cellOf(where);
      if (cell.isEmpty()) {
        delete spacer;
        problem(row, QStringLiteral("place %1").arg(where));
        return;
      }
      grid->addItem(spacer, cell[0], cell[1], cell[2], cell[3]);
    } else {
      parentLayout->addItem(spacer);
    }
    return;
  }

  const auto f = factories().constFind(kind);
  if (f == factories().constEnd()) {
    problem(row, QStringLiteral("no class %1").arg(kind));
    return;
  }
  QWidget* w = (*f)(parentWidget);
  w->setObjectName(QLatin1String(row.name));
  // Registered before it is placed, so a widget with an unreadable place still exists, can be
  // found and can be a parent; only its settings are skipped.
  m_widgets.insert(w->objectName(), w);
  if (!place(w, parentLayout, row)) return;
  // Settings are applied from left to right. In "id=0 checked=1" the button joins its exclusive
  // group before it is checked.
  for (const QString& word : words) {
    const qsizetype eq = word.indexOf(QLatin1Char('='));
    const QString key = eq < 0 ? word : word.left(eq);
    // Null, not just empty, when the word has no '='; apply() uses the difference to refuse such a
    // word as a property.
    const QString value = eq < 0 ? QString() : word.mid(eq + 1);
    if (!apply(*w, row, key, value)) problem(row, word);
  }
}

// The layout decides how the place is read: none means a rectangle, a grid means cells, and any
// other layout takes rows in order and refuses a place that isn't empty.
bool DialogFormBuilder::place(QWidget* w, QLayout* layout, const FormRow& row) {
  const QString where = QLatin1String(row.place);
  if (!layout) {
    const QList<int> g = numbers(where, 4);
    if (g.isEmpty()) {
      problem(row, QStringLiteral("place %1").arg(where));
      return false;
    }
    w->setGeometry(g[0], g[1], g[2], g[3]);
    return true;
  }
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    const QList<int> cell = cellOf(where);
    if (cell.isEmpty()) {
      problem(row, QStringLiteral("place %1").arg(where));
      return false;
    }
    grid->addWidget(w, cell[0], cell[1], cell[2], cell[3]);
    return true;
  }
  if (!where.isEmpty()) {
    problem(row, QStringLiteral("place %1 in a box layout").arg(where));
    return false;
  }
  layout->addWidget(w);
  return true;
}

// On true the outer layout owns inner; on false inner is still the caller's to delete.
bool DialogFormBuilder::placeLayout(QLayout* inner, QLayout* outer, const FormRow& row) {
  const QString where = QLatin1String(row.place);
  if (auto* grid = qobject_cast<QGridLayout*>(outer)) {
    const QList<int> cell = cellOf(where);
    if (cell.isEmpty()) {
      problem(row, QStringLiteral("place %1").arg(where));
      return false;
    }
    grid->addLayout(inner, cell[0], cell[1], cell[2], cell[3]);
    return true;
  }
  if (auto* box = qobject_cast<QBoxLayout*>(outer); box && where.isEmpty()) {
    box->addLayout(inner);
    return true;
  }
  problem(row, QStringLiteral("place %1").arg(where));
  return false;
}

// Reserved words are tried first, and what is left is set as a property of the widget. False means
// the word was not applied, and buildRow() reports it.
bool DialogFormBuilder::apply(QWidget& w, const FormRow& row, const QString& key,
                              const QString& value) {
  if (key == QLatin1String("box")) {
    auto* box = qobject_cast<QGroupBox*>(&w);
    // A box that already has a layout is refused, so a second box= word can't install another one.
    if (!box || box->layout()) return false;
    QLayout* inner = nullptr;
    if (value == QLatin1String("h"))
      inner = new QHBoxLayout;
    else if (value == QLatin1String("v"))
      inner = new QVBoxLayout;
    else if (value == QLatin1String("grid"))
      inner = new QGridLayout;
    else
      return false;
    // Created only once the kind is known, so an unknown value leaves the box without a layout.
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin);
    column->setSpacing(kBoxSpacing);
    inner->setAlignment(Qt::AlignTop);
    inner->setObjectName(w.objectName() + QLatin1String("Layout"));
    column->addLayout(inner);
    // Registered under the box's own name, so rows whose parent is the box land in the inner
    // layout. Without this entry buildRow() would fall back to box->layout(), the column.
    m_layouts.insert(w.objectName(), inner);
    return true;
  }
  if (key == QLatin1String("id")) {
    auto* button = qobject_cast<QAbstractButton*>(&w);
    bool ok = false;
    const int id = value.toInt(&ok);
    const QString box = QLatin1String(row.parent);
    // The row's parent must be a widget; a button placed directly in a named layout can't take an
    // id.
    if (!button || !ok || !m_widgets.value(box)) return false;
    QButtonGroup* group = m_groups.value(box);
    // The first button with an id makes the group and later ones in the same box join it. The
    // group box owns it.
    if (!group) {
      group = new QButtonGroup(m_widgets.value(box));
      group->setObjectName(box + QLatin1String("Buttons"));
      m_groups.insert(box, group);
    }
    group->addButton(button, id);
    return true;
  }
  if (key == QLatin1String("policy")) {
    const QStringList hv = value.split(QLatin1Char(','));
    QSizePolicy::Policy h, v;
    // h and v start uninitialized and are read only after both lookups have succeeded.
    if (hv.size() != 2 || !sizePolicy(hv[0], h) || !sizePolicy(hv[1], v)) return false;
    w.setSizePolicy(h, v);
    return true;
  }
  if (key == QLatin1String("min") || key == QLatin1String("max")) {
    const QList<int> wh = numbers(value, 2);
    if (wh.isEmpty()) return false;
    if (key == QLatin1String("min"))
      w.setMinimumSize(wh[0], wh[1]);
    else
      w.setMaximumSize(wh[0], wh[1]);
    return true;
  }
  if (key == QLatin1String("focus")) {
    if (value != QLatin1String("click") && value != QLatin1String("no")) return false;
    w.setFocusPolicy(value == QLatin1String("click") ? Qt::ClickFocus : Qt::NoFocus);
    return true;
  }
  if (key == QLatin1String("shortcut")) {
    if (!qobject_cast<QAbstractButton*>(&w) || value.isEmpty()) return false;
    if (value != QLatin1String("none") && !readableKeys(value)) return false;
    // Only recorded here: setting a caption resets a button's key, so applyTexts() sets it after
    // each caption.
    m_shortcuts.insert(w.objectName(), value);
    return true;
  }
  // Only checked here; applyTexts() reads the name again from the row and loads the picture.
  if (key == QLatin1String("picture")) return qobject_cast<QLabel*>(&w) && !value.isEmpty();
  if (value.isNull()) return false;
  return widgets::FormBuilder::setFromText(w, key, value);
}

void DialogFormBuilder::applyTexts(std::span<const FormRow> rows, const char* context) {
  for (const FormRow& row : rows) {
    // Layout and spacer rows have no widget and are skipped. The method can run again, for
    // instance after a language change, and writes the captions anew from the rows.
    QWidget* w = widget(QLatin1String(row.name));
    if (!w) continue;
    const QString text = *row.text ? QCoreApplication::translate(context, row.text) : QString();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // "&Help" would give Alt+H on platforms with mnemonics; with shortcut=F1 the button ends up
      // with F1 alone.
      button->setText(text);
      // A caption with '&' gives its button a key; the form's key, or none, replaces it.
      const QString key = m_shortcuts.value(w->objectName());
      if (key == QLatin1String("none"))
        button->setShortcut(QKeySequence());
      else if (!key.isEmpty())
        button->setShortcut(QKeySequence(key));
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      box->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      const QString settings = QString::fromLatin1(row.settings);
      const qsizetype at = settings.indexOf(QLatin1String("picture="));
      if (at >= 0) {
        // 8 is the length of "picture="; the name runs from there to the next space or the end. A
        // picture takes precedence over a caption.
        const QString name = settings.mid(at + 8).section(QLatin1Char(' '), 0, 0);
        // A picture the image library lacks leaves the label empty.
        label->setPixmap(NS_Utilities::loadPixmap(name));
      } else if (*row.text) {
        // A label with neither picture nor caption is left alone, so content set elsewhere
        // survives another call.
        label->setText(text);
      }
    }
  }
}

void DialogFormBuilder::connect(std::span<const FormLink> links) {
  for (const FormLink& link : links) {
    QObject* sender = *link.sender ? widget(QLatin1String(link.sender)) : &m_form;
    QObject* receiver = *link.receiver ? widget(QLatin1String(link.receiver)) : &m_form;
    // The null checks come first, so connect() is reached only with two objects. It returns a
    // connection that tests false when a signal or slot name is not found.
    if (!sender || !receiver || !QObject::connect(sender, link.signal, receiver, link.slot))
      m_problems << QStringLiteral("%1 %2 -> %3 %4")
                        .arg(QLatin1String(link.sender), QLatin1String(link.signal),
                             QLatin1String(link.receiver), QLatin1String(link.slot));
  }
}

}  // namespace dialogform
