// The memory API as the host creates it: the model at its factory values, the names, the page
// size, the pair order, the sample rate without a console, the automix guard, string tables,
// the reset, channel copy and paste.
#include "hub_fixture.h"

#include <memapi/mem_api_task.h>
#include <memapi/prompter.h>
#include <memapi/transport.h>

#include <memory/automix_library.h>
#include <memory/channel_copy.h>
#include <memory/effect_disp.h>
#include <memory/element.h>
#include <memory/element_ids.h>
#include <memory/mixer_memory.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMutexLocker>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

using hubtest::TestMemAPI;

using HubTest = hubtest::HubFixture;

// The name lookup's use count.
int lookupUses() {
  // AddRef is what reports the count, so the helper takes a use of its own, gives it back and
  // leaves it out of the answer: with one memory API alive AddRef gives 2 and the result is 1.
  const int count = memapi::NS_LookupUtility::AddRef();
  memapi::NS_LookupUtility::Release();
  return count - 1;
}

// Every stored value of every element and channel, in element order.
std::vector<int32_t> allValues(mem::CMixerMemory& mixer) {
  // The values go into one flat row without marks between elements, parameters or channels. Two
  // results therefore compare place by place only between models of the same layout, and a
  // difference shows a position, not the element it belongs to.
  std::vector<int32_t> values;
  for (uint32_t g = 0; g < mixer.GetNumElements(); ++g) {
    mem::CElement* e = mixer.GetElement(g);
    for (uint32_t p = 0; p < e->GetNumParams(); ++p)
      for (uint32_t c = 0; c < e->GetNumChannels(); ++c) values.push_back(e->GetIndParam(c, p));
  }
  return values;
}

TEST_F(HubTest, AFreshInstanceHoldsTheFactoryModelWithTheSampleRatePreset) {
  std::unique_ptr<TMemAPIBasic> basic(MemAPIBasicInstance(nullptr));
  auto& api = static_cast<TMemAPI&>(*basic);

  // The expected model is built without a memory API: the factory steps first, then the one stored
  // value in which a created instance differs, kCurrentFs at 1. Any other value that construction
  // changed would make the two rows unequal.
  mem::CMixerMemory reference;
  reference.Initialize();
  reference.PowerOnReset();
  mem::fx_comnInit(reference.GetElementArray(), reference.GetLibraryArray());
  (void)reference.GetElement(mem::kBackupCurrentFs)
      ->SetIndParamCoreComp(0, mem::kCurrentFs, 1, false);
  EXPECT_EQ(allValues(*api.mixerMemory()), allValues(reference));

  EXPECT_EQ(api.getIndParam(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 0), 1);
  EXPECT_FALSE(api.documentDirty());
  EXPECT_FALSE(api.documentSaved());
  // The preset is shown, never sent; nothing else carries a mark.
  for (int g = 0; g < api.getNumElements(); ++g) {
    const auto global = static_cast<unsigned long>(g);
    EXPECT_FALSE(api.getElementDirty(global, api.mdFlags())) << g;
    // With all flags asked for, the element that holds the preset is passed over, since showing
    // the preset may leave marks on it. The check with mdFlags just above still covers it.
    if (g != mem::kBackupCurrentFs) {
      EXPECT_FALSE(api.getElementDirty(global, api.dirtyAllFlags())) << g;
    }
  }
}

TEST_F(HubTest, ConstructionLeavesNothingDirtyAndRegistersTheFileKinds) {
  // Unlike the instance from MemAPIBasicInstance in the test before, this one may carry no mark
  // even on kBackupCurrentFs, so the loop below makes no exception.
  TestMemAPI api;
  for (int g = 0; g < api.getNumElements(); ++g)
    EXPECT_FALSE(api.getElementDirty(static_cast<unsigned long>(g), api.dirtyAllFlags())) << g;
  EXPECT_EQ(api.getNumElements(), 416);
  EXPECT_EQ(api.objectName(), "Sorvik");
  EXPECT_EQ(api.moduleName(), "Sorvik");
  EXPECT_EQ(api.hostAppName(), "Sorvik");
  EXPECT_EQ(api.smartMediaFileFormatExtension(), ".VZX");
  EXPECT_EQ(api.extensions(), (QStringList{".JXE", ".VZX"}));
  EXPECT_EQ(api.descriptions(), (QStringList{"Editor File", "Console File"}));
  EXPECT_EQ(api.defaultExt(), ".JXE");
  // An absolute count, shared by the whole process: it is 1 only while this memory API is the sole
  // user, so an instance left alive by an earlier test would show here.
  EXPECT_EQ(lookupUses(), 1);
  EXPECT_NE(api.autoMixLibrary(), nullptr);
  EXPECT_NE(api.effectDisp(), nullptr);
}

