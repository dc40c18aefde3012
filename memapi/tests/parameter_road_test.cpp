// The parameter road: a write from a window or from the console goes into the model, is marked,
// reaches every observer once on the GUI thread and, when it came from the module, the console
// as one parameter change message; and the limits, defaults and preset defaults the controls
// read.
#include "road_fixture.h"

#include <memapi/notifiers.h>
#include <memapi/param_info.h>
#include <memapi/sysex_messages.h>

#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/library.h>
#include <memory/mixer_memory.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using roadtest::CountingObserver;
using roadtest::key;

class RoadTest : public roadtest::RoadFixture {
 protected:
  long value(int global, int param, int channel) {
    return api->getIndParam(static_cast<unsigned long>(global), static_cast<unsigned long>(param),
                            channel, 0);
  }
  bool dirty(int global, int param, int channel, unsigned long mask) {
    return api->getIndParamDirty(static_cast<unsigned long>(global),
                                 static_cast<unsigned long>(param), channel, mask, 0);
  }
  void setPreference(TSystemPreferences::Id id, int on) {
    QVariant v(on);
    (void)api->preferences().setProperty(id, v);
    api->setDocumentDirty(false);
  }
};

TEST_F(RoadTest, AnOnScreenWriteSendsOneMessageAndReachesEachObserverOnceOnTheGuiThread) {
  CountingObserver first, second;
  api->registerObserver(&first, key(mem::kInputFader, mem::kFader, 3));
  api->registerObserver(&second, key(mem::kInputFader, mem::kFader, 3));
  CSimpleNotifier notifier;
  notifier.setNamedAddress(QStringLiteral("03kInputFader/kFader"));
  notifier.assignServer(api.get(), 0);
  hubtest::runPosted();
  QSignalSpy shown(&notifier, &CSimpleNotifier::valueChanged);

  EXPECT_EQ(api->setIndParam(1, mem::kInputFader, mem::kFader, 3, 600, api->dirtyAllFlags()), 0);
  ASSERT_TRUE(transport->waitForCount(1, 2000));
  settle();

  ASSERT_EQ(transport->count(), 1u);
  EXPECT_EQ(transport->messages()[0], inputMessage(mem::kInputFader, mem::kFader, 3, 600));
  for (CountingObserver* o : {&first, &second}) {
    EXPECT_EQ(o->calls, 1);
    EXPECT_EQ(o->onGuiThread, 1);
  }
  ASSERT_EQ(shown.count(), 1);
  EXPECT_EQ(shown.at(0).at(0).toInt(), 600);
  EXPECT_TRUE(api->documentDirty());
  EXPECT_FALSE(dirty(mem::kInputFader, mem::kFader, 3, api->lcdFlags() | api->mdFlags()))
      << "both marks taken by the dispatch";
}

TEST_F(RoadTest, TheSameValueAgainSendsNothingMarksNothingAndLeavesTheDocumentClean) {
  CountingObserver observer;
  api->registerObserver(&observer, key(mem::kInputFader, mem::kFader, 5));
  const long held = value(mem::kInputFader, mem::kFader, 5);
  EXPECT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, 5, held, api->dirtyAllFlags(),
                             kPostToConsole),
            0);
  settle();
  EXPECT_EQ(transport->count(), 0u);
  EXPECT_FALSE(api->documentDirty());
  EXPECT_FALSE(dirty(mem::kInputFader, mem::kFader, 5, api->dirtyAllFlags()));
  EXPECT_EQ(observer.calls, 0);
}

TEST_F(RoadTest, AConsoleValueIsStoredWithoutTheSendMarkAndShownOnce) {
  CountingObserver observer;
  api->registerObserver(&observer, key(mem::kInputFader, mem::kFader, 3));
  // The console link stores on its own thread, with the channel as its complement.
  std::thread link([&] {
    EXPECT_EQ(api->setIndParamAndDirty(mem::kInputFader, mem::kFader, ~3, 700,
                                       api->dirtyAllWOmdFlags()),
              0);
  });
  link.join();
  EXPECT_EQ(value(mem::kInputFader, mem::kFader, 3), 700);
  settle();
  EXPECT_EQ(observer.calls, 1);
  EXPECT_EQ(observer.onGuiThread, 1);
  EXPECT_EQ(transport->count(), 0u) << "nothing echoed back";
}

// A console value that its proc stores itself, answering "unchanged" (the solo selection),
// changes the document all the same; the same value again does not.
TEST_F(RoadTest, AConsoleValueItsProcStoresMarksTheDocument) {
  constexpr int kInputChannel = 0;  // the solo kind of input channels
  ASSERT_NE(value(mem::kBackupSolo, mem::kSoloInOutGlobal, 0), kInputChannel);
  EXPECT_EQ(api->setIndParamAndDirty(mem::kBackupSolo, mem::kSoloInOutGlobal, ~0, kInputChannel,
                                     api->dirtyAllWOmdFlags()),
            mem::kUnchanged);
  EXPECT_EQ(value(mem::kBackupSolo, mem::kSoloInOutGlobal, 0), kInputChannel);
  EXPECT_TRUE(api->documentDirty());
  settle();
  api->setDocumentDirty(false);
  (void)api->setIndParamAndDirty(mem::kBackupSolo, mem::kSoloInOutGlobal, ~0, kInputChannel,
                                 api->dirtyAllWOmdFlags());
  EXPECT_FALSE(api->documentDirty());
}

