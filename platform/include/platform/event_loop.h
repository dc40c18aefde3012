// The host's main event loop and its repeating timers.
//
// The module does not own the process's event loop: the host runs it and the module hangs a
// timer procedure on it. This is the small surface of that loop the module uses. A host drives
// the loop by calling RunEventLoopFor() (or RunEventLoopOnce()) on its main thread; every timer
// whose time has come is called on that thread, inside that call.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

using OSStatus = std::int32_t;
constexpr OSStatus kNoErr = 0;
constexpr OSStatus kParamErr = -50;

struct EventLoop;
struct EventLoopTimer;
using EventLoopRef = EventLoop*;
using EventLoopTimerRef = EventLoopTimer*;
using EventLoopTimerProcPtr = void (*)(EventLoopTimerRef timer, void* userData);
using EventLoopTimerUPP = EventLoopTimerProcPtr;

// Seconds, as the host's timer calls count them.
using EventTimerInterval = double;

EventLoopRef GetMainEventLoop();

EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr proc);
void DisposeEventLoopTimerUPP(EventLoopTimerUPP upp);

// Installs a timer that first fires after firstDelay and then every interval (0: once).
OSStatus InstallEventLoopTimer(EventLoopRef loop, EventTimerInterval firstDelay,
                               EventTimerInterval interval, EventLoopTimerUPP proc, void* userData,
                               EventLoopTimerRef* outTimer);
OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer);

// Host side: fire every timer that is due now; answers how many fired.
int RunEventLoopOnce(EventLoopRef loop);
// Host side: run the loop for the given time, sleeping until the next timer is due.
void RunEventLoopFor(EventLoopRef loop, std::chrono::milliseconds duration);
// The number of timers installed on the loop.
int InstalledTimerCount(EventLoopRef loop);

}  // namespace platform
