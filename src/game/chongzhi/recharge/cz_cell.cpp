/*
 * Draws one product as a tappable cell and carries its purchase through. build() lays out the
 * common parts, then update() turns ingot products that match a card price into month or permanent
 * cards, and the VIP progress row and activity badges follow from the state it leaves. onTouched()
 * refuses taps that cannot buy, passes the others to the callback and counts them in apply; that
 * count drives the confirming hint and tells the owner of the grid when to call chongzhiHandler().
 * Selecting another cell goes through stopAction(), which puts the count back to zero.
 */
#include "game/chongzhi/recharge/cz_cell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/charge_tables.h"
#include "config/config_color.h"
#include "config/holiday_util_tables.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/activity/activity_ctrl.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/recharge_switches.h"
#include "game/login/denglu_mgr.h"
#include "game/role/role_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/vip/vip_model.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCellW = CZCell::kWidth, kCellH = CZCell::kHeight;
constexpr double kIngotIconScale = 0.8;
// Names the pulse among the icon's actions, so it can be stopped without touching others.
constexpr int kPulseTag = 7301;
constexpr int64_t kVekPic = 45, kPointCardPic = 50;
constexpr double kDaySeconds = 86400;
constexpr double kDailyIconGap = 16;
constexpr double kHintW = 180, kHintH = 40, kHintPad = 24;

using common::module_helpers::palette;

ChongzhiModel& cellModel() {
    return ChongzhiCtrl::getInstance().getModel();
}

// Kinds other than YINBI and TONG fall back to icon 1, the one also used for prices in ingots.
int64_t moneyIconKind(int64_t kind) {
    if (kind == ChongZhiConst::YINBI) return 3;
    if (kind == ChongZhiConst::TONG) return 2;
    return 1;
}

// 600 -> "6", 1299 -> "12.99", 1290 -> "12.9".
std::string moneyText(int64_t cents) {
    // Whole amounts leave here, so the fraction below has a digit other than zero and the trimming
    // loop stops before the point.
    if (cents % 100 == 0) return std::to_string(cents / 100);
    char buf[32];
    // Two digits keep an inner zero: 1205 gives "12.05", not "12.5". llabs keeps a second minus
    // sign out of the fraction.
    std::snprintf(buf, sizeof buf, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(std::llabs(cents % 100)));
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    return s;
}

bool isIosDevice() {
    const auto& p = common::GlobalConstants::getInstance().PLATFORM;
    return p == common::kPlatformIphone || p == common::kPlatformIpad;
}

}  // namespace

// Null data becomes an empty product, so the rest of the cell can use data without testing it.
// owner is a snapshot of the player's gold at creation; the price colour and the shortfall test in
// chongzhiHandler() both use it. build() needs shared_from_this() and so has to wait until
// make_shared has returned.
std::shared_ptr<CZCell> CZCell::create(const engine::NodePtr& parent, const engine::Vec2& position,
                                       ChargeProductPtr data, int64_t kind) {
    auto cell = std::make_shared<CZCell>(Token{});
    cell->data = data ? std::move(data) : std::make_shared<ChargeProduct>();
    cell->type = kind;
    cell->owner = RoleCtrl::getInstance().getSelfRoleVo()["gold"].toInt(0);
    cell->icon_scale = kind == ChongZhiConst::YUANBAO ? kIngotIconScale : 1;
    cell->build(parent, position);
    return cell;
}

bool CZCell::isIngot() const {
    return type == ChongZhiConst::YUANBAO;
}

