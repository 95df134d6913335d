#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
enum class TextureResType;
}

namespace common {

// Platform codes of PLATFORM.
inline constexpr const char* kPlatformWindows = "windows";
inline constexpr const char* kPlatformLinux = "linux";
inline constexpr const char* kPlatformMac = "mac";
inline constexpr const char* kPlatformAndroid = "android";
inline constexpr const char* kPlatformIphone = "iphone";
inline constexpr const char* kPlatformIpad = "ipad";

// Values the start-up code may set before the constants load. Each one that is set is taken
// over by the first load instead of the default; later loads keep what the first one took.
struct TakenOverValues {
    std::optional<std::string> GAME_NAME;
    std::optional<bool> IS_SHENHE;
    std::optional<bool> DEBUG_MODE;
    std::optional<int> WORLD_LEV;
    std::optional<engine::Size> SIZE_BASE;
    std::optional<std::string> MONEY_SYMBOL;
    // The two review-mode words (VIP word, short VIP word); fewer than two keep the defaults.
    std::optional<std::vector<std::string>> VC;
};

// The edition switches: settings of a build, set by the start-up code before anything loads
// (the boot reads them from the edition's settings file). The defaults describe a headless
// Windows-like development build at the design size 1280 x 720.
struct EditionSwitches {
    std::string PLATFORM = kPlatformWindows;
    std::string PLATFORM_NAME = "dev";  // channel name; "demo" is the test-server edition
    std::string INNER_PLATFORM;
    int SCREEN_WIDTH = 1280;
    int SCREEN_HEIGHT = 720;
    int DEFAULT_FPS = 60;
    bool IS_USE_DOLLARS = false;
    bool IS_WINDOW = true;  // Windows development build; the update stage sets it again
    bool IS_HTTPS = false;
    std::string APP_ROUTE;
    bool IS_TW = false;
    bool IS_STABLE = false;
    std::optional<std::string> USE_CDN;  // unset: the update stage picks its default
    std::string CDN_URL_BASE;
    int MAIN_VERSION = 110;
    std::string LOGO_PNG;
    std::string FLASH_PNG;
    bool NO_JIHUOMA = false;    // no gift-code tab in the welfare window
    std::string SHOWCODELABEL;  // iOS: a hint under the gift-code box; empty for none

    TakenOverValues preset;
};

// The global constants and switches every module reads by name. The edition switches are part
// of it (PLATFORM, SCREEN_WIDTH, DEFAULT_FPS ... read as members too). Until load() has run the
// members hold their defaults for the default edition.
//
// Names are the design's, letter for letter, except `backviewnum__` (the design's
// __backviewnum__: names with a double underscore are reserved in C++).
class GlobalConstants : public EditionSwitches {
  public:
    static GlobalConstants& getInstance();

    GlobalConstants(const GlobalConstants&) = delete;
    GlobalConstants& operator=(const GlobalConstants&) = delete;

    // Runs the constants module: takes the edition switches, computes every constant (screen
    // metrics from the director's visible size), seeds the random generator with the time in
    // whole seconds and sets the missing-file popups from DEBUG_MODE. Values marked taken over
    // keep, on a second load, what the first load gave them (and what was changed since).
    void load(const EditionSwitches& switches);
    bool isLoaded() const { return loaded_; }
    // Back to the state before the first load (a fresh run; tests).
    void reset();

    // ---- identity, modes and levels
    static constexpr int TRUE = 1;
    static constexpr int FALSE = 0;
    std::string DEFAULT_FONT = "fonts/SimHei.ttf";
    std::string GAME_NAME;         // taken over
    bool IS_SHENHE = false;        // taken over; review mode
    bool DEBUG_MODE = false;       // taken over; toggled by setDebugMode
    bool IS_TEST_SERVER = false;   // PLATFORM_NAME is "demo"
    bool IS_IOS_PLATFORM = false;  // PLATFORM is iphone or ipad
    int WORLD_LEV = 0;             // taken over
    bool IS_IN_TEST = false;
    double IN_TEST_RATE = 5;
    std::string LOGIN_MODE = "0";
    double LOW_PERFORMANCE_TIMEOUT = 300;  // seconds
    int backviewnum__ = 0;                 // windows now hiding the main-scene layers
    std::string GlobalDebugModeEvent = "GlobalDebugModeEvent";

