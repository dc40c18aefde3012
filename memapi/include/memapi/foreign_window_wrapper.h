// The top-level window that holds the module's workspace when the host gives the module a window
// of its own rather than a toolkit widget. Here it is a plain top-level window: a host window
// that is a toolkit widget takes the wrapper in as its child; any other host window is only
// remembered (its handle), and the wrapper stands as a window of its own with the size given.
//
// Key presses and releases pass on to the host. Closing emits aboutToClose and deletes the
// wrapper. GUI thread only.
#pragma once

#include <QMainWindow>

class CForeignWindowWrapper : public QMainWindow {
  Q_OBJECT
 public:
  // handle: the host's window (0 for none); a negative width or height keeps the current one.
  CForeignWindowWrapper(WId handle, int width, int height);
  ~CForeignWindowWrapper() override;

  // Attaches the wrapper to another host window (0 detaches it: no parent, hidden).
  void mySetParent(WId handle, int width, int height);
  WId foreignWindow() const { return m_handle; }

  void resize(int w, int h);
  void resize(const QSize& size) { resize(size.width(), size.height()); }

  // The caption, taken from the host's window when one is attached; "?" followed by "Sorvik"
  // when it is empty.
  QString getForeignWindowTitle();
  void setForeignWindowTitle(const QString& title);

 Q_SIGNALS:
  void aboutToClose();
  void createdEditor(QObject* editor);

 public Q_SLOTS:
  void updateForeignWindowTitle();
  void reloadForeignWindowTitle();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  WId m_handle = 0;  // a host window that is not a toolkit widget; 0 for none
};
