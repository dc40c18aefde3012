// The window class table and the constructors registered for it.
#include "windows/editor_registry.h"

#include "windows/stand_in_windows.h"

#include <QByteArray>
#include <QHash>

#include <cstring>

namespace memapi {

namespace {

using K = EditorKind;

// One row per window class, in identifier order (the library window serves 1 to 10; the
// dialogs that no window command opens first).
constexpr EditorClass kEditorClasses[] = {
    {"synchronization", K::kDialog, {313, 114}, "Synchronize", -1},
    {"SelectedEffectUnit", K::kDialog, {287, 137}, "Pairing", -1},
    {"About", K::kDialog, {445, 377}, "About", -1},
    {"SystemSetup", K::kDialog, {520, 420}, "System Setup", 0},
    {"consoleSetup", K::kDialog, {520, 420}, "Console Setup", 0},
    {"LibraryHelper", K::kMain, {760, 560}, "Library", 1},
    {"genericEditor", K::kMainOrView, {660, 430}, "Effect Editor", 11},
    {"Raskel", K::kUnitEditor, {640, 400}, "Tape Deck", 12},
    {"VeqHelper", K::kUnitEditor, {620, 380}, "Vintage EQ", 13},
    {"GRENL160", K::kUnitEditor, {620, 380}, "GRENL160 Compressor", 14},
    {"GRENL160s", K::kUnitEditor, {420, 380}, "GRENL160 Compressor", 15},
    {"SSComp", K::kUnitEditor, {620, 380}, "Vintage Compressor", 16},
    {"SSCompSingle", K::kUnitEditor, {420, 380}, "Vintage Compressor", 17},
    {"ReverbHallHelper", K::kUnitEditor, {660, 430}, "Hall Reverb", 18},
    {"ReverbRoomHelper", K::kUnitEditor, {660, 430}, "Room Reverb", 19},
    {"ReverbPlateHelper", K::kUnitEditor, {660, 430}, "Plate Reverb", 20},
    {"StereoTool", K::kMasterPanel, {178, 716}, "Master", 22},
    {"MainMixerLayerWindow", K::kMainOrView, {996, 716}, "Mixer", 23},
    {"SelectedChannel", K::kMainOrView, {1000, 656}, "Selected Channel", 24},
    {"PatchMatrixHelper", K::kMain, {800, 600}, "Patch Editor", 25},
    {"SurroundEditor", K::kMain, {620, 520}, "Surround Editor", 26},
    {"MeterWindowHelper", K::kMain, {900, 420}, "Meter", 29},
    {"RoomER", K::kUnitEditor, {660, 430}, "Early Reflections", 30},
    {"AutoDoppler", K::kUnitEditor, {660, 430}, "Auto Doppler", 31},
    {"FieldRotation", K::kUnitEditor, {660, 430}, "Field Rotation", 32},
    {"Pelmar", K::kUnitEditor, {660, 430}, "Phaser", 33},
    {"VintagePhaser", K::kUnitEditor, {660, 430}, "Vintage Phaser", 34},
    {"DualPhaser", K::kUnitEditor, {660, 430}, "Dual Phaser", 35},
};

// A function-local static is built at its first use, so a registration made during static
// initialisation in another source file finds the table ready.
QHash<QByteArray, EditorFactory>& factories() {
  static QHash<QByteArray, EditorFactory> registered;
  return registered;
}

}  // namespace

// The span refers to the constant table itself and stays valid for the whole run.
std::span<const EditorClass> editorClasses() {
  return kEditorClasses;
}

// Compares exactly and with case: "consoleSetup" is found, "ConsoleSetup" is not. The result
// points into the constant table, so callers may keep it and must not delete it.
const EditorClass* editorClass(const char* name) {
  if (!name) return nullptr;
  for (const EditorClass& c : kEditorClasses)
    if (std::strcmp(c.name, name) == 0) return &c;
  return nullptr;
}

bool registerEditorWindow(const char* windowClass, EditorFactory factory) {
  if (!editorClass(windowClass)) return false;
  if (factory)
    factories().insert(QByteArray(windowClass), std::move(factory));
  else
    factories().remove(QByteArray(windowClass));
  return true;
}

bool hasRegisteredEditorWindow(const char* windowClass) {
  return windowClass && factories().contains(QByteArray(windowClass));
}

// Creates the window with no extra flags. Null means an unknown class or a constructor that made
// nothing.
QWidget* makeEditorWindow(const char* windowClass, QWidget* parent) {
  const EditorClass* c = editorClass(windowClass);
  return c ? constructEditor(*c, parent, {}) : nullptr;
}

bool isEditorOfClass(const QObject* w, const char* windowClass) {
  if (!w || !windowClass) return false;
  return w->inherits(windowClass) ||
         w->property(kEditorClassProperty).toByteArray() == QByteArray(windowClass);
}

QWidget* constructEditor(const EditorClass& windowClass, QWidget* parent, Qt::WindowFlags flags) {
  QWidget* window = nullptr;
  const auto found = factories().constFind(QByteArray(windowClass.name));
  if (found != factories().constEnd())
    window = (*found)(parent, flags);
  else if (windowClass.kind == EditorKind::kDialog)
    window = new TStandInDialog(windowClass, parent, flags);
  else
    window = new TStandInWindow(windowClass, parent, flags);
  // A registered constructor may return null, so the mark is set only on a real window. It is
  // stored as a QByteArray, the type isEditorOfClass reads back.
  if (window) window->setProperty(kEditorClassProperty, QByteArray(windowClass.name));
  return window;
}

}  // namespace memapi
