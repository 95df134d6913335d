// The windows of the event features: openers, closers, pending openings and gates.
#include <string>

#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/game_data.h"
#include "common/node_utils.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/big_rich_tables.h"
#include "config/golden_tower_tables.h"
#include "config/world_table_support.h"
#include "engine/core/log.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_events.h"
#include "game/action/action_shop_windows.h"
#include "game/action/breakeggs/action_break_eggs_panel.h"
#include "game/action/catrotate/cat_rotate_panel.h"
#include "game/action/christmas/action_chris_select_panel.h"
#include "game/action/discount/action_discount_panel.h"
#include "game/action/doublemoney/action_double_money_panel.h"
#include "game/action/godsend/action_god_send_panel.h"
#include "game/action/goldentower/action_golden_tower_panel.h"
#include "game/action/kaifu/action_reputation_alert.h"
#include "game/action/lottery/action_lottery_panel.h"
#include "game/action/luckbox/action_turn_table_panel.h"
#include "game/action/luckbox/luck_box_panel.h"
#include "game/action/rank/action_rank_panel.h"
#include "game/action/rank_action/rank_action_consume.h"
#include "game/action/rank_action/rank_action_recharge.h"
#include "game/action/rotate/action_rotate_panel.h"
#include "game/action/secret/action_letter_panel.h"
#include "game/action/secret/action_secret_panel.h"
#include "game/action/shop/action_exchange_shop.h"
#include "game/action/shop/action_treasure_shop_panel.h"
#include "game/action/skytreasure/action_sky_treasure_panel.h"
#include "game/action/skytreasure/action_sky_treasure_reward.h"
#include "game/action/skytreasure/action_sky_treasure_secret_shop.h"
#include "game/action/skytreasure/action_sky_treasure_story_panel.h"
#include "game/action/travelshop/travel_shop_main_panel.h"
#include "game/action/treasure/action_treasure_buy_panel.h"
#include "game/action/treasure/action_treasure_panel.h"
#include "game/action/view/action_first_charge_panel.h"
#include "game/action/wall/action_paper_panel.h"
#include "game/action/wall/action_wall_effect_panel.h"
#include "game/action/wall/action_wall_panel.h"
#include "game/game_request.h"
#include "game/mainui/main_ctrl.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// Opens and closes the event windows along three paths: some open at once, some only past a
// platform or level gate, and some only when the answer to a request arrives. The last group reads
// waiting() before it sends and adds an opening only if none was waiting, so repeated calls ask
// again without queueing a second opening. Closers look at the stored pointer and never make a
// window just to close it. Shop and dice hunt windows live in the holder behind shopWindows(), the
// others on the controller itself. fillOpenerLinks publishes a part of the openers for other
// features.
std::optional<int64_t> number(const base::Args& a, size_t i) {
    return i < a.size() && a[i].isNumber() ? std::optional<int64_t>(a[i].toInt()) : std::nullopt;
}
using action_parts::at;
using action_parts::textOf;
// A missing argument counts as false, so a link with a show flag that is called without arguments
// hides its window.
bool truthyAt(const base::Args& a, size_t i) {
    return i < a.size() && a[i].truthy();
}

// The pointer is used without a test, so callers pass the result of a getter, not a slot that may
// still be empty.
template <class W>
void openOnce(const std::shared_ptr<W>& w) {
    if (!w->isOpen()) w->open();
}
// An empty pointer is accepted, so a closer can pass the slot of a window that was never made.
template <class W>
void closeIfOpen(const std::shared_ptr<W>& w) {
    if (w && w->isOpen()) w->close();
}
template <class W>
bool isOpen(const std::shared_ptr<W>& w) {
    return w && w->isOpen();
}

}  // namespace

// ---- ranking window and exchange shop