TEST_F(HubTest, TheNameLookupIsHeldForTheLifeOfTheMemoryAPI) {
  // Taken as a difference, so that the test holds whatever else uses the lookup at the time.
  const int before = lookupUses();
  {
    TestMemAPI api;
    EXPECT_EQ(lookupUses(), before + 1);
  }
  EXPECT_EQ(lookupUses(), before);
}

TEST_F(HubTest, ComponentNameIsTheWorkspaceWindowsTitleOrTheModule) {
  TestMemAPI api;
  EXPECT_EQ(api.componentName(), "Sorvik");
  QMainWindow host;
  auto* area = new QMdiArea;
  host.setCentralWidget(area);
  // A workspace alone does not change the name: while the window around it has no title, the
  // module's name stands in.
  api.assignContext(area);
  EXPECT_EQ(api.componentName(), "Sorvik");
  host.setWindowTitle("Session 12");
  EXPECT_EQ(api.componentName(), "Session 12");
  delete area;  // the host removed its page: the guarded workspace reads as gone
  EXPECT_EQ(api.workspace(), nullptr);
  EXPECT_EQ(api.componentName(), "Sorvik");
}

TEST_F(HubTest, TheMixerSizeIsRememberedOnlyWhenBothSidesAreValid) {
  TestMemAPI api;
  EXPECT_EQ(api.editor_mixer_size(), QSize(996, 716));
  struct Case {
    QSize given, remembered;
  };
  // One memory API takes all the cases in turn, so their order matters. The last comes after 800 x
  // 600 was remembered and still expects 996 x 716: a size with both sides invalid brings back the
  // default instead of keeping the latest size.
  const Case cases[] = {{{800, -1}, {996, 716}},
                        {{-1, 600}, {996, 716}},
                        {{800, 600}, {800, 600}},
                        {{-1, -1}, {996, 716}}};
  for (const Case& c : cases) {
    api.change_editor_mixer_size(c.given);
    EXPECT_EQ(api.editor_mixer_size(), c.remembered)
        << c.given.width() << " x " << c.given.height();
  }
}

TEST_F(HubTest, PairOrderOfTheInputChannels) {
  TestMemAPI api;
  struct Case {
    int channel;
    bool toPairOrder;
    int block0, block1, expected;
  };
  // With block0 set, inputs 0 to 15 go to the even places and 16 to 31 to the odd ones: 15 gives 2
  // * 15 = 30, and 17 gives 2 * (17 - 16) + 1 = 3. The way back halves the place and adds 16 for
  // an odd one, so 3 gives 1 + 16 = 17. With block0 clear an input stays where it is, even when
  // block1 is set (5 stays 5), and channels from 32 on are unchanged in both directions.
  const Case cases[] = {
      {17, true, 1, 0, 3},  {3, false, 1, 0, 17},  {17, true, 0, 0, 17}, {0, true, 1, 0, 0},
      {15, true, 1, 0, 30}, {16, true, 1, 0, 1},   {31, true, 1, 0, 31}, {30, false, 1, 0, 15},
      {1, false, 1, 0, 16}, {31, false, 1, 0, 31}, {32, true, 1, 1, 32}, {40, false, 1, 1, 40},
      {73, true, 1, 1, 73}, {5, true, 0, 1, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(api.translatePairCh(c.channel, c.toPairOrder, c.block0, c.block1), c.expected)
        << c.channel << (c.toPairOrder ? " to pairs" : " from pairs");
  // Going there and back over all 32 inputs shows that no two channels share a place, which the
  // chosen cases above cannot show alone.
  for (int ch = 0; ch < 32; ++ch)
    EXPECT_EQ(api.translatePairCh(api.translatePairCh(ch, true, 1, 0), false, 1, 0), ch);
}

TEST_F(HubTest, SampleRateFollowsTheWordClockMasterWithoutAConsole) {
  TestMemAPI api;
  struct Case {
    long master, fs;
  };
  // Masters 0 to 3 give the rate of the same number, while 6 and 7 give rate 1. Master 7 follows
  // master 3 on purpose of the check: the rate must go from 3 to 1, so a call that left the old
  // rate standing would fail.
  mem::CElement* dio = api.mixerMemory()->GetElement(mem::kSetupDIOParam);
  for (auto c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 1}, Case{1, 1}, Case{6, 1}}) {
    // As the console reports it: its own procs do not refuse the sources it offers.
    ASSERT_EQ(dio->SetIndParamCoreComp(0, mem::kDIOWcMaster, int32_t(c.master), false), 0);
    api.setupSampleFreq();
    EXPECT_EQ(api.getIndParam(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 0), c.fs)
        << "master " << c.master;
  }
  // Online with the console present, the console's own rate stands.
  ASSERT_EQ(dio->SetIndParamCoreComp(0, mem::kDIOWcMaster, 0, false), 0);
  // The last case left the rate at 1, and master 0 would give 0 as in the first case. A rate still
  // at 1 after the call therefore shows that it was left alone.
  api.m_hardOnline = true;
  api.setupSampleFreq();
  EXPECT_EQ(api.getIndParam(mem::kBackupCurrentFs, mem::kCurrentFs, 0, 0), 1);
}

