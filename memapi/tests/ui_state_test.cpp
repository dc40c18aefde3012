// The UI state: recording the workspace's windows bottom first with their frames, private data
// and properties, the stereo master panel behind them, the records in a document, and the
// reopening requests.
#include "hub_fixture.h"

#include "core/ui_state.h"
#include "windows/editor_registry.h"

#include <memapi/document_stream.h>
#include <memapi/persist_private_data.h>

#include <QBuffer>
#include <QDate>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

// Window classes as the UI state tells them apart by name.
class MainMixerLayerWindow : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int layerId READ layerId)
 public:
  int layerId() const { return 2; }
};

class StereoTool : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int effectUnitId READ effectUnitId)
 public:
  using QWidget::QWidget;
  int effectUnitId() const { return 1; }
};

// A window with a tab of its own, kept as private data.
class TabWindow : public QWidget {
  Q_OBJECT
 public:
  int tab = 0;
};

namespace {

int saveTab(const TabWindow& w) {
  return w.tab;
}
void loadTab(TabWindow& w, int tab) {
  w.tab = tab;
}
using TabHelper = TPrivateIntHelper<TabWindow, &saveTab, &loadTab>;

using hubtest::TestMemAPI;
using Record = TEditorUIState::Record;

QByteArray stream(const std::vector<Record>& records, bool terminated) {
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  memapi::pinDocumentStream(s);
  for (const Record& r : records) s << r.identifier << r.geometry << r.data << r.property;
  if (terminated) s << QVariant() << QVariant() << QVariant() << QVariant();
  return bytes;
}

long loadRecords(TEditorUIState& state, QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream s(&buffer);
  memapi::pinDocumentStream(s);
  return state.loadViaStream(s);
}

using UiStateTest = hubtest::HubFixture;

// A host page: a main window holding the memory API's workspace.
class UiStatePageTest : public UiStateTest {
 protected:
  void SetUp() override {
    UiStateTest::SetUp();
    area = new QMdiArea;
    page.setCentralWidget(area);
    page.resize(1200, 900);
    api.assignContext(area);
  }
  void TearDown() override {
    api.m_editorList.clear();
    api.assignContext(nullptr);
    UiStateTest::TearDown();
  }
  TestMemAPI api;
  QMainWindow page;
  QMdiArea* area = nullptr;
};

TEST_F(UiStateTest, WithoutAWorkspaceTheStateIsTheTerminatorAlone) {
  TestMemAPI api;
  EXPECT_TRUE(api.uiState().isEmpty());
  EXPECT_EQ(api.uiState().buffer(), stream({}, true));
  api.uiState().updateUIState();
  EXPECT_EQ(api.uiState().buffer(), stream({}, true));
  EXPECT_TRUE(api.uiState().isEmpty());
  EXPECT_FALSE(api.triggerSavedUILoading());
  EXPECT_FALSE(api.reopenSavedEditorWindows());
}

TEST_F(UiStatePageTest, TheWorkspacesWindowsBottomFirstThenTheStereoPanel) {

  auto* mixer = new MainMixerLayerWindow;
  mixer->setObjectName(QStringLiteral("Sorvik;23"));
  auto* patch = new TabHelper;
  patch->setObjectName(QStringLiteral("Sorvik;25"));
  patch->tab = 3;
  auto* meters = new QWidget;
  meters->setObjectName(QStringLiteral("Sorvik;29"));
  auto* unnamed = new QWidget;
  QMdiSubWindow* mixerFrame = area->addSubWindow(mixer);
  QMdiSubWindow* patchFrame = area->addSubWindow(patch);
  QMdiSubWindow* meterFrame = area->addSubWindow(meters);
  area->addSubWindow(unnamed);
  page.show();
  mixerFrame->setGeometry(10, 20, 400, 300);
  patchFrame->setGeometry(50, 60, 500, 350);
  // The patch editor at the bottom, the meter window explicitly hidden.
  area->setActiveSubWindow(mixerFrame);
  area->setActiveSubWindow(patchFrame);
  area->setActiveSubWindow(mixerFrame);
  meterFrame->hide();

  QDockWidget dock;
  dock.resize(321, 200);
  auto* stereo = new StereoTool(&dock);
  dock.setWidget(stereo);
  stereo->setObjectName(QStringLiteral("Sorvik;22"));
  api.m_editorList.append(stereo);

  api.updateUIState();
  const std::vector<Record> records = api.uiState().records();
  std::vector<QString> ids;
  for (const Record& r : records) ids.push_back(r.identifier.toString());
  // Bottom first: the unnamed window was never raised, the mixer window was raised last; the
  // hidden meter window is left out, and the stereo panel follows the workspace.
  EXPECT_EQ(ids, (std::vector<QString>{"0", "25", "23", "22"}));
  const QList<QMdiSubWindow*> order = area->subWindowList(QMdiArea::StackingOrder);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(order.last(), mixerFrame);

  for (const Record& r : records) {
    const QString id = r.identifier.toString();
    if (id == "23") {
      EXPECT_EQ(r.geometry.toRect(), QRect(10, 20, 400, 300));
      EXPECT_FALSE(r.data.isValid());
      EXPECT_EQ(r.property, 2) << "the mixer window's layer";
    } else if (id == "25") {
      EXPECT_EQ(r.geometry.toRect(), patchFrame->geometry());
      EXPECT_EQ(r.data, 3) << "the patch editor's tab";
      EXPECT_FALSE(r.property.isValid());
    } else if (id == "0") {
      EXPECT_FALSE(r.data.isValid()) << "an unnamed window counts as identifier 0";
    } else if (id == "22") {
      EXPECT_EQ(r.geometry.toRect().width(), 321) << "the dock window's width";
      EXPECT_EQ(r.property, 1);
    }
  }
  EXPECT_FALSE(api.uiState().isEmpty());
}

// A window the memory API made for a class without being of it (a class's stand-in) is recorded
// as a window of that class: a mixer view with its layer, the master panel behind the workspace.
TEST_F(UiStatePageTest, WindowsMadeForAClassAreRecordedAsWindowsOfIt) {

  QWidget* view = memapi::constructEditor(*memapi::editorClass("MainMixerLayerWindow"), nullptr, {});
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(view->inherits("MainMixerLayerWindow"));
  view->setObjectName(QStringLiteral("Sorvik;23"));
  ASSERT_TRUE(QMetaObject::invokeMethod(view, "setSlaveWindow", Q_ARG(bool, true)));
  ASSERT_TRUE(QMetaObject::invokeMethod(view, "setLayer", Q_ARG(int, 2)));
  area->addSubWindow(view)->setGeometry(10, 20, 400, 300);

  QDockWidget dock;
  dock.resize(321, 200);
  QWidget* stereo = memapi::constructEditor(*memapi::editorClass("StereoTool"), &dock, {});
  ASSERT_NE(stereo, nullptr);
  dock.setWidget(stereo);
  stereo->setObjectName(QStringLiteral("Sorvik;22"));
  api.m_editorList.append(stereo);
  page.show();

  api.updateUIState();
  const std::vector<Record> records = api.uiState().records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].identifier, "23");
  EXPECT_EQ(records[0].property, 2) << "the view's layer";
  EXPECT_EQ(records[1].identifier, "22") << "the master panel";
  EXPECT_EQ(records[1].geometry.toRect().width(), 321) << "the dock window's width";
}

