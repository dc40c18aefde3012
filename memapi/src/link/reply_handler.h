// Waiting for the console's answer to one request. A handler names the answer it waits for (its
// kind and a key of three numbers), sends the request and blocks the sending thread until the
// receiver recognises the answer and releases it, or until the time runs out. At most one
// handler is current per memory API: a newer one takes the place of an older one, which then
// waits for its time-out.
//
//   kind           awaited answer                   key (a, b, c)
//   kParamChange   a parameter change               (global element, parameter byte, channel
//                  (the echo of a request)           byte) as sent, 127 for "all"
//   kBulkDump      the last block of a bulk dump    (category letter, wire index, 0)
//   kIndexTable    an index table                   (19, wire library number, 0)
//
// Results of wait(): kResultOk when the answer arrived, kResultNoReply on time-out, any other
// code that whoever released the handler gave (kResultCancelled for a cancel).
//
// Threads: the handler is made and waited on by the sending thread (the bulk thread), which
// owns it (on its stack, say). Releases come from the transport's thread (answers) and from
// the GUI thread (a cancel); both find the handler through the memory API under its model lock,
// and the handler joins and leaves the memory API under that lock, so a release never meets a
// handler that is going away. The handler's own mutex is taken inside the model lock, and the
// waiting thread holds neither lock while it sends or waits: the request goes out through
// TMemAPIBasic::writeMessage, and an answer that arrives before the wait begins (even one
// delivered from inside the transport's write) is kept, so the wait then ends at once.
#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <cstdint>
#include <functional>
#include <span>

class TMemAPIBasic;

class TParamChangeResponeHandler {
 public:
  enum Kind : int { kParamChange = 0, kBulkDump = 1, kIndexTable = 2 };
  // The key of an index table: a is always this number (the message type byte of the table).
  static constexpr long kIndexTableKey = 19;

  // Becomes the memory API's current handler.
  TParamChangeResponeHandler(TMemAPIBasic* api, long a, long b, long c, int kind);
  // No longer current (when it still was).
  ~TParamChangeResponeHandler();
  TParamChangeResponeHandler(const TParamChangeResponeHandler&) = delete;
  TParamChangeResponeHandler& operator=(const TParamChangeResponeHandler&) = delete;

  // Sends the message and waits at most milliseconds for the release; then the handler is no
  // longer current. A write that fails is not reported: the wait then ends by time-out.
  [[nodiscard]] long wait(const unsigned char* message, int length, unsigned long milliseconds);
  // Releases the waiter with code (kResultOk for the answer). Call it under the model lock.
  void msgReceived(long code) { doMsgReceived(code); }

  bool awaits(int kind, long a, long b, long c) const {
    return kind == m_kind && a == m_a && b == m_b && c == m_c;
  }
  int kind() const { return m_kind; }
  // The outcome so far: kResultNoReply until a release or the end of the wait.
  long result() const;

 private:
  void doMsgReceived(long code);
  void leave();

  const long m_a, m_b, m_c;
  const int m_kind;
  long m_result;
  bool m_released = false;
  TMemAPIBasic* m_api;
  QWaitCondition m_condition;
  mutable QMutex m_mutex;  // guards the result and the release
};

// A request of the synchronisation and the wait for its answer: a handler made current, the
// message written, the answer waited for at most timeout ms. A request whose answer does not
// come in time is sent once more (the request or its answer may have been lost on the way)
// before the wait counts as failed: kRequestAttempts sendings in all. prepare runs before each
// sending; stop, asked once the handler is current (so that no stop is missed), answers a
// non-zero code that ends the request at once. Answers the wait's result (kResultNoReply when no
// answer came to any sending), kResultFailure for a write the transport refused, or stop's code.
// On the sending thread, without the model lock.
inline constexpr int kRequestAttempts = 2;
[[nodiscard]] long requestReply(TMemAPIBasic& api, std::span<const std::uint8_t> message, int kind,
                                long a, long b, long c, unsigned long timeout,
                                const std::function<long()>& stop,
                                const std::function<void()>& prepare = {});
