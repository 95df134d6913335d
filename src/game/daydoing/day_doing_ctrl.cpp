/*
 * Connects the task list's server messages to the rest of the game: the senders issue requests,
 * and the handlers turn answers into toasts, DayDoingEvents or a particle effect on the activity
 * icon. Two request trackers, checkExp and find_type, remember what was asked, so an answer can be
 * matched with its request. config puts the state back to its start and fills the feature link.
 */
#include "game/daydoing/day_doing_ctrl.h"

#include <utility>

#include "base/feature_links.h"
#include "common/toasts.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_item.h"
#include "game/daydoing/day_doing_events.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* kIconName = "daydoing";

void fire(const char* event, const Value& msg) {
    services::GlobalEvent::getInstance().Fire(event, {msg});
}

// The code of an answer, 0 when it cannot be read.
int64_t codeOf(uint32_t number, const Value& msg) {
    const MessageFields f(number, msg);
    // The fallback of 0 differs from 1, the value the handlers test for, so an unreadable answer
    // is not taken as a success.
    return f.integer("code", 0);
}

void toastMsg(const Value& msg) {
    if (msg["msg"].isText()) common::message(msg["msg"].toText());
}

}  // namespace

DayDoingCtrl::~DayDoingCtrl() = default;

void DayDoingCtrl::config() {
    is_login = false;
    find_type.clear();
    checkExp.clear();
    isClickActivityItemState = false;
    _isFindBtnRedPointState = false;
    login_event_success = 0;
    // A director reset took the windows' nodes: each is made again on its next use.
    dayDoingPanel.reset();
    successView.reset();
    findView.reset();
    fillLinks();
}

void DayDoingCtrl::fillLinks() {
    base::FeatureLinks::fill("DayDoingCtrl.openMainPanel", [this](const std::vector<Value>& a) {
        // Arguments left out become nil and take the defaults below: a call with none opens the
        // panel with true, no id and false.
        const auto arg = [&a](size_t i) { return i < a.size() ? a[i] : Value(); };
        const Value id = arg(1);
        openMainPanel(arg(0).toBool(true),
                      id.isNumber() ? std::optional<int64_t>(id.toInt()) : std::nullopt,
                      arg(2).toBool(false));
        return Value();
    });
}

void DayDoingCtrl::registerEvents() {
    // A handle that is still set means the binding is waiting, so a second call does not bind
    // twice.
    if (login_event_success) return;
    login_event_success = services::GlobalEvent::getInstance().Bind(
        SceneEvent::SCENE_START, [this](const services::EventArgs&) {
            if (is_login) return;
            is_login = true;
            showRedPoint(true);
            // The binding serves one scene start. exchange zeroes the handle before UnBind runs,
            // and this stands last because unbinding may destroy the lambda being run.
            services::GlobalEvent::getInstance().UnBind(std::exchange(login_event_success, 0));
        });
}

void DayDoingCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, void (DayDoingCtrl::*fn)(const Value&)) {
        // The name ties the two calls together: RegisterProtocal maps 14103 to "hander14103", and
        // defineHandler supplies the function under that same name.
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(14103, &DayDoingCtrl::hander14103);
    bind(14104, &DayDoingCtrl::hander14104);
    bind(14105, &DayDoingCtrl::hander14105);
    bind(14106, &DayDoingCtrl::hander14106);
    bind(14107, &DayDoingCtrl::hander14107);
    bind(14108, &DayDoingCtrl::hander14108);
}

// ---- requests

void DayDoingCtrl::sender14103(bool check) {
    // The flag is kept with the request and not merely sent: hander14103 takes it back to decide
    // whether to mark the answer.
    checkExp.send(check);
}

void DayDoingCtrl::sender14104() {
    sendRequest(14104);
}

void DayDoingCtrl::sender14105() {
    sendRequest(14105);
}

void DayDoingCtrl::sender14107() {
    sendRequest(14107);
}

bool DayDoingCtrl::sender14108(int64_t type, int64_t id) {
    // True when the tracker gave a value for the request, false when it did not. The type is
    // stored as well, because hander14108 adds it to the answer from there.
    return find_type.send(type, {{"id", Value(id)}, {"type", Value(type)}}).has_value();
}

// ---- handlers

void DayDoingCtrl::hander14103(const Value& msg) {
    if (!msg.isTable()) return;
    // Answers come in request order; one the server sends by itself refreshes nothing.
    const auto asked = checkExp.empty() ? std::nullopt : checkExp.take();
    if (asked && asked->what) msg.set("is_checkExp", Value(true));
    fire(DayDoingEvents::GetData, msg);
}

void DayDoingCtrl::hander14104(const Value& msg) {
    toastMsg(msg);
    // The toast above appears whatever the code, while the event needs code 1, so listeners do not
    // hear of a refused reward.
    if (codeOf(14104, msg) == 1) fire(DayDoingEvents::ExReward, msg);
}

void DayDoingCtrl::hander14105(const Value& msg) {
    toastMsg(msg);
    if (msg.isTable()) fire(DayDoingEvents::LevelUp, msg);
}

void DayDoingCtrl::hander14106(const Value&) {
    // The message's content is not read; its arrival is enough to show the effect, unless
    // showRedPoint holds it back.
    showRedPoint(true);
}

void DayDoingCtrl::hander14107(const Value& msg) {
    if (msg.isTable()) fire(DayDoingEvents::FindData, msg);
}

void DayDoingCtrl::hander14108(const Value& msg) {
    if (msg["msg"].isText()) common::showAssetsMsg(msg["msg"].toText());
    // Taken before the code is tested, so a failed answer uses up its request too. If types 1 and
    // 2 are asked for and the first fails, the second answer still gets type 2; otherwise it would
    // be paired with 1.
    const auto asked = find_type.take();
    if (!asked || codeOf(14108, msg) != 1) return;
    msg.set("type", Value(asked->what));
    fire(DayDoingEvents::FindMission, msg);
}

void DayDoingCtrl::showRedPoint(bool show) {
    // Once isClickActivityItemState is set, the effect is not shown again, but a call to remove it
    // still goes through.
    if (show && isClickActivityItemState) return;
    const auto icon = ActivityCtrl::getInstance().getActivityItem(kIconName);
    // The activity bar may have no such icon at the moment; the request is then dropped and not
    // kept for later.
    if (!icon) return;
    if (show) {
        icon->createParticle();
    } else {
        icon->removeParticle();
    }
}

}  // namespace game
