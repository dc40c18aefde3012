// The time the controls' own timers go by (the indicator's display time, the field animations).
// A control starts a one-shot timer on its clock, or reads the clock's time: the toolkit's timers
// and the machine's monotonic time by default (toolkitClock()), or a manual clock that stands
// still until a test advances it, so that rules of hundreds of milliseconds run in no time at all.
//
// A timer belongs to a context object: it never fires after the context is destroyed.
// Threads: GUI thread only; timers fire on it.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

namespace effectcontrols {

class IControlClock {
 public:
  virtual ~IControlClock() = default;
  // Calls done once, ms milliseconds from now, unless context is gone by then.
  virtual void startTimer(QObject* context, int ms, std::function<void()> done) = 0;
  // The clock's time in milliseconds, from a start of its own.
  virtual std::int64_t now() const = 0;
};

// The toolkit's single-shot timers.
IControlClock& toolkitClock();

class CManualControlClock final : public IControlClock {
 public:
  void startTimer(QObject* context, int ms, std::function<void()> done) override;
  // Moves the time on by ms, firing every timer that falls due on the way, in the order of their
  // times (timers of one time in the order they were started); a timer started by a timer that
  // fires runs too when it falls due within the advance.
  void advance(int ms);
  std::int64_t now() const override { return m_now; }
  // Timers not fired yet.
  int pending() const { return static_cast<int>(m_timers.size()); }

 private:
  struct Timer {
    std::int64_t due;
    std::uint64_t order;
    QPointer<QObject> context;
    std::function<void()> done;
  };
  std::int64_t m_now = 0;
  std::uint64_t m_started = 0;
  std::vector<Timer> m_timers;
};

}  // namespace effectcontrols
