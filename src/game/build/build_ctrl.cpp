/*
 * Runs the exchange with the server about life skills, crafting, cooking and satiety, and caches
 * the results. Requests only send; state changes when the matching handler reads the reply, and
 * most handlers then fire an event for the interface. registerProtocals ties message numbers to
 * handlers, and the first scene start after registerEvents asks for all skill levels. Levels are
 * kept by type in stack_skill, which the queries read without asking the server.
 */
#include "game/build/build_ctrl.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/build/build_const.h"
#include "game/build/build_events.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/server_list.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Passed to the readers of 13701 to 13703 as the range of type, 1 to 4.
constexpr MessageFields::Range kSkillType{"type", 1, BuildConst::kSkillCount};

void fire(const char* event, std::vector<Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, std::move(args));
}

void toast(const MessageFields& f) {
    // A reply with no text, or an empty one, shows nothing.
    if (const Value* m = f.find("msg"); m && !m->toText().empty()) common::message(m->toText());
}

bool succeeded(const MessageFields& f) {
    // Only code 1 is success; a reply without a code reads as 0 and so counts as failed.
    return f.integer("code", 0) == 1;
}

const char* productTable(int64_t type) {
    switch (type) {
        case BuildConst::SKILL::MOJO:
            return "LiveFu";
        case BuildConst::SKILL::COOK:
            return "LivePeng";
        case BuildConst::SKILL::CUT:
            return "LiveCai";
        case BuildConst::SKILL::FORGE:
            return "LiveDa";
        default:
            // Tells getPropData that the type has no product table.
            return nullptr;
    }
}

}  // namespace

void BuildCtrl::config() {
    initData();
    // Other features reach the panel through this named link, without depending on this class.
    FeatureLinks::fill("BuildCtrl.openBuildPanel", [this](const std::vector<Value>&) {
        openBuildPanel();
        return Value();
    });
}

void BuildCtrl::initData() {
    stack_skill.clear();
    // Unset differs from empty: it means no learn_list has arrived yet, while an empty map means
    // the list came without usable dishes.
    stack_foods.reset();
    // Stands for "not received" until a reply with val reaches setHunger.
    hunger_val = -1;
    hunger_add_val = 0;
    hunger_need_coin = 0;
    hunger_price = 0;
    hunger_auto_full = 0;
    cookUp5 = false;
    cookLearnGuild = false;
}

void BuildCtrl::registerEvents() {
    scene_event = services::GlobalEvent::getInstance().Bind(
        SceneEvent::SCENE_START, [this](const services::EventArgs&) { onSceneStart(); });
}

void BuildCtrl::onSceneStart() {
    // The levels are requested once, not at every scene change. The member is zeroed as the old
    // handle is handed to UnBind, so no stale handle stays behind.
    services::GlobalEvent::getInstance().UnBind(std::exchange(scene_event, 0));
    send13704();
}

void BuildCtrl::registerProtocals() {
    // Joins number and method through a name: 13704 is registered as "handle13704", and that name
    // is defined to call the method. The inner lambda copies fn, since the parameter is gone once
    // bind returns.
    const auto bind = [this](uint32_t number, void (BuildCtrl::*fn)(const Value&)) {
        const std::string name = "handle" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(13704, &BuildCtrl::handle13704);
    bind(13701, &BuildCtrl::handle13701);
    bind(13702, &BuildCtrl::handle13702);
    bind(13703, &BuildCtrl::handle13703);
    bind(13711, &BuildCtrl::handle13711);
    bind(13721, &BuildCtrl::handle13721);
    bind(13731, &BuildCtrl::handle13731);
    bind(13741, &BuildCtrl::handle13741);
    bind(13742, &BuildCtrl::handle13742);
    bind(13743, &BuildCtrl::handle13743);
    bind(13771, &BuildCtrl::handle13771);
    bind(13772, &BuildCtrl::handle13772);
    bind(13773, &BuildCtrl::handle13773);
}

// ---- queries

int64_t BuildCtrl::getSkillLevByType(int64_t type) const {
    const auto it = stack_skill.find(type);
    // A level not yet received reads as 0 here, whereas getPropData falls back to 1.
    return it == stack_skill.end() ? 0 : it->second;
}

// Gives the first row, in table order, that fits the skill's level, or an empty value for an
// unknown type or when no row fits.
Value BuildCtrl::getPropData(int64_t type) const {
    const char* table = productTable(type);
    if (!table) return {};
    const auto it = stack_skill.find(type);
    // Before the levels arrive, the product of level 1 is looked up.
    const int64_t level = it == stack_skill.end() ? 1 : it->second;
    const Value rows = base::Config::get(table);
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        // Tables come in two shapes. A row with open_lev fits from that level on; otherwise both
        // bounds count, so a row from 11 to 20 fits level 20 but not 21.
        const bool fits = row.has("open_lev")
                              ? row["open_lev"].toInt() <= level
                              : row["lev_min"].toInt() <= level && level <= row["lev_max"].toInt();
        if (fits) return row;
    }
    return {};
}

