// The generic effect editor: construction from the form, its initial state, the unit selectors
// and the custom event of an effect change learnt on another thread.
#include "generic_editor.h"

#include "generic_form.h"

#include <memapi/mem_proxy.h>

#include <widgets/form_builder.h>
#include <widgets/name_editor.h>
#include <widgets/param_control.h>
#include <widgets/radio_button.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPalette>
#include <QProgressBar>

namespace {

// The title editor's colours while it is active.
const QColor kEditBackground(57, 62, 76);
const QColor kEditHighlight(145, 255, 255);
const QColor kEditHighlightedText(49, 50, 119);
// The size of the channel names under the meters.
constexpr int kChannelInfoFontSize = 7;

// The freeze bar's palette, the same in every colour group but for the greyed texts.
QPalette freezeBarPalette(QPalette p) {
  const QColor white(255, 255, 255), black(0, 0, 0);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Button, QPalette::Light,
                                  QPalette::Midlight, QPalette::Text, QPalette::BrightText,
                                  QPalette::ButtonText, QPalette::HighlightedText})
      p.setColor(g, r, white);
    for (QPalette::ColorRole r : {QPalette::Base, QPalette::Window, QPalette::Shadow,
                                  QPalette::Link, QPalette::LinkVisited})
      p.setColor(g, r, black);
    p.setColor(g, QPalette::Dark, QColor(127, 127, 127));
    p.setColor(g, QPalette::Mid, QColor(170, 170, 170));
    p.setColor(g, QPalette::Highlight, QColor(85, 255, 0));
  }
  // These two must follow the loop, which has just set the same roles of the Disabled group to
  // white; placed before it they would be overwritten.
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  return p;
}

}  // namespace

genericEditor::genericEditor(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("genericEditor"));
  setMinimumSize(generic::kFormWidth, generic::kFormHeight);
  setMaximumSize(generic::kFormWidth, generic::kFormHeight);
  QFont f = font();
  f.setFamily(QLatin1String(generic::kFormFont));
  f.setPointSize(generic::kFormFontSize);
  setFont(f);

  widgets::FormBuilder builder(*this);
  builder.build(generic::formRows());
  // The window's own background.
  {
    QPalette p = palette();
    QBrush brush = p.brush(QPalette::Window);
    brush.setTexture(widgets::loadControlPixmap(QLatin1String(generic::kFormBackground),
                                                QLatin1String(generic::kPathPrefix)));
    p.setBrush(QPalette::Window, brush);
    setPalette(p);
    setAutoFillBackground(true);
  }
  // The builder is a local that ends with the constructor, so its name map is copied. The entries
  // are QPointers: once a widget is deleted, widget() answers null for it, as for an unknown name.
  for (auto it = builder.widgets().cbegin(); it != builder.widgets().cend(); ++it)
    m_widgets.insert(it.key(), it.value());
  // The assignment replaces the whole list, so it has to come before the calls below that append
  // to it; after them it would drop their messages.
  m_buildProblems = builder.problems();
  makeButtonGroups();
  if (auto* bar = widgetAs<QProgressBar>("FrzprogressBar"))
    bar->setPalette(freezeBarPalette(bar->palette()));

  // A virtual call made during construction runs this class's own version even when a subclass
  // overrides it; the same holds for init() below.
  languageChange();
  // Minimum and maximum are both the form's size, so a larger size hint is cut back to it; init()
  // then fixes the size reached here.
  resize(minimumSizeHint().expandedTo(QSize(generic::kFormWidth, generic::kFormHeight)));
  makeConnections();
  init();
}

genericEditor::~genericEditor() {
  // The class's own empty destroy() hides QWidget::destroy(), so no window resources are released
  // here; the child widgets go with the base destructor.
  destroy();
}

QWidget* genericEditor::widget(const QString& name) const {
  return m_widgets.value(name).data();
}