TEST_F(HubTest, ActionsAreRefusedWithAWarningOnlyDuringOnlineAutomixPlayback) {
  TestMemAPI api;
  auto prompter = std::make_unique<TScriptedPrompter>();
  // The reference is taken before the pointer is moved away and stays usable only as long as the
  // memory API keeps this prompter.
  TScriptedPrompter& questions = *prompter;
  api.setPrompter(std::move(prompter));

  EXPECT_TRUE(api.actionPossible());
  api.setAutomixRunning(true);
  // Playback alone does not refuse an action; the memory API must be online as well, which the
  // next block adds.
  api.m_online = false;
  EXPECT_TRUE(api.actionPossible());
  EXPECT_TRUE(questions.questions().empty());

  api.m_online = true;
  EXPECT_FALSE(api.actionPossible());
  ASSERT_EQ(questions.questions().size(), 1u);
  const auto& q = questions.questions().front();
  EXPECT_EQ(q.kind, TPrompter::Kind::Warning);
  EXPECT_EQ(q.caption, "Sorvik");
  EXPECT_EQ(q.text,
            "This operation is not allowed during Automix Playback.\n\n"
            "Please wait until the Automix is done.");
  EXPECT_EQ(api.modalDialogCount(), 0);  // raised only while the box was up

  // Off the GUI thread no box can be shown: the refusal stands without one.
  bool possible = true;
  // The flag starts as true, so a false can only come from the call, and the join makes it
  // readable here. The question count below must stay at the 1 from the refusal before.
  std::thread([&] { possible = api.actionPossible(); }).join();
  EXPECT_FALSE(possible);
  EXPECT_EQ(questions.questions().size(), 1u);
}

// Automix playback is the state of the page it was reported on: a new page starts without it,
// the same page given again keeps it.
TEST_F(HubTest, ANewWorkspaceStartsWithoutAutomixPlayback) {
  TestMemAPI api;
  QMainWindow host;
  auto* first = new QMdiArea;
  host.setCentralWidget(first);
  api.setAutomixRunning(true);
  api.assignContext(first);
  EXPECT_FALSE(api.automixRunning());
  // Assigning the first page has just cleared the state, so it is raised again before the same
  // page is given a second time.
  api.setAutomixRunning(true);
  api.assignContext(first);
  EXPECT_TRUE(api.automixRunning());
  // Giving up the page counts as a change of page too and ends the playback state.
  api.assignContext(nullptr);
  EXPECT_FALSE(api.automixRunning());
}

// A console model with two string tables, to check the listing over them.
class StringTableMemAPI : public TestMemAPI {
 public:
  using TMemAPI::stringTable;
  const char* const* stringTable(int table) const override {
    // The table is longer than its list of names: a null at 3 and a further text at 4, neither of
    // which may turn up in the listing.
    static const char* const names[] = {"NONE", "CH1", "CH2", nullptr, "Table 7"};
    return table == 7 ? names : nullptr;
  }
  int maxStringIndex(int table) const override { return table == 7 ? 3 : 0; }
  int getDisplayStringForValue(int, int table, QString& text, QPixmap&, int value,
                               unsigned long) const override {
    // Meant for table 7 alone: stringTable gives null for other tables, and the entry is taken
    // without a check.
    text = QString::fromLatin1(stringTable(table)[value]);
    return 1;
  }
};

