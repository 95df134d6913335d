#include "engine/platform/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace {

TEST(StopSignalsTest, TerminateAndInterruptAreNotedAsAStopRequest) {
    for (const int signal : {SIGTERM, SIGINT}) {
        engine::StopSignals::install();
        EXPECT_EQ(engine::StopSignals::requested(), 0);
        ASSERT_EQ(::raise(signal), 0);  // the process goes on
        EXPECT_EQ(engine::StopSignals::requested(), signal);
        // The first signal put the default action back, for a second one during the stop.
        struct sigaction now = {};
        ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
        engine::StopSignals::uninstall();
        EXPECT_EQ(engine::StopSignals::requested(), 0);
    }
}

}  // namespace