// The marks of an element are taken at once: parameter by parameter, channel by channel within
// one, a cell with both marks as one entry carrying its value.
TEST_F(RoadTest, AnElementsMarksAreTakenInOrderWithACellOfBothMarksOnce) {
  mem::CElement* fader = api->mixerMemory()->GetElement(mem::kInputFader);
  const auto show = uint32_t(api->lcdFlags()), send = uint32_t(api->mdFlags());
  struct Mark {
    int param, channel;
    uint32_t flags;
  };
  const Mark marks[] = {{mem::kFader + 1, 0, send},
                        {mem::kFader, 3, show},
                        {mem::kFader, 2, show},
                        {mem::kFader, 2, send},
                        {mem::kFader, 1, send}};
  for (const Mark& m : marks)
    (void)fader->SetIndParamDirty(uint32_t(m.channel), uint32_t(m.param), m.flags);
  std::vector<TMemAPIBasic::TMarkedCell> cells;
  api->takeMarkedCells(mem::kInputFader, api->lcdFlags(), api->mdFlags(), cells);
  using Cell = std::tuple<int, int, bool, bool, long>;
  std::vector<Cell> taken;
  for (const auto& c : cells) taken.emplace_back(c.param, c.channel, c.send, c.shown, c.value);
  const auto valueOf = [&](int param, int channel) {
    return value(mem::kInputFader, param, channel);
  };
  EXPECT_EQ(taken,
            (std::vector<Cell>{{mem::kFader, 1, true, false, valueOf(mem::kFader, 1)},
                               {mem::kFader, 2, true, true, valueOf(mem::kFader, 2)},
                               {mem::kFader, 3, false, true, 0},
                               {mem::kFader + 1, 0, true, false, valueOf(mem::kFader + 1, 0)}}));
  EXPECT_FALSE(api->getElementDirty(mem::kInputFader, api->lcdFlags() | api->mdFlags()));
}

// The dispatch of one element says whether the cell asked about was among the changes it told:
// another channel's change of the same parameter, or another parameter of the channel, is not.
TEST_F(RoadTest, TheDispatchOfAnElementTellsWhetherTheCellAskedAboutChanged) {
  struct Case {
    const char* what;
    int param, channel;
    bool told;
  };
  const Case cases[] = {
      {"the cell changed", mem::kFader, 4, true},
      {"another channel", mem::kFader, 3, false},
      {"another parameter", mem::kFader + 1, 4, false},
  };
  MemAPITask* task = api->memApiTask();
  ASSERT_NE(task, nullptr);
  mem::CElement* fader = api->mixerMemory()->GetElement(mem::kInputFader);
  for (const Case& c : cases) {
    const long now = value(mem::kInputFader, mem::kFader, 4);
    ASSERT_EQ(fader->SetIndParamAndDirty(4, mem::kFader, int32_t(now + 5), api->dirtyAllFlags()), 0);
    EXPECT_EQ(task->processSingleElement(mem::kInputFader, c.param, c.channel), c.told) << c.what;
    settle();
  }
}

// Channel 0 is the editor's own channel like any other, not a value from the console; a
// negative element or parameter is refused and changes nothing.
TEST_F(RoadTest, ChannelZeroIsTheEditorsAndNegativeAddressesAreRefused) {
  EXPECT_EQ(api->setIndParamAndDirty(mem::kInputFader, mem::kFader, 0, 500, api->dirtyAllFlags()),
            0);
  EXPECT_EQ(value(mem::kInputFader, mem::kFader, 0), 500);
  EXPECT_TRUE(api->documentDirty());
  api->setDocumentDirty(false);
  const long fader = value(mem::kInputFader, 0, 2);
  EXPECT_EQ(api->setIndParam(mem::kInputFader, -1, 2, fader + 3, api->dirtyAllFlags(),
                             kPostToConsole),
            mem::kOutOfRange);
  EXPECT_EQ(api->setIndParam(-1, 0, 2, 1, api->dirtyAllFlags(), kPostToConsole),
            mem::kOutOfRange);
  EXPECT_EQ(value(mem::kInputFader, 0, 2), fader);
  EXPECT_FALSE(api->documentDirty());
}

