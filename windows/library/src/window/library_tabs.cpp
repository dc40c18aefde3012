// The library window's tab switch.
#include "window/library_window.h"

#include "window/library_list.h"
#include "window/library_panel.h"
#include "window/library_tabs.h"

#include <QLabel>

namespace {
constexpr int kEffectTab = 7;
}

void Library::changeTab(int tab) {
  if (tab == m_currentTab) return;
  // A changed file the user would not let go: the tab bar goes back.
  if (checkForFileAbort(false)) {
    // m_currentTab is still the old tab, so the signal puts the tab bar back on it.
    Q_EMIT tabChanged(m_currentTab);
    return;
  }
  // Set before the signal, so a receiver that calls changeTab() with the same tab returns at once.
  m_currentTab = tab;
  Q_EMIT tabChanged(tab);
  QWidget* unit = widget(QStringLiteral("textLabel_ch"));
  if (unit) unit->hide();
  // A tab without a table entry still becomes current, with the label hidden, but the panels keep
  // their settings.
  if (tab < 0 || tab >= int(librarywindow::kLibraryTabs.size())) return;
  const librarywindow::TLibraryTab& t = librarywindow::kLibraryTabs[size_t(tab)];
  struct Side {
    CLibraryPanel* panel;
    int first, rows;
  };
  for (const Side& side : {Side{filePanel(), t.fileFirst, t.fileRows},
                           Side{consolePanel(), t.consoleFirst, t.consoleRows}}) {
    // A side without a panel is skipped and the other is still set up.
    if (!side.panel) continue;
    side.panel->setIndexOrigin(side.first);
    side.panel->setRowNumber(side.rows);
    side.panel->setProtectShow(t.protectAndLinks);
    side.panel->setPatchLinkShow(t.protectAndLinks);
    // Comes last, once origin, row count and columns are those of the new tab.
    side.panel->list()->setLibTitles(t.kind);
  }
  if (tab == kEffectTab && unit) unit->show();
  if (QWidget* protect = widget(QStringLiteral("protect_button"))) protect->show();
  CLibraryList* file = fileList();
  CLibraryList* console = consoleList();
  // Either list counts, but the kind passed on is the console's if there is one.
  const bool focus = (file && file->hasFocus()) || (console && console->hasFocus());
  dispProtectButton(focus, console ? console->libraryKind() : t.kind);
}