void genericEditor::languageChange() {
  setWindowTitle(tr("Effect Editor"));
  for (int n = 1; n <= generic::kDialGroups; ++n)
    if (auto* label = widgetAs<QLabel>(QStringLiteral("textLabel_%1").arg(n)))
      label->setText(tr("PARAMETER"));
  for (const char* name : {"FxChInfoLabel_s", "FxChInfoLabel_l"})
    if (auto* label = widgetAs<QLabel>(name)) label->setText(tr("PARAMETER"));
  for (const char* name : {"effectLabel1", "effectLabel2", "validMessageBox"})
    if (auto* label = widgetAs<QLabel>(name)) label->setText(QString());
  for (const QPointer<QWidget>& w : std::as_const(m_widgets))
    if (auto* button = qobject_cast<QAbstractButton*>(w.data())) button->setText(QString());
  // The controls get their addresses here too, not only their texts. A missing widget is null and
  // dynamic_cast keeps it null, so an unknown name and a widget that is no TMemProxy end in the
  // same problem entry.
  for (const generic::FormBinding& b : generic::formBindings()) {
    auto* proxy = dynamic_cast<TMemProxy*>(widget(QLatin1String(b.widget)));
    if (proxy)
      proxy->setNamedAddress(QLatin1String(b.address));
    else
      m_buildProblems << QStringLiteral("%1: no control to bind").arg(QLatin1String(b.widget));
  }
}

// Looks the frames up through m_widgets, so it can run only after the constructor has filled that
// map. Each id is the group's size before the button is added, which leaves no gaps; the search in
// handle_unitChange relies on that.
void genericEditor::makeButtonGroups() {
  for (const char* name : generic::kButtonGroups) {
    QWidget* frame = widget(QLatin1String(name));
    if (!frame) {
      m_buildProblems << QStringLiteral("%1: no button group").arg(QLatin1String(name));
      continue;
    }
    // Not exclusive: the model says which of the buttons is on. Ids 0, 1, 2 … in form order.
    auto* group = new QButtonGroup(frame);
    group->setObjectName(QLatin1String(name));
    group->setExclusive(false);
    for (const widgets::FormRow& row : generic::formRows())
      if (qstrcmp(row.parent, name) == 0)
        if (auto* button = qobject_cast<QAbstractButton*>(widget(QLatin1String(row.name))))
          group->addButton(button, int(group->buttons().size()));
    // The frame owns the group. The QPointer kept here turns null with it, and a skipped frame has
    // no entry at all; either way a later lookup gives null.
    m_groups.insert(QLatin1String(name), group);
  }
}

void genericEditor::makeConnections() {
  for (const generic::FormLink& link : generic::formLinks()) {
    // An empty name stands for the window itself, any other is looked up among the form's widgets.
    // A link that fails is recorded and the remaining ones are still made.
    QObject* sender = *link.sender ? widget(QLatin1String(link.sender)) : this;
    QObject* receiver = *link.receiver ? widget(QLatin1String(link.receiver)) : this;
    if (!widgets::connectByName(sender, link.signal, receiver, link.slot))
      m_buildProblems << QStringLiteral("%1 %2 -> %3 %4")
                             .arg(QLatin1String(link.sender), QLatin1String(link.signal),
                                  QLatin1String(link.receiver), QLatin1String(link.slot));
  }
  // A dial hands its label either a picture or a text, so both signals are joined. If the first
  // connection fails the second is not tried, and the group yields one problem entry.
  for (int n = 1; n <= generic::kDialGroups; ++n) {
    QWidget* dial = widget(QStringLiteral("dial_%1").arg(n));
    QWidget* label = widget(QStringLiteral("valueLabel_%1").arg(n));
    if (!widgets::connectByName(dial, "pixmapValueChange(QPixmap)", label, "setPixmap(QPixmap)") ||
        !widgets::connectByName(dial, "textualValueChange(QString)", label, "setText(QString)"))
      m_buildProblems << QStringLiteral("dialGroup_%1: dial to value label").arg(n);
  }
}

void genericEditor::init() {
  if (auto* edit = widgetAs<CNameEditor>("effectNameEdit")) {
    const QPalette old = edit->palette();
    QPalette active = old;
    // The Disabled group is left out, so a disabled name editor keeps the colours it came with.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
      active.setColor(g, QPalette::Window, kEditBackground);
      active.setColor(g, QPalette::Base, kEditBackground);
      active.setColor(g, QPalette::Highlight, kEditHighlight);
      active.setColor(g, QPalette::HighlightedText, kEditHighlightedText);
    }
    edit->setPalette(active);
  }
  // The pointers are cleared without deleting anything, so init() belongs before the window is
  // bound to the memory API.
  m_nameObserver = nullptr;
  m_api = nullptr;
  m_slave = false;
  m_unitUsable = true;
  m_utilityNotifier = m_typeNotifier = m_roomSizeNotifier = nullptr;
  m_freezeTimerNotifier = m_meterPositionNotifier = m_surroundModeNotifier = nullptr;
  m_unitGroup = nullptr;
  m_unitNotifier = nullptr;
  // Static contents, repainted without erasing: a fixed window.
  setAttribute(Qt::WA_StaticContents);
  setFixedSize(size());
  m_currentUnit = 0;
  m_freezeMaximum = 0;
  hideAll();
}

