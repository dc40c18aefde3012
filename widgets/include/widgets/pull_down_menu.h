// CPullDownMenu: a label that shows one image for the value of a console parameter and, at a
// left click, opens a checkable menu of named entries (CMenuObject) under itself; choosing an
// entry shows the entry's image and writes its position to the parameter. The reverb editors
// use one for the zoom of their graph.
//
// The images are one per value (imageList, loaded by name from the image library or under
// pathPrefix), or, with nSubImages above 1, the first image is a vertical strip of that many
// rows, one row per value (below 1 counts as 1). The current image is the value written; a
// position outside the images or the entries changes nothing, and the current position again
// writes nothing. Binding, refresh and write-back follow the parameter control base
// (param_control.h); the parameter's value is the position of the menu entry. The menu's ids are
// its own: every entry inserted gets a new one. GUI thread only, but for process.
#pragma once

#include <widgets/param_control.h>

#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <vector>

// The menu of a pull-down label: checkable entries, opened under its owner.
class CMenuObject : public QMenu {
  Q_OBJECT
 public:
  explicit CMenuObject(QWidget* parent = nullptr, const char* name = nullptr);

  QWidget* owner() const { return m_owner; }
  // Opens the menu with its top-left corner on owner's bottom-left pixel (where it is when
  // owner is null) and gives it the focus.
  void popup(QWidget* owner);

 protected:
  // A release outside the menu (the end of the click that opened it) neither closes the menu
  // nor chooses an entry.
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Releases the owner's left button, as the pop-up selectors' grid does.
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> m_owner;
};

class CPullDownMenu : public QLabel, public TParamControl {
  Q_OBJECT
  Q_PROPERTY(QString imageList READ imageList WRITE setImageList)
  Q_PROPERTY(QString pathPrefix READ pathPrefix WRITE setPathPrefix)
  Q_PROPERTY(QString menuItemList READ menuItemList WRITE setMenuItemList)
  Q_PROPERTY(int nSubImages READ nSubImages WRITE setnSubImages)
  Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
  Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
  Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

 public:
  explicit CPullDownMenu(QWidget* parent = nullptr, const char* name = nullptr);
  ~CPullDownMenu() override;

  QString imageList() const { return m_imageList.join(QLatin1Char(';')); }
  const QString& pathPrefix() const { return m_pathPrefix; }
  QString menuItemList() const { return m_menuItemList.join(QLatin1Char(';')); }
  int nSubImages() const { return m_nSubImages; }
  int currentImage() const { return m_current; }
  int lastMenuId() const { return m_lastMenuId; }
  CMenuObject* menu() const { return m_menu; }
  // The menu id of each entry, by position.
  const std::vector<int>& entryIds() const { return m_entryIds; }
  // Whether the entry of id carries the check mark.
  bool isChecked(int id) const;
  // The number of values: the images, or the strip's rows.
  int valueCount() const;

  // The label's fixed size from the first image (one row of a strip).
  void updateDimensions();
  // Loads every image again and goes back to the first.
  void adjustParams();
  // Checks the entry of id alone.
  void updateCheck(int id);

  void connectMemAPI() override;

 public Q_SLOTS:
  void process(const UINT8* bytes, int action, UInt32 flags) override {
    TParamControl::process(bytes, action, flags);
  }
  void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
  void reloadMemoryAPIValues() { TParamControl::reloadMemoryAPIValues(); }
  void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
  void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }
  void setImageList(const QString& text);
  void setPathPrefix(const QString& text);
  void setMenuItemList(const QString& text);
  void setnSubImages(int rows);
  // Shows image i and writes i (nothing for a position outside the values or the current one).
  void setCurrentImage(int i);
  // The next image, the first after the last.
  void toggleImage();
  // Shows entry i with its check mark (the editors show a value they computed).
  void indexChanged(int i);
  void incMenu();
  void decMenu();

 Q_SIGNALS:
  void valueChanged(int image);

 protected Q_SLOTS:
  // The entry of id was chosen.
  void changedTheMenu(int id);

 protected:
  void showValue(long value, int action) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int rows() const { return m_nSubImages > 1 ? m_nSubImages : 1; }
  QAction* entry(int id) const;

  QStringList m_imageList;
  QString m_pathPrefix;
  QStringList m_menuItemList;
  std::vector<QPixmap> m_images;
  int m_current = 0;
  int m_lastMenuId = -1;
  CMenuObject* m_menu;  // owned
  std::vector<int> m_entryIds;
  int m_nextId = 0;
  int m_nSubImages = 1;
};
