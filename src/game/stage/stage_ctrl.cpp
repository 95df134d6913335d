/*
 * Runs one staged feature of the role, with its numbers, texts, events and switches taken from
 * StageFeature, so the same code serves any feature described that way. Requests go out as the
 * feature's base number plus an offset, and registerAnswers binds the answers at the same offsets.
 * Answers update the StageModel first and then fire events for the windows. The guard around
 * automatic advancing is cleared by an advance's answer, a relink or a reset. Showing on the role
 * is a request as well, sent when the model says the feature is on.
 */
#include "game/stage/stage_ctrl.h"

#include <algorithm>
#include <cstdio>

#include "base/base_controller.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"
#include "game/server_list_caps.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Key;
using engine::Value;

// The two fallbacks of autoGetHalo, tried in this order when the opening item is not in the
// backpack.
constexpr int64_t kLeadMission = 86000;
constexpr int64_t kLeadNpc = 10046;
// With quietLeaveInScenes set, onShow keeps back the text of a flag 0 answer in a scene of this
// type or with this id.
constexpr int64_t kQuietSceneType = 3;
constexpr int64_t kQuietSceneBid = 11000;

// An answer read through its message rules: only readable fields count.
struct Answer {
    Answer(uint32_t number, const Value& msg) : fields(number, msg), msg(msg) {}
    // The default of 0 makes an unreadable result or code fail the success tests below, which look
    // for 1 or for a positive number.
    int64_t num(const char* name, int64_t def = 0) const { return fields.integer(name, def); }
    bool has(const char* name) const { return fields.has(name); }
    // A missing field or one that is no table gives a new empty table, so callers can pass the
    // result on without a check.
    Value list(const char* name) const {
        const Value* v = fields.find(name);
        return v && v->isTable() ? *v : Value::table();
    }
    // The server's text as it stands; an empty text shows nothing.
    void toast() const {
        // Read from the message itself, not through the field rules that num and has go by.
        const std::string text = msg["msg"].toText();
        if (!text.empty()) common::message(text);
    }
    MessageFields fields;
    Value msg;
};

std::string numberText(double v) {
    char buf[32];
    // Fifteen significant digits hide floating-point noise and drop trailing zeros: 0.1 * 3 prints
    // as 0.3, and 12.0 as 12.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// The cap of a list of the record: the design's count, bounded by the row of the caps table.
size_t listCap(uint32_t number, const char* list, size_t design) {
    // A design count of 6 under a row of 4 gives 4; without a row the design count stands alone.
    const std::optional<ServerListCap> row = serverListCap(number, list);
    if (!row) return design;
    return std::min(row->cap, design);
}

// Keys outside the table share rank 10 and so come after the eight listed ones.
int growRank(const std::string& key) {
    static const std::pair<const char*, int> ranks[] = {
        {"hp_max", 1}, {"atk_s", 2},     {"atk_p", 3},     {"dodge", 4},
        {"crit", 5},   {"atk_speed", 6}, {"red_def_s", 7}, {"red_def_p", 8}};
    for (const auto& [k, r] : ranks)
        if (key == k) return r;
    return 10;
}

}  // namespace

StageCtrl::StageCtrl(const StageFeature& feature, StageModel& model)
    : feature_(feature), model_(model), guard_(feature.guardLimit) {}

StageCtrl::~StageCtrl() = default;

// Returns the controller to its state before any record. Run it before bindEvents: it zeroes the
// binding ids, and the scene start handler needs its id to unbind itself.
void StageCtrl::resetState() {
    model_.reset();
    guard_.clear();
    dataInit_ = false;
    viewTag_.reset();
    viewCell_.reset();
    showRefused_ = nullptr;
    relink_ = sceneStart_ = 0;
    // Set after the model's reset, so the hook belongs to the fresh state. When the feature rides
    // on a rise, the hook asks for the new look to be shown.
    model_.setRiseHook([this](int64_t) {
        if (feature_.rideOnRise) checkDress();
    });
}

