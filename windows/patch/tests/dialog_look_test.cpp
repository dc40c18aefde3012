// Each dialog as its memory-API command opens it, shown: a picture of it under the build folder
// (to be looked at) and the window-look check over it.
#include "dialog_fixture.h"

#include <windowlook/window_look.h>

#include <memapi/system_preferences.h>

#include <QDir>
#include <QImage>

namespace dialogtest {
namespace {

class DialogLook : public DialogFixture {
 protected:
  // Runs the command; its dialog is shown, pictured and checked, then left without a choice.
  void look(const char* name, const std::function<void()>& command) {
    bool seen = false;
    prompter->onDialog([&](QDialog& d) {
      seen = true;
      d.show();
      controltest::runPosted();
      const QImage shot = d.grab().toImage();
      EXPECT_TRUE(shot.save(QStringLiteral(DIALOG_PICTURES_DIR "/%1.png").arg(QLatin1String(name))))
          << name;
      const QList<windowlook::Finding> findings = windowlook::checkWindow(d, QLatin1String(name));
      EXPECT_TRUE(findings.isEmpty()) << windowlook::report(findings).toStdString();
      d.reject();
    });
    command();
    prompter->onDialog({});
    EXPECT_TRUE(seen) << name;
  }
};

TEST_F(DialogLook, EveryDialogLooksRightAndIsPictured) {
  QDir().mkpath(QStringLiteral(DIALOG_PICTURES_DIR));
  PortTransport& ports = usePorts();
  ports.inputs = {{"16;Sorvik USB:Sorvik USB MIDI 1", QUuid::createUuid()},
                  {"1;Simulated console (built-in)", QUuid::createUuid()}};
  ports.outputs = ports.inputs;
  QVariant gone = QUuid::createUuid().toString(), name = QStringLiteral("USB MIDI Out<[Out]>");
  (void)api->preferences().setProperty(TSystemPreferences::kOutputPortId, gone);
  (void)api->preferences().setProperty(TSystemPreferences::kOutputPortName, name);
  look("SystemSetup", [&] { api->askUser2systemSetup(); });
  look("consoleSetup", [&] { api->askUser2consoleSetup(); });
  look("synchronization", [&] { api->askUser2sync(); });
  look("SelectedEffectUnit", [&] { api->doPairingDialog(4, page.get()); });
  look("About", [&] { api->doAbout(); });
}

}  // namespace
}  // namespace dialogtest
