// The form builder: widgets made from the rows of a form table, by class name.
#include <widgets/form_builder.h>

#include <widgets/anim_menu.h>
#include <widgets/aux_bar.h>
#include <widgets/comp_curve.h>
#include <widgets/composite_aux.h>
#include <widgets/composite_router.h>
#include <widgets/dial.h>
#include <widgets/eq_curve.h>
#include <widgets/fader.h>
#include <widgets/gate_curve.h>
#include <widgets/hardware_widget.h>
#include <widgets/label_display.h>
#include <widgets/meter.h>
#include <widgets/name_editor.h>
#include <widgets/on_off_button.h>
#include <widgets/param_control.h>
#include <widgets/pixmap_meter.h>
#include <widgets/pixmap_switcher.h>
#include <widgets/popup.h>
#include <widgets/popup_item.h>
#include <widgets/pull_down_menu.h>
#include <widgets/radio_button.h>
#include <widgets/state_display.h>
#include <widgets/surround.h>
#include <widgets/text_slider.h>
#include <widgets/threshold_meter.h>
#include <widgets/toggle_control.h>

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPalette>
#include <QRect>
#include <QPixmap>
#include <QPoint>
#include <QProgressBar>
#include <QSizePolicy>
#include <QStackedWidget>

#include <functional>

namespace widgets {

namespace {

constexpr char kFormFont3[] = "Meridane Dot Font 3";

using Factory = FormFactory;

// For classes with a (parent, name) constructor. build() files each widget under its objectName(),
// so the constructor has to set that from name.
template <typename T>
Factory make() {
  return [](QWidget* parent, const char* name) -> QWidget* { return new T(parent, name); };
}

// The Qt widgets made this way get no name in the constructor call, so the object name is set
// afterwards.
template <typename T>
Factory makePlain() {
  return [](QWidget* parent, const char* name) -> QWidget* {
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
  };
}

// Built on the first call and shared by all builders. The keys are the class names written in the
// form rows, and a name need not match the C++ class: QButtonGroup makes a QFrame. Classes added
// to one builder with addClass() stand apart and are looked up first.
const QHash<QString, Factory>& factories() {
  static const QHash<QString, Factory> table = {
      {QStringLiteral("QWidget"), makePlain<QWidget>()},
      {QStringLiteral("QFrame"), makePlain<QFrame>()},
      // A page stack: the form's window adds the pages made with it as their parent.
      {QStringLiteral("QStackedWidget"), makePlain<QStackedWidget>()},
      // A button group is a container; its buttons choose by their parameters.
      {QStringLiteral("QButtonGroup"), makePlain<QFrame>()},
      {QStringLiteral("QLabel"), makePlain<QLabel>()},
      {QStringLiteral("CDial"), make<CDial>()},
      {QStringLiteral("CFader"), make<CFader>()},
      {QStringLiteral("CLabelDisplay"), make<CLabelDisplay>()},
      {QStringLiteral("COnOffButton"), make<COnOffButton>()},
      {QStringLiteral("CRadioButton"), make<CRadioButton>()},
      {QStringLiteral("CPopup"), make<CPopup>()},
      {QStringLiteral("CNameEditor"), make<CNameEditor>()},
      {QStringLiteral("CHardwareWidget"), make<CHardwareWidget>()},
      {QStringLiteral("StateDisplayWidget"), make<StateDisplayWidget>()},
      {QStringLiteral("CGateCurve"), make<CGateCurve>()},
      {QStringLiteral("CEqCurve"), make<CEqCurve>()},
      {QStringLiteral("CCompCurve"), make<CCompCurve>()},
      {QStringLiteral("CCompositeRouter"), make<CCompositeRouter>()},
      {QStringLiteral("CCompositeAux"), make<CCompositeAux>()},
      {QStringLiteral("CMeter"), make<CMeter>()},
      {QStringLiteral("CThresholdMeter"), make<CThresholdMeter>()},
      {QStringLiteral("CTextSlider"), make<CTextSlider>()},
      {QStringLiteral("CSurround"), make<CSurround>()},
      {QStringLiteral("CAux"), make<CAux>()},
      {QStringLiteral("CPixmapSwitcher"), make<CPixmapSwitcher>()},
      {QStringLiteral("CToggleControl"), make<CToggleControl>()},
      {QStringLiteral("CPullDownMenu"), make<CPullDownMenu>()},
      {QStringLiteral("CPixmapMeter"), make<CPixmapMeter>()},
      {QStringLiteral("CAnimMenu"), make<CAnimMenu>()},
      {QStringLiteral("QProgressBar"), makePlain<QProgressBar>()},
  };
  return table;
}

// Reads "r,g,b" in decimal. Any other number of parts gives an invalid colour, and so does a part
// outside 0 to 255; a part that is not a number counts as 0, as toInt() returns 0 on failure.
QColor colourOf(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 3) return QColor();
  return QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

// Reads "x,y,w,h". rect is overwritten even when a part is no number, so use it only if the result
// is true.
bool rectOf(const QString& text, QRect& rect) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4) return false;
  bool ok[4] = {};
  rect = QRect(parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]), parts[2].toInt(&ok[2]),
               parts[3].toInt(&ok[3]));
  return ok[0] && ok[1] && ok[2] && ok[3];
}

