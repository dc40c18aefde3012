// CLibTitleEdit: the in-place editor of a library entry's title: a frameless name editor on white
// that admits the console's name characters, at most 16 of them. Tab (and Shift+Tab) report
// tabPressed(shift) before the name editor handles the key. Hidden until the list starts an
// edit. GUI thread only.
#pragma once

#include <widgets/name_editor.h>

class CLibTitleEdit : public CNameEditor {
  Q_OBJECT
 public:
  static constexpr int kMaxLength = 16;

  explicit CLibTitleEdit(QWidget* parent = nullptr, const char* name = nullptr);

 Q_SIGNALS:
  void tabPressed(bool shiftHeld);

 protected:
  bool event(QEvent* event) override;
};
