/*
 * Runs one-shot callbacks after a delay on either of two clocks: one driven by the toolkit's event
 * loop, one whose time moves only inside advance().
 */
#include <effectcontrols/control_clock.h>

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace effectcontrols {

namespace {

class CToolkitClock final : public IControlClock {
 public:
  void startTimer(QObject* context, int ms, std::function<void()> done) override {
    QTimer::singleShot(std::max(0, ms), context, std::move(done));
  }
  std::int64_t now() const override { return m_started.elapsed(); }

 private:
  QElapsedTimer m_started = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
};

}  // namespace

IControlClock& toolkitClock() {
  static CToolkitClock clock;
  return clock;
}

void CManualControlClock::startTimer(QObject* context, int ms, std::function<void()> done) {
  m_timers.push_back({m_now + std::max(0, ms), m_started++, context, std::move(done)});
}

void CManualControlClock::advance(int ms) {
  const std::int64_t until = m_now + std::max(0, ms);
  for (;;) {
    // Searched afresh each round, so a timer started by a callback still runs if due: from 0,
    // advance(100) runs a 30 ms timer, then at 80 the 50 ms one it starts.
    const auto next = std::min_element(m_timers.begin(), m_timers.end(), [](auto& a, auto& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == m_timers.end() || next->due > until) break;
    // Removed before the call, because done() may add to m_timers and invalidate next.
    Timer timer = std::move(*next);
    m_timers.erase(next);
    m_now = timer.due;
    if (timer.context) timer.done();
  }
  m_now = until;
}

}  // namespace effectcontrols