bool sizeOf(const QString& text, QSize& size) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 2) return false;
  bool okW = false, okH = false;
  size = QSize(parts[0].toInt(&okW), parts[1].toInt(&okH));
  return okW && okH;
}

// Starts from the widget's current palette, so the other roles keep their colours. Text and
// background are spread over companion roles because widget classes paint from different ones: a
// button's label uses ButtonText, an entry field's ground Base.
void setPaletteColour(QWidget& w, QPalette::ColorRole role, const QColor& colour) {
  QPalette p = w.palette();
  p.setColor(role, colour);
  if (role == QPalette::WindowText) {
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
  } else if (role == QPalette::Window) {
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Base, colour);
  }
  w.setPalette(p);
}

}  // namespace

// A background picture: the texture of the window brush, which the controls drawn over it paint
// under themselves too.
void setBackgroundPixmap(QWidget& w, const QString& name) {
  if (name.isEmpty()) return;  // an empty name is no picture: the colour stays
  QPalette p = w.palette();
  QBrush brush = p.brush(QPalette::Window);
  brush.setTexture(widgets::loadControlPixmap(name));
  p.setBrush(QPalette::Window, brush);
  w.setPalette(p);
  // Without this a plain child widget does not paint its window brush at all.
  w.setAutoFillBackground(true);
}

void FormBuilder::addClass(const QString& widgetClass, FormFactory factory) {
  m_classes.insert(widgetClass, std::move(factory));
}

// Writes a Qt property from its text form; the property's declared type chooses the conversion.
// Returns false, with the widget unchanged, for an unknown property, a type not listed here, or a
// number, size or enum key that does not parse; a failed write also gives false.
bool FormBuilder::setFromText(QWidget& w, const QString& key, const QString& value) {
  const QByteArray name = key.toLatin1();
  const QMetaObject* meta = w.metaObject();
  const int index = meta->indexOfProperty(name.constData());
  if (index < 0) return false;
  const QMetaProperty property = meta->property(index);
  QVariant v;
  // Enums and flags go first, since their types match none of the cases below. The text is the
  // key's name as declared, such as ClickFocus for focusPolicy.
  if (property.isEnumType()) {
    bool ok = false;
    const int e = property.enumerator().keyToValue(value.toLatin1().constData(), &ok);
    if (!ok) return false;
    v = e;
  } else {
    switch (property.metaType().id()) {
      case QMetaType::Bool:
        // Only "0" and "false" are false: "1", "no" and an empty text all give true.
        v = value != QLatin1String("0") && value != QLatin1String("false");
        break;
      case QMetaType::Int: {
        bool ok = false;
        v = value.toInt(&ok);
        if (!ok) return false;
        break;
      }
      case QMetaType::Double: {
        bool ok = false;
        v = value.toDouble(&ok);
        if (!ok) return false;
        break;
      }
      case QMetaType::QString:
        v = value;
        break;
      case QMetaType::QSize: {
        QSize s;
        if (!sizeOf(value, s)) return false;
        v = s;
        break;
      }
      case QMetaType::QPoint: {
        QSize s;
        if (!sizeOf(value, s)) return false;
        v = QPoint(s.width(), s.height());
        break;
      }
      case QMetaType::QRect: {
        QRect r;
        if (!rectOf(value, r)) return false;
        v = r;
        break;
      }
      case QMetaType::QPixmap:
        v = widgets::loadControlPixmap(value);
        break;
      case QMetaType::QColor:
        v = colourOf(value);
        break;
      default:
        return false;
    }
  }
  return property.write(&w, v);
}

