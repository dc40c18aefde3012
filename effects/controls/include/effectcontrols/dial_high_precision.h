// CDialHighPrecision: the rotary knob of the dedicated effect editors, drawn from a film strip
// and bound to one console parameter (as a rule one of the edited effect unit's, such as
// "FEkEffect/kEffectParam8").
//
// Beyond the parameter control base (<widgets/param_control.h>: binding, the process actions,
// the update counter, write-back) and the image control base (<effectcontrols/image_control.h>):
// - its arc runs from minDegree to maxDegree (degrees from 12 o'clock, clockwise, anywhere on
//   the circle, stored normalised to (-180, 180]); with clockwise off the arc is mirrored top to
//   bottom;
// - its frame is the value's share of the strip (one image per frame, or with imageLookup one
//   grid image: columns are categories, chosen with setCurrentImage, rows the nSubImages frames),
//   or the attenuator's scale (tblLookup 4); tblLookup 1 and 2 map values through the EQ Q
//   tables of <widgets/dial_maths.h> (the knob then runs 0..42), 3 forces the maximum to 40;
// - it may observe a second parameter (setSubAddressOffset), switch to another parameter of its
//   element (altAddress, changeAltAddressMode; texts "ON"/"OFF" meanwhile), and follow a
//   companion on/off parameter (altNamedAddress, bound on the console's selected channel) that a
//   click without movement toggles and whose 0 makes the text "Off";
// - it is turned by dragging around its centre (finer with Shift when highPrecision, by
//   magnification), by four click areas that jump to 0..3, by the wheel (a value a notch) and by
//   the keys; tableId -7 steps a delay in samples in tenths of a millisecond;
// - after every change it writes the parameter, emits memoryAPIValueChange with the stored value
//   and the value's text (textualValueChange) or picture (pixmapValueChange), and
//   altAddressMode(value at the minimum); hovering emits mouseEnter and mouseLeave (with mouse
//   tracking on).
// Until its first refresh it holds the unset range of the parameter control base. GUI thread
// only, but for process.
#pragma once

#include <effectcontrols/image_control.h>

#include <widgets/param_control.h>
#include <widgets/range_control.h>

#include <memapi/notifiers.h>

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

namespace dialangles {
class TAngleTrace;
}
namespace dialmaths {
struct TEqTable;
}

