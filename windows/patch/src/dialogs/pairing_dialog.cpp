/*
 * Builds the pairing dialog from its rows, sets its captions and connects its buttons, then keeps
 * the user's choice. Building has to come first, because the captions and connections find their
 * widgets by name. A pairing button's slot goes through choose(), which stores the kind and
 * accepts; the caller then reads actionKind().
 */
#include "pairing_dialog.h"

#include <QAbstractButton>

namespace {

constexpr char kBuildFont[] = "Meridane Dot Font 3";
constexpr int kBuildPoints = 8;
constexpr char kFont[] = "Meridane Dot Font 1";
constexpr int kPoints = 10;

}  // namespace

SelectedEffectUnit::SelectedEffectUnit(QWidget* parent, const char* name, bool modal,
                                       Qt::WindowFlags flags)
    : QDialog(parent, flags), m_form(*this) {
  setObjectName(QLatin1String(name ? name : "SelectedEffectUnit"));
  setModal(modal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  QFont building = font();
  building.setFamily(QLatin1String(kBuildFont));
  building.setPointSize(kBuildPoints);
  setFont(building);
  m_form.build(dialogform::pairingRows());
  languageChange();
  resize(QSize(kDesignedWidth, kDesignedHeight).expandedTo(minimumSizeHint()));
  m_form.connect(dialogform::pairingLinks());
  init();
}

void SelectedEffectUnit::init() {
  QFont shown = font();
  shown.setFamily(QLatin1String(kFont));
  shown.setPointSize(kPoints);
  setFont(shown);
  m_actionKind = kNoPairing;
  m_api = nullptr;
  // The size was settled with the building font; fixing it after the font change keeps the new
  // font from altering it.
  setFixedSize(size());
}

void SelectedEffectUnit::languageChange() {
  m_form.applyTexts(dialogform::pairingRows(), "SelectedEffectUnit");
}

// Works once after each languageChange(), which restores %1 and %2; a second call finds no
// placeholders left.
void SelectedEffectUnit::setChannelNames(const QString& left, const QString& right) {
  for (const char* name : {"left2right_button", "right2left_button"})
    if (auto* button = m_form.get<QAbstractButton>(name))
      button->setText(button->text().arg(left, right));
}

void SelectedEffectUnit::postInitialize(TMemAPIBasic& api) {
  m_api = &api;
}

void SelectedEffectUnit::choose(EActionKind kind) {
  // Stored before accept(), which ends a modal run and lets the caller read the kind.
  m_actionKind = kind;
  accept();
}

void SelectedEffectUnit::setLeft2Right() {
  choose(kLeftToRight);
}

void SelectedEffectUnit::setRight2Left() {
  choose(kRightToLeft);
}

void SelectedEffectUnit::setResetBoth() {
  choose(kResetBoth);
}
