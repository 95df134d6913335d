/*
 * Runs the balloon quiz from the controller's side: it sends the requests, stores what the server
 * answers, and opens or closes the question panel and the scene overlay to match. A question, a
 * result or floor data goes into the data object first and reaches a screen afterwards, because
 * the panel reads it back from there instead of keeping a copy. The scene decides which screen may
 * stay: arriving on the quiz's map closes the panel, arriving on another map closes the overlay.
 * The entry and exit prompts send their request from the alert's callback, and other features can
 * reach entry, exit and the scene test by name through FeatureLinks.
 */
#include "game/actionanswer/action_answer_ctrl.h"

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/answer_tables.h"
#include "config/config_color.h"
#include "game/actionanswer/action_answer_const.h"
#include "game/actionanswer/action_answer_data.h"
#include "game/actionanswer/action_answer_panel.h"
#include "game/actionanswer/action_answer_screen.h"
#include "game/answer_tools.h"
#include "game/backpack/source_constants.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/scene/scene_model.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Tests a map id against the Map table, for a scene that is no longer current. A row without a
// type reads as -1, which cannot equal SceneType (24).
bool isEventMap(int64_t bid) {
    const Value row = base::Config::get("Map")[bid];
    return row.isTable() && row["type"].toInt(-1) == ActionAnswerConst::SceneType;
}

// The question with the event's name in palette 310.
std::string eventPrompt(const char* format) {
    // The colour fills {0} and the name fills {1}, so a format passed in needs its placeholders in
    // that order.
    return common::StringFormat(format, {Value(config::ConfigColor::tranformC3bTostr(310)),
                                         Value(config::balloonText(13))});
}

void toast2(const Value& f) {
    common::message2(f["msg"].toText());
}

}  // namespace

ActionAnswerCtrl::ActionAnswerCtrl() = default;
ActionAnswerCtrl::~ActionAnswerCtrl() = default;

// Makes the data on first use, so callers get a reference without a null test. config() drops the
// object, so do not hold the reference across it.
ActionAnswerData& ActionAnswerCtrl::getData() {
    if (!data) data = std::make_unique<ActionAnswerData>();
    return *data;
}

// Puts the controller back to its starting state. With cur_scene_bid empty, the next scene has no
// predecessor and so cannot count as leaving the event.
void ActionAnswerCtrl::config() {
    answerPanel.reset();
    answerScreen.reset();
    data.reset();
    cur_scene_bid.reset();
    fillLinks();
}

void ActionAnswerCtrl::fillLinks() {
    using Args = std::vector<Value>;
    // Links hand back a Value, so actions without a result return an empty one.
    FeatureLinks::fill("ActionAnswerCtrl.sender19904", [this](const Args&) {
        sender19904();
        return Value();
    });
    FeatureLinks::fill("ActionAnswerCtrl.isOnCrossScene",
                       [this](const Args&) { return Value(isOnCrossScene()); });
    FeatureLinks::fill("ActionAnswerCtrl.exitActionScene", [this](const Args&) {
        exitActionScene();
        return Value();
    });
}

void ActionAnswerCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Releases handles from an earlier call before binding again; otherwise one scene change or
    // fight would run its handler twice.
    for (auto* h : {&scene_evt, &enter_fight_evt, &exit_fight_evt}) {
        if (*h) bus.UnBind(*h);
        *h = 0;
    }
    scene_evt = bus.Bind(SceneEvent::SCENE_SUCCESS, [this](const auto&) { checkFuBenScnenNav(); });
    enter_fight_evt =
        bus.Bind(SceneEvent::ENTER_FIGHT, [this](const auto&) { setScreenVisible(false); });
    exit_fight_evt =
        bus.Bind(SceneEvent::EXIT_FIGHT, [this](const auto&) { setScreenVisible(true); });
}

