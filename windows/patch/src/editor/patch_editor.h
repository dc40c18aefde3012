// PatchMatrix: the patch editor window, "Patch Editor". Five pages under a tab bar (INPUT,
// OUTPUT, INSERT, EFFECT, DIRECT OUT): the input patch, the output patch, the insert outputs and
// inputs side by side (the two grids scroll and move their line cursor together), the effect
// patching page (patch_effect.h) and the direct outs. Each routing page holds patch grids bound
// by named address to one routing element; page buttons write a default patch, clear a grid or
// open the library window on a patch library, each inside a switch guard.
//
// The memory API's window command makes the window as PatchMatrixHelper, which keeps the current
// tab in the session's window state; it binds the window, calls postInitialize and initTabs(0).
// postInitialize binds once (the pairing-mode watchers, the effect page); a later call, after a
// bulk synchronisation, only refreshes. GUI thread only.
#pragma once

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>
#include <memapi/persist_private_data.h>

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CMDTabWidget;
class CPatchMatrix;
class SorvikPatchEffect;

class PatchMatrix : public QWidget, public IEditorWindow {
  Q_OBJECT
 public:
  static constexpr int kDesignedWidth = 737;
  static constexpr int kDesignedHeight = 642;
  static constexpr int kMinimumWidth = 664;
  static constexpr int kMinimumHeight = 497;
  static constexpr int kPages = 5;

  PatchMatrix(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
  ~PatchMatrix() override;

  void postInitialize(TMemAPIBasic& api) override;

  QWidget* widget(const QString& name) const;
  CPatchMatrix* grid(int n) const;  // cPatchMatrix1 … cPatchMatrix5
  CMDTabWidget* tabWidget() const;
  SorvikPatchEffect* effectPage() const { return m_effectPage; }
  TMemAPIBasic* memAPI() const { return m_api; }
  // Rows the form builder or the connections did not understand; empty when all were made.
  const QStringList& buildProblems() const { return m_buildProblems; }

 public Q_SLOTS:
  virtual void doLibOpen_Effects();
  virtual void doLibOpen_InputPatch();
  virtual void doLibOpen_OutputPatch();
  virtual void handle_pairModeChange(int);
  virtual void languageChange();
  void autoSetupInput();
  void autoSetupOutput();
  void aboutToShowPage(QWidget* page);
  void initTabs(int id);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void init();
  void layoutInsertPage();
  void makeConnections();
  // The default patch of one patch library after the question.
  void autoSetup(int library, const char* setup, CPatchMatrix* focusGrid);
  // A maximised frame fills its workspace instead.
  void fillWorkspace();

  QHash<QString, QWidget*> m_widgets;
  QStringList m_buildProblems;
  QPointer<TMemAPIBasic> m_api;
  QPointer<TMemAPIBasic> m_boundApi;
  SorvikPatchEffect* m_effectPage = nullptr;
  QPointer<QWidget> m_watchedFrame;
};

// The window class the memory API's window commands make: the patch editor with its current tab
// kept in the session's window state.
class PatchMatrixHelper : public PatchMatrix, public IPersistPrivateData {
  Q_OBJECT
 public:
  using PatchMatrix::PatchMatrix;
  int ppd_save(QVariant& value) override;
  int ppd_load(const QVariant& value) override;
};