TEST_F(RoadTest, SelectionKeysAreSentOnlyAsThePreferencesSay) {
  struct Case {
    TSystemPreferences::Id preference;
    int on;
    int param;
    long value;
    bool sent;
  };
  const Case cases[] = {
      {TSystemPreferences::kSendChannelSelection, 0, mem::kKeySelectSelCh, 9, false},
      {TSystemPreferences::kSendChannelSelection, 0, mem::kKeySelectSelRmt4, 3, false},
      {TSystemPreferences::kSendChannelSelection, 1, mem::kKeySelectSelCh, 10, true},
      {TSystemPreferences::kSendLayerSelection, 0, mem::kKeySelectLayer, 2, false},
      {TSystemPreferences::kSendLayerSelection, 1, mem::kKeySelectLayer, 1, true},
  };
  for (const Case& c : cases) {
    setPreference(c.preference, c.on);
    transport->clear();
    CountingObserver observer;
    api->registerObserver(&observer, key(mem::kBackupKeySelect, c.param, 0));
    EXPECT_EQ(api->setIndParam(mem::kBackupKeySelect, c.param, 0, c.value, api->dirtyAllFlags(),
                               kPostToConsole),
              0);
    settle();
    EXPECT_EQ(value(mem::kBackupKeySelect, c.param, 0), c.value) << c.param;
    EXPECT_EQ(observer.calls, 1) << "shown either way, param " << c.param;
    ASSERT_EQ(transport->count(), c.sent ? 1u : 0u) << c.param;
    if (c.sent) {
      // A type-4 element: group 0D, type 4, local number 8 + 1.
      const QByteArray m = transport->messages()[0];
      QByteArray addressing = QByteArray::fromHex("0d0409");
      addressing.append(char(c.param));
      EXPECT_EQ(m.mid(4, 4), addressing);
    }
    EXPECT_FALSE(api->documentDirty()) << "the selection is not part of the document";
    api->unregisterObserver(&observer, key(mem::kBackupKeySelect, c.param, 0));
  }
}

TEST_F(RoadTest, TheTapeTransportFlagsAreNeverWrittenFromHere) {
  for (int flag : {mem::kEffectPlayFlag, mem::kEffectRecFlag}) {
    const long before = value(mem::kBackupEffect, flag, 1);
    EXPECT_EQ(api->setIndParam(mem::kBackupEffect, flag, 1, 1 - before, api->dirtyAllFlags(),
                               kPostToConsole),
              0);
    EXPECT_EQ(value(mem::kBackupEffect, flag, 1), before);
  }
  settle();
  EXPECT_EQ(transport->count(), 0u);
}

TEST_F(RoadTest, WhileProhibitedTheMessageWaitsForThePermitAndAWake) {
  CountingObserver observer;
  api->registerObserver(&observer, key(mem::kInputFader, mem::kFader, 7));
  {
    TMemAPIBasic::TProhibited quiet(*api);
    EXPECT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, 7, 512, api->dirtyAllFlags(),
                               kPostToConsole),
              0);
    EXPECT_FALSE(transport->waitForCount(1, 50));
    EXPECT_TRUE(dirty(mem::kInputFader, mem::kFader, 7, api->mdFlags())) << "marked, waiting";
  }
  EXPECT_EQ(transport->count(), 0u) << "the permit alone sends nothing";
  api->memApiTask()->wake();
  ASSERT_TRUE(transport->waitForCount(1, 2000));
  EXPECT_EQ(transport->messages()[0], inputMessage(mem::kInputFader, mem::kFader, 7, 512));
  hubtest::runPosted();
  EXPECT_EQ(observer.calls, 1);
}

TEST_F(RoadTest, MessagesAreWrittenWithoutTheModelLock) {
  std::atomic<int> heldByWriter{0};
  std::atomic<int> probed{0};
  transport->setWriteHook([&](const QByteArray&) {
    // Another thread can take the lock only when the writer does not hold it.
    std::thread probe([&] {
      if (api->modelLock().tryLock(0))
        api->modelLock().unlock();
      else
        ++heldByWriter;
    });
    probe.join();
    ++probed;
  });
  for (int channel = 0; channel < 4; ++channel)
    (void)api->setIndParam(mem::kInputFader, mem::kFader, channel, 300 + channel,
                           api->dirtyAllFlags(), kPostToConsole);
  // Also a write made while the caller holds the lock, as a window command does.
  {
    QMutexLocker command(&api->modelLock());
    (void)api->setIndParam(mem::kInputFader, mem::kFader, 9, 333, api->dirtyAllFlags(),
                           kPostToConsole);
  }
  ASSERT_TRUE(hubtest::runUntil([&] { return probed == 5; }));
  EXPECT_EQ(heldByWriter, 0);
  transport->setWriteHook(nullptr);
}

// What another thread's dispatch found for the console is sent by the task without further
// asking.
TEST_F(RoadTest, ChangesFoundOnAnotherThreadAreSentWithoutAWake) {
  (void)api->mixerMemory()
      ->GetElement(mem::kInputFader)
      ->SetIndParamDirty(1, mem::kFader, uint32_t(api->lcdFlags() | api->mdFlags()));
  std::thread([&] {
    (void)api->memApiTask()->processSingleElement(mem::kInputFader, -1, -1);
  }).join();
  EXPECT_TRUE(transport->waitForCount(1, 2000));
}