void ActionAnswerCtrl::registerProtocals() {
    // Ties a message number to a handler name and that name to a member function in one step, so
    // the two registrations cannot drift apart: 19901 becomes "hander19901", which calls
    // hander19901.
    const auto bind = [this](uint32_t number, void (ActionAnswerCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& m) { (this->*fn)(m); });
    };
    bind(19900, &ActionAnswerCtrl::hander19900);
    bind(19901, &ActionAnswerCtrl::hander19901);
    bind(19902, &ActionAnswerCtrl::hander19902);
    bind(19903, &ActionAnswerCtrl::hander19903);
    bind(19904, &ActionAnswerCtrl::hander19904);
    bind(19905, &ActionAnswerCtrl::hander19905);
}

// ---- scenes

bool ActionAnswerCtrl::isOnCrossScene() const {
    // Judges by the live scene's own type and not by cur_scene_bid, so the answer does not depend
    // on whether checkFuBenScnenNav has run yet.
    const Value info = SceneModel::getInstance().getSceneInfo();
    return info.isTable() && info["type"].toInt(-1) == ActionAnswerConst::SceneType;
}

void ActionAnswerCtrl::checkFuBenScnenNav() {
    const Value info = SceneModel::getInstance().getSceneInfo();
    // Scene info without a numeric bid changes nothing, and the recorded id stays as it was.
    if (!info.isTable() || !info["bid"].isNumber()) return;
    // Copied before the overwrite, since leaving the event shows only in the old id: event map to
    // ordinary map restores the navigation style, ordinary to ordinary leaves it alone.
    const std::optional<int64_t> previous = cur_scene_bid;
    cur_scene_bid = info["bid"].toInt();
    auto& bus = services::GlobalEvent::getInstance();
    const bool inEvent = isOnCrossScene();
    if (inEvent) {
        bus.Fire(NavContants::NAV_STYLE, {Value(2)});
    } else if (previous && isEventMap(*previous)) {
        const Value view = FeatureLinks::call("NavCtrl.getView");
        // A view without a style reads as 0 and so still gets the event; one already at style 1 is
        // left alone.
        if (view.isTable() && view["style"].toInt(0) != 1)
            bus.Fire(NavContants::NAV_STYLE, {Value(1)});
    }
    if (inEvent)
        closeAnswerPanel();
    else
        closeAnswerScreen();
}

void ActionAnswerCtrl::setScreenVisible(bool visible) {
    // Touches only an overlay that is already open; a fight must not create one, as
    // getAnswerScreen() would.
    if (answerScreen && answerScreen->isOpen()) answerScreen->setVisible(visible);
}

void ActionAnswerCtrl::exitActionScene() {
    // The member is a weak pointer, so getPrompt() gives null once the alert is gone and the
    // controller does not keep it alive.
    prompt = common::CommonAlert::showLeftApply(
        eventPrompt("您是否确定退出<div fontcolor={0}>{1}</div>活动？"), std::string("取消"),
        [this](common::CommonAlert&) { sender19903(); }, std::string("确定"), {},
        common::CommonAlert::type::rich);
}

// ---- requests

void ActionAnswerCtrl::sender19901(int64_t questionId, int64_t answer) const {
    sendRequest(19901, {{"question_id", Value(questionId)}, {"answer", Value(answer)}});
}

void ActionAnswerCtrl::sender19902() const {
    sendRequest(19902);
}

void ActionAnswerCtrl::sender19903() const {
    sendRequest(19903);
}

void ActionAnswerCtrl::sender19904() const {
    sendRequest(19904);
}

// ---- answers

void ActionAnswerCtrl::hander19900(const Value& msg) {
    const Value f = checkedFields(19900, msg);
    if (f.isNil()) return;
    // The message is shown for refusals too. Only code 1 with both an id and an end time replaces
    // the stored question, so a refusal leaves the previous one in place.
    toast2(f);
    if (f["code"].toInt(0) != 1 || f["question_id"].isNil() || f["end_time"].isNil()) return;
    getData().setAnswerData(f);
    openAnswerPanel(f);
}

