// The private state a window keeps in the session's UI state (the patch editor's tab, the library
// window's category, the meter window's page, an effect editor's menus): the window carries this
// interface, the UI state asks ppd_save when the session is saved and hands the value back with
// ppd_load when the window is reopened. The value must be of a kind documents carry (a number, a
// text, a rectangle, a byte array, or lists and maps of them: <memapi/document_stream.h>).
#pragma once

#include <QVariant>

class IPersistPrivateData {
 public:
  virtual int ppd_save(QVariant& value) = 0;
  virtual int ppd_load(const QVariant& value) = 0;

 protected:
  ~IPersistPrivateData() = default;
};

// A window class with one number of private state: it derives from its window and the interface
// and adds only the two operations, which read and restore that number through Save and Load.
// Each answers 0.
template <class Window, int (*Save)(const Window&), void (*Load)(Window&, int)>
class TPrivateIntHelper : public Window, public IPersistPrivateData {
 public:
  using Window::Window;

  int ppd_save(QVariant& value) override {
    value = Save(*this);
    return 0;
  }
  int ppd_load(const QVariant& value) override {
    Load(*this, value.toInt());
    return 0;
  }
};
