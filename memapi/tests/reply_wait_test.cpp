// Waiting for the console's reply to a request: released by the answer (however early it
// comes), by a cancel, or ended by the time-out; an answer to something else leaves it waiting.
#include "link_fixture.h"

#include "link/reply_handler.h"

#include <memapi/sysex_messages.h>

#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

using linktest::Bytes;
using linktest::LinkAPI;
using Handler = TParamChangeResponeHandler;

using ReplyWaitTest = hubtest::HubFixture;

constexpr int kGlobal = mem::kInputFader, kParam = mem::kFader, kChannel = 6;

Bytes request() {
  return memapi::buildParamRequestMsg(0, kGlobal, kParam, kChannel).value();
}
Bytes answer(int channel = kChannel) {
  return memapi::buildParamChangeMsg(0, kGlobal, kParam, channel, 512).value();
}

TEST_F(ReplyWaitTest, AnAnswerFromInsideTheWriteEndsTheWaitAtOnce) {
  LinkAPI api;
  auto* transport = new TCapturingTransport;
  api.assignTransport(transport);
  transport->setWriteHook([&api](const QByteArray&) { api.feed(answer()); });
  Handler handler(&api, kGlobal, kParam, kChannel, Handler::kParamChange);
  EXPECT_EQ(api.replyHandler(), &handler);
  QElapsedTimer clock;
  clock.start();
  const Bytes r = request();
  EXPECT_EQ(handler.wait(r.data(), int(r.size()), 5000), memapi::kResultOk);
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(transport->count(), 1u);
  EXPECT_EQ(api.value(kGlobal, kParam, kChannel), 512);
  EXPECT_EQ(api.replyHandler(), nullptr) << "no longer current once the wait ended";
}

// The wait writes the message it is given, however short; without one it only waits.
TEST_F(ReplyWaitTest, AWaitWritesItsMessageOfAnyLength) {
  LinkAPI api;
  auto* transport = new TCapturingTransport;
  api.assignTransport(transport);
  const Bytes r = request();
  size_t written = 0;
  for (const int length : {0, 1, 2, int(r.size())}) {
    Handler handler(&api, kGlobal, kParam, kChannel, Handler::kParamChange);
    EXPECT_EQ(handler.wait(r.data(), length, 0), memapi::kResultNoReply) << length;
    if (length > 0) ++written;
    EXPECT_EQ(transport->count(), written) << length;
  }
}

TEST_F(ReplyWaitTest, TimeOutCancelAndAnswersToSomethingElse) {
  struct Case {
    const char* what;
    std::function<void(LinkAPI&)> meanwhile;  // on another thread, 20 ms into the wait
    long result;
  };
  const Case cases[] = {
      {"silence", [](LinkAPI&) {}, memapi::kResultNoReply},
      {"a cancel", [](LinkAPI& a) { a.releaseCurrentReply(memapi::kResultCancelled); },
       memapi::kResultCancelled},
      {"another channel's value", [](LinkAPI& a) { a.feed(answer(kChannel + 1)); },
       memapi::kResultNoReply},
      {"the awaited value", [](LinkAPI& a) { a.feed(answer()); }, memapi::kResultOk},
      {"a dump instead",
       [](LinkAPI& a) { a.feed(memapi::buildBulkDump(0, 'N', 0, 0, 0, Bytes(4, 1))); },
       memapi::kResultNoReply},
  };
  constexpr unsigned long kTimeout = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LinkAPI api;
    Handler handler(&api, kGlobal, kParam, kChannel, Handler::kParamChange);
    std::thread other([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      c.meanwhile(api);
    });
    QElapsedTimer clock;
    clock.start();
    const long result = handler.wait(nullptr, 0, kTimeout);
    const qint64 waited = clock.elapsed();
    other.join();
    EXPECT_EQ(result, c.result);
    if (c.result == memapi::kResultNoReply) {
      EXPECT_GE(waited, qint64(kTimeout) - 5);
    } else {
      EXPECT_LT(waited, qint64(kTimeout));
    }
  }
}

// A release says whether it reached a handler waiting for that kind and key.
TEST_F(ReplyWaitTest, AReleaseSaysWhetherAHandlerWaitedForIt) {
  LinkAPI api;
  EXPECT_FALSE(api.releaseReply(Handler::kParamChange, kGlobal, kParam, kChannel)) << "no handler";
  Handler handler(&api, kGlobal, kParam, kChannel, Handler::kParamChange);
  EXPECT_FALSE(api.releaseReply(Handler::kParamChange, kGlobal, kParam, kChannel + 1));
  EXPECT_FALSE(api.releaseReply(Handler::kBulkDump, kGlobal, kParam, kChannel));
  EXPECT_EQ(handler.result(), memapi::kResultNoReply);
  EXPECT_TRUE(api.releaseReply(Handler::kParamChange, kGlobal, kParam, kChannel));
  EXPECT_EQ(handler.result(), memapi::kResultOk);
}

