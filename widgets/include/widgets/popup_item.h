// The grid window of a pop-up selector (CPopupItem) and its cells (CPopupLabel).
//
// The grid is made anew at each opening of its CPopup, under the button and kept inside the
// screen's available area; its cells sit row by row, columnsCount to a row, the current entry in
// the selected palette, the one under the pointer or the keys in the hover palette. The arrow
// keys move the highlight (wrapping as keyPressEvent says); Space, Return and Enter press it.
//
// A press on a cell applies its entry, unless the button's popupKind asks first (Yes and No, No
// the default, through the memory API's prompter, the console's window commands held back
// meanwhile):
// - 100-999 patch choices: with the patch confirmation preference on, "Change Patch?"; the
//   current entry closes the grid without a question or a write;
// - 500 the insert out of the window's channel, 400-499 effect output n = kind - 400: also when
//   the chosen destination has a source already or the output is patched already, with the
//   question naming them;
// - 1000 the surround mode: "Change Surround Mode?" for any other entry;
// - 2000 the channel selector: applied to the channel-follow widget of the button's parent.
// A choice or a cancel closes the grid and deletes it from the event loop; Escape or a click
// outside only hide it until the next opening. Closing releases the button. GUI thread only.
#pragma once

#include <widgets/popup.h>

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QStringList>

#include <optional>
#include <vector>

class CPopupLabel;
class QGridLayout;
class TMemAPIBasic;

class CPopupItem : public QLabel {
  Q_OBJECT
 public:
  // The grid of owner's labels, a child of parent.
  CPopupItem(CPopup* owner, QWidget* parent);
  ~CPopupItem() override;

  int selectedItem() const { return m_selected; }
  int highlightedItem() const { return m_highlighted; }
  int cellCount() const { return static_cast<int>(m_cells.size()); }
  CPopupLabel* cell(int position) const;
  // The position of the first label equal to text; the label count when none is.
  int textToNo(const QString& text) const;
  // Where a window of geometry goes so that it lies inside available (inclusive edges); a
  // window larger than available ends with its left or top edge on available's.
  static QPoint adjustedPosition(const QRect& geometry, const QRect& available);

  // The cell's entry, selected: on the channel-follow widget for a channel selector, else on
  // the button.
  void applyPopupItemLabel(CPopupLabel* cell);
  // Highlights the cell w (the pointer entered it).
  void setHighlightedItem(QWidget* w);
  // A press on a cell, confirmed as the button's popupKind says.
  void cellPressed(CPopupLabel* cell);
  // The question of an insert-out (channel ch) or effect-out (output n) patch in message;
  // answers whether it must be asked whatever the preference.
  bool charInsOutPatchConfirm(QString& message, int ch, CPopupLabel* cell, TMemAPIBasic& api);
  bool charFxOutPatchConfirm(QString& message, int n, CPopupLabel* cell, TMemAPIBasic& api);

 public Q_SLOTS:
  void popup();
  void customClose(CPopupLabel* cell, bool apply);
  void cancelClose();
  void adjustPositionToRect();
  void setPopupParent(CPopup* owner) { m_owner = owner; }
  CPopup* getPopupParent() const { return m_owner; }
  void setSelectedItem(int position) { m_selected = position; }
  void updateSelected(int position);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Moves the highlight to position p.
  void highlight(int p);
  int positionOf(const QWidget* cell) const;
  // The destination a cell stands for: the button's value of the cell's label.
  int destinationOf(const CPopupLabel* cell) const;
  // Asks text; true for Yes.
  bool ask(const QString& text);

  int m_selected;
  int m_highlighted = -1;
  QStringList m_labels;
  QPointer<CPopup> m_owner;
  QGridLayout* m_layout;
  std::vector<CPopupLabel*> m_cells;  // children
};

class CPopupLabel : public QPushButton {
  Q_OBJECT
 public:
  explicit CPopupLabel(QWidget* parent = nullptr);

  // Builds the three palettes from the cell's own: normal; hover (Button the Highlight,
  // ButtonText the HighlightedText); selected (Button the Highlight at half brightness,
  // ButtonText the BrightText). The normal one becomes current.
  void polish();
  void setNormalPalette();
  void setHoverPalette();  // saves the current palette first
  void setSelectedPalette();
  void pushPalette(const QPalette& palette);  // saves the current palette first
  void popPalette();                          // the saved palette back, when there is one
  const QPalette& currentPalette() const { return m_current; }
  const QPalette& normalPalette() const { return m_normal; }
  const QPalette& hoverPalette() const { return m_hover; }
  const QPalette& selectedPalette() const { return m_selectedPalette; }

  QSize sizeHint() const override { return maximumSize(); }
  void drawButton(QPainter* painter);

 public Q_SLOTS:
  void customPressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  void use(const QPalette& palette);

  QPalette m_normal;
  QPalette m_hover;
  QPalette m_selectedPalette;
  QPalette m_current;
  std::optional<QPalette> m_saved;
};