class CDialHighPrecision : public effectcontrols::TImageWidget<QWidget>,
                           public TRangeControl,
                           public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  // The range and page step a form gives (a bound knob takes its parameter's range at refresh).
  Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
  Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
  Q_PROPERTY(int pageStep READ pageStep WRITE setPageStep)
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
  Q_PROPERTY(QRect effective READ effective WRITE setEffective)
  Q_PROPERTY(double minDegree READ minDegree WRITE setMinDegree)
  Q_PROPERTY(double maxDegree READ maxDegree WRITE setMaxDegree)
  Q_PROPERTY(bool highPrecision READ highPrecision WRITE setHighPrecision)
  Q_PROPERTY(double magnification READ magnification WRITE setMagnification)
  Q_PROPERTY(bool clockwise READ clockwise WRITE setClockwise)
  Q_PROPERTY(bool opposite READ opposite WRITE setOpposite)
  Q_PROPERTY(QRect effectivescope1 READ effectiveScope1 WRITE setEffectiveScope1)
  Q_PROPERTY(QRect effectivescope2 READ effectiveScope2 WRITE setEffectiveScope2)
  Q_PROPERTY(QRect effectivescope3 READ effectiveScope3 WRITE setEffectiveScope3)
  Q_PROPERTY(QRect effectivescope4 READ effectiveScope4 WRITE setEffectiveScope4)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // tblLookup values.
  enum ELookup : int { kNoLookup = 0, kLowEq = 1, kHighEq = 2, kMax40 = 3, kAttenuator = 4 };
  // The display table of a delay time in samples.
  static constexpr int kDelaySamplesTable = -7;
  // The knob's last position with an EQ table, and the maximum that lookup 3 forces.
  static constexpr int kEqPositions = 42;
  static constexpr int kForcedMaximum = 40;
  static constexpr double kDefaultMinDegree = -135.0;
  static constexpr double kDefaultMaxDegree = 135.0;
  static constexpr double kDefaultMagnification = 0.25;

  explicit CDialHighPrecision(QWidget* parent = nullptr, const char* name = nullptr);
  ~CDialHighPrecision() override;

  using TImageControl::imageList;
  using TImageControl::pathPrefix;
  int tblLookup() const { return m_tblLookup; }
  int altAddress() const { return m_altAddress; }
  int tableId() const { return m_tableId; }
  bool imageLookup() const { return m_imageLookup; }
  int nSubImages() const { return m_nSubImages; }
  int nImageCategories() const { return m_nImageCategories; }
  const QPixmap& disabledState() const { return m_disabledState; }
  bool disableDblBuffering() const { return m_disableDblBuffering; }
  const QString& altNamedAddress() const { return m_altNamedAddress; }
  const QRect& effective() const { return m_effective; }
  double minDegree() const { return m_arcMin; }
  double maxDegree() const { return m_arcMax; }
  bool highPrecision() const { return m_highPrecision; }
  double magnification() const { return m_magnification; }
  bool clockwise() const { return m_clockwise; }
  bool opposite() const { return m_opposite; }
  const QRect& effectiveScope1() const { return m_scopes[0]; }
  const QRect& effectiveScope2() const { return m_scopes[1]; }
  const QRect& effectiveScope3() const { return m_scopes[2]; }
  const QRect& effectiveScope4() const { return m_scopes[3]; }
  int subAddressOffset() const { return m_subAddressOffset; }
  int currentImage() const { return m_currentImage; }
  bool altMode() const { return m_altMode; }
  // The companion on/off notifier (null without altNamedAddress or before the first connect).
  CSimpleNotifier* companion() const { return m_companion.data(); }

  // The frame the value shows (-1: none).
  virtual int currentIndex() const;
  // The knob's angle (degrees) at value v, and the value at angle a (not bounded).
  double angleOfValue(long long v) const;
  long long valueOfAngle(double a) const;

  QSize sizeHint() const override;

  void connectMemAPI() override;
  bool disableAutoHide() const override { return m_disableAutoHide; }

 public Q_SLOTS:
  void setValue(int value) override { TRangeControl::setValue(value); }
  virtual void addLine();
  virtual void subtractLine();
  virtual void addPage();
  virtual void subtractPage();
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setAltNamedAddress(const QString& address);
  void handle_changeAltNamedValue(int value);
  void setImageList(const QString& list);
  void setPathPrefix(const QString& prefix);
  void setPageStep(int page) { setSteps(lineStep(), page); }
  void setTblLookup(int lookup) { m_tblLookup = lookup; }
  void setAltAddress(int param) { m_altAddress = param; }
  void setTableId(int id) { m_tableId = id; }
  void setImageLookup(bool on);
  void setnSubImages(int rows);
  void setnImageCategories(int columns);
  void setDisabledState(const QPixmap& image) {
    m_disabledState = image;
    invalidateFace();
  }
  void setDisableDblBuffering(bool on) { m_disableDblBuffering = on; }
  void setMinDegree(double degrees);
  void setMaxDegree(double degrees);
  void setHighPrecision(bool on) { m_highPrecision = on; }
  void setMagnification(double factor) { m_magnification = factor; }
  void setClockwise(bool on) { m_clockwise = on; }
  void setOpposite(bool on) { m_opposite = on; }
  void setEffective(const QRect& rect) { m_effective = rect; }
  void setEffectiveScope1(const QRect& rect) { m_scopes[0] = rect; }
  void setEffectiveScope2(const QRect& rect) { m_scopes[1] = rect; }
  void setEffectiveScope3(const QRect& rect) { m_scopes[2] = rect; }
  void setEffectiveScope4(const QRect& rect) { m_scopes[3] = rect; }
  void changeAltAddressMode(bool on);
  void setDisableAutoHide(bool on) { m_disableAutoHide = on; }
  void setSubAddressOffset(int offset) { m_subAddressOffset = offset; }
  void setCurrentImage(int column);

 Q_SIGNALS:
  void altAddressMode(bool atMinimum);
  void memoryAPIValueChange(int value);
  void textualValueChange(const QString& text);
  void pixmapValueChange(const QPixmap& image);
  void mouseEnter();
  void mouseLeave();
  void valueChanged(int value);
  void dialPressed();
  void dialMoved(int value);
  void dialReleased();

 protected:
  // ---- TParamControl ------------------------------------------------------------------------
  bool processSetsRange() const override { return true; }
  void applyModelRange(long minimum, long maximum) override;
  long modelToShown(long value) const override;
  void showValue(long value, int action) override;
  void afterShowValue(const UINT8* bytes, int action, UInt32 flags) override;
  void valueChangeHandler() override { valueChange(); }

  // ---- TRangeControl ------------------------------------------------------------------------
  // Repaint, valueChanged, then the value's emission with writing.
  void valueChange() override;
  void rangeChange() override { invalidateFace(); }

  // ---- TImageControl ------------------------------------------------------------------------
  void repaintScreenPrimitive(QPainter& painter, const QRect* rect) const override;
  int facePosition() const override { return currentIndex(); }

  // Writes the value (when write is set and the update counter is 0), emits the stored value,
  // the value's text or picture and whether the knob stands at its minimum.
  void emitValue(bool write);

  // ---- Interaction (the stepped switch replaces the press start, the internal press and move,
  // the key release and the steps) ------------------------------------------------------------
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Starts a trace from the press over the arc first..second (degrees); answers the knob angle.
  virtual double mousePressMoveStart(QMouseEvent* event, double first, double second,
                                     bool absolute);
  // Follows the pointer; answers the knob angle (degrees).
  virtual double mousePressMoveTrace(QMouseEvent* event);
  virtual void mousePressEventInternal(QMouseEvent* event);
  virtual void mouseMoveEventInternal(QMouseEvent* event);
  virtual void mouseReleaseEventInternal(QMouseEvent* event);
  // Starts the trace over lower..upper (degrees) with the knob at knob (degrees).
  double startTrace(QMouseEvent* event, double lower, double upper, double knob, bool absolute);
  // Steps by step: in tenths of a millisecond for a delay in samples (tableId -7).
  void stepBy(int step);

  // The state of a drag, for the stepped switch.
  dialangles::TAngleTrace& trace() { return *m_trace; }
  bool dragging() const { return m_dragging; }
  bool tracking() const { return m_tracking; }
  void setTracking(bool on) { m_tracking = on; }
  bool shiftHeld() const { return m_shift; }
  void setShiftHeld(bool on) { m_shift = on; }
  // The centre of rotation, global.
  QPointF rotationCentre() const;

 private:
  // Reloads the images and fixes the size of a grid's cell.
  void adjustParams();
  bool insideSensitiveArea(const QPoint& pos) const;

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
  QRect m_effective;
  double m_arcMin = kDefaultMinDegree;
  double m_arcMax = kDefaultMaxDegree;
  bool m_highPrecision = false;
  double m_magnification = kDefaultMagnification;
  bool m_clockwise = true;
  bool m_opposite = false;
  std::array<QRect, 4> m_scopes;
  int m_subAddressOffset = 0;
  int m_currentImage = -1;

  int m_homeParam = -1;
  int m_secondParam = -1;
  const dialmaths::TEqTable* m_table = nullptr;
  bool m_altMode = false;
  bool m_modeChanged = false;
  QPointer<CSimpleNotifier> m_companion;

  bool m_pressedInside = false;
  bool m_dragging = false;
  bool m_tracking = false;
  bool m_shift = false;
  bool m_hover = false;
  std::unique_ptr<dialangles::TAngleTrace> m_trace;
};
