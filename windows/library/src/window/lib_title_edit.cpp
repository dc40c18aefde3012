/*
 * Sets the editor's look once in the constructor, then watches key presses in event() and passes
 * every event on to the base class.
 */
#include "window/lib_title_edit.h"

#include <QKeyEvent>
#include <QPalette>

CLibTitleEdit::CLibTitleEdit(QWidget* parent, const char* name) : CNameEditor(parent, name) {
  hide();
  setFrame(false);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  setMaxLength(kMaxLength);
}

bool CLibTitleEdit::event(QEvent* e) {
  // Tab never reaches keyPressEvent: the focus chain takes it first.
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    // Shift+Tab can arrive as Key_Backtab or as Tab with the shift modifier; both report true.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
      Q_EMIT tabPressed(key->key() == Qt::Key_Backtab ||
                        (key->modifiers() & Qt::ShiftModifier) != 0);
  }
  return CNameEditor::event(e);
}
