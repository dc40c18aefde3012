// The room editor's aspect and low-pass value texts: see room_value_texts.h.
#include "room_value_texts.h"

#include <effectcontrols/edit_slider.h>

#include <array>
#include <cmath>

namespace room {

const char* const LPFValueTable[kLPFValueCount] = {
    "50.0",  "53.0",  "56.0",  "60.0",  "63.0",  "67.0",  "71.0",  "75.0",  "80.0",  "85.0",
    "90.0",  "95.0",  "100",   "106",   "112",   "118",   "125",   "132",   "140",   "150",
    "160",   "170",   "180",   "190",   "200",   "212",   "224",   "236",   "250",   "265",
    "280",   "300",   "315",   "335",   "355",   "375",   "400",   "425",   "450",   "475",
    "500",   "530",   "560",   "600",   "630",   "670",   "710",   "750",   "800",   "850",
    "900",   "950",   "1.00k", "1.06k", "1.12k", "1.18k", "1.25k", "1.32k", "1.40k", "1.50k",
    "1.60k", "1.70k", "1.80k", "1.90k", "2.00k", "2.12k", "2.24k", "2.36k", "2.50k", "2.65k",
    "2.80k", "3.00k", "3.15k", "3.35k", "3.55k", "3.75k", "4.00k", "4.25k", "4.50k", "4.75k",
    "5.00k", "5.30k", "5.60k", "6.00k", "6.30k", "6.70k", "7.10k", "7.50k", "8.00k", "8.50k",
    "9.00k", "9.50k", "10.0k", "10.6k", "11.2k", "11.8k", "12.5k", "13.2k", "14.0k", "15.0k",
    "16.0k", "THRU"};

namespace {

constexpr int kAspectSquare = 30;
constexpr int kLastFrequency = 100;
// What the truncation of an aspect allows for: the decimal steps of the shown texts are not exact
// in binary, so a typed-back text ("1/3.8") lands a hair below its value.
constexpr double kAspectSlack = 1e-9;

// A typed number (blanks around it allowed); false for anything else.
bool readNumber(QString text, double& number) {
  if (!CEditSlider::isNumeric(text)) return false;
  number = text.toDouble();
  return true;
}

// The frequency of a table entry in hertz.
double entryHertz(const char* entry) {
  QString text = QString::fromLatin1(entry);
  const qsizetype k = text.indexOf(QLatin1Char('k'), 1, Qt::CaseInsensitive);
  if (k > 0) return text.left(k).toDouble() * 1000.0;
  return text.toDouble();
}

const std::array<double, kLastFrequency + 1>& entryFrequencies() {
  static const auto frequencies = [] {
    std::array<double, kLastFrequency + 1> f{};
    for (int i = 0; i <= kLastFrequency; ++i) f[size_t(i)] = entryHertz(LPFValueTable[i]);
    return f;
  }();
  return frequencies;
}

}  // namespace

bool AspectLookupFunc(QString& text, int value) {
  if (value < kAspectSquare)
    text = QString::asprintf("1/%0.1f", (kAspectSquare - value) / 10.0 + 1.0);
  else if (value == kAspectSquare)
    text = QStringLiteral("1/1");
  else
    text = QString::asprintf("%0.1f/1", (value - kAspectSquare) / 10.0 + 1.0);
  return true;
}

bool AspectSetupFunc(QString& typed, int& value) {
  double r = 0;
  const qsizetype slash = typed.indexOf(QLatin1Char('/'));
  if (slash > 0) {
    double left = 0, right = 0;
    if (!readNumber(typed.left(slash), left) || !readNumber(typed.mid(slash + 1), right))
      return false;
    if (right <= 0) return false;
    r = left / right;
  } else if (!readNumber(typed, r)) {
    return false;
  }
  if (r <= 0) return false;
  const double x = r >= 1 ? (r - 1) * 10 + kAspectSquare : (1 / r - 1) * -10 + kAspectSquare;
  // Away from zero by the slack, then toward zero: 1.999999… is 2, -10 stays -10, 32.5 is 32.
  value = int(std::trunc(x + std::copysign(kAspectSlack, x)));
  return true;
}

bool LPFLookupFunc(QString& text, int value) {
  if (value < 0 || value >= kLPFValueCount) return false;
  text = QString::fromLatin1(LPFValueTable[value]);
  return true;
}

bool LPFSetupFunc(QString& typed, int& value) {
  if (!typed.isEmpty() && typed.at(0).toUpper() == QLatin1Char('T')) {
    value = kLPFThru;
    return true;
  }
  double x = 0;
  if (!typed.isEmpty() && typed.back().toUpper() == QLatin1Char('K')) {
    if (!readNumber(typed.chopped(1), x)) return false;
    x *= 1000.0;
  } else if (!readNumber(typed, x)) {
    return false;
  }
  const auto& f = entryFrequencies();
  int i = 0;
  double prev = f[0];
  while (i < kLastFrequency) {
    const double next = f[size_t(i) + 1];
    if ((prev + next) * 0.5 > x) break;
    prev = next;
    ++i;
  }
  value = i;
  return true;
}

}  // namespace room
