// CRoomERPositionView: the square map of the room editor on which the source, the listener and
// the trajectory's start, key 1 and key 2 points are shown and moved inside a room whose scale
// and aspect are effect parameters. It is bound like a parameter control (TMemProxy, address
// "FEkEffect/": the element only, so it binds to the editor's effect unit); once bound it mirrors
// twenty parameters of the unit's kEffect element and the surround mode through its own
// notifiers, derives its geometry from them with the console's integer arithmetic
// (RoomPositionModel) and writes positions, directions and the aspect back through the memory
// API, which sends them to the console.
//
// Write protocol of the moves: the view's own writes would come back to it through its
// notifiers, so they run with updatesEnabled off (valueChange returns at once) and each move ends
// with one valueChange(true). Only values that differ from the stored ones are written; a move
// that wrote nothing answers false. Without a memory API nothing is read, moved or copied.
//
// Offline, or online while the console does not answer, the view turns a head in forward mode
// towards its travel as the console would, and writes the new direction; online with the
// console answering it leaves that to the console.
//
// The position marks shown in the view are those of the module's mark store
// (CRoomERPositionMark): every change of the store repaints the view and is passed on as
// markChanged(int). GUI thread only; process does nothing off the GUI thread.
#pragma once

#include "mark_geometry.h"
#include "room_model.h"

#include <memapi/mem_proxy.h>

#include <QBitmap>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPoint>

#include <array>
#include <vector>

class CSimpleNotifier;

class CRoomERPositionView : public QFrame, public TMemProxy {
  Q_OBJECT
 public:
  using ViewObject = roomgeo::ViewObject;
  static constexpr ViewObject ViewSource = roomgeo::ViewSource;
  static constexpr ViewObject ViewListener = roomgeo::ViewListener;
  static constexpr ViewObject ViewStart = roomgeo::ViewStart;
  static constexpr ViewObject ViewKey1 = roomgeo::ViewKey1;
  static constexpr ViewObject ViewKey2 = roomgeo::ViewKey2;
  static constexpr ViewObject ViewRoomCorner = roomgeo::ViewRoomCorner;
  static constexpr ViewObject ViewTrajectoryHandle = roomgeo::ViewTrajectoryHandle;
  static constexpr ViewObject ViewSourceRaw = roomgeo::ViewSourceRaw;
  static constexpr ViewObject ViewListenerRaw = roomgeo::ViewListenerRaw;
  static constexpr ViewObject ViewSourceArrow = roomgeo::ViewSourceArrow;
  static constexpr ViewObject ViewListenerArrow = roomgeo::ViewListenerArrow;
  static constexpr ViewObject ViewStartArrow = roomgeo::ViewStartArrow;
  static constexpr ViewObject ViewNone = roomgeo::ViewNone;

  static constexpr int kWidth = 321;
  static constexpr int kHeight = 323;
  // The kept notifiers (the first eleven made) name the parameters a copy takes.
  static constexpr int kKeptNotifiers = 11;

  explicit CRoomERPositionView(QWidget* parent = nullptr, const char* name = nullptr);
  ~CRoomERPositionView() override;

  // ---- The console's geometry routines -------------------------------------------------------
  static int getDegFirmware(int u, int v);
  static int getLengthFirmware(int a, int b);
  static QPoint getRotatePoint(float fx, float fy, int deg);
  static bool isCross(QPoint a, QPoint b, QPoint c, QPoint d);
  // A mask that hides every pixel of the colour at (x, y) (opaque black when (x, y) lies outside
  // the picture) and shows all others; empty for an empty picture.
  static QBitmap createMask(const QPixmap& pm, int x, int y);

  // ---- The model -----------------------------------------------------------------------------
  roomgeo::RoomPositionModel& model() { return m_model; }
  const roomgeo::RoomPositionModel& model() const { return m_model; }
  bool updatesEnabled() const { return m_updatesEnabled; }
  const QList<CSimpleNotifier*>& keptNotifiers() const { return notifiers; }

  void connectMemAPI() override;
  bool setGuidePoint(ViewObject o) { return m_model.setGuidePoint(o); }
  void setGuideShrinkFromExtend() { m_model.setGuideShrinkFromExtend(); }
  void setStartPoint(ViewObject o) { m_model.setStartPoint(o); }
  bool forwardViewObjectOrder(ViewObject o) { return m_model.forwardViewObjectOrder(o); }
  bool behindViewObjectOrder(ViewObject o) { return m_model.behindViewObjectOrder(o); }

  // ---- Moves (true when a parameter was written) ----------------------------------------------
  bool moveObjectSimple(int dX, int dY);
  bool moveObjectGuideCircle(int deg);
  bool moveObjectGuideLine(float ratio);
  // The dragged arrow's object turned to look at the pointer (model().pointerPos).
  bool dragArrow();

  QPixmap lookupPixmapInCache() const { return {}; }

  // ---- Position marks ------------------------------------------------------------------------
  int getMarkCount(int m) const;
  int getMarkLR(int m, int k) const;
  int getMarkFR(int m, int k) const;
  bool isMarkLit(int m) const;
  bool isMarkHighlighted(int m) const;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override;
  void markChange(int m);
  void valueChange() { valueChange(false); }
  void valueChange(bool repaintNow);
  // Stores the selected points (source, listener, start, key 1, key 2 in that order) into mark m.
  void setMark(int m);
  void lightsOffMark(int m);
  void lightsOnMark(int m);
  void highlightMark(int m);

 Q_SIGNALS:
  void markChanged(int m);

 private:
  // The unit the view is bound to.
  int unit() const { return channel(); }
  roomgeo::MirrorParams readParams() const;
  // Writes value to parameter param of the unit's kEffect element when it differs from the
  // stored value; answers whether it wrote.
  bool writeIfChanged(int param, int value);
  // The targets of a move written by the write protocol; answers whether anything was written.
  bool writeTargets(const std::vector<roomgeo::PointTarget>& targets);
  // The end of a move that wrote something.
  bool endMove(bool wrote, roomgeo::RoomPositionModel::MoveKind kind);

  roomgeo::RoomPositionModel m_model;
  bool m_updatesEnabled = true;
  QList<CSimpleNotifier*> notifiers;
  std::array<bool, roomgeo::kMarkCount> markLit{};
  std::array<bool, roomgeo::kMarkCount> markHighlighted{};
};
