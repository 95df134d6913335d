/*
 * Sends the two gold wheel requests and turns their replies into global events. A 16656 request
 * carries its claim flag through isReward, and the reply handler takes that flag back to decide
 * whether the reply answers a claim or a turn. A state reply is passed on unchanged.
 */
#include "game/action/goldrotate/gold_rotate_ctrl.h"

#include "base/feature_links.h"
#include "common/toasts.h"
#include "game/game_request.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

void GoldRotateCtrl::config() {
    isReward.clear();
}

void GoldRotateCtrl::registerProtocals() {
    RegisterProtocal(16655, "hander16655");
    defineHandler("hander16655", [this](const Value& m) { hander16655(m); });
    RegisterProtocal(16656, "hander16656");
    defineHandler("hander16656", [this](const Value& m) { hander16656(m); });
}

void GoldRotateCtrl::sender16655() {
    sendRequest(16655);
}

void GoldRotateCtrl::sender16656(bool isClaim) {
    isReward.send(isClaim);
}

void GoldRotateCtrl::hander16655(const Value& reply) {
    services::GlobalEvent::getInstance().Fire(GoldRotateEvent::GetActionData, {reply});
}

void GoldRotateCtrl::hander16656(const Value& reply) {
    const Value& text = reply["msg"];
    const bool ok = reply["code"].toInt(0) == 1;
    // Taken before the code is acted on, so a refused reply is also matched with its request. With
    // no pending entry the reply is handled as a turn.
    const auto asked = isReward.take();
    if (asked && asked->what) {
        common::messageOf(text);
        // Only a granted claim marks the gold claimed.
        if (ok)
            services::GlobalEvent::getInstance().Fire(GoldRotateEvent::RewardEvent, {Value(false)});
        return;
    }
    if (!ok) {
        // A refused turn spins nothing and uses no turn.
        common::messageOf(text);
        return;
    }
    services::GlobalEvent::getInstance().Fire(GoldRotateEvent::TurnNumEvent, {reply, Value(true)});
}

}  // namespace game
