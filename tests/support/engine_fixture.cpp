/*
 * Gives each engine test a fresh world and takes it down afterwards. SetUp resets the director,
 * points the file utilities and the user store at a temporary folder, then runs the scene that
 * makeScene gives. TearDown lets the screen checks look while that scene still stands, then
 * releases it and puts the search paths back. The checks are optional hooks held in one shared
 * static.
 */
#include "support/engine_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "support/finger_check.h"
#include "support/screen_check_hooks.h"
#include "support/width_check.h"

namespace fs = std::filesystem;

namespace testing_support {

fs::path sourceDir() {
    const char* root = std::getenv("KESTRAVA_SOURCE_DIR");
    // The fallback climbs two folders from this source: /src/tests/support/../.. folds to /src/.
    const fs::path base =
        root != nullptr ? fs::path(root) : fs::path(__FILE__).parent_path() / "../..";
    return base.lexically_normal();
}

fs::path dataDir() {
    return sourceDir() / "tests/data";
}

namespace {

ScreenCheckHooks& screenChecks() {
    // Built on first use, so hooks can be set even during another file's static initialisation.
    static ScreenCheckHooks hooks;
    return hooks;
}

}  // namespace

void setScreenCheckHooks(ScreenCheckHooks hooks) {
    screenChecks() = std::move(hooks);
}

void EngineTest::SetUp() {
    engine::Director::getInstance().reset();
    // A test that hung on the real day or second would give another result on another run.
    engine::Director::getInstance().setRealCalendarWatch([](const char* file, int line) {
        ADD_FAILURE() << "the real calendar clock was read at " << file << ":" << line
                      << "; tests run on the manual clock";
    });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Benchmarks set fixtures up outside a running test.
    std::string name =
        info ? std::string(info->test_suite_name()) + "_" + info->name() : std::string("bench");
    // Parameterised tests carry slashes in their names, which would nest folders: Sizes/ListTest
    // and Fits/0 give Sizes_ListTest_Fits_0.
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    // The process id keeps test processes running side by side out of each other's folders.
    writable_ = fs::temp_directory_path() / ("kestrava_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(writable_);
    fs::create_directories(writable_);
    auto& files = engine::FileUtils::getInstance();
    savedSearchPaths_ = files.getSearchPaths();
    files.setWritablePath(writable_.string());
    files.setSearchPaths({dataDir().string(), (sourceDir() / "assets").string()});
    // The store follows the writable path: each test gets an empty one.
    engine::UserDefault::getInstance().setDatabasePath("");
    // The file paths are already set here, so an overriding makeScene can load assets.
    scene = makeScene();
    engine::Director::getInstance().runWithScene(scene);
    fingerChecked_ = false;
    if (screenChecks().start) screenChecks().start();
}

void EngineTest::checkScrollViewsByFinger() {
    if (fingerChecked_) return;
    // Set before the early returns below, so a second call does nothing even when this one checked
    // nothing.
    fingerChecked_ = true;
    const ScreenCheckScope scope;
    if (::testing::UnitTest::GetInstance()->current_test_info() == nullptr || judgedFailure())
        return;
    const auto running = engine::Director::getInstance().getRunningScene();
    if (!running) return;
    const FingerCheck result = checkScrollViewsTakeAFinger(*running);
    // KESTRAVA_FINGER_TRACE=1 lists how many views each test's finger case dragged.
    if (std::getenv("KESTRAVA_FINGER_TRACE") != nullptr && result.viewsDragged > 0)
        std::fprintf(stderr, "finger case: %d view(s) dragged\n", result.viewsDragged);
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << "finger: " << failure;
}

void EngineTest::TearDown() {
    const ScreenCheckHooks& checks = screenChecks();
    if (checks.lookAtStanding) {
        checks.lookAtStanding();
        checks.endPlaces();
    }
    engine::Director::getInstance().reset();
    scene.reset();
    // The store is closed before the folder under it is removed.
    engine::UserDefault::getInstance().close();
    auto& files = engine::FileUtils::getInstance();
    files.setSearchPaths(savedSearchPaths_);
    files.setWritablePath("");
    std::error_code ec;
    // With the error code a failed removal is ignored instead of throwing.
    fs::remove_all(writable_, ec);
    if (checks.endSizes) checks.endSizes();
}

}  // namespace testing_support
