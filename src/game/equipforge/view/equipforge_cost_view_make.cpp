// The make button of the cost strip: its label, cooldown, checks and the request of each
// operation, with the confirmations they ask.

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/forge_tables.h"
#include "config/intensify_tables.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_cost_view_parts.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;
using namespace forge_cost;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

constexpr double kCooldown = 0.3;
constexpr const char* kTooOftenText = "少侠稍事休息，操作太过频繁";
constexpr const char* kFullText = "已满级！";
// The inherit-charm question of the level-up: its day key and its button without the charm.
constexpr const char* kLevUpCharmKey = "equipforge_update_lev";
constexpr const char* kWithoutCharm = "直接升级";
// A make touched before its quotes came, and a question whose count or price changed since.
constexpr const char* kNotQuoted = ShortfallQuote::kNotQuoted;
constexpr const char* kCountChanged = ShortfallQuote::kMaterialChanged;
constexpr const char* kItemChanged = ShortfallQuote::kItemChanged;

struct ButtonWord {
    const char* (*tab)();
    const char* word;
};
constexpr ButtonWord kWords[] = {
    {tabUpdateLev, "升级"},
    {tabStrengthen, "强化"},
    {tabRecast, "重铸"},
    {tabQuality, "炼神"},
    {tabStar, "升星"},
    {tabResonance, "聚灵"},
    {tabBreach, "突破"},
    {tabArtifactUpdateLev, "升阶"},
    {tabArtifactStrength, "强化"},
    {tabArtifactExtends, "继承"},
    {tabArtifactResolve, "分解"},
    {tabArtifactBreach, "突破"},
};

std::string wordOf(const std::string& tab) {
    for (const ButtonWord& w : kWords)
        if (tab == w.tab()) return w.word;
    return "";
}

// The operation a quote prices, as a number the quote can carry.
int64_t tabNumber(const std::string& tab) {
    for (size_t i = 0; i < std::size(kWords); ++i)
        if (tab == kWords[i].tab()) return static_cast<int64_t>(i + 1);
    return 0;
}

// The operations whose shortages are bought with gold as part of the request.
bool buysShortages(const std::string& tab) {
    return tab == tabStrengthen() || tab == tabUpdateLev() || tab == tabRecast() ||
           tab == tabArtifactStrength();
}

// What a buying request buys: the item and each material short with its shortfall.
PaidRequests::Goods purchaseGoods(int64_t id, const Value& shortages) {
    PaidRequests::Goods goods{id};
    for (const Value& shortage : shortages.elements()) {
        goods.push_back(shortage["item_bid"].toInt(0));
        goods.push_back(shortage["count"].toInt(0));
    }
    return goods;
}

// How a strengthen, level-up or recast goes. With something counted short (`shortage`) it goes
// with state 1, so the server buys the shortfall at the quote the player was shown: a purchase
// waits for its answer per item and what it buys, and one quoted at 0 is a tap quoted at 0 that
// waits the same way. With nothing counted short it goes with state 0 and the server buys
// nothing: the count may be stale (an earlier attempt's materials not yet taken off), and what
// it would buy was never priced; the make button's own guard holds.
void sendMaking(bool shortage, bool paid, uint32_t number, const PaidRequests::Goods& goods,
                const std::function<void(int64_t state)>& send) {
    const int64_t state = shortage ? 1 : 0;
    const auto sender = [&send, state] {
        send(state);
        return true;
    };
    if (!shortage)
        PaidRequests::getInstance().runUnpaid(number, sender);
    else if (paid)
        PaidRequests::getInstance().run(number, goods, sender);
    else
        PaidRequests::getInstance().runFree(number, goods, sender);
}

int64_t artifactBag(int64_t heroBid) {
    return heroBid > 0 ? Bag_Code::HERO_EQUIP : Bag_Code::PARTNER_ARTIFACT;
}

// id, bid, intensify_lev and hero_bid of an artifact given as a record or a wrapped GoodsVo.
struct Artifact {
    int64_t id = 0, bid = 0, lev = 0, heroBid = 0;
};
Artifact artifactOf(const Value& v) {
    if (const auto* vo = common::GoodsVo::of(v))
        return {vo->id, vo->bid, vo->intensify_lev, vo->hero_bid};
    return {v["id"].toInt(0), v["bid"].toInt(0), v["intensify_lev"].toInt(0),
            v["hero_bid"].toInt(0)};
}

