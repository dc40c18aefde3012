// The widget tree of an effect unit editor's form, as rows of data, and the builder that makes
// the widgets of the rows: the form of every editor of this folder is a table read by it.
//
// A row names the widget, its class, its parent (empty: the window itself), its geometry within
// the parent and its settings, space-separated words:
//   bg=IMAGE        a background picture (the texture of the window brush, which the controls
//                   drawn over it paint under themselves too); the widget fills its background
//   bgc=R,G,B       a background colour, filled; fg=R,G,B the text colour
//   display         the value read-out colours: fg=165,207,211 bgc=49,50,119
//   origin=ancestor shows its parent through: no background of its own (origin=widget and
//                   origin=parent keep what the other settings give)
//   nobg            paints itself wholly: no background fill
//   font=3          the font family "Meridane Dot Font 3" (the window's is "… Font 1")
//   center          text centred both ways
//   focus=click     click focus (focus=no: none)
//   min=W,H         minimum size; fixed=W,H minimum and maximum size
//   images=A/B/C    a button's off, tracking and on pictures
//   dial            an image dial: imageLookup, 31 sub-images of "CH_19_strip.png"
//   NAME=VALUE      any other property of the class, converted to the property's type (pictures
//                   by image name, enumerations by key name)
// Every frame is frameless (the forms give their frames line width 0). A row of class
// QButtonGroup is a frame holding a toolkit button group: the buttons made inside it join the
// group with the ids 0, 1, 2 … in row order; the group is not exclusive, since the model says
// which of its buttons is on. Every picture is fetched with the path prefix "images/". Each
// widget keeps the geometry of its row in the dynamic property kFormGeometryProperty (a QRect),
// which the window-look check measures it against.
//
// Threads: GUI thread.
#pragma once

#include <QButtonGroup>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <span>

namespace unitform {

inline constexpr char kFormGeometryProperty[] = "formGeometry";
inline constexpr char kPathPrefix[] = "images/";

struct FormRow {
  QString name;
  QString widgetClass;
  QString parent;  // empty: the window
  QRect geometry;
  QString settings;
};

class FormBuilder {
 public:
  explicit FormBuilder(QWidget& form) : m_form(form) {}

  // Makes every row's widget in order; a row whose parent was not made before it is reported
  // and skipped.
  void build(std::span<const FormRow> rows);

  QWidget* widget(const QString& name) const { return m_widgets.value(name).data(); }
  // The toolkit button group of a QButtonGroup row; null for any other name.
  QButtonGroup* buttonGroup(const QString& name) const { return m_groups.value(name).data(); }
  const QHash<QString, QPointer<QWidget>>& widgets() const { return m_widgets; }
  // Classes the builder does not know, settings no widget took ("name: word"), parents not
  // made before their children and names made twice.
  const QStringList& problems() const { return m_problems; }

  // Sets the property key of w from its text form; false when w has no such property or the
  // text does not convert to its type.
  static bool setPropertyText(QWidget& w, const QString& key, const QString& text);

 private:
  QWidget* make(const FormRow& row, QWidget& parent);
  bool apply(QWidget& w, const QString& key, const QString& value);

  QWidget& m_form;
  QHash<QString, QPointer<QWidget>> m_widgets;
  QHash<QString, QPointer<QButtonGroup>> m_groups;
  QStringList m_problems;
};

}  // namespace unitform
