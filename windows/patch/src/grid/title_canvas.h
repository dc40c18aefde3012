// The title strips of a patch grid: CRowTitleCanvas (line labels and console names of the rows,
// a name editable in place through CPopUpTitleDlg) and CColTitleCanvas (group labels, line
// labels and the column names, turned to read upwards). Each turns its title text or string
// table (title_list.h) into entries when a memory API is there, observes every name parameter it
// shows, and highlights the title of the line cursor by inverting it (drawing it twice gives the
// strip back). Both scroll by moving inside their container views.
//
// Threads: GUI thread; process may be called elsewhere and then only posts an observer event.
#pragma once

#include "title_list.h"

#include <memapi/mem_proxy.h>

#include <QColor>
#include <QDialog>
#include <QWidget>

class CNameEditor;
class CPatchCommon;
class QPainter;

// The name edit box over a row title: a frameless tool window that stays on top, holding one
// name editor of at most 16 characters.
class CPopUpTitleDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kMaxNameLength = 16;
  explicit CPopUpTitleDlg(QWidget* parent);
  ~CPopUpTitleDlg() override;
  CNameEditor* editor() const { return m_editor; }
  // The box and its editor at that size.
  void setBoxSize(int width, int height);

 public Q_SLOTS:
  void fixEditedTitle_bridge() { Q_EMIT titleFixed(); }
  void abortEditedTitle_bridge() { Q_EMIT titleAborted(); }

 Q_SIGNALS:
  void titleFixed();
  void titleAborted();

 private:
  CNameEditor* m_editor;
};

// What the two strips share: the entries, the table id and text, the binding's observer keys.
class CTitleCanvasBase : public QWidget, public TMemProxy {
  Q_OBJECT
 public:
  CTitleCanvasBase(CPatchCommon* common, QWidget* parent, const char* name);

  const MatrixTitleList& titles() const { return m_titles; }
  const QString& titleText() const { return m_text; }
  int titlesTableId() const { return m_tableId; }
  // The console name of line i; null when its entry has no names.
  QString lineName(unsigned i) const;
  // Repaints the titles of the old and the new line (−1: none).
  virtual void reDrawTitle(int oldLine, int newLine) = 0;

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

 protected:
  void setTitleText(const QString& text);
  void setTitleTableId(int id);
  // Fills a rectangle under the exclusive-or raster operation with colour ^ D8C8C8.
  static void invertRect(QPainter& painter, const QRect& r, const QColor& background);

  CPatchCommon* m_common;
  MatrixTitleList m_titles;
  int m_tableId = 0;
  QString m_text;
  bool m_registered = false;
};

class CRowTitleCanvas : public CTitleCanvasBase {
  Q_OBJECT
 public:
  CRowTitleCanvas(CPatchCommon* common, QWidget* parent, const char* name);
  ~CRowTitleCanvas() override;

  void setRowTitles(const QString& text) { setTitleText(text); }
  void setRowTitlesTableId(int id) { setTitleTableId(id); }
  QString GetRowTitle(unsigned i) const { return lineName(i); }
  void SetRowTitle(unsigned i, const QString& name);
  void reDrawTitle(int oldLine, int newLine) override;
  CPopUpTitleDlg* editBox() const { return m_editBox; }
  int editedRow() const { return m_editedRow; }
  bool editing() const;

  QColor numberForeground() const { return m_fg1; }
  QColor numberBackground() const { return m_bg1; }
  QColor nameForeground() const { return m_fg2; }
  QColor nameBackground() const { return m_bg2; }
  void setNumberForeground(const QColor& c);
  void setNumberBackground(const QColor& c);
  void setNameForeground(const QColor& c);
  void setNameBackground(const QColor& c);

 public Q_SLOTS:
  void sltVerScroll(int y);
  void fixEditedTitle();
  void cancelEditedTitle();
  void reverseTitle(QPainter& painter, int line);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect lineRect(int line) const;

  CPopUpTitleDlg* m_editBox;
  QColor m_fg1{QStringLiteral("#C68200")};
  QColor m_bg1{QStringLiteral("#181C21")};
  QColor m_fg2{QStringLiteral("#A5D3DE")};
  QColor m_bg2{QStringLiteral("#313073")};
  int m_editedRow = -1;
};

class CColTitleCanvas : public CTitleCanvasBase {
  Q_OBJECT
 public:
  CColTitleCanvas(CPatchCommon* common, QWidget* parent, const char* name);
  ~CColTitleCanvas() override;

  void setColTitles(const QString& text) { setTitleText(text); }
  void setColTitlesTableId(int id) { setTitleTableId(id); }
  QString GetColTitle(unsigned i) const { return lineName(i); }
  void reDrawTitle(int oldLine, int newLine) override;

  QColor foreground() const { return m_fg; }
  QColor background() const { return m_bg; }
  void setForeground(const QColor& c);
  void setBackground(const QColor& c);

 public Q_SLOTS:
  void sltHorScroll(int x);
  void reverseTitle(QPainter& painter, int line);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect lineRect(int line) const;

  QColor m_fg{QStringLiteral("#DEDFDE")};
  QColor m_bg{QStringLiteral("#393839")};
};
