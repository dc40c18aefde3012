// The forms of the windows as data: a table of rows, one per widget (object name, class, parent,
// geometry, settings), and the builder that makes the widgets of such a table. Every window keeps
// its own table beside its sources; the builder reports every row it does not understand, so a
// form test that reads problems() catches a misspelt class, setting or parent.
//
// Settings are space-separated words. The common groups of the forms:
//   section=IMAGE  fixed to its geometry's size, IMAGE as background, click focus
//   blank          a panel the window's slots cover as one unit (shows its parent through)
//   dial           image lookup with 31 sub-images
//   display        value read-out colours and no frame line; displaycolours: the colours only
//   popup          read-out colours, the pop-up font, flat, 44x15 labels, margin 2, spacing 1
//   pangroup       at least 46x75
//   library        a momentary button with the library images; cover: the label over it
// and single settings:
//   images=OFF/TRACKING/ON  the three state images of a button
//   fg=R,G,B  bg=R,G,B  bgpix=IMAGE (an empty name gives no picture)
//   font=3 (the pop-up font family)  weight=75 (bold)  size=W,H (minimum and maximum)
//   focus=click|no  origin=ancestor|widget|parent  alignment=center|hcenter
//   policy=minimum  cursor=arrow
//   NAME=VALUE  any other property of the widget's class, converted to the property's type
//               (images by name for pictures, W,H for sizes, X,Y for points, X,Y,W,H for
//               rectangles, key names for enumerations).
// The classes are the widget library's; a form of a folder above it adds its own (addClass).
// Every QFrame of a form is frameless. Each widget keeps the geometry its row gave it in the
// dynamic property kFormGeometryProperty (a QRect), so that a check can compare what it shows
// with the place the form meant, also after the widget resized itself to a picture.
//
// GUI thread only.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QObject;
class QWidget;

namespace widgets {

struct FormGeometry {
  int x, y, w, h;
};

struct FormRow {
  const char* name;
  const char* widgetClass;
  const char* parent;  // "" for the form itself
  FormGeometry geometry;
  const char* settings;
};

inline constexpr char kFormGeometryProperty[] = "formGeometry";

// Makes a widget of one class: its parent and object name.
using FormFactory = std::function<QWidget*(QWidget* parent, const char* name)>;

// One bound widget of a form: what its window sets once all widgets exist.
struct FormBinding {
  QString control;
  QString address;     // the named address; null: none set (empty: an empty address)
  QString images;      // a dial's or state display's image list, under images/
  QString text;        // a caption, translated
  QString labels;      // a pop-up's labels, translated; null: none set
  QString altAddress;  // a dial's companion on/off address
};

// One property of a widget set from its text (a composite's image lists, for instance).
struct FormProperty {
  const char* control;
  const char* property;
  const char* value;
};

class FormBuilder {
 public:
  explicit FormBuilder(QWidget& form) : m_form(form) {}

  // A class this builder makes besides the widget library's (it takes the place of one of the
  // same name).
  void addClass(const QString& widgetClass, FormFactory factory);

  // Creates every row's widget with its parent, object name, geometry and settings, in order.
  void build(std::span<const FormRow> rows);

  QWidget* widget(const QString& name) const { return m_widgets.value(name); }
  const QHash<QString, QWidget*>& widgets() const { return m_widgets; }
  // Settings no widget understood ("name: word"), classes the form does not know, and parents
  // not found before their children.
  const QStringList& problems() const { return m_problems; }

  // Sets one property by name from its text form, converted to the property's type.
  static bool setFromText(QWidget& w, const QString& key, const QString& value);

  // Applies the bindings and then the properties to the widgets find() answers: named address,
  // images (under images/), caption (a label's text, else the text property), labels and
  // companion address, the texts through translate. Answers the rows it could not apply ("name:
  // no widget", "name: property not taken"); empty when every row was.
  static QStringList bind(std::span<const FormBinding> bindings,
                          std::span<const FormProperty> properties,
                          const std::function<QWidget*(const QString&)>& find,
                          const std::function<QString(const QString&)>& translate);

 private:
  QWidget* create(const FormRow& row, QWidget* parent);
  void apply(QWidget& w, const FormRow& row, const QString& word);

  QWidget& m_form;
  QHash<QString, FormFactory> m_classes;
  QHash<QString, QWidget*> m_widgets;
  QStringList m_problems;
};

// Gives w the picture of that name (loadControlPixmap) as its background, filled under its
// children; an empty name changes nothing.
void setBackgroundPixmap(QWidget& w, const QString& name);

// Connects a signal and a slot given by their signatures ("valueChanged(int)"); false when an
// object is null or lacks either.
bool connectByName(QObject* sender, const char* signal, QObject* receiver, const char* slot);

}  // namespace widgets