TEST_F(HubTest, StringTablesAreListedThroughTheDisplayStrings) {
  StringTableMemAPI api;
  // The list starts with an entry of its own to tell the outcomes apart: an unknown table answers
  // false and leaves "kept" in place, a known one replaces the contents instead of adding to them.
  QStringList list{"kept"};
  EXPECT_FALSE(api.stringTable(8, list));
  EXPECT_EQ(list, QStringList{"kept"});
  EXPECT_TRUE(api.stringTable(7, list));
  EXPECT_EQ(list, (QStringList{"NONE", "CH1", "CH2"}));
}

TEST_F(HubTest, ResetReturnsTheFactoryStateDropsPendingFetchesAndGoesStereo) {
  TestMemAPI api;
  (void)api.setIndParam(mem::kInputFader, mem::kFader, 4, 100, api.dirtyAllFlags(), kPostToConsole);
  QVariant surround(1);
  (void)api.preferences().setProperty(TSystemPreferences::kSoundMode, surround);
  api.m_externStack.push_back(std::make_unique<TSyncSelection>());
  // A minute is far longer than the test runs, so a timer found stopped afterwards was stopped by
  // the reset and did not simply run out.
  api.m_externTimer->start(60000);
  api.setInternalLayer(2);
  mem::CAutomixLibrary& automix = *api.autoMixLibrary();
  const auto indexTable = [](mem::CAutomixLibrary& library) {
    std::vector<uint8_t> table(library.GetLibIndexTableSize());
    EXPECT_EQ(library.GetLibIndexTable(table.data(), uint32_t(table.size())), mem::kOk);
    return table;
  };
  mem::CAutomixLibrary factoryAutomix;
  // Slots are swapped and the tables compared before the reset; without that difference the later
  // check for equal tables would pass even if the reset never touched the automix library.
  ASSERT_EQ(automix.SwapLibrary(3, 6, 1), mem::kOk);
  ASSERT_NE(indexTable(automix), indexTable(factoryAutomix));
  // The spies are attached after the sound mode was set to 1, so the counts of one below belong to
  // the reset alone.
  QSignalSpy modes(&api, &TMemAPIBasic::surroundModeChanged);
  QSignalSpy stereo(&api, &TMemAPIBasic::stereoModeActivated);

  api.reset2defaults();

  // No sample rate is set on this reference, unlike the one for a created instance: a reset gives
  // the plain factory value for kCurrentFs too.
  mem::CMixerMemory reference;
  reference.Initialize();
  reference.PowerOnReset();
  mem::fx_comnInit(reference.GetElementArray(), reference.GetLibraryArray());
  EXPECT_EQ(allValues(*api.mixerMemory()), allValues(reference));
  for (int g = 0; g < api.getNumElements(); ++g)
    EXPECT_FALSE(api.getElementDirty(static_cast<unsigned long>(g), api.dirtyAllFlags())) << g;
  EXPECT_TRUE(api.m_externStack.empty());
  EXPECT_FALSE(api.m_externTimer->isActive());
  EXPECT_EQ(api.internalLayer(), 0);
  EXPECT_EQ(indexTable(automix), indexTable(factoryAutomix)) << "the automix slots in order";
  EXPECT_EQ(api.preferences().getProperty(TSystemPreferences::kSoundMode).toInt(), 0);
  ASSERT_EQ(modes.count(), 1);
  EXPECT_EQ(modes.at(0).at(0).value<ESoundSelector>(), kSoundStereo);
  EXPECT_EQ(stereo.count(), 1);
}

// A reset made off the GUI thread gives the first layer at once, before the GUI thread follows
// the console's layer again.
TEST_F(HubTest, AResetOnAnotherThreadReturnsToTheFirstLayerAtOnce) {
  TestMemAPI api;
  // Work posted by the construction is run off first, so that it cannot change the layer set next.
  hubtest::runPosted();
  api.setInternalLayer(2);
  int layer = -1;
  // The GUI thread waits in the join and runs no events meanwhile. A layer of 0 read on the other
  // thread thus comes from the reset itself and not from work it posted; the starting -1 would
  // show a read that never happened.
  std::thread([&] {
    api.reset2defaults();
    layer = api.internalLayer();
  }).join();
  EXPECT_EQ(layer, 0);
}

