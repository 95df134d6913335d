#pragma once

namespace testing_support {

// One frame of the 60 Hz loop the widget tests step through.
inline constexpr double kFrame = 1.0 / 60;

}  // namespace testing_support