void ActionCtrl::openActionRankPanel(int64_t group, std::optional<int64_t> panelType,
                                     std::optional<int64_t> bid) {
    // The first call waits for the answer to its own request; later ones only ask again.
    const bool waiting = rankPanelEvt.waiting();
    // The request goes out even while an opening waits. Without a ticket there is nothing to tie
    // an opening to, so the call ends there.
    const auto ticket = sender16601(group);
    if (!ticket || waiting) return;
    // The entry keeps the arguments of the call that added it. If a second call names another tab
    // while this one waits, the window still opens on the first call's tab.
    rankPanelEvt.add(*ticket, [this, group, panelType, bid] {
        // Set ahead of the panel's opening, so the current group is already in place when the tab
        // is chosen.
        data->setCurActionId(group);
        // Either argument alone is enough to override the choice by opening-server day.
        if (panelType || bid) {
            getActionRankPanel()->openTabByName(panelType, bid);
            return;
        }
        // Without world data there is no opening-server day: the first tab shows.
        const auto today = MainCtrl::getInstance().world_data.isTable()
                               ? actionRankOpenTime(MainCtrl::getInstance().getOpenSeverDays())
                               : std::nullopt;
        // Only the bid is passed, with no panel type. When today is empty too, the panel gets no
        // preference at all.
        getActionRankPanel()->openTabByName(std::nullopt, today);
    });
}

void ActionCtrl::closeActionRankPanel() {
    closeIfOpen(action_rank_panel);
}

// Waits like the ranking window: while one opening is pending, a call with another bid sends its
// request, but the shop that opens is the first call's.
void ActionCtrl::openActionExShop(int64_t bid) {
    const bool waiting = action_exShop_evt.waiting();
    const auto ticket = sender16603(bid);
    if (!ticket || waiting) return;
    action_exShop_evt.add(*ticket, [this, bid] {
        made_.insert("ActionExchangeShop");
        // Looked up when the answer arrives, not when the call is made. A null record reaches the
        // shop as a nil Value.
        const HolidayDetailPtr record = data->getSingleHolidayByBid(bid);
        // It runs on the answer to its own request: the record was asked.
        shopWindows().getActionExShopPanel().openPanelByData(record ? record->record : Value(),
                                                             true);
    });
}

void ActionCtrl::closeActionExShop() {
    // The holder is tested first, since shopWindows() would create it only to find nothing to
    // close.
    if (shop_windows_) closeIfOpen(shop_windows_->exchange_shop);
}

void ActionCtrl::closeReputationAlert() {
    closeIfOpen(reputation_alert);
}

// ---- plain windows

void ActionCtrl::openLuckBoxPanel() {
    openOnce(getLuckBoxPanel());
}
void ActionCtrl::closeLuckBoxPanel() {
    closeIfOpen(luckBoxPanel_);
}

void ActionCtrl::openTurnTablePanel() {
    const bool waiting = turntable_data_evt.waiting();
    const auto ticket = sender16621();
    if (!ticket || waiting) return;
    // openOnce looks at the window when the answer arrives, so one opened in the meantime isn't
    // opened a second time.
    turntable_data_evt.add(*ticket, [this] { openOnce(getTurnTablePanel()); });
}
void ActionCtrl::closeTurnTablePanel() {
    closeIfOpen(turnTablePanel_);
}

void ActionCtrl::openActionWallPanel() {
    const bool waiting = get_data_evt.waiting();
    // The send stands first in the condition, so it runs even while an opening waits. A failed
    // send adds no entry, which leaves the next call free to try again.
    if (!sender16614() || waiting) return;
    // Filed under 0 because sender16614 reports only whether the request went out and gives no
    // ticket.
    get_data_evt.add(0, [this] { getActionWallPanel()->open(); });
}
void ActionCtrl::closeActionWallPanel() {
    if (wallPanel && wallPanel->isOpen()) wallPanel->close();
}

void ActionCtrl::openPaperPanel() {
    getPaperPanel()->open();
}
void ActionCtrl::closePaperPanel() {
    if (paperPanel && paperPanel->isOpen()) paperPanel->close();
}

