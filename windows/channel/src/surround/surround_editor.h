// SurroundEditor: the window in which the user places the surround position of one input channel
// (mono inputs 0-31, stereo inputs 32-39), sets its divergence, rear divergence and LFE level and
// sees which bus feeds which speaker in the console's surround mode (stereo, 3-1, 5.1, 6.1).
//
// The form is fixed at 430 x 482 and grows by the pixel its panel is placed in from the window's
// corner (431 x 483), so that the whole panel shows: the surround-mode picture (se_surroundPanel) holds every other
// widget: the pad, the dials with their displays, the speaker buttons that place the source on a
// speaker, the speaker labels with the bus that feeds each, the channel selector and the channel's
// name. The window follows the console's selected channel through its channel-follow widget
// (HARDWARE, inputs only); a channel change rebinds the whole window to the new channel.
//
// The memory API's window commands create it, bind it to a channel and call postInitialize, which
// binds the panner, the name and the channel selector to the channel the window stands on, makes
// the notifiers of the surround mode, of the bus assignments of the three surround formats and of
// the pair modes (all with fixed channels), and finally binds the whole window to that channel.
// Before postInitialize every slot that needs the memory API does nothing.
//
// Threads: GUI thread only.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <memapi/editor_windows.h>

#include <vector>

class CDial;
class CHardwareWidget;
class CLabelDisplay;
class CNameEditor;
class COnOffButton;
class CPopup;
class CSimpleNotifier;
class CSurround;
class CSurroundPanel;
class TMemAPIBasic;
class TNameObserver;

class SurroundEditor : public QWidget, public IEditorWindow {
  Q_OBJECT
 public:
  // The form's size; the window is one pixel larger each way (the panel sits at 1, 1).
  static constexpr int kWidth = 430;
  static constexpr int kHeight = 482;
  // The channel selector's tables: the inputs in order, then in the pair orders.
  static constexpr int kChannelTable = 130;
  // Channels the editor writes: the mono and stereo inputs.
  static constexpr int kLastInput = 39;
  // The reach of a surround coordinate.
  static constexpr int kReach = 63;
  // The surround formats (kSurroundMode).
  enum ESurroundMode : int { kStereo = 0, kSurround31 = 1, kSurround51 = 2, kSurround61 = 3 };

  explicit SurroundEditor(QWidget* parent = nullptr, const char* name = nullptr,
                          Qt::WindowFlags flags = {});
  ~SurroundEditor() override;

  // The channel table for the two pair modes (each counts as paired only when it reads 1).
  static int pairModeTable(long pairMode0, long pairMode1);
  // The buses searched for a speaker in a surround mode (4, 6, 7), 0 for stereo and other values.
  static int busCount(int mode);

  TMemAPIBasic* memAPI() const { return m_memAPI; }
  TNameObserver* nameObserver() const { return m_nameObserver; }
  CSimpleNotifier* surroundModeNotifier() const { return m_surroundModeNotifier; }
  const std::vector<CSimpleNotifier*>& busAssignNotifiers() const { return m_busNotifiers; }
  CSimpleNotifier* pairNotifier(int which) const { return which == 0 ? m_pair0 : m_pair1; }

  // The form's widgets, named as their objects.
  CSurroundPanel* se_surroundPanel;
  COnOffButton* se_channel_prev;
  COnOffButton* se_channel_next;
  CHardwareWidget* HARDWARE;
  CNameEditor* chName_display;
  CPopup* se_channelPopup;
  CPopup* se_stereo_mode_popup;
  CSurround* se_surround_widget;
  QLabel* textLabel1;
  CDial* se_lfe_dial;
  CLabelDisplay* se_lfe_display;
  QLabel* txt_LFE;
  CDial* se_div_dial;
  CLabelDisplay* se_div_display;
  CDial* se_divr_dial;
  CLabelDisplay* se_divr_display;
  COnOffButton* se_div_link;
  COnOffButton* se_TOPLEFT;
  COnOffButton* se_TOPCENTER;
  COnOffButton* se_TOPRIGHT;
  COnOffButton* se_BOTTOMLEFT;
  COnOffButton* se_BOTTOMCENTER;
  COnOffButton* se_BOTTOMRIGHT;
  COnOffButton* se_BOTTOMLEFT_2;
  COnOffButton* se_BOTTOMCENTER_2;
  COnOffButton* se_BOTTOMRIGHT_2;
  QLabel* txt_L;
  QLabel* txt_C;
  QLabel* txt_R;
  QLabel* txt_Ls;
  QLabel* txt_Bs;
  QLabel* txt_Rs;

 public Q_SLOTS:
  // Called by the memory API's window path once the window is made and bound; acts once, while
  // the editor has no memory API.
  void postInitialize(TMemAPIBasic& api) override;
  // Writes the position (x: kSurroundX, left negative; y: kSurroundY, front positive) of the
  // channel the window stands on as one undo step; a channel above the inputs writes nothing.
  virtual void setCoordinate(int x, int y);
  virtual void handle_surroundModeChange(int);
  virtual void chName_bridge(bool isShort, const QString& name);
  virtual void handle_fixNameEdit();
  virtual void handle_abortNameEdit();
  virtual void handle_pairModeChanged();
  virtual void setTOPLEFT();
  virtual void setTOPCENTER();
  virtual void setTOPRIGHT();
  virtual void setBOTTOMRIGHT();
  virtual void setBOTTOMCENTER();
  virtual void setBOTTOMLEFT();
  // Sets the label to format with "%1" replaced by the number of the first bus that feeds the
  // speaker in the current surround mode; without such a bus the label keeps its text.
  virtual void setLabels(const char* format, QLabel& label, int speaker);
  // Lays the window out for a surround mode: the speaker labels and buttons, the rear divergence
  // and the divergence link.
  virtual void stereoModeChange(int mode);
  virtual void languageChange();

 private:
  void buildForm();
  void makeConnections();
  void init();
  void bind(QObject* root, int channel);
  // The console's surround mode; kStereo without the memory API.
  int surroundMode() const;
  // The pair mode of a block of the console's channel pairing: 1 only when it reads 1.
  long pairMode(int block) const;
  // The channel the writes of the window go to; -1 when it stands on none of the inputs.
  int writeChannel() const;
  void returnFocus();

  TMemAPIBasic* m_memAPI = nullptr;
  TNameObserver* m_nameObserver = nullptr;      // a child
  CSimpleNotifier* m_surroundModeNotifier = nullptr;
  std::vector<CSimpleNotifier*> m_busNotifiers;  // children
  CSimpleNotifier* m_pair0 = nullptr;            // children
  CSimpleNotifier* m_pair1 = nullptr;
};
