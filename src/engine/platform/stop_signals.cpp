#include "engine/platform/stop_signals.h"

#include <signal.h>
#include <time.h>

#include <csignal>

#include "engine/core/log.h"

namespace engine {
namespace {

// Written by the handler only; all a handler may safely do. The handlers of both signals block
// each other, so firstStop is never written by two at once.
volatile std::sig_atomic_t stopSignal = 0;
timespec firstStop = {};

void setAction(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    if (sigaction(signal, &action, nullptr) != 0)
        logError("cannot set the handling of signal %d", signal);
}

extern "C" void noteStop(int signal) {
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    if (stopSignal == 0) {
        firstStop = now;
        stopSignal = signal;
        return;
    }
    const double waited = static_cast<double>(now.tv_sec - firstStop.tv_sec) +
                          static_cast<double>(now.tv_nsec - firstStop.tv_nsec) / 1e9;
    if (waited < StopSignals::kGraceSeconds) return;
    // The stop had its grace and still runs: this signal's default action, once the handler
    // returns (the signal is blocked until then).
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    ::raise(signal);
}

}  // namespace

void StopSignals::install() {
    stopSignal = 0;
    for (const int signal : {SIGTERM, SIGINT})
        setAction(signal, &noteStop);
}

int StopSignals::requested() {
    return stopSignal;
}

void StopSignals::uninstall() {
    for (const int signal : {SIGTERM, SIGINT})
        setAction(signal, SIG_DFL);
    stopSignal = 0;
}

}  // namespace engine
