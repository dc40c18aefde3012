/*
 * Builds a dialog from row and link tables and then freezes its size; the icon and version go
 * later into labels looked up by name, and a label the form lacks is skipped.
 */
#include "about_box.h"

#include <QLabel>

About::About(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_form(*this) {
  setObjectName(QLatin1String(name ? name : "About"));
  setModal(modal);
  m_form.build(dialogform::aboutRows());
  languageChange();
  resize(QSize(kDesignedWidth, kDesignedHeight).expandedTo(minimumSizeHint()));
  m_form.connect(dialogform::aboutLinks());
  init();
}

void About::init() {
  setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(size());
}

void About::languageChange() {
  setWindowTitle(tr("About"));
  m_form.applyTexts(dialogform::aboutRows(), "About");
}

void About::setEditorIcon(const QPixmap& icon) {
  if (auto* label = m_form.get<QLabel>("about_editor_icon")) label->setPixmap(icon);
}

// The placeholders are used up by the first call, so another call needs the line's original text
// set again.
void About::setVersion(const QString& model, const QString& version) {
  if (auto* label = m_form.get<QLabel>("VersionTextLabel"))
    label->setText(label->text().arg(model, version));
}