std::string artifactColour(int64_t bid) {
    return itemRow(bid).isTable() ? qualityColourText(bid) : qualityColourText(0);
}

}  // namespace

void EquipForgeCostView::showBtnLabel() {
    make_btn->setBtnLabel(wordOf(type));
    gold_value.reset();
    if (!equip_vo || lev_less.size() == 0) return;
    const bool asks = type == tabStrengthen() || type == tabUpdateLev() || type == tabRecast() ||
                      type == tabStar() ||
                      (type == tabArtifactStrength() && equip_vo->hero_bid > 0);
    if (!asks) return;
    gold_asked_.reset();
    if (const auto ticket = sendGoldQuote(type, equip_vo->id))
        gold_asked_ = Asked{*ticket, refill_serial_, type, equip_vo->id};
}

void EquipForgeCostView::registerEvents() {
    std::weak_ptr<EquipForgeCostView> weak = weak_from_this();
    make_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        auto self = weak.lock();
        if (!self || self->deleted_) return;
        if (!self->is_cooling) {
            if (self->type == tabArtifactResolve())
                self->clickArtifactReslove();
            else
                self->onMakeBtnTouch();
            // After the action: a refill it made (a recount of the bag) ends no cooldown of
            // its own touch.
            self->is_cooling = true;
        } else {
            common::message2(kTooOftenText);
        }
        // On the strip's root: the button's own press feedback stops the actions of its nodes.
        if (self->deleted_ || !self->root_wnd) return;
        common::delayRun(self->root_wnd, kCooldown, [weak] {
            if (auto strip = weak.lock()) strip->is_cooling = false;
        });
    });
    bindEvents();
    auto& bus = services::GlobalEvent::getInstance();
    // The bag changes under the strip (a push, the bags a relogin brings), and a question whose
    // shortfall or price changed comes again at the new price.
    shortfall_ = ShortfallQuote::New(ShortfallQuote::hooksOf(
        weak, &EquipForgeCostView::onBagChanged, &EquipForgeCostView::requote,
        &EquipForgeCostView::onMakeBtnTouch, &EquipForgeCostView::whyChanged, kItemChanged));
    // Bound after the strip's own handlers: the answer is taken by then.
    for (const char* answered : {evtGoldQuote(), evtPriceQuote()})
        make_events_.push_back(bus.Bind(answered, [weak](const services::EventArgs&) {
            if (auto self = weak.lock()) self->askAgainIfQuoted();
        }));
}

void EquipForgeCostView::onBagChanged(int64_t bag) {
    // The worn items' own bags hold no materials.
    if (deleted_ || !equip_vo) return;
    if (bag == Bag_Code::ROLE_EQUIP || bag == Bag_Code::HERO_EQUIP) return;
    if (question_in_ != refill_serial_) {
        bag_changed_in_ = refill_serial_;
        return;
    }
    // Counted again from the bag while the question is open: its tap buys only while the count
    // it priced holds.
    recount();
    question_in_ = refill_serial_;
}

bool EquipForgeCostView::recount() {
    const PaidRequests::Goods before = purchaseGoods(equip_vo->id, lev_less);
    const std::optional<int32_t> gold = gold_value;
    const Value priced = priced_;
    setDataVo(equip_vo, type);
    if (!equip_vo || purchaseGoods(equip_vo->id, lev_less) != before) return true;
    // Nothing it priced changed (another item came or went): its quotes still hold, the prices
    // under the cells stay shown, and the quotes the refill asked again replace them when they
    // come.
    gold_value = gold;
    if (priced.isTable()) {
        priced_ = priced;
        costGoodsItemAssets(priced);
    }
    return false;
}

