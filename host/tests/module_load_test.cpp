// The plug-in loaded the way a host loads it: by its file, through its one exported entry.
#include <platform/module_interfaces.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// The library is opened at the first call and its handle reused afterwards, while the entry is
// looked up at each call. A failed load is reported with the loader's own text and gives null, as
// a missing entry does.
MacLoaderFactoryProc loadFactory() {
  // Kept loaded for the rest of the process, as a host keeps its plug-ins.
  static void* module = dlopen(DESKEDIT_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!module) ADD_FAILURE() << dlerror();
  return module ? reinterpret_cast<MacLoaderFactoryProc>(dlsym(module, "MacLoaderFactory"))
                : nullptr;
}

// Gives the queried reference back at once, so the object's count is unchanged and the tests can
// expect the final Release to answer 0.
bool answers(IUnknown* object, const CFUUIDBytes& iid) {
  LPVOID out = nullptr;
  if (object->QueryInterface(iid, &out) != S_OK) return false;
  static_cast<IUnknown*>(out)->Release();
  return true;
}

}  // namespace

TEST(Module, TheFactoryAnswersItsTwoTypesAndNothingElse) {
  const MacLoaderFactoryProc factory = loadFactory();
  ASSERT_NE(factory, nullptr);

  const CFUUID pageType{IID_IPropertyPage};
  auto* page = static_cast<IUnknown*>(factory(kCFAllocatorDefault, &pageType));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(answers(page, IID_IPropertyPage));
  EXPECT_FALSE(answers(page, IID_IMPInitialise));
  EXPECT_EQ(page->Release(), 0u);

  const CFUUID mainType{IID_IMPInitialise};
  auto* main = static_cast<IUnknown*>(factory(kCFAllocatorDefault, &mainType));
  ASSERT_NE(main, nullptr);
  for (const auto& iid : {IID_IMPInitialise, IID_IMPServices, IID_IMPEventFilter,
                          IID_IPersistStream, IID_IMPNotificationSink, IID_ISpecifyPropertyPages})
    EXPECT_TRUE(answers(main, iid));
  EXPECT_FALSE(answers(main, IID_IPropertyPage));
  EXPECT_EQ(main->Release(), 0u);

  // A valid interface identifier for which the module makes no object; the answer is null, as it
  // is for a missing type.
  const CFUUID otherType{IID_IMPPortList};
  EXPECT_EQ(factory(kCFAllocatorDefault, &otherType), nullptr);
  EXPECT_EQ(factory(kCFAllocatorDefault, nullptr), nullptr);
}
