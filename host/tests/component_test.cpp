// The factory, reference counting and aggregation of the module's components.
#include "com/com_ptr.h"
#include "com/plugin_factory.h"
#include "components/comp_event_filter.h"
#include "components/comp_initialise.h"
#include "components/comp_notification_sink.h"
#include "components/comp_persist_stream.h"
#include "components/comp_property_page.h"
#include "components/comp_services.h"
#include "components/comp_page_classes.h"
#include "fake_host.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// The object comes back with one reference that the caller has to release, and null stands for a
// type the factory does not answer.
IUnknown* create(const CFUUIDBytes& type) {
  const CFUUID id{type};
  return static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, &id));
}

// The count an object reports, through any of its interfaces.
int countOf(IUnknown* object) {
  // Release answers the count it leaves behind, so a count of 3 goes to 4, back to 3, and 3 is
  // reported. The caller must hold a reference, or the pair would itself delete the object.
  object->AddRef();
  return static_cast<int>(object->Release());
}

// Live objects of each of the seven component classes.
std::vector<int> liveComponents() {
  // The order is fixed because the tests compare whole vectors: the main component and its five
  // inner objects come first and the page last, so one main component alone reads 1, 1, 1, 1, 1,
  // 1, 0.
  return {CompIMPInitialise::liveObjects(),       CompIMPServices::liveObjects(),
          CompIMPEventFilter::liveObjects(),      CompIPersistStream::liveObjects(),
          CompIMPNotificationSink::liveObjects(), CompISpecifyPropertyPages::liveObjects(),
          CompIPropertyPage::liveObjects()};
}
const std::vector<int> kNone(7, 0);

// The order counts: the first two ids lead to the main component itself, and the tests take the
// inner interfaces from index 2 on.
const CFUUIDBytes kMainInterfaces[] = {
    IID_IUnknown,       IID_IMPInitialise,       IID_IMPServices,          IID_IMPEventFilter,
    IID_IPersistStream, IID_IMPNotificationSink, IID_ISpecifyPropertyPages};
// Both the main component and the factory have to refuse these, including the last two, which are
// a message id and a class id rather than interfaces.
const CFUUIDBytes kHostOnlyIds[] = {IID_IMPPortList, IID_IConnectionPointContainer,
                                    IID_IMPPortConnect, kMPPortsChangedMessage,
                                    CLSID_CompIMPInitialise};

IUnknown* query(IUnknown* object, const CFUUIDBytes& iid) {
  // Starting from a non-null value shows whether a refused query really sets the pointer to null;
  // left untouched, it would fail the expectation below.
  LPVOID out = reinterpret_cast<LPVOID>(1);
  const HRESULT rc = object->QueryInterface(iid, &out);
  EXPECT_EQ(rc == S_OK, out != nullptr);
  return rc == S_OK ? static_cast<IUnknown*>(out) : nullptr;
}

// A component of somebody else's that answers IMPInitialise too.
class ForeignInitialise : public FakeObject<IMPInitialise> {
 public:
  ForeignInitialise() : FakeObject<IMPInitialise>(IID_IMPInitialise) {}
  HRESULT MPConnect(IUnknown*, IMPAsyncOutput*, _MPINITIALISE_MODE, ULONG, ULONG*) override {
    return S_OK;
  }
  HRESULT MPDisconnect() override { return S_OK; }
};

}  // namespace