    // ---- screen metrics (SCREEN_WIDTH x SCREEN_HEIGHT is the design size)
    double VISIBLE_WIDTH = 1280;
    double VISIBLE_HEIGHT = 720;
    engine::Size SCREEN_SIZE{1280, 720};
    double SCALE_RATE = 1;
    engine::Size SIZE_BASE{1280, 720};  // taken over
    double SCREEN_X = 0;                // whole number, rounded down
    double SCREEN_RIGHT_X = 1280;       // whole number, rounded up

    // ---- texture kinds: all three hold the local-file kind
    engine::TextureResType LOADTEXT_TYPE;
    engine::TextureResType LOADTEXT_TYPE_PLIST;
    engine::TextureResType NEW_LOADTEXT_TYPE_PLIST;

    // ---- review-mode words
    std::vector<std::string> VC{"至尊", "尊"};  // taken over
    std::string GVIP1 = "vip";
    std::string GVIP2 = "VIP";
    std::string GV1 = "v";
    std::string GV2 = "V";
    std::string LB = "礼包";

    // ---- money and location
    std::string MONEY_SYMBOL = "￥";  // taken over
    std::string COUNTRY;
    std::string PROVINCE;
    std::string CITY;

    // ---- feature switches and limits
    int VIP_FACE_MIN_LEV = 3;
    bool IS_SHOW_VOICE = false;
    int MIN_PHOTO_LEV = 35;
    std::optional<bool> DISABLE_CAMERA;
    bool DISABLE_PHOTO_FOLDER = false;
    std::optional<bool> PAUSE_DOWNLOAD_RES;  // unset: not started; false: downloading; true: paused
    bool IS_RICHLABEL_USE_OLD_VERSION = false;
    bool IS_USE_NEWWAY_CLOSEVIEW = true;
    bool IS_OPEN_KILLINGGAME = false;
    int MAX_RES_NUM = 60;

    // ---- switches of services elsewhere
    bool HAS_USER_CENTER = true;
    bool GAME_INITED = false;
    double FPS_RATE = 1;
    bool DISABLE_LOWPOWER_FREE = false;
    double IN_TEST_DELAY = 1;
    bool SCENE_CLEAR_ENABLE = true;
    int SCENE_CLEAR_STEP = 1000;
    int ADD_OBJ_DELAY = 120;
    int ADD_OBJ_RATE = 6;
    int ADD_OBJ_RATE2 = 20;
    bool UPDATE_FAIL_RESTART = true;
    int LOAD_ADD_NUM = 0;
    bool SHOW_PARTNER_FETTER_BTN = true;
    bool IS_REMOVE_LOGINVIEW_TEXTURE = true;
    bool IS_MISSION_USE_NEW_METHOD = true;
    bool IS_USE_NEW_SCENEVIEW_CREATE = true;

    // ---- regional limit
    bool IS_LIMITFUNC_CONDITION_OPEN = true;
    std::optional<std::string> OPEN_LIMITFUNC_PROVINCE;  // GBK text, filled in outside
    std::set<int> OPEN_LIMITFUNC_SOURCELIST{110, 162, 247, 254, 267, 288};

    // ---- skeleton node pool
    bool IS_CREATESPINE_OBJECTPOOL = true;
    double spineStayOutTimeConst = 20;  // seconds

    // ---- engine settings these constants drive
    // The statistics display and the popups for missing files. The engine has no display of
    // its own yet, so these hold what was asked of it.
    bool displayStats = false;
    bool missingFilePopups = false;

  private:
    GlobalConstants();

    bool loaded_ = false;
};

// ---- converters between frames and time (DEFAULT_FPS); no rounding
double radianToDegree(double radians);
double fpsToSec(double frames);
double fpsToMs(double frames);
double msToFps(double ms);
double secToFps(double seconds);

// Does nothing: a default callback.
void NULLFUN();

// Toggles developer mode: DEBUG_MODE flips, the statistics display follows it, the event
// GlobalDebugModeEvent fires with the new value, the value is stored under "debug_mode", and
// the missing-file popups follow it.
void setDebugMode();

}  // namespace common
