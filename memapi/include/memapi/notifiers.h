// Notifiers: non-visual observers that turn one console parameter into a toolkit signal, so that
// windows can follow and set parameters no widget shows.
//
// CSimpleNotifier caches the parameter's value (0xDEADBEEF, a value no parameter holds, until the
// first read). setValue() of a new value caches it, writes it to the model when bound, ready and
// not inside an update, and emits valueChanged(int) then valueChangedObj(int, CSimpleNotifier*);
// the same value again does nothing. A notifier is a child of its parent and dies with it.
// CSimpleNotifierRange observes one parameter on a run of channels; CProxyNotifier is the same
// for the windows that create it by that name. CWexlnNotifier, named "Wexl Notifier Object",
// serves the window-command element: a repeated command must act again, so it reports every
// change, equal or not.
#pragma once

#include <memapi/mem_proxy.h>

#include <QObject>
#include <QString>

class TMemAPIBasic;

class CSimpleNotifier : public QObject, public TMemProxy {
  Q_OBJECT
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  static constexpr int kNoValue = static_cast<int>(0xDEADBEEF);

  explicit CSimpleNotifier(QObject* parent = nullptr, const char* name = nullptr);
  ~CSimpleNotifier() override;

  // A notifier on address as a child of receiver; its valueChanged( int ) goes to slot of
  // receiver when slot is given (a SLOT() string); with a channel of 0 or more it is bound at once.
  static CSimpleNotifier* Create(TMemAPIBasic& api, QObject* receiver, const QString& address,
                                 int channel, const char* slot);

  // Re-reads the parameter when ready and bound; answers the cached value.
  int getValue() const;
  // Emits both change signals with the cached value.
  void triggerValueChanged();

  void connectMemAPI() override;
  QString namedAddress() const override { return TMemProxy::namedAddress(); }
  bool isUndoEnable() const override { return TMemProxy::isUndoEnable(); }
  int numDefaultKind() const override { return TMemProxy::numDefaultKind(); }

 public Q_SLOTS:
  void process(const UINT8* data, int action, UInt32 extra) override;
  void setNamedAddress(const QString& address) override;
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  virtual void setValue(int value);

 Q_SIGNALS:
  void valueChanged(int value);
  void valueChangedObj(int value, CSimpleNotifier* notifier);

 protected:
  // Writes value to the bound parameter when ready, bound and not inside an update.
  void writeValue(int value);

  mutable int m_value = kNoValue;
};

class CSimpleNotifierRange : public CSimpleNotifier {
  Q_OBJECT
 public:
  CSimpleNotifierRange(QObject* parent, const char* name, int count);

  void connectMemAPI() override;
  void disconnectMemAPI() override;
  int channelCount() const { return m_count; }

 public Q_SLOTS:
  void setChannelCount(int count) { m_count = count; }

 private:
  int m_count;
};

class CProxyNotifier : public CSimpleNotifierRange {
  Q_OBJECT
 public:
  CProxyNotifier(QObject* parent, const char* name, int count)
      : CSimpleNotifierRange(parent, name, count) {}
};

class CWexlnNotifier : public CSimpleNotifier {
  Q_OBJECT
 public:
  static constexpr const char* kObjectName = "Wexl Notifier Object";

  explicit CWexlnNotifier(QObject* parent);
  ~CWexlnNotifier() override;

 public Q_SLOTS:
  void process(const UINT8* data, int action, UInt32 extra) override;
  void setValue(int value) override;
};
