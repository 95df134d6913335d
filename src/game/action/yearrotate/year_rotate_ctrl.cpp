/*
 * Carries the anniversary wheel's traffic between server and window. The panel calls the senders;
 * each answer comes back through a handler that fires one event with the record as its sole
 * argument, and the panel listens for it. The window is built on first request and held here, and
 * named feature links let other code reach it through the singleton.
 */
#include "game/action/yearrotate/year_rotate_ctrl.h"

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "config/world_table_support.h"
#include "game/action/yearrotate/year_rotate_panel.h"
#include "game/game_request.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

void YearRotateCtrl::config() {
    panel_.reset();
    using base::FeatureLinks;
    FeatureLinks::fill("YearRotateCtrl.openRotatePanel", [](const base::Args&) {
        YearRotateCtrl::getInstance().openRotatePanel();
        return Value();
    });
    FeatureLinks::fill("YearRotateCtrl.getRotatePanel", [](const base::Args&) {
        YearRotateCtrl::getInstance().getRotatePanel();
        return Value(true);
    });
    // Asking through this link builds the window object if none is held yet, but does not open it.
    FeatureLinks::fill("YearRotateCtrl.getReceiveLen", [](const base::Args&) {
        return Value(YearRotateCtrl::getInstance().getRotatePanel()->getReceiveLen());
    });
    FeatureLinks::fill("YearRotateCtrl.getLotteryNum", [](const base::Args&) {
        const auto n = YearRotateCtrl::getInstance().getRotatePanel()->getLotteryNum();
        // An empty value means no state has arrived yet, which differs from a known count of 0.
        return n ? Value(*n) : Value();
    });
    FeatureLinks::fill("YearRotatePanel.isOpen", [](const base::Args&) {
        return Value(YearRotateCtrl::getInstance().getRotatePanel()->isOpen());
    });
    FeatureLinks::fill("YearRotatePanel.flyToBackPack", [](const base::Args&) {
        YearRotateCtrl::getInstance().getRotatePanel()->flyToBackPack();
        return Value();
    });
}

void YearRotateCtrl::registerProtocals() {
    // The recharge gift binds these numbers under the same names; only these handlers fire
    // the events, so each message reaches the window once.
    const auto bind = [this](uint32_t number, void (YearRotateCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        // fn is captured by value because the handler runs long after bind has returned.
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(16661, &YearRotateCtrl::hander16661);
    bind(16662, &YearRotateCtrl::hander16662);
    bind(16663, &YearRotateCtrl::hander16663);
}

void YearRotateCtrl::sender16661() {
    sendRequest(16661);
}
// count is the item cost read from the cost table, not the key 1 or 10 of the button pressed.
void YearRotateCtrl::sender16662(int64_t count) {
    sendRequest(16662, {{"times", Value(count)}});
}
// Sent once per turn, when the disc stops or the window closes during the turn.
void YearRotateCtrl::sender16663(int64_t prize) {
    sendRequest(16663, {{"icon_id", Value(prize)}});
}

void YearRotateCtrl::hander16661(const Value& record) {
    services::GlobalEvent::getInstance().Fire(YearRotateConst::GET_ROTATE_INFO, {record});
}

void YearRotateCtrl::hander16662(const Value& record) {
    // `code` counts the extra rewards the draw reached, so every answer turns the disc.
    services::GlobalEvent::getInstance().Fire(YearRotateConst::TURN_ROTATE, {record});
}

void YearRotateCtrl::hander16663(const Value& record) {
    services::GlobalEvent::getInstance().Fire(YearRotateConst::TURN_OVER, {record});
}

std::shared_ptr<YearRotatePanel> YearRotateCtrl::getRotatePanel() {
    if (!panel_) panel_ = std::make_shared<YearRotatePanel>(this);
    return panel_;
}

void YearRotateCtrl::openRotatePanel() {
    const Value need = config::worldTable("YearTurntableStatic")["role_lev"];
    // A missing level on either side reads as 0, so a table without role_lev shuts nobody out.
    if (common::GameData::getInstance().getRoleVo()["lev"].toInt(0) < need.toInt(0)) {
        // The level the table names (50 as shipped), so the text never states a wrong level.
        common::message("未达到" + std::to_string(need.toInt(0)) + "级");
        return;
    }
    if (auto w = getRotatePanel(); !w->isOpen()) w->open();
}

// Tests panel_ directly, since going through getRotatePanel would build a window merely to close
// it.
void YearRotateCtrl::closeRotatePanel() {
    if (panel_ && panel_->isOpen()) panel_->close();
}

}  // namespace game