// What a request comes to: a stop that answers (a cancel, an error) ends it unsent with its
// code; a refused write ends it as failed; silence sends it again up to its attempts; an answer
// ends it at the first sending.
TEST_F(ReplyWaitTest, ARequestStoppedRefusedUnansweredOrAnswered) {
  LinkAPI api;
  auto* transport = new TCapturingTransport;
  api.assignTransport(transport);
  const Bytes r = request();
  const auto ask = [&](unsigned long timeout, std::function<long()> stop) {
    return requestReply(api, r, Handler::kParamChange, kGlobal, kParam, kChannel, timeout, stop);
  };
  for (long code : {memapi::kResultCancelled, memapi::kResultFailure}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(ask(1000, [code] { return code; }), code);
    EXPECT_EQ(transport->count(), 0u);
  }
  transport->setAccepting(false);
  EXPECT_EQ(ask(1000, {}), memapi::kResultFailure);
  transport->setAccepting(true);
  transport->clear();
  EXPECT_EQ(ask(20, [] { return 0L; }), memapi::kResultNoReply);
  EXPECT_EQ(transport->count(), size_t(kRequestAttempts));
  transport->clear();
  transport->setWriteHook([&api](const QByteArray&) { api.feed(answer()); });
  EXPECT_EQ(ask(1000, {}), memapi::kResultOk);
  EXPECT_EQ(transport->count(), 1u);
}

// A newer handler takes the current place; the older one then waits for its time-out, and its
// end leaves the newer one current.
TEST_F(ReplyWaitTest, ANewerHandlerTakesThePlaceOfAnOlderOne) {
  LinkAPI api;
  auto older = std::make_unique<Handler>(&api, kGlobal, kParam, kChannel, Handler::kParamChange);
  Handler newer(&api, kGlobal, kParam, kChannel + 1, Handler::kParamChange);
  EXPECT_EQ(api.replyHandler(), &newer);
  api.feed(answer());
  EXPECT_EQ(older->wait(nullptr, 0, 30), memapi::kResultNoReply);
  older.reset();
  EXPECT_EQ(api.replyHandler(), &newer);
  api.feed(answer(kChannel + 1));
  EXPECT_EQ(newer.wait(nullptr, 0, 1000), memapi::kResultOk);
}

// A request to the simulated console over the cable: the console's answer arrives on the
// link's thread and releases the wait.
TEST_F(ReplyWaitTest, RequestsAnsweredByTheConsoleOverTheCable) {
  linktest::EditorAndConsole pair;
  LinkAPI& api = *pair.api;
  pair.link.withConsole([](console::CConsoleSim& c) {
    (void)c.setParam(kGlobal, kParam, kChannel, 333);
    (void)c.setParam(mem::kInputEQ, mem::kEQHiG, 1, 50);
    (void)c.memory().GetLibrary(memapi::kLibEQ)->Store(0, 1, 41, 0);
  });
  pair.link.settle();
  ASSERT_EQ(api.value(kGlobal, kParam, kChannel), 333) << "the console's change came over";
  {
    // The console changed the value without telling: the request fetches it.
    pair.link.withConsole([](console::CConsoleSim& c) {
      return c.memory().GetElement(kGlobal)->SetIndParamAndDirty(kChannel, kParam, 444, 0);
    });
    Handler handler(&api, kGlobal, kParam, kChannel, Handler::kParamChange);
    const Bytes r = request();
    EXPECT_EQ(handler.wait(r.data(), int(r.size()), 5000), memapi::kResultOk);
    EXPECT_EQ(api.value(kGlobal, kParam, kChannel), 444);
  }
  {
    Handler handler(&api, 'Q', 40, 0, Handler::kBulkDump);
    const Bytes r = memapi::buildBulkRequestMsg(0, 'Q', 40);
    EXPECT_EQ(handler.wait(r.data(), int(r.size()), 5000), memapi::kResultOk);
    EXPECT_TRUE(api.mixerMemory()->GetLibrary(memapi::kLibEQ)->HasValidData(41));
  }
  {
    pair.link.setSilent(true);
    Handler handler(&api, 'Q', 41, 0, Handler::kBulkDump);
    const Bytes r = memapi::buildBulkRequestMsg(0, 'Q', 41);
    EXPECT_EQ(handler.wait(r.data(), int(r.size()), 100), memapi::kResultNoReply);
  }
}

}  // namespace