bool EquipForgeCostView::refillIfBagChanged() {
    if (bag_changed_in_ != refill_serial_ || !equip_vo) return false;
    const int64_t id = equip_vo->id;
    const bool changed = recount();
    engine::logWarning("forge cost: the bag changed since item %lld was counted; %s",
                       static_cast<long long>(id),
                       changed ? "its count changed" : "its count held");
    if (!changed) return false;
    common::message(kCountChanged);
    if (buysShortages(type) && lev_less.size() > 0 && shortfall_) {
        question_for_ = std::make_pair(equip_vo->id, type);
        shortfall_->askAgain();
    }
    return true;
}

std::optional<PaidRequests::Quote> EquipForgeCostView::quoteNow() const {
    if (deleted_ || !equip_vo || !gold_value) return std::nullopt;
    // What the question priced: the operation, the item and each shortfall, at the gold quoted.
    PaidRequests::Goods goods = purchaseGoods(equip_vo->id, lev_less);
    goods.push_back(tabNumber(type));
    return PaidRequests::Quote{*gold_value, std::move(goods)};
}

const char* EquipForgeCostView::whyChanged() const {
    const bool shown = !deleted_ && equip_vo && equip_vo->id == question_for_.first &&
                       type == question_for_.second;
    return shown ? kCountChanged : kItemChanged;
}

bool EquipForgeCostView::requote() {
    question_in_.reset();  // answered
    if (deleted_ || !equip_vo || equip_vo->id != question_for_.first ||
        type != question_for_.second)
        return false;
    // The bag changed since the fill that replaced the question's: counted from the bag now.
    if (bag_changed_in_ == refill_serial_) setDataVo(equip_vo, type);
    if (!buysShortages(type) || lev_less.size() == 0) return false;  // the next touch buys nothing
    // The refill asked both quotes already, unless they came.
    askAgainIfQuoted();
    return true;
}

void EquipForgeCostView::askAgainIfQuoted() {
    if (!shortfall_ || !shortfall_->asksAgain() || deleted_) return;
    if (!equip_vo || equip_vo->id != question_for_.first || type != question_for_.second) {
        shortfall_->cancelAgain();
        return;
    }
    if (!gold_value || !allotment_ready_) return;
    shortfall_->quoted();
}