void StageCtrl::bindEvents() {
    auto& events = services::GlobalEvent::getInstance();
    // An advance sent on a lost connection is never answered: the guard ends with it. A window
    // that asks whenever it is made needs no new record; one that never asks has its held
    // record asked again, which may have missed an answer.
    relink_ = events.Bind(DengluEvent::RE_LINK_GAME, [this](const auto&) {
        guard_.clear();
        if (feature_.askOnRelink && model_.getHaloData()) getHaloInfo();
    });
    if (feature_.askAtSceneStartWhenShown) {
        sceneStart_ = events.Bind(SceneEvent::SCENE_START, [this](const auto&) {
            // The handler unbinds itself first, so the record is asked for at one scene start at
            // most. That chance is spent even when the model is not on.
            services::GlobalEvent::getInstance().UnBind(sceneStart_);
            sceneStart_ = 0;
            if (model_.isOn()) getHaloInfo();
        });
    }
}

// Binds the ten answers on the host under names made from their numbers: with a base of 1000,
// offset 3 becomes 1003 with the handler "on1003". Features sharing a host therefore need bases at
// least ten apart. The handlers capture this, so the controller must live as long as they can be
// called.
void StageCtrl::registerAnswers(base::BaseController& host) {
    const uint32_t base = feature_.base;
    const auto bind = [&host](uint32_t number, std::function<void(const Value&)> fn) {
        const std::string name = "on" + std::to_string(number);
        host.RegisterProtocal(number, name);
        host.defineHandler(name, std::move(fn));
    };
    bind(base + 0, [this](const Value& m) { onInfo(m); });
    bind(base + 1, [this](const Value& m) { onPass(m); });
    bind(base + 2, [this](const Value& m) { onChange(m); });
    bind(base + 3, [this](const Value& m) { onWear(m); });
    bind(base + 4, [this](const Value& m) { onTakeOff(m); });
    bind(base + 5, [this](const Value& m) { onStar(m); });
    // Two answers share one handler, which gets the number because the fields are read by that
    // message's own rules.
    bind(base + 6, [this, base](const Value& m) { onActivate(m, base + 6); });
    bind(base + 7, [this, base](const Value& m) { onActivate(m, base + 7); });
    bind(base + 8, [this](const Value& m) { onDevour(m); });
    bind(base + 9, [this](const Value& m) { onShow(m); });
}

// ---- requests

std::optional<bool> StageCtrl::send(uint32_t offset,
                                    std::initializer_list<std::pair<const char*, Value>> fields) {
    // The wrappers below turn an empty result into false, so their callers see true only when
    // sendRequest reported true.
    return sendRequest(feature_.base + offset, fields);
}

bool StageCtrl::getHaloInfo() {
    return send(0, {}).value_or(false);
}
bool StageCtrl::requestHaloPass() {
    return send(1, {}).value_or(false);
}
bool StageCtrl::changeSurface(int64_t stage) {
    return send(2, {{"stage", Value(stage)}}).value_or(false);
}
bool StageCtrl::sendWear(int64_t itemId) {
    return send(3, {{"item_id", Value(itemId)}}).value_or(false);
}
bool StageCtrl::sendTakeOff(int64_t itemId) {
    return send(4, {{"item_id", Value(itemId)}}).value_or(false);
}
bool StageCtrl::sendStar(int64_t surfaceId) {
    return send(5, {{"surface_id", Value(surfaceId)}}).value_or(false);
}
bool StageCtrl::sendActivate(int64_t itemBid) {
    return send(6, {{"item_bid", Value(itemBid)}}).value_or(false);
}
bool StageCtrl::sendActivateTimed(int64_t itemBid) {
    return send(7, {{"item_bid", Value(itemBid)}}).value_or(false);
}
bool StageCtrl::sendDevour(int64_t targetId, const std::vector<int64_t>& itemIds) {
    // The const is on the handle, not on the table behind it, which set and append still fill. Ids
    // go in as given: duplicates stay, and no ids make an empty list.
    const Value list = Value::table();
    for (const int64_t id : itemIds) {
        const Value entry = Value::table();
        entry.set("item_id", Value(id));
        list.append(entry);
    }
    return send(8, {{"item_id_lev", Value(targetId)}, {"item_id_list", list}}).value_or(false);
}
bool StageCtrl::sendShow(int64_t flag) {
    return send(9, {{"flag", Value(flag)}}).value_or(false);
}