void genericEditor::postInitialize(TMemAPIBasic&) {
  QFont small = widget(QStringLiteral("FxChInfoLabel_l"))->font();
  small.setPointSize(kChannelInfoFontSize);
  for (const char* name : {"FxChInfoLabel_l", "FxChInfoLabel_s"})
    if (QWidget* label = widget(QLatin1String(name))) label->setFont(small);
  // The console has four effect units: the four-unit selector is the one in use.
  setHalvern();
  // Comes after the selector is chosen, so that m_unitGroup is already set when the window is
  // built. The unit is 0 from init() unless it was changed in between.
  buildUI(m_currentUnit);
}

// Several of these panels share a place: plyRecGroup and triggerGroup both lie at 556,263, and
// tempoGroup, PellixGroup and FRotGroup at 644,343. All start hidden so that none covers another
// before the unit's type is known.
void genericEditor::hideAll() {
  for (const char* name : {"plyRecGroup", "triggerGroup", "soloGroup", "GR", "tempoGroup", "GR_51",
                           "rev51Group", "PellixGroup", "FRotGroup"})
    if (QWidget* panel = widget(QLatin1String(name))) panel->hide();
}

void genericEditor::setHalvern() {
  if (QWidget* eight = widget(QStringLiteral("radioButtonGroup"))) eight->hide();
  if (QWidget* four = widget(QStringLiteral("radioButtonGroupHalvern"))) four->show();
  // A borrowed pointer, null when the group was not made; unitButton and handle_unitChange test it
  // before use.
  m_unitGroup = m_groups.value(QStringLiteral("radioButtonGroupHalvern")).data();
}

void genericEditor::setBrevic() {
  if (QWidget* eight = widget(QStringLiteral("radioButtonGroup"))) eight->show();
  if (QWidget* four = widget(QStringLiteral("radioButtonGroupHalvern"))) four->hide();
  m_unitGroup = m_groups.value(QStringLiteral("radioButtonGroup")).data();
}

QWidget* genericEditor::unitButton(int id) const {
  return m_unitGroup ? qobject_cast<CRadioButton*>(m_unitGroup->button(id)) : nullptr;
}

// The same unit again returns at once, without a rebuild. Otherwise the selector is brought in
// line first and the window rebuilt last, even if no button matches.
void genericEditor::handle_unitChange(int unit) {
  if (unit == m_currentUnit) return;
  m_currentUnit = unit;
  if (m_unitGroup) {
    // The group's selected button: the first one on.
    CRadioButton* selected = nullptr;
    for (QAbstractButton* b : m_unitGroup->buttons())
      if (!selected && b->isChecked()) selected = qobject_cast<CRadioButton*>(b);
    // With no button on, the selector is left as it is. Going from unit 0 to 2 with hlvn_effect_1
    // on, ids 0 and 1 are passed over and id 2 matches. Unit 5 finds no match in the four-unit
    // selector, whose buttons then stay unchanged.
    if (selected && selected->onValue() != unit) {
      for (int id = 0; m_unitGroup->button(id); ++id) {
        auto* button = qobject_cast<CRadioButton*>(m_unitGroup->button(id));
        if (!button || button->onValue() != unit) continue;
        // The one button of the unit on, every other off, as an exclusive group shows them.
        for (QAbstractButton* other : m_unitGroup->buttons())
          if (other != button) other->setChecked(false);
        button->setChecked(true);
        break;
      }
    }
  }
  buildUI(m_currentUnit);
}

// Takes a button id, not a unit: the unit is the button's onValue. An id without a radio button,
// or no selector chosen yet, changes nothing.
void genericEditor::handle_radioButtonGroup(int id) {
  if (auto* button = qobject_cast<CRadioButton*>(unitButton(id)))
    handle_unitChange(button->onValue());
}

QVariant genericEditor::effectUnitIdProperty() const {
  // Unit 0 is a real unit, so the main window answers with an invalid variant rather than a
  // number.
  return m_slave ? QVariant(m_currentUnit) : QVariant();
}

bool genericEditor::event(QEvent* e) {
  // The type is registered at run time, so it is compared here and could not be a case label. Qt
  // delivers a posted event in the window's own thread, which is what lets effectLoaded rebuild
  // from here. Nothing is read from the event itself.
  if (e->type() == effectLoadedEventType()) {
    effectLoaded(-1);
    return true;
  }
  return QWidget::event(e);
}
