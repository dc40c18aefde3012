// SelectedEffectUnit: the pairing-mode dialog "Choose a pairing mode". It asks how two
// neighbouring channels are joined into a pair: the left channel's settings copied to the right
// one ("%1 -> %2"), the right one's to the left ("%2 -> %1"), or both reset. It only records the
// answer: the memory API's pairing command fills in the channel names and the caption, runs it
// modally, reads actionKind() and performs the pairing. Its size is fixed.
//
// GUI thread.
#pragma once

#include "dialog_form.h"

#include <memapi/editor_windows.h>
#include <memapi/mem_api_basic.h>

#include <QDialog>
#include <QPointer>

class SelectedEffectUnit : public QDialog, public IEditorWindow, public IPairingDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignedWidth = 287;
  static constexpr int kDesignedHeight = 137;
  enum EActionKind { kNoPairing = 0, kLeftToRight = 1, kRightToLeft = 2, kResetBoth = 3 };

  SelectedEffectUnit(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                     Qt::WindowFlags flags = {});

  // 1, 2 or 3 exactly when the run ended by its button (Accepted), else 0.
  int actionKind() const override { return m_actionKind; }
  void setChannelNames(const QString& left, const QString& right) override;

  QWidget* widget(const char* name) const { return m_form.widget(QLatin1String(name)); }
  const QStringList& buildProblems() const { return m_form.problems(); }

 public Q_SLOTS:
  // Stores the memory API; nothing else.
  void postInitialize(TMemAPIBasic& api) override;
  // Each sets its kind and accepts the dialog.
  virtual void setLeft2Right();
  virtual void setRight2Left();
  virtual void setResetBoth();

 protected Q_SLOTS:
  virtual void languageChange();

 private:
  void init();
  void choose(EActionKind kind);

  dialogform::DialogFormBuilder m_form;
  QPointer<TMemAPIBasic> m_api;
  int m_actionKind = kNoPairing;
};
