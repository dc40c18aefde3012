// ReverbEditorWindow: what the three reverb editors (reverb_windows.h: hall, room and plate) share.
// A window edits one effect unit while the unit holds the window's own reverb type: the reverb
// graph with its zoom menu, zoom keys and auto zoom, ten readouts on a parameter panel that rolls
// open and closed, the mix fader and two output meters. Its form is a table (reverb_forms.h).
//
// The memory API's window commands make, bind and initialise it: assignServerChannel(window,
// unit), then postInitialize(api) while the API names the unit being opened. From then on the
// window follows its unit: greyed under the memory API's disabled cover while the unit's utility
// flag is 0, deleted (with its workspace frame) when the unit is loaded with another effect type;
// a window the user has hidden is left alone until it is shown again. The property effectUnitId
// answers the unit, by which the window commands find the window again.
//
// The parameter panel's state is the menu status: 1 open, 0 otherwise (closed or moving); the
// session keeps it through the window commands' classes (ppd_save / ppd_load). The tab above the
// panel and the menu key always show the panel's state, also after a jump of setMenuStatus.
//
// Threads: GUI thread. effectChanged may be called on any thread: off the GUI thread it only
// posts the folder's effect change event (effect_change_event.h) to the window, which handles
// the change when the event arrives.
#pragma once

#include "reverb_forms.h"

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class CAnimMenu;
class CReverbGraph;
class CSimpleNotifier;

class ReverbEditorWindow : public QWidget, public IEditorWindow {
  Q_OBJECT
  Q_PROPERTY(QVariant effectUnitId READ effectUnitIdProperty)

 public:
  ReverbEditorWindow(reverbeditor::ReverbKind kind, QWidget* parent, const char* name,
                     Qt::WindowFlags flags);
  ~ReverbEditorWindow() override;

  reverbeditor::ReverbKind kind() const { return m_kind; }
  const reverbeditor::ReverbFormInfo& info() const { return reverbeditor::formInfo(m_kind); }
  // A widget of the form by object name, or by its role; null for one the form has not.
  QWidget* widget(const QString& name) const { return m_widgets.value(name).data(); }
  QWidget* widget(reverbeditor::Role role) const;
  template <typename T>
  T* widgetAs(reverbeditor::Role role) const {
    return qobject_cast<T*>(widget(role));
  }
  CReverbGraph* graph() const { return m_graph; }
  // What the form table and its connections asked that could not be done (empty when all is
  // well).
  const QStringList& buildProblems() const { return m_buildProblems; }

  TMemAPIBasic* memAPI() const { return m_api.data(); }
  int effectUnit() const { return m_unit; }
  QVariant effectUnitIdProperty() const { return m_unit; }
  // The notifiers the window made for its unit (type, utility, room size), once.
  QList<CSimpleNotifier*> unitNotifiers() const;

  // Binds the window to the memory API and to the unit it names as being opened. The same API
  // again does nothing; another one binds the window's notifiers to it in place of the first.
  void postInitialize(TMemAPIBasic& api) override;
  // 1 while the parameter panel is open, 0 while it is closed or moving.
  virtual int menuStatus() const;
  // The session's value back: the panel open (not 0) or closed at once, without moving.
  virtual int ppdSave(QVariant& value) const;
  virtual int ppdLoad(const QVariant& value);

 public Q_SLOTS:
  // Opens (not 0) or closes the panel at once; the tab and the menu key follow.
  virtual void setMenuStatus(int status);
  virtual void effectChanged();
  virtual void effectTypeChanged(int);
  virtual void effectUtilityChanged(int);

 protected Q_SLOTS:
  virtual void languageChange();

 protected:
  // The window's set-up before it is bound: fixed size, zoom entry, panel open.
  void init();
  // The reverb-time readout reads its value and text again (the room size scales the time).
  void reloadReverbTime();
  // The graph zooms to the unit's reverb time, initial delay and room size; the menu follows.
  void openingAutoZoom();
  bool event(QEvent* e) override;

 private:
  void buildGraph();
  // Writes the captions and the fader's slot into the panel's and the face's pictures, once.
  void drawMarks();
  void makeConnections();
  // The tab shows the panel's state, and the menu key is on while the panel is open.
  void showMenuState();
  // Hides the window for good: it and its workspace frame go at the next turn of the loop.
  void closeForGood();
  // Hidden by the user (the window or its workspace frame), not merely never shown.
  bool explicitlyHidden() const;
  void bindNotifiers();

  reverbeditor::ReverbKind m_kind;
  QHash<QString, QPointer<QWidget>> m_widgets;
  QStringList m_buildProblems;
  CReverbGraph* m_graph = nullptr;  // a child of the graph frame
  QPointer<TMemAPIBasic> m_api;
  QMetaObject::Connection m_loadedConnection;  // the bound API's effectLoaded()
  int m_unit = 0;
  // The unit's notifiers, children of the window, made by the first postInitialize.
  QPointer<CSimpleNotifier> m_typeNotifier;
  QPointer<CSimpleNotifier> m_utilityNotifier;
  QPointer<CSimpleNotifier> m_roomSizeNotifier;
};
