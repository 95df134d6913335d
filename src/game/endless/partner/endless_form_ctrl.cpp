/*
 * Runs the line-up side of the trial: it sends the formation, assist and hire requests, applies
 * the replies to EndlessFormData and tells the windows through events. The attack line-up's total
 * power is not computed in the handlers but by listeners on those same events. send_18708
 * remembers the partner it sends, and handle_18708 uses it after an accepted reply to offer the
 * book. The dispatch panel and the partner window are made on first use and dropped by config.
 */
#include "game/endless/partner/endless_form_ctrl.h"

#include <optional>
#include <utility>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/game_data.h"
#include "common/goods_vo.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/endless/endless_const.h"
#include "game/endless/partner/endless_partner_const.h"
#include "game/endless/partner/endless_partner_view.h"
#include "game/endless/partner/endless_send_panel.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/message_fields.h"
#include "game/server_list.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

namespace {

using base::event_bus::fire;

void toast(const MessageFields& f, const char* name) {
    if (const Value* v = f.find(name); v && v->isText()) common::message(v->toText());
}

int64_t roleLevel() {
    return common::GameData::getInstance().getRoleLev();
}

// The count of the highest key of `table` not above `level`; 0 below every key.
int64_t countAt(const char* table, int64_t level) {
    // Starting at -1 lets key 0 qualify. The table's order does not matter, because each key is
    // compared with the best so far. With keys 1, 10 and 20 holding counts 1, 2 and 3, level 15
    // gives 2.
    int64_t best = -1, count = 0;
    base::Config::get(table).forEach([&](const engine::Key& k, const Value& v) {
        if (!k.isInt() || k.asInt() > level || k.asInt() <= best) return;
        best = k.asInt();
        count = v.toInt();
    });
    return count;
}

// The lowest level whose count is `count`; 0 when none.
int64_t levelOf(const char* table, int64_t count) {
    std::optional<int64_t> best;
    base::Config::get(table).forEach([&](const engine::Key& k, const Value& v) {
        // The isNumber test keeps an entry that is not a number from matching through its
        // converted value. With keys 1, 10 and 20 holding 1, 2 and 3, count 3 gives level 20 and
        // count 4 gives 0.
        if (!k.isInt() || v.toInt() != count || !v.isNumber()) return;
        if (!best || k.asInt() < *best) best = k.asInt();
    });
    return best.value_or(0);
}

std::string colorHex(int64_t quality) {
    const auto c = config::ConfigColor::qualityColor(quality);
    // A quality without a colour of its own falls back to the colour of quality 1.
    return c ? config::ConfigColor::colorText(*c) : config::ConfigColor::qualityColorStr(1);
}

}  // namespace

EndlessFormCtrl::~EndlessFormCtrl() = default;

void EndlessFormCtrl::config() {
    type = 1;
    index = 1;
    hero_power = 0;
    block_pos = 0;
    is_un_learn = false;
    partner_vo_18708 = Value();
    hero_list.clear();
    team_event = 0;
    // Fresh form data drops the line-ups of an earlier run. It receives the address of type, not
    // its value, so type must stay valid for as long as data is used.
    data = std::make_unique<EndlessFormData>(&type);
    dropScreens();
}

// A director reset took the windows' nodes: each is made again on its next use.
void EndlessFormCtrl::dropScreens() {
    sendUi.reset();
    partnerUi.reset();
}

void EndlessFormCtrl::openSendPanel() {
    if (!sendUi) sendUi = EndlessSendPanel::New();
    sendUi->open();
}

void EndlessFormCtrl::closeSendPanel() {
    // The member is emptied before close runs, so a call that comes back here during the close
    // finds nothing left to close.
    if (const auto panel = std::exchange(sendUi, nullptr)) panel->close();
}

void EndlessFormCtrl::closePartnerView() {
    // Unlike the dispatch panel, this window stays held after closing and is used again by
    // openPartnerView.
    if (partnerUi && partnerUi->isOpen()) partnerUi->close();
}

void EndlessFormCtrl::openPartnerView(const std::string& tab, const Value& subTab,
                                      const Value& partnerBid) {
    if (!partnerUi) partnerUi = EndlessPartnerView::New();
    partnerUi->openTabByName(tab, subTab, partnerBid);
}

void EndlessFormCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    bus.Bind(PartnerEvent::UPDATE_PARTNER_ATTR, [this](const services::EventArgs& a) {
        // Only a change of the "power" attribute matters, and only for a partner whose position is
        // not 0; other partners do not count towards the line-up's total.
        if (a.size() < 2 || a[1].toText() != "power") return;
        if (data->getCurPosByBid(a[0].toInt()) != 0) setCurHeroPower();
    });
    // handle_18700 and accepted position changes fire these two events after updating data, so the
    // total follows the line-up without a direct call.
    bus.Bind(EndLessConst::INFO_CALL_BACK,
             [this](const services::EventArgs&) { setCurHeroPower(); });
    bus.Bind(EndLessConst::UPDATE_POS_ITEMS,
             [this](const services::EventArgs&) { setCurHeroPower(); });
    // The team's line-up is asked once a run, at the first automatic-join status.
    team_event =
        bus.Bind(EndlessFormConst::TEAM_AUTO_ADD_STATUS, [this](const services::EventArgs&) {
            // The id is zeroed as the listener is removed. This happens before the team check, so
            // the one chance is used up even when the player is on no team.
            services::GlobalEvent::getInstance().UnBind(std::exchange(team_event, 0));
            if (TeamCtrl::getInstance().isMyselfOnTeam()) sendRequest(13250);
        });
}

void EndlessFormCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, void (EndlessFormCtrl::*fn)(const Value&)) {
        // The name must be the same in both calls, as "handle_18700" is for 18700; it is what
        // joins the number to the method.
        const std::string name = "handle_" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(18700, &EndlessFormCtrl::handle_18700);
    bind(18701, &EndlessFormCtrl::handle_18701);
    bind(18702, &EndlessFormCtrl::handle_18702);
    bind(18703, &EndlessFormCtrl::handle_18703);
    bind(18706, &EndlessFormCtrl::handle_18706);
    bind(18707, &EndlessFormCtrl::handle_18707);
    bind(18708, &EndlessFormCtrl::handle_18708);
    bind(18714, &EndlessFormCtrl::handle_18714);
}

// ---- requests

void EndlessFormCtrl::send_18700(int64_t flag) const {
    sendRequest(18700, {{"flag", Value(flag)}});
}

void EndlessFormCtrl::send_18701(int64_t flag, int64_t formType, int64_t pos, int64_t partnerId,
                                 int64_t rid, const std::string& srvId) {
    // A form type without data is refused here with a hint, and no request goes out. send_18702
    // takes the same fields but makes no such check.
    if (!data->getFormInfoByType(formType)) {
        common::message(std::string("该阵型尚未激活，请先学习阵法"));
        return;
    }
    sendRequest(18701, {{"flag", Value(flag)},
                        {"type", Value(formType)},
                        {"pos", Value(pos)},
                        {"hero_id", Value(partnerId)},
                        {"rid", Value(rid)},
                        {"srv_id", Value(srvId)}});
}

void EndlessFormCtrl::send_18702(int64_t flag, int64_t formType, int64_t pos, int64_t partnerId,
                                 int64_t rid, const std::string& srvId) const {
    sendRequest(18702, {{"flag", Value(flag)},
                        {"type", Value(formType)},
                        {"pos", Value(pos)},
                        {"hero_id", Value(partnerId)},
                        {"rid", Value(rid)},
                        {"srv_id", Value(srvId)}});
}

void EndlessFormCtrl::send_18703(int64_t flag, int64_t formType) const {
    sendRequest(18703, {{"flag", Value(flag)}, {"type", Value(formType)}});
}

void EndlessFormCtrl::send_18706(int64_t flag, int64_t partnerId, int64_t slot) const {
    sendRequest(18706,
                {{"flag", Value(flag)}, {"hero_id", Value(partnerId)}, {"pos", Value(slot)}});
}

void EndlessFormCtrl::send_18707(int64_t flag, int64_t partnerId) const {
    sendRequest(18707, {{"flag", Value(flag)}, {"hero_id", Value(partnerId)}});
}

