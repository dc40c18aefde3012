// The host's side of the plug-in boundary: the interfaces the host implements and the module
// calls, and the records they pass. The module and deskhost both build on this header, so each
// interface's operations are declared here once, in slot order after the three slots of
// IUnknown. A slot named ReservedN stands where the host keeps an operation the module never
// calls; it answers E_NOTIMPL unless a host overrides it.
//
// Records that carry a pointer keep their field order and meaning; the pointer has the native
// size, which only the two sides of this boundary read.
#pragma once

#include <platform/plugin_types.h>

#include <cstddef>
#include <cstdint>

// The first three slots of every interface on both sides of the boundary. Interfaces are never
// deleted through their own type: an object goes away in its last Release.
class IUnknown {
 public:
  virtual HRESULT QueryInterface(REFIID iid, LPVOID* out) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

// ---- Records ----------------------------------------------------------------------------------

struct tagRECT {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
};

struct ULARGE_INTEGER {
  std::uint32_t low;
  std::uint32_t high;
};

// A list of ids; the one who fills it allocates the array with malloc, the receiver frees it.
struct tagCAUUID {
  ULONG count;
  CFUUIDBytes* elements;
};

// What a property page tells the host about itself. The texts are wide strings that the page
// allocates with malloc and the host frees.
struct tagPROPPAGEINFO {
  ULONG size;  // the size of the record in bytes
  unsigned short* title;
  std::int32_t width;
  std::int32_t height;
  unsigned short* docString;
  unsigned short* helpFile;
  ULONG helpContext;
};

// A host notification; it begins with its 16-byte message id.
struct tagMPMSG {
  CFUUIDBytes id;
};

// The status block the host passes with every event delivery.
struct tagMPQSTATUS {
  std::uint8_t reserved[24];
  std::uint8_t flags;  // kMPQStatusEventsWaiting: events wait in the queue
  std::uint8_t reserved2[7];
};
inline constexpr std::uint8_t kMPQStatusEventsWaiting = 0x40;
static_assert(offsetof(tagMPQSTATUS, flags) == 24);

// One MIDI event record, the same layout in both directions.
struct tagMPQEVENT {
  std::uint32_t type;
  std::uint8_t reserved1[8];
  std::uint32_t cookie;  // the port's cookie
  std::uint8_t reserved2[8];
  std::uint64_t timeStamp;
  std::uint32_t count;
  std::uint32_t length;  // data length in bytes
  void* data;
};
static_assert(offsetof(tagMPQEVENT, cookie) == 12 && offsetof(tagMPQEVENT, timeStamp) == 24 &&
              offsetof(tagMPQEVENT, count) == 32 && offsetof(tagMPQEVENT, length) == 36 &&
              offsetof(tagMPQEVENT, data) == 40);

// One port in the host's port list.
struct tagMPPORTENTRY {
  std::uint32_t cookie;  // the host's handle of the port
  CFUUIDBytes id;        // the port's identity
  unsigned short* name;  // UTF-16 ended by 0, or null
};
static_assert(offsetof(tagMPPORTENTRY, id) == 4 && offsetof(tagMPPORTENTRY, name) >= 20);

// The host's port list: the host allocates the entries and the names with malloc, the module
// frees them with free.
struct tagMPPORTDATA {
  std::uint32_t count;
  tagMPPORTENTRY* entries;
};

// Ignored by the module; the host passes what it likes.
enum _MPINITIALISE_MODE : std::int32_t {};
// The time formats of the event filter, passed as they stand.
enum _MPTIME_FORMAT : std::int32_t {};

// ---- Interfaces the host implements -----------------------------------------------------------

class IConnectionPoint : public IUnknown {
 public:
  // Registers a sink; the point keeps a reference on it until Unadvise with the same cookie.
  virtual HRESULT Advise(IUnknown* sink, ULONG* cookie) = 0;
  virtual HRESULT Unadvise(ULONG cookie) = 0;

 protected:
  ~IConnectionPoint() = default;
};

class IConnectionPointContainer : public IUnknown {
 public:
  // The connection point of the given sink interface, with one reference for the caller.
  virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};

inline constexpr ULONG kMPPortsInput = 0;
inline constexpr ULONG kMPPortsOutput = 1;

class IMPPortList : public IUnknown {
 public:
  // Fills the list of input (kMPPortsInput) or output (kMPPortsOutput) ports.
  virtual HRESULT MPGetPorts(ULONG direction, tagMPPORTDATA* ports) = 0;

 protected:
  ~IMPPortList() = default;
};

// Operations of MPConnectPort.
inline constexpr ULONG kMPPortRelease = 0;
inline constexpr ULONG kMPPortOpen = 1;
inline constexpr ULONG kMPPortSwitch = 3;

class IMPPortConnect : public IUnknown {
 public:
  virtual HRESULT Reserved3() { return E_NOTIMPL; }
  virtual HRESULT Reserved4() { return E_NOTIMPL; }
  virtual HRESULT Reserved5() { return E_NOTIMPL; }
  virtual HRESULT Reserved6() { return E_NOTIMPL; }
  // Opens (kMPPortOpen), switches (kMPPortSwitch) or releases (kMPPortRelease) a port for the
  // client; zero and zero2 are 0. A non-negative result of an open means the port is open.
  virtual HRESULT MPConnectPort(ULONG operation, const CFUUIDBytes* port, ULONG zero,
                                const CFUUIDBytes* clientClass, IUnknown* client, ULONG zero2) = 0;

 protected:
  ~IMPPortConnect() = default;
};

class IMPAsyncOutput : public IUnknown {
 public:
  // Sends the records, each on the port named by its cookie; 0 means sent.
  virtual HRESULT MPSendEvents(const tagMPQEVENT* events, ULONG count) = 0;

 protected:
  ~IMPAsyncOutput() = default;
};

// Record types whose data the receiver frees with free.
inline constexpr std::uint32_t kMPQEventOwnedDataTypes = 0x1F0000;
inline constexpr std::uint32_t kMPQEventSysEx = 0x10000;

class IMPEventQueue : public IUnknown {
 public:
  virtual HRESULT Reserved3() { return E_NOTIMPL; }
  // Fill *event with the first (or next) waiting record of a type in typeMask; *got is non-zero
  // when a record was filled, *more non-zero when another follows. 0 on success.
  virtual HRESULT MPFirstEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                               ULONG typeMask) = 0;
  virtual HRESULT MPNextEvent(std::uint32_t* got, tagMPQEVENT* event, std::uint32_t* more,
                              ULONG typeMask) = 0;

 protected:
  ~IMPEventQueue() = default;
};

class IStream : public IUnknown {
 public:
  virtual HRESULT Read(void* buffer, ULONG length, ULONG* count) = 0;
  virtual HRESULT Write(const void* data, ULONG length, ULONG* count) = 0;

 protected:
  ~IStream() = default;
};

// Receives the progress of a synchronisation; a synchronisation passes a null sender.
class IMPClientProgressHandler : public IUnknown {
 public:
  virtual HRESULT MPProgress(IUnknown* sender, int progress, int total, unsigned short* text) = 0;
  virtual HRESULT MPAbort(IUnknown* sender, std::int32_t code) = 0;

 protected:
  ~IMPClientProgressHandler() = default;
};

// The host's site of a property page; the page only holds it.
class IPropertyPageSite : public IUnknown {
 protected:
  ~IPropertyPageSite() = default;
};