TEST(Factory, AnswersThePageTheMainComponentOrNothing) {
  IUnknown* page = create(IID_IPropertyPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(countOf(page), 1);
  for (const auto& iid : {IID_IUnknown, IID_IPropertyPage}) {
    IUnknown* i = query(page, iid);
    EXPECT_EQ(i, page);
    if (i) i->Release();
  }
  for (const auto& iid : kMainInterfaces) {
    // The page has just answered IUnknown, so only the other ids have to be refused.
    if (IsEqualIID(iid, IID_IUnknown)) continue;
    EXPECT_EQ(query(page, iid), nullptr);
  }
  EXPECT_EQ(page->Release(), 0u);

  IUnknown* main = create(IID_IMPInitialise);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(countOf(main), 1);
  EXPECT_EQ(query(main, IID_IPropertyPage), nullptr);
  for (const auto& iid : kHostOnlyIds) EXPECT_EQ(query(main, iid), nullptr);
  EXPECT_EQ(main->Release(), 0u);

  for (const auto& type : kHostOnlyIds) EXPECT_EQ(create(type), nullptr);
  EXPECT_EQ(create(IID_IUnknown), nullptr);
  EXPECT_EQ(MyFactoryFunction(kCFAllocatorDefault, nullptr), nullptr);
  EXPECT_EQ(liveComponents(), kNone);
}

TEST(Aggregation, EveryInterfaceIsAReferenceOnTheMainComponent) {
  // The counter is global, so the test compares with its value at the start instead of with zero.
  const int componentsBefore = g_cComponents.load();
  IUnknown* main = create(IID_IMPInitialise);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(liveComponents(), (std::vector<int>{1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(g_cComponents.load(), componentsBefore + 1) << "inner objects are not counted";

  std::vector<IUnknown*> held;
  for (const auto& iid : kMainInterfaces) {
    IUnknown* i = query(main, iid);
    ASSERT_NE(i, nullptr);
    held.push_back(i);
    // Besides the factory's reference there is one for each interface held: 2 after the first
    // query and 8 after the seventh.
    EXPECT_EQ(countOf(main), 1 + static_cast<int>(held.size()));
    EXPECT_EQ(countOf(i), countOf(main)) << "an inner interface counts on the main component";
  }
  EXPECT_EQ(held[0], main);
  EXPECT_EQ(held[1], main) << "IMPInitialise is the main component itself";
  for (std::size_t k = 2; k < held.size(); ++k) EXPECT_NE(held[k], main);

  // The factory's reference goes first; the interfaces keep everything alive.
  main->Release();
  for (IUnknown* i : held) {
    // Seven references are left when the loop starts, and the check runs before each release, so
    // in the last round a single inner interface keeps the component alive.
    EXPECT_EQ(CompIMPInitialise::liveObjects(), 1);
    i->Release();
  }
  EXPECT_EQ(liveComponents(), kNone);
  EXPECT_EQ(g_cComponents.load(), componentsBefore);
}

TEST(Aggregation, InnerInterfacesAnswerForTheMainComponent) {
  IUnknown* main = create(IID_IMPInitialise);
  ASSERT_NE(main, nullptr);
  for (std::size_t k = 2; k < std::size(kMainInterfaces); ++k) {
    IUnknown* inner = query(main, kMainInterfaces[k]);
    ASSERT_NE(inner, nullptr);
    IUnknown* initialise = query(inner, IID_IMPInitialise);
    EXPECT_EQ(initialise, main);
    IUnknown* identity = query(inner, IID_IUnknown);
    EXPECT_EQ(identity, main) << "one identity for every interface";
    // A sibling interface is reachable from every inner one.
    IUnknown* sibling = query(inner, kMainInterfaces[2 + (k - 1) % 5]);
    // The index moves on to the next inner interface and wraps round: k = 2 gives 3, and k = 6
    // gives 2 + 5 % 5 = 2, so an interface is never asked for itself.
    EXPECT_NE(sibling, nullptr);
    EXPECT_EQ(query(inner, IID_IPropertyPage), nullptr);
    // The factory's reference and the four interfaces make 5; the refused query for the page
    // interface adds none.
    EXPECT_EQ(countOf(main), 5);
    for (IUnknown* i : {initialise, identity, sibling, inner})
      if (i) i->Release();
  }
  EXPECT_EQ(countOf(main), 1);
  main->Release();
  EXPECT_EQ(liveComponents(), kNone);
}

TEST(Aggregation, AHostHoldingOneInnerInterfaceKeepsTheWholeComponent) {
  IUnknown* main = create(IID_IMPInitialise);
  ASSERT_NE(main, nullptr);
  IUnknown* services = query(main, IID_IMPServices);
  ASSERT_NE(services, nullptr);
  // The reference taken through the services interface is the one left, so from here on the
  // component may only be reached through that pointer.
  EXPECT_EQ(main->Release(), 1u);
  EXPECT_EQ(liveComponents(), (std::vector<int>{1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(services->Release(), 0u);
  EXPECT_EQ(liveComponents(), kNone);
}

TEST(Aggregation, CountsHoldUnderReferencesFromManyThreads) {
  IUnknown* main = create(IID_IMPInitialise);
  ASSERT_NE(main, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < std::size(kMainInterfaces); ++t) {
    threads.emplace_back([main, iid = kMainInterfaces[t]] {
      for (int n = 0; n < 2000; ++n) {
        LPVOID out = nullptr;
        if (main->QueryInterface(iid, &out) != S_OK) return;
        auto* i = static_cast<IUnknown*>(out);
        // Every round takes two references and gives two back, so 7 threads with 2000 rounds each
        // must end at the 1 they started from. The test's own reference stays throughout, so no
        // thread can bring the count to zero.
        i->AddRef();
        i->Release();
        i->Release();
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(countOf(main), 1);
  EXPECT_EQ(main->Release(), 0u);
  EXPECT_EQ(liveComponents(), kNone);
}

TEST(ComPtr, CountsOneReferenceOfItsOwn) {
  // Each object starts with the test's own reference, which the counts below include.
  auto* a = new FakeHost;
  auto* b = new FakeHost;
  {
    TCOMPtr<IUnknown> p(a);
    EXPECT_EQ(a->count(), 2);
    p = a;  // the same object again: added before the old one is released
    EXPECT_EQ(a->count(), 2);
    p = b;
    EXPECT_EQ(a->count(), 1);
    EXPECT_EQ(b->count(), 2);

    TCOMPtr<IUnknown> q;
    q = p;
    EXPECT_EQ(b->count(), 3);
    const TCOMPtr<IUnknown>& same = q;
    q = same;
    EXPECT_EQ(b->count(), 3) << "self-assignment changes nothing";
    // The temporary's reference to a is gone by the end of the statement, leaving the test's and
    // q's; b keeps the test's and p's.
    q = TCOMPtr<IUnknown>(a);
    EXPECT_EQ(a->count(), 2);
    EXPECT_EQ(b->count(), 2);

    IUnknown* taken = q.detach();
    EXPECT_EQ(taken, a);
    EXPECT_EQ(a->count(), 2) << "detach keeps the reference for the caller";
    q.attach(taken);
    EXPECT_EQ(a->count(), 2) << "attach adopts it";
    q.clear();
    EXPECT_EQ(a->count(), 1);
    EXPECT_FALSE(q);
  }
  EXPECT_EQ(b->count(), 1) << "destruction releases";
  EXPECT_EQ(a->Release(), 0u);
  EXPECT_EQ(b->Release(), 0u);
  EXPECT_EQ(FakeObject<IUnknown>::liveObjects(), 0);
}

TEST(PropertyPage, TakesOnlyTheModulesMainComponentAsItsObject) {
  auto* page = static_cast<CompIPropertyPage*>(create(IID_IPropertyPage));
  IUnknown* main = create(IID_IMPInitialise);
  ASSERT_TRUE(page && main);
  auto* mainComponent = static_cast<CompIMPInitialise*>(main);

  IUnknown* objects[] = {main};
  EXPECT_EQ(page->SetObjects(1, objects), S_OK);
  EXPECT_EQ(page->component(), mainComponent);
  EXPECT_EQ(countOf(main), 2);

  // Through one of its inner interfaces it is the same component, counted once.
  IUnknown* services = query(main, IID_IMPServices);
  objects[0] = services;
  EXPECT_EQ(page->SetObjects(1, objects), S_OK);
  EXPECT_EQ(page->component(), mainComponent);
  // The factory's, the page's and the one in services; setting the same component again has not
  // added a second for the page.
  EXPECT_EQ(countOf(main), 3);
  services->Release();

  // More than one object: ignored.
  IUnknown* two[] = {main, main};
  EXPECT_EQ(page->SetObjects(2, two), S_OK);
  EXPECT_EQ(page->component(), mainComponent);

  auto* foreign = new ForeignInitialise;
  auto* host = new FakeHost;
  struct DropCase {
    const char* what;
    ULONG count;
    IUnknown* object;
    bool nullArray;
  };
  const DropCase drops[] = {
      {"somebody else's IMPInitialise", 1, foreign, false},
      {"an object without IMPInitialise", 1, host, false},
      {"a null object", 1, nullptr, false},
      {"a null array", 1, nullptr, true},
      {"no object", 0, nullptr, false},
  };
  // Each round sets the main component first, so a dropped object shows as a change from it to
  // null and from 2 references to 1.
  for (const auto& d : drops) {
    objects[0] = main;
    ASSERT_EQ(page->SetObjects(1, objects), S_OK);
    objects[0] = d.object;
    EXPECT_EQ(page->SetObjects(d.count, d.nullArray ? nullptr : objects), S_OK) << d.what;
    EXPECT_EQ(page->component(), nullptr) << d.what;
    EXPECT_EQ(countOf(main), 1) << d.what;
  }
  EXPECT_EQ(foreign->count(), 1) << "the foreign object's query reference was given back";
  EXPECT_EQ(host->count(), 1);
  foreign->Release();
  host->Release();

  objects[0] = main;
  ASSERT_EQ(page->SetObjects(1, objects), S_OK);
  // This gives up the factory's reference; the page's is the last, and goes with the page.
  main->Release();
  EXPECT_EQ(CompIMPInitialise::liveObjects(), 1) << "the page holds its component";
  page->Release();
  EXPECT_EQ(liveComponents(), kNone);
}