void ActionAnswerCtrl::hander19901(const Value& msg) {
    const Value f = checkedFields(19901, msg);
    if (f.isNil()) return;
    common::message(f["msg"].toText());
    // A reply without the right answer ends at its message: no result is recorded and no event is
    // fired, so the panel marks nothing.
    if (f["right_answer"].isNil()) return;
    const int64_t right = f["right_answer"].toInt();
    ActionAnswerData& d = getData();
    // No choice counts as wrong: chosen 2 with right 2 stores true, while an empty choice stores
    // false whatever the right answer is.
    d.isCurRandAnswer(d.getCurAnswer() && *d.getCurAnswer() == right);
    d.setCorrectAnswer(right);
    // Fired last, because the panel's listener compares the choice with the correct answer stored
    // just above.
    services::GlobalEvent::getInstance().Fire(ActionAnswerConst::GET_ACTIONANSWER_RESULT,
                                              {Value(right)});
}

void ActionAnswerCtrl::hander19902(const Value& msg) {
    const Value f = checkedFields(19902, msg);
    if (f.isNil()) return;
    // Floor data is kept even when it arrives off the quiz's map; only opening the overlay depends
    // on the scene.
    getData().setFloorUiData(f);
    if (isOnCrossScene()) openAnswerScreen(f);
}

void ActionAnswerCtrl::hander19903(const Value& msg) {
    const Value f = checkedFields(19903, msg);
    if (!f.isNil()) common::message(f["msg"].toText());
}

void ActionAnswerCtrl::hander19904(const Value& msg) {
    const Value f = checkedFields(19904, msg);
    if (f.isNil()) return;
    common::message(f["msg"].toText());
    // A missing code reads as 0 and counts as a failed entry, which sends the role to scene 11000
    // at (88, 8).
    if (f["code"].toInt(0) != 1)
        SourceConstants::findToTargetXy(Value(ActionAnswerConst::FallbackScene),
                                        Value(ActionAnswerConst::FallbackX),
                                        Value(ActionAnswerConst::FallbackY));
}

void ActionAnswerCtrl::hander19905(const Value&) {
    prompt = common::CommonAlert::showLeftApply(
        eventPrompt("您已获得进入<div fontcolor={0}>{1}</div>活动资格，是否立即前往？"),
        std::string("取消"), [this](common::CommonAlert&) { sender19904(); }, std::string("确定"),
        {}, common::CommonAlert::type::rich);
}

// ---- screens

ActionAnswerPanel& ActionAnswerCtrl::getAnswerPanel() {
    // Creates the panel when none is held. Code that only wants to know whether it is open should
    // use isAnswerPanelOpen(), which creates nothing.
    if (!answerPanel) answerPanel = ActionAnswerPanel::New(*this);
    return *answerPanel;
}

void ActionAnswerCtrl::openAnswerPanel(const Value& info) {
    // The shared pointer keeps the panel alive for the whole call, since opening on a question
    // already due closes it again before returning.
    const auto keep = getAnswerPanel().shared_from_this();
    keep->openAnswerByInfo(info);
}

void ActionAnswerCtrl::closeAnswerPanel() {
    if (answerPanel && answerPanel->isOpen()) {
        // Closing goes through a local copy, so the call does not depend on the member staying set
        // while the panel shuts down.
        const auto keep = answerPanel;
        keep->close();
    }
}

bool ActionAnswerCtrl::isAnswerPanelOpen() const {
    return answerPanel && answerPanel->isOpen();
}

ActionAnswerScreen& ActionAnswerCtrl::getAnswerScreen() {
    if (!answerScreen) answerScreen = ActionAnswerScreen::New(*this);
    return *answerScreen;
}

void ActionAnswerCtrl::openAnswerScreen(const Value& floor) {
    const auto keep = getAnswerScreen().shared_from_this();
    keep->openFloorByData(floor);
}

void ActionAnswerCtrl::closeAnswerScreen() {
    if (answerScreen && answerScreen->isOpen()) {
        const auto keep = answerScreen;
        keep->close();
    }
}

bool ActionAnswerCtrl::isAnswerScreenOpen() const {
    return answerScreen && answerScreen->isOpen();
}

}  // namespace game
