// The undo history of parameter edits: entries made from controls, filing with its limit and
// the replacement of an identical entry, undo and redo with their counter-entries, emptying from
// any thread; and the clipboard's ownership.
#include "hub_fixture.h"

#include <memapi/notifiers.h>
#include <memapi/param_info.h>

#include <memory/element_ids.h>
#include <memory/param_ids.h>

#include <QBuffer>
#include <QDataStream>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

class UndoTest : public hubtest::HubFixture {
 protected:
  void SetUp() override { api = std::make_unique<hubtest::TestMemAPI>(); }
  void TearDown() override {
    faders.clear();
    api.reset();
    hubtest::HubFixture::TearDown();
  }

  // A control on the fader of an input channel.
  CSimpleNotifier& fader(int channel) {
    auto n = std::make_unique<CSimpleNotifier>();
    n->setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
    n->assignServer(api.get(), channel);
    faders.push_back(std::move(n));
    return *faders.back();
  }
  long value(int channel) const {
    return api->getIndParam(mem::kInputFader, mem::kFader, channel, 0);
  }
  // An edit as a window makes it: the entry first, then the change.
  int edit(CSimpleNotifier& control, long v) {
    const int filed = api->pushUndoObject(api->save4undo(&control, 0), true, true, false);
    (void)api->setIndParam(mem::kInputFader, mem::kFader, control.channel(), v,
                           api->dirtyAllFlags(), kPostToConsole);
    return filed;
  }
  size_t undos() { return api->undoData()->size(); }
  size_t redos() { return api->redoData()->size(); }

  std::unique_ptr<hubtest::TestMemAPI> api;
  std::vector<std::unique_ptr<CSimpleNotifier>> faders;
};

QByteArray record(int32_t channel, int8_t type, int16_t element, int8_t param, int32_t value) {
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  (void)TParamInfoWriter(TParamInfo{element, uint8_t(param), uint8_t(type), channel, value}, &s);
  return bytes;
}

QBuffer* entryOf(const QByteArray& bytes) {
  auto* entry = new QBuffer;
  entry->setData(bytes);
  return entry;
}

TEST_F(UndoTest, AnEntryHoldsTheControlsRecordsAndUndoAndRedoWalkTheValuesBack) {
  CSimpleNotifier& f3 = fader(3);
  const long start = value(3);
  std::unique_ptr<QBuffer> saved(api->save4undo(&f3, 0));
  EXPECT_EQ(saved->data(), record(3, 1, mem::kInputFader, mem::kFader, int32_t(start)));

  QSignalSpy changes(api.get(), &TMemAPIBasic::undoStackChange);
  EXPECT_EQ(edit(f3, 100), 1);
  EXPECT_EQ(edit(f3, 200), 1);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(changes.last(), (QList<QVariant>{true, false}));
  api->doUndo();
  EXPECT_EQ(value(3), 100);
  EXPECT_EQ(changes.last(), (QList<QVariant>{false, false}));
  api->doUndo();
  EXPECT_EQ(value(3), start);
  EXPECT_EQ(undos(), 0u);
  EXPECT_EQ(redos(), 2u);
  api->doUndo();  // nothing left to undo
  EXPECT_EQ(value(3), start);
  api->doRedo();
  EXPECT_EQ(value(3), 100);
  api->doRedo();
  EXPECT_EQ(value(3), 200);
  api->doRedo();
  EXPECT_EQ(value(3), 200);
  EXPECT_EQ(undos(), 2u);
  EXPECT_EQ(redos(), 0u);
}

TEST_F(UndoTest, PressingAControlTwiceWithoutAChangeFilesOneEntry) {
  CSimpleNotifier& f = fader(1);
  EXPECT_EQ(api->pushUndoObject(api->save4undo(&f, 0), true, true, false), 1);
  EXPECT_EQ(api->pushUndoObject(api->save4undo(&f, 0), true, true, false), 0);
  EXPECT_EQ(undos(), 1u);
  // The edit that follows still starts from that value; the next one from another.
  EXPECT_EQ(edit(f, 77), 0);
  EXPECT_EQ(edit(f, 78), 1);
  EXPECT_EQ(undos(), 2u);
  // The same bytes filed for redo go on the redo stack and leave the undo stack as it is.
  EXPECT_EQ(api->pushUndoObject(api->save4undo(&f, 0), true, true, false), 1);
  EXPECT_EQ(api->pushUndoObject(api->save4undo(&f, 0), false, false, false), 1);
  EXPECT_EQ(undos(), 3u);
  EXPECT_EQ(api->redoData()->size(), 1u);
}

TEST_F(UndoTest, TheOldestOf1025EditsIsDropped) {
  CSimpleNotifier& f = fader(2);
  QSignalSpy rebuilt(api.get(), &TMemAPIBasic::undoStackRebuild);
  const auto valueOfEdit = [](int i) { return long(i % 1000 + 1); };
  for (int i = 1; i <= 1025; ++i) ASSERT_EQ(edit(f, valueOfEdit(i)), 1) << "edit " << i;
  EXPECT_EQ(undos(), TMemAPIBasic::kMaxUndoEntries);
  EXPECT_EQ(rebuilt.count(), 1);
  for (int i = 0; i < 1030; ++i) api->doUndo();
  EXPECT_EQ(value(2), valueOfEdit(1));  // the first edit can no longer be undone
  EXPECT_EQ(redos(), TMemAPIBasic::kMaxUndoEntries);
}

