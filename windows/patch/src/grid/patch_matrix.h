// CPatchMatrix: the routing grid of the patch editor. One family of console routing parameters
// (the destinations) against the list of their possible sources: each destination is a row or a
// column, each source the crossing line of the other axis, and a ball marks the source each
// destination holds. A click on a cell, or Return, Enter or Space on the cell under the line
// cursor, connects that cell's destination to its source, or disconnects it when that source is
// the one connected; the patch-change confirmation preference asks "Change Patch?" first.
//
// Four parts share one CPatchCommon (patch_common.h): the corner box the grid paints itself, the
// column title strip, the row title strip (title_canvas.h) and the cell area, a scroll view
// whose content is the cell canvas (matrix_canvas.h). The grid hands its named address to the
// three canvases, which bind through it when the memory API binds the window (children before
// parents): they read their string tables, build their lines and register their observers, and
// the grid's own connectMemAPI then lays the parts out from the new counts. The title strips
// scroll with the cell area; with anchor set the grid keeps its right and bottom margins inside
// its parent (TPatchEater, an event filter on the parent).
//
// Threads: GUI thread; process may be called elsewhere and then only posts an observer event.
#pragma once

#include "patch_common.h"

#include <memapi/mem_proxy.h>

#include <QColor>
#include <QPixmap>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <memory>

class CColTitleCanvas;
class CMatrixCanvas;
class CPatchMatrix;
class CRowTitleCanvas;

// The cell area: a scroll view over the cell canvas.
class CMatrixView : public QScrollArea {
  Q_OBJECT
 public:
  CMatrixView(CPatchCommon* common, QWidget* parent);
  QPoint contentsPos() const;

 public Q_SLOTS:
  void contentsXYMoving(int x, int y);

 Q_SIGNALS:
  void contentsMoving(int x, int y);
  void contentsXMoving(int x);
  void contentsYMoving(int y);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CPatchCommon* m_common;
};

class CColTitleView : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
};

class CRowTitleView : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
};

// Keeps an anchored grid at its margins when its parent is resized; never consumes the event.
class TPatchEater : public QObject {
  Q_OBJECT
 public:
  explicit TPatchEater(CPatchMatrix* grid) : m_grid(grid) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CPatchMatrix* m_grid;
};

class CPatchMatrix : public QWidget, public TMemProxy {
  Q_OBJECT
 public:
  using ConnectDirection = ::ConnectDirection;
  enum ScrollBarSwMode : int { Auto = 0, AlwaysOff = 1, AlwaysOn = 2 };
  Q_ENUM(ScrollBarSwMode)
  enum SignalDirection : int { RowToCol = 0, ColToRow = 1, OneToOne = 2 };
  Q_ENUM(SignalDirection)

 private:
  Q_PROPERTY(int rowTitlesTableId READ rowTitlesTableId WRITE setRowTitlesTableId)
  Q_PROPERTY(int colTitlesTableId READ colTitlesTableId WRITE setColTitlesTableId)
  Q_PROPERTY(int matrixTableId READ matrixTableId WRITE setMatrixTableId)
  Q_PROPERTY(QString rowTitles READ rowTitles WRITE setRowTitles)
  Q_PROPERTY(QString colTitles READ colTitles WRITE setColTitles)
  Q_PROPERTY(QPixmap ballImg READ ballImg WRITE setBallImg)
  Q_PROPERTY(SignalDirection signalDirection READ signalDirection WRITE setSignalDirectionProperty)
  Q_PROPERTY(QColor colTitleFGColor READ colTitleFGColor WRITE setcolTitleFGColor)
  Q_PROPERTY(QColor colTitleBGColor READ colTitleBGColor WRITE setcolTitleBGColor)
  Q_PROPERTY(QColor rowTitle1FGColor READ rowTitle1FGColor WRITE setRowTitle1FGColor)
  Q_PROPERTY(QColor rowTitle1BGColor READ rowTitle1BGColor WRITE setRowTitle1BGColor)
  Q_PROPERTY(QColor rowTitle2FGColor READ rowTitle2FGColor WRITE setRowTitle2FGColor)
  Q_PROPERTY(QColor rowTitle2BGColor READ rowTitle2BGColor WRITE setRowTitle2BGColor)
  Q_PROPERTY(int cellSize READ cellSize WRITE setCellSize)
  Q_PROPERTY(int colTitleHeight READ colTitleHeight WRITE setColTitleHeight)
  Q_PROPERTY(int rowTitle1Width READ rowTitle1Width WRITE setRowTitle1Width)
  Q_PROPERTY(int rowTitle2Width READ rowTitle2Width WRITE setRowTitle2Width)
  Q_PROPERTY(ScrollBarSwMode vScrollBarSw READ vScrollBarSw WRITE setVScrollBarSw)
  Q_PROPERTY(ScrollBarSwMode hScrollBarSw READ hScrollBarSw WRITE setHScrollBarSw)
  Q_PROPERTY(bool anchor READ anchor WRITE setAnchor)
  Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
  Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
  Q_PROPERTY(int m_OutputPatch READ outputPatch WRITE setOutputPatch)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  CPatchMatrix(QWidget* parent, const char* name);
  ~CPatchMatrix() override;

