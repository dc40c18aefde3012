// The signal-slot connections of the selected-channel window's constructor.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace channel {

// The display a value control's text goes to.
QString valueDisplayOf(const QString& control);

// Makes every connection; answers those that could not be made (empty when all were).
QStringList makeFormConnections(QWidget& form,
                                const std::function<QWidget*(const QString&)>& find);

}  // namespace channel
