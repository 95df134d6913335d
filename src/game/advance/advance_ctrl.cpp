/*
 * Opens and closes the advance windows, passes incoming 20100 and 20101 data to AdvanceModel and
 * on as events, and leads a numbered target to the feature that serves it. The windows are made
 * when first opened and held in members for the next time. config() fills the links by which other
 * features can open two of them.
 */
#include "game/advance/advance_ctrl.h"

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "game/advance/view/advance_main_panel.h"
#include "game/advance/view/advance_view.h"
#include "game/advance/view/advance_way_panel.h"
#include "game/alchemy/alchemy.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/automate/automate.h"
#include "game/backpack/source_calculate.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/daily/daily_ctrl.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/game_request.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

// Brings the controller back to a state without windows. They are closed before the pointers are
// reset, as afterwards there would be nothing left to close them through.
void AdvanceCtrl::config() {
    if (main_ui && main_ui->isOpen()) main_ui->close();
    if (way_ui && way_ui->isOpen()) way_ui->close();
    if (advance_ui && advance_ui->isOpen()) advance_ui->close();
    main_ui.reset();
    way_ui.reset();
    advance_ui.reset();
    FeatureLinks::fill("AdvanceCtrl.openView", [](const std::vector<Value>&) {
        getInstance().openView();
        return Value();
    });
    FeatureLinks::fill("AdvanceCtrl.openAdvancePanel", [](const std::vector<Value>& a) {
        // The first argument decides between opening and closing, and a call without arguments
        // closes. The second is the tab and becomes an empty value when left out.
        getInstance().openAdvancePanel(!a.empty() && a[0].truthy(), a.size() > 1 ? a[1] : Value());
        return Value();
    });
}

void AdvanceCtrl::registerProtocals() {
    RegisterProtocal(20100, "on20100");
    defineHandler("on20100", [](const Value& msg) {
        // The model is updated before the event, so a listener that reads AdvanceModel finds the
        // new data; the message goes along as well.
        AdvanceModel::getInstance().setRiseData(msg);
        services::GlobalEvent::getInstance().Fire(AdvanceEvents::RiseInfo, {msg});
    });
    RegisterProtocal(20101, "on20101");
    defineHandler("on20101", [](const Value& msg) {
        AdvanceModel::getInstance().setResoData(msg);
        services::GlobalEvent::getInstance().Fire(AdvanceEvents::ResoInfo, {msg});
    });
}

// Only asks: nothing is returned here, and data that comes in under the same number goes through
// on20100 to the model and the RiseInfo listeners.
void AdvanceCtrl::send20100() const {
    sendRequest(20100);
}
void AdvanceCtrl::send20101() const {
    sendRequest(20101);
}

void AdvanceCtrl::openView() {
    // A view made earlier is used again, so this makes one only on the first call or after
    // config() has dropped it.
    if (!advance_ui) advance_ui = AdvanceView::New();
    advance_ui->open();
}

void AdvanceCtrl::openAdvancePanel(bool open, const Value& tabName) {
    if (open) {
        if (!main_ui) main_ui = AdvanceMainPanel::New();
        main_ui->openTagByName(tabName);
        return;
    }
    if (main_ui && main_ui->isOpen()) {
        main_ui->close();
        // Dropping the pointer makes the next opening build a new panel. A panel that is already
        // closed is left in place and used again.
        main_ui.reset();
    }
}

void AdvanceCtrl::openWayPanel(bool open, const std::vector<AdvanceModel::WayRow>& ways) {
    if (open) {
        if (!way_ui) way_ui = AdvanceWayPanel::New();
        way_ui->open();
        // The panel may be one from an earlier opening, so the rows are handed over each time to
        // replace the old ones.
        way_ui->setData(ways);
        return;
    }
    // Unlike the main panel, this one is kept after closing and serves the next opening.
    if (way_ui && way_ui->isOpen()) way_ui->close();
}

