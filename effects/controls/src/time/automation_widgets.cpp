// The surround widgets and the time code of the automation editors: see
// <effectcontrols/automation_widgets.h>.
#include <effectcontrols/automation_widgets.h>

#include <effectcontrols/show_digit.h>
#include <effectcontrols/surround_panel2.h>

#include <memapi/mem_api_basic.h>
#include <memapi/notifiers.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QString>
#include <QWidget>

namespace effectcontrols {

// Keeps an editor's shared displays in step with the stored surround mode and the time code. A
// form calls followSurroundMode once to have its slot called on changes, and showSurroundMode
// reads the mode afresh and applies it. Widgets are found by object name, so a form that lacks one
// is simply not updated there.
void followSurroundMode(TMemAPIBasic& api, QObject* receiver, const char* slot) {
  CSimpleNotifier::Create(api, receiver, QStringLiteral("00kSceneSurroundMode/kSurroundMode"), 0,
                          slot);
  for (int c = 0; c < 8; ++c) {
    // Two upper-case hex digits, "00" to "07", the same width as the "00" that opens the mode's
    // address above.
    const QString code = QStringLiteral("%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    for (const char* bus : {"kSurr31BusAssign", "kSurr51BusAssign", "kSurr61BusAssign"})
      CSimpleNotifier::Create(api, receiver,
                              code + QStringLiteral("kSetupSurrBusAssign/") + QLatin1String(bus), 0,
                              slot);
  }
}

void showSurroundMode(const TMemAPIBasic& api, QWidget& form) {
  const long mode = api.getIndParam(mem::kSceneSurroundMode, mem::kSurroundMode, 0, 0);
  if (auto* panel = form.findChild<CSurroundPanel2*>(QStringLiteral("SurroundPanel")))
    panel->changeSurroundMode(int(mode));
  // A mode outside 0..3 has already gone to the panel, but leaves the three widgets below as
  // visible or hidden as they were.
  if (mode < 0 || mode > 3) return;
  for (const char* name : {"SurroundLink", "DivRDial", "DivREdit"})
    if (auto* w = form.findChild<QWidget*>(QLatin1String(name))) w->setVisible(mode == 3);
}

automation_time::TimeFields showTimeCode(int packed, QWidget& form) {
  const automation_time::TimeFields t = automation_time::unpackTimeCode(packed);
  const struct {
    const char* name;
    std::int64_t part;
  } kParts[] = {{"CurrentH", t.hours}, {"CurrentM", t.minutes}, {"CurrentS", t.seconds},
                {"CurrentF", t.frames}};
  for (const auto& p : kParts)
    if (auto* digit = form.findChild<CShowDigit*>(QLatin1String(p.name))) digit->setValue(int(p.part));
  return t;
}

}  // namespace effectcontrols
