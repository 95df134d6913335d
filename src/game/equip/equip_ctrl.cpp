/*
 * Sends the equipment requests to the server and turns the answers into record changes, events,
 * sounds and messages. Handlers that change an item's stored record hand the answer to EquipData,
 * which writes the record before it fires the matching event. Requests 10532, 10558 and 10560
 * leave an entry in a queue, because their answers must be matched to what was asked; the others
 * keep nothing here. The setup in config() builds the data object, empties those queues and fills
 * the links through which other features call in.
 */
#include "game/equip/equip_ctrl.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/event_bus.h"
#include "base/feature_links.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/answer_tools.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/equip_panel.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

constexpr const char* kSoundOk = "c_fangkui";
constexpr const char* kSoundStrengthFail = "c_qianghuashibai";
constexpr const char* kRemoved = "摘除成功！";
constexpr const char* kLianshenOk = "炼神成功";

using base::event_bus::fire;

// The wire bag and type of a gold quote by the tab asked for; anything unlisted is sent as the
// type itself, for the role's worn items.
struct QuoteTarget {
    int64_t bag;
    int64_t type;
};

// Text tabs are compared by content and the first match wins, so STRENGTHEN yields the role's worn
// bag with type 4, while HERO_EQUIP_OPEN_TYPE::STRENGTH yields the hero bag with type 10. Numeric
// tabs are their own type: 5 asks about the main bag, 9 about the role's worn items.
QuoteTarget quoteTarget(const Value& tab) {
    struct Row {
        const char* tab;
        int64_t bag;
        int64_t type;
    };
    static constexpr Row kRows[] = {
        {EQUIP_OPEN_TYPE::UPDATE_LEV, Bag_Code::ROLE_EQUIP, 1},
        {EQUIP_OPEN_TYPE::STRENGTHEN, Bag_Code::ROLE_EQUIP, 4},
        {EQUIP_OPEN_TYPE::XI_LIAN, Bag_Code::ROLE_EQUIP, 7},
        {EQUIP_OPEN_TYPE::QUALITY, Bag_Code::ROLE_EQUIP, 3},
        {EQUIP_OPEN_TYPE::INLAY, Bag_Code::ROLE_EQUIP, 6},
        {EQUIP_OPEN_TYPE::UPDATE_STAR, Bag_Code::ROLE_EQUIP, 8},
        {HERO_EQUIP_OPEN_TYPE::STRENGTH, Bag_Code::HERO_EQUIP, 10},
    };
    if (tab.isText()) {
        for (const Row& row : kRows)
            if (tab.toText() == row.tab) return {row.bag, row.type};
        engine::logWarning("10532: tab \"%s\" has no quote type; 0 is sent", tab.toText().c_str());
        return {Bag_Code::ROLE_EQUIP, 0};
    }
    const int64_t number = tab.toInt();
    if (number == EquipQuoteKind::BACKPACK_ITEM) return {Bag_Code::BACKPACK, number};
    return {Bag_Code::ROLE_EQUIP, number};
}

}  // namespace

// Queued requests are dropped together with the old data object, so a quote asked before the reset
// no longer has its entry. forgeRules_ is not touched, which keeps the forge's rules in place
// across resets.
void EquipCtrl::config() {
    data = std::make_unique<EquipData>(*this);
    main_panel.reset();
    quotes_10532.clear();
    quotes_10560.clear();
    is_require_protocal.clear();
    fillFeatureLinks();
}

// Missing arguments are tolerated: the panel opens with nil values, the numeric checks run with 0,
// and the tab check answers false unless its first argument is text.
void EquipCtrl::fillFeatureLinks() {
    FeatureLinks::fill("EquipCtrl.openPanelByName", [this](const base::Args& a) {
        openPanelByName(a.size() > 0 ? a[0] : Value(), a.size() > 1 ? a[1] : Value());
        return Value();
    });
    FeatureLinks::fill("EquipCalculate.checkAllEquip", [](const base::Args& a) {
        return Value(EquipCalculate::checkAllEquip(a.empty() ? 0 : a[0].toInt()));
    });
    FeatureLinks::fill("EquipCalculate.checkIsUpdateLianshen", [](const base::Args& a) {
        return Value(EquipCalculate::checkIsUpdateLianshen(a.empty() ? 0 : a[0].toInt()));
    });
    FeatureLinks::fill("EquipCalculate.checkIsInlayJewel", [](const base::Args& a) {
        return Value(EquipCalculate::checkIsInlayJewel(a.empty() ? 0 : a[0].toInt()));
    });
    FeatureLinks::fill("EquipCalculate.isOpenTabByLev", [](const base::Args& a) {
        return Value(!a.empty() && a[0].isText() && EquipCalculate::isOpenTabByLev(a[0].toText()));
    });
}

