// The binding of a control to one console parameter.
//
// TMemProxyBasic is the observer interface the memory API calls: process(data, action, extra)
// with action 0 the model value changed (re-read it), 1 reset to default, 2 paste from the stream
// in data, 3 copy into the stream in data, 4 reset to the alternative default. A class that
// derives from a QObject and TMemProxyBasic declares process as a slot, so that the memory API's
// observer proxies can connect their trigger signal to it.
//
// TMemProxy is the mix-in of every bound control and notifier: its named address, the parameter
// the address resolved to for the window's channel (type-local element, channel, parameter,
// element type; -4, -3, -1 while unbound) and the update counter, raised while the control sets
// itself from the model so that it does not write that value back. A proxy is ready
// (memAPIReady) when element, channel and parameter are all 0 or more.
//
// Binding (GUI thread): setNamedAddress parses the text into address records at once;
// assignServer(api, w) resolves them for server channel w, sets the bound bit when a record
// covered w, and calls applyConnection, which shows a bound control and calls connectMemAPI (each
// control registers its observer keys there) and hides one whose address did not resolve.
// Meters (class CMeter) are bound on every strip up to the stereo outputs (w <= 57), threshold
// meters (CThresholdMeter) on the inputs (w <= 39), whatever their address. The destructor does
// not unregister: a control disconnects (disconnectMemAPI) before it goes.
#pragma once

#include <memapi/mem_api_types.h>
#include <memapi/named_address.h>

#include <QString>

#include <cstdint>

class QDataStream;
class QMouseEvent;
class TMemAPIBasic;

class TMemProxyBasic {
 public:
  enum Action : int { kRefresh = 0, kDefault = 1, kPaste = 2, kCopy = 3, kAltDefault = 4 };
  enum Flag : std::uint8_t { kBound = 0x01, kFilterInstalled = 0x02 };

  TMemProxyBasic() = default;
  virtual ~TMemProxyBasic();
  TMemProxyBasic(const TMemProxyBasic&) = delete;
  TMemProxyBasic& operator=(const TMemProxyBasic&) = delete;

  virtual void assignServer(TMemAPIBasic* api, int channel) = 0;
  virtual void process(const UINT8* data, int action, UInt32 extra) = 0;
  virtual bool autoUndoDisabled() const { return false; }

  TMemAPIBasic* memAPI() const { return m_memAPI; }
  // The count of observer events posted for this proxy and not yet delivered (atomic).
  void setEventPending();
  void clrEventPending();
  long eventPending() const;

  bool isBound() const { return (m_proxyFlags & kBound) != 0; }
  bool filterInstalled() const { return (m_proxyFlags & kFilterInstalled) != 0; }
  void setProxyFlag(Flag f, bool on) {
    m_proxyFlags = static_cast<std::uint8_t>(on ? (m_proxyFlags | f) : (m_proxyFlags & ~f));
  }

 protected:
  TMemAPIBasic* m_memAPI = nullptr;

 private:
  long m_eventPending = 0;
  std::uint8_t m_proxyFlags = 0;
};

class TMemProxy : public TMemProxyBasic {
 public:
  TMemProxy() = default;
  ~TMemProxy() override;

  void assignServer(TMemAPIBasic* api, int channel) override;

  virtual TMemProxy* realMemoryProxy(QMouseEvent* event);
  virtual void connectMemAPI() = 0;
  virtual void disconnectMemAPI();
  virtual void copyParameters(QDataStream& stream, unsigned long flags);
  virtual void pasteParameters(const QDataStream& stream, unsigned long flags);
  virtual void reset2defaults(unsigned long flags);
  virtual void reset2AltDefaults(unsigned long flags);
  // When ready: the current value and the parameter's limits, valid set; answers whether ready
  // (nothing is written otherwise).
  virtual bool getInformation(double& value, double& minimum, double& maximum, bool& valid);
  // When ready: writes the value (truncated toward zero) through the parameter road; answers
  // whether ready.
  virtual bool setInformation(const double& value);
  virtual void applyConnection(int channel);
  virtual bool disableAutoHide() const { return false; }
  virtual QString namedAddress() const { return m_namedAddress; }
  virtual void setNamedAddress(const QString& address);
  virtual bool isUndoEnable() const { return m_undoEnable; }
  virtual void setUndoEnable(bool on) { m_undoEnable = on; }
  virtual int numDefaultKind() const { return m_numDefaultKind; }
  virtual void setNumDefaultKind(int kind) { m_numDefaultKind = kind; }
  virtual bool disabledUI() const { return m_disabledUI; }
  virtual void setDisabledUI(bool on) { m_disabledUI = on; }
  // Parses the named address into the address records, once: while records exist only the
  // channel code goes back to the main record's. Answers whether records exist.
  virtual bool parseSymbolicAddress();

  bool memAPIReady() const { return m_element >= 0 && m_channel >= 0 && m_param >= 0; }

  std::int16_t segmentStart() const { return m_start; }
  std::int16_t element() const { return m_element; }
  std::int16_t channel() const { return m_channel; }
  std::int16_t param() const { return m_param; }
  std::uint8_t elementType() const { return m_type; }
  std::uint8_t updateCounter() const { return m_updateCounter; }
  // The address records and the resolved fields as the last parse or resolution left them.
  const memapi::ProxyAddress& address() const { return m_address; }
  // The global element index of the resolved element; -1 when it names none.
  int globalIndex() const;
  // The observer key of the resolved parameter on another parameter or channel.
  unsigned long observerKey(int param, int channel) const;

  // Raises a proxy's update counter for its lifetime: the only way the counter goes up and down.
  class TUpdateBlock {
   public:
    explicit TUpdateBlock(TMemProxy& proxy) : m_proxy(proxy) { ++m_proxy.m_updateCounter; }
    ~TUpdateBlock() { --m_proxy.m_updateCounter; }
    TUpdateBlock(const TUpdateBlock&) = delete;
    TUpdateBlock& operator=(const TUpdateBlock&) = delete;

   private:
    TMemProxy& m_proxy;
  };

 protected:
  bool m_disabledUI = false;
  std::int16_t m_start = 0;
  std::int16_t m_element = -4;
  std::int16_t m_channel = -3;
  std::int16_t m_param = -1;
  std::uint8_t m_type = 1;
  QString m_namedAddress;
  bool m_undoEnable = true;
  int m_numDefaultKind = 1;
  memapi::ProxyAddress m_address;

 private:
  // Copies the resolved fields of the address into the proxy's own.
  void takeResolvedFields();

  std::uint8_t m_updateCounter = 0;  // raised and lowered by TUpdateBlock only
};
