/*
 * Runs the client's side of one activity: sends its requests, takes the replies and manages the
 * screens that show them. Scene and ranking replies go into ChiefData and are then announced as
 * ChiefConstants events, so the handlers need not call each view. The side panel follows the
 * scene: after a scene change registerEvents opens it in the activity's scenes and removes it
 * elsewhere. The result panel is opened by a ranking reply or by openResultPanelByName. config
 * returns the controller to its empty state and fills the links through which other features enter
 * and leave.
 */
#include "game/chief/chief_ctrl.h"

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/world_table_support.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "game/activity/activity_events.h"
#include "game/chief/chief_const.h"
#include "game/chief/view/chief_result_panel.h"
#include "game/chief/view/chief_side_viwe.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

// ceil(base * mult / 100) in whole numbers: a double product would round 300 up to 301.
int64_t scaled(int64_t base, int64_t mult) {
    const int64_t p = base * mult;
    // 5 at 150 percent is 750, and 849 / 100 gives 8. Below zero, integer division already rounds
    // up, towards zero: -750 gives -7, where adding 99 first would give -6.
    return p >= 0 ? (p + 99) / 100 : -((-p) / 100);
}

void fireInfo(const Value& info) {
    services::GlobalEvent::getInstance().Fire(ChiefConstants::GET_XIULUO_SCENE_INFO, {info});
}

}  // namespace

void ChiefCtrl::config() {
    data.reset();
    closeXiuLuoSideUi();
    chief_result_panel.reset();
    scene_success_event = 0;
    using base::FeatureLinks;
    // The lambda asks for the instance when it is called, so the link holds no pointer to a
    // controller.
    FeatureLinks::fill("ChiefCtrl.enterXiuLuoScene", [](const std::vector<Value>&) {
        getInstance().enterXiuLuoScene();
        return Value();
    });
    FeatureLinks::fill("ChiefCtrl.exitXiuLuoScene", [](const std::vector<Value>&) {
        getInstance().exitXiuLuoScene();
        return Value();
    });
}

ChiefData& ChiefCtrl::getData() {
    // Made on first use. The const senders cannot call this method, so they read the member
    // directly and send is_cross 0 while it is still empty.
    if (!data) data = std::make_unique<ChiefData>(this);
    return *data;
}

void ChiefCtrl::registerEvents() {
    scene_success_event = services::GlobalEvent::getInstance().Bind(
        SceneEvent::SCENE_SUCCESS, [](const services::EventArgs& a) {
            if (a.empty()) return;
            const Value& list = a[0];
            // Lists count from 1, so a nil first entry means an empty table, and the panel is left
            // as it is. An argument that is no table goes on to the scene test.
            if (list.isTable() && list[1].isNil()) return;
            ChiefCtrl& self = getInstance();
            if (self.isXiuLuoScene())
                self.openXiuLuoSideUi();
            else
                self.closeXiuLuoSideUi();
        });
}

void ChiefCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, std::function<void(const Value&)> fn) {
        // RegisterProtocal ties the number to this name and defineHandler ties the name to the
        // function, so both must get the same string, such as "hander18864".
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, std::move(fn));
    };
    const auto toast = [](const Value& msg) { common::message(msg["msg"].toText()); };
    bind(18861, toast);
    bind(18862, toast);
    bind(18863, toast);
    bind(18864, [this](const Value& msg) {
        // Stored before the event, so a listener that asks getData sees the new record. 18866 and
        // 18868 later announce this record with one field replaced.
        getData().setSideInfo(msg);
        fireInfo(msg);
    });
    bind(18865, [this](const Value& msg) {
        ChiefResultPanel& panel = getResultPanel();
        // Opened before the event is fired, so the panel exists by then. Further ranking pages are
        // merged without opening it again.
        if (!panel.isOpen()) panel.open();
        getData().updateMyRankInfo(msg);
        services::GlobalEvent::getInstance().Fire(ChiefConstants::GET_XIULUO_RANK_INFO);
    });
    bind(18866, [this](const Value& msg) {
        Value info = getData().getSideInfo();
        // Without an earlier 18864 there is no record to put the score in, and the reply is
        // dropped.
        if (!info.isTable()) return;
        info.set("score", msg["score"]);
        fireInfo(info);
    });
    bind(18867, [this](const Value& msg) { showTitleAlert(msg); });
    bind(18868, [this](const Value& msg) {
        common::message(msg["msg"].toText());
        // The reward cell flies to the bag before the new flag hides it.
        if (msg["code"].toInt(0) == 1)
            services::GlobalEvent::getInstance().Fire(ChiefConstants::GET_REWARD_SUCCESS);
        Value info = getData().getSideInfo();
        if (!info.isTable()) return;
        // The flag is taken whatever the code was, so a refused claim also brings the views to the
        // state the server reports.
        info.set("reward_flag", msg["reward_flag"]);
        fireInfo(info);
    });
}

