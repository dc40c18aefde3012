/*
 * A line edit for console names that limits what can be typed and reports when editing ends. Enter
 * and loss of focus emit acceptEdit, Escape emits abortEdit, and text set by the program is
 * trimmed according to m_trancateMode.
 */
#include <widgets/name_editor.h>

#include <QKeyEvent>
#include <QPalette>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

// ASCII blanks only: the console has no other characters.
const char* const CNameEditor::kNamePattern =
    R"(([A-Z]|[a-z]|[0-9]|[\s]|[/!$%&*+-.,:;<=>?@^_'`]|[\(]|[\)]|[\[]|[\]]|["]|[#]|[\\])*)";

// The pattern ends in a star, so an empty name is valid too. Inside its punctuation class, +-. is
// a range that admits plus, comma, hyphen and full stop. The validator has no parent, so the
// destructor owns its deletion.
CNameEditor::CNameEditor(QWidget* parent, const char* name)
    : QLineEdit(parent),
      m_validator(new QRegularExpressionValidator(
          QRegularExpression(QString::fromLatin1(kNamePattern)), nullptr)) {
  if (name) setObjectName(QString::fromLatin1(name));
  setValidator(m_validator);
}

CNameEditor::~CNameEditor() {
  // Detached before deletion, so that the line edit does not refer to a deleted validator.
  setValidator(nullptr);
  delete m_validator;
}

QString CNameEditor::trimmed(const QString& text, TrancateMode mode) {
  const auto blank = [](QChar c) { return c.isSpace(); };
  switch (mode) {
    case TrancateRightSpaces: {
      qsizetype end = text.size();
      while (end > 0 && blank(text[end - 1])) --end;
      return text.left(end);
    }
    case TrancateLeftSpaces: {
      qsizetype start = 0;
      while (start < text.size() && blank(text[start])) ++start;
      return text.mid(start);
    }
    case TrancateBothSpaces:
      return text.trimmed();
    case TrancateNone:
      break;
  }
  return text;
}

// QLineEdit::setText is not virtual, so a call through a QLineEdit pointer skips the trimming.
void CNameEditor::setText(const QString& text) {
  QLineEdit::setText(trimmed(text, m_trancateMode));
}

void CNameEditor::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      Q_EMIT abortEdit();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Q_EMIT acceptEdit();
      break;
    default:
      break;
  }
  QLineEdit::keyPressEvent(event);
}

void CNameEditor::focusOutEvent(QFocusEvent* event) {
  // Leaving the field also follows Enter or Escape sooner or later, so a receiver has to cope with
  // acceptEdit after an earlier acceptEdit or abortEdit.
  Q_EMIT acceptEdit();
  QLineEdit::focusOutEvent(event);
}

namespace widgets {

void setNameFieldColours(QWidget& field) {
  QPalette p = field.palette();
  // The disabled group keeps its colours; active and inactive get the same ones, so the field
  // looks alike when its window loses activation.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Window, QColor(57, 62, 76));
    p.setColor(g, QPalette::Base, QColor(57, 62, 76));
    p.setColor(g, QPalette::Highlight, QColor(145, 255, 255));
    p.setColor(g, QPalette::HighlightedText, QColor(49, 50, 119));
  }
  field.setPalette(p);
}

}  // namespace widgets
