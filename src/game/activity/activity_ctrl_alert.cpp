/*
 * Turns an activity's state record into a pop-up with a cancel button, a confirm button and an
 * optional strip of rewards. showCommonAlert is the one gate: it weighs scene, fight, status,
 * config row and role level in turn, and the first that fails ends the attempt. A record with
 * status 1 that is stopped by a fight or by the map type is parked in sceneAlertList, and
 * alertByChangeScene sends parked records through the same gate again. Confirming hands a name to
 * funHandler, except for two activities that call their own controllers.
 */
#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "config/gold_war_tables.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "game/activity/activity_alert_tools.h"
#include "game/activity/activity_const.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_tools.h"
#include "game/scene/scene_model.h"
#include "services/game_net.h"
#include "services/time_zone.h"
#include "services/view_manager.h"

// The invitation shown when a scheduled activity opens, the queue of invitations that wait for
// the end of a fight or a scene change, and the gold race's group refresh.
namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr int kAlertSeconds = 60;
constexpr int64_t kGoldRace = 64;
constexpr int64_t kGodWarScene = 114;
constexpr int64_t kGoldRaceDaily = 123;
// Compared with the difference between server time and the record's first argument, in either
// direction, so it is half the width of the whole span.
constexpr int64_t kGoldRaceWindow = 600;
constexpr int64_t kTextColour = 309;
constexpr double kStripWidth = 370;
constexpr double kStripHeight = 100;
constexpr double kScrollWidth = 322;
constexpr double kScrollHeight = 96;
// Four cells need 4 * 82 = 328, already 6 more than kScrollWidth, so a strip of four can scroll
// slightly.
constexpr double kCellStep = 82;
constexpr double kCellScale = 0.9;
constexpr int64_t kTitleColour = 121;

// Ties an activity id to its row in the "RiChang" table (daily) and to the name that confirming
// passes to funHandler (dispatch). That name must be a key of the dispatch table, since funHandler
// ignores names it does not know.
struct AlertRow {
    int64_t daily;
    const char* dispatch;
    bool onSecondStatus;  // the alert comes with status 2 (else status 1)
};

// The result points into a static table that never changes, so callers may keep it. Null means the
// id has no row here; showCommonAlert then accepts it only as kGodWarScene or kGoldRace.
const AlertRow* alertRow(int64_t id) {
    static const std::vector<std::pair<int64_t, AlertRow>> rows = {
        {1, {101, "xianmo", false}},
        {18, {101, "kuafu_xianmo", false}},
        {10, {107, "menpai", false}},
        {12, {108, "race", false}},
        {15, {111, "guildwars", false}},
        {24, {111, "kuafu_guildwars", false}},
        {26, {112, "huaguoshan", false}},
        {28, {113, "peakwar", false}},
        {39, {114, "king_guildwars", false}},
        {41, {115, "chief", false}},
        {42, {116, "wulin", true}},
        {44, {118, "hotspring", true}},
        {ActivityContants::ActivityID::PEACH, {119, "peach", false}},
        {61, {122, "guild_cave", true}},
    };
    for (const auto& [key, row] : rows)
        if (key == id) return &row;
    return nullptr;
}

// 5 gives "05" and 12 stays "12"; a negative number is left unpadded.
std::string twoDigits(int64_t v) {
    std::string out = std::to_string(v);
    if (v >= 0 && v < 10) out.insert(out.begin(), '0');
    return out;
}

// A point holds the hour at index 1 and the minute at index 2; a missing part reads as 0.
std::string clock(const Value& point) {
    return twoDigits(point[1].toInt(0)) + "时" + twoDigits(point[2].toInt(0)) + "分";
}

// The time window shown: the first, or with several the first within an hour of now.
std::string timeWindow(const Value& times) {
    // The list is flat: odd indexes are starts, and the even index after each is its end. Fewer
    // than two points make no window, and the text gets an empty string.
    if (!times.isTable() || times.size() < 2) return "";
    const int hour =
        services::TimeZone::getInstance()
            .toCalendar(static_cast<int64_t>(services::GameNet::getInstance().getTime()))
            .hour;
    int64_t pick = 1;
    if (times.size() > 2) {
        // Only hours are compared, with one hour of slack at both ends. For windows 12-13 and
        // 20-21 at hour 19, the first fails (19 > 14) and the second passes (19 <= 19 <= 22), so
        // pick becomes 3. If none matches, pick stays 1. The bound i + 1 <= size skips a last
        // start that has no end.
        for (int64_t i = 1; i + 1 <= times.size(); i += 2) {
            const int64_t start = times[i][1].toInt(0);
            const int64_t end = times[i + 1][1].toInt(0);
            if (start - 1 <= hour && hour <= end + 1) {
                pick = i;
                break;
            }
        }
    }
    return clock(times[pick]) + "~" + clock(times[pick + 1]);
}

std::string colourDiv(const std::string& colour, const std::string& text) {
    return "<div fontcolor=" + colour + ">" + text + "</div>";
}