// One name serves both calls, since the registered number and the handler meet through it: 10519
// becomes "hander_10519". A new answer needs its own bind line here besides its method.
void EquipCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, void (EquipCtrl::*fn)(const Value&)) {
        const std::string name = "hander_" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(10519, &EquipCtrl::hander_10519);
    bind(10520, &EquipCtrl::hander_10520);
    bind(10521, &EquipCtrl::hander_10521);
    bind(10522, &EquipCtrl::hander_10522);
    bind(10523, &EquipCtrl::hander_10523);
    bind(10524, &EquipCtrl::hander_10524);
    bind(10529, &EquipCtrl::hander_10529);
    bind(10530, &EquipCtrl::hander_10530);
    bind(10531, &EquipCtrl::hander_10531);
    bind(10532, &EquipCtrl::hander_10532);
    bind(10541, &EquipCtrl::hander_10541);
    bind(10558, &EquipCtrl::hander_10558);
    bind(10560, &EquipCtrl::hander_10560);
}

// ---- windows

std::shared_ptr<EquipPanel> EquipCtrl::getMainPanel() {
    if (!main_panel) main_panel = EquipPanel::New(*this);
    return main_panel;
}

void EquipCtrl::closeMainPanel() {
    if (main_panel && main_panel->isOpen()) main_panel->close();
}

void EquipCtrl::openPanelByName(const Value& tab, const Value& itemId) {
    // No tab (or an empty one) lets the forge choose its first tab.
    std::optional<std::string> tabName;
    if (tab.isText() && !tab.toText().empty()) tabName = tab.toText();
    std::optional<int64_t> id;
    // Only a number selects an item. 0 counts as a number and is passed on as an id, whereas nil
    // passes no id.
    if (itemId.isNumber()) id = itemId.toInt();
    forgeRules().openPanelByName(tabName, id);
}

// Takes ownership and destroys the rules set before, so a reference obtained from forgeRules()
// must not be kept across this call. Passing null brings back the defaults.
void EquipCtrl::setForgeRules(std::unique_ptr<EquipForgeRules> rules) {
    forgeRules_ = std::move(rules);
}

// The shared fallback object lets callers use the result without a null test: until rules are set,
// questions answer false or 0 and opening the panel does nothing.
EquipForgeRules& EquipCtrl::forgeRules() const {
    static EquipForgeRules none;
    return forgeRules_ ? *forgeRules_ : none;
}

// ---- requests

void EquipCtrl::sender10519(int64_t bagCode, int64_t itemId, int64_t state) {
    sendRequest(10519,
                {{"bag_code", Value(bagCode)}, {"eqm_item_id", Value(itemId)}, {"state", state}});
}

void EquipCtrl::sender10520(int64_t bagCode, int64_t itemId, int64_t count, int64_t state) {
    sendRequest(10520, {{"bag_code", Value(bagCode)},
                        {"eqm_item_id", Value(itemId)},
                        {"count", Value(count)},
                        {"state", Value(state)}});
}

void EquipCtrl::sender10521(int64_t bagCode, int64_t itemId, int64_t jewelItemId) {
    sendRequest(10521, {{"bag_code", Value(bagCode)},
                        {"eqm_item_id", Value(itemId)},
                        {"jewel_item_id", Value(jewelItemId)}});
}

void EquipCtrl::sender10522(int64_t bagCode, int64_t itemId, int64_t pos) {
    sendRequest(10522,
                {{"bag_code", Value(bagCode)}, {"eqm_item_id", Value(itemId)}, {"pos", pos}});
}

void EquipCtrl::sender10523(int64_t itemBid, int64_t goldState, int64_t allState) {
    sendRequest(10523, {{"item_bid", Value(itemBid)},
                        {"gold_state", Value(goldState)},
                        {"all_state", Value(allState)}});
}

void EquipCtrl::sender10524(int64_t itemBid, int64_t allState) {
    sendRequest(10524, {{"item_bid", Value(itemBid)}, {"all_state", Value(allState)}});
}

// This request names its bag code_bag, not bag_code as its neighbours do, and updateEquipXilian
// reads the answer by the same key, so the two spellings can't be swapped.
void EquipCtrl::sender_10529(int64_t bagCode, int64_t itemId, int64_t state) {
    sendRequest(10529,
                {{"code_bag", Value(bagCode)}, {"eqm_item_id", Value(itemId)}, {"state", state}});
}

