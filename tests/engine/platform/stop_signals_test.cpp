/*
 * Checks how a process reacts to SIGTERM and SIGINT once the handlers are installed: a first
 * signal is only noted, and one that comes after the grace period ends the process. Cases that
 * could kill the process run in a forked child and are judged by its wait status.
 */
#include "engine/platform/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

using engine::StopSignals;

// Runs `body` in a child process; its wait status.
int inChild(const std::function<int()>& body) {
    // fork() copies unwritten stdio buffers, so they are emptied first to keep text from appearing
    // twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // _exit skips the exit handlers and static destructors inherited from the test run.
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(StopSignalsTest, TerminateAndInterruptAreNotedAsAStopRequest) {
    for (const int signal : {SIGTERM, SIGINT}) {
        StopSignals::install();
        EXPECT_EQ(StopSignals::requested(), 0);
        ASSERT_EQ(::raise(signal), 0);  // the process goes on
        EXPECT_EQ(StopSignals::requested(), signal);
        StopSignals::uninstall();
        EXPECT_EQ(StopSignals::requested(), 0);
        struct sigaction now = {};
        ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

TEST(StopSignalsTest, SignalsArrivingTogetherAskForOneOrderlyStop) {
    const int status = inChild([] {
        StopSignals::install();
        for (const int signal : {SIGTERM, SIGTERM, SIGINT, SIGTERM})
            ::raise(signal);
        // Exit code 0 needs both survival of all four signals and SIGTERM as the noted one.
        return StopSignals::requested() == SIGTERM ? 0 : 1;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(StopSignalsTest, ASignalAfterTheGraceEndsAStopThatHangs) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const int status = inChild([signal] {
            StopSignals::install();
            ::raise(SIGTERM);
            std::this_thread::sleep_for(
                std::chrono::duration<double>(StopSignals::kGraceSeconds + 0.1));
            ::raise(signal);
            // Reached only if the second signal did not kill the child; WIFSIGNALED is then false
            // and the test fails.
            return 0;
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    }
}

}  // namespace
