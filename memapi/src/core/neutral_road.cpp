// The display strings, the fader laws and the patch set-ups that are not built yet. They answer
// their neutral result: no display text, the fader laws pass values unchanged.
#include <memapi/mem_api.h>

#include <QPixmap>

void TMemAPI::fillDisplayTables() {}

double TMemAPI::frequency() const {
  return 48.0;
}

const char* const* TMemAPI::stringTable(int) const {
  return nullptr;
}

int TMemAPI::maxStringIndex(int) const {
  return 0;
}

int TMemAPI::getDisplayStringForValue(int, int, QString& text, QPixmap&, int, unsigned long) const {
  text.clear();
  return 1;
}

int TMemAPI::getDisplayStringForEffectValue(int, int, QString& text, QPixmap&, int) const {
  text = QStringLiteral("INF");
  return 1;
}

int TMemAPI::getDisplayStringForEffectValue(unsigned long, unsigned long, int, QString& text,
                                            QPixmap&, int) const {
  text = QStringLiteral("None");
  return 1;
}

long TMemAPI::FaderConvertLinearToNonLinear(short, short, long value) {
  return value;
}

long TMemAPI::FaderConvertNonLinearToLinear(short, short, long value) {
  return value;
}

void TMemAPI::inPatchAutoSetup() {}

void TMemAPI::outPatchAutoSetup() {}
