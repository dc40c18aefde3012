// The mixer window: one console layer as a row of 20 channel strips, the way the console's own
// surface shows one layer at a time. The main window (the first one) follows the console's layer
// selection and writes its own layer changes back to the console; further windows are slave views
// fixed on a layer of their own.
//
// Built by the memory API's window path: constructed, marked slave where needed, initialised with
// postInitialize(api) (which builds the row of strips and connects the layer notifier), given its
// layer with setLayer, and saved and restored through ppd_save and ppd_load with the state word
// (bits 0-23 the hidden sections of the strips, 24-27 the layer).
//
// Threads: GUI thread only.
#pragma once

#include <memapi/editor_windows.h>
#include <memapi/mem_api_types.h>
#include <memapi/persist_private_data.h>

#include <QPointer>
#include <QScrollArea>
#include <QVariant>

class MixerChannelGroup;
class TMemAPIBasic;

class MainMixerLayerWindow : public QScrollArea, public IEditorWindow, public IPersistPrivateData {
  Q_OBJECT
  // A slave view's layer, saved with its entry in the session; nothing for the main window.
  Q_PROPERTY(QVariant layerId READ layerIdProperty)
  // The layer shown (-1 before the first).
  Q_PROPERTY(int currentLayer READ currentLayer)

 public:
  static constexpr int kLayers = 4;  // 1-16, 17-32, master, remote
  static constexpr int kStrips = 20;
  // The state word.
  static constexpr unsigned kHiddenSectionBits = 0xFFFFFF;
  static constexpr int kLayerShift = 24;
  static constexpr unsigned kLayerBits = 15;

  explicit MainMixerLayerWindow(QWidget* parent = nullptr, const char* name = nullptr,
                                Qt::WindowFlags flags = {});
  ~MainMixerLayerWindow() override;

  void postInitialize(TMemAPIBasic& api) override;
  int ppd_save(QVariant& value) override;
  int ppd_load(const QVariant& value) override;

  // The state word of hidden-section bits and a layer.
  static unsigned stateWord(unsigned hiddenSections, int layer);

  int currentLayer() const { return m_layer; }
  bool isSlave() const { return m_slave; }
  QVariant layerIdProperty() const;
  MixerChannelGroup* group() const;
  TMemAPIBasic* memAPI() const { return m_api; }

 public Q_SLOTS:
  // A new layer: stored, a busy cursor until the strips have rebound, layerChanged.
  void setLayer(int layer);
  void setSlaveWindow(bool on) { m_slave = on; }
  void setSoundMode(ESoundSelector mode);

 Q_SIGNALS:
  void layerChanged(int layer);

 protected:
  // The window's frame in the workspace takes every new size of the window.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitFrame();

  TMemAPIBasic* m_api = nullptr;
  int m_layer = -1;
  bool m_slave = false;
};
