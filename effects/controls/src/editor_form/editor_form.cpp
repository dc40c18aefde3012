// The form of a dedicated effect editor: construction from its spec, the binding to the memory
// API and the following of the edited unit's effect type and utility flag.
#include <effectcontrols/editor_form.h>

#include <effectcontrols/edit_slider.h>
#include <effectcontrols/indicator.h>

#include <memapi/mem_api_basic.h>
#include <memapi/mem_proxy.h>
#include <memapi/module_utilities.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QCoreApplication>
#include <QPainter>
#include <QMdiSubWindow>

namespace effectcontrols {

namespace {

constexpr char kTypeAddress[] = "FEkEffect/kEffectType";
constexpr char kUtilityAddress[] = "FEkEffect/kEffectUtility";
// The effect type is compared by its low 8 bits.
constexpr long kTypeMask = 0xFF;

// Carries a call of effectChanged() over to the main thread. It holds no data, because event()
// runs the whole check again and reads the parameters as they are by then.
class TEffectChangedEvent : public QEvent {
 public:
  TEffectChangedEvent() : QEvent(TEffectEditorForm::effectChangedEventType()) {}
};

}  // namespace

// An index outside the table, or a null table, returns false and leaves text as it was. An entry
// of exactly four characters gets a leading space, so "1000" becomes " 1000", while "500" stays as
// it is.
bool paddedTableText(QString& text, int value, const char* const* table, int count) {
  if (!table || value < 0 || value >= count) return false;
  const QString entry = QString::fromLatin1(table[value]);
  text = entry.size() == 4 ? QLatin1Char(' ') + entry : entry;
  return true;
}

// The static registers the type once, on the first call. Qt hands out a different number if the
// wanted one is taken, so compare events with this function's result and not with
// kEffectChangedEvent.
QEvent::Type TEffectEditorForm::effectChangedEventType() {
  static const auto type = QEvent::Type(QEvent::registerEventType(kEffectChangedEvent));
  return type;
}

// The order matters: the font is set before the build so that the children inherit it, and
// captions, addresses and dial pairs look up widgets that exist only after the build. A table
// entry that does not fit is noted in m_buildProblems and the construction goes on.
TEffectEditorForm::TEffectEditorForm(const TEditorFormSpec& spec, QWidget* parent,
                                     const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_spec(spec) {
  setObjectName(QLatin1String(name ? name : spec.className));
  QFont f = font();
  f.setFamily(QLatin1String(kFormFont));
  f.setPointSize(kFormFontSize);
  setFont(f);

  widgets::FormBuilder builder(*this);
  addEffectControlClasses(builder);
  if (spec.addClasses) spec.addClasses(builder);
  builder.build(spec.rows);
  for (auto it = builder.widgets().cbegin(); it != builder.widgets().cend(); ++it)
    m_widgets.insert(it.key(), it.value());
  // This assignment replaces the list, so it has to come before the steps below that append to it.
  m_buildProblems = builder.problems();
  drawCaptions();

  // Only this form's own languageChange runs here: an editor's own texts follow in its
  // constructor.
  TEffectEditorForm::languageChange();
  // Takes the larger of the two sizes in each direction. init() then freezes the result, so a
  // later change of size has to go in before that call.
  resize(minimumSizeHint().expandedTo(spec.designSize));
  for (const TDialPair& pair : spec.pairs) {
    if (!pairDialWithIndicator(widget(QLatin1String(pair.dial)),
                               widget(QLatin1String(pair.indicator))))
      m_buildProblems << QStringLiteral("%1 -> %2: no dial and indicator pair")
                             .arg(QLatin1String(pair.dial), QLatin1String(pair.indicator));
  }
  init();
}

TEffectEditorForm::~TEffectEditorForm() = default;

// Paints the captions into a copy of the backdrop's picture and installs the copy as its
// background. The text becomes part of the picture, so a second call would draw over the first.
void TEffectEditorForm::drawCaptions() {
  if (m_spec.captions.empty()) return;
  QWidget* backdrop = m_spec.backdrop ? widget(QLatin1String(m_spec.backdrop)) : nullptr;
  const QBrush brush = backdrop ? backdrop->palette().brush(QPalette::Window) : QBrush();
  if (!backdrop || brush.texture().isNull()) {
    m_buildProblems << QStringLiteral("captions: no backdrop picture to draw them on");
    return;
  }
  QPixmap picture = brush.texture();
  {
    // The inner block ends the painter before the picture is handed to the brush; a pixmap should
    // not be copied while it is being painted on.
    QPainter p(&picture);
    p.setFont(font());
    p.setPen(QColor::fromRgba(kCaptionColour));
    for (const TFormCaption& c : m_spec.captions)
      p.drawText(c.place, Qt::AlignCenter, translated(c.text));
  }
  QPalette palette = backdrop->palette();
  QBrush drawn = brush;
  drawn.setTexture(picture);
  palette.setBrush(QPalette::Window, drawn);
  backdrop->setPalette(palette);
}

QString TEffectEditorForm::translated(const char* text) const {
  return QCoreApplication::translate(m_spec.className, text);
}

void TEffectEditorForm::languageChange() {
  setWindowTitle(translated(m_spec.caption));
  for (const TFormAddress& a : m_spec.addresses) {
    // A missing widget and one that is no TMemProxy both give null here, so both end up in the
    // problem list.
    auto* proxy = dynamic_cast<TMemProxy*>(widget(QLatin1String(a.widget)));
    if (proxy)
      proxy->setNamedAddress(translated(a.address));
    else
      m_buildProblems << QStringLiteral("%1: no control to bind").arg(QLatin1String(a.widget));
  }
}

// Wires the dial's press, value and hover signals to the indicator. All links are checked before
// the first is connected, so a pair is either wired completely or left alone with false as the
// result.
bool TEffectEditorForm::pairDialWithIndicator(QObject* dial, QObject* indicator) {
  static const struct {
    const char* signal;
    const char* slot;
  } kLinks[] = {
      {"dialPressed()", "altDisplayBegin()"}, {"dialReleased()", "altDisplayEnd()"},
      {"valueChanged(int)", "setValue(int)"}, {"mouseEnter()", "absDisplayBegin()"},
      {"mouseLeave()", "absDisplayEnd()"},
  };
  if (!dial || !indicator) return false;
  for (const auto& link : kLinks) {
    const QByteArray signal = QMetaObject::normalizedSignature(link.signal);
    const QByteArray slot = QMetaObject::normalizedSignature(link.slot);
    if (dial->metaObject()->indexOfSignal(signal.constData()) < 0 ||
        indicator->metaObject()->indexOfMethod(slot.constData()) < 0)
      return false;
  }
  for (const auto& link : kLinks) widgets::connectByName(dial, link.signal, indicator, link.slot);
  return true;
}

void TEffectEditorForm::init() {
  api = nullptr;
  setWindowFlags(windowFlags() | kFormHints);
  // A fixed window whose picture only changes where its controls repaint themselves.
  setAttribute(Qt::WA_StaticContents);
  // Fixes the size the constructor has just set, so init() must follow the resize.
  setFixedSize(width(), height());
  for (const TIndicatorLookup& l : m_spec.lookups) {
    if (auto* indicator = widgetAs<CIndicator>(l.indicator))
      indicator->setLookupFunc(l.lookup);
    else
      m_buildProblems << QStringLiteral("%1: no indicator for a lookup")
                             .arg(QLatin1String(l.indicator));
  }
  for (const TEditFunctions& e : m_spec.edits) {
    if (auto* edit = widgetAs<CEditSlider>(e.edit)) {
      if (e.lookup) edit->setLookupFunc(e.lookup);
      if (e.setup) edit->setSetupFunc(e.setup);
    } else {
      m_buildProblems << QStringLiteral("%1: no edit field for its functions")
                             .arg(QLatin1String(e.edit));
    }
  }
}

void TEffectEditorForm::postInitialize(TMemAPIBasic& memAPI) {
  // A second call with the same API must stop here, or the notifiers below would be created twice.
  if (api == &memAPI) return;
  api = &memAPI;
  connect(api, SIGNAL(effectLoaded()), this, SLOT(effectChanged()), Qt::UniqueConnection);
  // Read before the notifiers are created, since both are bound to this unit and effectChanged()
  // reads its parameters from it.
  unit = api->selectedEffectUnit();
  // Each notifier reports the present value at once: the form is not shown yet then, so those
  // first calls change nothing; the window command's call once it is shown does.
  CSimpleNotifier::Create(*api, this, QLatin1String(kTypeAddress), unit,
                          SLOT(effectTypeChanged(int)));
  CSimpleNotifier::Create(*api, this, QLatin1String(kUtilityAddress), unit,
                          SLOT(effectUtilityChanged(int)));
}

// The reported value is ignored: the outcome depends on type and utility together, so
// effectChanged() reads both again.
void TEffectEditorForm::effectTypeChanged(int) {
  effectChanged();
}

void TEffectEditorForm::effectUtilityChanged(int) {
  effectChanged();
}

// Three outcomes: a foreign effect type hides the form, the own type with utility 0 greys it, and
// the own type with any other utility shows it normally.
void TEffectEditorForm::effectChanged() {
  if (!api) return;
  // Widgets may be touched on the main thread only. Qt owns the posted event and discards it if
  // the form is destroyed first.
  if (!mainThreadRunning()) {
    QCoreApplication::postEvent(this, new TEffectChangedEvent);
    return;
  }
  if (isHidden()) return;
  const long type = api->getIndParam(mem::kEffect, mem::kEffectType, unit, 0);
  const long utility = api->getIndParam(mem::kEffect, mem::kEffectUtility, unit, 0);
  // Only the low byte counts: a type of 0x105 matches an ownEffectType of 5. An ownEffectType
  // above 255 or below 0 would never match.
  const bool own = (type & kTypeMask) == m_spec.ownEffectType;
  const bool grey = !own || utility == 0;
  if (!own) {
    // The form closes; in the workspace its frame goes with it, which would stay behind empty.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Only a frame that holds this very form may go. deleteLater() waits for the event loop,
    // because the frame owns the form and the form is still used below.
    if (frame && frame->widget() == this) {
      frame->hide();
      frame->deleteLater();
    }
  }
  NS_Utilities::hideShowWidgets(grey, this, !own);
}

// isVisibleTo() tells whether the cover would show if the form did, so the answer also holds while
// the form itself is hidden. A cover nested deeper in a child does not count.
bool TEffectEditorForm::greyed() const {
  const QWidget* cover = findChild<QWidget*>(QLatin1String(NS_Utilities::kDisabledCoverName),
                                             Qt::FindDirectChildrenOnly);
  return cover && cover->isVisibleTo(this);
}

bool TEffectEditorForm::event(QEvent* e) {
  if (e->type() == effectChangedEventType()) {
    effectChanged();
    return true;
  }
  return QWidget::event(e);
}

}  // namespace effectcontrols