// The reward strip under the text; none without rewards.
engine::NodePtr rewardStrip(const Value& items) {
    if (!items.isTable() || items.size() == 0) return nullptr;
    const auto count = static_cast<double>(items.size());
    auto strip = engine::Node::create();
    strip->setName("reward_strip");
    strip->setContentSize({kStripWidth, kStripHeight});
    strip->setAnchorPoint({0.5, 1});
    auto title = common::createLabel2(20, kTitleColour, {}, 0, kStripHeight - 24,
                                      std::string("可能获得："), strip);
    title->setName("reward_title");
    auto scroll = common::createScrollView(kScrollWidth, kScrollHeight, 0, 0, strip,
                                           engine::ScrollView::Direction::HORIZONTAL);
    scroll->setName("reward_scroll");
    scroll->setClippingEnabled(true);
    scroll->setSwallowTouches(false);
    // Never narrower than the visible part: two cells keep 322, while five give 410 and can be
    // scrolled.
    scroll->setInnerContainerSize({std::max(kScrollWidth, kCellStep * count), kScrollHeight});
    // Short rows are moved right to look centred: two cells give (466 - 164) / 2 - 45 = 106, three
    // give 65.
    if (items.size() < 4) scroll->setPositionX((466 - kCellStep * count) / 2 - 45);
    const auto inner = scroll->getInnerContainer();
    for (int64_t i = 1; i <= items.size(); ++i) {
        const Value entry = items[i];
        auto cell = common::AwardItem::New(inner);
        cell->setData(entry[1].toInt(0), entry[2].toInt(0));
        cell->setScale(kCellScale);
        // Placed by its centre, so that the clipped strip shows it whole.
        cell->setAnchorPoint(0.5, 0.5);
        // i counts from 1, so the centres lie at 41, 123, 205 and so on, half a cell in from each
        // cell's left edge.
        cell->setPosition(kCellStep * static_cast<double>(i - 1) + kCellStep / 2,
                          kScrollHeight / 2);
        cell->setSwallowTouches(false);
        cell->addDefaultTip(true);
        cell->getRoot()->setName("reward_" + std::to_string(i));
    }
    // The arrows are children of the strip, not of the scroll view, because they sit 10 outside
    // its edges, where its clipping would cut them off. Both use one image, and the right one is
    // mirrored by the negative scale.
    if (items.size() > 4) {
        auto left = common::createSprite(common::PathTool::getCommonRes("arrow_mark"), -10,
                                         kScrollHeight / 2, strip);
        left->setName("arrow_left");
        auto right = common::createSprite(common::PathTool::getCommonRes("arrow_mark"),
                                          kScrollWidth + 10, kScrollHeight / 2, strip);
        right->setName("arrow_right");
        right->setScaleX(-1);
    }
    return strip;
}

}  // namespace

// Keeps at most one entry per id. A newer record overwrites the old one in place, so it keeps its
// turn in the queue.
void ActivityCtrl::pushByScene(const ActivityState& record) {
    const auto it = std::find_if(sceneAlertList.begin(), sceneAlertList.end(),
                                 [&](const ActivityState& s) { return s.id == record.id; });
    if (it != sceneAlertList.end())
        *it = record;
    else
        sceneAlertList.push_back(record);
}

void ActivityCtrl::removeBySceneAlert(int64_t id) {
    std::erase_if(sceneAlertList, [id](const ActivityState& s) { return s.id == id; });
}

// Each parked record gets one new try per call. With [A, B] both held again, the list goes to [A,
// B] after B's turn and to [B, A] after A's, and then the walk ends.
void ActivityCtrl::alertByChangeScene() {
    // From the last to the first; one held again goes to the end, behind the walk.
    for (size_t i = sceneAlertList.size(); i > 0; --i) {
        if (i > sceneAlertList.size()) continue;
        // Copied and erased before the call, because showCommonAlert may park the same id again.
        // With the old entry still in the list, pushByScene would overwrite it in place and a
        // later erase would lose it.
        const ActivityState record = sceneAlertList[i - 1];
        sceneAlertList.erase(sceneAlertList.begin() + static_cast<std::ptrdiff_t>(i - 1));
        showCommonAlert(record);
    }
}