void EquipForgeCostView::onMakeBtnTouch() {
    if (!equip_vo) return;
    const Value row = itemRow(equip_vo->bid);
    if (!row.isTable()) return;
    const int64_t lev = row["lev"].toInt(0);
    if (const auto floor = levelFloor(type); floor && lev < floor->first) {
        common::message2(common::tipsFormat(
            "装备达到<div fontcolor=%s>%s级</div>可%s装备！",
            {Value(colourText(kGreen)), Value(floor->first), Value(wordOf(type))}));
        return;
    }
    if (type == tabUpdateLev()) {
        const Step step = nextLevel(equip_vo);
        if (!step.ok()) {
            common::message2(kFullText);
            return;
        }
        const Value next = itemRow(step.next->bid);
        if (next.isTable() && roleNumber("lev") < next["lev"].toInt(0)) {
            common::message2(common::tipsFormat("角色达到<div fontcolor=%s>%s级</div>可升级装备！",
                                                {Value(colourText(kGreen)), next["lev"]}));
            return;
        }
    }
    if (type == tabStar()) {
        const StarState star = starState(equip_vo);
        if (isLevLimit(star.state)) {
            common::message2("已达当前装备等级星级上限，请提升装备等级！");
            return;
        }
        if (isFullLev(star.state)) {
            common::message2(kFullText);
            return;
        }
    }
    if (type == tabStrengthen()) {
        const Step step = nextStrength(equip_vo);
        if (isFullLev(step.state)) {
            const int64_t nextBand = band(lev) + 10;
            if (config::ForgeTables::intensifyLimit(nextBand).isTable()) {
                const int64_t id = equip_vo->id;
                common::CommonAlert::showLeftApply(
                    common::StringFormat(
                        "<div fontcolor={1}>{0}级</div>装备方可继续强化，立即前去升级装备？",
                        {Value(nextBand), Value(colourText(kGreen))}),
                    std::string("取消"),
                    [id](common::CommonAlert&) { openForge(tabUpdateLev(), id); },
                    std::string("确定"), {}, common::CommonAlert::type::rich);
            } else {
                common::message2("已达强化上限！");
            }
            return;
        }
    }

    const std::weak_ptr<EquipForgeCostView> weak = weak_from_this();
    const auto makeStep = [weak] {
        auto self = weak.lock();
        if (!self || self->deleted_) {
            engine::logWarning("forge cost: the strip of the question is gone");
            common::message(kItemChanged);
            return;
        }
        self->question_in_.reset();  // answered
        self->runMakeStep();
    };
    // A strip that cannot ask the quotes (an artifact not worn) sends nothing that buys.
    const bool quoted = type != tabArtifactStrength() || equip_vo->hero_bid > 0;
    if (buysShortages(type) && quoted && lev_less.size() > 0) {
        if (refillIfBagChanged()) {
            // Counted again: its question comes once the new count's quotes came.
        } else if (!gold_value || !allotment_ready_) {
            // Nothing that spends gold goes out before its price was shown: ask again.
            engine::logWarning("forge cost: make touched before the quotes of item %lld came",
                               static_cast<long long>(equip_vo->id));
            common::message(kNotQuoted);
            showBtnLabel();
            requirePriceProtocal();
            showTipsWithSources(lev_less[1]["item_bid"].toInt(0));
        } else {
            const Value list = purchaseList();
            if (list.size() > 0 && shortfall_) {
                // The purchase was agreed for the row, the shortfall it counted and the gold it
                // showed; a refilled strip (another item or tab, a bag change) or another price
                // buys nothing, says so and asks again.
                question_for_ = std::make_pair(equip_vo->id, type);
                const auto now = [weak] {
                    const auto self = weak.lock();
                    return self ? self->quoteNow() : std::nullopt;
                };
                const PaidRequests::Quote shown =
                    quoteNow().value_or(PaidRequests::Quote{*gold_value, {}});
                if (shortfall_->ask({list, {}, "equip_cost_less_view" + type, shown}, now,
                                    [makeStep](const PaidRequests::Quote&) { makeStep(); }))
                    question_in_ = refill_serial_;
            } else {
                makeStep();
            }
        }
    } else {
        makeStep();
    }
    if (type == tabStrengthen() &&
        base::FeatureLinks::call("GuiderCtrl.getStrengthEqId", {}).toInt(-1) == equip_vo->id)
        base::FeatureLinks::call("GuiderCtrl.setStrengthEqId", {});
}

void EquipForgeCostView::runMakeStep() {
    if (!equip_vo) return;
    const Value list = listOfType();
    const Value first = list[1];
    int64_t code = kCoin;
    int64_t amount = first["num"].toInt(0);
    if (type == tabStar()) {
        code = kCoupon;
    } else if (type == tabArtifactExtends()) {
        const int64_t shown = first["bid"].toInt(0);
        code = shown == kArtifactPointItem ? kArtifactPoint
               : shown == kCouponItem      ? kCoupon
                                           : kCoin;
    } else if (type == tabBreach() || type == tabArtifactBreach()) {
        amount = 0;
        for (const Value& entry : list.elements()) {
            if (!entry["isAssets"].truthy()) continue;
            code = entry["assetsCode"].toInt(kCoin);
            amount = entry["num"].toInt(0);
            if (!common::isMoneyIn(code, Value(amount))) return;
        }
    } else if (!(type == tabStrengthen() || type == tabUpdateLev() || type == tabRecast() ||
                 type == tabQuality() || type == tabResonance() || type == tabArtifactStrength() ||
                 type == tabArtifactUpdateLev())) {
        amount = 0;
    }
    if (!common::isMoneyIn(code, Value(amount))) return;

    if (buysShortages(type)) {
        if (common::isMoneyIn(kGold, Value(static_cast<int64_t>(gold_value.value_or(0)))))
            makeBuy();
        return;
    }
    const bool tipsOnShort = type == tabStar() || type == tabQuality() || type == tabBreach() ||
                             type == tabArtifactUpdateLev() || type == tabArtifactExtends() ||
                             type == tabArtifactBreach();
    if (tipsOnShort && lev_less.size() > 0) {
        const int64_t bid = type == tabStar() || type == tabQuality()
                                ? list[2]["bid"].toInt(0)
                                : lev_less[1]["item_bid"].toInt(0);
        showTipsWithSources(bid);
        return;
    }
    makeBuy();
}