// Showing reuses a reader that is still held, and fills it after opening it. Hiding ignores name
// and text, and does nothing when there is no reader.
void ActionCtrl::openPaperContentPanel(bool show, const std::string& name,
                                       const std::string& text) {
    if (show) {
        if (!paperMsgUI) paperMsgUI = std::make_shared<ActionWallContentPanel>();
        paperMsgUI->open();
        paperMsgUI->setData(name, text);
    } else if (paperMsgUI) {
        // The next opening makes a new reader.
        if (paperMsgUI->isOpen()) paperMsgUI->close();
        paperMsgUI.reset();
    }
}

void ActionCtrl::openSecretPanel() {
    const bool waiting = action_secret_evt.waiting();
    if (!sender16626() || waiting) return;
    // The secret data is read when this runs, not when the window was asked for, so the panel
    // isn't given what was stored at the time of the call.
    action_secret_evt.add(0, [this] { getSecretPanel()->openPanelByData(data->getSecretData()); });
}
void ActionCtrl::closeSecretPanel() {
    if (secretPanel && secretPanel->isOpen()) secretPanel->close();
}

void ActionCtrl::openSecretLetter(const Value& missionVo) {
    getSecretLetter()->openMissionByVo(missionVo);
}
void ActionCtrl::closeSecretLetter() {
    if (secretLetter && secretLetter->isOpen()) secretLetter->close();
}

void ActionCtrl::openSecretMission(const Value& missionVo) {
    // getSecretPanel() makes the window when needed, so the secretPanel member can be used right
    // after it.
    if (!getSecretPanel()->isOpen()) secretPanel->open();
    // The panel is already open at this point; this call asks for its data, which reaches it when
    // the answer comes. The letter below opens without waiting for that answer.
    openSecretPanel();
    openSecretLetter(missionVo);
}

void ActionCtrl::openTreasurePanel(const Value& tab, const Value& itemBid) {
    made_.insert("ActionTreasurePanel");
    // A nil tab means the Record tab. Anything else goes through textOf, so the number 2 becomes
    // the tab name "2". itemBid is passed on unchanged.
    shopWindows().getTreasurePanel().openTabByName(
        tab.isNil() ? std::string(ActionConstants::TreasureType::Record) : textOf(tab), itemBid);
}
void ActionCtrl::closeTreasurePanel() {
    // Only the window's existence is tested here, not whether it is open.
    if (shop_windows_ && shop_windows_->treasure_panel) shop_windows_->treasure_panel->close();
}

void ActionCtrl::openTreasureBuyPanel(const Value& tab, const Value& subTab,
                                      const Value& treasureVo) {
    // The treasure comes in wrapped in a Value and is unwrapped to the ActionTreasureVo the window
    // takes. A tab that is neither text nor number becomes an empty name.
    shopWindows().getTreasureBuyPanel().openTabByName(textOf(tab), textOf(subTab),
                                                      treasureVo.toObject<ActionTreasureVo>());
}
void ActionCtrl::closeTreasureBuyPanel() {
    if (shop_windows_) closeIfOpen(shop_windows_->treasure_buy_panel);
}

void ActionCtrl::openLotteryPanel(bool show, const Value& tag) {
    if (show) {
        const auto w = getLotteryPanel();
        openOnce(w);
        // Runs even when the window was already open, so a further call with another tag is passed
        // on to it.
        w->openTagByName(tag);
    } else {
        closeIfOpen(lotteryPanel_);
    }
}

void ActionCtrl::openRotatePanel() {
    const bool waiting = getRotateEvt.waiting();
    const auto ticket = sender11717();
    if (!ticket || waiting) return;
    // Tied to the ticket of this call's own 11717 request; the panel is fetched only once that
    // answer has come.
    getRotateEvt.add(*ticket, [this] { openOnce(getRotatePanel()); });
}
void ActionCtrl::closeRotatePanel() {
    closeIfOpen(rotatePanel_);
}