void CZCell::build(const engine::NodePtr& parent, const engine::Vec2& position) {
    const auto& k = common::GlobalConstants::getInstance();
    const auto& sw = RechargeSwitches::get();
    // A reference into the shared product: the changes made below to add_val, pic and ico are seen
    // by whoever else holds it.
    ChargeProduct& d = *data;
    // Missing numbers are drawn as 0, but the has_ flags are left alone, so chongzhiHandler() can
    // still tell a missing price from a price of 0.
    if (!d.has_get_val) d.get_val = 0;
    if (!d.has_use_val) d.use_val = 0;

    root = common::createLayout(parent, position.x, position.y, engine::Size{kCellW, kCellH});
    root->setName("cz_cell");
    // The touch handler and the grid's selection hold weak pointers, so the node itself keeps the
    // cell alive.
    common::keepAliveWith(root, shared_from_this());
    background = common::createImage(root, common::PathTool::getChongzhiNewRes("cell_bg"),
                                     kCellW / 2, kCellH / 2);
    money_icon = common::createImage(root, common::PathTool::getMoneyIconRes(moneyIconKind(type)),
                                     60, kCellH - 25);
    money_icon->setName("money_icon");
    title = common::createLabel(22, palette(302), {}, 80, kCellH - 25, std::to_string(d.get_val),
                                root, 2, {0, 0.5});
    title->setName("title");

    showOnceLabel = d.is_firset == 1;
    // On an ingot product's first purchase the bonus comes from the config table and replaces the
    // product's own. A negative price is looked up as 0, because the cast to unsigned would turn
    // it into a huge number.
    if (isIngot() && showOnceLabel)
        d.add_val = config::chargeFirstAdd(d.use_val < 0 ? 0 : static_cast<uint32_t>(d.use_val),
                                           chargeEdition());
    if (d.add_val != 0) {
        bonus = common::createLayout(root, kCellW - 10, kCellH - 60, engine::Size{80, 40}, 1, 0.5);
        bonus->setName("bonus");
        common::createImage(bonus, common::PathTool::getChongzhiRes("zsbg"), 40, 20);
        common::createImage(bonus, common::PathTool::getTxtRes("zeng"), 14, 20);
        auto n = common::createLabel(18, palette(302), {}, 28, 20, std::to_string(d.add_val), bonus,
                                     2, {0, 0.5});
        n->setName("bonus_num");
        common::createImage(bonus, common::PathTool::getMoneyIconRes(moneyIconKind(type)), 70, 20)
            ->setName("bonus_icon");
    }

    std::string priceText;
    // Ingot products are priced in hundredths of real money: 600 shows as "6" after the currency
    // symbol. Other kinds are priced in ingots, so the number is shown as it is, with the ingot
    // icon.
    if (isIngot()) {
        std::string shown = moneyText(d.use_val);
        if (sw.IS_PAY_CHANGE) {
            const Value dollars =
                ChongzhiCtrl::getInstance().getDollorCount(static_cast<double>(d.use_val) / 100.0);
            // A nil conversion leaves the unconverted amount in place.
            if (!dollars.isNil()) shown = dollars.toText();
        }
        priceText = common::StringFormat("{0}{1}", {Value(k.MONEY_SYMBOL), Value(shown)});
    } else {
        priceText = std::to_string(d.use_val);
        common::createImage(root, common::PathTool::getMoneyIconRes(1), 70, 25)
            ->setName("price_icon");
    }
    price =
        common::createLabel(22, palette(302), {}, kCellW / 2, 25, priceText, root, 2, {0.5, 0.5});
    price->setName("price");
    if (!isIngot() && owner < d.use_val) price->setTextColor(palette(311));

    if (sw.IS_VEK) {
        // Pictures below 45 are raised to 45; a product with picture 50 becomes the point card.
        // isClient makes the grid's handler open the store payment at the confirming tap.
        if (d.pic < kVekPic) d.pic = kVekPic;
        if (d.pic == kPointCardPic) {
            money_icon->setVisible(false);
            title->setString("点卡充值");
            price->setString("$0.99=60元宝");
            isClient = true;
        }
    }
    icon = common::createImage(
        root, common::PathTool::getMoneyRes(std::to_string(d.has_pic || d.point_card ? d.pic : 1)),
        kCellW / 2, kCellH / 2 + 5);
    icon->setName("icon");
    icon->setScale(icon_scale);
    base_scale = icon_scale;
    // The first-purchase mark takes precedence over the one sent with the product. This comes
    // before update(), which hides the mark on card cells; the other order would bring it back.
    if (isIngot() && showOnceLabel) d.ico = 2;
    showFormState(d.ico);
    // Has to run before showGoldProgress(), which reads the canBuy and isForeverCardBuy set here.
    update();
    if (isIngot()) {
        showGoldProgress();
        // Both activities write to the same badge. When both apply, the double-money amount is
        // drawn last and replaces the rebate.
        showChargeDisCountUi();
        showDoubleMoneyUi();
    }
}

// Cards are recognised by price alone. A negative price is passed as the largest 32-bit value, so
// it does not wrap to an arbitrary one.
bool CZCell::isYueKa(const ChargeProduct& r) const {
    return cellModel().cards().isMonthCard(r.use_val < 0 ? 0xFFFFFFFFu
                                                         : static_cast<uint32_t>(r.use_val));
}