void BuildCtrl::openBuildPanel() {
    FeatureLinks::call("SkillCtrl.openPanel");
}

// ---- requests

void BuildCtrl::send13704() {
    sendRequest(13704);
}
void BuildCtrl::getSkillLev(int64_t type) {
    // Returns nothing despite the name: the level comes with the reply and is stored by
    // handle13701.
    sendRequest(13701, {{"type", Value(type)}});
}
// Level-ups spend coin and guild contribution: one of each request per skill in flight.
void BuildCtrl::levelUp(int64_t type) {
    PaidRequests::getInstance().send(13702, {type}, {{"type", Value(type)}});
}
void BuildCtrl::batchLevelUp(int64_t type, int64_t flag) {
    // The key holds the type but not the flag, so batches for one skill with different flags share
    // a key.
    PaidRequests::getInstance().send(13703, {type}, {{"type", Value(type)}, {"flag", Value(flag)}});
}
void BuildCtrl::buildMojo() {
    sendRequest(13711);
}
void BuildCtrl::buildTailor(int64_t itemBid) {
    sendRequest(13721, {{"item_bid", Value(itemBid)}});
}
void BuildCtrl::buildForge(int64_t itemBid) {
    sendRequest(13731, {{"item_bid", Value(itemBid)}});
}
void BuildCtrl::getFoodList() {
    sendRequest(13741);
}
void BuildCtrl::cookFood() {
    sendRequest(13742);
}
void BuildCtrl::openFood(int64_t itemBid) {
    sendRequest(13743, {{"item_bid", Value(itemBid)}});
}
void BuildCtrl::send13771() {
    sendRequest(13771);
}
void BuildCtrl::send13772() {
    sendRequest(13772);
}
void BuildCtrl::send13773(int64_t isTick) {
    // hunger_auto_full is not changed here; it follows only when handle13773 sees a success.
    sendRequest(13773, {{"is_tick", Value(isTick)}});
}

// ---- handlers

void BuildCtrl::storeLevel(int64_t type, int64_t lev) {
    // Stored before the event, so a listener that calls getSkillLevByType gets the new level.
    stack_skill[type] = lev;
    fire(EventId::BUILD_SKILL_UPDATE, {Value(type)});
}

void BuildCtrl::handle13704(const Value& msg) {
    const MessageFields f(13704, msg);
    if (!f.known()) return;
    // The fields lev1 to lev4 match the skill types, so lev3 is tailoring. A field that is absent
    // leaves the stored level alone, and no event is fired.
    for (int64_t type = 1; type <= BuildConst::kSkillCount; ++type) {
        const std::string name = "lev" + std::to_string(type);
        if (f.has(name)) stack_skill[type] = f.integer(name);
    }
}

void BuildCtrl::handle13701(const Value& msg) {
    const MessageFields f(13701, msg, {kSkillType});
    // Both fields are needed, as a level without its type cannot be filed.
    if (!f.has("type") || !f.has("lev")) return;
    storeLevel(f.integer("type"), f.integer("lev"));
}

void BuildCtrl::handle13702(const Value& msg) {
    const MessageFields f(13702, msg, {kSkillType});
    if (!f.known()) return;
    // The level is stored and announced first, then the upgrade event follows, so its listeners
    // already see the new level.
    if (succeeded(f) && f.has("type") && f.has("lev")) {
        storeLevel(f.integer("type"), f.integer("lev"));
        fire(EventId::BUILD_UPGRADE_EVENT);
    }
    // Outside the success branch, so the reason for a refusal is shown too.
    toast(f);
}

void BuildCtrl::handle13703(const Value& msg) {
    const MessageFields f(13703, msg, {kSkillType});
    if (!f.known()) return;
    // Unlike a single level-up, a batch announces the new level but does not fire
    // BUILD_UPGRADE_EVENT.
    if (succeeded(f) && f.has("type") && f.has("lev"))
        storeLevel(f.integer("type"), f.integer("lev"));
    toast(f);
}

