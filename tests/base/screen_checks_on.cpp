#include "support/screen_checks.h"

namespace {

// Every test of this binary runs under the generated screen checks, as the game's do.
[[maybe_unused]] const bool kScreenChecks = (testing_support::installScreenChecks(), true);

}  // namespace