void EquipCtrl::sender10530(int64_t bagCode, int64_t itemId, int64_t jewelPos, int64_t state) {
    sendRequest(10530, {{"bag_code", Value(bagCode)},
                        {"eqm_item_id", Value(itemId)},
                        {"jewel_pos", Value(jewelPos)},
                        {"state", Value(state)}});
}

void EquipCtrl::sender10531(const Value& itemList) {
    sendRequest(10531, {{"item_list", itemList.isTable() ? itemList : Value::table()}});
}

// The tab and item id stay in the queue entry because the answer brings neither back; hander_10532
// puts them into the event. The ticket lets a screen with several quotes under way tell which
// answer is its own.
std::optional<EquipCtrl::Ticket> EquipCtrl::sender_10532(const Value& tab, int64_t itemId) {
    const QuoteTarget target = quoteTarget(tab);
    return quotes_10532.send({tab, itemId}, {{"bag_code", Value(target.bag)},
                                             {"type", Value(target.type)},
                                             {"item_id", Value(itemId)}});
}

void EquipCtrl::sender_10541(int64_t bagCode, int64_t itemId, int64_t state) {
    sendRequest(10541,
                {{"bag_code", Value(bagCode)}, {"eqm_item_id", Value(itemId)}, {"state", state}});
}

void EquipCtrl::sender_10558() {
    is_require_protocal.send(true);
}

// Copies just the id of each entry, keeping order and duplicates, so the list sent and the ids
// remembered match one to one: entries 101, 205, 101 give a list with keys 1 to 3. Arguments that
// are no table give an empty list, which is still handed to the queue for sending.
std::optional<EquipCtrl::Ticket> EquipCtrl::sender_10560(const Value& args) {
    std::vector<int64_t> ids;
    Value list = Value::table();
    for (int64_t i = 1; args.isTable() && i <= args.size(); ++i) {
        const int64_t id = args[i]["id"].toInt();
        ids.push_back(id);
        Value entry = Value::table();
        entry.set("id", Value(id));
        list.set(static_cast<int64_t>(ids.size()), entry);
    }
    return quotes_10560.send(std::move(ids), {{"args", list}});
}

// ---- answers

void EquipCtrl::hander_10519(const Value& msg) {
    // Success needs no event here, as updateEquipStrengtnLev fires its own. A failure changes no
    // record and fires FAIL_EQUIP_STRENGTH instead, and the server's text is shown either way.
    if (answerSucceeded(msg)) {
        data->updateEquipStrengtnLev(msg);
        playCommonEffect(kSoundOk);
    } else {
        fire(EquipEvents::FAIL_EQUIP_STRENGTH, {msg["bag_code"], msg["eqm_item_id"]});
        playCommonEffect(kSoundStrengthFail);
    }
    showAnswerMsg(msg);
}

void EquipCtrl::hander_10520(const Value& msg) {
    if (answerSucceeded(msg)) data->updateEquipRefine(msg);
    showAnswerMsg(msg);
}

void EquipCtrl::hander_10521(const Value& msg) {
    if (answerSucceeded(msg)) {
        const int64_t bag = msg["bag_code"].toInt();
        const int64_t id = msg["eqm_item_id"].toInt();
        data->recountHeroAttribute(bag, id);
        fire(EquipEvents::EQUIP_INLAY_SUCCESS, {Value(bag), Value(id), msg["pos"]});
        fire(PartnerEquipTipsEvent::XIANGQIAN_TIPS, {msg["pos"]});
        playCommonEffect(kSoundOk);
    }
    showAnswerMsg(msg);
}

void EquipCtrl::hander_10522(const Value& msg) {
    // A refusal shows the server's text and stops. Success shows a fixed line in its place, so the
    // two never appear together.
    if (!answerSucceeded(msg)) {
        showAnswerMsg(msg);
        return;
    }
    const int64_t bag = msg["bag_code"].toInt();
    const int64_t id = msg["eqm_item_id"].toInt();
    data->recountHeroAttribute(bag, id);
    fire(EquipEvents::JEWEL_REMOVE_SUCCESS, {Value(bag), Value(id)});
    fire(PartnerEquipTipsEvent::XIANGQIAN_TIPS);
    common::message2(std::string(kRemoved));
}

