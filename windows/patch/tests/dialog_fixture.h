// The dialogs' tests: the patch editor's live memory API with its workspace, a prompter that runs
// the registered dialog forms (the hook plays the user; the dialog's own result is the answer),
// and a transport that is also the host's port list.
#pragma once

#include "patch_fixture.h"

#include <memapi/prompter.h>
#include <memapi/transport.h>

#include <QDialog>

#include <functional>
#include <vector>

namespace dialogtest {

// Runs the real synchronisation and pairing forms through runDialog; runDialog calls the hook
// with the dialog (which clicks, types and picks as a user would) and answers the result the
// dialog then holds.
class FormPrompter : public TScriptedPrompter {
 public:
  SyncChoice askSynchronization(QWidget* parent, const QString& caption) override {
    return TPrompter::askSynchronization(parent, caption);
  }
  int askPairing(QWidget* parent, const QString& caption, const QString& first,
                 const QString& second) override {
    return TPrompter::askPairing(parent, caption, first, second);
  }
  int runDialog(QDialog& dialog) override {
    dialog.setResult(QDialog::Rejected);
    TScriptedPrompter::runDialog(dialog);
    ++runs;
    return dialog.result();
  }
  int runs = 0;
};

// A transport whose host lists fixed ports: list text "cookie;name" → id.
class PortTransport : public TCapturingTransport, public IMIDIPortAccessor {
 public:
  int numberOfPlugs(bool output) const override { return int(plugs(output).size()); }
  const QMap<QString, QUuid>& plugs(bool output) const override {
    return output ? outputs : inputs;
  }
  QMap<QString, QUuid> inputs, outputs;
};

class DialogFixture : public patchtest::PatchFixture {
 protected:
  void SetUp() override {
    PatchFixture::SetUp();
    auto owned = std::make_unique<FormPrompter>();
    prompter = owned.get();
    api->setPrompter(std::move(owned));
  }
  // A port list of the host's in place of the fixture's transport.
  PortTransport& usePorts() {
    auto* ports = new PortTransport;
    api->assignTransport(ports);
    transport = ports;
    return *ports;
  }

  FormPrompter* prompter = nullptr;  // owned by the memory API
};

}  // namespace dialogtest