  CPatchCommon& common() const { return *m_common; }
  CMatrixCanvas* matrixCanvas() const { return m_canvas; }
  CMatrixView* matrixView() const { return m_view; }
  CRowTitleCanvas* rowTitleCanvas() const { return m_rowCanvas; }
  CColTitleCanvas* colTitleCanvas() const { return m_colCanvas; }
  CRowTitleView* rowTitleView() const { return m_rowView; }
  CColTitleView* colTitleView() const { return m_colView; }
  // The sibling INSERT grid of cPatchMatrix3 or cPatchMatrix4 (a child of the same parent);
  // null for any other grid.
  CPatchMatrix* partnerGrid() const;
  // Whether a title edit box of the grid is open.
  bool titleEditOpen() const;

  int rowTitlesTableId() const;
  int colTitlesTableId() const;
  int matrixTableId() const;
  QString rowTitles() const;
  QString colTitles() const;
  QPixmap ballImg() const;
  ConnectDirection signalDirectionMode() const { return m_common->direction; }
  SignalDirection signalDirection() const { return SignalDirection(int(m_common->direction)); }
  QColor colTitleFGColor() const;
  QColor colTitleBGColor() const;
  QColor rowTitle1FGColor() const;
  QColor rowTitle1BGColor() const;
  QColor rowTitle2FGColor() const;
  QColor rowTitle2BGColor() const;
  int cellSize() const { return m_common->cellSize; }
  int colTitleHeight() const { return m_common->colTitleHeight; }
  int rowTitle1Width() const { return m_common->rowTitle1Width; }
  int rowTitle2Width() const { return m_common->rowTitle2Width; }
  ScrollBarSwMode vScrollBarSw() const;
  ScrollBarSwMode hScrollBarSw() const;
  bool anchor() const { return m_anchor; }
  int anchorMarginRight() const { return m_anchorMarginRight; }
  int anchorMarginBottom() const { return m_anchorMarginBottom; }
  int outputPatch() const { return m_outputPatch; }
  void setOutputPatch(int n) { m_outputPatch = n; }

  // Resizes the grid to its parent less the margins (the resize follower's work).
  void applyAnchor();

  void connectMemAPI() override;
  QString namedAddress() const override { return TMemProxy::namedAddress(); }
  bool isUndoEnable() const override { return TMemProxy::isUndoEnable(); }
  int numDefaultKind() const override { return TMemProxy::numDefaultKind(); }

  void setColTitles(const QString& text);
  void setBallImg(const QPixmap& ball);
  void setsignalDirection(ConnectDirection direction) { m_common->direction = direction; }
  void setSignalDirectionProperty(SignalDirection d) { setsignalDirection(ConnectDirection(int(d))); }
  void setcolTitleFGColor(QColor c);
  void setcolTitleBGColor(QColor c);
  void setRowTitle1BGColor(QColor c);
  void setRowTitle1FGColor(QColor c);
  void setRowTitle2BGColor(QColor c);
  void setRowTitle2FGColor(QColor c);
  void setCellSize(int n);
  void setColTitleHeight(int n);
  void setRowTitle1Width(int n);
  void setRowTitle2Width(int n);
  void setVScrollBarSw(ScrollBarSwMode mode);
  void setHScrollBarSw(ScrollBarSwMode mode);
  void setAnchor(bool on);
  void setAnchorMarginRight(int n);
  void setAnchorMarginBottom(int n);

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 key) override;
  void setNamedAddress(const QString& address) override;
  void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void clearPatch();
  void handlePairModeChange(int bank0, int bank1);
  void setRowTitlesTableId(int id);
  void setColTitlesTableId(int id);
  void setMatrixTableId(int id);
  void openInPatchLib();
  void openOutPatchLib();
  void setRowTitles(const QString& text);
  void setVScroll(int v);
  void setHScroll(int v);
  void vScrollForInternal(int y) { Q_EMIT vScrollSignal(y); }
  void hScrollForInternal(int x) { Q_EMIT hScrollSignal(x); }
  void matrixChanged(int, int value);
  void rowTitleChanged(int, QString) {}
  void colTitleChanged(int, int, QString) {}
  void moveVerticalCursor(int row);
  void emitLineCursorMoveSignal(int row) { Q_EMIT lineCursorMoveSignal(row); }
  void h_vc(int);

 Q_SIGNALS:
  void vScrollSignal(int y);
  void hScrollSignal(int x);
  void lineCursorMoveSignal(int row);

 protected:
  void mouseMoveEvent(QMouseEvent*) override {}
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutColTitles();
  void layoutRowTitles();
  void layoutMatrix();
  // The row titles, the column titles and the cell area, in that order.
  void layoutAll();
  void setRowTitleWidth(int& width, int n);
  // The cell area at the grid's size less the title areas.
  void resizeMatrixFull();
  // The title views no larger than the visible cells.
  void fitTitleViews();
  void connectByKey();
  void focusGrid();

  std::unique_ptr<CPatchCommon> m_common;
  CColTitleView* m_colView = nullptr;
  CColTitleCanvas* m_colCanvas = nullptr;
  CRowTitleView* m_rowView = nullptr;
  CRowTitleCanvas* m_rowCanvas = nullptr;
  CMatrixView* m_view = nullptr;
  CMatrixCanvas* m_canvas = nullptr;
  std::unique_ptr<TPatchEater> m_eater;
  bool m_anchor = false;
  int m_anchorMarginRight = 10;
  int m_anchorMarginBottom = 10;
  int m_outputPatch = 1;

  friend class CMatrixView;
};