bool CZCell::isForeverCard(const ChargeProduct& r) const {
    return cellModel().cards().isPermanentCard(r.use_val < 0 ? 0xFFFFFFFFu
                                                             : static_cast<uint32_t>(r.use_val));
}

void CZCell::update() {
    if (!isIngot() || data->point_card) return;
    const auto& k = common::GlobalConstants::getInstance();
    const auto& cards = cellModel().cards();
    if (isYueKa(*data)) {
        common::updateImage(background, common::PathTool::getChongzhiNewRes("yueka_cell_bg"));
        money_icon->setVisible(false);
        // Chinese characters take several bytes in UTF-8, so the text is split by character before
        // spaces go between them. At most four characters are used: two from the fixed word and up
        // to two from LB.
        const auto chars = engine::splitUtf8(common::StringFormat("月卡{0}", {Value(k.LB)}));
        std::string name;
        for (size_t i = 0; i < chars.size() && i < 4; ++i)
            name += (i ? " " : "") + chars[i];
        title->setString(name);
        daily = common::createLabel(
            18, palette(302), {}, kCellW / 2, 55,
            common::StringFormat("连续30天每天领{0}", {Value(cards.monthCardGold)}), root, 2,
            {0.5, 0.5});
        daily->setName("daily");
        addDailyIcon();
        common::updateImage(icon, common::PathTool::getChongzhiRes(
                                      "yueka" + std::to_string(cards.monthCardGetGold)));
        const int64_t out = cellModel().getMonthCardTimeOut();
        const double now = services::GameNet::getInstance().getTime();
        // An end time of 0, or one already past, leaves the card on sale. Otherwise the whole days
        // left replace the price: 216000 seconds / 86400 = 2.5 shows 2, and the last day shows 0.
        if (out != 0 && static_cast<double>(out) > now) {
            canBuy = false;
            const auto days = static_cast<int64_t>(std::floor((out - now) / kDaySeconds));
            price->setString(common::StringFormat("剩余：{0}天", {Value(days)}));
        }
        showFormState(0);
    } else if (isForeverCard(*data)) {
        common::updateImage(background, common::PathTool::getChongzhiNewRes("zhizun_cell_bg"));
        isForeverCardBuy = cellModel().getImperialCard() == 1;
        // With IS_SHENHE the cell looks like a plain ingot product: a number as title, the money
        // icon kept and no daily line.
        if (k.IS_SHENHE) {
            title->setString(" 1280");
        } else {
            title->setString("至 尊 永 久 卡");
            money_icon->setVisible(false);
            daily = common::createLabel(
                18, palette(302), {}, kCellW / 2, 55,
                common::StringFormat("{1}每天领{0}",
                                     {Value(cards.permanentCardGold), Value("永久")}),
                root, 2, {0.5, 0.5});
            daily->setName("daily");
            addDailyIcon();
        }
        common::updateImage(icon, common::PathTool::getChongzhiRes(
                                      "yueka" + std::to_string(cards.permanentCardGetGold)));
        if (isForeverCardBuy) price->setString("已激活");
        showFormState(0);
    }
}

// The ingots a card gives each day: the icon stands right after its line.
void CZCell::addDailyIcon() {
    const double right = daily->getPositionX() + base::displayedContentSize(*daily).width / 2;
    common::createImage(root, common::PathTool::getMoneyIconRes(1), right + kDailyIconGap,
                        daily->getPositionY())
        ->setName("daily_icon");
}

