// CLibraryPanel: one side of the library window: a framed, self-painted panel holding one library
// list, the column headers above it ("No.", "TITLE", and for scenes "PROTECT", "INPUT",
// "OUTPUT", "PATCH LINK"), on the file side the file box behind the file name and the four file
// keys, and its title below the list ("FILE" or "INTERNAL DATA"). It passes the list's focus and
// protect state on to the window, forwards the file keys to the list, and while anchored keeps
// its right and bottom edges at its margins from its parent's. GUI thread only.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QWidget>

class CLibraryList;
class CLibraryPanel;

// Re-anchors the panel on every resize of its parent; never consumes the event.
class TLibPnlEater : public QObject {
  Q_OBJECT
 public:
  explicit TLibPnlEater(CLibraryPanel* panel);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CLibraryPanel* m_panel;
};

class CLibraryPanel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool fileInfoShow READ fileInfoShow WRITE setFileInfoShow)
  Q_PROPERTY(bool protectShow READ protectShow WRITE setProtectShow)
  Q_PROPERTY(bool patchLinkShow READ patchLinkShow WRITE setPatchLinkShow)
  Q_PROPERTY(int listY READ listY WRITE setListY)
  Q_PROPERTY(int libTitleHeight READ libTitleHeight WRITE setLibTitleHeight)
  Q_PROPERTY(QString libTitleString READ libTitleString WRITE setLibTitleString)
  Q_PROPERTY(bool anchor READ anchor WRITE setAnchor)
  Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
  Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
  Q_PROPERTY(int rowNumber READ rowNumber WRITE setRowNumber)
  Q_PROPERTY(int indexWidth READ indexWidth WRITE setIndexWidth)
  Q_PROPERTY(QPixmap triMarkImg READ triMarkImg WRITE setTriMarkImg)
  Q_PROPERTY(QPixmap crossMarkImg READ crossMarkImg WRITE setCrossMarkImg)
  Q_PROPERTY(int indexOrigin READ indexOrigin WRITE setIndexOrigin)

 public:
  // The colours of the frame and the file box.
  static const QColor kOuterBorder;  // "#B5B2B5"
  static const QColor kInnerBorder;  // "#6B7594"
  static const QColor kFileBox;      // "#524D4A"
  // The list's place: x 3, the width less 6.
  static constexpr int kListX = 3;
  // Where the file box's guard bars stand: one on each side of each file key.
  static constexpr int kGuardBarY = 28;
  static constexpr int kGuardBarX[8] = {8, 51, 57, 100, 106, 149, 155, 198};

  explicit CLibraryPanel(QWidget* parent = nullptr, const char* name = nullptr);
  ~CLibraryPanel() override;

  CLibraryList* list() const { return m_list; }

  bool fileInfoShow() const { return m_fileInfoShow; }
  bool protectShow() const { return m_protectShow; }
  bool patchLinkShow() const { return m_patchLinkShow; }
  int listY() const { return m_listY; }
  int libTitleHeight() const { return m_titleHeight; }
  QString libTitleString() const { return m_title; }
  bool anchor() const { return m_anchor; }
  int anchorMarginRight() const { return m_marginRight; }
  int anchorMarginBottom() const { return m_marginBottom; }
  int rowNumber() const;
  int indexWidth() const;
  QPixmap triMarkImg() const;
  QPixmap crossMarkImg() const;
  int indexOrigin() const;

  void setFileInfoShow(bool on);
  void setProtectShow(bool on);
  void setPatchLinkShow(bool on);
  void setListY(int y);
  void setLibTitleHeight(int h);
  void setLibTitleString(const QString& title);
  void setAnchor(bool on);
  void setAnchorMarginRight(int margin);
  void setAnchorMarginBottom(int margin);
  void setRowNumber(int n);
  void setIndexWidth(int width);
  void setTriMarkImg(const QPixmap& image);
  void setCrossMarkImg(const QPixmap& image);
  void setIndexOrigin(int origin);

  // Sizes the panel to its parent less its margins (the eater's work, while anchored).
  void anchorResize();
  void emitUpdateProtectControl(bool on) { Q_EMIT updateProtectControl(on); }

 public Q_SLOTS:
  void getFocusProxy(bool focus);
  void newItemSelect();
  void btnOpenClick();
  void btnCloseClick();
  void btnSaveClick();
  void btnSaveAsClick();
  void changeFileNamae(const QString& name);
  void fixTitle();
  void reloadProtectStatus();

 Q_SIGNALS:
  void getFocus(bool focus);
  void titleChange(const QString& name);
  void updateProtectControl(bool on);
  void mousePressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void placeList();
  void paintPanel(QPainter& p);

  bool m_anchor = false;
  int m_marginRight = 10;
  int m_marginBottom = 10;
  bool m_fileInfoShow = false;
  bool m_protectShow = false;
  bool m_patchLinkShow = false;
  int m_listY = 80;
  int m_titleHeight = 24;
  QString m_title;
  CLibraryList* m_list;  // a child
  TLibPnlEater* m_eater;
  QPixmap m_guardBar;
};
