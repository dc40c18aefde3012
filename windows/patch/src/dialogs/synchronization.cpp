/*
 * Builds the dialog from its row tables and reads the user's answers straight from the widgets, so
 * no answer is held in a member. Texts come before the resize, because minimumSizeHint depends on
 * them.
 */
#include "synchronization.h"

#include <QButtonGroup>
#include <QCheckBox>

synchronization::synchronization(QWidget* parent, const char* name, bool modal,
                                 Qt::WindowFlags flags)
    : QDialog(parent, flags), m_form(*this) {
  setObjectName(QLatin1String(name ? name : "synchronization"));
  setModal(modal);
  m_form.build(dialogform::synchronizationRows());
  languageChange();
  resize(QSize(kDesignedWidth, kDesignedHeight).expandedTo(minimumSizeHint()));
  m_form.connect(dialogform::synchronizationLinks());
  const char* order[] = {"allLibs_item", "console2pc_item", "cancel_item", "ok_item"};
  // Pairs neighbours: four names give three setTabOrder calls, and a widget that is not found
  // drops the pairs it belongs to.
  for (size_t i = 1; i < std::size(order); ++i) {
    QWidget* first = widget(order[i - 1]);
    QWidget* second = widget(order[i]);
    if (first && second) setTabOrder(first, second);
  }
  setFixedSize(size());
}

void synchronization::languageChange() {
  setWindowTitle(tr("Synchronize"));
  m_form.applyTexts(dialogform::synchronizationRows(), "synchronization");
}

void synchronization::postInitialize(TMemAPIBasic&) {}

int synchronization::direction() const {
  const QButtonGroup* group = m_form.buttons(QStringLiteral("direction_item"));
  // No group and no checked button both answer -1.
  return group ? group->checkedId() : -1;
}

bool synchronization::allLibraries() const {
  const auto* box = m_form.get<QCheckBox>("allLibs_item");
  return box && box->isChecked();
}
