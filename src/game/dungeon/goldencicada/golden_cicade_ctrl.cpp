/*
 * Takes in the dungeon's six messages, keeps what they bring and decides which screen shows it. A
 * handler drops a record it cannot read, cuts its lists to a size the screens can draw, then
 * stores it and fires an event, or opens a window. Paid requests go out through PaidRequests, and
 * each flip sent is noted in flip_asked until its answer takes the note back, which is how an
 * answer finds the card and slot it belongs to. Screens are held by shared pointers, and a local
 * copy is taken around open and close because a closing screen may call back and drop the
 * controller's hold.
 */
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/toasts.h"
#include "config/golden_cicada_tables.h"
#include "config/world_table_support.h"
#include "engine/core/log.h"
#include "game/battle/battle.h"
#include "game/dungeon/goldencicada/golden_ciada_fb_ui.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_buff_ui.h"
#include "game/dungeon/goldencicada/golden_cicade_result_ui.h"
#include "game/dungeon/goldencicada/view/golden_cicada_join_ui.h"
#include "game/dungeon/goldencicada/view/golden_cicada_preview_panel.h"
#include "game/dungeon/goldencicada/view/golden_cicade_main_panel.h"
#include "game/dungeon/goldencicada/view/goldencicada_stage_view.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/scene/scene_model.h"
#include "game/server_list.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Distance of the fight bar from the top of the screen before scaling; showFbUI multiplies it by
// SCALE_RATE.
constexpr double kFbBarTop = 113;

// For events whose one argument is the record. The two card events also carry a slot and are fired
// directly in on19811.
void fire(const char* event, const Value& record) {
    services::GlobalEvent::getInstance().Fire(event, {record});
}

void toastMsg(const Value& msg) {
    common::messageOf(msg["msg"]);
}

// A record whose every field is readable; otherwise logged and nil, so the last one stays.
Value whole(uint32_t number, const Value& msg) {
    const MessageFields f(number, msg);
    // One refused field is enough to drop the record. on19811 and on19813 do not go through here:
    // they ask only that the message is known, so that their answer is still matched and its text
    // shown.
    if (!f.known() || !f.refused().empty()) {
        engine::logError("golden cicada %u unreadable, dropped", number);
        return Value();
    }
    return msg;
}

size_t maxRewards() {
    return static_cast<size_t>(base::Config::get("CodeToAssets").size());
}

// Gives 0 when the constant is missing, which onEnterFight takes as having no map to compare with.
int64_t mapBid() {
    return config::worldTable("DunEscort2Const")["map_bid"].toInt(0);
}

}  // namespace

// Constructor and destructor are defined here because the header only declares GoldenCicadaData,
// and the unique_ptr holding it needs the complete type.
GoldenCicadeCtrl::GoldenCicadeCtrl() = default;
GoldenCicadeCtrl::~GoldenCicadeCtrl() = default;

// Puts the controller back to an empty state and publishes its links. The data object is not
// rebuilt here; getData makes a new one when it is next asked for.
void GoldenCicadeCtrl::config() {
    dropScreens();
    data.reset();
    enter_fight_evt = 0;
    flip_asked.clear();
    opened_cards.clear();
    fillLinks();
}

void GoldenCicadeCtrl::dropScreens() {
    mainUi.reset();
    previewUi.reset();
    stageView.reset();
    fb_ui.reset();
    buff_ui.reset();
    result_ui.reset();
}

engine::NodePtr GoldenCicadeCtrl::newJoinUI() {
    return GoldenCicadaJoinUI::create();
}

// A null page or one of another type fails the cast and is left alone.
void GoldenCicadeCtrl::deleteJoinUI(const engine::NodePtr& page) {
    if (const auto join = std::dynamic_pointer_cast<GoldenCicadaJoinUI>(page)) join->DeleteMe();
}

