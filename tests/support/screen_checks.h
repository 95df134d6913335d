#pragma once

namespace testing_support {

// The generated checks every screen test runs under: the size case (size_check.h), the place
// case (place_check.h), the cell case (cell_check.h), the cover case (cover_check.h, with the
// place case: as the test ends and as each window closes), the finger case (finger_check.h) over
// the windows left open, as each window closes and as a view leaves the screen, and the window case
// (a window dropped while open). The game's fixture calls them in its own order; a binary of screen
// tests on the engine fixture alone installs them for every test with installScreenChecks. Each
// step is done once a test, whoever asks; none runs outside a test (a benchmark measures the
// shipped path).
//
// As the test's screens are made: the size watch, the views' services as the client installs
// them, the place and cell watches and the window case.
void startScreenChecks();
// The screens as the test left them, before anything is taken down: the sizes set since the last
// frame, every node on screen against what holds it, and every control against what covers it
// (the cover case, cover_check.h). The finger case comes after.
void lookAtStandingScreens();
// Ends the place and window cases: their failures fail the test.
void endPlaceChecks();
// After the screens were taken down (a node checks its size as it goes): the size and cell cases.
void endSizeChecks();

// The look at the standing screens, the quiet finger case over them and the end of the place and
// window cases, in one: a fixture of an installed binary that takes its windows down before the
// engine fixture's teardown (a loader reset, its windows dropped) calls it first.
void checkStandingScreens();

// Runs every test of the binary on the engine fixture under the checks above. Its teardown comes
// after the test's locals are gone, which its widgets' callbacks may reach: the finger case runs
// there in its quiet form (a press, no tap, every view put back), as over a closing window.
void installScreenChecks();

}  // namespace testing_support