// ---- answers

void StageCtrl::onInfo(const Value& msg) {
    const Answer a(feature_.base, msg);
    // Fields that cannot be read keep what the record held.
    StageRecord record = model_.getHaloData() ? *model_.getHaloData() : StageRecord{};
    // Leaves the target alone when the field is unreadable; using num by itself would overwrite
    // the held value with 0.
    const auto take = [&](const char* name, int64_t& into) {
        if (a.has(name)) into = a.num(name);
    };
    take("stage", record.stage);
    take("power", record.power);
    take("luck", record.luck);
    take("res_stage", record.res_stage);
    take("grow", record.grow);
    // The skills and looks are kept by their one-byte ids, whether the shipped design has their
    // rows or not (the pages draw the rows they know); a slot holds one piece.
    const auto takeInto = [&](const char* name, size_t design, engine::Value& into) {
        // A list that did not arrive keeps the held one, while one that arrived empty replaces it.
        if (!a.has(name)) return;
        into = takeList(feature_.base, a.list(name), name, listCap(feature_.base, name, design));
    };
    takeInto("skill_list", kNoDesignCount, record.skill_list);
    takeInto("items", feature_.equip.slots.size(), record.items);
    takeInto("surface_list", kNoDesignCount, record.surface_list);
    takeInto("surface_star", kNoDesignCount, record.surface_star);
    // The record's event hands on the message: with the lists as they are held.
    for (const auto& [name, list] :
         {std::pair<const char*, const Value&>{"skill_list", record.skill_list},
          {"items", record.items},
          {"surface_list", record.surface_list},
          {"surface_star", record.surface_star}})
        if (a.has(name)) msg.set(name, list);
    // The model is complete before the event fires, so a listener may read either the model or the
    // message. The stage in use is set apart from the record, from its res_stage.
    model_.setHaloData(record);
    model_.setUseStage(record.res_stage);
    services::GlobalEvent::getInstance().Fire(feature_.events.HALO_UPDATE, {msg});
    if (dataInit_) return;
    // Set before the feature's switch is looked at, so the step below belongs to the first record
    // after a reset, whatever comes of it.
    dataInit_ = true;
    if (!feature_.sceneTimerOnFirstRecord) return;
    // Told once: a role or scene object missing now is not asked again.
    const Value role = common::GameData::getInstance().getRoleVo();
    if (!role.isTable()) return;
    const Value player = FeatureLinks::call("SceneModel.getPlayer", {role["srv_id"], role["rid"]});
    if (player.truthy()) FeatureLinks::call("SceneModel.checkUseChairTimer", {player});
}

void StageCtrl::onPass(const Value& msg) {
    const Answer a(feature_.base + 1, msg);
    // Comes before the result is checked, because a refused advance has been answered too and must
    // release the guard.
    cleanState();
    a.toast();
    if (a.num("result") != 1 || !a.has("stage")) return;
    // The state is stored before the event, which carries no message here, unlike the one in
    // onInfo. Listeners must cope with both forms.
    model_.setOwnState(a.num("stage"));
    services::GlobalEvent::getInstance().Fire(feature_.events.HALO_UPDATE);
}

void StageCtrl::onChange(const Value& msg) {
    const Answer a(feature_.base + 2, msg);
    a.toast();
    if (a.num("result") != 1 || !a.has("stage")) return;
    model_.setUseStage(a.num("stage"));
    // Asks the server to show the look again, now that the stage in use has changed.
    checkDress();
}