void ActivityCtrl::showCommonAlert(const ActivityState& record) {
    const std::optional<int64_t> mapType = activity_tools::sceneMapType(cur_scene_bid);
    // No invitation to an activity whose own scene the player is already in. An unknown map type
    // is an empty optional, which equals no value, so it passes this test.
    if (const int64_t* own =
            ActivityContants::lookup(ActivityContants::SceneType, std::to_string(record.id));
        own && mapType == *own)
        return;
    // Tested before the unknown map type is rejected, so a fight parks the record even then.
    // Records with a status other than 1 are dropped, not parked.
    if (SceneModel::getInstance().getIsOnFight()) {
        if (record.status == 1) pushByScene(record);
        return;
    }
    if (!mapType) return;
    // Only map types 0, 2 and 3 may show the pop-up; elsewhere a record with status 1 waits for
    // alertByChangeScene.
    if (*mapType != 0 && *mapType != 2 && *mapType != 3) {
        if (record.status == 1) pushByScene(record);
        return;
    }

    const AlertRow* listed = alertRow(record.id);
    int64_t alertStatus = record.status;  // -1: none
    // From here alertStatus decides, not record.status: 1 lets the pop-up through. For these rows
    // status 2 is turned into 1 and every other status into -1.
    if (listed && listed->onSecondStatus) {
        if (record.id == 44 && !common::GameData::getInstance().isHasGuild()) return;
        alertStatus = record.status == 2 ? 1 : -1;
    } else if (record.id == kGoldRace && record.arg(1)) {
        const double now = services::GameNet::getInstance().getTime();
        // With the argument at 1000, a server time of 1500 passes and 1700 does not. Without the
        // argument this branch is skipped and record.status is used unchanged.
        const bool near = std::abs(now - static_cast<double>(*record.arg(1))) <=
                          static_cast<double>(kGoldRaceWindow);
        alertStatus = record.status > 0 && near ? 1 : -1;
    }

    Value row;
    if (listed) {
        row = base::Config::get("RiChang")[listed->daily];
    } else if (record.id == kGodWarScene) {
        if (record.status <= 0) return;
        const Value notices = FeatureLinks::call("GodWarCtrl.getGodWarNoticeConfig");
        // The notice is looked up by the record's second and third arguments, with 0 for a missing
        // one. A result that is no table falls through to the common check below.
        row = notices[record.arg(2).value_or(0)][record.arg(3).value_or(0)];
        if (row.isTable() && row["is_notice"].toInt(0) == 0) return;
    } else if (record.id == kGoldRace) {
        row = base::Config::get("RiChang")[kGoldRaceDaily];
    } else {
        return;
    }
    const bool special = record.id == kGodWarScene || record.id == kGoldRace;
    if (!special && alertStatus != 1) return;
    if (record.id == kGoldRace && alertStatus != 1) return;
    if (!row.isTable()) return;
    // A row without limit_lev reads as level 0 and so sets no lower bound.
    if (common::GameData::getInstance().getRoleLev() < row["limit_lev"].toInt(0)) return;

    const std::string colour = config::ConfigColor::tranformC3bTostr(kTextColour);
    const std::string name = row["name"].toText();
    const Value times = row["limit_time"];
    std::string text;
    if (record.id == kGodWarScene) {
        text = colourDiv(colour, name) + "在" + colourDiv(colour, timeWindow(times)) +
               "开启，少侠快去战个痛快吧！";
    } else if (record.id == kGoldRace) {
        // Shows only the second point of the window, because this text announces when sign-up
        // closes, not when the activity opens.
        text = colourDiv(colour, name) + "活动在" +
               colourDiv(colour, times.isTable() && times.size() >= 2 ? clock(times[2]) : "") +
               "正式结束报名，少侠快去战个痛快吧！";
    } else {
        text = colourDiv(colour, name) + "活动在" + colourDiv(colour, timeWindow(times)) +
               "开启，少侠快去战个痛快吧！";
    }

    const int64_t id = record.id;
    const std::string dispatch = listed ? listed->dispatch : "";
    common::CommonAlert::Options options;
    options.view_tag = services::ViewMgrTag::TOP_TAG;
    options.no_clear = true;
    // The callback runs later, so it copies id and dispatch instead of referring to record. It
    // also holds this, so the controller must outlive the open pop-up. dispatch is empty only for
    // the two special ids, which are handled before funHandler is reached.
    auto alert = common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        [this, id, dispatch](common::CommonAlert&) {
            if (id == kGodWarScene)
                FeatureLinks::call("GodWarCtrl.gotoScene", {Value(true)});
            else if (id == kGoldRace)
                FeatureLinks::call("GoldRaceCtrl.openGoldRaceDescPanel", {Value(true)});
            else
                funHandler(dispatch);
        },
        std::string("确定"), {}, common::CommonAlert::type::rich, {}, options,
        rewardStrip(row["item_show"]));
    if (!alert) return;
    countDownOnCancel(alert, "取消", kAlertSeconds);
    // Closed or destroyed pop-ups are swept out at each addition, so the list of weak references
    // does not keep growing.
    std::erase_if(alerts_, [](const auto& w) {
        const auto a = w.lock();
        return !a || a->isClosed();
    });
    alerts_.push_back(alert);
}

// Returns strong references, oldest first; holding the result keeps those pop-ups alive.
std::vector<std::shared_ptr<common::CommonAlert>> ActivityCtrl::openAlerts() {
    std::vector<std::shared_ptr<common::CommonAlert>> out;
    for (const auto& w : alerts_)
        if (auto a = w.lock(); a && !a->isClosed()) out.push_back(a);
    return out;
}

// Sends nothing unless the gold race's main panel is open. The group is worked out anew from the
// current role level each time.
void ActivityCtrl::updateGoldRaceMsgView() {
    if (!FeatureLinks::call("GoldRaceCtrl.isMainPanelOpen").truthy()) return;
    const int64_t group = config::goldWarGroupOf(common::GameData::getInstance().getRoleLev());
    FeatureLinks::call("GoldRaceCtrl.send21703", {Value(group)});
}

}  // namespace game
