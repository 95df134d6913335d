/*
 * Fills the shared constants from the edition switches and the director's visible size, and
 * converts between frames and time. A load copies the switches first, then derives the rest from
 * the copied members, so the order of the steps matters. The loaded_ flag separates the first
 * load, which also takes the preset values, from later ones, which recompute the rest and leave
 * those alone. setDebugMode then changes the same instance at run time.
 */
#include "common/global_constants.h"

#include <cmath>
#include <cstdlib>

#include "common/save_local_data.h"
#include "engine/core/director.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {

GlobalConstants& GlobalConstants::getInstance() {
    static GlobalConstants instance;
    return instance;
}

// The header only forward-declares the texture enum, so its enumerators cannot be used there and
// these three members get their first value here.
GlobalConstants::GlobalConstants()
    : LOADTEXT_TYPE(engine::TextureResType::LOCAL),
      LOADTEXT_TYPE_PLIST(engine::TextureResType::LOCAL),
      NEW_LOADTEXT_TYPE_PLIST(engine::TextureResType::LOCAL) {}

void GlobalConstants::reset() {
    // The flag is cleared twice: here so that load takes the empty preset's defaults as on a first
    // run, and again afterwards because load sets it.
    loaded_ = false;
    load(EditionSwitches{});
    loaded_ = false;
    displayStats = false;
    missingFilePopups = false;
}

