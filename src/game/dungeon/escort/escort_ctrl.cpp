/*
 * Runs the escort dungeon's client side: it sends the entry, exit, info and ranking requests,
 * takes in the server's messages and manages the screens. Handlers put side data and rankings into
 * the model first and then fire an event, so listeners read fresh state. Other features reach the
 * controller through links filled by config, which also clears what an earlier session left
 * behind. The floor countdown is a chain of node actions guarded by countSerial, a number that
 * changes whenever a count starts or the screens are dropped.
 */
#include "game/dungeon/escort/escort_ctrl.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/toasts.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/widgets/text_atlas.h"
#include "game/activity/activity_ctrl.h"
#include "game/battle/battle.h"
#include "game/dungeon/escort/escort_const.h"
#include "game/dungeon/escort/view/escort_main_panel.h"
#include "game/dungeon/escort/view/escort_sideui.h"
#include "game/endless/endless_ctrl.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/mission/mission.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr const char* kTooOften = "操作太频繁";
constexpr const char* kUnderAttack = "唐僧正遭受攻击，大家快去保护他！";
constexpr const char* kGoBanner = "唐僧开始前进，赶紧跟上吧！";
constexpr double kBubbleDelay = 0.2;
constexpr double kCountUp = 180;
constexpr double kCountScaleFrom = 4;
constexpr double kCountScaleTo = 2;
constexpr double kCountShrink = 0.3;
constexpr double kCountHold = 0.6;
constexpr double kSideTopGap = 186;

void fire(const char* event, std::initializer_list<Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

// A message without a textual "msg" field shows no toast.
void toastMsg(const MessageFields& f) {
    if (const Value* v = f.find("msg"); v && v->isText()) common::message(v->toText());
}

Value arg(const std::vector<Value>& a, size_t i) {
    return i < a.size() ? a[i] : Value();
}

// Every tag closes before the text ends or the next '<', and every element opened is closed
// again; a bubble whose markup does not hold together is shown as plain text.
bool markupHolds(const std::string& text) {
    // Depth counts the elements still open. For "<a>x<b/></a>" it goes to 1, stays at 1 for the
    // self-closing tag and returns to 0, so the text holds. Text without angle brackets holds as
    // well.
    int depth = 0;
    size_t i = 0;
    while ((i = text.find_first_of("<>", i)) != std::string::npos) {
        if (text[i] == '>') return false;
        const size_t end = text.find_first_of("<>", i + 1);
        // The next bracket after '<' has to be '>'. "<a<b>" fails here because a second '<' comes
        // first, and "<a" because nothing follows.
        if (end == std::string::npos || text[end] != '>') return false;
        const std::string_view tag(text.data() + i + 1, end - i - 1);
        if (tag.starts_with('/')) {
            // A closing tag with nothing open fails at once; otherwise "</a><a>" would end at 0
            // and pass.
            if (--depth < 0) return false;
        } else if (!tag.ends_with('/')) {
            ++depth;
        }
        i = end + 1;
    }
    return depth == 0;
}

}  // namespace

EscortCtrl::~EscortCtrl() = default;

void EscortCtrl::config() {
    // The static initialiser runs once per process, so repeated config calls add no further reset
    // hook. The hook looks the controller up through self() when it fires instead of keeping this
    // pointer.
    static const bool hooked = [] {
        engine::Director::getInstance().addResetHook("EscortCtrl", [] { self().dropScreens(); });
        return true;
    }();
    (void)hooked;
    dropScreens();
    enterTime.reset();
    getModel().reset();
    fillLinks();
}

void EscortCtrl::dropScreens() {
    mainUi.reset();
    previewUi.reset();
    sideUi.reset();
    readyNum.reset();
    totalTime.reset();
    // Countdown callbacks still pending carry the old serial and end without touching the cleared
    // state.
    ++countSerial;
}

