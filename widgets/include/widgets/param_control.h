// The parameter control base: what every control that shows and edits one console parameter does
// the same way. A control is a toolkit widget that also derives from TParamControl (and so carries
// the memory API's TMemProxy binding); it implements a few hooks and inherits the rest.
//
// The contract every control keeps, and that windows and the memory API rely on:
//
// Binding. The window's form gives the control a named address (property namedAddress); the
// memory API's channel assignment binds all controls of a window at once (children before
// parents: signals blocked, assignServer, signals unblocked, then process(0, 0, 0), the update
// counter raised around each step). A bound control is shown and connected (connectMemAPI); an
// unbound one whose address is not empty is hidden; one without an address keeps the visibility
// its form gave it; with disableAutoHide() nothing is shown or hidden. A control that never bound
// has element -4, channel -3, parameter -1 and is not ready; it registers nothing and writes
// nothing.
//
// Observers. connectMemAPI registers the control's keys through registerObserverKeys (delivery
// in the GUI thread, or direct for a fader); disconnectMemAPI unregisters every key that was
// registered, whichever they were, and clears the bound flag. The destructor of a control calls
// unregisterObserverKeys() first, so that no direct delivery reaches a half-destroyed control.
//
// process(data, action, flags) is the single entry of every change from outside: 0 refresh (the
// model changed, or a first load; data null), 1 default, 2 paste (data: the QDataStream of a
// clipboard record), 3 copy (data: the stream to write a record to), 4 alternative default. The
// flags are passed through and not read. The common form: nothing unless processReady(); off the
// GUI thread only an observer event is posted (at most one pending per control, so a burst of
// console changes reaches the control as one refresh on the GUI thread); then the range where the
// control takes it from the model (applyModelRange, update counter raised), the stored value, the
// action as the control's TActionTable says, the value shown (showValue) with the update counter
// raised for a refresh and a copy, and, while the reload flag is set, the value-change handler
// once more with the counter raised. A paste of a record for another parameter shows the stored
// value. Refresh and copy never change the model.
//
// Write-back. The control's own value-change handler writes a new value with writeBack(), which
// writes only while the update counter is 0, the control is ready and has a memory API, through
// TMemAPIBasic::setIndParam(type, element, parameter, channel, value, dirtyAllFlags()). The echo
// of the model comes back as a refresh and is not written again; an equal value writes nothing.
//
// Value texts come from the memory API's getDisplayStringForValue for the control's server
// channel (segment start + channel) and its tableId; an image, where the table has one, takes the
// text's place (pixmapValueChange in place of textualValueChange).
//
// Defaults and undo belong to the memory API's event filter, installed on every bound control: a
// Control-left-press resets to the default (numDefaultKind 1 or more) or, with Shift and
// numDefaultKind 2, to the alternative default, and is consumed; presses, keys and wheel turns
// become undo steps when undoEnable. disabledUI keeps the filter away from the control. A control
// therefore leaves Control- and Shift-presses that reach it alone where it starts a gesture.
//
// Images are fetched by name with loadControlPixmap (the memory API's NS_Utilities::loadPixmap:
// the image library, then pathPrefix + name on disk); an imageList is a ";"-separated list of
// names. Controls drawn over the window's
// artwork paint the parent's background image under themselves first (paintParentBackground):
// a window gives its artwork as the texture of its palette's window brush.
//
// Threads: everything runs on the GUI thread except process, which may be called on any thread
// that changed the model and then only posts.
#pragma once

#include <memapi/mem_proxy.h>

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

class QPainter;
class QWidget;
class TMemAPIBasic;

class TParamControl : public TMemProxy {
 public:
  // What a control does with a copy (action 3).
  enum class ECopy : std::uint8_t { kIgnore, kRecordOnly, kRecordAndShow };
  // What a control does with an alternative default (action 4).
  enum class EAltDefault : std::uint8_t { kIgnore, kShowStored, kAltDefault };
  // The actions a control acts on beyond the refresh, which every bound control shows.
  struct TActionTable {
    bool setsDefault;        // 1: the parameter's default is shown (and so written)
    bool pastes;             // 2: a record for this parameter is shown (and written)
    ECopy copy;              // 3
    EAltDefault altDefault;  // 4: the alternative default, or the default where none exists
  };
  // Faders, dials, send bars.
  static constexpr TActionTable kRangeActions{true, true, ECopy::kRecordAndShow,
                                              EAltDefault::kAltDefault};
  // Text slider, radio button, toggle control.
  static constexpr TActionTable kValueActions{true, true, ECopy::kRecordAndShow,
                                              EAltDefault::kShowStored};
  // On/off key.
  static constexpr TActionTable kOnOffActions{true, true, ECopy::kRecordOnly,
                                              EAltDefault::kIgnore};
  // State display: refresh only.
  static constexpr TActionTable kRefreshOnlyActions{false, false, ECopy::kIgnore,
                                                    EAltDefault::kIgnore};

