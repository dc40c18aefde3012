// VeQ: the vintage EQ's editor (effect type 0x38), on the effect editor form
// (<effectcontrols/editor_form.h>): the outer bands' filter types, six gains, six frequencies and
// four Q knobs, six band switches, input and output level, the algorithm switch and its lamp, two
// level meters and the response graph (<dynamics/veq_graph.h>). A bar below the graph folds the
// graph's 192-pixel strip away (530 x 208) and unfolds it (530 x 400). The flat button flattens
// the curve at a press and, held, sets the unit's defaults once a second; one undo step returns
// the unit to its state at the press. The outer bands' gain knobs are usable only while their
// band is a shelf (types 2 and 3).
//
// VeqHelper is the class the window commands make: it keeps the fold in the session.
// GUI thread; effectChanged() may be called on any thread.
#pragma once

#include <effectcontrols/editor_form.h>

#include <memapi/persist_private_data.h>

class CVEQGraph;
class QTimer;

class VeQ : public effectcontrols::TEffectEditorForm {
  Q_OBJECT

 public:
  static constexpr int kOwnEffectType = 0x38;
  static constexpr int kFoldHeight = 192;
  // The hold interval of the flat button after which the defaults are set, once per interval.
  static constexpr int kFlatHoldMs = 1000;
  static int flatHoldMs();
  static void setFlatHoldMs(int ms);  // for tests
  static const effectcontrols::TEditorFormSpec& formSpec();

  explicit VeQ(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});
  ~VeQ() override;

  void postInitialize(TMemAPIBasic& memAPI) override;
  bool barStatus() const { return barClosed; }
  CVEQGraph* graph() const;
  int currentFormHeight() const { return currentHeight; }

 public Q_SLOTS:
  void effectChanged() override;
  virtual void handleCloseBar();
  virtual void setBarStatus(bool closed);
  virtual void setFlatTimer();
  virtual void resetFlatTimer();
  virtual void startFlatSeq();
  virtual void handleChageLowFilterType(int type);
  virtual void handleChangeHighFilterType(int type);

 protected:
  void translateControls();
  void updateSize();

 private:
  void outerGain(const char* dial, const char* label, int type);

  int fullHeight = 0;
  int closedHeight = 0;
  int currentHeight = 0;
  bool barClosed = false;
  bool barPlaced = true;
  QTimer* flatTimer = nullptr;
};

class VeqHelper : public VeQ, public IPersistPrivateData {
  Q_OBJECT

 public:
  using VeQ::VeQ;
  // 1 folded, 0 unfolded.
  int ppd_save(QVariant& state) override;
  int ppd_load(const QVariant& state) override;
};