void StageCtrl::onWear(const Value& msg) {
    const Answer a(feature_.base + 3, msg);
    a.toast();
    if (a.num("code") == 1)
        services::GlobalEvent::getInstance().Fire("GodSoulConst.PUTON_EQUIP_SUCC",
                                                  {Value(feature_.godSoulType)});
}

void StageCtrl::onTakeOff(const Value& msg) {
    const Answer a(feature_.base + 4, msg);
    a.toast();
    // Cleared whatever the code says, while the event below is for success only.
    model_.setEatVo(nullptr);
    if (a.num("code") == 1)
        services::GlobalEvent::getInstance().Fire("GodSoulConst.TAKEOFF_EQUIP_SUCC",
                                                  {Value(feature_.godSoulType)});
}

void StageCtrl::onStar(const Value& msg) {
    const Answer a(feature_.base + 5, msg);
    a.toast();
    // Fires for refusals too and hands on the whole message, so a listener has to read the result
    // itself.
    services::GlobalEvent::getInstance().Fire(feature_.events.ADD_STAR_RESULT, {msg});
}

void StageCtrl::onActivate(const Value& msg, uint32_t number) {
    const Answer a(number, msg);
    a.toast();
    // Any positive code counts as success here, where the other answers want exactly 1; an
    // unreadable code reads as 0 and stops.
    if (a.num("code") <= 0) return;
    FeatureLinks::call("RoleCtrl.openRoleHeroPanel", {Value(feature_.roleTab), Value("fashion")});
    checkDress();
}

void StageCtrl::onDevour(const Value& msg) {
    Answer(feature_.base + 8, msg).toast();
}

void StageCtrl::onShow(const Value& msg) {
    const Answer a(feature_.base + 9, msg);
    // An unreadable code reads as 0 and counts as a refusal. The callback runs even when the text
    // is then kept back.
    if (a.num("code") != 1 && showRefused_) showRefused_();
    // The has test matters: num gives 0 for an unreadable flag, which would otherwise pass for a
    // leave.
    if (feature_.quietLeaveInScenes && a.has("flag") && a.num("flag") == 0) {
        const Value scene = SceneModel::getInstance().getSceneInfo();
        if (scene.isTable() && (scene["type"].toInt(-1) == kQuietSceneType ||
                                SceneModel::getInstance().getSceneId() == kQuietSceneBid))
            return;
    }
    a.toast();
}

// ---- automatic advancing

bool StageCtrl::autoState(const std::function<void()>& attempt) {
    return guard_.tick(attempt);
}

// Ends the current attempt: the guard, the view's chosen cell and the model's eatVo are dropped
// together, so the next attempt starts without leftovers.
void StageCtrl::cleanState() {
    guard_.clear();
    viewCell_.reset();
    model_.setEatVo(nullptr);
}

// ---- showing on the role

void StageCtrl::checkDress() {
    if (model_.isOn()) sendShow(1);
}

void StageCtrl::takeOff() {
    // A feature worn through a scene object is taken off by that object, and nothing is sent from
    // here; without a player object the call does nothing.
    if (!feature_.takeOffBySceneObject) {
        sendShow(0);
        return;
    }
    const Value player = FeatureLinks::call("SceneModel.getMyPlayer");
    if (player.truthy()) FeatureLinks::call("SceneModel.takeOffChair", {player});
}

void StageCtrl::useChair(bool show) {
    if (model_.isUseEnable(show)) sendShow(1);
}

void StageCtrl::dropChair() {
    // Asks the server directly, without the scene object route of takeOff, and only when a stage
    // is owned.
    if (model_.getOwnState() > 0) sendShow(0);
}

// ---- leading and tips