void EquipForgeCostView::makeBuy() {
    if (!equip_vo) return;
    const int64_t id = equip_vo->id;
    const bool worn = equip_vo->hero_bid > 0;
    if (type == tabStrengthen()) {
        clickStrengthBtn();
    } else if (type == tabArtifactStrength()) {
        if (worn)
            clickPartnerStrengthBtn();
        else
            common::message2("神器穿戴后才可进行强化！");
    } else if (type == tabArtifactUpdateLev()) {
        if (worn)
            sendArtifactAdvance(Bag_Code::HERO_EQUIP, id);
        else
            common::message2("神器穿戴后才可进行升阶！");
    } else if (type == tabArtifactExtends()) {
        artifactStrengthMove();
    } else if (type == tabUpdateLev()) {
        clickUpdateLevBtn();
    } else if (type == tabRecast()) {
        sendMaking(buysShortage(), buysWithGold(), 17704, purchaseGoods(id, lev_less),
                   [id](int64_t state) { sendRecast(Bag_Code::ROLE_EQUIP, id, state); });
    } else if (type == tabQuality()) {
        sendLianshen(Bag_Code::ROLE_EQUIP, id);
    } else if (type == tabStar()) {
        sendStar(id);
    } else if (type == tabResonance()) {
        clickResonanceBtn();
    } else if (type == tabBreach()) {
        sendBreach(Bag_Code::ROLE_EQUIP, id);
    } else if (type == tabArtifactBreach()) {
        if (worn)
            sendBreach(Bag_Code::HERO_EQUIP, id);
        else
            common::message2("神器穿戴后才可进行突破！");
    }
}

void EquipForgeCostView::sendStrengthOf(const Value& list, int64_t bag) {
    if (!equip_vo || list.size() == 0) return;
    const Value lucky = lucky_index_ > 0 ? list[lucky_index_] : Value();
    const Value charm = charm_index_ > 0 ? list[charm_index_] : Value();
    const int64_t id = equip_vo->id;
    sendMaking(buysShortage(), buysWithGold(), 17700, purchaseGoods(id, lev_less),
               [bag, id, charm, lucky](int64_t state) {
                   sendStrength(bag, id, charm["is_add"].toInt(0), lucky["is_add"].toInt(0),
                                lucky["add_num"].toInt(0), state);
               });
}

bool EquipForgeCostView::buysShortage() const {
    return buysShortages(type) && lev_less.size() > 0;
}

bool EquipForgeCostView::buysWithGold() const {
    return buysShortage() && gold_value.value_or(0) > 0;
}

void EquipForgeCostView::clickStrengthBtn() {
    sendStrengthOf(strength_matrials, Bag_Code::ROLE_EQUIP);
}

void EquipForgeCostView::clickPartnerStrengthBtn() {
    sendStrengthOf(hero_strength_matrials, Bag_Code::HERO_EQUIP);
}

void EquipForgeCostView::clickUpdateLevBtn() {
    if (!equip_vo) return;
    if (!is_extend_fu || had_use_jicheng) {
        sendLevelUp(had_use_jicheng ? 1 : 0);
        return;
    }
    const Step step = nextLevel(equip_vo);
    if (!step.ok()) return;
    const int64_t after = intensifyLevAfterLevUp(equip_vo, step.next);
    // Nothing to lose: the level-up keeps (or raises) the strengthen level.
    if (after >= equip_vo->intensify_lev) {
        sendLevelUp(0);
        return;
    }
    const Value charm = lev_matrials[lev_matrials.size()];
    const bool enough = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(
                            charm["bid"].toInt(0)) >= charm["num"].toInt(0);
    // Ticked today: the level-up the player chose then is chosen again, while it can be.
    if (common::CommonAlert::unpaidTickIsToday(kLevUpCharmKey)) {
        const std::optional<int64_t> choice = EquipForgeCtrl::getInstance().getLevUpChoice();
        if (choice == 0) {
            sendLevelUp(0);
            return;
        }
        if (choice == 1 && enough) {
            had_use_jicheng = true;
            sendLevelUp(1);
            return;
        }
    }
    askLevUpCharm(charm["bid"].toInt(0), enough, after);
}

