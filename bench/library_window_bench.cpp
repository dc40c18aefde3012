// Speed of the library window on the scene tab, with a scene file whose 99 entries are all used
// beside a console whose 100 scenes all hold data (each a stored scene of a console in use):
//  - BM_OpenWindowOnSceneFile: the window command opens the window, the file is chosen and
//    loaded (read whole, checked, taken into the entries), and the window is drawn once; then it
//    is closed again.
//  - BM_StoreAndRedrawList: one STORE of the console's current scene into a selected console row
//    (the scene compressed and stored, the row redrawn), and the whole console list drawn again.
// The goal is under 50 ms for each.
#include "disk/library_disk_data.h"
#include "window/library_list.h"
#include "window/library_panel.h"
#include "window/library_window.h"

#include <library/library_windows.h>

#include <console/console_fill.h>

#include <guiserver/app_server.h>
#include <imagepack/image_server.h>
#include <memapi/mem_api.h>
#include <memapi/prompter.h>
#include <memapi/system_preferences.h>
#include <memapi/transport.h>

#include <memory/mixer_memory.h>
#include <memory/scene_memory.h>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

TMemAPI* s_api = nullptr;
TScriptedPrompter* s_prompter = nullptr;
QMdiArea* s_area = nullptr;
QString s_sceneFile;

// Stored scenes of a console in use, each of different values.
std::vector<std::vector<uint8_t>> storedScenes(int count) {
  auto memory = std::make_unique<mem::CMixerMemory>();
  (void)memory->Initialize();
  mem::CSceneMemory* scene = memory->GetSceneMemory();
  std::vector<std::vector<uint8_t>> blocks;
  for (int i = 0; i < count; ++i) {
    (void)console::fillMemory(*memory, unsigned(i + 1));
    std::vector<uint8_t> block(scene->GetWorkSize());
    block.resize(scene->CollectParamsCompressToBuffer(block.data()));
    blocks.push_back(std::move(block));
  }
  return blocks;
}

// The file of 99 scenes, and the console's scenes 01-99 (slot 1 is its initial scene).
void prepare(const QString& folder) {
  const std::vector<std::vector<uint8_t>> blocks = storedScenes(99);
  LibraryDiskData document;
  for (int i = 0; i < 99; ++i)
    (void)document.setItemData(i, blocks[size_t(i)].data(), uint32_t(blocks[size_t(i)].size()));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream stream(&buffer);
  (void)document.WriteCurrentDisk(stream);
  s_sceneFile = folder + QStringLiteral("/SCENES.WQM");
  QFile file(s_sceneFile);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  QMutexLocker guard(&s_api->modelLock());
  mem::CSceneMemory* scene = s_api->mixerMemory()->GetSceneMemory();
  for (uint16_t n = 2; n <= 100; ++n)
    (void)scene->SetData(n, blocks[n - 2].data(), uint32_t(blocks[n - 2].size()), 8191, true);
}

Library* openWindow() {
  s_prompter->answerFile(s_sceneFile);
  auto* window = qobject_cast<Library*>(
      s_api->open_any_editor(TMemAPIBasic::kEditorSceneLibrary, nullptr, -1));
  if (!window) return nullptr;
  window->fileList()->openBtnClick();
  window->parentWidget()->show();
  window->repaint();
  return window;
}

void closeWindow(Library* window) {
  window->fileList()->setDocumentDirty(false);
  delete window->parentWidget();
  QCoreApplication::sendPostedEvents();
}

void BM_OpenWindowOnSceneFile(benchmark::State& state) {
  for (auto _ : state) {
    Library* window = openWindow();
    if (!window || window->document()->getItemCount() != 99 ||
        !window->document()->isValidItem(98)) {
      state.SkipWithError("the file did not load");
      break;
    }
    state.PauseTiming();
    closeWindow(window);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWindowOnSceneFile)->Unit(benchmark::kMillisecond);

void BM_StoreAndRedrawList(benchmark::State& state) {
  Library* window = openWindow();
  if (!window) {
    state.SkipWithError("no window");
    return;
  }
  CLibraryList* list = window->consoleList();
  list->setFocus();
  int row = 1;
  for (auto _ : state) {
    list->clearSelection();
    list->item(row)->setSelected(true);
    window->document()->flushUndos();
    window->btnStoreClick();
    list->viewport()->repaint();
    if (!window->document()->hasUndo()) {
      state.SkipWithError("nothing was stored");
      break;
    }
    row = row % 98 + 1;
  }
  closeWindow(window);
}
BENCHMARK(BM_StoreAndRedrawList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CAppServer* server = CAppServer::Instance();
  CImageServer* images = CImageServer::Instance();
  librarywindow::registerWindows();
  std::unique_ptr<TMemAPIBasic> api(MemAPIBasicInstance(nullptr));
  s_api = static_cast<TMemAPI*>(api.get());
  auto prompter = std::make_unique<TScriptedPrompter>();
  s_prompter = prompter.get();
  s_api->setPrompter(std::move(prompter));
  s_api->assignTransport(new TCapturingTransport);
  QVariant off(false);
  (void)s_api->preferences().setProperty(TSystemPreferences::kStoreConfirmation, off);
  QMainWindow page;
  s_area = new QMdiArea(&page);
  page.setCentralWidget(s_area);
  page.resize(1600, 1000);
  page.show();
  s_api->assignContext(s_area);
  QTemporaryDir folder;
  prepare(folder.path());
  benchmark::RunSpecifiedBenchmarks();
  s_api->assignContext(nullptr);
  api.reset();
  images->release();
  server->release();
  benchmark::Shutdown();
  return 0;
}
