// The connections the selected-channel window's constructor makes: every dial's and the fader's
// value text to its display, then the channel selection, library, pairing, group undo, EQ filter
// switch and pop-up connections, in that order.
#include "form_connections.h"

#include "form_table.h"

#include <QHash>
#include <QObject>
#include <QWidget>

namespace channel {

namespace {

// Dials whose display is not named by the pairing rule.
const QHash<QString, QString>& displayExceptions() {
  // Built on first use and shared by later calls. These entries win over both rules in
  // valueDisplayOf: without its row, Fader would be sent to a widget called Fader_display. The
  // spellings must match the widget names exactly, comp_attack_displa included.
  static const QHash<QString, QString> table = {
      {QStringLiteral("input_delay_gain"), QStringLiteral("inp_delay_gain_display")},
      {QStringLiteral("input_delay_mix"), QStringLiteral("inp_delay_mix_display")},
      {QStringLiteral("inut_delay_time"), QStringLiteral("inp_delay_time_display")},
      {QStringLiteral("comp_attack"), QStringLiteral("comp_attack_displa")},
      {QStringLiteral("comp_outgain"), QStringLiteral("outgain_display")},
      {QStringLiteral("cDial1_11"), QStringLiteral("valueLabel_11")},
      {QStringLiteral("busToStereoLevDial"), QStringLiteral("busToStereoLevLabel")},
      {QStringLiteral("busToStereoPanDial"), QStringLiteral("busToStereoPanLabel")},
      {QStringLiteral("matrixBalanceDial"), QStringLiteral("matrixBalanceLabel")},
      {QStringLiteral("Fader"), QStringLiteral("fader_display_sc")},
  };
  return table;
}

constexpr char kForm[] = "";

// One connection, held as names until makeFormConnections looks them up. The compiler checks
// neither the names nor the signatures, so a misspelt one shows up only in the list of failures.
struct Link {
  // Looked up by name like any widget, so the window itself cannot be a sender here.
  const char* sender;
  // The plain signature with its parameter types, without the SIGNAL() macro.
  const char* signal;
  const char* receiver;  // kForm: the window
  const char* slot;
};

constexpr Link kLinks[] = {
    {"ChannelNext", "pressed()", "HARDWARE", "nextChannel()"},
    {"ChannelPrev", "pressed()", "HARDWARE", "prevChannel()"},
    // The window sees a channel chosen in the list before the channel-follow widget acts on it.
    {"cPopup7", "selectionChanged(int)", kForm, "handleChannelChange(int)"},
    {"cPopup7", "selectionChanged(int)", "HARDWARE", "changeChannel(int)"},
    {"HARDWARE", "channelCustomName(QString)", "customname_display", "setText(QString)"},
    {"HARDWARE", "channelChanged(int)", "cPopup7", "setSelection(int)"},
    {"cs_libraryButton", "clicked()", kForm, "doLibrary()"},
    {"gate_libraryButton", "clicked()", kForm, "doGateLibrary()"},
    {"comp_libraryButton", "clicked()", kForm, "doCompLibrary()"},
    {"eq_libraryButton", "clicked()", kForm, "doEQLibrary()"},
    {"sc_pair_item", "clicked(int)", kForm, "doPairing(int)"},
    {"sc_pair_item01", "clicked(int)", kForm, "doPairing(int)"},
    {"radioA", "pressed()", kForm, "pushUndo_InFaderGrp()"},
    {"radioB", "pressed()", kForm, "pushUndo_InFaderGrp()"},
    {"radioC", "pressed()", kForm, "pushUndo_InFaderGrp()"},
    {"radioD", "pressed()", kForm, "pushUndo_InFaderGrp()"},
    {"radioE", "pressed()", kForm, "pushUndo_InFaderGrp()"},
    {"radioF", "pressed()", kForm, "pushUndo_InFaderGrp()"},
    {"radioG", "pressed()", kForm, "pushUndo_InFaderGrp()"},
    {"radioH", "pressed()", kForm, "pushUndo_InFaderGrp()"},
    {"radioI", "pressed()", kForm, "pushUndo_InMuteGrp()"},
    {"radioJ", "pressed()", kForm, "pushUndo_InMuteGrp()"},
    {"radioK", "pressed()", kForm, "pushUndo_InMuteGrp()"},
    {"radioL", "pressed()", kForm, "pushUndo_InMuteGrp()"},
    {"radioM", "pressed()", kForm, "pushUndo_InMuteGrp()"},
    {"radioN", "pressed()", kForm, "pushUndo_InMuteGrp()"},
    {"radioO", "pressed()", kForm, "pushUndo_InMuteGrp()"},
    {"radioP", "pressed()", kForm, "pushUndo_InMuteGrp()"},
    {"radioQ", "pressed()", kForm, "pushUndo_OutFaderGrp()"},
    {"radioR", "pressed()", kForm, "pushUndo_OutFaderGrp()"},
    {"radioS", "pressed()", kForm, "pushUndo_OutFaderGrp()"},
    {"radioT", "pressed()", kForm, "pushUndo_OutFaderGrp()"},
    {"radioU", "pressed()", kForm, "pushUndo_OutMuteGrp()"},
    {"radioV", "pressed()", kForm, "pushUndo_OutMuteGrp()"},
    {"radioW", "pressed()", kForm, "pushUndo_OutMuteGrp()"},
    {"radioX", "pressed()", kForm, "pushUndo_OutMuteGrp()"},
    {"q_low", "altAddressMode(bool)", "g_low", "changeAltAddressMode(bool)"},
    {"q_high", "altAddressMode(bool)", "g_high", "changeAltAddressMode(bool)"},
    {"popupMenu_2", "updateTableId(int)", kForm, "adjustKeyInPopup(int)"},
    {"popupMenu_2_2", "selectionChanged(int)", kForm, "updateOrderPopup()"},
    {"popupMenu_2_5", "selectionChanged(int)", kForm, "updateOrderPopup()"},
};

}  // namespace

// Tries the exception table, then the AUX rule, then the common suffix: gate_hold gives
// gate_hold_display. The answer is only a name; whether such a widget exists shows when the
// connection is made.
QString valueDisplayOf(const QString& control) {
  const auto e = displayExceptions().constFind(control);
  if (e != displayExceptions().constEnd()) return *e;
  // The 7 is the length of "auxDial", so what is left is the number: auxDial12 gives auxDisplay12.
  if (control.startsWith(QLatin1String("auxDial")))
    return QStringLiteral("auxDisplay") + control.mid(7);
  return control + QStringLiteral("_display");
}

// Works in two passes, first the value displays found through the form's rows, then the fixed
// links. A failure is noted and the work goes on, so one missing widget does not cost the window
// its other connections.
QStringList makeFormConnections(QWidget& form,
                                const std::function<QWidget*(const QString&)>& find) {
  QStringList failed;
  for (const FormRow& row : formRows()) {
    const QLatin1String cls(row.widgetClass);
    // The class name is compared exactly, so a dial of a derived class listed under its own name
    // gets no display here until it is added.
    if (cls != QLatin1String("CDial") && cls != QLatin1String("CFader")) continue;
    const QString name = QLatin1String(row.name);
    const QString display = valueDisplayOf(name);
    if (!widgets::connectByName(find(name), "textualValueChange(QString)", find(display),
                                "setText(QString)"))
      failed << name + QStringLiteral(" -> ") + display;
  }
  for (const Link& link : kLinks) {
    // The test is on the first character, so an empty receiver name means the window and find is
    // not asked for it.
    QObject* receiver = *link.receiver ? find(QLatin1String(link.receiver)) : &form;
    // The entry names sender and signal but not the receiver, so the two cPopup7 rows would read
    // alike; a failed display reads "gate_hold -> gate_hold_display".
    if (!widgets::connectByName(find(QLatin1String(link.sender)), link.signal, receiver, link.slot))
      failed << QStringLiteral("%1 %2").arg(QLatin1String(link.sender), QLatin1String(link.signal));
  }
  return failed;
}

}  // namespace channel
