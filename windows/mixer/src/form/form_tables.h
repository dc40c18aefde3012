// What the forms of the mixer windows keep beside their widget rows (<widgets/form_builder.h>):
// the connections their constructors make and what languageChange gives each widget, one row
// each, and the two loops that apply them. A window reports every row that did not take.
//
// GUI thread only.
#pragma once

#include <widgets/form_builder.h>

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <span>

class QObject;

namespace mixer {

// One connection of a constructor, by object names and signatures; the name "" is the form
// itself.
struct FormLink {
  const char* sender;
  const char* signal;
  const char* receiver;
  const char* slot;
};

// What languageChange gives one widget: a named address (null: none is set), an image list with
// its path prefix (null: none), a text (null: none; an empty text for the keys).
struct FormBinding {
  const char* control;
  const char* address;
  const char* images;
  const char* prefix;
  const char* text;
};

// A widget of the form by object name ("" the form itself); null for none.
using FormLookup = std::function<QObject*(const QString& name)>;

// Makes every connection; answers the ones that could not be made ("sender signal").
QStringList connectFormLinks(std::span<const FormLink> links, const FormLookup& lookup);

// Gives w what the row says, the row's text already translated; false when a part did not take
// (a widget without that property, a text for a widget that shows none).
bool applyFormBinding(QWidget& w, const FormBinding& binding, const QString& text);

// Every binding applied to the widget it names, its text through translate; answers the rows that
// did not take.
QStringList applyFormBindings(std::span<const FormBinding> bindings, const FormLookup& lookup,
                              const std::function<QString(const char*)>& translate);

// The forms' font: "Meridane Dot Font 1" at 8 points.
void setFormFont(QWidget& form);

// Makes the widgets of the rows in form and keeps each by object name; answers what the builder
// did not understand.
QStringList buildFormRows(QWidget& form, std::span<const widgets::FormRow> rows,
                          QHash<QString, QPointer<QWidget>>& widgets);

}  // namespace mixer