TEST_F(UndoTest, ANewEditEmptiesTheRedoStackButARedoDoesNot) {
  CSimpleNotifier& f = fader(4);
  for (long v : {10, 20, 30}) edit(f, v);
  api->doUndo();
  api->doUndo();
  api->doUndo();
  EXPECT_EQ(redos(), 3u);
  QSignalSpy flushed(api.get(), &TMemAPIBasic::undoStackFlushRedo);
  api->doRedo();  // its counter-entry goes on the undo stack; the redo stack keeps the rest
  EXPECT_EQ(undos(), 1u);
  EXPECT_EQ(redos(), 2u);
  EXPECT_EQ(flushed.count(), 0);
  EXPECT_EQ(value(4), 10);
  edit(f, 55);
  EXPECT_EQ(redos(), 0u);
  EXPECT_EQ(flushed.count(), 1);
  api->doRedo();
  EXPECT_EQ(value(4), 55);
}

// Undoing the channel selection tells the channel selected; undoing another key of the same
// element (the layer) tells none.
TEST_F(UndoTest, UndoingTheChannelSelectionTellsTheChannel) {
  hubtest::runPosted();
  struct Case {
    const char* address;
    int signals;
  };
  for (const Case c : {Case{"00kBackupKeySelect/kKeySelectSelCh", 1},
                       Case{"00kBackupKeySelect/kKeySelectLayer", 0}}) {
    CSimpleNotifier control;
    control.setNamedAddress(QString::fromLatin1(c.address));
    control.assignServer(api.get(), 0);
    (void)api->pushUndoObject(api->save4undo(&control, 0), true, true, false);
    control.setValue(control.getValue() == 1 ? 2 : 1);
    hubtest::runPosted();
    QSignalSpy changed(api.get(), &TMemAPIBasic::channelChanged);
    api->doUndo();
    hubtest::runPosted();
    EXPECT_EQ(changed.count(), c.signals) << c.address;
  }
}

TEST_F(UndoTest, AnEntryOfSeveralControlsEndsAtTheFirstMissingOne) {
  CSimpleNotifier& a = fader(5);
  CSimpleNotifier& b = fader(6);
  CSimpleNotifier& c = fader(7);
  TMemProxy* gap[] = {&a, nullptr, &b};
  std::unique_ptr<QBuffer> first(api->save4undo(gap, 3, 0));
  EXPECT_EQ(first->data(), record(5, 1, mem::kInputFader, mem::kFader, int32_t(value(5))));
  TMemProxy* all[] = {&a, &b, &c};
  std::unique_ptr<QBuffer> three(api->save4undo(all, 3, 0));
  EXPECT_EQ(three->size(), 36);
  // Applied back as one step, and undone as one.
  const long before[] = {value(5), value(6), value(7)};
  (void)api->pushUndoObject(std::move(three), true, true, false);
  for (int ch : {5, 6, 7})
    (void)api->setIndParam(mem::kInputFader, mem::kFader, ch, 300 + ch, api->dirtyAllFlags(),
                           kPostToConsole);
  api->doUndo();
  EXPECT_EQ(value(5), before[0]);
  EXPECT_EQ(value(6), before[1]);
  EXPECT_EQ(value(7), before[2]);
  api->doRedo();
  EXPECT_EQ(value(6), 306);
}

TEST_F(UndoTest, RecordsNothingCanApplyAreSkippedAndTheOthersStillApply) {
  // A record of an element type the console does not have, a cut record after a whole one.
  const QByteArray bytes = record(4, 9, 3, 0, 5) +
                           record(8, 1, mem::kInputFader, mem::kFader, 321) +
                           record(9, 1, mem::kInputFader, mem::kFader, 654).left(7);
  const long before = value(8);
  (void)api->pushUndoObject(entryOf(bytes), true, true, false);
  api->doUndo();
  EXPECT_EQ(value(8), 321);
  EXPECT_NE(value(9), 654);
  ASSERT_EQ(redos(), 1u);
  EXPECT_EQ(api->redoData()->back()->data(),
            record(8, 1, mem::kInputFader, mem::kFader, int32_t(before)));
  // A null entry is no entry.
  EXPECT_EQ(api->pushUndoObject(nullptr, true, true, false), 0);
  EXPECT_EQ(undos(), 0u);
}

TEST_F(UndoTest, KillUndoFromAnotherThreadWaitsForTheGuiThread) {
  CSimpleNotifier& f = fader(10);
  edit(f, 1);
  edit(f, 2);
  api->doUndo();
  QSignalSpy rebuilt(api.get(), &TMemAPIBasic::undoStackRebuild);
  std::thread worker([&] {
    api->killUndo();
    api->killUndo();  // a burst is one call on the GUI thread
  });
  worker.join();
  EXPECT_EQ(undos(), 1u);
  EXPECT_EQ(redos(), 1u);
  EXPECT_EQ(rebuilt.count(), 0);
  hubtest::runPosted();
  EXPECT_EQ(undos(), 0u);
  EXPECT_EQ(redos(), 0u);
  EXPECT_EQ(rebuilt.count(), 1);
  // On the GUI thread it empties at once.
  edit(f, 3);
  api->killUndo(0);
  EXPECT_EQ(undos(), 0u);
  EXPECT_EQ(rebuilt.count(), 2);
}

TEST_F(UndoTest, ANewClipboardFreesTheOldOne) {
  auto* first = new QBuffer;
  QPointer<QBuffer> firstAlive(first);
  api->pushClipboard(first);
  api->pushClipboard(first);  // the same buffer again stays
  EXPECT_EQ(api->clipboard(), first);
  auto* second = new QBuffer;
  QPointer<QBuffer> secondAlive(second);
  api->pushClipboard(second);
  EXPECT_TRUE(firstAlive.isNull());
  EXPECT_EQ(api->clipboard(), second);
  api->killClipboard();
  EXPECT_TRUE(secondAlive.isNull());
  EXPECT_EQ(api->clipboard(), nullptr);
}

}  // namespace