void EquipForgeCostView::askLevUpCharm(int64_t charmBid, bool enough, int64_t after) {
    std::string text =
        common::tipsFormat("放入<div fontcolor=%s>%s</div>后，装备升级时强化等级不会下降哦~",
                           {Value(qualityColourText(charmBid)), Value(itemName(charmBid))});
    if (!enough)
        text = common::tipsFormat("%s (<div fontcolor=%s>数量不足前去商城购买</div>)",
                                  {Value(text), Value(colourText(kGoldColour))});
    text = common::tipsFormat(
        "%s\n直接升级，强化等级将由<div fontcolor=%s>+%s</div>降为<div fontcolor=%s>+%s</div>",
        {Value(text), Value(colourText(kRed)), Value(equip_vo->intensify_lev),
         Value(colourText(kRed)), Value(after)});

    std::weak_ptr<EquipForgeCostView> weak = weak_from_this();
    const uint64_t serial = refill_serial_;
    // A choice made with the day box ticked is made again for the rest of the day.
    const auto remember = [](std::optional<int64_t> flag) {
        EquipForgeCtrl::getInstance().setLevUpChoice(
            common::CommonAlert::unpaidTickIsToday(kLevUpCharmKey) ? flag : std::nullopt);
    };
    const auto levelUp = [weak, serial, remember](int64_t flag) {
        remember(flag);
        auto self = weak.lock();
        if (!self || self->deleted_ || self->refill_serial_ != serial) return;
        if (flag == 1) self->had_use_jicheng = true;
        self->sendLevelUp(flag);
    };
    const common::CommonAlert::Callback withoutCharm = [levelUp](common::CommonAlert&) {
        levelUp(0);
    };
    const common::CommonAlert::Callback withCharm = [levelUp, remember, enough,
                                                     charmBid](common::CommonAlert&) {
        if (enough) {
            levelUp(1);
            return;
        }
        remember(std::nullopt);
        base::FeatureLinks::call("ShopCtrl.openView", {Value("NORMAL"), Value(), Value(charmBid)});
    };
    // A touch outside or the close button only closes the question.
    const common::CommonAlert::Callback dismissed = [](common::CommonAlert&) {};
    const std::string confirm = enough ? "升级" : "购买";
    if (common::CommonAlert::unpaidTickIsToday(kLevUpCharmKey)) {
        // Ticked without a level-up it can repeat: asked again, without the box.
        common::CommonAlert::showLeftApply(text, std::string(kWithoutCharm), withCharm, confirm,
                                           withoutCharm, common::CommonAlert::type::rich,
                                           dismissed);
        return;
    }
    common::CommonAlert::showUnpaidCheckApply(text, std::string(kWithoutCharm), withoutCharm,
                                              confirm, withCharm, common::CommonAlert::type::rich,
                                              dismissed, kLevUpCharmKey);
}

void EquipForgeCostView::sendLevelUp(int64_t flag) {
    using common::GoodsVo;
    const int64_t id = equip_vo->id;
    const bool unsaved =
        equip_vo->getAttrExtByCode(GoodsVo::AttrExt::extract_rate_cache) != 0 ||
        equip_vo->getAttrExtByCode(GoodsVo::AttrExt::xilian_skill_cache) != 0 ||
        equip_vo->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr_cache).size() > 0;
    const bool shortage = buysShortage();
    const bool buying = buysWithGold();
    const PaidRequests::Goods goods = purchaseGoods(id, lev_less);
    const auto levelUp = [id, flag](int64_t state) {
        forge_cost::sendLevelUp(Bag_Code::ROLE_EQUIP, id, flag, state);
    };
    if (!unsaved) {
        sendMaking(shortage, buying, 17703, goods, levelUp);
        return;
    }
    // The player agrees to lose the unsaved roll: it is not saved first.
    common::CommonAlert::showLeftApply(
        "该装备未保存重铸属性，升级后将丢失，是否继续升级？", std::string("取消"),
        [shortage, buying, goods, levelUp](common::CommonAlert&) {
            sendMaking(shortage, buying, 17703, goods, levelUp);
        },
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

void EquipForgeCostView::clickResonanceBtn() {
    if (!equip_vo) return;
    const Value stone = resonance_matrials[2];
    if (stone["bid"].isNil()) {
        common::message2("请选择五行石！");
        openResonancePicker();
        return;
    }
    const Value row = resonance_config[equip_vo->id];
    if (!row.isTable()) return;
    if (!common::isMoneyIn(kCoin, row["need_coin"])) return;
    const int64_t bid = designNumber(row["item_bid"]);
    if (BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid) >=
        designNumber(row["item_num"])) {
        sendResonance(equip_vo->id, bid);
        return;
    }
    common::message2(common::StringFormat("<div fontcolor={0}>{1}</div>数量不足！",
                                          {Value(qualityColourText(bid)), Value(itemName(bid))}));
    openResonancePicker();
}

