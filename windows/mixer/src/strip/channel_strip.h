// ChannelStrip: one strip of the mixer window, a column of sections (source, routing, phase,
// insert, gate, compressor, EQ, delay, channel index, AUX sends, fader) that shows whatever
// channel the console shows at the strip's position of the current layer.
//
// The strip is built from its form table (strip_form.cpp: every widget found by its object name
// with widget()), gets its images and named addresses from languageChange(), and is initialised by
// its group with postInitialize(api) and setPosition(). From then on every layer change reaches it
// through layerChanged(), which coalesces a burst of changes into one rebinding on the GUI thread
// (doLayerChanged): the strip maps (layer, position) to a channel (posChannelGet), adapts its
// section images, addresses, index label and name field to the kind of channel (setChNames),
// binds every control for that channel through the memory API, and applies its display rules
// (setShowHide, setSurroundShown, handle_soloStatusChanged). Hidden sections (state bits) are laid
// out by updateLayers; the mixer window's View menu and saved state set them on every strip.
//
// Threads: GUI thread only; the notifiers and observers it owns deliver there.
#pragma once

#include <memapi/channel_group.h>

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class CMeter;
class CSimpleNotifier;
class QGridLayout;
class TMemAPIBasic;
class TNameObserver;

// The notifiers of a strip on the remote layer (layers 3 and up) and the value each last reported:
// the remote target, the user-assignable bank, the channel assigned to the strip's position in
// that bank, and the user-defined bank. Owned by the strip; the notifiers are toolkit children of
// the strip and go with the record.
struct TUserAssignableInfo {
  enum EPair { kRemoteTarget = 0, kUserAssignBank = 1, kAssignedChannel = 2, kUserDefineBank = 3 };
  static constexpr int kPairs = 4;

  TUserAssignableInfo() = default;
  ~TUserAssignableInfo();
  TUserAssignableInfo(const TUserAssignableInfo&) = delete;
  TUserAssignableInfo& operator=(const TUserAssignableInfo&) = delete;

  CSimpleNotifier* notifier[kPairs] = {};
  int value[kPairs] = {-1, -1, -1, -1};
};

class ChannelStrip : public QWidget, public IChannelStrip {
  Q_OBJECT

 public:
  // The strips of a layer, and the channel type of the group that holds them.
  static constexpr int kStripsPerLayer = 20;
  static constexpr int kMixerStripType = 3;
  // Remote targets the strips tell apart.
  static constexpr int kTargetUserDefined = 1;
  static constexpr int kTargetUserAssignable = 5;
  // The channels a strip tells apart (server channels).
  static constexpr int kFirstStereoInput = 32;
  static constexpr int kLastInput = 39;
  static constexpr int kFirstRemote = 58;
  static constexpr int kLastRemote = 73;
  static constexpr int kFirstMaster = 74;  // the input fader-group masters, then the output ones
  static constexpr int kFirstOutputMaster = 82;
  static constexpr int kLastMaster = 85;
  // The last channel a double click opens in the selected-channel window.
  static constexpr int kLastSelectableChannel = 57;
  // The first remote layer; the layers below it show no remote strips.
  static constexpr int kRemoteLayer = 3;
  // The height the form gives the fader section, and the row the strip leaves out of it.
  static constexpr int kFaderFormHeight = 301;
  static constexpr int kAutomationRowHeight = 10;

  explicit ChannelStrip(QWidget* parent = nullptr, const char* name = nullptr,
                        Qt::WindowFlags flags = {});
  ~ChannelStrip() override;

  // A widget of the strip by object name (null for none, or once deleted).
  QWidget* widget(const QString& name) const;
  template <typename T>
  T* widgetAs(const char* name) const {
    return qobject_cast<T*>(widget(QString::fromLatin1(name)));
  }
  // What the form table asked that the builder did not understand, and connections that could
  // not be made (empty when all is well).
  const QStringList& buildProblems() const { return m_buildProblems; }

  // ---- IChannelStrip -------------------------------------------------------------------------
  int channel() const override { return m_channel; }
  int getNumLayers() const override;
  QString GetLayerName(int section) const override;
  bool isLayerHidden(int section) const override;

  // ---- Channel assignment --------------------------------------------------------------------
  // The channel at a position of a layer: the layer table, the left or right side of a stereo
  // input, the pair order of the mono inputs, and the remote layer's user-assignable map.
  virtual int posChannelGet(int layer, int position, bool pair) const;
  // Binds the strip to the memory API: notifiers, pop-ups, the select key. Called once by the
  // group after setStripType.
  virtual void postInitialize(TMemAPIBasic& api);
  int position() const { return m_position; }
  void setPosition(int position) { m_position = position; }
  int layer() const { return m_layer; }
  bool pairMode() const { return m_pairMode; }
  TMemAPIBasic* memAPI() const { return m_api; }
  bool rebindingPending() const { return m_pendingLayerChanges != 0; }
  // How many rebindings ran, and how many layouts of the sections.
  int rebindingCount() const { return m_rebindings; }
  int layoutCount() const { return m_layouts; }
  const TUserAssignableInfo* userAssignable() const { return m_userAssignable.get(); }
  // The remote target the strip last saw (-1 before any).
  int remoteTarget() const;

