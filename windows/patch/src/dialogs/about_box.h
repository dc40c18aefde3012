// About: the module's About box: the editor's icon, the editor's name and version, and the icons
// of the two host technologies the module supports. The memory API's About command makes it,
// fills in the icon and the version (IAboutBox), runs it modally and deletes it. Its size is
// fixed; a picture the image library lacks leaves its label empty.
//
// GUI thread.
#pragma once

#include "dialog_form.h"

#include <memapi/editor_windows.h>

#include <QDialog>

class About : public QDialog, public IAboutBox {
  Q_OBJECT
 public:
  static constexpr int kDesignedWidth = 445;
  static constexpr int kDesignedHeight = 377;

  About(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = {});

  void setEditorIcon(const QPixmap& icon) override;
  // Fills %1 and %2 of the version line.
  void setVersion(const QString& model, const QString& version) override;

  QWidget* widget(const char* name) const { return m_form.widget(QLatin1String(name)); }
  const QStringList& buildProblems() const { return m_form.problems(); }

 protected Q_SLOTS:
  virtual void languageChange();

 private:
  void init();

  dialogform::DialogFormBuilder m_form;
};