void EquipForgeCostView::artifactStrengthMove() {
    const Value list = ctrl.getCompoundList ? ctrl.getCompoundList() : Value();
    if (!list.isTable() || list.size() != 2) {
        common::message2("需要放入两件伙伴神器方可继承强化等级!");
        return;
    }
    const Artifact first = artifactOf(list[1]);
    const Artifact second = artifactOf(list[2]);
    const Artifact& source = first.lev > second.lev ? first : second;
    const Artifact& target = first.lev > second.lev ? second : first;
    const int64_t bag1 = artifactBag(source.heroBid), id1 = source.id;
    const int64_t bag2 = artifactBag(target.heroBid), id2 = target.id;
    const std::string text = common::StringFormat(
        "继承强化等级后<div fontcolor={0}>{1}</div>的强化等级将降为0，<div "
        "fontcolor={2}>{3}</div>的强化等级将升为{4}，确定进行继承吗？",
        {Value(artifactColour(source.bid)), Value(itemName(source.bid)),
         Value(artifactColour(target.bid)), Value(itemName(target.bid)), Value(source.lev)});
    const auto send = [bag1, id1, bag2, id2] { sendInherit(bag1, id1, bag2, id2); };
    const auto dialog = common::CommonAlert::showUnpaidCheckApply(
        text, std::string("取消"), {}, std::string("确定"),
        [send](common::CommonAlert&) { send(); }, common::CommonAlert::type::rich, {},
        "artifactExtendsTishi");
    if (!dialog) send();
}

void EquipForgeCostView::clickArtifactReslove() {
    if (!equip_vo) {
        common::message2("需要放入伙伴神器后才可进行分解！");
        return;
    }
    const int64_t bag = artifactBag(equip_vo->hero_bid), id = equip_vo->id;
    const int64_t bid = equip_vo->bid;
    const std::string text = common::StringFormat(
        "确定要分解<div "
        "fontcolor={0}>{1}</div>吗，分解后将根据其阶数返还一定的升阶材料和伙伴神器积分",
        {Value(artifactColour(bid)), Value(itemName(bid))});
    const auto send = [bag, id] { sendResolve(bag, id); };
    const auto dialog = common::CommonAlert::showUnpaidCheckApply(
        text, std::string("取消"), {}, std::string("确定"),
        [send](common::CommonAlert&) { send(); }, common::CommonAlert::type::rich, {},
        "artifactResolveTishi");
    if (!dialog) send();
}

engine::Value EquipForgeCostView::listOfType() const {
    if (type == tabStrengthen()) return strength_matrials;
    if (type == tabUpdateLev()) return lev_matrials;
    if (type == tabRecast()) return recast_matrials;
    if (type == tabQuality()) return lianshen_matrials;
    if (type == tabStar()) return star_matrials;
    if (type == tabResonance()) return resonance_matrials;
    if (type == tabBreach()) return breach_matrials;
    if (type == tabArtifactBreach()) return artifact_breach_matrials;
    if (type == tabArtifactStrength()) return hero_strength_matrials;
    if (type == tabArtifactUpdateLev()) return hero_updateLev_matrials;
    if (type == tabArtifactExtends()) return hero_extends_matrials;
    if (type == tabArtifactResolve()) return hero_resolve_matrials;
    return Value();
}

}  // namespace game