// Shows which VIP level this purchase would reach. It runs at build time and again whenever
// gold_acc changes, so it must be able to redraw the row as well as hide it.
void CZCell::showGoldProgress() {
    if (!isIngot() || !engine::isLive(root)) return;
    ChongzhiModel& m = cellModel();
    const int64_t level = VipCtrl::getInstance().model().getVipLev();
    const int64_t acc = RoleCtrl::getInstance().getSelfRoleVo()["gold_acc"].toInt(0);
    const int64_t need = m.vipGold(level + 1);
    const bool monthRuns = isYueKa(*data) && !canBuy;
    // The row appears when the product alone closes the gap to the next level. With 400
    // accumulated and 1000 needed, a product of 600 shows it and one of 500 does not. A need of 0
    // or less counts as no next level, and cards already active show no row.
    const bool applies = need > 0 && need - acc <= data->get_val && !isForeverCardBuy &&
                         !monthRuns && !common::GlobalConstants::getInstance().IS_SHENHE;
    if (!applies) {
        if (vip_row) vip_row->setVisible(false);
        return;
    }
    int64_t reached = level + 1;
    // Climbs as far as the purchase reaches. With 400 accumulated, a product of 2000 and
    // thresholds of 1000, 2000 and 5000, the total of 2400 gives two levels up. A threshold of 0
    // or less ends the climb past the last level.
    for (int64_t l = level + 1;; ++l) {
        const int64_t g = m.vipGold(l);
        if (g <= 0 || g > acc + data->get_val) break;
        reached = l;
    }
    if (!vip_row) {
        vip_row = common::createLayout(root, kCellW / 2, 70, engine::Size{150, 30}, 0.5, 0.5);
        vip_row->setName("vip_row");
    }
    // The row is reused, so the old icons are cleared or the new ones would pile up on them.
    vip_row->removeAllChildren();
    common::createImage(
        vip_row, common::PathTool::getChongzhiRes(std::string("v").append(std::to_string(level))),
        30, 15)
        ->setName("vip_from");
    common::createImage(vip_row, common::PathTool::getVipRes("vip_arrow"), 75, 15);
    common::createImage(
        vip_row, common::PathTool::getChongzhiRes(std::string("v").append(std::to_string(reached))),
        120, 15)
        ->setName("vip_to_" + std::to_string(reached));
    vip_row->setVisible(true);
}

// The badge node is made once and refilled, so a later call replaces the earlier word and amount.
void CZCell::showBadge(const char* word, int64_t amount) {
    if (!badge) {
        badge = common::createLayout(root, kCellW - 10, kCellH - 95, engine::Size{110, 40}, 1, 0.5);
        badge->setName("badge");
    }
    badge->removeAllChildren();
    common::createImage(badge, common::PathTool::getChongzhiRes("chongzhi_zsbg1"), 55, 20);
    common::createImage(badge, common::PathTool::getTxtRes(word), 14, 20);
    // The plus sign appears when the product already carries a positive bonus, to which this
    // amount is added.
    const std::string plus = data->add_val > 0 ? "+" : "";
    auto n = common::createLabel(18, palette(302), {}, 28, 20, plus + std::to_string(amount), badge,
                                 2, {0, 0.5});
    n->setName("badge_num");
    common::createImage(badge, common::PathTool::getMoneyIconRes(1), 100, 20);
}

void CZCell::showChargeDisCountUi() {
    if (!isIngot() || data->point_card) return;
    if (!ActivityCtrl::getInstance().getActivityItem("action_discount")) return;
    // Some products are left out of the rebate by the config, depending on the edition.
    if (config::chargeReturnExcluded(data->get_val, chargeEdition())) return;
    showBadge("scfl", config::chargeRebateBadge(data->get_val, cellModel().getChargeReturnRate(),
                                                chargeEdition()));
}

void CZCell::showDoubleMoneyUi() {
    if (!isIngot() || data->point_card) return;
    if (!ActivityCtrl::getInstance().getActivityItem("doublemoney")) return;
    const std::optional<int64_t> bonus = cellModel().doubleMoneyGold(data->get_val);
    // No value means the activity gives nothing for this product, so no badge is drawn.
    if (!bonus) return;
    int64_t amount = *bonus;
    const int64_t cap = config::chargeReturnMaxGold();
    // A negative maximum means no limit. With a maximum of 1000, a bonus of 1500 is shown as 1000,
    // and with -1 it stays 1500.
    if (cap >= 0 && amount > cap) amount = cap;
    showBadge("zeng", amount);
}

void CZCell::showFormState(int64_t ico) {
    // 1 and 2 have a word; other values hide the corner mark, which is how update() clears it on
    // card cells.
    if (ico != 1 && ico != 2) {
        if (form_label) form_label->setVisible(false);
        return;
    }
    if (!form_label) {
        form_label = common::createLayout(root, 0, kCellH, engine::Size{70, 70}, 0, 1);
        form_label->setName("form_label");
        common::createImage(form_label, common::PathTool::getCommonRes("quality_biaoqian0"), 35,
                            35);
    }
    // The background is kept between calls and just the word is replaced.
    form_label->removeChildByName("form_text");
    auto word = common::createLabel(18, palette(302), {}, 28, 42, ico == 1 ? "推荐" : "首充",
                                    form_label, 2, {0.5, 0.5});
    word->setName("form_text");
    word->setRotation(-45);
    form_label->setVisible(true);
}