void EscortCtrl::fillLinks() {
    FeatureLinks::fill("EscortCtrl.checkActivityIcon", [this](const std::vector<Value>&) {
        checkActivityIcon();
        return Value();
    });
    FeatureLinks::fill("EscortCtrl.enterScene", [this](const std::vector<Value>& a) {
        // Only a boolean true forces the entry; a missing argument or another type leaves the time
        // gap in force.
        enterScene(arg(a, 0).isBool() && arg(a, 0).truthy());
        return Value();
    });
    FeatureLinks::fill("EscortCtrl.exitScene", [this](const std::vector<Value>&) {
        exitScene();
        return Value();
    });
    // The scene service names no hub scene of its own; the hub's exit icon asks it.
    FeatureLinks::fill("SceneModel.isInOutOfSky", [this](const std::vector<Value>&) {
        return Value(getModel().isInOutOfSky());
    });
}

void EscortCtrl::registerProtocals() {
    // The handler's name is built from the number, 19800 giving "on19800", and the same string
    // goes to both calls so that the registered protocol finds its handler.
    const auto bind = [this](uint32_t number, void (EscortCtrl::*fn)(const Value&)) {
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(19800, &EscortCtrl::on19800);
    bind(19801, &EscortCtrl::on19801);
    bind(19802, &EscortCtrl::on19802);
    bind(19803, &EscortCtrl::on19803);
    bind(19805, &EscortCtrl::on19805);
    bind(19806, &EscortCtrl::on19806);
    bind(19807, &EscortCtrl::on19807);
}

Value EscortCtrl::getFiles() {
    Value files = Value::table();
    for (const auto& [cls, module] :
         {std::pair{"EscortAccPanel", "game/dungeon/escort/view/escort_acc_panel"},
          {"EscortJoinUI", "game/dungeon/escort/view/escort_joinui"},
          {"EscortMainPanel", "game/dungeon/escort/view/escort_main_panel"},
          {"EscortModel", "game/dungeon/escort/escort_model"},
          {"EscortRankUnit", "game/dungeon/escort/view/escort_rank_unit"},
          {"EscortSideUI", "game/dungeon/escort/view/escort_sideui"}})
        files.set(cls, Value(module));
    return files;
}

// ---- requests

void EscortCtrl::enterScene(bool force) {
    const double now = services::GameNet::getInstance().getTime();
    // With the last request at 100, one at 102 is refused and one at 103 passes. A refused request
    // leaves enterTime alone, so repeated tapping does not prolong the wait.
    if (!force && enterTime && now - *enterTime < EscortConst::kEnterGap) {
        common::message(std::string(kTooOften));
        return;
    }
    // Forced entries are recorded too, so an unforced request right after one is still held back.
    enterTime = now;
    sendRequest(19800);
}

void EscortCtrl::exitScene() {
    sendRequest(19801);
}

void EscortCtrl::sender19802() {
    sendRequest(19802);
}

void EscortCtrl::sender19807(int64_t ord, int64_t len) {
    // Both values are kept within 0 to 255: a length of 300 is sent as 255, a negative one as 0.
    sendRequest(19807, {{"ord", Value(std::clamp<int64_t>(ord, 0, 255))},
                        {"len", Value(std::clamp<int64_t>(len, 0, 255))}});
}

// ---- handlers

void EscortCtrl::on19800(const Value& msg) {
    const MessageFields f(19800, msg);
    if (f.known()) toastMsg(f);
}

void EscortCtrl::on19801(const Value& msg) {
    const MessageFields f(19801, msg);
    if (f.known()) toastMsg(f);
}

void EscortCtrl::on19802(const Value& msg) {
    const MessageFields f(19802, msg);
    if (!f.known()) return;
    toastMsg(f);
    fire(EscortEvents::MAININFO, {msg});
}

void EscortCtrl::on19803(const Value& msg) {
    const MessageFields f(19803, msg);
    if (!f.known()) return;
    // Fields refused keep the values held before.
    EscortSideData d = getModel().getSideData().value_or(EscortSideData{});
    d.floor = f.integer("floor", d.floor);
    d.hp = f.integer("hp", d.hp);
    // Once health has arrived the flag stays set, even if a later message omits the field. It
    // tells a received value from a mere default; hasMonId works the same way.
    d.hasHp = d.hasHp || f.has("hp");
    d.hp_max = f.integer("hp_max", d.hp_max);
    d.boss_bid = f.integer("boss_bid", d.boss_bid);
    d.score = f.integer("score", d.score);
    d.mon_id = f.integer("mon_id", d.mon_id);
    d.hasMonId = d.hasMonId || f.has("mon_id");
    // The model is updated before the event, so a listener that reads it gets the merged data
    // rather than the previous state.
    getModel().setSideData(d);
    fire(EscortEvents::SIDEINFO, {msg});
}

void EscortCtrl::on19805(const Value& msg) {
    const MessageFields f(19805, msg);
    if (!f.known()) return;
    const int64_t hp = f.integer("hp");
    const int64_t delta = f.integer("del_hp");
    // State 1 reports health gained; any other value, or a missing one, is handled as a loss.
    if (f.integer("state") == 1) {
        fire(EscortEvents::BloodPlus, {Value(hp), Value(delta)});
        return;
    }
    common::message(std::string(kUnderAttack));
    // During a fight the warning toast still appears, but the BloodLess event is held back.
    if (Battle::getInstance().inFight()) return;
    const auto& side = getModel().getSideData();
    // Without side data from 19803 the monster id goes out as 0.
    fire(EscortEvents::BloodLess, {Value(side ? side->mon_id : 0), Value(hp), Value(delta)});
}

void EscortCtrl::on19806(const Value& msg) {
    const MessageFields f(19806, msg);
    if (!f.known() || !f.has("mon_id")) return;
    const Value* text = f.find("msg");
    if (!text || !text->isText()) return;
    std::string talk = text->toText();
    if (!markupHolds(talk)) {
        engine::logWarning("escort: bubble markup of 19806 does not hold, shown as text");
        talk = common::escapeRichText(talk);
    }
    const auto layer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
    if (!layer) return;
    const Value monId(f.integer("mon_id"));
    // The bubble waits 0.2 seconds on the UI layer. Id and text are captured by value because the
    // handler has returned by the time the callback runs.
    layer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kBubbleDelay), engine::CallFunc::create([monId, talk] {
             FeatureLinks::call("StoryView.showBubble", {Value(2), Value(6), monId, Value(talk)});
         })}));
}