// A new session resets the model and the memory API's own notifiers: the console's layer keys
// and the parameters that empty the undo history must be followed afterwards as before.
TEST_F(HubTest, TheOwnNotifiersFollowTheConsoleAgainAfterAReset) {
  TestMemAPI api;
  ASSERT_TRUE(hubtest::runUntil([&] { return api.memApiTask() != nullptr; }));
  api.reset2defaults();
  ASSERT_TRUE(hubtest::runUntil([&] { return api.memApiTask() != nullptr; }));
  {
    // The change is written under the model lock, as the dispatch is running by now. The block
    // releases the lock before the wait below, which depends on the change being carried on to the
    // memory API.
    QMutexLocker guard(&api.modelLock());
    (void)api.setIndParamAndDirty(mem::kBackupKeySelect, mem::kKeySelectLayer, ~0, 2,
                                  api.dirtyAllWOmdFlags());
  }
  EXPECT_TRUE(hubtest::runUntil([&] { return api.internalLayer() == 2; }))
      << "the console's layer reaches the memory API after a reset";
}

TEST_F(HubTest, TheChangeDispatchStartsThroughTheGuiThreadAfterConstruction) {
  TestMemAPI api;
  EXPECT_EQ(api.memApiTask(), nullptr);  // created by the GUI thread's next round
  ASSERT_TRUE(hubtest::runUntil([&] { return api.memApiTask() != nullptr; }));
  EXPECT_TRUE(api.memApiTask()->isRunning());
}

TEST_F(HubTest, PreloadingMakesOneObjectOnTheGuiThreadAndDropsIt) {
  TestMemAPI api;
  int made = 0;
  // The guarded pointer turns null when the object is deleted. It is null before the object is
  // made as well, which is why the wait below asks for made == 1 together with an empty pointer.
  QPointer<QObject> preloaded;
  bool onGuiThread = false;
  TMemAPIBasic::setPreloadFactory([&]() -> QObject* {
    ++made;
    onGuiThread = mainThreadRunning();
    preloaded = new QObject;
    return preloaded;
  });
  std::thread host([&] { api.preloadResources(); });
  host.join();
  EXPECT_EQ(made, 0) << "posted, not run on the caller's thread";
  ASSERT_TRUE(hubtest::runUntil([&] { return made == 1 && !preloaded; }));
  EXPECT_TRUE(onGuiThread);
  // The factory is static and refers to this test's local variables, so it must be taken out
  // before they go.
  TMemAPIBasic::setPreloadFactory(nullptr);
}

TEST_F(HubTest, PastingWithoutACopyChangesNothing) {
  TestMemAPI api;
  EXPECT_FALSE(api.hasChannelCopyBuffer());
  const long before = api.getIndParam(mem::kInputFader, mem::kFader, 5, 0);
  EXPECT_EQ(api.pasteChannel(5), memapi::kResultFailure);
  EXPECT_EQ(api.getIndParam(mem::kInputFader, mem::kFader, 5, 0), before);
}

TEST_F(HubTest, AChannelCopiedIsPastedMarkedChangedButNotSentWhileOffline) {
  TestMemAPI api;
  auto* transport = new TCapturingTransport;
  api.assignTransport(transport);
  (void)api.setIndParam(mem::kInputFader, mem::kFader, 3, 600, api.dirtyAllFlags(), kPostToConsole);
  (void)api.setIndParam(mem::kInputChannelOn, 0, 3, 0, api.dirtyAllFlags(), kPostToConsole);
  ASSERT_EQ(api.copyChannel(3), 0);
  EXPECT_TRUE(api.hasChannelCopyBuffer());
  // The marks left by the two settings above are cleared, so that a mark found after the paste was
  // made by the paste.
  for (int g = 0; g < api.getNumElements(); ++g)
    (void)api.mixerMemory()->GetElement(uint32_t(g))->ResetAllParamDirty(api.dirtyAllFlags());

  EXPECT_EQ(api.pasteChannel(5), 0);
  EXPECT_EQ(api.getIndParam(mem::kInputFader, mem::kFader, 5, 0), 600);
  EXPECT_EQ(api.getIndParam(mem::kInputChannelOn, 0, 5, 0), 0);
  // The paste marks the fader for display but not for the console. The transport's count covers
  // the whole test, so the settings made with kPostToConsole before the copy sent nothing either.
  EXPECT_TRUE(api.getIndParamDirty(mem::kInputFader, mem::kFader, 5, api.lcdFlags(), 0));
  EXPECT_FALSE(api.getIndParamDirty(mem::kInputFader, mem::kFader, 5, api.mdFlags(), 0));
  EXPECT_EQ(transport->count(), 0u);
}

}  // namespace