// ---- scenes

bool ChiefCtrl::isXiuLuoScene() const {
    const Value info = SceneModel::getInstance().getSceneInfo();
    // A record without a type reads as -1 rather than 0.
    return info.isTable() && info["type"].toInt(-1) == kSceneType;
}

bool ChiefCtrl::isXiuLuoReadyScene() const {
    return isXiuLuoScene() && SceneModel::getInstance().getSceneInfo()["bid"].toInt(0) == kReadyBid;
}

bool ChiefCtrl::isXiuLuoPkScene() const {
    // A scene of the activity's type counts here unless its bid is kReadyBid, so a new bid is
    // treated as a fighting scene without any change to this code.
    return isXiuLuoScene() && !isXiuLuoReadyScene();
}

// Takes the amounts for the player's level and multiplies them by the floor's exp_mults, a
// percentage, rounding up. The array holds hero_exp, exp and coin in that order: a coin of 250 at
// 120 percent gives 300. An unknown floor makes all three 0 through m; a missing role or level
// range does so through h, e and c.
std::array<int64_t, 3> ChiefCtrl::getExpCoinByFloor(int64_t floor) const {
    const int64_t m = config::worldRow("XiuLuoScene", Value(floor))["exp_mults"].toInt(0);
    int64_t h = 0, e = 0, c = 0;
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (role) {
        const int64_t lev = role->record()["lev"].toInt(0);
        bool found = false;
        config::worldTable("XiuLuoSceneExp").forEach([&](const engine::Key&, const Value& row) {
            // The walk goes on after a match, so found makes the first matching row count and
            // skips the rest.
            if (found || !row.isTable()) return;
            // Both ends belong to the range: 10 to 20 takes in 10 and 20. A row lacking a bound
            // matches no ordinary level, as a missing min_lev reads as the largest number and a
            // missing max_lev as -1.
            if (row["min_lev"].toInt(INT64_MAX) <= lev && lev <= row["max_lev"].toInt(-1)) {
                found = true;
                h = row["hero_exp"].toInt(0);
                e = row["exp"].toInt(0);
                c = row["coin"].toInt(0);
            }
        });
    }
    return {scaled(h, m), scaled(e, m), scaled(c, m)};
}

// ---- requests

void ChiefCtrl::enterXiuLuoScene() const {
    sendRequest(18861, {{"is_cross", Value(data ? data->getIsCross() : 0)}});
}

void ChiefCtrl::sender18862() const {
    sendRequest(18862, {{"is_cross", Value(data ? data->getIsCross() : 0)}});
}