// Targets take one of three ways: a direct call to a feature's own class, a named link in
// FeatureLinks, or a global event that the feature listens for. The link names and their arguments
// are plain values, so the compiler does not notice when one no longer matches what the other side
// filled in.
void AdvanceCtrl::openTarget(int64_t id) {
    const auto link = [](const char* name, std::vector<Value> args = {}) {
        FeatureLinks::call(name, std::move(args));
    };
    // The equip targets 6, 24, 25 and 26 differ only in the tab they name.
    const auto forge = [](const char* tab) {
        EquipCtrl::getInstance().openPanelByName(Value(tab));
    };
    switch (id) {
        case 1:
            TrophyArenaCtrl::getInstance().openView();
            break;
        case 2:
            link("MissionCtrl.gotoKillYao");
            break;
        case 3:
            link("MissionCtrl.gotoHongChen");
            break;
        case 4:
            // The guild panel is opened only for a player who has a guild; others get the message
            // and no window.
            if (common::GameData::getInstance().isHasGuild())
                link("GuildCtrl.openGuildUnionPanel", {Value("MISSION")});
            else
                common::message("您还没有加入帮会");
            break;
        case 5:
            AutomateCtrl::getInstance().openAutomatePanel();
            break;
        case 6:
            forge(EQUIP_OPEN_TYPE::STRENGTHEN);
            break;
        case 7:
            link("SkillCtrl.openPanel", {Value(2)});
            break;
        case 8:
            AlchemyCrtl::getInstance().openAlchemyAction();
            break;
        case 9:
            link("MarketCtrl.openView", {Value("NORMAL"), Value("YINBI")});
            break;
        // Leads to the same place as target 7; target 19 opens that panel too, but with 3.
        case 10:
            link("SkillCtrl.openPanel", {Value(2)});
            break;
        case 11:
            link("RoleCtrl.openRoleHeroPanel", {Value("ride")});
            break;
        case 12:
            link("RoleCtrl.openRoleHeroPanel", {Value("beast")});
            break;
        // Fired by its literal name and without values, so a listener has to be registered under
        // exactly this text.
        case 13:
            services::GlobalEvent::getInstance().Fire("ShopEvent.OPEN_PARTNER_VIEW");
            break;
        case 14:
            link("HeroEquipCtrl.openMainPanel", {Value("ATLAS")});
            break;
        case 15:
            link("HeroEquipCtrl.openMainPanel", {Value("MESSAGE")});
            break;
        case 16:
            link("HeroEquipCtrl.openMainPanel", {Value("LINGWU")});
            break;
        case 17:
            link("MissionCtrl.gotoXunBao");
            break;
        case 18:
            services::GlobalEvent::getInstance().Fire(ChongzhiEvent::OPENVIEW,
                                                      {Value(ChongZhiConst::TONG)});
            break;
        case 19:
            link("SkillCtrl.openPanel", {Value(3)});
            break;
        case 20:
            link("XuanCtrl.openView");
            break;
        case 21:
            link("MissionCtrl.gotoBaotu");
            break;
        // The same event as for target 18, with the constant alone telling the listener which of
        // the two was asked for.
        case 22:
            services::GlobalEvent::getInstance().Fire(ChongzhiEvent::OPENVIEW,
                                                      {Value(ChongZhiConst::YINBI)});
            break;
        case 23:
            DailyCtrl::getInstance().openView();
            break;
        case 24:
            forge(EQUIP_OPEN_TYPE::XI_LIAN);
            break;
        case 25:
            forge(EQUIP_OPEN_TYPE::QUALITY);
            break;
        case 26:
            forge(EQUIP_OPEN_TYPE::INLAY);
            break;
        case 27:
            SourceCalculate::clickLinkToFunc(Value(5));
            break;
        // Uses the same link as target 9 but passes a third argument.
        case 28:
            link("MarketCtrl.openView", {Value("BAITANG"), Value("TANGWEI"), Value(38010)});
            break;
        // An unknown id does nothing and gives no message, so a new target needs a case of its own
        // here.
        default:
            break;
    }
}

}  // namespace game