void EndlessFormCtrl::send_18708(int64_t flag, int64_t formType, int64_t partnerId,
                                 const std::string& srvId, int64_t rid) {
    // A partner that is not found among the player's own gives no table and so skips the grade
    // check below.
    const Value own = HeroEquipCtrl::getInstance().getPartnerById(partnerId);
    // A common-grade partner must be refined before it may stand on a line-up; the partner
    // record answers that.
    if (own.isTable() && base::FeatureLinks::call("PartnerVo.isYesheng", {own}).toBool(false)) {
        common::message(std::string("凡品伙伴洗髓后方可上阵"));
        return;
    }
    // Kept for the reply, since handle_18708 offers the book for this partner. It is cleared for a
    // partner not found here, or the offer could name one from an earlier request. It has to be
    // set before the request goes out.
    partner_vo_18708 = own.isTable() ? own : Value();
    sendRequest(18708, {{"flag", Value(flag)},
                        {"type", Value(formType)},
                        {"rid", Value(rid)},
                        {"srv_id", Value(srvId)},
                        {"hero_id", Value(partnerId)}});
}

void EndlessFormCtrl::send_18714() const {
    sendRequest(18714);
}

void EndlessFormCtrl::send_14009(int64_t flag) const {
    sendRequest(14009, {{"flag", Value(flag)}});
}

// ---- counts

int64_t EndlessFormCtrl::getCurCanNum() const {
    // This and getFormRoleLevByNum read the same table in opposite directions: the count at the
    // role's level, and the lowest level that has a count.
    return countAt("RoleNum", roleLevel());
}

int64_t EndlessFormCtrl::getFormRoleLevByNum(int64_t count) const {
    return levelOf("RoleNum", count);
}

int64_t EndlessFormCtrl::getCurCanHelpNum() const {
    return countAt("RoleCheerNum", roleLevel());
}

int64_t EndlessFormCtrl::getHelpLevByNum(int64_t count) const {
    return levelOf("RoleCheerNum", count);
}

// ---- handlers

void EndlessFormCtrl::handle_18700(const Value& msg) {
    const MessageFields f(18700, msg);
    // The fields are checked together up front, because the result of find is dereferenced below
    // and a partial update would leave the data mixed.
    if (!f.has("flag") || !f.has("select_type") || !f.has("info_list")) {
        engine::logError("endless form: 18700 dropped");
        return;
    }
    data->updateInfo(f.integer("flag"), f.integer("select_type"), *f.find("info_list"), 1);
    fire(EndLessConst::INFO_CALL_BACK);
}

// Shared handling of a reply that moves partners. It returns true only when tips is 1 and the
// positions were there to apply, which handle_18708 needs to know before offering the book. In
// this message tips is a result code and the text for the player is in msg.
bool EndlessFormCtrl::changePos(uint32_t number, const Value& msg) {
    const MessageFields f(number, msg);
    bool applied = false;
    if (f.integer("tips") == 1) {
        if (f.has("flag") && f.has("pos_info")) {
            data->changePos(f.integer("flag"), *f.find("pos_info"), 1);
            // Fired after data has changed, because its listener recomputes the power from data.
            fire(EndLessConst::UPDATE_POS_ITEMS);
            applied = true;
        } else {
            engine::logError("endless form: %u without its forms dropped", number);
        }
    }
    // Shown for success and refusal alike, so the player learns why a move was turned down.
    toast(f, "msg");
    return applied;
}

void EndlessFormCtrl::handle_18703(const Value& msg) {
    const MessageFields f(18703, msg);
    if (f.integer("tips") == 1) {
        // A refusal leaves the selected form as it was. An accepted reply must name both the
        // line-up and the form, or nothing is changed and no event fires.
        if (f.has("flag") && f.has("s_type")) {
            data->selectedForm(f.integer("flag"), f.integer("s_type"), 1);
            fire(EndLessConst::SELECTED_TYPE, {Value(int64_t{1})});
        } else {
            engine::logError("endless form: 18703 without its selection dropped");
        }
    }
    toast(f, "msg");
}

// The two assist replies name their partners by different keys, hero_id in 18706 and hero_bid in
// 18707, and idField tells the data which one to read.
void EndlessFormCtrl::cheerHeroInfo(uint32_t number, const Value& msg, const char* idField) {
    const MessageFields f(number, msg);
    if (!f.has("flag") || !f.has("cheer_hero")) {
        engine::logError("endless form: %u without its assist list dropped", number);
        return;
    }
    data->cheerHeroInfo(f.integer("flag"), *f.find("cheer_hero"), idField);
    fire(EndLessConst::HELP_CALL_BACK);
}

void EndlessFormCtrl::handle_18706(const Value& msg) {
    const MessageFields f(18706, msg);
    // The list is applied only on result code 1, while handle_18707 checks no code and shows no
    // text.
    if (f.integer("tips") == 1) cheerHeroInfo(18706, msg, "hero_id");
    toast(f, "msg");
}