void ChiefCtrl::exitXiuLuoScene() const {
    // Only a fighting scene asks first, because the player cannot enter the activity again after
    // leaving it. From anywhere else 18862 goes out at once.
    if (!isXiuLuoPkScene()) return sender18862();
    const std::string text = common::StringFormat(
        "<div fontsize=24>您是否确定退出活动？\n<div fontsize=20 "
        "fontcolor={0}>(退出后无法再次进入活动)</div></div>",
        {Value(common::tranformC3bTostr(310))});
    common::CommonAlert::showLeftApply(
        text, std::string("取消"), [](common::CommonAlert&) { getInstance().sender18862(); },
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

void ChiefCtrl::sender18863(const std::string& srvId, int64_t rid) const {
    // The server id travels in the field named "string"; together with rid it names the target
    // player.
    sendRequest(18863, {{"is_cross", Value(data ? data->getIsCross() : 0)},
                        {"rid", Value(rid)},
                        {"string", Value(srvId)}});
}

void ChiefCtrl::clickPlayerFunc(const Value& role) const {
    // In the ready scene a tap on a player sends nothing and shows a toast that attacks begin with
    // the activity.
    if (isXiuLuoReadyScene()) {
        common::message("活动开始后才可点击攻击！");
        return;
    }
    sender18863(role["srv_id"].toText(), role["rid"].toInt(0));
}

void ChiefCtrl::sender18864() const {
    sendRequest(18864, {{"is_cross", Value(data ? data->getIsCross() : 0)}});
}

bool ChiefCtrl::sender18865(int64_t career, int64_t ord, int64_t num) const {
    // A position outside 1 to kMaxOrd is logged and refused before anything is sent, and the
    // caller learns of it through false. An empty result from sendRequest also becomes false.
    if (ord < 1 || ord > kMaxOrd) {
        engine::logError("chief: ranking page from %lld is past what 18865 can ask",
                         static_cast<long long>(ord));
        return false;
    }
    return sendRequest(18865, {{"is_cross", Value(data ? data->getIsCross() : 0)},
                               {"career", Value(career)},
                               {"ord", Value(ord)},
                               {"num", Value(num)}})
        .value_or(false);
}

void ChiefCtrl::sender18868() const {
    sendRequest(18868);
}

// ---- screens

std::shared_ptr<ChiefSideViwe> ChiefCtrl::getXiuLuoSideUi() {
    // Placed and attached when it is made; later calls return the same panel as it stands, until
    // closeXiuLuoSideUi drops it.
    if (!xiuLuoSideUi) {
        const auto& g = common::GlobalConstants::getInstance();
        xiuLuoSideUi = ChiefSideViwe::New();
        const engine::Size size = ChiefSideViwe::getVSize();
        const double rate = g.SCALE_RATE;
        // Its top 140 below the screen's, scaled as the icons above it are: the gap divided by
        // the rate put the panel's title over the activity icons and their fold button on a
        // wide screen.
        xiuLuoSideUi->getRoot()->setScale(rate);
        // At rate 1.5 a panel 200 wide starts 306 left of SCREEN_RIGHT_X: 300 for its scaled width
        // and a gap of 6 that is not scaled.
        xiuLuoSideUi->getRoot()->setPosition({g.SCREEN_RIGHT_X - size.width * rate - 6,
                                              g.SCREEN_SIZE.height - (140 + size.height) * rate});
        services::ViewManager::getInstance().addToLayerByTag(xiuLuoSideUi->getRoot(),
                                                             services::ViewMgrTag::UI_TAG);
    }
    return xiuLuoSideUi;
}

void ChiefCtrl::openXiuLuoSideUi() {
    // Also runs when the player moves between two scenes of the activity; the panel is then kept
    // and just refreshed.
    auto side = getXiuLuoSideUi();
    services::GlobalEvent::getInstance().Fire(ActivityContants::SET_RIGHTUP_ICON,
                                              {Value(false), Value(0)});
    side->updateSceneInfo();
}

void ChiefCtrl::closeXiuLuoSideUi() {
    if (!xiuLuoSideUi) return;
    // Emptying the member first means that code run by the removal finds no panel, while the local
    // pointer keeps the object alive until the node is detached.
    auto side = std::move(xiuLuoSideUi);
    side->getRoot()->removeFromParent();
}

ChiefResultPanel& ChiefCtrl::getResultPanel() {
    // Makes the panel without opening it, which is why the 18865 handler tests isOpen.
    if (!chief_result_panel) chief_result_panel = ChiefResultPanel::New();
    return *chief_result_panel;
}

void ChiefCtrl::openResultPanelByName(int64_t career) {
    getResultPanel().openTabByName(career);
}

void ChiefCtrl::showTitleAlert(const Value& msg) const {
    const Value row = config::worldRow("Title", msg["title_bid"]);
    // A title_bid without a row in the table shows no alert at all.
    if (!row.isTable()) return;
    const std::string text =
        common::StringFormat("<div>{0}</div>", {config::worldTable("XiuLuoContent")[3]});
    common::CommonAlertOptions options;
    options.title = "获得新称号";
    auto alert = common::CommonAlert::showLeftApply(text, std::nullopt, {}, std::string("确定"), {},
                                                    common::CommonAlert::type::rich, {}, options);
    if (!alert || !alert->getRootWnd()) return;
    // A child of the alert's root, so the picture goes away together with the alert.
    auto image = common::createImage(alert->getRootWnd(),
                                     common::PathTool::getTitleRes(row["res"].toText()));
    image->setName("title_image");
    image->setScale(1.5);
    const engine::Size size = alert->getRootWnd()->getContentSize();
    // 35 above the centre: in a window 300 high, y is 150 + 70 - 35 = 185.
    image->setPosition({size.width / 2, size.height / 2 + 70 - 35});
}

}  // namespace game
