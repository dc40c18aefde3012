// The boundary's ids, slot order and wide strings.
#include "com/ole_string.h"

#include <platform/module_interfaces.h>

#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The bytes come back as int so that a failed comparison prints plain numbers instead of
// characters.
std::vector<int> bytesOf(const CFUUIDBytes& id) {
  return {std::begin(id.bytes), std::end(id.bytes)};
}

// The vtable slot of a virtual member: in the ABI of this platform a pointer to a virtual member
// holds 1 + the slot's offset in the table.
template <class C, class F>
std::ptrdiff_t slotOf(F C::*member) {
  // Mirrors the two words of a member pointer in this ABI. ptr holds the function's address or,
  // for a virtual member, 1 + the table offset; adj is the adjustment of this, which plays no part
  // in finding the slot.
  struct Rep {
    std::uintptr_t ptr;
    std::ptrdiff_t adj;
  } rep;
  // An ABI with a member pointer of another size stops the build here, before the copy below could
  // read the wrong bytes.
  static_assert(sizeof member == sizeof rep);
  // The language has no cast from a member pointer to its words, so the representation is copied
  // out bytewise.
  std::memcpy(&rep, &member, sizeof rep);
  // No row of the slot table expects a negative number, so an operation that stops being virtual
  // fails its row.
  if ((rep.ptr & 1) == 0) return -1;  // not virtual
  // With 8-byte pointers, the operation in slot 3 lies at offset 24 and ptr holds 25: (25 - 1) / 8
  // = 3.
  return static_cast<std::ptrdiff_t>((rep.ptr - 1) / sizeof(void*));
}

}  // namespace

TEST(Ids, BytesFollowTheTextMostSignificantFirst) {
  EXPECT_EQ(bytesOf(IID_IUnknown),
            (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}));
  // The leading bytes of IID_IUnknown are all zero and would look the same in either order. Here
  // the bytes differ: an id kept as little-endian integer fields would begin 0xA1, 0xEC, 0x58,
  // 0x09 instead.
  EXPECT_EQ(bytesOf(IID_IMPInitialise),
            (std::vector<int>{0x09, 0x58, 0xEC, 0xA1, 0x67, 0x09, 0x42, 0x67, 0x96, 0x96, 0x33,
                              0xD5, 0x6F, 0xEC, 0x4F, 0x6A}));
  EXPECT_EQ(bytesOf(CLSID_CompIPropertyPage),
            (std::vector<int>{0x29, 0x91, 0x00, 0x86, 0x13, 0xA4, 0x42, 0x15, 0x96, 0x67, 0xE9,
                              0x34, 0x1A, 0x54, 0xB4, 0x39}));
}

TEST(Ids, EveryIdIsDistinct) {
  // An id added to the interfaces is checked only once it is listed here. Two interfaces sharing
  // an id could not be told apart by QueryInterface, which has nothing but the id to choose by.
  const CFUUIDBytes ids[] = {IID_IUnknown,
                             IID_IMPInitialise,
                             IID_IMPEventFilter,
                             IID_IMPPortList,
                             IID_IMPNotificationSink,
                             IID_IMPServices,
                             IID_IPropertyPage,
                             IID_ISpecifyPropertyPages,
                             IID_IConnectionPointContainer,
                             IID_IPersistStream,
                             IID_IMPPortConnect,
                             kMPPortsChangedMessage,
                             CLSID_CompIMPInitialise,
                             CLSID_CompIPropertyPage};
  // Runs over both orders of each pair and over each id against itself, 14 x 14 = 196 comparisons,
  // so IsEqualIID must also find an id equal to itself and give the same answer both ways round.
  for (std::size_t i = 0; i < std::size(ids); ++i)
    for (std::size_t j = 0; j < std::size(ids); ++j)
      EXPECT_EQ(IsEqualIID(ids[i], ids[j]), i == j) << i << " against " << j;
}

TEST(Ids, LoaderIdObjectsCarryTheirBytes) {
  const CFUUID page{IID_IPropertyPage};
  EXPECT_TRUE(IsEqualIID(CFUUIDGetUUIDBytes(&page), IID_IPropertyPage));
  // A null id object reads as sixteen zero bytes, so code that asks for its bytes gets an id that
  // matches no interface instead of a crash.
  EXPECT_EQ(bytesOf(CFUUIDGetUUIDBytes(nullptr)), std::vector<int>(16, 0));
}