void EndlessFormCtrl::handle_18707(const Value& msg) {
    cheerHeroInfo(18707, msg, "hero_bid");
}

void EndlessFormCtrl::handle_18708(const Value& msg) {
    // A refused or incomplete reply ends with its message and brings up no offer.
    if (changePos(18708, msg)) offerPartnerBook();
}

void EndlessFormCtrl::handle_18714(const Value& msg) {
    const MessageFields f(18714, msg);
    if (!f.has("partner_list")) {
        engine::logError("endless form: 18714 without its partners dropped");
        return;
    }
    // A missing srv_id is passed on as an empty text, while a missing partner list drops the
    // message.
    const Value* srv = f.find("srv_id");
    data->setHireList(f.integer("rid"), srv ? srv->toText() : std::string(),
                      takeList(18714, *f.find("partner_list"), "partner_list"));
    fire(EndLessConst::MY_HIRE_LIST);
}

void EndlessFormCtrl::setCurHeroPower() {
    int64_t sum = 0;
    // Without an attack form the sum stays 0, and that is announced as well if the power was not 0
    // before.
    if (const EndlessFormInfo* form = data->attackForm()) {
        const Value& partners = HeroEquipCtrl::getInstance().getPartnerList();
        for (const EndlessPosEntry& e : form->pos_list) {
            const Value& p = partners[e.hero_bid];
            // Places with hero_bid 0 and partners not in the player's list add nothing. Powers of
            // 1000 and 2500 beside an empty place give 3500.
            if (e.hero_bid != 0 && p.isTable()) sum += p["power"].toInt();
        }
    }
    // Several events may ask for the same line-up, so an unchanged sum ends here and listeners
    // hear only of real changes.
    if (sum == hero_power) return;
    hero_power = sum;
    fire(EndLessConst::HERO_POWER_CHANGE, {Value(sum)});
}

// A partner that lags ten levels or more behind a role of level 35 or less is offered the book.
void EndlessFormCtrl::offerPartnerBook() {
    // The dialog below captures this local, so a later send_18708 that sets the member anew does
    // not change which partner an open dialog is about.
    const Value partner = partner_vo_18708;
    if (!partner.isTable()) return;
    const int64_t lev = roleLevel();
    // For a role of level 30 a partner of level 20 gets the offer and one of level 21 does not, as
    // it lags only 9. From role level 36 on there is no offer.
    if (lev > 35 || lev - partner["lev"].toInt() < 10) return;
    const Value item = config::ItemTable::get(kBookItem);
    const Value base = base::Config::get("PartnerBase")[partner["bid"].toInt()];
    // The text needs the names from both tables, so no dialog appears when either row is missing.
    if (!item.isTable() || !base.isTable()) return;
    const std::string text = common::StringFormat(
        "伙伴<div fontcolor={0} >{1}</div>等级过低，是否立即使用<div fontcolor={2}>{3}</div>"
        "提升等级？",
        {Value(colorHex(partner["color"].toInt())), base["name"],
         Value(colorHex(item["quality"].toInt())), item["name"]});
    book_alert = common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        [partner](common::CommonAlert&) {
            // The backpack is looked up when the player confirms, not when the dialog is made,
            // because its contents may change while the dialog is open.
            auto& bag = BackPackCtrl::getInstance().getData();
            // With at least one book the partner's window opens at the place to use it; without
            // one the market opens for that item instead.
            if (bag.getBackPackItemNumByBid(kBookItem) >= 1) {
                base::FeatureLinks::call(
                    "HeroEquipCtrl.openMainPanel",
                    {Value(HERO_EQUIP_OPEN_TYPE::LINGWU),
                     Value(EndlessFormConst::PARTNER_MSG_LINGWU), partner["bid"]});
                // If no id or no item record is found, the partner's window still opens, only
                // without the item's tips over it.
                const auto id = bag.getBackPackBidToId(kBookItem);
                const common::GoodsVoPtr vo = id ? bag.getBackPackItemById(*id) : nullptr;
                if (vo)
                    BackPackCtrl::openGoodsTips(common::GoodsVo::wrap(vo), true, false, partner);
            } else {
                base::FeatureLinks::call("MarketCtrl.openView",
                                         {Value(EndlessFormConst::MARKET_NORMAL),
                                          Value(EndlessFormConst::MARKET_YINBI), Value(kBookItem)});
            }
        },
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

}  // namespace game
