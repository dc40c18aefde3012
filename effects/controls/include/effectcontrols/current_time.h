// CCurrentTime: keeps an editor informed of the console's current time code. It asks the console
// for its time-code counter, receives every time-code message, and emits valueChanged(int) with
// the packed time code (hours << 24 | minutes << 16 | seconds << 8 | frames; 0 while the flag
// byte of the message is set) whenever the code changes: the same code twice gives one signal.
// It asks again when no message came for a tick (1,000 ms), and when a message arrives more than
// the renewal time (8,000 ms) after the last request of any follower.
//
// Threads: made, ticking and emitting on the GUI thread. The console's messages arrive on the
// thread that reads MIDI (process with the message): that thread only copies the five time-code
// bytes under a lock, marks them received and posts an observer event; the GUI thread compares
// them with the last code, emits, and sends every request. The destructor stops the delivery to
// it (it sends nothing to the console). The durations are named and can be shortened for tests
// (setDurations); the tick runs on a control clock (<effectcontrols/control_clock.h>), the
// toolkit's unless setClock gives another.
#pragma once

#include <memapi/notifiers.h>

#include <QMutex>
#include <QPointer>

#include <array>
#include <atomic>
#include <cstdint>

class TMemAPIBasic;

namespace effectcontrols {
class IControlClock;
}

class CCurrentTime : public CSimpleNotifier {
  Q_OBJECT
 public:
  struct Durations {
    int tick = 1000;     // ms without a message before the request is repeated
    int renewal = 8000;  // ms after which a message brings a new request
  };
  static const Durations& durations();
  static void setDurations(const Durations& d);

  using TimeCodeBytes = std::array<std::uint8_t, 5>;
  // The five bytes of a time-code message after its six-byte header.
  static constexpr int kTimeCodeOffset = 6;
  // The value of five time-code bytes: 0 while the flag byte is set, else the four bytes packed.
  static int packTimeCode(const TimeCodeBytes& bytes);

  // A follower with receiver as its parent; its valueChanged( int ) goes to slot when one is
  // given (a SLOT() string).
  static CCurrentTime* Create(TMemAPIBasic& api, QObject* receiver, const char* slot);

  CCurrentTime(TMemAPIBasic& api, QObject* parent);
  ~CCurrentTime() override;

  void setClock(effectcontrols::IControlClock* clock);
  // The last time code taken on the GUI thread.
  TimeCodeBytes lastTimeCode() const { return m_lastTimeCode; }

 public Q_SLOTS:
  void process(const UINT8* data, int action, UInt32 extra) override;

 private:
  void armTick();
  void tick();
  void request();
  // On the GUI thread: the bytes received last, compared and emitted.
  void takeReceived();

  QPointer<TMemAPIBasic> m_api;
  effectcontrols::IControlClock* m_clock;
  std::uint64_t m_ticks = 0;  // counts the tick chains started, so that a replaced one stops

  // Written by the reading thread, taken by the GUI thread.
  mutable QMutex m_receivedLock;
  TimeCodeBytes m_received{};
  bool m_hasReceived = false;
  std::atomic<bool> m_receivedFlag{false};

  // GUI thread.
  TimeCodeBytes m_lastTimeCode{};
};
