// The main component of the host fuzz targets, made once for the process: connected to a fake
// host with one input port (cookie kFuzzInputCookie) and one output port, both selected, with
// the real memory API behind it. The toolkit runs headless.
#pragma once

#include "components/comp_initialise.h"
#include "fake_midi_host.h"
#include "ports/input_output.h"

#include <memapi/stream_utils.h>

#include <QCoreApplication>
#include <QEvent>

inline constexpr std::uint32_t kFuzzInputCookie = 9;

inline CompIMPInitialise* fuzzMainComponent() {
  static CompIMPInitialise* main = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* component = new CompIMPInitialise(nullptr);
    constexpr CFUUIDBytes in = platform::uuidFromText("F0220001-0000-4000-8000-000000000001");
    constexpr CFUUIDBytes out = platform::uuidFromText("F0220002-0000-4000-8000-000000000002");
    auto* host = new FakeMidiHost;
    host->setPorts(kMPPortsInput, {{kFuzzInputCookie, in, u"In"}});
    host->setPorts(kMPPortsOutput, {{5, out, u"Out"}});
    auto* output = new FakeRecordingOutput;
    output->setResult(E_FAIL);  // nothing sent is kept
    ULONG flags = 0;
    (void)component->MPConnect(host, output, _MPINITIALISE_MODE{}, 0, &flags);
    if (TInputOutput* port = component->inputOutput())
      (void)port->selectPorts(Guid2QUuid(in), Guid2QUuid(out));
    return component;
  }();
  return main;
}

// What the memory API posted to the GUI thread meanwhile runs now, so that nothing piles up.
inline void fuzzRunPosted() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