// A host built apart from the module calls by slot, so the order is part of the boundary.
TEST(Interfaces, OperationsSitInTheirSlots) {
  struct SlotCase {
    const char* operation;
    std::ptrdiff_t slot;
    std::ptrdiff_t expected;
  };
  // IUnknown's three operations take slots 0 to 2, so an interface's own begin at 3. A first
  // expected slot above 3 means that other virtual members come before it: MPConnectPort in slot 7
  // has four of them ahead, and they have to stay. An operation inserted in the middle moves all
  // later ones: one put between Activate and Deactivate would push Deactivate from 5 to 6 and make
  // a host call the wrong function.
  const SlotCase cases[] = {
      {"QueryInterface", slotOf(&IUnknown::QueryInterface), 0},
      {"AddRef", slotOf(&IUnknown::AddRef), 1},
      {"Release", slotOf(&IUnknown::Release), 2},
      {"IConnectionPointContainer::FindConnectionPoint",
       slotOf(&IConnectionPointContainer::FindConnectionPoint), 3},
      {"IConnectionPoint::Advise", slotOf(&IConnectionPoint::Advise), 3},
      {"IConnectionPoint::Unadvise", slotOf(&IConnectionPoint::Unadvise), 4},
      {"IMPPortList::MPGetPorts", slotOf(&IMPPortList::MPGetPorts), 3},
      {"IMPPortConnect::MPConnectPort", slotOf(&IMPPortConnect::MPConnectPort), 7},
      {"IMPAsyncOutput::MPSendEvents", slotOf(&IMPAsyncOutput::MPSendEvents), 3},
      {"IMPEventQueue::MPFirstEvent", slotOf(&IMPEventQueue::MPFirstEvent), 4},
      {"IMPEventQueue::MPNextEvent", slotOf(&IMPEventQueue::MPNextEvent), 5},
      {"IStream::Read", slotOf(&IStream::Read), 3},
      {"IStream::Write", slotOf(&IStream::Write), 4},
      {"IMPClientProgressHandler::MPProgress", slotOf(&IMPClientProgressHandler::MPProgress), 3},
      {"IMPClientProgressHandler::MPAbort", slotOf(&IMPClientProgressHandler::MPAbort), 4},
      {"IMPInitialise::MPConnect", slotOf(&IMPInitialise::MPConnect), 3},
      {"IMPInitialise::MPDisconnect", slotOf(&IMPInitialise::MPDisconnect), 4},
      {"IPropertyPage::SetPageSite", slotOf(&IPropertyPage::SetPageSite), 3},
      {"IPropertyPage::Activate", slotOf(&IPropertyPage::Activate), 4},
      {"IPropertyPage::Deactivate", slotOf(&IPropertyPage::Deactivate), 5},
      {"IPropertyPage::GetPageInfo", slotOf(&IPropertyPage::GetPageInfo), 6},
      {"IPropertyPage::SetObjects", slotOf(&IPropertyPage::SetObjects), 7},
      {"IPropertyPage::Show", slotOf(&IPropertyPage::Show), 8},
      {"IPropertyPage::Move", slotOf(&IPropertyPage::Move), 9},
      {"IPropertyPage::IsPageDirty", slotOf(&IPropertyPage::IsPageDirty), 10},
      {"IPropertyPage::Apply", slotOf(&IPropertyPage::Apply), 11},
      {"IPropertyPage::Help", slotOf(&IPropertyPage::Help), 12},
      {"IPropertyPage::TranslateAccelerator", slotOf(&IPropertyPage::TranslateAccelerator), 13},
      {"IMPServices::MPRecall", slotOf(&IMPServices::MPRecall), 3},
      {"IMPServices::MPTranslateErrorCode", slotOf(&IMPServices::MPTranslateErrorCode), 4},
      {"IMPServices::MPTerminateRecall", slotOf(&IMPServices::MPTerminateRecall), 5},
      {"IMPServices::MPImageURL", slotOf(&IMPServices::MPImageURL), 6},
      {"IMPServices::MPRecallFeatureSet", slotOf(&IMPServices::MPRecallFeatureSet), 7},
      {"IMPEventFilter::MPOnEvents", slotOf(&IMPEventFilter::MPOnEvents), 3},
      {"IMPEventFilter::MPGetSupportedTimeFormats",
       slotOf(&IMPEventFilter::MPGetSupportedTimeFormats), 4},
      {"IMPEventFilter::MPSetTimeFormat", slotOf(&IMPEventFilter::MPSetTimeFormat), 5},
      {"IPersistStream::GetClassID", slotOf(&IPersistStream::GetClassID), 3},
      {"IPersistStream::IsDirty", slotOf(&IPersistStream::IsDirty), 4},
      {"IPersistStream::Load", slotOf(&IPersistStream::Load), 5},
      {"IPersistStream::Save", slotOf(&IPersistStream::Save), 6},
      {"IPersistStream::GetSizeMax", slotOf(&IPersistStream::GetSizeMax), 7},
      {"IMPNotificationSink::MPNotify", slotOf(&IMPNotificationSink::MPNotify), 3},
      {"ISpecifyPropertyPages::GetPages", slotOf(&ISpecifyPropertyPages::GetPages), 3},
  };
  // EXPECT rather than ASSERT, so that one run names every operation that has moved.
  for (const auto& c : cases) EXPECT_EQ(c.slot, c.expected) << c.operation;
}