// Entry points that other features call by name, without including this class. Where a link takes
// a flag, a missing argument counts as true, so openMainUI without arguments opens the screen;
// deleteJoinUI without a page does nothing.
void GoldenCicadeCtrl::fillLinks() {
    FeatureLinks::fill("GoldenCicadeCtrl.openMainUI", [this](const std::vector<Value>& a) {
        openMainUI(a.empty() || a[0].truthy());
        return Value();
    });
    // The fate stone window's tab "十世金蝉": the page, which it DeleteMe()s when it closes.
    FeatureLinks::fill("GoldenCicadeCtrl.newJoinUI",
                       [this](const std::vector<Value>&) { return Value::object(newJoinUI()); });
    FeatureLinks::fill("GoldenCicadeCtrl.deleteJoinUI", [this](const std::vector<Value>& a) {
        if (!a.empty()) deleteJoinUI(a[0].toObject<engine::Node>());
        return Value();
    });
    FeatureLinks::fill("GoldenCicadeCtrl.sender19808", [this](const std::vector<Value>&) {
        sender19808();
        return Value();
    });
    FeatureLinks::fill("GoldenCicadeCtrl.isFreeTag",
                       [this](const std::vector<Value>&) { return Value(getData().isFreeTag()); });
    FeatureLinks::fill("GoldenCicadeCtrl.getInitData",
                       [this](const std::vector<Value>&) { return getData().getInitData(); });
    FeatureLinks::fill("GoldenCicadeCtrl.getShowRedPointTag", [this](const std::vector<Value>&) {
        return Value(getData().getShowRedPointTag());
    });
    FeatureLinks::fill("GoldenCicadeCtrl.setShowRedPointTag", [this](const std::vector<Value>& a) {
        getData().setShowRedPointTag(a.empty() || a[0].truthy());
        return Value();
    });
}

void GoldenCicadeCtrl::registerEvents() {
    // A non-zero handle means the event is bound already; a second binding would run onEnterFight
    // twice for one fight.
    if (enter_fight_evt) return;
    enter_fight_evt = services::GlobalEvent::getInstance().Bind(
        SceneEvent::ENTER_FIGHT, [this](const services::EventArgs&) { onEnterFight(); });
}

