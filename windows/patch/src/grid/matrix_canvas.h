// CMatrixCanvas: the cell area of a patch grid, the content of the grid's scroll view. It reads
// its cell table (cell_table.h) from the memory API's string tables when it connects, reads and
// writes every destination's routing parameter (stored value = source + 1, 0 none), draws the
// cells with a ball on each connected one, connects or disconnects on a click, and lets the line
// cursor follow the mouse pointer (sampled every cursorFollowInterval() ms while tracking is on).
//
// Threads: GUI thread; process may be called elsewhere and then only posts an observer event.
#pragma once

#include "cell_table.h"

#include <memapi/mem_proxy.h>

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class CPatchCommon;
class QPainter;

class CMatrixCanvas : public QWidget, public TMemProxy {
  Q_OBJECT
 public:
  static constexpr int kCursorFollowInterval = 50;  // ms
  static int cursorFollowInterval();
  static void setCursorFollowInterval(int ms);

  CMatrixCanvas(CPatchCommon* common, QWidget* parent, const char* name);
  ~CMatrixCanvas() override;

  void setMatrixTableId(int id);
  int matrixTableId() const { return m_tableId; }
  void setBallImage(const QPixmap& ball) { m_ball = ball; }
  const QPixmap& ballImage() const { return m_ball; }
  const TCellTable& cellTable() const { return m_table; }
  void setupDisablePatch();

  // The destination's global element, and its parameter and channel (−1, −1, 0 outside).
  int calculateRealIndex(int d, int& param, int& channel) const;
  // The destination's source (stored value − 1); −1 when unbound, without a memory API or for a
  // line outside the table. raw receives the stored value.
  int connectValueAt(int d, long* raw = nullptr) const;
  // Stores value + 1 (−1 stores 0, no source), sent to the console.
  void setConnectValueAt(int d, long value);
  int val2pos(int d, int value, bool vertical) const { return m_table.val2pos(d, value, vertical); }
  int pos2val(int d, int position, bool vertical) const {
    return m_table.pos2val(d, position, vertical);
  }
  int adjustPosition(int a, int b, bool vertical, bool toCell) const;
  // The cell along the value axis that shows destination d's source; −1 for none.
  int cellOfDestination(int d) const;
  // Connects the cell's destination to the cell's source, or disconnects it from that source.
  void connectionChange(int column, int row);

  void drawCanvas(QPainter& painter);
  void drawLineCursor(QPainter& painter);

  void moveLineCursor(int dx, int dy, bool redrawOldColumn);
  void moveOnlyVerticalCursor(int row);
  void moveToVLineCursor(int column);
  void moveToHLineCursor(int row);
  // One sample of the pointer (the cursor-follow timer's work).
  void hoverTick();
  bool timerEnabled() const { return m_tracking; }
  bool hoverLocked() const { return m_hoverLock; }

  void connectMemAPI() override;
  void disconnectMemAPI() override;
  QString namedAddress() const override { return TMemProxy::namedAddress(); }
  bool isUndoEnable() const override { return TMemProxy::isUndoEnable(); }
  int numDefaultKind() const override { return TMemProxy::numDefaultKind(); }

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 key) override;
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setTimerEnable(bool on);

 Q_SIGNALS:
  void mousePress();

 protected:
  void timerEvent(QTimerEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent*) override {}
  void paintEvent(QPaintEvent* event) override;

 private:
  bool canRead() const;
  bool destinationsAreRows() const;
  // The grid's other INSERT grid (cPatchMatrix3 ↔ cPatchMatrix4); null for the other grids.
  QWidget* partnerGrid() const;
  CMatrixCanvas* partnerCanvas() const;
  // Visits every observer key of the table's destinations.
  template <typename Fn>
  void forEachKey(Fn fn) const;
  void redrawTitles(int oldColumn, int newColumn, int oldRow, int newRow);
  void repaintCursorMove(int oldColumn, int oldRow);

  CPatchCommon* m_common;
  QPixmap m_ball;
  TCellTable m_table;
  int m_tableId = 0;
  bool m_hoverLock = false;
  int m_pressedColumn = -1;
  int m_pressedRow = -1;
  bool m_tracking = true;
  int m_timerId = 0;
};
