// CPopup: the pop-up selector. A push button that draws nothing but the text of its current
// entry; pressing it opens a grid of labelled cells under it (CPopupItem, <widgets/popup_item.h>)
// and pressing a cell selects that entry. It shows and edits one console parameter (patch
// sources and destinations, key-in sources, surround modes), or, with a hardware proxy, the
// channel a window stands on (its CHardwareWidget), and then never reads or writes the model.
//
// Entries: the labels (from the form, or once from a display table of the memory API: a
// positive tableId loads at the next use and reads negative afterwards) and an optional value
// mapping from list positions to parameter values (removeMenuEntry makes the identity mapping
// and shortens both lists; reMapping renumbers ranges of values). popupKind decides how a choice
// is confirmed: 100-999 patch questions, 1000 the surround mode question, 2000 the channel
// selector (CPopupItem says how). Binding, refresh and write-back follow the parameter control
// base (param_control.h); a choice at the current position writes nothing. A disabled button
// shows "---" and ignores selections. GUI thread only, but for process.
#pragma once

#include <widgets/param_control.h>

#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

class CHardwareWidget;
class CPopupItem;

class CPopup : public QPushButton, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString labels READ labels WRITE setLabels)
  Q_PROPERTY(int columnsCount READ columnsCount WRITE setColumnsCount)
  Q_PROPERTY(QSize labelSize READ labelSize WRITE setLabelSize)
  Q_PROPERTY(int cellMargin READ cellMargin WRITE setCellMargin)
  Q_PROPERTY(int cellSpacing READ cellSpacing WRITE setCellSpacing)
  Q_PROPERTY(int tableId READ tableId WRITE setTableId)
  Q_PROPERTY(QColor buttonTextColor READ buttonTextColor WRITE setButtonTextColor)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  // popupKind values.
  static constexpr int kFirstPatchKind = 100;
  static constexpr int kLastPatchKind = 999;
  static constexpr int kFirstEffectOutKind = 400;
  static constexpr int kLastEffectOutKind = 499;
  static constexpr int kInsertOutKind = 500;
  static constexpr int kSurroundModeKind = 1000;
  static constexpr int kChannelSelectorKind = 2000;
  // The text of a disabled button.
  static constexpr char kDisabledText[] = "---";

  explicit CPopup(QWidget* parent = nullptr, const char* name = nullptr);
  ~CPopup() override;

  // How a press in the grid is confirmed and applied; set by the window after construction.
  int popupKind = 0;
  // A position the window keeps for its own use; the pop-up does not read it.
  int popupPosition = 0;

  const QStringList& labelList() const { return m_labels; }
  // The value mapping; empty without one.
  std::vector<int> mapping() const { return m_mapping.value_or(std::vector<int>()); }
  bool hasMapping() const { return m_mapping.has_value(); }
  int currentPosition() const { return m_current; }
  CHardwareWidget* hardwareProxy() const;
  // The grid of the last opening while it exists.
  CPopupItem* popupItem() const;

  // Renumbers, walking from position 0, every value in from..to as base, base + 1 …, stopping
  // after the first value not below to; nothing without a mapping or when from >= to.
  void reMapping(int from, int to, int base);
  void setHardwareProxy(CHardwareWidget* proxy);
  void mappingsDelete() { m_mapping.reset(); }
  // The value of a position (a position out of the list counts as 0).
  int calculateValueFromIndex(int position) const;
  // The position of a value: its place in the mapping (-1 when absent), or the value itself.
  int positionOfValue(int value) const;
  // Tells updateTableId(tableId), then loads a positive tableId's labels once.
  void createDynamicStringList();
  // Erases the button and draws its text in buttonTextColor, centred on one line.
  void drawAll(QPainter* painter);
  void repaintScreenPrimitive(QPainter& painter, const QRect*) { drawAll(&painter); }

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  QString labels() const { return m_labels.join(QLatin1Char(';')); }
  int columnsCount() const { return m_columnsCount; }
  QSize labelSize() const { return m_labelSize; }
  int cellMargin() const { return m_cellMargin; }
  int cellSpacing() const { return m_cellSpacing; }
  int tableId() const { return m_tableId; }
  QColor buttonTextColor() const { return m_buttonTextColor; }
  void setLabels(const QString& text);
  void setColumnsCount(int count) { m_columnsCount = count; }
  void setLabelSize(const QSize& size) { m_labelSize = size; }
  void setCellMargin(int margin) { m_cellMargin = margin; }
  void setCellSpacing(int spacing) { m_cellSpacing = spacing; }
  // Selects position i: shown, written (or the proxy's channel changed), reported.
  void setSelection(int position);
  // Shows the entry of value without writing.
  void setSelectText(int value);
  void updateErasePixmapBridge() { update(); }
  void setTableId(int id) { m_tableId = id; }
  void setButtonTextColor(const QColor& colour);
  void dynamicPopup();
  void removeMenuEntry(int value);

 Q_SIGNALS:
  void selectionChanged(int position);
  void selectionChanged(int position, CPopup* popup);
  void updateTableId(int tableId);
  void closePopup();

 protected:
  bool processReady() const override;
  void showValue(long value, int action) override;

  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The label of the current position, or label 0 when it is out of the list.
  QString currentLabel() const;

  QPointer<CPopupItem> m_grid;
  QStringList m_labels;
  std::optional<std::vector<int>> m_mapping;
  int m_columnsCount = 12;
  QSize m_labelSize{37, 16};
  int m_cellMargin = 3;
  int m_cellSpacing = 1;
  int m_tableId = 0;
  int m_current = -1;
  QPointer<CHardwareWidget> m_hardwareProxy;
  QColor m_buttonTextColor{165, 207, 211};
};
