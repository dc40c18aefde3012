// SorvikPatchEffect: the EFFECT page of the patch editor, which patches the inputs and outputs of
// the console's first four effect units. Each unit shows the name of its effect, two input
// selectors (bound to the unit's kEffectInput parameters: which source feeds the input) and two
// output selectors. An effect output has no parameter of its own: it is patched by storing the
// output's source code in the routing parameter of the destination picked (an input channel's
// input patch, an insert input or another effect's input), after removing it from every other
// destination; and whenever a watched destination changes, every output selector shows the
// first destination that holds its output.
//
// postInitialize binds the page once (maps, connections, the watchers of every routing
// parameter and of the pairing modes); a later call, after a bulk synchronisation, only
// refreshes what the page shows. GUI thread only.
#pragma once

#include <memapi/mem_api_basic.h>

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QWidget>

class CPopup;
class CSimpleNotifier;
class PatchMatrix;
class QLabel;
class TMemAPIBasic;

class SorvikPatchEffect : public QWidget {
  Q_OBJECT
 public:
  SorvikPatchEffect(QWidget* parent, const char* name = nullptr, Qt::WindowFlags flags = {});
  ~SorvikPatchEffect() override;

  QWidget* widget(const QString& name) const;
  const QStringList& buildProblems() const { return m_buildProblems; }
  const QMap<int, CPopup*>& effOutWidgets() const { return m_effOutWidgets; }
  const QMap<int, CPopup*>& effInWidgets() const { return m_effInWidgets; }
  const QMap<int, QLabel*>& effNameWidgets() const { return m_effNameWidgets; }
  // The name a unit's label shows: its effect type's name as the effect model gives it, blanks
  // collapsed and the ends trimmed; empty for a type beyond the type table.
  static QString effectName(const TMemAPIBasic& api, int unit);

 public Q_SLOTS:
  virtual void setupEffectWidgetMap();
  virtual void postInitialize(TMemAPIBasic& api, PatchMatrix* editor);
  virtual void helpAssign(QObject* target, const char* namedAddress, const char* slot);
  virtual void selectEffOut(int index, CPopup* selector);
  virtual void effectTypeChange(int, CSimpleNotifier*);
  virtual void handle_pairModeChange(int);
  virtual void setEffectInLabel(int, CSimpleNotifier*);
  virtual void setEffectOutLabel(int, CSimpleNotifier*);
  virtual void languageChange();

 private:
  void write(int element, int param, int channel, long value);
  long read(int element, int param, int channel) const;

  QPointer<TMemAPIBasic> m_api;
  QPointer<PatchMatrix> m_editor;
  QMap<int, CPopup*> m_effOutWidgets;
  QMap<int, CPopup*> m_effInWidgets;
  QMap<int, QLabel*> m_effNameWidgets;
  QHash<QString, QWidget*> m_widgets;
  QStringList m_buildProblems;
  // The api the watchers and connections were made for.
  QPointer<TMemAPIBasic> m_boundApi;
};