void CZCell::addCallBack(std::function<void(CZCell&)> fn) {
    call_back = std::move(fn);
    root->setTouchEnabled(true);
    // The root holds this handler and the cell holds the root, so a strong pointer here would
    // close a cycle.
    const std::weak_ptr<CZCell> weak = weak_from_this();
    common::handleTouchEnded(root, [weak](engine::Widget*) {
        if (const auto self = weak.lock()) self->onTouched();
    });
}

// The refusals come before the callback and the count, so a refused tap neither selects the cell
// nor moves it towards a purchase.
void CZCell::onTouched() {
    if (isIngot() && DengluMgr::getInstance().getServerState() == 1) {
        common::message("封测阶段，暂不支持充值");
        return;
    }
    if (!canBuy) {
        common::message("月卡已激活，不能重复激活月卡!");
        return;
    }
    if (isForeverCardBuy) {
        common::message("至尊永久卡已激活，不能重复激活!");
        return;
    }
    // The handler may redraw the grid: keep the cell for the call.
    const auto keep = shared_from_this();
    if (call_back) call_back(*this);
    // Raised after the callback, which therefore sees the taps counted before this one: 0 when
    // selecting, 1 when confirming.
    ++apply;
    showTips(true);
}

void CZCell::showAction() {
    if (!engine::isLive(icon)) return;
    // A pulse still running is stopped first, or two would change the scale at once.
    icon->stopActionByTag(kPulseTag);
    // Swings around the resting scale, one second each way: an ingot icon at 0.8 moves between
    // 0.72 and 0.88.
    auto pulse = engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(1, base_scale * 0.9),
                                  engine::ScaleTo::create(1, base_scale * 1.1)}));
    pulse->setTag(kPulseTag);
    icon->runAction(pulse);
}

void CZCell::stopAction() {
    if (engine::isLive(icon)) {
        icon->stopActionByTag(kPulseTag);
        // The pulse can stop at any point of its swing, so the resting scale is set again.
        icon->setScale(base_scale);
    }
    // The next tap on this cell counts as a first one and has to be confirmed anew.
    apply = 0;
    selected = false;
    if (hint) common::doRemoveFromParent(hint);
    hint.reset();
}

void CZCell::showTips(bool) {
    // A count of 1 means one tap is waiting for its confirmation. The confirming tap makes it 2,
    // which falls through to the end: the hint goes and the count returns to 0.
    if (apply == 1) {
        if (!hint) {
            auto box = common::createLayout(root, kCellW / 2, kCellH / 2 + 40,
                                            engine::Size{kHintW, kHintH}, 0.5, 0.5, false, 10);
            box->setName("hint");
            auto words = common::createLabel(18, palette(302), {}, kHintW / 2, kHintH / 2,
                                             "再次点击以确认购买", box, 2, {0.5, 0.5});
            // The box is drawn around the whole line.
            const engine::Size text = base::shownSize(*words);
            common::createSizedImage(
                box, common::PathTool::getBgRes("bg_29"),
                {std::max(kHintW, text.width + kHintPad), std::max(kHintH, text.height + kHintPad)},
                kHintW / 2, kHintH / 2, {0.5, 0.5}, common::SizedFill::NineSlice, false, -1);
            hint = box;
        }
        return;
    }
    if (hint) common::doRemoveFromParent(hint);
    hint.reset();
    apply = 0;
}

void CZCell::chongzhiHandler() {
    const auto& k = common::GlobalConstants::getInstance();
    // A price the server did not send cannot have been shown: nothing is bought.
    if (!data->has_use_val && !data->point_card) {
        engine::logError("recharge: a product without its price; nothing bought");
        return;
    }
    // The request names the product by its kind and price. The result tells whether it was
    // started.
    const bool started = cellModel().requestChongZhi(type, data->use_val);
    if (isIngot() && isIosDevice()) {
        // Only a purchase the limits let through is on its way.
        if (started) common::message("充值请求已发送，请稍后");
        if (k.IS_SHENHE)
            services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel,
                                                      {});
    }
    // With 100 ingots in owner and a price of 300 the player is led to the recharge window
    // instead. destroy() takes the cell down, so its members are not used after it here;
    // onTouched() still finishes its own steps, which its keep pointer allows.
    if (!isIngot() && data->use_val > owner) {
        destroy();
        ChongzhiCtrl::getInstance().getChongzhiPanel();
        services::GlobalEvent::getInstance().Fire(ChongzhiEvent::OPENVIEW, {});
    }
}

}  // namespace game
