// The module's side of the plug-in boundary: the one exported entry, the ids, and the interfaces
// the module implements and the host calls, each with its operations in slot order after the
// three slots of IUnknown. Shared by the module and deskhost.
//
// The host asks MacLoaderFactory for a type (IID_IMPInitialise: the main component,
// IID_IPropertyPage: the property page) and gets a new object with one reference, or null. The
// main component answers IUnknown, IMPInitialise, IMPServices, IMPEventFilter, IPersistStream,
// IMPNotificationSink and ISpecifyPropertyPages, and every interface obtained from it is a
// reference on it; the page answers IUnknown and IPropertyPage.
#pragma once

#include <platform/host_interfaces.h>

// ---- Ids --------------------------------------------------------------------------------------

inline constexpr CFUUIDBytes IID_IUnknown =
    platform::uuidFromText("00000000-0000-0000-C000-000000000046");
inline constexpr CFUUIDBytes IID_IMPInitialise =
    platform::uuidFromText("0958ECA1-6709-4267-9696-33D56FEC4F6A");
inline constexpr CFUUIDBytes IID_IMPEventFilter =
    platform::uuidFromText("0958ECA3-6709-4267-9696-33D56FEC4F6A");
inline constexpr CFUUIDBytes IID_IMPPortList =
    platform::uuidFromText("0958ECA9-6709-4267-9696-33D56FEC4F6A");
inline constexpr CFUUIDBytes IID_IMPNotificationSink =
    platform::uuidFromText("0958ECAB-6709-4267-9696-33D56FEC4F6A");
inline constexpr CFUUIDBytes IID_IMPServices =
    platform::uuidFromText("FF804522-7B40-44D4-8C42-BEB656A28101");
inline constexpr CFUUIDBytes IID_IPropertyPage =
    platform::uuidFromText("B196B28D-BAB4-101A-B69C-00AA00341D07");
inline constexpr CFUUIDBytes IID_ISpecifyPropertyPages =
    platform::uuidFromText("B196B28B-BAB4-101A-B69C-00AA00341D07");
inline constexpr CFUUIDBytes IID_IConnectionPointContainer =
    platform::uuidFromText("B196B284-BAB4-101A-B69C-00AA00341D07");
inline constexpr CFUUIDBytes IID_IPersistStream =
    platform::uuidFromText("00000109-0000-0000-C000-000000000046");
inline constexpr CFUUIDBytes IID_IMPPortConnect =
    platform::uuidFromText("D2CB5842-C52D-421A-8547-F5CB3AEB2E6C");

// The host's notification that its port list changed (tagMPMSG::id).
inline constexpr CFUUIDBytes kMPPortsChangedMessage =
    platform::uuidFromText("9DD48DE6-9F3F-4E80-BCB5-4482A5B5240A");

// Class ids: the main component's (GetClassID, and the client class of every port request) and
// the property page's (GetPages).
inline constexpr CFUUIDBytes CLSID_CompIMPInitialise =
    platform::uuidFromText("9E5D91B4-9869-4910-84C8-6EC82D7EF18D");
inline constexpr CFUUIDBytes CLSID_CompIPropertyPage =
    platform::uuidFromText("29910086-13A4-4215-9667-E9341A54B439");

// ---- The entry --------------------------------------------------------------------------------

// The type of the plug-in's exported entry "MacLoaderFactory". The allocator is not used.
using MacLoaderFactoryProc = void* (*)(CFAllocatorRef allocator, CFUUIDRef typeId);

// ---- Interfaces the module implements ---------------------------------------------------------

// MPConnect's flags: a host that sets this bit wants a port of each direction in use from the
// start. Whenever the module selects its ports (at the connection, after loading a session, after
// a port change), a direction whose choice names no port the host lists takes the host's first
// listed port instead. The module's saved choice stays as it was.
inline constexpr ULONG kMPConnectSelectFirstListedPort = 0x1;

class IMPInitialise : public IUnknown {
 public:
  // Connects the module to the host's ports; mode is not used, flags may hold
  // kMPConnectSelectFirstListedPort. *outFlags keeps only its bit 0x40.
  virtual HRESULT MPConnect(IUnknown* host, IMPAsyncOutput* output, _MPINITIALISE_MODE mode,
                            ULONG flags, ULONG* outFlags) = 0;
  // Runs on the GUI thread; called elsewhere it returns only after the GUI thread ran it.
  virtual HRESULT MPDisconnect() = 0;

 protected:
  ~IMPInitialise() = default;
};

class IPropertyPage : public IUnknown {
 public:
  virtual HRESULT SetPageSite(IPropertyPageSite* site) = 0;
  // parent points at the host's native window id. Activate, Show and Move called off the GUI
  // thread return before the GUI thread has done the work.
  virtual HRESULT Activate(void** parent, const tagRECT* rect, bool modal) = 0;
  virtual HRESULT Deactivate() = 0;
  virtual HRESULT GetPageInfo(tagPROPPAGEINFO* info) = 0;
  // One object: the main component the page shows; none: the page drops its component.
  virtual HRESULT SetObjects(ULONG count, IUnknown** objects) = 0;
  // 5 or 1 shows the page's window, 0 hides it.
  virtual HRESULT Show(unsigned int command) = 0;
  virtual HRESULT Move(const tagRECT* rect) = 0;
  virtual HRESULT IsPageDirty() = 0;
  virtual HRESULT Apply() = 0;
  virtual HRESULT Help(const unsigned short* helpDir) = 0;
  // S_OK when the page delivered the key event, S_FALSE when the host should handle it.
  virtual HRESULT TranslateAccelerator(void** message) = 0;

 protected:
  ~IPropertyPage() = default;
};

class IMPServices : public IUnknown {
 public:
  virtual HRESULT MPRecall(bool toConsole, IMPClientProgressHandler* progress, ULONG flags) = 0;
  virtual HRESULT MPTranslateErrorCode(std::int32_t code, unsigned short** text) = 0;
  virtual HRESULT MPTerminateRecall() = 0;
  virtual HRESULT MPImageURL(unsigned short** first, unsigned short** second) = 0;
  virtual HRESULT MPRecallFeatureSet(ULONG* first, unsigned short** features, ULONG* third,
                                     bool* offline, ULONG* fifth) = 0;

 protected:
  ~IMPServices() = default;
};

class IMPEventFilter : public IUnknown {
 public:
  virtual HRESULT MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status) = 0;
  virtual HRESULT MPGetSupportedTimeFormats(_MPTIME_FORMAT* a, _MPTIME_FORMAT* b, ULONG* c) = 0;
  virtual HRESULT MPSetTimeFormat(_MPTIME_FORMAT format) = 0;

 protected:
  ~IMPEventFilter() = default;
};

class IPersist : public IUnknown {
 public:
  virtual HRESULT GetClassID(CFUUIDBytes* id) = 0;

 protected:
  ~IPersist() = default;
};

class IPersistStream : public IPersist {
 public:
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, bool clearDirty) = 0;
  virtual HRESULT GetSizeMax(ULARGE_INTEGER* size) = 0;

 protected:
  ~IPersistStream() = default;
};

class IMPNotificationSink : public IUnknown {
 public:
  virtual HRESULT MPNotify(const tagMPMSG& message) = 0;

 protected:
  ~IMPNotificationSink() = default;
};

class ISpecifyPropertyPages : public IUnknown {
 public:
  virtual HRESULT GetPages(tagCAUUID* pages) = 0;

 protected:
  ~ISpecifyPropertyPages() = default;
};
