// The library window's widget tree as data (library_form_table.cpp) and the builder that makes
// widgets from it (library_form_builder.cpp), with the window's signal-slot connections.
//
// Settings are space-separated words:
//   focus=no|click  fixed (min and max size = the geometry's)  fixedwidth  font=3 (the pop-up
//   family)  bg=R,G,B  box=N (a box frame of line width N)  center (text centred)
//   push (a momentary key)  images=OFF/TRACKING/ON (a key's faces)
//   NAME=VALUE  any property of the widget's class, converted to the property's type (a
//               picture by its image name)
// Every widget keeps the geometry its row gave it in the dynamic property
// widgets::kFormGeometryProperty.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

class QWidget;

namespace librarywindow {

struct TFormRow {
  const char* name;
  const char* widgetClass;
  const char* parent;  // "" for the window itself
  int x, y, w, h;
  const char* settings;
};

// Every widget of the window, in creation order.
std::span<const TFormRow> libraryFormRows();

// Makes every row's widget under form; answers the widgets by object name, and reports each
// row or setting it could not make in problems.
QHash<QString, QWidget*> buildLibraryForm(QWidget& form, std::span<const TFormRow> rows,
                                          QStringList& problems);

// Makes the window's connections; answers those that could not be made.
QStringList makeLibraryConnections(QWidget& form,
                                   const std::function<QWidget*(const QString&)>& find);

}  // namespace librarywindow