// The host and the module read these records straight from memory, so a field that moves breaks a
// host built apart just as a moved slot does.
TEST(Records, FieldsKeepTheirOrder) {
  EXPECT_EQ(offsetof(tagMPQEVENT, type), 0u);
  EXPECT_EQ(offsetof(tagMPQEVENT, cookie), 12u);
  EXPECT_EQ(offsetof(tagMPQEVENT, timeStamp), 24u);
  // Together with data at 40 this leaves length exactly four bytes. Widening it would push the
  // data pointer on and fail the next check.
  EXPECT_EQ(offsetof(tagMPQEVENT, length), 36u);
  EXPECT_EQ(offsetof(tagMPQEVENT, data), 40u);
  EXPECT_EQ(offsetof(tagMPPORTENTRY, id), 4u);
  // Only the order of id and name is held here, not the exact offset of name.
  EXPECT_LT(offsetof(tagMPPORTENTRY, id), offsetof(tagMPPORTENTRY, name));
  EXPECT_EQ(offsetof(tagMPQSTATUS, flags), 24u);
  EXPECT_EQ(offsetof(tagMPMSG, id), 0u);
}

TEST(OleString, IsAZeroEndedMallocCopyInUtf16) {
  struct Case {
    QString text;
    // The expected UTF-16 units, with the closing zero written out as the last one.
    std::vector<unsigned short> units;
  };
  // A null and an empty QString both give a string of just the zero, not a null pointer. In the
  // last row the two UTF-8 bytes of the u-umlaut become the single unit 0xFC, while the last
  // character, U+1D11E, needs a surrogate pair: 0x1D11E - 0x10000 = 0xD11E, whose upper ten bits,
  // 0x34, give 0xD834 and whose lower ten, 0x11E, give 0xDD1E.
  const Case cases[] = {
      {QString(), {0}},
      {QString(""), {0}},
      {QString("Sorvik"), {'S', 'o', 'r', 'v', 'i', 'k', 0}},
      {QString::fromUtf8("Z\xC3\xBCrich \xF0\x9D\x84\x9E"),
       {'Z', 0xFC, 'r', 'i', 'c', 'h', ' ', 0xD834, 0xDD1E, 0}},
  };
  for (const auto& c : cases) {
    unsigned short* s = CreateOLEString(c.text);
    // ASSERT, because the next line reads through the pointer.
    ASSERT_NE(s, nullptr);
    // Takes as many units as the row expects, so the closing zero is compared too. A string that
    // is too long shows up as some other unit in the zero's place.
    EXPECT_EQ(std::vector<unsigned short>(s, s + c.units.size()), c.units) << c.text.toStdString();
    std::free(s);  // the host's way: LeakSanitizer checks it was malloc'ed
  }
}