void ActionCtrl::openDiscountPanel() {
    const bool waiting = limitDiscountEvt.waiting();
    if (!sender16664() || waiting) return;
    // The pending entry hands over the info itself, so unlike the secret panel's opening this one
    // reads nothing from data.
    limitDiscountEvt.add(0,
                         [this](const Value& info) { getDiscountPanel()->openPanelByInfo(info); });
}

// ---- gated windows

void ActionCtrl::openFirecrackerPanel(bool show) {
    // Stands ahead of the show flag, so it covers showing and hiding alike, and it stops the call
    // without a message.
    if (!common::isPlatformLimitConditionOpen()) return;
    if (show) {
        const int64_t lev = common::GameData::getInstance().getRoleLev();
        // With a role_lev of 30, a player below the level reads "30级开启". A missing or zero
        // role_lev gives no level to name, so it is logged instead; either way the window isn't
        // opened.
        if (!config::goldenTowerOpen(lev)) {
            const int64_t need = config::worldTable("GoldenTowerStatic")["role_lev"].toInt(0);
            if (need > 0)
                common::message(std::to_string(need) + "级开启");
            else
                engine::logError("GoldenTowerStatic has no role_lev: the golden tower stays shut");
            return;
        }
        openOnce(getFirecrackerPanel());
    } else {
        closeIfOpen(fireCrackerUi);
    }
}

void ActionCtrl::openSkyTreasurePanel() {
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    if (!config::diceHuntOpen(lev)) {
        const Value need = config::worldTable("BRStatic2")["open_lev"];
        // The marks are filled by position: {0} with the colour, {1} with the level. An open_lev
        // of 40 reads "40级", a missing one "0级".
        common::message(
            common::StringFormat("<div fontcolor={0}>{1}级</div>开启，请努力升级！",
                                 {Value(common::tranformC3bTostr(310)), Value(need.toInt(0))}));
        return;
    }
    auto& w = shopWindows().getSkyTreasurePanel();
    if (!w.isOpen()) w.open();
}
void ActionCtrl::closeSkyTreasurePanel() {
    // The window is asked to close and carries that out itself, where the other dice hunt closers
    // here call close() directly.
    if (shop_windows_ && isOpen(shop_windows_->skyTreasurePanel))
        shop_windows_->skyTreasurePanel->requestClose();
}

void ActionCtrl::openSkyRewardPanel() {
    auto& w = shopWindows().getSkyRewardPanel();
    if (!w.isOpen()) w.open();
}
void ActionCtrl::closeSkyRewardPanel() {
    if (shop_windows_) closeIfOpen(shop_windows_->skyRewardPanel);
}

void ActionCtrl::openSecretShopPanel(const Value& shopId, const Value& closingTime) {
    shopWindows().getSecretShopPanel().openPanelByData(shopId.toInt(), closingTime.toInt());
}
void ActionCtrl::closeSecretShopPanel() {
    if (shop_windows_) closeIfOpen(shop_windows_->secretShopPanel);
}

void ActionCtrl::openSkyTreasureStoryPanel(const Value& eventRow, const Value& rewards) {
    shopWindows().getSkyTreasureStoryPanel().openPanelByInfo(eventRow, rewards);
}
void ActionCtrl::closeSkyTreasureStoryPanel() {
    if (shop_windows_) closeIfOpen(shop_windows_->storyPanel);
}

void ActionCtrl::openCatRotatePanel() {
    // Returns without a message, unlike the level gates, which tell the player what is needed.
    if (!common::isPlatformLimitConditionOpen()) return;
    openOnce(getCatRotatePanel());
}
void ActionCtrl::closeCatRotatePanel() {
    closeIfOpen(catRotatePanel_);
}

// ---- windows with a show flag

void ActionCtrl::openBreakEggsPanel(bool show) {
    if (show) {
        openOnce(getBreakEggsPanel());
        // Goes out on every showing, including one that finds the window already open, so the
        // panel's data is asked for again each time.
        sender16685();
    } else if (breakEggsPanel_ && breakEggsPanel_->isOpen()) {
        // Only a touch waits for the eggs.
        breakEggsPanel_->closeNow();
    }
}