  // ---- Sections ------------------------------------------------------------------------------
  virtual bool surroundModeActive() const { return m_surroundShown; }
  int stripType() const { return m_stripType; }
  const QList<QWidget*>& uiLayers() const { return m_uiLayers; }
  // The height of the visible sections after the last layout.
  int sectionsHeight() const { return m_sectionsHeight; }
  CMeter* stInMeterRight() const;
  const QRect& meterRect() const { return m_meterRect; }
  // Before each rebinding's binding: two meter columns for a stereo input, one otherwise.
  void prepareMeter(bool stereoInput);

  // ---- Names ---------------------------------------------------------------------------------
  TNameObserver* nameObserver() const;

 public Q_SLOTS:
  virtual void chName_bridge(bool shortName, const QString& name);
  virtual void handle_fixNameEdit();
  virtual void handle_abortNameEdit();
  virtual void pairModeChanged(int);
  virtual void handle_setupRemote(int value);
  virtual void handle_SetupUserAssignLayer(int value);
  virtual void handle_UserAssignableLayer(int value);
  virtual void handle_SetupUserDefineLayer(int value);
  virtual void layerChanged(int layer);
  virtual void doLayerChanged();
  virtual void setChNames();
  virtual void setShowHide();
  void collapseLayer(int section, bool hide) override;
  virtual void updateLayers();
  virtual void setUILayer(QWidget* section, bool hideable);
  virtual void Hide(int section, bool hide);
  virtual void setSurroundShown(bool shown);
  unsigned getState() const { return m_state; }
  void setState(unsigned state);
  virtual void setStripType(int type);
  virtual void handle_sampleFreqChanged(int);
  virtual void handle_soloStatusChanged();
  virtual void handle_surroundModeChanged();
  virtual void handle_matrixLR() {}
  virtual void handle_StInLR();
  // The scene's pair mode: a rebinding when it changes the pair flag of the layer shown.
  void handle_pairModeNotifier(int mode);

 protected Q_SLOTS:
  virtual void languageChange();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void init();
  void makeConnections();
  // Opens the selected-channel window on channel (when the strip is bound and shows one).
  void openSelectedChannel(int channel);
  // Creates, rebinds or deletes the remote layer's notifiers for the layer now shown.
  void prepareUserAssignable();
  // The notifiers of the solo display, the scene's surround mode and the ST IN keys.
  void createNotifiers(TMemAPIBasic& api);
  void setUpPopups();
  // Names: a new observer of address for the name field, or none.
  void observeName(const QString& address);
  void dropNameObserver();
  void setNameField(const QString& text, bool editable);
  void returnNameFocus();
  // One parameter of the model (0 without a memory API).
  long modelValue(unsigned long global, unsigned long param, int channel) const;
  int notifierValue(CSimpleNotifier* notifier) const;
  void setAddress(const char* control, const QString& address);
  void showWidget(const char* name, bool shown);

  QGridLayout* m_layout = nullptr;
  QHash<QString, QPointer<QWidget>> m_widgets;
  QStringList m_buildProblems;

  // Channel assignment.
  bool m_pairMode = false;
  int m_channel = -1;
  int m_position = 0;
  int m_layer = -2;
  TMemAPIBasic* m_api = nullptr;
  int m_pendingLayerChanges = 0;
  int m_rebindings = 0;
  std::unique_ptr<TUserAssignableInfo> m_userAssignable;

  // Sections.
  QPointer<QWidget> m_channelGroup;
  int m_stripType = -1;
  QList<unsigned> m_layerMasks;
  QList<QWidget*> m_uiLayers;
  QList<QWidget*> m_hideableLayers;
  unsigned m_state = 0;
  bool m_auxTxtHidden = false;
  bool m_surroundShown = false;
  int m_sectionsHeight = 0;
  int m_layouts = 0;
  QPointer<CMeter> m_stInMeterRight;
  QRect m_meterRect;
  QPixmap m_meterImage;  // the meter's picture as the form gives it

  // Notifiers (toolkit children of the strip).
  QPointer<CSimpleNotifier> m_pairModeNotifier;
  QPointer<CSimpleNotifier> m_soloOnNotifier;
  QPointer<CSimpleNotifier> m_soloSafeNotifier;
  QPointer<CSimpleNotifier> m_channelOnNotifier;
  QPointer<CSimpleNotifier> m_soloStatusNotifier;
  QPointer<CSimpleNotifier> m_soloInOutNotifier;
  QPointer<CSimpleNotifier> m_surroundModeNotifier;
  QPointer<CSimpleNotifier> m_stInLRNotifiers[4];

  // Names.
  QPointer<TNameObserver> m_nameObserver;
};

// The marshalled rebinding of a strip: nothing for a null object (a strip gone meanwhile) or one
// of another class.
void doLayerChanged_bridge(QObject* strip);
