// CNameEditor: the line edit of console names (channel, scene and library titles). It admits
// only the console's character set (letters and digits of ASCII, blanks and the punctuation
// / ! $ % & * + , - . : ; < = > ? @ ^ _ ' ` ( ) [ ] " # \), trims blanks as trancateMode says,
// and reports abortEdit() on Escape and acceptEdit() on Return, Enter and the loss of the
// focus. Not bound. GUI thread only.
#pragma once

#include <QLineEdit>
#include <QString>

class QRegularExpressionValidator;

class CNameEditor : public QLineEdit {
  Q_OBJECT
 public:
  enum TrancateMode {
    TrancateNone = 0,
    TrancateLeftSpaces = 1,
    TrancateRightSpaces = 2,
    TrancateBothSpaces = 3,
  };
  Q_ENUM(TrancateMode)

 private:
  Q_PROPERTY(TrancateMode trancateMode READ trancateMode WRITE setTrancateMode)

 public:
  // The admitted names, as a regular expression over the whole text.
  static const char* const kNamePattern;

  explicit CNameEditor(QWidget* parent = nullptr, const char* name = nullptr);
  ~CNameEditor() override;

  TrancateMode trancateMode() const { return m_trancateMode; }
  // text trimmed as mode says.
  static QString trimmed(const QString& text, TrancateMode mode);

 public Q_SLOTS:
  void forceAbort() { Q_EMIT abortEdit(); }
  void setText(const QString& text);
  void setTrancateMode(CNameEditor::TrancateMode mode) { m_trancateMode = mode; }

 Q_SIGNALS:
  void abortEdit();
  void acceptEdit();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TrancateMode m_trancateMode = TrancateRightSpaces;
  QRegularExpressionValidator* m_validator;  // owned, detached and deleted with the editor
};

namespace widgets {

// The colours of a window's name field while it is enabled (active and inactive): a dark field,
// a light highlight with a dark text; the disabled colours stay.
void setNameFieldColours(QWidget& field);

}  // namespace widgets