void GlobalConstants::load(const EditionSwitches& switches) {
    const bool first = !loaded_;
    // Copies the base part only, preset included. It must come before the derived values, which
    // read PLATFORM, SCREEN_WIDTH and the others as members.
    static_cast<EditionSwitches&>(*this) = switches;

    // Taken over: the start-up code's value on the first load, else the default; a later load
    // keeps what is there.
    if (first) {
        const TakenOverValues& p = switches.preset;
        GAME_NAME = p.GAME_NAME.value_or("");
        IS_SHENHE = p.IS_SHENHE.value_or(false);
        DEBUG_MODE = p.DEBUG_MODE.value_or(false);
        WORLD_LEV = p.WORLD_LEV.value_or(0);
        // A shorter list is refused because the review words below index VC[0] and VC[1].
        VC = p.VC && p.VC->size() >= 2 ? *p.VC : std::vector<std::string>{"至尊", "尊"};
    }

    // ---- identity, modes and levels
    DEFAULT_FONT = "fonts/SimHei.ttf";
    IS_TEST_SERVER = PLATFORM_NAME == "demo";
    IS_IOS_PLATFORM = PLATFORM == kPlatformIphone || PLATFORM == kPlatformIpad;
    IS_IN_TEST = false;
    IN_TEST_RATE = 5;
    LOGIN_MODE.assign(1, '0');
    LOW_PERFORMANCE_TIMEOUT = 300;
    backviewnum__ = 0;
    GlobalDebugModeEvent = "GlobalDebugModeEvent";

    // ---- screen metrics
    const double width = SCREEN_WIDTH;
    VISIBLE_WIDTH = engine::Director::getInstance().getVisibleSize().width;
    VISIBLE_HEIGHT = SCREEN_HEIGHT;
    SCREEN_SIZE = engine::Size(SCREEN_WIDTH, SCREEN_HEIGHT);
    SCALE_RATE = width > 0 ? VISIBLE_WIDTH / width : 1;
    if (first)
        SIZE_BASE = switches.preset.SIZE_BASE.value_or(engine::Size(VISIBLE_WIDTH, VISIBLE_HEIGHT));
    // With a design width of 1280 and a visible width of 960 the rate is 0.75, the left edge is
    // floor(1280 x 0.25 x 0.5) = 160 and the right edge is ceil(0.875 x 1280) = 1120, again 960
    // apart.
    SCREEN_X = std::floor(width * (1 - SCALE_RATE) * 0.5);
    SCREEN_RIGHT_X = std::ceil((1 - (1 - SCALE_RATE) * 0.5) * width);

    LOADTEXT_TYPE = engine::TextureResType::LOCAL;
    LOADTEXT_TYPE_PLIST = engine::TextureResType::LOCAL;
    NEW_LOADTEXT_TYPE_PLIST = engine::TextureResType::LOCAL;

    // ---- review-mode words, from IS_SHENHE as it is now
    GVIP1 = IS_SHENHE ? VC[0] : "vip";
    GVIP2 = IS_SHENHE ? VC[0] : "VIP";
    GV1 = IS_SHENHE ? VC[1] : "v";
    GV2 = IS_SHENHE ? VC[1] : "V";
    LB = IS_SHENHE ? "壕礼" : "礼包";

    // ---- money and location
    if (first) {
        // The dollar switch counts on the first load only; a later load with another value leaves
        // the symbol as it is.
        MONEY_SYMBOL = switches.preset.MONEY_SYMBOL.value_or(IS_USE_DOLLARS ? "$" : "￥");
    }
    COUNTRY.clear();
    PROVINCE.clear();
    CITY.clear();

    // ---- feature switches and limits
    VIP_FACE_MIN_LEV = 3;
    IS_SHOW_VOICE = false;
    MIN_PHOTO_LEV = 35;
    DISABLE_CAMERA.reset();
    DISABLE_PHOTO_FOLDER = false;
    PAUSE_DOWNLOAD_RES.reset();
    IS_RICHLABEL_USE_OLD_VERSION = IS_IOS_PLATFORM;
    IS_USE_NEWWAY_CLOSEVIEW = true;
    IS_OPEN_KILLINGGAME = false;
    MAX_RES_NUM = 60;

    HAS_USER_CENTER = true;
    GAME_INITED = false;
    FPS_RATE = 1;
    DISABLE_LOWPOWER_FREE = false;
    IN_TEST_DELAY = 1;
    SCENE_CLEAR_ENABLE = true;
    SCENE_CLEAR_STEP = IS_IOS_PLATFORM ? 250 : 1000;
    ADD_OBJ_DELAY = IS_IOS_PLATFORM ? 240 : 120;
    ADD_OBJ_RATE = 6;
    ADD_OBJ_RATE2 = IS_IOS_PLATFORM ? 40 : 20;
    UPDATE_FAIL_RESTART = true;
    LOAD_ADD_NUM = 0;
    SHOW_PARTNER_FETTER_BTN = true;
    IS_REMOVE_LOGINVIEW_TEXTURE = true;
    IS_MISSION_USE_NEW_METHOD = true;
    IS_USE_NEW_SCENEVIEW_CREATE = true;

    IS_LIMITFUNC_CONDITION_OPEN = true;
    OPEN_LIMITFUNC_PROVINCE.reset();
    OPEN_LIMITFUNC_SOURCELIST = {110, 162, 247, 254, 267, 288};

    IS_CREATESPINE_OBJECTPOOL = true;
    spineStayOutTimeConst = IS_IOS_PLATFORM ? 10 : 20;

    std::srand(static_cast<unsigned>(engine::Director::getInstance().getCalendarTime()));
    missingFilePopups = DEBUG_MODE;
    loaded_ = true;
}

double radianToDegree(double radians) {
    return radians * 57.29577951;
}

double fpsToSec(double frames) {
    return frames / GlobalConstants::getInstance().DEFAULT_FPS;
}

double fpsToMs(double frames) {
    // At 60 frames per second 30 frames give 500 ms, and msToFps turns 500 back into 30.
    return frames / GlobalConstants::getInstance().DEFAULT_FPS * 1000;
}

double msToFps(double ms) {
    return ms / 1000 * GlobalConstants::getInstance().DEFAULT_FPS;
}

double secToFps(double seconds) {
    return seconds * GlobalConstants::getInstance().DEFAULT_FPS;
}

void NULLFUN() {}

void setDebugMode() {
    auto& g = GlobalConstants::getInstance();
    g.DEBUG_MODE = !g.DEBUG_MODE;
    g.displayStats = g.DEBUG_MODE;
    // Listeners run before the value is stored and before the popups follow: they see the new
    // DEBUG_MODE and displayStats, but still the old missingFilePopups.
    services::GlobalEvent::getInstance().Fire(g.GlobalDebugModeEvent, {g.DEBUG_MODE});
    SaveLocalData::getInstance().writeTableData("debug_mode", g.DEBUG_MODE);
    g.missingFilePopups = g.DEBUG_MODE;
}

}  // namespace common