// Success isn't tested: both checks and the refresh run after a refused compose as well, and the
// server's text comes last.
void EquipCtrl::hander_10523(const Value& msg) {
    EquipCalculate::isDecomposeOK();
    EquipCalculate::isCompositeOK();
    fire(EquipFuseComposeEvent::REFRESH_DATA);
    showAnswerMsg(msg);
}

void EquipCtrl::hander_10524(const Value& msg) {
    EquipCalculate::isCompositeOK();
    EquipCalculate::isDecomposeOK();
    fire(EquipFuseComposeEvent::REFRESH_DATA);
    showAnswerMsg(msg);
}

void EquipCtrl::hander_10529(const Value& msg) {
    if (answerSucceeded(msg)) {
        data->updateEquipXilian(msg);
        playCommonEffect(kSoundOk);
    }
    showAnswerMsg(msg);
}

void EquipCtrl::hander_10530(const Value& msg) {
    if (answerSucceeded(msg)) {
        fire(EquipEvents::JEWEL_UPDATE_LEV,
             {msg["bag_code"], msg["eqm_item_id"], msg["jewel_pos"], msg["jewel_bid"]});
        playCommonEffect(kSoundOk);
    }
    // Stands outside the success test, so the tips hear about a refused level-up too, unlike the
    // listeners of JEWEL_UPDATE_LEV.
    fire(PartnerEquipTipsEvent::XIANGQIAN_TIPS, {msg["jewel_pos"]});
    showAnswerMsg(msg);
}

void EquipCtrl::hander_10531(const Value& msg) {
    fire(PartnerEquipTipsEvent::COST, {msg["item_coin"]});
}

void EquipCtrl::hander_10532(const Value& msg) {
    // The answer names nothing: it is the oldest request's.
    const auto asked = quotes_10532.take();
    if (!asked) return;
    const Value assets = msg["assets_list"].isTable() ? msg["assets_list"] : Value::table();
    fire(EquipEvents::EQUIP_GOLD_MATRIAL,
         {Value(msg["val"].toInt()), asked->what.tab, assets, Value(asked->what.itemId),
          Value(static_cast<int64_t>(asked->ticket))});
}

void EquipCtrl::hander_10541(const Value& msg) {
    if (!answerSucceeded(msg)) {
        showAnswerMsg(msg);
        return;
    }
    data->updateEquipLianshen(msg);
    common::message2(std::string(kLianshenOk));
    playCommonEffect(kSoundOk);
}

void EquipCtrl::hander_10558(const Value& msg) {
    // Stored before the queue is looked at, because the server also sends these levels unasked:
    // with no request waiting, the data is updated but GET_XILIXN_TAO is not fired.
    data->setEquipXilianTao({msg["suit_lev"].toInt(), msg["next_suit_lev"].toInt()});
    if (is_require_protocal.empty() || !is_require_protocal.take()) return;
    fire(EquipEvents::GET_XILIXN_TAO);
}

void EquipCtrl::hander_10560(const Value& msg) {
    const Value prices = msg["args"].isTable() ? msg["args"] : Value::table();
    // The answer names its items: it is the oldest request that asked one of them (earlier
    // ones were passed over), else, naming none, the oldest.
    const auto asks = [&prices](const std::vector<int64_t>& ids) {
        for (const Value& price : prices.elements())
            if (std::find(ids.begin(), ids.end(), price["id"].toInt(0)) != ids.end()) return true;
        return false;
    };
    // The fallback matters for an answer without prices: it still closes the oldest request, and
    // the asker gets its event with an empty price table instead of waiting on.
    const auto asked = quotes_10560.waits(asks) ? quotes_10560.take(asks) : quotes_10560.take();
    if (!asked) return;
    // Each asked id takes at most one price; a price for an id not asked is dropped.
    std::vector<int64_t> open = asked->what;
    Value kept = Value::table();
    for (const Value& price : prices.elements()) {
        const auto at = std::find(open.begin(), open.end(), price["id"].toInt(0));
        if (at == open.end()) {
            engine::logWarning("10560: a price for item %lld, not asked, is dropped",
                               static_cast<long long>(price["id"].toInt(0)));
            continue;
        }
        open.erase(at);
        kept.append(price);
    }
    Value ids = Value::table();
    // All asked ids go out, priced or not, moved from the vector's 0-based places to keys from 1.
    // Comparing them with the kept prices shows a listener what got no price.
    for (size_t i = 0; i < asked->what.size(); ++i)
        ids.set(static_cast<int64_t>(i + 1), Value(asked->what[i]));
    fire(EquipEvents::GET_GOODS_PRICE, {kept, ids, Value(static_cast<int64_t>(asked->ticket))});
}

}  // namespace game