// A console value is dispatched at once; the task wakes afterwards for what else is marked.
TEST_F(RoadTest, ADispatchWakesTheTaskForTheOtherMarkedElements) {
  CountingObserver other;
  api->registerObserver(&other, key(mem::kInputChannelOn, 0, 2));
  (void)api->mixerMemory()
      ->GetElement(mem::kInputChannelOn)
      ->SetIndParamDirty(2, 0, uint32_t(api->lcdFlags()));
  const long now = value(mem::kInputFader, mem::kFader, 3);
  EXPECT_EQ(api->setIndParamAndDirty(mem::kInputFader, mem::kFader, ~3, now + 9,
                                     api->dirtyAllWOmdFlags()),
            0);
  EXPECT_TRUE(hubtest::runUntil([&] { return other.calls > 0; }));
}

// A proc that stores the value itself and then refuses: the caller sees "unchanged".
bool storeThenRefuse(mem::CElement** elements, mem::ElementParams* r, uint32_t flags) {
  elements[0]->SetRelatedParam(*r->element, *r->channel, *r->param, *r->value, flags);
  return false;
}

TEST_F(RoadTest, AValueAProcStoredBeforeRefusingIsStillSentAndShown) {
  mem::CElement* fader = api->mixerMemory()->GetElement(mem::kInputFader);
  const mem::GroupProc own = fader->GetGroupProcPtr();
  fader->SetGroupProcPtr(storeThenRefuse);
  CountingObserver observer;
  api->registerObserver(&observer, key(mem::kInputFader, mem::kFader, 3));

  EXPECT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, 3, 640, api->dirtyAllFlags(),
                             kPostToConsole),
            mem::kUnchanged);
  ASSERT_TRUE(transport->waitForCount(1, 2000));
  EXPECT_EQ(transport->messages()[0], inputMessage(mem::kInputFader, mem::kFader, 3, 640));
  settle();
  EXPECT_EQ(observer.calls, 1);

  // From the console: not sent, but shown.
  std::thread link([&] {
    EXPECT_EQ(api->setIndParamAndDirty(mem::kInputFader, mem::kFader, ~3, 650,
                                       api->dirtyAllWOmdFlags()),
              mem::kUnchanged);
  });
  link.join();
  settle();
  EXPECT_EQ(value(mem::kInputFader, mem::kFader, 3), 650);
  EXPECT_EQ(observer.calls, 2);
  EXPECT_EQ(transport->count(), 1u);
  fader->SetGroupProcPtr(own);
}

TEST_F(RoadTest, ARefusedWriteIsToldSoThatTheControlShowsTheModelAgain) {
  CountingObserver observer;
  api->registerObserver(&observer, key(mem::kInputFader, mem::kFader, 2));
  EXPECT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, 2, 5000, api->dirtyAllFlags(),
                             kPostToConsole),
            0)
      << "clamped to the top";
  settle();
  const int afterWrite = observer.calls;
  EXPECT_EQ(afterWrite, 1);
  EXPECT_EQ(api->setIndParam(mem::kInputFader, mem::kFader, 2, 6000, api->dirtyAllFlags(),
                             kPostToConsole),
            mem::kUnchanged);
  settle();
  EXPECT_EQ(observer.calls, afterWrite + 1);
  EXPECT_EQ(transport->count(), 1u);
}

// A window command repeated by the console must act again; any other value repeated is no
// change and tells nobody.
TEST_F(RoadTest, ARepeatedWindowCommandStillReachesItsObserversAndNoOtherRepeatedValue) {
  struct Case {
    const char* what;
    int global, param, channel;
    int calls;
  };
  const Case cases[] = {
      {"a window command", mem::kWexlWindow, 0, 0, 1},
      {"a fader", mem::kInputFader, mem::kFader, 3, 0},
  };
  for (const Case& c : cases) {
    CountingObserver observer;
    api->registerObserver(&observer, key(c.global, c.param, c.channel));
    const long held = value(c.global, c.param, c.channel);
    std::thread link([&] {
      EXPECT_EQ(api->setIndParamAndDirty(unsigned(c.global), unsigned(c.param), ~c.channel, held,
                                         api->dirtyAllWOmdFlags()),
                mem::kUnchanged)
          << c.what;
    });
    link.join();
    settle();
    EXPECT_EQ(observer.calls, c.calls) << c.what;
    EXPECT_EQ(transport->count(), 0u) << c.what;
    api->unregisterObserver(&observer, key(c.global, c.param, c.channel));
  }
}

// With the groups and pairs off (as while a scene is recalled) a change tells the scene's edit
// flag where it carries the mark, and takes the mark: the next change does not tell it again.
TEST_F(RoadTest, WithoutGroupsAndPairsTheSceneEditFlagIsToldOncePerMark) {
  CountingObserver edit;
  api->registerObserver(&edit, key(mem::kBackupMemoryScene, mem::kMemSceneEditFlag, 0));
  mem::CMixerMemory& mixer = *api->mixerMemory();
  mixer.SetGroupPairEnable(false);
  (void)mixer.GetElement(mem::kBackupMemoryScene)
      ->SetIndParamDirty(0, mem::kMemSceneEditFlag, uint32_t(api->lcdFlags()));
  for (const long fader : {610, 620})
    EXPECT_EQ(
        api->setIndParamAndDirty(mem::kInputFader, mem::kFader, 3, fader, api->dirtyAllFlags()), 0);
  hubtest::runPosted();
  mixer.SetGroupPairEnable(true);
  EXPECT_EQ(edit.calls, 1);
}