QWidget* FormBuilder::create(const FormRow& row, QWidget* parent) {
  const QString cls = QString::fromLatin1(row.widgetClass);
  // The builder's own classes win, so addClass() can also replace one of the common factories for
  // this builder.
  const auto own = m_classes.constFind(cls);
  const auto f = factories().constFind(cls);
  QWidget* w = nullptr;
  if (own != m_classes.constEnd()) {
    w = (*own)(parent, row.name);
  } else if (f != factories().constEnd()) {
    w = (*f)(parent, row.name);
  } else {
    // A class the form does not know: a plain widget keeps its place, and the row is reported.
    w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(row.name));
    m_problems << QStringLiteral("%1: no class %2").arg(QLatin1String(row.name), cls);
  }
  // The cast relies on both names making a QFrame; a class put under them with addClass() must
  // derive from it as well.
  if (cls == QLatin1String("QFrame") || cls == QLatin1String("QButtonGroup"))
    static_cast<QFrame*>(w)->setFrameShape(QFrame::NoFrame);
  return w;
}

// Makes the widgets in table order, so a parent's row must come before its children's. A row whose
// parent is missing is reported and skipped, and its own children then fail the same way; the rest
// of the table is still built.
void FormBuilder::build(std::span<const FormRow> rows) {
  for (const FormRow& row : rows) {
    QWidget* parent = &m_form;
    if (*row.parent) {
      parent = m_widgets.value(QString::fromLatin1(row.parent));
      if (!parent) {
        m_problems << QStringLiteral("%1: parent %2 not made before it")
                          .arg(QLatin1String(row.name), QLatin1String(row.parent));
        continue;
      }
    }
    QWidget* w = create(row, parent);
    // A repeated object name replaces the earlier entry, so later rows naming it as parent get the
    // newer widget.
    m_widgets.insert(w->objectName(), w);
    const QRect geometry(row.geometry.x, row.geometry.y, row.geometry.w, row.geometry.h);
    w->setGeometry(geometry);
    w->setProperty(kFormGeometryProperty, geometry);
    // Spaces separate the settings, so a value cannot contain one. They come after the geometry
    // and run from left to right: a later word overrides an earlier one on the same point, and
    // size can still change what setGeometry() gave.
    const QStringList words =
        QString::fromLatin1(row.settings).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) apply(*w, row, word);
  }
}