TEST_F(UiStateTest, RecordsInADocument) {
  TestMemAPI api;
  TEditorUIState& state = api.uiState();
  const std::vector<Record> two = {{QStringLiteral("23"), QRect(1, 2, 3, 4), 5, 1},
                                   {QStringLiteral("13"), QRect(5, 6, 7, 8), 1, 2}};
  ASSERT_EQ(loadRecords(state, stream(two, true)), 0);
  EXPECT_EQ(state.buffer(), stream(two, true));
  EXPECT_EQ(state.records().size(), 2u);

  // Records that end without their terminator get one.
  ASSERT_EQ(loadRecords(state, stream({two[0]}, false)), 0);
  EXPECT_EQ(state.buffer(), stream({two[0]}, true));

  // A damaged record: refused, the records stay.
  QByteArray damaged = stream(two, true);
  damaged.chop(damaged.size() - 30);
  EXPECT_EQ(loadRecords(state, damaged), memapi::kResultFailure);
  EXPECT_EQ(state.buffer(), stream({two[0]}, true));

  // An empty stream: the empty state.
  ASSERT_EQ(loadRecords(state, QByteArray()), 0);
  EXPECT_TRUE(state.isEmpty());

  // What is saved is what was loaded.
  ASSERT_EQ(loadRecords(state, stream(two, true)), 0);
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  memapi::pinDocumentStream(s);
  EXPECT_EQ(state.saveViaStream(s), 0);
  EXPECT_EQ(out, stream(two, true));
}

