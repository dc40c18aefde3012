// The window classes the memory API opens, and what it asks of them.
//
// Every window of the editor is made by the memory API's window commands from the constructor
// registered for its class. Until a window class registers its own, a stand-in takes its place:
// a titled, empty window of the class's size that answers what the memory API asks of the class
// (its effect unit, its layer, its tab). A window subsystem replaces its stand-in with one call,
// made on the GUI thread before its windows open:
//
//   memapi::registerEditorWindow("MainMixerLayerWindow",
//       [](QWidget* parent, Qt::WindowFlags flags) { return new MainMixerLayerWindow(parent, flags); });
//
// The class names and window identifiers are those of TMemAPIBasic::EEditorIdentifier; the
// library window serves identifiers 1 to 10, the two setup dialogs share identifier 0. A dialog
// class must construct a QDialog. The synchronisation dialog, the pairing dialog and the About
// box have no window identifier (-1): their memory-API commands make them alone and run them,
// reading them through the interfaces below (a stand-in answers nothing and starts nothing).
//
// What the memory API calls on a window, each only when the window has it:
// - IEditorWindow::postInitialize(api), once, right after the window was made and bound;
// - by name (a slot or Q_INVOKABLE): setLayer(int) and setSlaveWindow(bool) of the mixer window,
//   setSlaveWindow(bool) and handle_unitChange(int) of the generic effect editor, effectChanged()
//   of the effect editors, HallOpeningAutoZoom(), RoomOpeningAutoZoom(), PlateOpeningAutoZoom()
//   of the reverb editors, changeTab(int) and bool checkForFileAbort(bool) of the library window,
//   initTabs(int) of the patch editor, kill() of the master panel, setPathPrefix(QString) of the
//   tape-deck editor's CMovieWidget;
// - the properties effectUnitId (an effect editor's unit; a window without it is never reused
//   for a unit), layerId and channelId (an additional view's layer or channel) and currentLayer
//   (the mixer window's layer).
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class TMemAPIBasic;

// The initialisation a window gets from the memory API once it is made and bound.
class IEditorWindow {
 public:
  virtual void postInitialize(TMemAPIBasic& api) = 0;

 protected:
  ~IEditorWindow() = default;
};

class IMIDIPortAccessor;

// The System Setup dialog's own run: fills itself from the preferences and the MIDI ports, runs
// and writes changed preferences back. A dialog without it is run as it is.
class ISystemSetupDialog {
 public:
  virtual void execute(IMIDIPortAccessor* ports) = 0;

 protected:
  ~ISystemSetupDialog() = default;
};

// The synchronisation dialog ("synchronization"), read once its modal run was accepted.
class ISynchronizationDialog {
 public:
  // The direction chosen: 0 console to editor, 1 editor to console, -1 none.
  virtual int direction() const = 0;
  // Whether every library takes part (else the current data and the setup collections only).
  virtual bool allLibraries() const = 0;

 protected:
  ~ISynchronizationDialog() = default;
};

// The pairing dialog ("SelectedEffectUnit") of two neighbouring channels.
class IPairingDialog {
 public:
  // Fills the channel names into the captions of the two copy buttons ("%1 -> %2" and
  // "%2 -> %1": left is %1, right is %2). Once, before the run.
  virtual void setChannelNames(const QString& left, const QString& right) = 0;
  // After the modal run: 1 left to right, 2 right to left, 3 reset both; 0 when it was not
  // accepted.
  virtual int actionKind() const = 0;

 protected:
  ~IPairingDialog() = default;
};

// The About box ("About").
class IAboutBox {
 public:
  virtual void setEditorIcon(const QPixmap& icon) = 0;
  // Fills the model name and the version text into the version line.
  virtual void setVersion(const QString& model, const QString& version) = 0;

 protected:
  ~IAboutBox() = default;
};

namespace memapi {

enum class EditorKind {
  kMain,        // one window of the class
  kMainOrView,  // the main window and any number of additional views bound to one value
  kUnitEditor,  // an effect editor: one view per effect unit
  kMasterPanel, // the main window, docked beside the workspace
  kDialog,      // a modal dialog its caller runs
};

struct EditorClass {
  const char* name;
  EditorKind kind;
  QSize size;         // the stand-in's size
  const char* title;  // the stand-in's caption
  int identifier;     // the window identifier that opens it (the library window: its first;
                      // -1 for a dialog no window command opens)
};

// Every window class, in identifier order.
std::span<const EditorClass> editorClasses();
// The class of that name; null for a name the editor has no window of.
const EditorClass* editorClass(const char* name);

// Constructs a window of one class: parent (null for a window of the workspace) and the window
// flags; answers the new window or null.
using EditorFactory = std::function<QWidget*(QWidget* parent, Qt::WindowFlags flags)>;
// Replaces the constructor of a window class (an empty factory brings the stand-in back);
// false for a class the table does not hold. GUI thread.
bool registerEditorWindow(const char* windowClass, EditorFactory factory);
// Whether the class has a constructor of its own registered (not the stand-in).
bool hasRegisteredEditorWindow(const char* windowClass);
// A new window of the class from its registered constructor (or its stand-in), marked with its
// class as the window commands mark theirs, but neither bound, initialised nor shown: for a
// dialog class, which no window command opens, and for tools that look at a window alone. Null
// for a class the table does not hold. GUI thread.
QWidget* makeEditorWindow(const char* windowClass, QWidget* parent = nullptr);

// Whether w is a window of the class: of the class itself or derived from it, or made by the
// memory API for it (a stand-in among them).
bool isEditorOfClass(const QObject* w, const char* windowClass);

}  // namespace memapi
