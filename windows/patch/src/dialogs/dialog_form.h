// The dialogs' forms as data: one row per widget, layout or spacer (object name, kind, parent,
// place in the parent, caption, settings), read by DialogFormBuilder, which makes them in row
// order and reports every kind, parent, place or setting it does not understand; and the
// signal-slot connections as rows beside them.
//
// Kinds: a widget class (QLabel, QComboBox, QPushButton, QCheckBox, QRadioButton, QGroupBox,
// QFrame), a layout ("grid", "hbox", "vbox") or "spacer".
// Parent: "" for the form itself, else a widget or layout of an earlier row. A layout whose
// parent is a widget becomes that widget's layout; any other row goes into its parent layout (a
// group box with an inner layout counts as that layout), or, in a widget without a layout, to the
// geometry its place gives.
// Place: in a grid "row,column" or "row,column,rows,columns"; in a box layout "" (rows follow in
// order); in a widget without a layout "x,y,width,height".
// Caption: a button's text, a group box's title or a label's text, set by applyTexts through the
// toolkit's translation lookup in the form's context.
//
// Settings are space-separated words:
//   NAME=VALUE      a property of the widget's class, converted to the property's type
//                   (widgets/form_builder.h: numbers, 0/1, enumeration keys)
//   margin=N spacing=N align=top    a layout's margins, spacing and alignment
//   box=h|v|grid    a group box's column layout (margin 11, spacing 6) with an inner layout of
//                   that kind aligned to the top, where the box's rows go
//   id=N            the button's id in its group box's exclusive button group
//   policy=H,V      size policy by key (Fixed, Minimum, Preferred, Expanding …)
//   min=W,H max=W,H minimum and maximum size
//   focus=no|click  keyboard focus policy
//   size=W,H h=KEY v=KEY   a spacer's size hint and policies (Minimum when not given)
//   shortcut=KEY|none      a button's key, set after its caption (none: no key at all)
//   picture=NAME    a label's picture from the image library, set by applyTexts
//
// Threads: GUI thread.
#pragma once

#include <QButtonGroup>
#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <span>


namespace dialogform {

struct FormRow {
  const char* name;
  const char* kind;
  const char* parent;
  const char* place;
  const char* text;
  const char* settings;
};

// One connection: the sender's signal to the receiver's slot, "" naming the form, in the
// SIGNAL()/SLOT() form.
struct FormLink {
  const char* sender;
  const char* signal;
  const char* receiver;
  const char* slot;
};

class DialogFormBuilder {
 public:
  explicit DialogFormBuilder(QWidget& form) : m_form(form) {}

  void build(std::span<const FormRow> rows);
  void connect(std::span<const FormLink> links);
  // Sets the rows' captions (translated in context), pictures and button keys.
  void applyTexts(std::span<const FormRow> rows, const char* context);

  // A widget of the form by object name; null when none was made or it has gone.
  QWidget* widget(const QString& name) const { return m_widgets.value(name); }
  template <typename T>
  T* get(const char* name) const {
    return qobject_cast<T*>(widget(QLatin1String(name)));
  }
  // The button group of a group box's buttons with ids; null when the box has none.
  QButtonGroup* buttons(const QString& box) const { return m_groups.value(box); }
  // Rows and links that were not understood; empty when all were made.
  const QStringList& problems() const { return m_problems; }

 private:
  void buildRow(const FormRow& row);
  bool place(QWidget* w, QLayout* layout, const FormRow& row);
  bool placeLayout(QLayout* inner, QLayout* outer, const FormRow& row);
  bool apply(QWidget& w, const FormRow& row, const QString& key, const QString& value);
  void problem(const FormRow& row, const QString& what);

  QWidget& m_form;
  QHash<QString, QPointer<QWidget>> m_widgets;
  QHash<QString, QPointer<QLayout>> m_layouts;  // a layout row's; each group box's inner one
  QHash<QString, QPointer<QButtonGroup>> m_groups;
  QHash<QString, QString> m_shortcuts;
  QStringList m_problems;
};

}  // namespace dialogform

namespace dialogform {

// The forms of the five dialogs and their connections, in creation order.
std::span<const FormRow> systemSetupRows();
std::span<const FormLink> systemSetupLinks();
std::span<const FormRow> consoleSetupRows();
std::span<const FormLink> consoleSetupLinks();
std::span<const FormRow> synchronizationRows();
std::span<const FormLink> synchronizationLinks();
std::span<const FormRow> pairingRows();
std::span<const FormLink> pairingLinks();
std::span<const FormRow> aboutRows();
std::span<const FormLink> aboutLinks();

}  // namespace dialogform