// A value of the unit's parameters from the console is the word as the console holds it: it is
// stored as it came, also where the loaded type shows no value, and not through the engine.
TEST_F(RoadTest, AConsoleEffectWordIsStoredAsItCame) {
  const int unit = 1, type = 41;
  mem::CElement* effect = api->mixerMemory()->GetElement(mem::kEffect);
  ASSERT_EQ(effect->SetIndParamCoreComp(uint32_t(unit), mem::kEffectType, type, false), 0);
  const auto hasPosition = [type](int word) {
    const mem::FX_MEMAPI_ADR address{mem::kEffect, static_cast<uint32_t>(word)};
    mem::FX_ADR2POS positions{};
    return mem::fx_cnvAdrToDispPos(type, &address, &positions) == 1;
  };
  int hidden = -1;
  for (int word = int(mem::kEffectParam1); word <= int(mem::kEffectParam32); ++word)
    if (!hasPosition(word)) hidden = word;
  ASSERT_TRUE(hasPosition(21));
  ASSERT_GE(hidden, 0);
  for (const int word : {21, hidden}) {
    const long next = api->getIndParamDirectMemAPI(mem::kEffect, uint32_t(word + 1), unit, 0);
    const long now = api->getIndParamDirectMemAPI(mem::kEffect, uint32_t(word), unit, 0);
    const long given = now == 5 ? 6 : 5;
    EXPECT_EQ(api->setIndParamAndDirty(mem::kEffect, uint32_t(word), ~unit, given,
                                       api->dirtyAllWOmdFlags()),
              0)
        << word;
    EXPECT_EQ(api->getIndParamDirectMemAPI(mem::kEffect, uint32_t(word), unit, 0), given) << word;
    EXPECT_EQ(api->getIndParamDirectMemAPI(mem::kEffect, uint32_t(word + 1), unit, 0), next)
        << word;
  }
}

// A pasted channel is shown by the dispatch's next scan, without anyone else waking it.
TEST_F(RoadTest, APastedChannelIsShownWithoutFurtherAsking) {
  ASSERT_EQ(
      api->setIndParam(mem::kInputFader, mem::kFader, 3, 600, api->dirtyAllFlags(), kPostToConsole),
      0);
  ASSERT_EQ(api->copyChannel(3), 0);
  settle();
  CountingObserver pasted;
  api->registerObserver(&pasted, key(mem::kInputFader, mem::kFader, 5));
  MemAPITask* task = api->memApiTask();
  const int before = task->scanCount();
  ASSERT_EQ(api->pasteChannel(5), 0);
  EXPECT_TRUE(hubtest::runUntil([&] { return task->scanCount() > before && pasted.calls > 0; }));
}

TEST_F(RoadTest, APairCopyIsShownButNotSentValueByValue) {
  CountingObserver pan;
  api->registerObserver(&pan, key(mem::kInputChannelPan, mem::kChannelPan, 4));
  EXPECT_EQ(api->pairCopy(mem::kInputPair, 4, 5, 1), 0);
  settle();
  EXPECT_EQ(value(mem::kInputChannelPan, mem::kChannelPan, 4), -63);
  EXPECT_EQ(value(mem::kInputChannelPan, mem::kChannelPan, 5), 63);
  EXPECT_EQ(pan.calls, 1);
  // The console repeats the copy from the pairing message: no parameter change goes out.
  const std::vector<uint8_t> pairing =
      memapi::buildPairMessage(0, mem::kInputPair, 4, 5, 1).value();
  const QByteArray pairingBytes(reinterpret_cast<const char*>(pairing.data()), int(pairing.size()));
  const std::vector<QByteArray> sent = transport->messages();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), pairingBytes), 1) << "the pairing message";
  const QByteArray parameterChange = QByteArray::fromHex("f043103e");
  for (const QByteArray& m : transport->messages())
    EXPECT_FALSE(m.startsWith(parameterChange) && m.size() == 14) << m.toHex().constData();
}

