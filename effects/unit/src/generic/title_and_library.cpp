// The generic effect editor's title area: the unit's effect title in its editor, the type's name
// and channels, the library key, and the message that takes their place while the unit does not
// work.
#include "generic_editor.h"

#include <memapi/mem_api_basic.h>
#include <memapi/name_observer.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <widgets/name_editor.h>

#include <QLabel>

namespace {

// The unit's 16-character title, from kEffectTitle1 on.
constexpr char kTitleAddress[] = "FEkEffect/kEffectTitle1";
constexpr int kTitleFirst = 0;
constexpr int kTitleKind = 15;

}  // namespace

void genericEditor::buildTitle(int unit) {
  if (!m_api) return;
  QWidget* area = widget(QStringLiteral("libraryGroup"));
  auto* message = widgetAs<QLabel>("validMessageBox");
  if (!m_unitUsable) {
    if (area) area->hide();
    if (message) {
      message->setText(tr("This Effect Disappeared!"));
      message->show();
    }
    return;
  }
  if (area) area->show();
  if (message) message->hide();
  if (auto* typeName = widgetAs<QLabel>("effectLabel1"))
    typeName->setText(m_api->effectTypeName(unit).simplified());
  if (!m_nameObserver) {
    m_nameObserver =
        new TNameObserver(this, QLatin1String(kTitleAddress), kTitleFirst, kTitleKind);
    connect(m_nameObserver, &TNameObserver::nameChange, this,
            &genericEditor::effectNameEdit_bridge);
    if (auto* edit = widgetAs<CNameEditor>("effectNameEdit")) {
      connect(edit, &CNameEditor::acceptEdit, this, &genericEditor::handle_fixNameEdit);
      connect(edit, &CNameEditor::abortEdit, this, &genericEditor::handle_abortNameEdit);
    }
  }
  (void)m_api->assignServerChannel(m_nameObserver, unit);
  if (auto* io = widgetAs<QLabel>("effectLabel2"))
    io->setText(m_api->effectIOType(unitType(unit)).simplified());
}

void genericEditor::effectNameEdit_bridge(bool isShort, const QString& name) {
  // An effect title has no short form.
  if (isShort) return;
  if (auto* edit = widgetAs<CNameEditor>("effectNameEdit")) edit->setText(name);
}

void genericEditor::returnNameFocus() {
  auto* edit = widgetAs<CNameEditor>("effectNameEdit");
  if (!edit || !edit->hasFocus()) return;
  edit->clearFocus();
  setFocus(Qt::OtherFocusReason);
}

void genericEditor::handle_fixNameEdit() {
  auto* edit = widgetAs<CNameEditor>("effectNameEdit");
  if (!edit || !m_nameObserver) return;
  if (edit->isModified()) {
    // Written once: the focus leaving the editor accepts the edit again.
    edit->setModified(false);
    m_nameObserver->setName(false, edit->text());
  }
  returnNameFocus();
}

void genericEditor::handle_abortNameEdit() {
  auto* edit = widgetAs<CNameEditor>("effectNameEdit");
  if (!edit || !m_nameObserver) return;
  edit->setText(m_nameObserver->getName(false));
  returnNameFocus();
}

void genericEditor::doLibrary() {
  if (m_api) (void)m_api->editor_EffectLibrary_helper(-1);
}

void genericEditor::updateLibraryButton() {
  if (QWidget* key = widget(QStringLiteral("ge_libraryButton"))) key->setVisible(!m_slave);
  if (QWidget* grey = widget(QStringLiteral("ge_libraryButtonDisable"))) grey->setVisible(m_slave);
}
