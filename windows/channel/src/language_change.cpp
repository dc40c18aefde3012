// The selected-channel window's captions, images and named addresses: the rows of
// form_bindings.cpp, applied by the form builder.
#include "selected_channel.h"

#include "form_bindings.h"

#include <widgets/form_builder.h>

#include <QAbstractButton>

void SelectedChannel::languageChange() {
  setWindowTitle(tr("Selected Channel"));
  // Every on/off button's pictures come from the constructor: no text.
  for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it)
    if (auto* button = qobject_cast<QAbstractButton*>(it.value().data()))
      if (it.value()->inherits("COnOffButton")) button->setText(QString());
  m_bindingProblems = widgets::FormBuilder::bind(
      channel::formBindings(), channel::formProperties(),
      [this](const QString& name) { return widget(name); },
      [](const QString& text) { return tr(text.toUtf8()); });
}
