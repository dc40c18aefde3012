// CMDTabWidget: the custom-drawn tab strip with a rounded panel under it, with which the patch
// editor and the library window switch between their pages. Its CMDTabBar draws one tab of
// tabWidth pixels per title of titleString (";"-separated, empty parts left out), the current
// tab raised. Selecting a tab (by mouse or by changeTab) emits tabChanged(index) once; choosing
// the current tab again emits nothing. With anchor set, the widget keeps its right and bottom
// edges anchorMarginRight / anchorMarginBottom pixels inside its parent's as the parent is
// resized (through TMDTabEater, an event filter on the parent); with widgetStackAnchor set, the
// page stack among its children (a QStackedWidget) follows its own right and bottom edges
// likewise. Not bound to any console parameter. GUI thread only.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

class CMDTabWidget;

class CMDTabBar : public QTabBar {
  Q_OBJECT
 public:
  static constexpr int kHeight = 20;

  CMDTabBar(CMDTabWidget* owner, QWidget* parent);

  // Adds a tab (its own label is "_": the title drawn is the bar's) and appends the title;
  // answers the tab's id, which stays the tab's while tabs are added.
  int addMDTab(const QString& title);
  // The index of the tab of that id; -1 for none.
  int indexOfId(int id) const;
  // Empties the title list and removes every tab.
  void clearTabs();
  const QStringList& titles() const { return m_titles; }
  int tabWidth() const { return m_tabWidth; }
  void setTabWidth(int width);
  // The hit rectangle of tab i: x from i x tabWidth, tabWidth pixels wide, 20 high.
  QRect tabHitRect(int index) const;

 protected:
  QSize tabSizeHint(int index) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CMDTabWidget* m_owner;
  QStringList m_titles;
  int m_tabWidth = 130;
  int m_nextId = 0;
};

// Runs the tab widget's anchoring when its parent is resized; never consumes the event.
class TMDTabEater : public QObject {
  Q_OBJECT
 public:
  explicit TMDTabEater(CMDTabWidget* owner);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CMDTabWidget* m_owner;
};

class CMDTabWidget : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString titleString READ titleString WRITE setTitleString)
  Q_PROPERTY(int tabWidth READ tabWidth WRITE setTabWidth)
  Q_PROPERTY(QColor enblFontColor READ enblFontColor WRITE setEnblFontColor)
  Q_PROPERTY(QColor disablFontColor READ disablFontColor WRITE setDisablFontColor)
  Q_PROPERTY(bool anchor READ anchor WRITE setAnchor)
  Q_PROPERTY(int anchorMarginRight READ anchorMarginRight WRITE setAnchorMarginRight)
  Q_PROPERTY(int anchorMarginBottom READ anchorMarginBottom WRITE setAnchorMarginBottom)
  Q_PROPERTY(bool widgetStackAnchor READ widgetStackAnchor WRITE setWidgetStackAnchor)
  Q_PROPERTY(int widgetStackMarginRight READ widgetStackMarginRight WRITE setWidgetStackMarginRight)
  Q_PROPERTY(
      int widgetStackMarginBottom READ widgetStackMarginBottom WRITE setWidgetStackMarginBottom)

 public:
  // The colour of the strip and the panel's surround.
  static const QColor kPanelColor;
  // The body of a tab that is not the current one.
  static const QColor kOtherTabColor;

  explicit CMDTabWidget(QWidget* parent = nullptr, const char* name = nullptr);
  ~CMDTabWidget() override;

  QString titleString() const { return m_titleString; }
  int tabWidth() const { return m_bar->tabWidth(); }
  QColor enblFontColor() const { return m_enblFontColor; }
  QColor disablFontColor() const { return m_disablFontColor; }
  bool anchor() const { return m_anchor; }
  int anchorMarginRight() const { return m_anchorMarginRight; }
  int anchorMarginBottom() const { return m_anchorMarginBottom; }
  bool widgetStackAnchor() const { return m_widgetStackAnchor; }
  int widgetStackMarginRight() const { return m_widgetStackMarginRight; }
  int widgetStackMarginBottom() const { return m_widgetStackMarginBottom; }
  int currentIndex() const { return m_current; }
  CMDTabBar* tabBar() const { return m_bar; }
  bool anchorResizing() const { return m_anchorResizing; }

  void setTitleString(const QString& text);
  void setTabWidth(int width);
  void setEnblFontColor(const QColor& color);
  void setDisablFontColor(const QColor& color);
  void setAnchor(bool on);
  void setAnchorMarginRight(int margin);
  void setAnchorMarginBottom(int margin);
  void setWidgetStackAnchor(bool on);
  void setWidgetStackMarginRight(int margin);
  void setWidgetStackMarginBottom(int margin);

  // Sizes the widget to its parent less the anchor margins (the eater's work).
  void anchorResize();

 public Q_SLOTS:
  void changeTab(int index);
  // changeTab with the bar's index of the tab of that id.
  void changeTabWithInternalId(int id);

 Q_SIGNALS:
  void tabChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class TMDTabEater;
  void layoutChildren();

  QString m_titleString;
  QColor m_enblFontColor;
  QColor m_disablFontColor;
  bool m_anchor = false;
  int m_anchorMarginRight = 10;
  int m_anchorMarginBottom = 10;
  bool m_widgetStackAnchor = false;
  int m_widgetStackMarginRight = 10;
  int m_widgetStackMarginBottom = 10;
  int m_current = -1;
  bool m_anchorResizing = false;
  CMDTabBar* m_bar;
  TMDTabEater* m_eater;
};
