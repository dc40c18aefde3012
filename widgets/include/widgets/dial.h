// CDial: the rotary knob of every window, drawn from images and bound to one parameter.
//
// Beyond the parameter control base (param_control.h) a dial can
// - map values through the console's EQ Q tables (tblLookup 1 low band, 2 high band: the knob
//   runs 0..42 and the band's last Q sits at the left end), force its maximum to 40 (3), or pick
//   its image on the attenuator scale (4);
// - observe a second parameter (home + setSubAddressOffset) so that it refreshes with it;
// - switch to another parameter of its element (altAddress) with changeAltAddressMode, showing
//   "ON"/"OFF" meanwhile; altAddressMode(bool) tells a neighbour whether the dial stands at its
//   minimum, and windows connect it to the neighbour's changeAltAddressMode;
// - follow a companion on/off parameter (altNamedAddress, bound to the console's selected
//   channel): a click without movement toggles it, and while it reads 0 the text is "Off";
// - step a delay time stored in samples in tenths of a millisecond (tableId -7).
// The knob turns by the pointer's movement around its centre within -135..+135 degrees, by the
// wheel (one step a notch) and by the keys. Texts go out through textualValueChange, or
// pixmapValueChange where the display table has an image; memoryAPIValueChange carries the
// stored value after every change. GUI thread only, but for process.
#pragma once

#include <widgets/param_control.h>
#include <widgets/range_control.h>

#include <memapi/notifiers.h>

#include <QDial>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace dialmaths {
struct TEqTable;
class TKnobDrag;
}  // namespace dialmaths

class CDial : public QDial, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(int tblLookup READ tblLookup WRITE setTblLookup)
  Q_PROPERTY(int altAddress READ altAddress WRITE setAltAddress)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(bool imageLookup READ imageLookup WRITE setImageLookup)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(int nImageCategories READ nImageCategories WRITE setnImageCategories)
  Q_PROPERTY(QPixmap disabledState READ disabledState WRITE setDisabledState)
  Q_PROPERTY(bool disableDblBuffering READ disableDblBuffering WRITE setDisableDblBuffering)
  Q_PROPERTY(QString altNamedAddress READ altNamedAddress WRITE setAltNamedAddress)
  Q_PROPERTY(bool disableAutoHide READ disableAutoHide WRITE setDisableAutoHide)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // tblLookup values.
  enum ELookup : int { kNoLookup = 0, kLowEq = 1, kHighEq = 2, kMax40 = 3, kAttenuator = 4 };
  // The display table of a delay time stored in samples.
  static constexpr int kDelaySamplesTable = -7;
  // The knob's last position with an EQ table, and the maximum that lookup 3 forces.
  static constexpr int kEqPositions = 42;
  static constexpr int kForcedMaximum = 40;

  explicit CDial(QWidget* parent = nullptr, const char* name = nullptr);
  ~CDial() override;

  const QString& imageList() const { return m_imageList; }
  const QString& pathPrefix() const { return m_pathPrefix; }
  int tblLookup() const { return m_tblLookup; }
  int altAddress() const { return m_altAddress; }
  int tableId() const { return m_tableId; }
  bool imageLookup() const { return m_imageLookup; }
  int nSubImages() const { return m_nSubImages; }
  int nImageCategories() const { return m_nImageCategories; }
  const QPixmap& disabledState() const { return m_disabledState; }
  bool disableDblBuffering() const { return m_disableDblBuffering; }
  const QString& altNamedAddress() const { return m_altNamedAddress; }
  int subAddressOffset() const { return m_subAddressOffset; }
  int currentImage() const { return m_currentImage; }
  bool altMode() const { return m_altMode; }
  // The companion on/off notifier (null without altNamedAddress or before the first connect).
  CSimpleNotifier* companion() const { return m_companion.data(); }
  // The image the face shows now (-1: none).
  int shownImageIndex() const;

  // Re-emits the value text and memoryAPIValueChange; writes the value first when write is set
  // (and the update counter is 0).
  void emitValueChanges(bool write);

  QSize sizeHint() const override;

  void connectMemAPI() override;
  bool disableAutoHide() const override { return m_disableAutoHide; }

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void addLine();
  void subtractLine();
  void addPage();
  void subtractPage();
  void setAltNamedAddress(const QString& address);
  void handle_changeAltNamedValue(int value);
  void setImageList(const QString& list);
  void setPathPrefix(const QString& prefix);
  void setTblLookup(int lookup);
  void setAltAddress(int param) { m_altAddress = param; }
  void setTableId(int id) { m_tableId = id; }
  void setImageLookup(bool on);
  void setnSubImages(int rows);
  void setnImageCategories(int columns);
  void setDisabledState(const QPixmap& image);
  void setDisableDblBuffering(bool on) { m_disableDblBuffering = on; }
  void changeAltAddressMode(bool on);
  void setDisableAutoHide(bool on) { m_disableAutoHide = on; }
  void setSubAddressOffset(int offset) { m_subAddressOffset = offset; }
  void setCurrentImage(int column);

 Q_SIGNALS:
  void altAddressMode(bool atMinimum);
  void memoryAPIValueChange(int value);
  void textualValueChange(const QString& text);
  void pixmapValueChange(const QPixmap& image);
  void dialPressed();
  void dialMoved(int value);
  void dialReleased();

 protected:
  bool processSetsRange() const override { return true; }
  void applyModelRange(long minimum, long maximum) override;
  long modelToShown(long value) const override;
  void showValue(long value, int action) override;
  void afterShowValue(const UINT8* bytes, int action, UInt32 flags) override;
  void valueChangeHandler() override { valueChange(); }

  // The dial's value-change handler: repaint, valueChanged, then the texts (writing back).
  void valueChange();
  void sliderChange(SliderChange change) override;

  void repaintScreenPrimitive(QPainter& painter) const;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Reloads the images and fixes the size of a strip's cell.
  void adjustParams();
  // Takes one step of the range controls' rule (range_control.h), bounded to the range.
  void takeStep(RangeStep step);
  // The value a line or page step comes to: in tenths of a millisecond for a delay in samples.
  long long stepTarget(int value, long long step) const;
  void traceTo(const QPointF& globalPoint);

  QString m_imageList;
  QString m_pathPrefix;
  int m_tblLookup = kNoLookup;
  int m_altAddress = -1;
  int m_tableId = 0;
  bool m_imageLookup = false;
  int m_nSubImages = 0;
  int m_nImageCategories = 1;
  QPixmap m_disabledState;
  bool m_disableDblBuffering = false;
  QString m_altNamedAddress;
  bool m_disableAutoHide = false;
  int m_subAddressOffset = 0;
  int m_currentImage = -1;

  int m_homeParam = -1;
  int m_secondParam = -1;
  const dialmaths::TEqTable* m_table = nullptr;
  bool m_altMode = false;
  bool m_reemitPending = false;
  bool m_pressPending = false;
  bool m_dragging = false;
  QPointer<CSimpleNotifier> m_companion;
  std::vector<QPixmap> m_images;
  std::unique_ptr<dialmaths::TKnobDrag> m_drag;
};
