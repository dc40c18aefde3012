// The connection and binding rows of the mixer windows' forms, applied.
#include "form_tables.h"

#include <widgets/label_display.h>

#include <QAbstractButton>
#include <QLabel>

namespace mixer {

// Turns tables of rows into a working form: widgets are built, then connected and given their
// texts, images and addresses by object name. Names resolve through the caller's lookup, so rows
// naming built widgets take only after buildFormRows has made them. A row that fails adds a string
// to the returned list and the loop goes on.
QStringList connectFormLinks(std::span<const FormLink> links, const FormLookup& lookup) {
  QStringList failed;
  for (const FormLink& link : links) {
    if (!widgets::connectByName(lookup(QLatin1String(link.sender)), link.signal,
                                lookup(QLatin1String(link.receiver)), link.slot))
      failed << QStringLiteral("%1 %2").arg(QLatin1String(link.sender), QLatin1String(link.signal));
  }
  return failed;
}

bool applyFormBinding(QWidget& w, const FormBinding& b, const QString& text) {
  // A part that fails clears ok, but the later parts are still tried.
  bool ok = true;
  if (b.images) {
    ok &= widgets::FormBuilder::setFromText(w, QStringLiteral("imageList"),
                                            QLatin1String(b.images));
    if (b.prefix)
      ok &= widgets::FormBuilder::setFromText(w, QStringLiteral("pathPrefix"),
                                              QLatin1String(b.prefix));
  }
  // Null leaves the widget's text alone; an empty string passes this test, so text is still set.
  if (b.text) {
    if (auto* display = qobject_cast<CLabelDisplay*>(&w))
      display->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&w))
      button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&w))
      label->setText(text);
    else
      ok = false;
  }
  if (b.address)
    ok &= widgets::FormBuilder::setFromText(w, QStringLiteral("namedAddress"),
                                            QLatin1String(b.address));
  return ok;
}

QStringList applyFormBindings(std::span<const FormBinding> bindings, const FormLookup& lookup,
                              const std::function<QString(const char*)>& translate) {
  QStringList failed;
  for (const FormBinding& b : bindings) {
    auto* w = qobject_cast<QWidget*>(lookup(QLatin1String(b.control)));
    if (!w) {
      failed << QStringLiteral("no control %1").arg(QLatin1String(b.control));
      continue;
    }
    // Testing b.text first keeps null from translate. However many parts fail, the row adds one
    // entry.
    if (!applyFormBinding(*w, b, b.text ? translate(b.text) : QString()))
      failed << QStringLiteral("%1: binding").arg(QLatin1String(b.control));
  }
  return failed;
}

void setFormFont(QWidget& form) {
  QFont f = form.font();
  f.setFamily(QStringLiteral("Meridane Dot Font 1"));
  f.setPointSize(8);
  form.setFont(f);
}

QStringList buildFormRows(QWidget& form, std::span<const widgets::FormRow> rows,
                          QHash<QString, QPointer<QWidget>>& widgets) {
  widgets::FormBuilder builder(form);
  builder.build(rows);
  // An entry of the same name is replaced and others from earlier calls stay; a QPointer turns
  // null once its widget is destroyed.
  for (auto it = builder.widgets().cbegin(); it != builder.widgets().cend(); ++it)
    widgets.insert(it.key(), it.value());
  return builder.problems();
}

}  // namespace mixer
