// The walk over one window's widgets and the three kinds of fault it reports.
#include <windowlook/window_look.h>

#include "strip_rules.h"

#include <QFontInfo>
#include <QFrame>
#include <QFontMetrics>
#include <QMap>
#include <QPalette>
#include <QWidget>

namespace windowlook {

namespace {

QString sizeText(const QSize& s) {
  return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The frames of a picture as the widget's kFramesProperty lays them out ("hN", "vN"); the whole
// picture without it; a null size for "free".
QSize framedCell(const QWidget* w, const QPixmap& picture) {
  const QString layout = w ? w->property(kFramesProperty).toString() : QString();
  if (layout == QLatin1String("free")) return QSize();
  bool ok = false;
  const int n = layout.mid(1).toInt(&ok);
  if (ok && n > 0 && layout.startsWith(QLatin1Char('h'))) return stripCell(picture, n, 1);
  if (ok && n > 0 && layout.startsWith(QLatin1Char('v'))) return stripCell(picture, 1, n);
  return picture.size();
}

// The widget as the findings name it: its object name, else its class; with its class.
QString widgetName(const QWidget& w) {
  const QString cls = QString::fromLatin1(w.metaObject()->className());
  return w.objectName().isEmpty() ? cls : w.objectName() + QLatin1String(" (") + cls + QLatin1Char(')');
}

// A container that shows nothing of its own (a plain frame without background or frame line):
// its children are measured against the nearest ancestor that shows something.
bool showsNothing(const QWidget& w) {
  const QByteArray cls = w.metaObject()->className();
  if (cls != "QFrame" && cls != "QWidget") return false;
  const auto* frame = qobject_cast<const QFrame*>(&w);
  return !w.autoFillBackground() && (!frame || frame->frameShape() == QFrame::NoFrame);
}

void checkWidget(const QWidget& window, const QWidget& w, const QString& seenAs,
                 QList<Finding>& findings) {
  Looks looks;
  looks.widget = &w;
  // A widget that fills its background with a picture: the widget's own or one it inherited
  // from its parent's palette (which it then paints from its own corner).
  const QBrush background = w.palette().brush(w.backgroundRole());
  if (w.autoFillBackground() && background.style() == Qt::TexturePattern)
    looks.picture(QStringLiteral("background"), background.texture());
  lookRuleOf(w)(w, looks);

  const bool visible = &w == &window || w.isVisibleTo(&window);
  if (visible && &w != &window && w.parentWidget() && !showsNothing(w) &&
      !w.property(kCutProperty).toBool()) {
    const QWidget* parent = w.parentWidget();
    while (parent != &window && parent->parentWidget() && showsNothing(*parent))
      parent = parent->parentWidget();
    const QRect place(w.mapTo(parent, QPoint(0, 0)), w.size());
    if (!parent->rect().contains(place))
      looks.faults << QStringLiteral("reaches outside %1 (%2): %3")
                          .arg(parent->objectName(), sizeText(parent->size()), rectText(place));
  }
  for (const QString& fault : looks.faults) {
    // A hidden widget's texts may be stale: only its pictures count.
    if (!visible && fault.startsWith(QLatin1String("text"))) continue;
    findings.append({seenAs, widgetName(w), fault});
  }
}

void walk(const QWidget& window, const QWidget& w, const QString& seenAs,
          QList<Finding>& findings) {
  checkWidget(window, w, seenAs, findings);
  for (QObject* child : w.children()) {
    auto* c = qobject_cast<QWidget*>(child);
    if (c && !c->isWindow()) walk(window, *c, seenAs, findings);
  }
}

}  // namespace

void Looks::frame(const QString& what, const QSize& frameSize, const QSize& expected) {
  if (frameSize.isEmpty() || frameSize == expected) return;
  faults << QStringLiteral("picture %1: frame %2, the widget gives %3")
                .arg(what, sizeText(frameSize), sizeText(expected));
}

void Looks::movingPart(const QString& what, const QSize& part, const QSize& field) {
  if (part.isEmpty()) return;
  const bool fits = part.width() <= field.width() && part.height() <= field.height();
  const bool moves = part.width() < field.width() || part.height() < field.height();
  if (fits && moves) return;
  faults << QStringLiteral("picture %1: %2 leaves it no travel in its field of %3")
                .arg(what, sizeText(part), sizeText(field));
}

void Looks::picture(const QString& what, const QPixmap& picture, const QSize& expected) {
  if (picture.isNull() || !widget) return;
  frame(what, framedCell(widget, picture), expected.isValid() ? expected : widget->size());
}

void Looks::text(const QString& shown, const QRect& box, int flags, const QFont& font,
                 const QRect& bound) {
  if (shown.trimmed().isEmpty() || shown.contains(QLatin1Char('\n'))) return;
  const QRect ink = inkRect(font, box, flags, shown);
  const QRect place = bound.isNull() ? box : bound;
  if (place.contains(ink)) return;
  faults << QStringLiteral("text \"%1\" in \"%2\": ink %3 outside its place %4")
                .arg(shown, QFontInfo(font).family(), rectText(ink), rectText(place));
}

QSize stripCell(const QPixmap& strip, int columns, int rows) {
  if (strip.isNull() || columns < 1 || rows < 1) return QSize();
  return QSize(strip.width() / columns, strip.height() / rows);
}

QRect inkRect(const QFont& font, const QRect& box, int flags, const QString& text) {
  const QFontMetrics fm(font);
  // The line as the painter lays it out in box, then the glyphs' ink on its baseline.
  const QRect line = fm.boundingRect(box, flags | Qt::TextSingleLine, text);
  return fm.tightBoundingRect(text).translated(line.left(), line.top() + fm.ascent());
}

QList<Finding> checkWindow(const QWidget& window, const QString& seenAs) {
  QList<Finding> findings;
  walk(window, window, seenAs, findings);
  return findings;
}

QString report(const QList<Finding>& findings) {
  QMap<QString, QStringList> byWindow;
  for (const Finding& f : findings) byWindow[f.window] << f.widget + QLatin1String(": ") + f.fault;
  QString out;
  for (auto it = byWindow.cbegin(); it != byWindow.cend(); ++it) {
    out += it.key() + QLatin1String(":\n");
    for (const QString& line : it.value()) out += QLatin1String("  ") + line + QLatin1Char('\n');
  }
  return out;
}

}  // namespace windowlook