void GoldenCicadeCtrl::registerProtocals() {
    // Ties a message number to a member function through a name: 19808 is registered as "on19808"
    // and the handler is defined under the same string, so the two calls must use the one name.
    const auto bind = [this](uint32_t number, void (GoldenCicadeCtrl::*fn)(const Value&)) {
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(19808, &GoldenCicadeCtrl::on19808);
    bind(19809, &GoldenCicadeCtrl::on19809);
    bind(19810, &GoldenCicadeCtrl::on19810);
    bind(19811, &GoldenCicadeCtrl::on19811);
    bind(19812, &GoldenCicadeCtrl::on19812);
    bind(19813, &GoldenCicadeCtrl::on19813);
}

// The reference holds only until config() resets the data, so fetch it anew instead of keeping it.
GoldenCicadaData& GoldenCicadeCtrl::getData() {
    if (!data) data = std::make_unique<GoldenCicadaData>(this);
    return *data;
}

// Runs for every fight and acts only on this dungeon's map. The test for 0 keeps a missing
// constant from matching a scene id of 0. The lobby screens make way for the fight, and the bar is
// added.
void GoldenCicadeCtrl::onEnterFight() {
    const int64_t map = mapBid();
    if (map == 0 || SceneModel::getInstance().getSceneId() != map) return;
    openMainUI(false);
    showFbUI();
    FeatureLinks::call("FateStoneCtrl.closeMainPanel");
}

// ---- screens

GoldenCicadeMainPanel& GoldenCicadeCtrl::getMainUI() {
    if (!mainUi) mainUi = GoldenCicadeMainPanel::New(*this);
    return *mainUi;
}

// Closing leaves mainUi in place here, unlike openPreviewPanel, openBuffUI and openResultUI, which
// move their pointer out before they close.
void GoldenCicadeCtrl::openMainUI(bool show) {
    if (show) {
        getMainUI();
        const std::shared_ptr<GoldenCicadeMainPanel> ui = mainUi;
        ui->open();
    } else if (mainUi && mainUi->isOpen()) {
        const std::shared_ptr<GoldenCicadeMainPanel> ui = mainUi;
        ui->close();
    }
}

void GoldenCicadeCtrl::openPreviewPanel(bool show) {
    if (show) {
        if (!previewUi) previewUi = MineGuildRank::create<GoldenCicadaPreviewPanel>();
        const std::shared_ptr<GoldenCicadaPreviewPanel> ui = previewUi;
        // Opened before setRankData, which fills the panel on each call.
        ui->open();
        ui->setRankData();
        return;
    }
    const std::shared_ptr<GoldenCicadaPreviewPanel> ui = std::move(previewUi);
    if (ui && ui->isOpen()) ui->close();
}

void GoldenCicadeCtrl::openStageView(bool show) {
    if (show) {
        if (!stageView) stageView = MineGuildRank::create<GoldencicadaStageView>();
        const std::shared_ptr<GoldencicadaStageView> ui = stageView;
        ui->open();
    } else if (stageView && stageView->isOpen()) {
        const std::shared_ptr<GoldencicadaStageView> ui = stageView;
        ui->close();
    }
}

// fb_ui is weak, so the controller does not keep the bar alive; the local pointer holds it until
// it has been handed to Battle. Once the bar is gone, fbUI() returns null. On a screen 720 high at
// scale 1 the bar is placed at 720 - 113 = 607.
void GoldenCicadeCtrl::showFbUI() {
    auto bar = GoldenCiadaFbUI::create([] { GoldenCicadeCtrl::self().openBuffUI(false); });
    const auto& c = common::GlobalConstants::getInstance();
    bar->setScale(c.SCALE_RATE);
    fb_ui = bar;
    Battle::getInstance().addExternView(bar, c.SCREEN_X,
                                        c.SCREEN_HEIGHT - kFbBarTop * c.SCALE_RATE);
}

void GoldenCicadeCtrl::openBuffUI(bool show, const Value& record) {
    if (show) {
        // An offer that arrives while a window is held goes into that same window. It must be open
        // before showData, which needs the panel.
        if (!buff_ui) buff_ui = GoldenCicadeBuffUI::New(*this);
        const std::shared_ptr<GoldenCicadeBuffUI> ui = buff_ui;
        ui->open();
        ui->showData(record);
        return;
    }
    // Held for the call: closing runs the close callback that comes back here.
    const std::shared_ptr<GoldenCicadeBuffUI> ui = std::move(buff_ui);
    if (ui && ui->isOpen()) ui->close();
}

// Takes no record: the screen reads the result from getData(), so on19810 stores it before coming
// here.
void GoldenCicadeCtrl::openResultUI(bool show) {
    if (show) {
        if (!result_ui) result_ui = GoldenCicadeResultUI::New(*this);
        const std::shared_ptr<GoldenCicadeResultUI> ui = result_ui;
        ui->open();
        return;
    }
    const std::shared_ptr<GoldenCicadeResultUI> ui = std::move(result_ui);
    if (ui && ui->isOpen()) ui->close();
}

void GoldenCicadeCtrl::gotoRankingList() {
    const auto group = getData().getMyLevelGroup();
    FeatureLinks::call("RankCtrl.openMainView",
                       {Value("LocalRank"), Value(config::cicadaRankingList(group.value_or(0)))});
}

// ---- requests

void GoldenCicadeCtrl::sender19808() {
    sendRequest(19808, {});
}

// The flip is noted only after the request went out. A note for a request that was not sent would
// be taken by the answer to another one and would point it at the wrong card.
bool GoldenCicadeCtrl::sender19811(int64_t id, size_t slot) {
    const auto sent = PaidRequests::getInstance().send(19811, {{"id", Value(id)}});
    if (!sent || !*sent) return false;
    flip_asked.add({id, slot});
    return true;
}

bool GoldenCicadeCtrl::flipWaits(int64_t id) const {
    return flip_asked.waits([id](const Flip& f) { return f.id == id; });
}

bool GoldenCicadeCtrl::slotWaits(size_t slot) const {
    // Slot 0 stands for a flip asked without a slot, so it is not reported as waiting even when
    // such a flip is under way.
    return slot != 0 && flip_asked.waits([slot](const Flip& f) { return f.slot == slot; });
}

// Both branches turn an empty result into false, so true means that the request went out.
bool GoldenCicadeCtrl::sender19813(int64_t id) {
    if (id == 0)
        return PaidRequests::getInstance().sendFree(19813, {{"id", Value(0)}}).value_or(false);
    const auto sent = PaidRequests::getInstance().send(19813, {{"id", Value(id)}});
    return sent && *sent;
}

// ---- handlers

void GoldenCicadeCtrl::on19808(const Value& msg) {
    const Value rec = whole(19808, msg);
    if (rec.isNil()) return;
    // The lobby's strip of the day's rewards, which scrolls.
    for (const char* list : {"daily_rewards", "leader_rewards"})
        rec.set(list, takeList(19808, rec[list], list));
    // Stored before the event fires, so a listener that reads getData() finds this record and not
    // the previous one.
    getData().setInitData(rec);
    fire(GoldenCicadeEvents::MAININFO, rec);
}

void GoldenCicadeCtrl::on19809(const Value& msg) {
    const Value rec = whole(19809, msg);
    if (rec.isNil()) return;
    // The bar shows a cell per asset the run gained: at most one per asset kind.
    rec.set("rewards", takeList(19809, rec["rewards"], "rewards", maxRewards()));
    getData().setBattleVo(rec);
    fire(GoldenCicadeEvents::BATTLEVO, rec);
}

void GoldenCicadeCtrl::on19810(const Value& msg) {
    const Value rec = whole(19810, msg);
    if (rec.isNil()) return;
    // A scrolling row of reward cells, and what the four cards hold.
    for (const char* list : {"rewards", "leader_rewards", "items"})
        rec.set(list, takeList(19810, rec[list], list));
    for (const char* list : {"rewards2", "show_rewards"})
        rec.set(list, takeList(19810, rec[list], list, GoldenCicadaConst::kResultCards));
    getData().setResultData(rec);
    // A new screen shows new cards; an open screen keeps its own, so its opened ids stay.
    if (!result_ui || !result_ui->isOpen()) {
        // The notes and opened ids belong to the previous result's cards; left in place, they
        // would make the new screen pass over cards it can still sell.
        opened_cards.clear();
        flip_asked.clear();
    }
    openResultUI(true);
}

void GoldenCicadeCtrl::on19811(const Value& msg) {
    const MessageFields f(19811, msg);
    if (!f.known()) return;
    // Taken before the code is looked at, because a refusal also uses up its note. If it stayed,
    // the next answer would be matched with this flip.
    const auto flip = flip_asked.take();
    const int64_t asked = flip ? flip->what.id : 0;
    // The slot the card was asked from shows what this answer bought; 0 for none.
    const Value slot(static_cast<int64_t>(flip ? flip->what.slot : 0));
    toastMsg(msg);
    // A missing code reads as 0 and counts as a refusal.
    if (f.integer("code", 0) != 1) {
        services::GlobalEvent::getInstance().Fire(GoldenCicadeEvents::OPENCARD_REFUSED,
                                                  {msg, slot});
        return;
    }
    // The card asked for is open, whatever id the reply names, so it is never asked again.
    if (asked != 0) opened_cards.insert(asked);
    if (const int64_t id = msg["rewards2"][1]["id"].toInt(0); id != 0) opened_cards.insert(id);
    // The ids are in opened_cards before the event fires, so a listener looking for the next card
    // to pay for does not meet this one again.
    services::GlobalEvent::getInstance().Fire(GoldenCicadeEvents::OPENCARD, {msg, slot});
}

void GoldenCicadeCtrl::on19812(const Value& msg) {
    const Value rec = whole(19812, msg);
    if (rec.isNil()) return;
    // A card per offered supply: at most the supplies the design has.
    rec.set("supply_list", takeList(19812, rec["supply_list"], "supply_list",
                                    config::worldTable("DunEscort2Supply").count()));
    // The offer is not stored in the data object; the window keeps its own copy of the record.
    openBuffUI(true, rec);
}

void GoldenCicadeCtrl::on19813(const Value& msg) {
    const MessageFields f(19813, msg);
    if (!f.known()) return;
    toastMsg(msg);
    // Code 1 closes the window, also for an offer the player has not touched. Any other code
    // leaves it open, so another choice can be made.
    if (f.integer("code", 0) == 1) openBuffUI(false);
}

}  // namespace game