// Carries out one setting, either a bare word or key=value. Known words are tried first, and
// another key with a value is taken as a property name. A failure is recorded and does not stop
// the build.
void FormBuilder::apply(QWidget& w, const FormRow& row, const QString& word) {
  // Only the first '=' divides: "size=44,15" gives size and 44,15, and a bare "blank" gives an
  // empty value.
  const qsizetype eq = word.indexOf(QLatin1Char('='));
  const QString key = eq < 0 ? word : word.left(eq);
  const QString value = eq < 0 ? QString() : word.mid(eq + 1);
  bool ok = true;
  QSize size;
  if (key == QLatin1String("section")) {
    w.setFixedSize(row.geometry.w, row.geometry.h);
    setBackgroundPixmap(w, value);
    w.setFocusPolicy(Qt::ClickFocus);
  } else if (key == QLatin1String("blank")) {
    w.setAutoFillBackground(false);
  } else if (key == QLatin1String("dial")) {
    // The && chains in these branches stop at the first property that fails, so the later ones are
    // not written and the word is reported once.
    ok = setFromText(w, QStringLiteral("imageLookup"), QStringLiteral("1")) &&
         setFromText(w, QStringLiteral("nSubImages"), QStringLiteral("31"));
  } else if (key == QLatin1String("displaycolours") || key == QLatin1String("display") ||
             key == QLatin1String("popup")) {
    setPaletteColour(w, QPalette::WindowText, QColor(165, 207, 211));
    setPaletteColour(w, QPalette::Window, QColor(49, 50, 119));
    w.setAutoFillBackground(true);
    if (key == QLatin1String("display")) {
      ok = setFromText(w, QStringLiteral("lineWidth"), QStringLiteral("0"));
    } else if (key == QLatin1String("popup")) {
      QFont font = w.font();
      font.setFamily(QLatin1String(kFormFont3));
      w.setFont(font);
      ok = setFromText(w, QStringLiteral("flat"), QStringLiteral("1")) &&
           setFromText(w, QStringLiteral("labelSize"), QStringLiteral("44,15")) &&
           setFromText(w, QStringLiteral("cellMargin"), QStringLiteral("2")) &&
           setFromText(w, QStringLiteral("cellSpacing"), QStringLiteral("1"));
    }
  } else if (key == QLatin1String("pangroup")) {
    w.setMinimumSize(46, 75);
  } else if (key == QLatin1String("library")) {
    ok = setFromText(w, QStringLiteral("checkable"), QStringLiteral("0")) &&
         setFromText(w, QStringLiteral("offState"), QStringLiteral("4350_CHgt_4-1.png")) &&
         setFromText(w, QStringLiteral("trackingState"), QStringLiteral("4351_CHgt_4-2.png")) &&
         setFromText(w, QStringLiteral("onState"), QStringLiteral("4351_CHgt_4-2.png"));
  } else if (key == QLatin1String("cover")) {
    ok = setFromText(w, QStringLiteral("pixmap"), QStringLiteral("4354_CHgt_4-5.png"));
  } else if (key == QLatin1String("images")) {
    // Expects off/tracking/on; the slash divides the names, so none of them can hold a folder
    // path. With another count nothing is written.
    const QStringList images = value.split(QLatin1Char('/'));
    if (images.size() != 3) {
      ok = false;
    } else {
      ok = setFromText(w, QStringLiteral("offState"), images[0]) &&
           setFromText(w, QStringLiteral("trackingState"), images[1]) &&
           setFromText(w, QStringLiteral("onState"), images[2]);
    }
  } else if (key == QLatin1String("fg") || key == QLatin1String("bg")) {
    const QColor colour = colourOf(value);
    ok = colour.isValid();
    if (ok) {
      setPaletteColour(w, key == QLatin1String("fg") ? QPalette::WindowText : QPalette::Window,
                       colour);
      if (key == QLatin1String("bg")) w.setAutoFillBackground(true);
    }
  } else if (key == QLatin1String("bgpix")) {
    setBackgroundPixmap(w, value);
  } else if (key == QLatin1String("font")) {
    ok = value == QLatin1String("3");
    QFont font = w.font();
    font.setFamily(QLatin1String(kFormFont3));
    w.setFont(font);
  } else if (key == QLatin1String("weight")) {
    QFont font = w.font();
    font.setWeight(value == QLatin1String("75") ? QFont::Bold : QFont::Normal);
    w.setFont(font);
  } else if (key == QLatin1String("size")) {
    ok = sizeOf(value, size);
    if (ok) {
      // Equal minimum and maximum fix the size, and Qt resizes the widget to it at once.
      w.setMinimumSize(size);
      w.setMaximumSize(size);
    }
  } else if (key == QLatin1String("focus")) {
    ok = value == QLatin1String("click") || value == QLatin1String("no");
    w.setFocusPolicy(value == QLatin1String("click") ? Qt::ClickFocus : Qt::NoFocus);
  } else if (key == QLatin1String("origin")) {
    // Every widget paints its own background here; one that shows its ancestor paints none.
    ok = value == QLatin1String("ancestor") || value == QLatin1String("widget") ||
         value == QLatin1String("parent");
    if (value == QLatin1String("ancestor")) w.setAutoFillBackground(false);
  } else if (key == QLatin1String("alignment")) {
    const Qt::Alignment a = value == QLatin1String("center") ? Qt::Alignment(Qt::AlignCenter)
                                                             : Qt::Alignment(Qt::AlignHCenter);
    // The short names are no keys of Qt's enum, so setFromText() could not read them. For a class
    // without an alignment property setProperty() returns false, which leads to a report.
    ok = (value == QLatin1String("center") || value == QLatin1String("hcenter")) &&
         w.setProperty("alignment", QVariant::fromValue(a));
  } else if (key == QLatin1String("policy")) {
    QSizePolicy policy = w.sizePolicy();
    // A new QSizePolicy starts without height-for-width, so the flag is carried over from the old
    // one. The word's value is not used.
    const bool hfw = policy.hasHeightForWidth();
    policy = QSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(hfw);
    w.setSizePolicy(policy);
  } else if (key == QLatin1String("cursor")) {
    w.setCursor(Qt::ArrowCursor);
  } else if (eq > 0) {
    // Reached only by keys not named above, so cursor, alignment and the other words hide
    // properties of the same name. A word that starts with '=' or has none ends in the branch
    // below.
    ok = setFromText(w, key, value);
  } else {
    ok = false;
  }
  if (!ok) m_problems << QStringLiteral("%1: %2").arg(QLatin1String(row.name), word);
}