void EscortCtrl::on19807(const Value& msg) {
    const MessageFields f(19807, msg);
    if (!f.known()) return;
    const Value* rows = f.find("rank_list");
    // A reply without "rank_list" replaces the stored ranking with an empty table, so old rows do
    // not linger.
    getModel().setRankList(rows ? *rows : Value::table());
    fire(EscortEvents::RankList);
}

// ---- screens

void EscortCtrl::openMainUI(bool show) {
    if (!show) {
        if (mainUi && mainUi->isOpen()) mainUi->close();
        return;
    }
    // The panel object is created on first opening and kept after closing, so later openings reuse
    // it until dropScreens lets it go.
    if (!mainUi) mainUi = EscortMainPanel::New(*this);
    mainUi->open();
}

void EscortCtrl::openPreviewPanel(bool show) {
    if (show) {
        // The preview gets a callback that leads back here with false, so closing it from inside
        // also releases the handle.
        EndlessCtrl::openEscortPreview(previewUi, [this] { openPreviewPanel(false); });
        return;
    }
    EndlessCtrl::closePreview(previewUi);
    previewUi.reset();
}

// The controller does not own the side bar. A bar can still be locked after it has left the
// running scene, so the live check is needed as well and callers get null for both cases.
std::shared_ptr<EscortSideUI> EscortCtrl::sideBar() const {
    auto bar = sideUi.lock();
    return bar && engine::isLive(bar) ? bar : nullptr;
}

