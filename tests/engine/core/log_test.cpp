/*
 * Logs one error and one info line under a capture, expecting only the error, already formatted,
 * in errors().
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/log_capture.h"

TEST(Log, CaptureSeesFormattedErrors) {
    testing_support::LogCapture cap;
    engine::logError("bad frame %d of %s", 3, "10500");
    engine::logInfo("fine");
    ASSERT_EQ(cap.errors().size(), 1u);
    EXPECT_EQ(cap.errors()[0], "bad frame 3 of 10500");
    EXPECT_TRUE(cap.contains("fine"));
}