TEST_F(UiStateTest, ReopeningTakesTheRecordsInOrderOnTheGuiThread) {
  TestMemAPI api;
  TEditorUIState& state = api.uiState();
  const std::vector<Record> three = {{QStringLiteral("23"), QRect(), QVariant(), 0},
                                     {QStringLiteral("25"), QRect(), 2, QVariant()},
                                     {QStringLiteral("x"), QRect(), QVariant(), QVariant()}};
  ASSERT_EQ(loadRecords(state, stream(three, true)), 0);
  state.openEditorWindows();
  const std::vector<Record> pending = state.pending();
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0].identifier, "23");
  EXPECT_EQ(pending[2].identifier, "x");
  hubtest::runPosted();  // without a workspace the pending windows are dropped
  EXPECT_TRUE(state.pending().empty());

  EXPECT_TRUE(api.triggerSavedUILoading());
  hubtest::runPosted();
  EXPECT_EQ(state.records().size(), 3u) << "reopening keeps the records";
}

// The master panel deep inside its dock window is recorded with the dock window's width, not
// that of the widget holding it.
TEST_F(UiStatePageTest, TheMasterPanelDeepInItsDockTakesTheDocksWidth) {
  QDockWidget dock;
  dock.resize(321, 200);
  auto* content = new QWidget;
  dock.setWidget(content);
  auto* holder = new QWidget(content);
  holder->setGeometry(0, 0, 90, 60);
  auto* stereo = new StereoTool(holder);
  stereo->setObjectName(QStringLiteral("Sorvik;22"));
  api.m_editorList.append(stereo);
  page.show();
  dock.show();
  api.updateUIState();
  const std::vector<Record> records = api.uiState().records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].geometry.toRect().width(), dock.width());
  EXPECT_NE(dock.width(), holder->width());
}

// Reopening the saved windows closes those open first.
TEST_F(UiStatePageTest, ReopeningClosesTheWindowsOpenBefore) {
  auto* open = new QWidget;
  open->setObjectName(QStringLiteral("Sorvik;25"));
  area->addSubWindow(open);
  api.m_editorList.append(open);
  page.show();
  ASSERT_EQ(loadRecords(api.uiState(), stream({{QStringLiteral("23"), QRect(), QVariant(), 0}},
                                                true)),
            0);
  EXPECT_TRUE(api.reopenSavedEditorWindows());
  EXPECT_FALSE(api.m_editorList.contains(open));
}

// A window whose recorded state the document cannot carry (a date) fails the session's save
// rather than writing a window section that cannot be read back.
TEST_F(UiStatePageTest, AWindowStateTheDocumentCannotCarryFailsTheSave) {
  auto* tool = new QWidget;
  tool->setObjectName(QStringLiteral("Sorvik;24"));
  tool->setProperty("effectUnitId", QDate(2026, 12, 27));
  area->addSubWindow(tool);
  page.show();
  ASSERT_TRUE(tool->isVisible());
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  memapi::pinDocumentStream(s);
  EXPECT_EQ(api.saveViaStream(s, 0), memapi::kResultFailure);

  tool->setProperty("effectUnitId", 1);
  QByteArray good;
  QDataStream again(&good, QIODevice::WriteOnly);
  memapi::pinDocumentStream(again);
  EXPECT_EQ(api.saveViaStream(again, 0), memapi::kResultOk);
}

TEST_F(UiStateTest, APrivateDataHelperKeepsItsNumber) {
  TabHelper window;
  window.tab = 4;
  IPersistPrivateData& keeper = window;
  QVariant data;
  EXPECT_EQ(keeper.ppd_save(data), 0);
  EXPECT_EQ(data, 4);
  EXPECT_EQ(keeper.ppd_load(QVariant(7)), 0);
  EXPECT_EQ(window.tab, 7);
}

}  // namespace

#include "ui_state_test.moc"