void EscortCtrl::openSideUI(bool show) {
    auto bar = sideBar();
    if (!show) {
        if (!bar) {
            sideUi.reset();
            return;
        }
        bar->removeFromParent();
        sideUi.reset();
        // Clearing the data with the bar keeps the next visit from merging its first 19803 message
        // into old values.
        getModel().setSideData(std::nullopt);
        return;
    }
    // Calling this again while the bar is up changes nothing, so checkUIEnable may run repeatedly
    // without stacking bars.
    if (bar) return;
    const auto& c = common::GlobalConstants::getInstance();
    bar = FbUINode::create<EscortSideUI>();
    bar->setAnchorPoint({0, 1});
    bar->setScale(c.SCALE_RATE);
    // The anchor is the top left corner, so the scaled width is subtracted to leave the right edge
    // 1 unit inside the screen. The top gap is divided by the scale: at 1.5 it is 124 instead of
    // 186.
    bar->setPosition({c.SCREEN_RIGHT_X - EscortSideUI::kWidth * c.SCALE_RATE - 1,
                      c.SCREEN_HEIGHT - kSideTopGap / c.SCALE_RATE});
    services::ViewManager::getInstance().addToLayerByTag(bar, services::ViewMgrTag::UI_TAG);
    sideUi = bar;
}

// The argument is ignored; the model decides. Inside the dungeon the side bar replaces the main
// panel, outside the bar is removed, and the activity icon is judged again in both cases.
void EscortCtrl::checkUIEnable(bool) {
    if (getModel().isInEscortFb()) {
        openSideUI(true);
        openMainUI(false);
    } else {
        openSideUI(false);
    }
    checkActivityIcon();
}

void EscortCtrl::checkActivityIcon() {
    if (common::GameData::getInstance().getRoleLev() < EscortConst::kIconLevel) return;
    Value icon = Value::table();
    icon.set("label", Value("天外天"));
    icon.set("name", Value("outofsky"));
    // The flag is true outside the hub and false inside it.
    ActivityCtrl::getInstance().iconHandler(icon, !getModel().isInOutOfSky());
}

void EscortCtrl::showIntroPanel(bool show) {
    FeatureLinks::call("WeddingCtrl.showDetail",
                       {Value(show), getModel().getIntroCont(), Value("shishijinchan")});
}

// ---- the floor countdown

void EscortCtrl::showCountDown(int64_t seconds) {
    totalTime = seconds;
    // Raising the serial ends a count already running, so two counts never tick side by side. Zero
    // or fewer seconds go straight to the banner.
    countStep(++countSerial);
}

void EscortCtrl::countStep(uint64_t serial) {
    if (serial != countSerial) return;
    if (!totalTime || *totalTime <= 0) {
        if (readyNum) readyNum->removeFromParent();
        readyNum.reset();
        MissionCtrl::getInstance().showOpacityText(kGoBanner);
        totalTime.reset();
        return;
    }
    // One number node serves the whole count; it is built anew only when missing or no longer
    // live.
    if (!readyNum || !engine::isLive(readyNum)) {
        const auto& c = common::GlobalConstants::getInstance();
        readyNum = engine::TextAtlas::create(std::to_string(*totalTime),
                                             common::PathTool::getNumberRes("no6"), 34, 44, ".");
        readyNum->setName("escort_count_down");
        readyNum->setAnchorPoint({0.5, 0.5});
        readyNum->setPosition({c.SCREEN_SIZE.width / 2, c.SCREEN_SIZE.height / 2 + kCountUp});
        services::ViewManager::getInstance().addToLayerByTag(readyNum,
                                                             services::ViewMgrTag::EFFECT_TAG);
    }
    // A restarted count may find the node still playing the earlier sequence, which would
    // otherwise go on scaling it.
    readyNum->stopAllActions();
    readyNum->setString(std::to_string(*totalTime));
    readyNum->setScale(kCountScaleFrom);
    // Each number shrinks from scale 4 to 2 in 0.3 seconds and holds for 0.6, so a count from 3
    // reaches the banner after about 2.7 seconds.
    readyNum->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kCountShrink, kCountScaleTo),
         engine::DelayTime::create(kCountHold), engine::CallFunc::create([serial] {
             EscortCtrl& ctrl = self();
             // Checked before subtracting, because totalTime is shared and an outdated callback
             // would take a second off the newer count.
             if (serial != ctrl.countSerial || !ctrl.totalTime) return;
             *ctrl.totalTime -= 1;
             ctrl.countStep(serial);
         })}));
}

}  // namespace game