// The hiding branch reads the member, because getDoubleMoneyPanel() would be the wrong call for a
// window that may never have been needed.
void ActionCtrl::openDoubleMoneyPanel(bool show) {
    if (show)
        getDoubleMoneyPanel()->open();
    else if (doubleMoneyPanel && doubleMoneyPanel->isOpen())
        doubleMoneyPanel->close();
}

void ActionCtrl::openGodSendPanel(bool show) {
    if (show)
        getGodSendPanel()->open();
    else if (godSendPanel && godSendPanel->isOpen())
        godSendPanel->close();
}

// A ranking window keeps the bid it was made for, whatever later calls pass.
void ActionCtrl::openRankActionRecharge(bool show, int64_t bid) {
    if (show) {
        // Set on the first showing only. After calls with bid 5 and then bid 8, the value is still
        // 5, and so is the bid the window was made with.
        if (!rechargeRankBid_) rechargeRankBid_ = bid;
        if (!rank_action_recharge)
            rank_action_recharge = std::make_shared<RankActionRecharge>(this, *rechargeRankBid_);
        rank_action_recharge->open();
    } else if (rechargeRankBid_) {
        closeIfOpen(rank_action_recharge);
    }
}

// Works like the recharge ranking, but with its own remembered bid, so the two windows can stand
// on different events.
void ActionCtrl::openRankActionConsume(bool show, int64_t bid) {
    if (show) {
        if (!consumeRankBid_) consumeRankBid_ = bid;
        if (!rank_action_consume)
            rank_action_consume = std::make_shared<RankActionConsume>(this, *consumeRankBid_);
        rank_action_consume->open();
    } else if (consumeRankBid_) {
        closeIfOpen(rank_action_consume);
    }
}

std::shared_ptr<ActionFirstChargePanel> ActionCtrl::getFirstChargePanel() {
    if (!firstChargePanel) firstChargePanel = std::make_shared<ActionFirstChargePanel>(this);
    return firstChargePanel;
}
void ActionCtrl::openFirstChargePanel(int64_t bid) {
    // The bid is handed over on every call, so the one kept window can be asked for another bid,
    // which the two ranking windows don't allow.
    getFirstChargePanel()->openView(bid);
}
void ActionCtrl::closeFirstChargePanel() {
    if (firstChargePanel && firstChargePanel->isOpen()) firstChargePanel->close();
}

void ActionCtrl::openTravelShop() {
    auto& w = shopWindows().getTravelShop();
    if (!w.isOpen()) w.open();
}
void ActionCtrl::closeTravelShop() {
    if (shop_windows_) closeIfOpen(shop_windows_->travelShopPanel);
}

void ActionCtrl::openTreasureShop() {
    auto& w = shopWindows().getTreasureShopPanel();
    if (!w.isOpen()) w.open();
}
void ActionCtrl::closeTreasureShop() {
    if (shop_windows_) closeIfOpen(shop_windows_->treasure_shop);
}

// The tag is applied after each showing and ignored when hiding. Hiding gives the window up, so
// nothing it held carries over to the next showing.
void ActionCtrl::openChrisManPanel(bool show, const Value& tag) {
    if (show) {
        if (!chrisManUI) chrisManUI = ActionChrisSelectPanel::New(this);
        chrisManUI->open();
        chrisManUI->openTagByName(tag);
    } else if (chrisManUI) {
        // The next opening makes a new window.
        const std::shared_ptr<ActionChrisSelectPanel> w = chrisManUI;
        // The local pointer keeps the window alive through close() and DeleteMe(), even if closing
        // clears the member. Closing comes before the teardown, and the member is let go last.
        if (w->isOpen()) w->close();
        w->DeleteMe();
        chrisManUI.reset();
    }
}

// ---- the data requests of these windows