TEST_F(RoadTest, TheParameterChangeMessageByteByByte) {
  struct Case {
    int global;
    int param;
    int channel;
    long value;
    const char* hex;  // empty: nothing sent
    long result;
  };
  const Case cases[] = {
      {mem::kEffect, 16, 2, -1,
       "f043103e7f01581002"
       "7f7f7f7f"
       "f7",
       1},
      {258 + 126, 3, 1, 5,
       "f043103e0d047f0301"
       "00000005"
       "f7",
       1},  // local 126: one byte
      {258 + 127, 0, 0, 0x1234,
       "f043103e0d04000001"
       "0000"
       "00002434"
       "f7",
       1},
      {mem::kHuiPanel, 127, 0, 1,
       "f043103e0d042b7f00"
       "00000001"
       "f7",
       1},
      // A parameter or channel above 127 would reach the console as another: not sent.
      {mem::kHuiPanel, 128, 0, 1, "", memapi::kResultFailure},
      {mem::kSceneReserved, 0, 130, 1, "", memapi::kResultFailure},
      {mem::kWexlWindow, 0, 0, 1, "", 0},
  };
  for (const Case& c : cases) {
    transport->clear();
    EXPECT_EQ(api->postParamChangeMIDImsg(static_cast<unsigned long>(c.global),
                                          static_cast<unsigned long>(c.param), c.channel, c.value),
              c.result)
        << c.global << " " << c.param << " " << c.channel;
    const QByteArray expected = QByteArray::fromHex(c.hex);
    if (expected.isEmpty()) {
      EXPECT_EQ(transport->count(), 0u) << c.global;
    } else {
      ASSERT_EQ(transport->count(), 1u) << c.global;
      EXPECT_EQ(transport->messages()[0].toHex(), expected.toHex()) << c.global;
    }
  }
  QVariant device(5);
  (void)api->preferences().setProperty(TSystemPreferences::kDeviceNumber, device);
  transport->clear();
  (void)api->postParamChangeMIDImsg(mem::kInputFader, 0, 0, 0);
  ASSERT_EQ(transport->count(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(transport->messages()[0][2]), 0x15);
}

// A value of a parameter or channel above 127 has no message: the write keeps it in the model
// (and so in the session) and sends nothing, rather than a message that would change another
// parameter or channel on the console.
TEST_F(RoadTest, AWriteNoMessageCanCarryStaysInTheModelAndIsNotSent) {
  struct Case {
    int global, param, channel;
  };
  const Case cases[] = {{mem::kHuiPanel, 130, 0}, {mem::kSceneReserved, 0, 130}};
  for (const Case& c : cases) {
    transport->clear();
    const long next = value(c.global, c.param, c.channel) == 0 ? 1 : 0;
    EXPECT_EQ(
        api->setIndParam(c.global, c.param, c.channel, next, api->dirtyAllFlags(), kPostToConsole),
        0)
        << c.global;
    settle();
    EXPECT_EQ(value(c.global, c.param, c.channel), next) << c.global;
    EXPECT_EQ(transport->count(), 0u) << c.global;
  }
}

// ---- Limits and defaults ----------------------------------------------------------------------

TEST_F(RoadTest, LimitsFollowTheRulesOfTheConsole) {
  // The compressor knee of types 0 and 1 reaches 5.
  for (int type = 0; type <= 3; ++type) {
    ASSERT_EQ(api->mixerMemory()->GetElement(mem::kInputComp)
                  ->SetIndParamCoreComp(6, mem::kCompType, type, false),
              0);
    const long own = api->mixerMemory()->GetElement(mem::kInputComp)->GetIndParamMax(mem::kCompKnee);
    EXPECT_EQ(api->getIndParamMax(mem::kInputComp, mem::kCompKnee, 6), type <= 1 ? 5 : own)
        << type;
  }
  EXPECT_EQ(api->getIndParamMax(mem::kBackupEffect, mem::kEffectVUAdjust, 0), 20);
  // The graphic EQ has no channels on this console: its limit type is the default, type 0.
  for (const int band : {int(mem::kGEQGain1), int(mem::kGEQGain1) + 6, int(mem::kGEQGain31)}) {
    EXPECT_EQ(api->getIndParamMin(mem::kGEQ, band, 0), -150) << band;
    EXPECT_EQ(api->getIndParamMax(mem::kGEQ, band, 0), 150) << band;
  }
  EXPECT_EQ(api->getIndParamMin(mem::kGEQ, mem::kGEQLimitType, 0), 0);
  // An effect word that the loaded type shows has the engine's range; one it does not, 0 to the
  // element's maximum.
  const int type = static_cast<int>(value(mem::kEffect, mem::kEffectType, 0));
  for (int word = int(mem::kEffectParam1); word <= int(mem::kEffectParam32); ++word) {
    const mem::FX_MEMAPI_ADR address{mem::kEffect, static_cast<uint32_t>(word)};
    mem::FX_ADR2POS positions{};
    if (mem::fx_cnvAdrToDispPos(type, &address, &positions) == 1) continue;
    EXPECT_EQ(api->getIndParamMin(mem::kEffect, word, 0), 0) << word;
    EXPECT_EQ(api->getIndParamMax(mem::kEffect, word, 0),
              api->mixerMemory()->GetElement(mem::kEffect)->GetIndParamMax(uint32_t(word)));
  }
}

TEST_F(RoadTest, AlternativeDefaultsRestoreUnityGain) {
  struct Case {
    int global;
    int param;
    bool found;
  };
  const Case cases[] = {
      {mem::kInputFader, mem::kFader, true}, {mem::kInputAUX, mem::kAUX1Level, true},
      {mem::kInputAUX, 35, true},            {mem::kInputAUX, 3, false},
      {mem::kBusToMatrix, 1, true},          {mem::kAUXToMatrix, 15, true},
      {mem::kStereoToMatrix, 7, true},       {mem::kStereoToMatrix, 2, false},
      {mem::kInputPhase, 0, false},
  };
  for (const Case& c : cases) {
    long v = -1;
    EXPECT_EQ(api->getIndParamAltDefault(c.global, c.param, 4, &v), c.found) << c.global;
    EXPECT_EQ(v, c.found ? 823 : 0) << c.global << "/" << c.param;
  }
}

TEST_F(RoadTest, GateAndCompressorDefaultsComeFromThePresetOfTheirType) {
  const auto preset = [&](int library, uint16_t slot, int global, int param) {
    int32_t v = 0;
    EXPECT_EQ(api->mixerMemory()->GetLibrary(uint32_t(library))
                  ->ExtractIndParam(slot, uint32_t(global), uint32_t(param), 0, v),
              0);
    return long{v};
  };
  mem::CElement* gate = api->mixerMemory()->GetElement(mem::kInputGate);
  for (int type = 0; type <= 1; ++type) {
    (void)gate->SetIndParamCoreComp(4, mem::kGateType, type, false);
    for (int p = int(mem::kGateAttack); p <= int(mem::kGateThreshold); ++p)
      EXPECT_EQ(api->getIndParamDefault(mem::kInputGate, p, 4),
                preset(2, static_cast<uint16_t>(type == 1 ? 2 : 1), mem::kInputGate, p))
          << "type " << type << " param " << p;
  }
  mem::CElement* comp = api->mixerMemory()->GetElement(mem::kBusComp);
  for (int type = 0; type <= 3; ++type) {
    (void)comp->SetIndParamCoreComp(2, mem::kCompType, type, false);
    for (int p = int(mem::kCompAttack); p <= int(mem::kCompThreshold); ++p)
      EXPECT_EQ(api->getIndParamDefault(mem::kBusComp, p, 2),
                preset(3, static_cast<uint16_t>(type == 0 ? 1 : type + 1), mem::kBusComp, p))
          << "type " << type << " param " << p;
  }
  // The pans take the first scene preset's value of their own channel.
  bool differs = false;  // the input pans of the preset differ from channel to channel
  for (const int global : {int(mem::kInputChannelPan), int(mem::kStereoToMatrixPan)}) {
    const int channels = api->getNumChannels(unsigned(global));
    for (int channel = 0; channel < channels; ++channel) {
      int32_t own = 0, first = 0;
      mem::CLibraryBase& scenes = *api->mixerMemory()->GetLibrary(0);
      ASSERT_EQ(scenes.ExtractIndParam(1, uint32_t(global), 0, uint32_t(channel), own), 0);
      ASSERT_EQ(scenes.ExtractIndParam(1, uint32_t(global), 0, 0, first), 0);
      differs = differs || own != first;
      EXPECT_EQ(api->getIndParamDefault(unsigned(global), 0, channel), own)
          << global << " channel " << channel;
    }
  }
  EXPECT_TRUE(differs);
  // Elements without a preset keep the element's default.
  long v = -1;
  EXPECT_FALSE(api->getIndParamDefaultFromPreset(mem::kInputFader, mem::kFader, 0, &v));
  EXPECT_EQ(v, 0);
  EXPECT_EQ(api->getIndParamDefault(mem::kInputFader, mem::kFader, 0),
            api->mixerMemory()->GetElement(mem::kInputFader)->GetIndParamDefault(mem::kFader));
}

// ---- The effect words --------------------------------------------------------------------------

TEST_F(RoadTest, AnEffectWordWithoutAPositionIsRefusedAndOneWithAPositionGoesThroughTheEngine) {
  const int unit = 1;
  const int type = static_cast<int>(value(mem::kEffect, mem::kEffectType, unit));
  int shown = -1, hidden = -1;
  for (int word = int(mem::kEffectParam1); word <= int(mem::kEffectParam32); ++word) {
    const mem::FX_MEMAPI_ADR address{mem::kEffect, static_cast<uint32_t>(word)};
    mem::FX_ADR2POS positions{};
    (mem::fx_cnvAdrToDispPos(type, &address, &positions) == 1 ? shown : hidden) = word;
  }
  ASSERT_GE(shown, 0);
  if (hidden >= 0) {
    const long before = value(mem::kEffect, hidden, unit);
    EXPECT_EQ(api->setIndParamAndDirty(mem::kEffect, uint32_t(hidden), unit, before + 1,
                                       api->dirtyAllFlags()),
              memapi::kNoEffectPosition);
    EXPECT_EQ(api->getIndParamDirectMemAPI(mem::kEffect, uint32_t(hidden), unit, 0), before);
  }
  const long min = api->getIndParamMin(mem::kEffect, uint32_t(shown), unit);
  const long max = api->getIndParamMax(mem::kEffect, uint32_t(shown), unit);
  const long target = value(mem::kEffect, shown, unit) == min ? max : min;
  EXPECT_EQ(api->setIndParamAndDirty(mem::kEffect, uint32_t(shown), unit, target,
                                     api->dirtyAllFlags()),
            0);
  EXPECT_EQ(value(mem::kEffect, shown, unit), target);
  ASSERT_TRUE(transport->waitForCount(1, 2000)) << "marked by the engine, sent by the dispatch";
}

// The display position of an effect word and the other word of a two-word value, for a type whose
// times are shown twice ("FREEZE": positions 5-7 in milliseconds, 9-11 in samples, each value of
// two words) and for a type of one-word values only.
TEST_F(RoadTest, EffectWordsFindTheirPositionAndTheirOtherHalf) {
  const int unit = 2;
  mem::CElement* effect = api->mixerMemory()->GetElement(mem::kEffect);
  struct Case {
    int type, word;
    std::optional<int> position;
    int other;
  };
  const Case cases[] = {
      {41, 20, 4, -1},             // one word before the first two-word value
      {41, 21, 5, 22},             // the word a value starts at: its first position
      {41, 22, 9, 21},             // the other word: the second position
      {41, 25, 7, 26},             // the last value shown twice
      {41, 26, 11, 25},
      {41, 27, 8, -1},             // one word after it
      {41, 31, std::nullopt, -1},  // a word the type does not use
      {0, 16, 1, -1},              // the first word; its neighbour shows another position
      {0, 17, 0, -1},
      {0, 29, 15, -1},
      {0, 47, std::nullopt, -1},   // the last word
      {0, 48, 64, -1},             // the mix: not a parameter word
  };
  for (const Case& c : cases) {
    ASSERT_EQ(effect->SetIndParamCoreComp(uint32_t(unit), mem::kEffectType, c.type, false), 0);
    EXPECT_EQ(api->effectPosition(mem::kEffect, uint32_t(c.word), unit), c.position)
        << "type " << c.type << " word " << c.word;
    EXPECT_EQ(api->otherEffectWord(uint32_t(c.word), unit), c.other)
        << "type " << c.type << " word " << c.word;
  }
}

// A value of two words (a delay of the loaded type) is written and read whole through the
// engine; each word of the model holds a part of it.
TEST_F(RoadTest, AnEffectValueOfTwoWordsReadsWhole) {
  const int unit = 1, type = 41, word = 21;
  mem::CElement* effect = api->mixerMemory()->GetElement(mem::kEffect);
  ASSERT_EQ(effect->SetIndParamCoreComp(uint32_t(unit), mem::kEffectType, type, false), 0);
  mem::FX_ADR2POS first{}, second{};
  const mem::FX_MEMAPI_ADR a{mem::kEffect, uint32_t(word)}, b{mem::kEffect, uint32_t(word + 1)};
  ASSERT_EQ(mem::fx_cnvAdrToDispPos(type, &a, &first), 1);
  ASSERT_EQ(mem::fx_cnvAdrToDispPos(type, &b, &second), 1);
  ASSERT_EQ(first.first, second.first) << "the two words of one value";
  CountingObserver other;
  api->registerObserver(&other, key(mem::kEffect, word + 1, unit));
  const long whole = 100000;
  ASSERT_LE(whole, api->getIndParamMax(mem::kEffect, uint32_t(word), unit));
  ASSERT_EQ(api->setIndParamAndDirty(mem::kEffect, uint32_t(word), unit, whole,
                                     api->dirtyAllFlags()),
            0);
  EXPECT_EQ(api->getIndParam(mem::kEffect, uint32_t(word), unit, 0), whole);
  EXPECT_NE(api->getIndParamDirectMemAPI(mem::kEffect, uint32_t(word), unit, 0), whole)
      << "a word holds a part";
  settle();
  EXPECT_GE(other.calls, 1) << "the other word's observers are told";
  // Also where the other word's part stays as it was: only the written word carries a mark.
  const long otherPart = api->getIndParamDirectMemAPI(mem::kEffect, uint32_t(word + 1), unit, 0);
  bool found = false;
  for (const long step : {1L, 128L, 1024L, 16384L, 65536L}) {
    if (whole + step > api->getIndParamMax(mem::kEffect, uint32_t(word), unit)) break;
    const int before = other.calls;
    ASSERT_EQ(api->setIndParamAndDirty(mem::kEffect, uint32_t(word), unit, whole + step,
                                       api->dirtyAllFlags()),
              0);
    settle();
    if (api->getIndParamDirectMemAPI(mem::kEffect, uint32_t(word + 1), unit, 0) == otherPart) {
      found = true;
      EXPECT_GT(other.calls, before) << "told with its part unchanged, step " << step;
      break;
    }
    ASSERT_EQ(
        api->setIndParamAndDirty(mem::kEffect, uint32_t(word), unit, whole, api->dirtyAllFlags()),
        0);
    settle();
  }
  EXPECT_TRUE(found) << "a step that leaves the other word's part";
}

}  // namespace
