// The memory API's messages to the console: what a library function carries is read from the
// slot as the model holds it, and the simulated console that hears them does what the editor
// did.
#include "link_fixture.h"

#include <memapi/sysex_messages.h>

#include <memory/automix_library.h>
#include <memory/element_ids.h>
#include <memory/library.h>
#include <memory/param_ids.h>
#include <memory/result_codes.h>
#include <memory/scene_memory.h>

#include <gtest/gtest.h>

namespace {

using linktest::Bytes;
using linktest::LinkAPI;

using OutgoingMessagesTest = hubtest::HubFixture;

// Checks what the memory API sends to the console. The first tests put a capturing transport under
// the API, change the model, call a post method and compare the captured bytes with the expected
// message. The last one links an editor to a simulated console and looks at the console's own
// memory after the messages have run. The model is prepared without the send mark, so the messages
// counted come from the post calls alone.
Bytes bytesOf(const QByteArray& a) {
  return Bytes(a.begin(), a.end());
}

class SendingTest : public OutgoingMessagesTest {
 protected:
  void SetUp() override {
    transport = new TCapturingTransport;
    // The API takes ownership of the transport, so the fixture keeps a plain pointer and does not
    // delete it.
    api.assignTransport(transport);
  }
  // Empties the transport as it reads, so each check sees only what was sent since the one before.
  std::vector<Bytes> sent() {
    std::vector<Bytes> out;
    for (const auto& m : transport->messages()) out.push_back(bytesOf(m));
    transport->clear();
    return out;
  }
  LinkAPI api;
  TCapturingTransport* transport = nullptr;
};

TEST_F(SendingTest, LibraryFunctionsCarryTheSlotAsTheModelHoldsIt) {
  mem::CSceneMemory& scene = *api.mixerMemory()->GetSceneMemory();
  ASSERT_EQ(scene.Store(0, 256, 3, api.dirtyAllWOmdFlags()), mem::kOk);
  ASSERT_EQ(scene.SetTitle(3, "Chorus", api.dirtyAllWOmdFlags()), mem::kOk);
  ASSERT_EQ(scene.SetInPatch(3, 2, api.dirtyAllWOmdFlags()), mem::kOk);
  ASSERT_EQ(scene.SetOutPatch(3, 5, api.dirtyAllWOmdFlags()), mem::kOk);
  ASSERT_EQ(scene.SetProtect(3, true, api.dirtyAllWOmdFlags()), mem::kOk);

  memapi::FunctionExtra extra;
  // The title field is 16 characters padded with blanks and has no terminator: six letters and ten
  // spaces.
  std::copy_n("Chorus          ", 16, extra.title.begin());
  extra.protect = true;
  extra.inPatch = 2;
  extra.outPatch = 5;
  for (uint16_t code :
       {memapi::kFuncTitle, memapi::kFuncProtect, memapi::kFuncPatchLinks, memapi::kFuncRecall}) {
    SCOPED_TRACE(code);
    // The call names only the slot and the function. The title, the protection and the patches 2
    // and 5 have to be read from the model for the bytes to match.
    EXPECT_EQ(api.postFunctionRequest(memapi::kLibScene, 0, 0, 3, code), 0);
    EXPECT_EQ(
        sent(),
        std::vector<Bytes>{
            memapi::buildFunctionRequest(0, memapi::kLibScene, 0, 0, 3, code, extra).value()});
  }
  // A library without the function sends nothing and still answers 0.
  EXPECT_EQ(api.postFunctionRequest(memapi::kLibChannel, 0, 0, 3, memapi::kFuncProtect), 0);
  // A caller can therefore not take the answer 0 as proof that a message went out.
  EXPECT_TRUE(sent().empty());
}

TEST_F(SendingTest, IndexTablesPairingAndTimeCode) {
  mem::CSceneMemory& scene = *api.mixerMemory()->GetSceneMemory();
  Bytes table(scene.GetLibIndexTableSize());
  scene.GetLibIndexTable(table.data());
  (void)api.postSetLibIndexTable(memapi::kLibScene);
  (void)api.postSetLibIndexTable(memapi::kLibEQ);  // no index table
  // Two calls give one message: the table as the scene library holds it, and nothing for the
  // library without one.
  EXPECT_EQ(sent(),
            std::vector<Bytes>{memapi::buildSetLibIndexTable(0, memapi::kLibScene, table).value()});

  (void)api.postPairMessage(mem::kBusPair, 2, 3, 1);
  (void)api.postPairMessage(mem::kInputFader, 2, 3, 1);  // not a pair element
  // Channels 2 and 3 go out as 02 and 03; the call with the fader element adds no second message.
  EXPECT_EQ(sent(), (std::vector<Bytes>{
                        {0xF0, 0x43, 0x10, 0x3E, 0x7F, 0x11, 0x01, 0x01, 0x02, 0x01, 0x03, 0xF7}}));

  api.reqTimeCodeCounter(true, nullptr);
  api.reqTimeCodeCounter(false, nullptr);
  // The last data byte is 00 for true and 7F for false.
  EXPECT_EQ(sent(), (std::vector<Bytes>{{0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x22, 0x00, 0xF7},
                                        {0xF0, 0x43, 0x30, 0x3E, 0x0D, 0x22, 0x7F, 0xF7}}));
}

TEST_F(SendingTest, TheDeviceNumberOfEveryMessage) {
  QVariant device(7);
  ASSERT_EQ(api.preferences().setProperty(TSystemPreferences::kDeviceNumber, device), 0);
  (void)api.postParamChangeMIDImsg(mem::kInputFader, mem::kFader, 2, 100);
  api.postParamRequestMIDImsg(mem::kWexlWindow, 0, 0);  // never sent
  const auto messages = sent();
  ASSERT_EQ(messages.size(), 1u);
  // The device number sits in the low half of the third byte: 0x10 with 7 gives 0x17.
  EXPECT_EQ(messages[0][2], 0x17);
  // The editor hears only its own device number.
  const long before = api.value(mem::kInputFader, mem::kFader, 2);
  api.feed(memapi::buildParamChangeMsg(0, mem::kInputFader, mem::kFader, 2, 200).value());
  EXPECT_EQ(api.value(mem::kInputFader, mem::kFader, 2), before);
  // The same change under number 7 is taken, which shows that the one before was dropped for its
  // device number and not for its content.
  api.feed(memapi::buildParamChangeMsg(7, mem::kInputFader, mem::kFader, 2, 200).value());
  EXPECT_EQ(api.value(mem::kInputFader, mem::kFader, 2), 200);
}

// What the editor sends, the simulated console does.
TEST_F(OutgoingMessagesTest, TheSimulatedConsoleDoesWhatTheEditorSent) {
  linktest::EditorAndConsole pair;
  LinkAPI& api = *pair.api;
  (void)api.postParamChangeMIDImsg(mem::kInputFader, mem::kFader, 12, 640);
  mem::CLibraryBase& eq = *api.mixerMemory()->GetLibrary(memapi::kLibEQ);
  // Storing and naming the slot here changes the editor's model only; the console learns of both
  // from the requests below.
  ASSERT_EQ(eq.Store(0, 1, 45, api.dirtyAllWOmdFlags()), mem::kOk);
  ASSERT_EQ(eq.SetTitle(45, "Kick", api.dirtyAllWOmdFlags()), mem::kOk);
  // The console stores its own copy of the slot, then takes the editor's title.
  (void)api.postFunctionRequest(memapi::kLibEQ, 0, 1, 45, memapi::kFuncStore);
  (void)api.postFunctionRequest(memapi::kLibEQ, 0, 0, 45, memapi::kFuncTitle);
  (void)api.postPairMessage(mem::kInputPair, 4, 5, 1);
  // The messages must have been handled before the console's memory is looked at.
  pair.link.settle();
  pair.link.withConsole([](console::CConsoleSim& c) {
    EXPECT_EQ(c.memory().GetElement(mem::kInputFader)->GetIndParam(12, mem::kFader), 640);
    char title[mem::kTitleBufferSize] = {};
    EXPECT_EQ(c.memory().GetLibrary(memapi::kLibEQ)->GetTitle(45, title), mem::kOk);
    EXPECT_EQ(std::string(title, 4), "Kick");
  });
  // The four are the fader, the store, the title and the pairing. The library calls on the
  // editor's side added none.
  EXPECT_EQ(pair.sentToConsole(), 4u);
}

}  // namespace