// Gives widgets that already exist their pictures, texts and addresses. find turns a control name
// into a widget, and translate is applied to labels and text only. Problems come back as the
// result and do not go to m_problems; a control without a widget is reported and passed over.
QStringList FormBuilder::bind(std::span<const FormBinding> bindings,
                              std::span<const FormProperty> properties,
                              const std::function<QWidget*(const QString&)>& find,
                              const std::function<QString(const QString&)>& translate) {
  QStringList problems;
  const auto set = [&](QWidget& w, const QString& control, const char* key, const QString& value) {
    if (!setFromText(w, QLatin1String(key), value))
      problems << QStringLiteral("%1: %2 not taken").arg(control, QLatin1String(key));
  };
  for (const FormBinding& b : bindings) {
    QWidget* w = find(b.control);
    if (!w) {
      problems << QStringLiteral("%1: no widget").arg(b.control);
      continue;
    }
    if (!b.images.isEmpty()) {
      set(*w, b.control, "imageList", b.images);
      set(*w, b.control, "pathPrefix", QStringLiteral("images/"));
    }
    // A null string means nothing to set, while an empty but non-null one is written and can clear
    // the property; the addresses below follow the same rule for namedAddress. Images, text and
    // altAddress treat both alike and skip them.
    if (!b.labels.isNull()) set(*w, b.control, "labels", translate(b.labels));
    if (!b.text.isEmpty()) {
      if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(translate(b.text));
      else
        set(*w, b.control, "text", translate(b.text));
    }
    if (!b.address.isNull()) set(*w, b.control, "namedAddress", b.address);
    if (!b.altAddress.isEmpty()) set(*w, b.control, "altNamedAddress", b.altAddress);
  }
  // Runs after the bindings, so a value here overrides one that a binding set on the same widget.
  // These values are not translated.
  for (const FormProperty& p : properties) {
    const QString control = QLatin1String(p.control);
    QWidget* w = find(control);
    if (!w)
      problems << QStringLiteral("%1: no widget").arg(control);
    else
      set(*w, control, p.property, QLatin1String(p.value));
  }
  return problems;
}

// Connects by signatures held as text, such as "valueChanged(int)", without the SIGNAL and SLOT
// macros, whose leading digit would keep them from being found.
bool connectByName(QObject* sender, const char* signal, QObject* receiver, const char* slot) {
  if (!sender || !receiver) return false;
  // The lookup needs the normalised spelling: "valueChanged( const QString & )" becomes
  // "valueChanged(QString)".
  const QByteArray sig = QMetaObject::normalizedSignature(signal);
  const QByteArray sl = QMetaObject::normalizedSignature(slot);
  const int s = sender->metaObject()->indexOfSignal(sig.constData());
  const int r = receiver->metaObject()->indexOfMethod(sl.constData());
  if (s < 0 || r < 0) return false;
  // indexOfMethod() also finds signals and invokable methods, so the receiver's side need not be a
  // slot. The result is false if the parameter lists do not fit.
  return bool(QObject::connect(sender, sender->metaObject()->method(s), receiver,
                               receiver->metaObject()->method(r)));
}

}  // namespace widgets
