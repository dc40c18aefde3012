// The module's folder, and opening files and help documents with the desktop's services.
#include <memapi/module_utilities.h>

#include <memapi/prompter.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include <dlfcn.h>

namespace NS_Utilities {

namespace {

QString text(const char* source) {
  return QCoreApplication::translate("NS_Utilities", source);
}

void tell(TPrompter* prompter, QWidget* parent, TPrompter::Kind kind, const QString& caption,
          const QString& message) {
  // Stands in when the caller passes no prompter; it lives only for this call.
  TMessageBoxPrompter boxes;
  (prompter ? *prompter : static_cast<TPrompter&>(boxes)).message(parent, kind, caption, message);
}

}  // namespace

QString moduleLocation(QString*) {
  Dl_info info{};
  // Any function of this library names the shared object it was linked into.
  if (dladdr(reinterpret_cast<void*>(&moduleLocation), &info) == 0 || !info.dli_fname)
    return QString();
  // The loader reports the file name in the local 8-bit encoding, so it is decoded as such.
  const QString path = QString::fromLocal8Bit(info.dli_fname);
  if (!path.contains(QLatin1Char('/'))) {
    // The program itself, found by its bare name.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  }
  return QFileInfo(path).absolutePath();
}

// Opens the paths in order and stops at the first failure, without undoing earlier ones: for {a,
// missing, b}, a is opened, kFnfErr comes back and b is not tried.
long FinderLaunch(const QStringList& paths) {
  if (paths.isEmpty()) return kParamErr;
  for (const QString& path : paths) {
    if (path.isEmpty() || !QFileInfo::exists(path)) return kFnfErr;
    // A relative path is resolved against the current directory here, because the file URL needs
    // an absolute one.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
      return kLaunchErr;
  }
  return kNoErr;
}

bool LaunchHelpSystem(const QString& path, QWidget*, TPrompter* prompter) {
  if (path.isEmpty()) {
    tell(prompter, nullptr, TPrompter::Kind::Critical, QStringLiteral("Sorvik"),
         text("Due to some technical difficulties, your help file can not be opened at this "
              "time."));
    // True means that nothing is left to report: the user has just been told, so
    // ShowHelpDocumentation does not add its own warning.
    return true;
  }
  return FinderLaunch({path}) == kNoErr;
}

void ShowHelpDocumentation(QWidget* parent, const QString& fileName, QString* bundleId,
                           TPrompter* prompter) {
  // An absolute fileName is used unchanged. If the module's folder is unknown, the empty text
  // makes QDir stand for the current directory.
  const QString path = QDir(moduleLocation(bundleId)).filePath(fileName);
  if (LaunchHelpSystem(path, parent, prompter)) return;
  tell(prompter, parent, TPrompter::Kind::Warning, QGuiApplication::applicationDisplayName(),
       text("Failed to load \"%1\" help document.\n\nPlease try re-installing the package.\n")
           .arg(path));
}

}  // namespace NS_Utilities
