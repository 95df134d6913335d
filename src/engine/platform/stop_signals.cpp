#include "engine/platform/stop_signals.h"

#include <signal.h>

#include <csignal>

#include "engine/core/log.h"

namespace engine {
namespace {

// Written by the handler only; all a handler may safely do.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void noteStop(int signal) {
    stopSignal = signal;
}

void setAction(int signal, void (*handler)(int), int flags) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    if (sigaction(signal, &action, nullptr) != 0)
        logError("cannot set the handling of signal %d", signal);
}

}  // namespace

void StopSignals::install() {
    stopSignal = 0;
    for (const int signal : {SIGTERM, SIGINT})
        setAction(signal, &noteStop, SA_RESETHAND | SA_RESTART);
}

int StopSignals::requested() {
    return stopSignal;
}

void StopSignals::uninstall() {
    for (const int signal : {SIGTERM, SIGINT})
        setAction(signal, SIG_DFL, 0);
    stopSignal = 0;
}

}  // namespace engine
