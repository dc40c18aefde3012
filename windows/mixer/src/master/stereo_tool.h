// StereoTool: the window of the stereo master panel. When the module's workspace lies inside a
// main window, the tool docks itself into that main window's right dock area (CDockWindow,
// captioned "Master", movable to the left area, never to the top or bottom, closable; the panel
// keeps its size); otherwise it stays a window of the workspace. It keeps the main window's dock
// layout in the session (ppd_save: QMainWindow::saveState; ppd_load restores it through a call
// posted to the GUI thread), so a floating or docked master strip comes back where it was.
// Closing the dock window deletes it with the tool; the window command then makes a new one.
//
// Threads: GUI thread only; ppd_load may be reached while the window is being set up and only
// stores the layout and posts its restoring.
#pragma once

#include "sorvik_stereo_panel.h"

#include <memapi/mem_api_types.h>
#include <memapi/persist_private_data.h>

#include <QByteArray>
#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>

// The dock window that holds the tool; it goes (with the tool) once it is closed or hidden.
class CDockWindow : public QDockWidget {
  Q_OBJECT
 public:
  static constexpr char kObjectName[] = "Stereo Dock Window";

  explicit CDockWindow(QWidget* parent = nullptr);

 public Q_SLOTS:
  // Hidden: the dock window deletes itself, unless it is shown again before the GUI thread
  // comes back to its events (floating or docking hides it for a moment).
  void handle_visibilityChanged(bool visible);
};

class StereoTool : public SorvikStereoPanel, public IPersistPrivateData {
  Q_OBJECT
 public:
  explicit StereoTool(QWidget* parent = nullptr, const char* name = nullptr,
                      Qt::WindowFlags flags = {});
  ~StereoTool() override;

  // Both the size of the panel's face.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  void postInitialize(TMemAPIBasic& api) override;
  int ppd_save(QVariant& value) override;
  int ppd_load(const QVariant& value) override;

  // Puts the dock layout ppd_load received into the main window (nothing once the dock window
  // is gone).
  void try2undock() const;

  CDockWindow* dockWindow() const { return m_dock.data(); }
  QMainWindow* mainWindow() const { return m_mainWindow.data(); }

 public Q_SLOTS:
  // Checks the surround key for surround, the stereo key for any other mode.
  void setSoundMode(ESoundSelector mode);
  // Deletes the dock window and the tool with it; a tool that never docked closes its window in
  // the workspace.
  void kill();

 private:
  void dock(QMainWindow& main);

  TMemAPIBasic* m_toolApi = nullptr;
  QPointer<CDockWindow> m_dock;
  QPointer<QMainWindow> m_mainWindow;
  QByteArray m_dockLayout;
};

// The posted restoring of a tool's dock layout: nothing for a null object (a tool gone
// meanwhile) or one of another class.
void undockit_bridge(QObject* tool);
