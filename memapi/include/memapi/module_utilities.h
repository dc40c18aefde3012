// Free utilities the windows, controls and the memory API share: pixmaps by name (the image
// library first, then the images folder on disk), pixmaps scaled to a reference with caching, the
// pale "disabled" look of a window, font sizes over a widget tree, closing pop-ups, the keyboard
// modifiers, a millisecond sleep, the module's folder and opening files and help documents with
// the desktop's services; the state counter a class derives from.
//
// Threads: everything but modifierState, milisecondDelay, moduleLocation and FinderLaunch is for
// the GUI thread; cancelPopupWidgets called elsewhere closes nothing and only reports.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

class QWidget;
class TPrompter;

namespace NS_Utilities {

// The name of the cover child that gives a window its disabled look.
inline constexpr char kDisabledCoverName[] = "1976_disabled_widget_name_1965";
// The folder loadPixmap falls back to when no prefix is given.
inline constexpr char kDefaultImagePrefix[] = "./images/";

// The image of that name from the image library; when the library has none, prefix + name from
// disk (kDefaultImagePrefix without a prefix). Null when neither has it.
QPixmap loadPixmap(const QString& name, const QString* prefix = nullptr);

// out = source when it has reference's size; otherwise source scaled to reference's size (to its
// own size when reference has no width), taken from and kept in the pixmap cache under key.
void convertOnFly(QPixmap& out, const QPixmap& reference, const QPixmap& source,
                  const QString& key);

// out = w's current look, paled (saturation down by 85 %, value up by 65 % of what is left).
// Nothing when either is null.
void createDisabledImage(QWidget* w, QPixmap* out);

// disable, !remove: covers w with its paled picture and hides its other children (nothing when
// the cover is already shown); !disable, !remove: hides the cover and shows the children;
// !disable, remove: deletes the cover and shows w; disable, remove: deletes the cover and w
// (later).
void hideShowWidgets(bool disable, QWidget* w, bool remove);

// Over w and every widget below it that has its own font: a font of from points (any size when
// from is 0) gets to points. Nothing for a null w or to below 1.
void changeFontPointSize(int from, int to, QWidget* w);

// Closes the active pop-up (GUI thread only); true when none is active afterwards.
bool cancelPopupWidgets();

// The state bits of the keyboard and the secondary mouse button: Shift 0x100, Control 0x200
// (also while the secondary button is down), Alt 0x400.
int modifierState();
inline constexpr int kShiftButton = 0x100;
inline constexpr int kControlButton = 0x200;
inline constexpr int kAltButton = 0x400;

// Sleeps the calling thread.
void milisecondDelay(long ms);

// Answers w.
QWidget* checkForSystemLimit(QWidget* w, const char* name);

// The folder of the module's shared object (the plug-in, or the program the memory API is linked
// into); empty when it cannot be found. The identifier is not needed to find it.
QString moduleLocation(QString* bundleId = nullptr);

// Results of FinderLaunch.
inline constexpr long kNoErr = 0;
inline constexpr long kParamErr = -50;      // nothing to open
inline constexpr long kFnfErr = -43;        // a path that names no file
inline constexpr long kLaunchErr = -10810;  // the desktop could not open it
// Opens each file with the desktop's services, in turn; stops at the first that fails.
long FinderLaunch(const QStringList& paths);

// Opens a help document; true when it opened or the user was told why it cannot be (no path).
// The prompter shows the message (real boxes when null).
bool LaunchHelpSystem(const QString& path, QWidget* parent, TPrompter* prompter = nullptr);

// Opens fileName from the module's folder, with a warning when that fails.
void ShowHelpDocumentation(QWidget* parent, const QString& fileName, QString* bundleId,
                           TPrompter* prompter = nullptr);

// A count a class keeps of its own open states (an image fader's presses held): 0 at
// construction, raised and lowered by the class itself.
class TStateCounter {
 public:
  int stateCounter() const { return m_stateCounter; }

 protected:
  void raiseStateCounter() { ++m_stateCounter; }
  void lowerStateCounter() { --m_stateCounter; }

 private:
  int m_stateCounter = 0;
};

}  // namespace NS_Utilities