  // The range a fader or a dial holds until its first refresh gives it the parameter's, with the
  // value at its minimum: numbers no parameter has.
  static constexpr int kUnsetMinimum = -559038801;  // 0xDEADBEAF
  static constexpr int kUnsetMaximum = 2125315823;  // 0x7EADBEEF

  // The value text of one value: the text, or the image that takes its place when not null.
  struct TValueText {
    QString text;
    QPixmap image;
  };

  // self: the control as a widget (the object that derives from this base).
  TParamControl(QWidget* self, const TActionTable& actions, bool hasReloadFlag);
  ~TParamControl() override;

  // ---- TMemProxy ---------------------------------------------------------------------------
  void process(const UINT8* data, int action, UInt32 flags) override;
  void disconnectMemAPI() override;

  // Sets the reload flag (controls that have one) and refreshes.
  void reloadMemoryAPIValues();
  bool reloadPending() const { return m_reload; }

  const TActionTable& actionTable() const { return m_actions; }
  // The keys registered by the last connectMemAPI (empty while disconnected).
  const std::vector<unsigned long>& observerKeys() const { return m_keys; }

 protected:
  // ---- Hooks of process --------------------------------------------------------------------
  // Whether process acts: ready, with a memory API and an element the model knows.
  virtual bool processReady() const;
  // Controls that take their range from the model on every process answer true and get it in
  // applyModelRange, with the update counter raised.
  virtual bool processSetsRange() const { return false; }
  virtual void applyModelRange(long minimum, long maximum);
  // The value process starts from, given the stored one (a select key starts from the console's
  // selected channel); the actions then act on it. A copy record keeps the stored value.
  virtual long processStartValue(long stored) const { return stored; }
  // The model's value as the control shows it (a fader's reversal, a dial's table).
  virtual long modelToShown(long value) const { return value; }
  // Shows the value; action says which process action brought it.
  virtual void showValue(long value, int action) = 0;
  // Runs after the value is shown, before the reload: data, action and flags as process got them.
  virtual void afterShowValue(const UINT8* data, int action, UInt32 flags);
  // The control's value-change handler, run again on reload (controls with a reload flag).
  virtual void valueChangeHandler() {}

  // ---- Helpers -----------------------------------------------------------------------------
  // The first steps of connectMemAPI: nothing unless ready with a memory API (answers false);
  // else, with the update counter raised, registers (element, channel, p) for every p of params
  // (direct: delivered on the changing thread) after letting go of keys still registered.
  bool registerObserverKeys(std::initializer_list<int> params, bool direct);
  void unregisterObserverKeys();
  // Writes value when the update counter is 0, the control is ready and has a memory API.
  // Answers the model's result, or kNotWritten when nothing was tried.
  static constexpr int kNotWritten = 1;
  int writeBack(long value);
  // The stored value of the control's parameter (or of param on its channel); 0 when not ready.
  long storedValue() const;
  long storedValue(int param) const;
  // The value text for value in display table table (flags as the memory API takes them); an
  // empty text without a memory API.
  TValueText displayText(int table, int value, unsigned long flags = 0) const;
  int serverChannel() const { return m_start + m_channel; }

  QWidget* self() const { return m_self; }
  void setReloadFlag(bool on) { m_reload = on && m_hasReloadFlag; }

 private:
  QWidget* m_self;
  TActionTable m_actions;
  bool m_hasReloadFlag;
  bool m_reload = false;
  std::vector<unsigned long> m_keys;
  QPointer<TMemAPIBasic> m_keysAPI;
};

namespace widgets {

// The image of that name (NS_Utilities::loadPixmap): the image library's first, else the file
// prefix + name on disk ("./images/" without a prefix or with an empty one). Null when neither
// has it.
QPixmap loadControlPixmap(const QString& name, const QString& prefix = QString());
// The names of an image list ("a.png;b.png"), empty names left out.
QStringList splitImageList(const QString& list);
// Every image of an image list, in list order, loaded as above.
std::vector<QPixmap> loadImageList(const QString& list, const QString& prefix);

// Paints the part of widget's parent's background image that lies under widget (the image drawn
// at minus widget's position); answers whether the parent had one.
bool paintParentBackground(QPainter& painter, const QWidget& widget);

}  // namespace widgets
