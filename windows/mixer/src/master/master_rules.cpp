/*
 * Turns a scene number into display text, and inverts a bus-to-channel list into a channel-to-bus
 * table.
 */
#include "master_rules.h"

namespace mixer {

QString sceneDisplayText(long lastScene, bool edited) {
  const long n = lastScene - 1;
  const QChar end = edited ? QLatin1Char('.') : QLatin1Char(' ');
  if (n < 0) return QStringLiteral(" Ud") + end;
  // Last scene 6 gives n = 5 and " 05 "; 11 gives " 10 ".
  const QString pad = n <= 9 ? QStringLiteral("0") : QString();
  return QLatin1Char(' ') + pad + QString::number(n) + end;
}

std::array<int, 8> surroundBusTable(std::span<const long> assignments) {
  std::array<int, 8> table{};
  // {1, 0} swaps channels 0 and 1; {0, 0} leaves both on bus 1.
  for (int k = 0; k < 8; ++k) table[size_t(k)] = k;
  for (size_t bus = 0; bus < assignments.size() && bus < table.size(); ++bus) {
    const long value = assignments[bus];
    if (value >= 0 && value < 8) table[size_t(value)] = int(bus);
  }
  return table;
}

}  // namespace mixer