bool ActionCtrl::sender16614() {
    // An empty result from sendRequest counts as not sent, so the opener has a single bool to
    // test. 16626 and 16664 follow the same rule.
    return sendRequest(16614, {}).value_or(false);
}
// The ticket stands for this one request; openTurnTablePanel uses it to tie its opening to the
// matching answer.
std::optional<PendingRequestsBase::Ticket> ActionCtrl::sender16621() {
    return is_action16621.send(std::nullopt);
}
bool ActionCtrl::sender16626() {
    return sendRequest(16626, {}).value_or(false);
}
bool ActionCtrl::sender16664() {
    return sendRequest(16664, {}).value_or(false);
}
void ActionCtrl::sender16685() {
    sendRequest(16685, {});
}
std::optional<PendingRequestsBase::Ticket> ActionCtrl::sender11717() {
    return asked11717.send(true);
}

// ---- the links other features open these windows by

void ActionCtrl::fillOpenerLinks() {
    // These links fetch the controller at each call instead of capturing this, so they hold no
    // pointer to a particular controller.
    const auto plain = [](const char* name, void (ActionCtrl::*fn)()) {
        FeatureLinks::fill(name, [fn](const base::Args&) {
            (ActionCtrl::getInstance().*fn)();
            return Value();
        });
    };
    const auto shown = [](const char* name, void (ActionCtrl::*fn)(bool)) {
        FeatureLinks::fill(name, [fn](const base::Args& a) {
            (ActionCtrl::getInstance().*fn)(truthyAt(a, 0));
            return Value();
        });
    };
    plain("ActionCtrl.openLuckBoxPanel", &ActionCtrl::openLuckBoxPanel);
    plain("ActionCtrl.openTurnTablePanel", &ActionCtrl::openTurnTablePanel);
    plain("ActionCtrl.openActionWallPanel", &ActionCtrl::openActionWallPanel);
    plain("ActionCtrl.openRotatePanel", &ActionCtrl::openRotatePanel);
    plain("ActionCtrl.openDiscountPanel", &ActionCtrl::openDiscountPanel);
    plain("ActionCtrl.openSkyTreasurePanel", &ActionCtrl::openSkyTreasurePanel);
    plain("ActionCtrl.openCatRotatePanel", &ActionCtrl::openCatRotatePanel);
    plain("ActionCtrl.openTravelShop", &ActionCtrl::openTravelShop);
    shown("ActionCtrl.openFirecrackerPanel", &ActionCtrl::openFirecrackerPanel);
    shown("ActionCtrl.openBreakEggsPanel", &ActionCtrl::openBreakEggsPanel);
    FeatureLinks::fill("ActionCtrl.openActionExShop", [](const base::Args& a) {
        // Without a numeric bid the link does nothing; it doesn't fall back to a bid of 0.
        if (const auto bid = number(a, 0)) ActionCtrl::getInstance().openActionExShop(*bid);
        return Value();
    });
    FeatureLinks::fill("ActionCtrl.openTreasurePanel", [](const base::Args& a) {
        // Arguments left out arrive as nil, so a call without any opens the Record tab.
        ActionCtrl::getInstance().openTreasurePanel(at(a, 0), at(a, 1));
        return Value();
    });
    FeatureLinks::fill("ActionCtrl.openRankActionRecharge", [](const base::Args& a) {
        // The bid is the second argument, after the show flag, and is needed for hiding as well: a
        // call with only a flag has no effect.
        if (const auto bid = number(a, 1))
            ActionCtrl::getInstance().openRankActionRecharge(truthyAt(a, 0), *bid);
        return Value();
    });
    FeatureLinks::fill("ActionCtrl.openRankActionConsume", [](const base::Args& a) {
        if (const auto bid = number(a, 1))
            ActionCtrl::getInstance().openRankActionConsume(truthyAt(a, 0), *bid);
        return Value();
    });
    FeatureLinks::fill("ActionCtrl.openFirstChargePanel", [](const base::Args& a) {
        if (const auto bid = number(a, 0)) ActionCtrl::getInstance().openFirstChargePanel(*bid);
        return Value();
    });
}

}  // namespace game