void StageCtrl::autoGetHalo() {
    // Leads the player to the feature by the nearest step: the opening item's tips if the backpack
    // holds it, else the lead mission, else the walk to the npc. Each step returns, so just one of
    // them happens.
    const auto items = BackPackCtrl::getInstance().getData().getBackPackItemByBid(
        BackPackConst::Bag_Code::BACKPACK, StageModel::getOpenItem());
    if (!items.empty()) {
        BackPackCtrl::openGoodsTips(common::GoodsVo::wrap(items.front()), true, true,
                                    common::GameData::getInstance().getRoleVo());
        return;
    }
    const Value mission = FeatureLinks::call("MissionCtrl.getMissionByBid", {Value(kLeadMission)});
    if (mission.truthy()) {
        FeatureLinks::call("MissionUtil.missionGoto", {mission});
        return;
    }
    FeatureLinks::call("MissionUtil.moveToNpc", {Value(kLeadNpc)});
}

// The growth limit of a stage: its row's max_grow plus the bonus for the level of the matching god
// soul. A max_grow of 20 and an add_grow of 5 give 25. A stage without a row gives 0, with no
// bonus added.
int64_t StageCtrl::growCap(int64_t stage) const {
    const Value row = model_.getCfgVo(stage);
    if (!row.isTable()) return 0;
    int64_t bonus = 0;
    const Value soul =
        FeatureLinks::call("GodSoulCtrl.getGodSoulInfoByType", {Value(feature_.godSoulType)});
    if (soul.isTable())
        bonus =
            base::Config::get("ShenHunData")[feature_.godSoulType][soul["lev"].toInt()]["add_grow"]
                .toInt(0);
    return row["max_grow"].toInt(0) + bonus;
}

std::string StageCtrl::growTipsText(int64_t stage, int64_t grow) const {
    // Stage 0 is shown with the limit of stage 1, so the used/limit line has a real row to read.
    const int64_t shown = stage == 0 ? 1 : stage;
    std::string attrs;
    const Value pill = config::growthPillAttrs(feature_.tables);
    if (pill.isTable()) {
        std::vector<std::pair<std::string, double>> rows;
        pill.forEach([&](const Key& k, const Value& v) {
            // One pill's value times the pills used: 2.5 with a grow of 4 shows +10. Entries whose
            // key is not text are passed over.
            if (k.isText()) rows.emplace_back(std::string(k.asText()), v.toNumber() * grow);
        });
        // The sort is stable, so keys that share a rank keep the order in which forEach gave them.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return growRank(a.first) < growRank(b.first);
        });
        for (const auto& [key, value] : rows)
            attrs += "<div fontcolor=#00ff00>" + config::attrNameOfKey(key).toText() + "+" +
                     numberText(value) + "\n</div>";
    }
    std::string lines;
    // The limits are listed for the stage before, the stage itself and the one after, starting no
    // lower than 4. Stage 2 lists 4, 5 and 6 when the top allows it; with a top of 8, stage 8
    // lists 7 and 8.
    const int64_t s = std::max<int64_t>(shown, 5);
    const int64_t top = model_.getMaxState();
    std::vector<int64_t> stages{s - 1, s};
    if (s + 1 <= top) stages.push_back(s + 1);
    for (const int64_t st : stages)
        lines += common::StringUtil::fillMarks(
            feature_.texts.growStageLine,
            {common::StringUtil::numToChinese(st), std::to_string(growCap(st))});
    return std::string(feature_.texts.growTitle) +
           common::StringUtil::fillMarks(
               "<div fontcolor=#00ff00>当前已使用：<div fontcolor=#00ff00>%s/%s</div>\n\n</div>",
               {std::to_string(grow), std::to_string(growCap(shown))}) +
           feature_.texts.growFromStage + "<div fontcolor=#ffff00>每阶使用上限为：\n</div>" +
           lines + feature_.texts.growAttrHead + attrs + feature_.texts.growSource;
}

void StageCtrl::showGrowTips(bool touchEnded, engine::Vec2 startPos, int64_t stage, int64_t grow) {
    // Only the end of a touch opens the tips, so callers can pass every touch phase on.
    if (!touchEnded) return;
    common::CommonTipsManager::getInstance().showCommonTipsII(growTipsText(stage, grow), startPos,
                                                              20, 5);
}

}  // namespace game