void BuildCtrl::handle13711(const Value& msg) {
    const MessageFields f(13711, msg);
    if (!f.known()) return;
    // Fired for failures as well; listeners have to look at the code, the second argument.
    fire(EventId::BUILD_RESULT_FLAG, {Value(BuildConst::SKILL::MOJO), Value(f.integer("code"))});
    toast(f);
}

void BuildCtrl::handle13721(const Value& msg) {
    const MessageFields f(13721, msg);
    if (!f.known()) return;
    fire(EventId::BUILD_RESULT_FLAG, {Value(BuildConst::SKILL::CUT), Value(f.integer("code"))});
    toast(f);
}

void BuildCtrl::handle13731(const Value& msg) {
    const MessageFields f(13731, msg);
    if (!f.known()) return;
    // Here the text is shown before the event is fired, the other way round from 13711 and 13721.
    toast(f);
    fire(EventId::BUILD_RESULT_FLAG, {Value(BuildConst::SKILL::FORGE), Value(f.integer("code"))});
}

void BuildCtrl::handle13741(const Value& msg) {
    const MessageFields f(13741, msg);
    if (!f.known()) return;
    // The cooking level also comes with the dish list, and either may be present without the
    // other.
    if (f.has("lev")) stack_skill[BuildConst::SKILL::COOK] = f.integer("lev");
    if (const Value* list = f.find("learn_list")) {
        // Filled aside and then moved in, so the new list replaces the old one whole and dishes no
        // longer sent disappear. If a dish comes twice, the later entry wins; entries without a
        // numeric id are skipped.
        std::map<int64_t, Value> foods;
        // Kept by dish, whether the shipped design lists the dish or not.
        for (const Value& e : takeList(13741, *list, "learn_list"))
            if (e["item_bid"].isNumber()) foods[e["item_bid"].toInt()] = e;
        stack_foods = std::move(foods);
    }
    fire(EventId::BUILD_SKILL_UPDATE, {Value(BuildConst::SKILL::COOK)});
}

void BuildCtrl::handle13742(const Value& msg) {
    const MessageFields f(13742, msg);
    if (!f.known()) return;
    toast(f);
    // Cooking adds a third argument, the dish that came out, which the other crafts do not send.
    fire(EventId::BUILD_RESULT_FLAG,
         {Value(BuildConst::SKILL::COOK), Value(f.integer("code")), Value(f.integer("item_bid"))});
}

void BuildCtrl::handle13743(const Value& msg) {
    const MessageFields f(13743, msg);
    if (f.known()) toast(f);
}

void BuildCtrl::setHunger(int64_t val) {
    hunger_val = val;
    // At 320 there are 180 points to fill, costing 2160 at a price of 12. A value above the
    // maximum, say 520, gives 0 points and no cost instead of negative ones.
    hunger_add_val = std::max<int64_t>(0, BuildCtrlHungerMax - val);
    // A 32-bit price times up to 500 points: the product is kept in 64 bits.
    hunger_need_coin = hunger_price * hunger_add_val;
}

void BuildCtrl::handle13771(const Value& msg) {
    const MessageFields f(13771, msg);
    if (!f.known()) return;
    // The price goes first because setHunger multiplies by it; in the other order the cost would
    // use the former price.
    if (f.has("price")) hunger_price = f.integer("price");
    if (f.has("val")) setHunger(f.integer("val"));
    if (f.has("is_tick")) hunger_auto_full = f.integer("is_tick");
    fire(Hunger::UPDATE_INFO);
}

void BuildCtrl::handle13772(const Value& msg) {
    const MessageFields f(13772, msg);
    if (!f.known()) return;
    // This handler reads no price, so the cost is worked out with the one stored from 13771.
    if (f.has("val")) setHunger(f.integer("val"));
    if (const Value* m = f.find("msg"); m && !m->toText().empty())
        common::showAssetsMsg(m->toText());
    fire(Hunger::UPDATE_INFO);
}

void BuildCtrl::handle13773(const Value& msg) {
    const MessageFields f(13773, msg);
    if (!f.known()) return;
    if (const Value* m = f.find("msg"); m && !m->toText().empty()) common::message2(m->toText());
    // On failure the stored setting stays and no selection event is fired; the text above is shown
    // in both cases.
    if (succeeded(f) && f.has("is_tick")) {
        hunger_auto_full = f.integer("is_tick");
        fire(Hunger::UPDATE_SELECT_STATE, {Value(hunger_auto_full)});
    }
}

}  // namespace game
