// The meter window: the console's meters of every channel on five tabbed pages (Input CH, ST IN,
// Master, Effect 1-4, Stereo). The input and master pages follow the console's meter modes
// (level, compressor or gate gain reduction: every meter of the page rebound, the page's
// background swapped), the input page follows the pair mode (paired channels stand one above
// the other), and the tab switcher and the page stack follow each other.
//
// Built from its form table (meter_form.cpp) with one template meter per block; the memory
// API's window path binds the window, then postInitialize clones the templates into their rows
// (NS_MeterCommon) and connects the mode and pair notifiers. MeterWindowHelper, the class the
// window commands open, keeps the current tab in the session.
//
// Threads: GUI thread only; its notifiers deliver there.
#pragma once

#include <memapi/editor_windows.h>
#include <memapi/persist_private_data.h>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CSimpleNotifier;
class QStackedWidget;
class TMemAPIBasic;

class SorvikMeterWindow : public QWidget, public IEditorWindow {
  Q_OBJECT

 public:
  static constexpr int kTabs = 5;
  static constexpr int kDesignedWidth = 423;
  static constexpr int kDesignedHeight = 607;
  // The meter modes of the input and master pages.
  static constexpr int kModeLevel = 0;
  static constexpr int kModeCompReduction = 1;
  static constexpr int kModeGateReduction = 2;

  explicit SorvikMeterWindow(QWidget* parent = nullptr, const char* name = nullptr,
                             Qt::WindowFlags flags = {});
  ~SorvikMeterWindow() override;

  // A widget of the form by object name (null for none, or once deleted).
  QWidget* widget(const QString& name) const;
  template <typename T>
  T* widgetAs(const char* name) const {
    return qobject_cast<T*>(widget(QString::fromLatin1(name)));
  }
  // What the form did not understand, connections not made, templates not found (empty when
  // all is well).
  const QStringList& buildProblems() const { return m_buildProblems; }

  int currentTab() const { return m_currentTab; }
  int pairMode() const { return m_pairMode; }
  // The stack identifier of each tab's page.
  const QList<int>& tabPages() const { return m_tabPages; }
  TMemAPIBasic* memAPI() const { return m_api; }
  QStackedWidget* pageStack() const;
  // The stack identifier of the page shown.
  int shownPage() const;

  void postInitialize(TMemAPIBasic& api) override;

 public Q_SLOTS:
  virtual void tabChanged(int index);
  virtual void pairChannelChange(QWidget* frame, unsigned short from, unsigned short to, bool pair);
  virtual void handle_pairModeChange(int value, CSimpleNotifier* notifier);
  virtual void handle_meterModeInputChange(int mode);
  virtual void handle_meterModeMasterChange(int mode);
  virtual void meterModeChange(QWidget* frame, int mode);

 Q_SIGNALS:
  void changeTab(int index);

 protected Q_SLOTS:
  virtual void languageChange();

 private:
  void init();
  // The mode notifier of address: bound at channel 0, its handler called with its value, then
  // connected to it.
  void followMode(const char* address, void (SorvikMeterWindow::*handler)(int));
  void setFrameBackground(const char* frame, const char* image);

  QHash<QString, QPointer<QWidget>> m_widgets;
  QStringList m_buildProblems;
  QList<int> m_tabPages;
  int m_currentTab = -1;
  TMemAPIBasic* m_api = nullptr;
  int m_pairMode = 0;
};

// The window the window commands open: the meter window with its current tab as the private
// data the session keeps (one integer), restored through tabChanged (a saved -1 restores
// nothing).
class MeterWindowHelper : public SorvikMeterWindow, public IPersistPrivateData {
  Q_OBJECT
 public:
  using SorvikMeterWindow::SorvikMeterWindow;

  int ppd_save(QVariant& value) override;
  int ppd_load(const QVariant& value) override;
};
