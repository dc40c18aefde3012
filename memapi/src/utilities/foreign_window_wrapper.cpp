#include <memapi/foreign_window_wrapper.h>

#include <QCloseEvent>
#include <QKeyEvent>

CForeignWindowWrapper::CForeignWindowWrapper(WId handle, int width, int height)
    : QMainWindow(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  mySetParent(handle, width, height);
}

CForeignWindowWrapper::~CForeignWindowWrapper() = default;

void CForeignWindowWrapper::mySetParent(WId handle, int width, int height) {
  // A wrapper inside a toolkit widget of the host keeps handle 0 and is detached by 0 too.
  if (handle != m_handle || (handle == 0 && parentWidget())) {
    QWidget* host = handle != 0 ? QWidget::find(handle) : nullptr;
    const Qt::WindowFlags own = Qt::Window | Qt::CustomizeWindowHint | Qt::FramelessWindowHint;
    if (host && host != this) {
      // A toolkit widget of the host takes the wrapper in, at its origin, not yet shown.
      m_handle = 0;
      setParent(host, Qt::Widget);
      move(0, 0);
    } else if (handle != 0 && host != this) {
      // Another kind of host window: the wrapper is a window of its own, in front.
      m_handle = handle;
      setParent(nullptr, own);
      show();
      raise();
    } else {
      m_handle = 0;
      setParent(nullptr, own);
      hide();
    }
  }
  setGeometry(0, 0, width < 0 ? this->width() : width, height < 0 ? this->height() : height);
  setAutoFillBackground(false);
}

void CForeignWindowWrapper::resize(int w, int h) {
  QMainWindow::resize(w, h);
}

void CForeignWindowWrapper::keyPressEvent(QKeyEvent* event) {
  event->ignore();
}

void CForeignWindowWrapper::keyReleaseEvent(QKeyEvent* event) {
  event->ignore();
}

void CForeignWindowWrapper::closeEvent(QCloseEvent* event) {
  Q_EMIT aboutToClose();
  QMainWindow::closeEvent(event);
}

void CForeignWindowWrapper::reloadForeignWindowTitle() {
  // The title of a host window that is not a toolkit widget cannot be read here; the wrapper's
  // own caption stands.
}

void CForeignWindowWrapper::updateForeignWindowTitle() {
  // Nor can it be set: nothing to do beyond the wrapper's own caption.
}

QString CForeignWindowWrapper::getForeignWindowTitle() {
  reloadForeignWindowTitle();
  const QString caption = windowTitle();
  return caption.isEmpty() ? QStringLiteral("?") + QStringLiteral("Sorvik") : caption;
}

void CForeignWindowWrapper::setForeignWindowTitle(const QString& title) {
  setWindowTitle(title);
  updateForeignWindowTitle();
}
