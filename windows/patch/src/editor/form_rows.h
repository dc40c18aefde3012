// The patch editor's forms as data: one row per widget (object name, class, parent, geometry
// within the parent, settings) read by PatchFormBuilder, which makes the widgets in row order
// and reports every class, parent or setting it does not understand.
//
// Settings are space-separated words:
//   NAME=VALUE   a property of the widget's class, converted to the property's type (numbers,
//                0/1 for switches, key names of enumerations, image names for pictures, #RRGGBB
//                for colours); "_" in a text stands for a blank
//   fg=R,G,B  bg=R,G,B   text and background colours (bg fills the background)
//   font=1|3     the form font "Meridane Dot Font 1" or the pop-up font "Meridane Dot Font 3"
//   focus=click|no       keyboard focus policy
//   min=W,H      minimum size         fixed    the size fixed to the geometry's
//   images=OFF/TRACKING/ON   the three face images of a button
//   pushbutton   a button without toggle, background or text, only its clicked()
//   library      the library key's images (off, pressed and on)
//   selector     a pop-up selector of the effect page (colours, flat, 8 columns of 60 x 20)
//   unitname     an effect name label of the effect page (colours, centred)
//   noframe      a frame without frame line, plain
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <span>

class QWidget;

namespace patchform {

struct FormRow {
  const char* name;
  const char* widgetClass;
  const char* parent;  // "" for the form itself
  int x, y, w, h;
  const char* settings;
};

// The patch editor window's widgets and the effect patching page's, in creation order.
std::span<const FormRow> patchEditorRows();
std::span<const FormRow> effectPageRows();

class PatchFormBuilder {
 public:
  explicit PatchFormBuilder(QWidget& form) : m_form(form) {}

  void build(std::span<const FormRow> rows);
  QWidget* widget(const QString& name) const { return m_widgets.value(name); }
  const QStringList& problems() const { return m_problems; }

 private:
  QWidget* create(const FormRow& row, QWidget* parent);
  bool apply(QWidget& w, const FormRow& row, const QString& key, const QString& value);

  QWidget& m_form;
  QHash<QString, QWidget*> m_widgets;
  QStringList m_problems;
};

}  // namespace patchform
