/*
 * Builds the page that advances a beast to its next stage and controls the gold spent on missing
 * material. update redraws it from the model and runs on both bound events; computeCost refreshes
 * the held count, the coin cost and the price of the shortfall before each decision about money.
 * Presses go to a StageAdvanceLoop, whose rules call back into quote, offerShortage and
 * sendAttempt. An attempt that buys material is sent only if the current quote equals the one
 * released, either by a tap or by the day's silence.
 */
#include "game/beast/view/beast_state_panel.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/stage_advance_loop.h"
#include "common/stage_luck_bar.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_ctrl.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_model.h"
#include "game/beast/view/beast_view_consts.h"
#include "game/beast/view/beast_view_util.h"
#include "game/shop/shop_model.h"

namespace game {

using engine::Value;

namespace {

constexpr double kNameX = 80;
constexpr double kNameY = 470;
using beast_view::kLookX;
constexpr double kStateLookY = 300;
// The attribute labels form a two-column grid that grows downwards from (40, 250), with rows 30
// apart and the second column 230 to the right.
constexpr double kStateAttrX = 40;
constexpr double kStateAttrY = 250;
constexpr double kStateAttrRowGap = 30;
constexpr double kStateAttrColGap = 230;
constexpr double kLuckX = 130;
constexpr double kLuckY = 150;
constexpr double kCostY = 100;
constexpr double kStateButtonY = 35;
// Names the day's silence of the shortage question. The window in offerShortage and the check in
// silenceCovers must share it, or a tick would have no effect.
constexpr const char* kShortageKey = "BeastStatePanel_tishi_id";
constexpr int64_t kRankEvent = 97006;
constexpr int64_t kMainBag = 1;

// key is both the field read from the gains and the index into attrValues_; name is only the text
// on the page.
struct AttrRow {
    const char* key;
    const char* name;
};
constexpr AttrRow kAttrRows[] = {{"hp_max", "生  命"},
                                 {"atk_s", "物  攻"},
                                 {"atk_p", "法  攻"},
                                 {"def_s", "物  防"},
                                 {"def_p", "法  防"}};

// The pieces of the text, joined.
constexpr const char* kLuckTips =
    "<div fontcolor=#ffc602>当前幸运值：{0}\n\n</div>"
    "<div fontcolor=#06ffea>仙灵幸运值清空倒计时：<div fontcolor=#ff0000>{1}</div>\n\n</div>"
    "<div fontcolor=#ffc602>仙灵幸运值：\n</div>"
    "<div fontcolor=#ffffff>仙灵进阶失败后会产生幸运值，提高下次进阶的成功率\n</div>"
    "<div fontcolor=#ffc602>幸运值清空倒计时：\n</div>"
    "<div "
    "fontcolor=#ffffff>清空倒计时为0时，幸运值将被清空，一次性完成进阶将避免幸运值损失\n</div>"
    "<div fontcolor=#116cac>幸运值越高，进阶成功率越高\n</div>";

using beast_view::model;

// name becomes the node's name and label the visible text. The two are separate because the
// automatic button changes its text while running.
std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, const char* name,
                                             const std::string& label, double x, double y) {
    auto btn = common::CustomButton::New(parent, common::PathTool::getBtnRes("btn1"));
    btn->setSize(140, 56);
    btn->setBtnLabel(label);
    btn->setBtnLableColor(config::ConfigColor::labelColor(304));
    btn->setPosition(x, y);
    btn->getRoot()->setName(name);
    return btn;
}

// Reacts to release only. The page is held weakly while waiting and strongly while fn runs, so a
// handler that removes the page cannot destroy it halfway through.
template <class Fn>
void onRelease(const std::shared_ptr<common::CustomButton>& btn,
               const std::weak_ptr<BeastStatePanel>& weak, const char* name, Fn fn) {
    btn->addTouchEventListener(
        [weak, name, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (const auto self = weak.lock())
                common::runMethod({self, {}}, name, [&] { fn(*self); });
        });
}

}  // namespace

std::shared_ptr<BeastStatePanel> BeastStatePanel::create(const engine::NodePtr& parent) {
    auto self = std::make_shared<BeastStatePanel>();
    // build calls shared_from_this, so the shared_ptr must already exist at this point.
    self->build(parent);
    return self;
}

void BeastStatePanel::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setName("beast_state_panel");
    // Without a parent the page takes a size of 520 by 517 and is not attached to anything.
    root_->setContentSize(parent ? parent->getContentSize() : engine::Size{520, 517});
    common::keepAliveWith(root_, shared_from_this());
    // Taken from the model before the first update, which would otherwise see a stage change and
    // try to stop a run.
    ownState = model().getOwnState();
    const std::weak_ptr<BeastStatePanel> weak = weak_from_this();

    nameImage_ = common::createImage(root_, "", kNameX, kNameY);
    nameImage_->setName("name_image");
    badge_ = engine::Node::create();
    badge_->setName("badge");
    badge_->setPosition(kNameX + 60, kNameY);
    root_->addChild(badge_);
    lookHolder_ = engine::Node::create();
    lookHolder_->setName("look");
    lookHolder_->setPosition(kLookX, kStateLookY);
    root_->addChild(lookHolder_);

    attrBlock_ = engine::Node::create();
    attrBlock_->setName("attrs");
    root_->addChild(attrBlock_);
    common::createLabel(22, config::ConfigColor::labelColor(301), {}, kStateAttrX,
                        kStateAttrY + kStateAttrRowGap, "进阶属性", attrBlock_);
    int k = 0;
    for (const AttrRow& row : kAttrRows) {
        // k fills the grid row by row: 0 lands at (40, 250), 1 at (270, 250), 2 at (40, 220), and
        // the fifth entry stands alone at (40, 190).
        const double x = kStateAttrX + (k % 2) * kStateAttrColGap;
        const double y = kStateAttrY - (k / 2) * kStateAttrRowGap;
        auto name = common::createLabel(20, config::ConfigColor::labelColor(308), {}, x, y,
                                        std::string(row.name) + "：", attrBlock_);
        auto value = common::createLabel(20, config::ConfigColor::labelColor(310), {}, x + 80, y,
                                         "+0", attrBlock_);
        value->setName(std::string("attr_") + row.key);
        // Kept by key so that update can write a gain without searching the node tree.
        attrValues_[row.key] = value;
        ++k;
    }

    common::createLabel(22, config::ConfigColor::labelColor(301), {}, 200, kLuckY + 40, "仙灵进阶",
                        root_);
    common::createLabel(20, config::ConfigColor::labelColor(308), {}, 40, kLuckY - 10, "幸运值",
                        root_);
    luckBar_ = common::StageLuckBar::create(root_, kLuckX, kLuckY);
    auto help = common::CustomButton::New(root_, common::PathTool::getCommonRes("tanhao2"));
    help->setPosition(kLuckX + 330, kLuckY);
    help->getRoot()->setName("luck_help");
    help->addTouchEventListener([weak](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->showLuckTips(b->getTouchBeganPosition());
    });

    common::createLabel(20, config::ConfigColor::labelColor(308), {}, 40, kCostY - 10, "消    耗",
                        root_);
    materialCell_ = common::AwardItem::New(root_);
    materialCell_->setPosition(170, kCostY);
    materialCell_->addDefaultTip();
    materialCell_->getRoot()->setName("material_cell");
    coinCell_ = common::AwardItem::New(root_);
    coinCell_->setPosition(270, kCostY);
    coinCell_->addDefaultTip();
    coinCell_->getRoot()->setName("coin_cell");

    doBtn_ = button(root_, "do_btn", "进阶", 150, kStateButtonY);
    autoBtn_ = button(root_, "auto_btn", "自动进阶", 370, kStateButtonY);
    onRelease(doBtn_, weak, "BeastStatePanel.pressAdvance",
              [](BeastStatePanel& p) { p.pressAdvance(); });
    onRelease(autoBtn_, weak, "BeastStatePanel.pressAuto",
              [](BeastStatePanel& p) { p.pressAuto(); });

    auto& action = ActionCtrl::getInstance();
    // Tested once, while building: an activity that opens later does not add the button to a page
    // that already exists. The same holds for the luck notice below.
    if (action.isOpenActivity(kRankEvent)) {
        auto rank = common::CustomButton::New(root_, common::PathTool::getTxtRes("txt_cn_btnjjhd"));
        rank->setPosition(460, kNameY);
        rank->getRoot()->setName("rank_btn");
        rank->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            ActionCtrl::getInstance().openActionRankPanel(
                base::FeatureLinks::call("ActionIDConstants.KaiFu").toInt(0), std::nullopt,
                kRankEvent);
        });
    }
    if (action.flags().is_beast_luck) {
        common::createLabel(18, config::ConfigColor::labelColor(310), {}, kLuckX, kLuckY + 20,
                            "活动：幸运值过零点不重置", root_)
            ->setName("luck_event");
    }

    // The loop learns costs and state through these callbacks. Those that need the page capture it
    // weakly, since the page owns loop_, and once it is gone they answer false or 0, or do
    // nothing.
    common::StageAdvanceRules rules;
    rules.canAdvance = [] { return model().isCanUplevel(); };
    rules.coinsCover = [weak] {
        const auto self = weak.lock();
        return self && common::isMoneyIn(2, Value(self->need_coin));
    };
    // Compares with need_price as last computed; it does not refresh it, unlike needPrice below.
    rules.ingotsCover = [weak] {
        const auto self = weak.lock();
        return self && common::isMoneyIn(1, Value(self->need_price));
    };
    rules.needPrice = [weak] {
        const auto self = weak.lock();
        if (!self) return int64_t{0};
        // Recomputed before answering, so the loop decides on the bag as it is now and not as it
        // was at the last redraw.
        self->computeCost();
        return self->need_price;
    };
    // Bought materials make the attempt a paid one, at the price a question showed.
    rules.autoAttempt = [weak] {
        const auto self = weak.lock();
        return self && self->autoAttempt();
    };
    // A press while an attempt awaits its answer sends nothing: it counts in the model's guard.
    rules.attemptOnce = [weak] {
        // released_ is set only while pay runs its confirmation. A plain press therefore passes an
        // empty value, and sendAttempt refuses it if material would have to be bought.
        if (const auto self = weak.lock()) self->sendAttempt(self->released_);
    };
    rules.offerShortage = [weak](std::function<void()> confirm) {
        const auto self = weak.lock();
        return self && self->offerShortage(std::move(confirm));
    };
    // The buying loop runs only while the day's tick covers the price of the next attempt.
    rules.silencedToday = [weak] {
        const auto self = weak.lock();
        if (!self) return false;
        const std::optional<PaidRequests::Quote> now = self->quote();
        return now && silenceCovers(*now);
    };
    rules.ownStage = [] { return model().getOwnState(); };
    rules.showRunning = [weak](bool on) {
        if (const auto self = weak.lock())
            self->autoBtn_->setBtnLabel(on ? "停止进阶" : "自动进阶");
    };
    // Must precede update, which can reach stopAutoUpState, and that uses loop_ without a null
    // check.
    loop_ = common::StageAdvanceLoop::create(root_, std::move(rules));

    update();
    buildGuildCaveBonus();
    if (parent) parent->addChild(root_);
    // Bound last, so that an event cannot reach update before the widgets it writes to exist.
    bindEvents();
}

void BeastStatePanel::bindEvents() {
    const std::weak_ptr<BeastStatePanel> weak = weak_from_this();
    model().bindEvent("state_view_change", BeastEvent::INFO_CHANGE,
                      [weak](const services::EventArgs&) {
                          if (const auto self = weak.lock()) self->update();
                      });
    model().bindEvent("state_view_up_state_change", BeastEvent::UP_STATE_RESULT,
                      [weak](const services::EventArgs&) {
                          if (const auto self = weak.lock()) {
                              // Redraws first, so that the guide step after it judges the new
                              // stage and a run that a stage change has already stopped.
                              self->update();
                              self->stupidAutoUse();
                          }
                      });
}

// update passes the next stage here, so the name, badge and skeleton preview what the advance
// leads to.
void BeastStatePanel::updateLook(int64_t stage) {
    const std::string stageText = std::to_string(stage);
    common::updateImage(nameImage_, common::PathTool::getBeastRes("beast_name_" + stageText),
                        kNameX, kNameY);
    beast_view::writeStageBadge(badge_, stage);
    std::string res = base::Config::get("LingshouRes")[stage].toText();
    // A stage without a resource name still gets a skeleton, the default Z10000.
    if (res.empty()) res = "Z10000";
    // A skeleton is rebuilt only when its resource changes.
    if (res == spineRes_ && spine_) return;
    if (spine_) common::doRemoveFromParent(spine_);
    spine_ = common::createSpine("role", res, "show", lookHolder_).node;
    spine_->setName("spine");
    spine_->setAnimation(0, "show", true);
    spine_->setAnchorPoint({0.5, 0});
    // Remembered together with spine_, because the early return above relies on the two matching.
    spineRes_ = res;
}

// Refreshes held_, need_price and need_coin and sends nothing. With 10 needed, 7 held and a shop
// price of 20, need_price is 20 * 3 = 60; with 10 or more held it is 0.
void BeastStatePanel::computeCost() {
    const Value row = model().getSJCaiLiao();
    const int64_t bid = row["item_bid"].toInt(0);
    const int64_t need = row["item_num"].toInt(0);
    auto& bag = BackPackCtrl::getInstance().getData();
    held_ = bag.getPackItemNumByBid(kMainBag, bid);
    const int64_t timed = base::Config::get("LingShouConstant")["lingshou_timelimit_dan"].toInt(0);
    auto& action = ActionCtrl::getInstance();
    // While either activity is open, the time-limited item counts as the ordinary one, so held_ is
    // the sum of both and the shortfall shrinks. A configured id of 0 skips this.
    if (timed != 0 && (action.isActOpenTimeStatus(7015) || action.isActOpenTimeStatus(97015)))
        held_ += bag.getPackItemNumByBid(kMainBag, timed);
    // Reset first, so that an old price does not survive once the bag covers the need.
    need_price = 0;
    if (held_ < need) {
        const int64_t unit = ShopModel::getGoodsPriceByBid(bid).value_or(0);
        // A shortfall without a shop price buys nothing.
        need_price = unit > 0 ? unit * (need - held_) : kPriceUnknown;
    }
    need_coin = row["coin"].toInt(0);
}

// Can be repeated freely once build has made the widgets and the loop, since each call reads the
// model again.
void BeastStatePanel::update() {
    const int64_t own = model().getOwnState();
    // Reaching a new stage ends the automatic run, so that it does not carry on into the following
    // stage without another press.
    if (own != ownState) {
        stopAutoUpState();
        ownState = own;
    }
    // At the last stage there is no further gain to list, so only the attribute block is hidden.
    attrBlock_->setVisible(ownState != model().getMaxState());
    next_state = model().getNextState();
    updateLook(next_state);

    // The labels show what the step from the own stage to the next one adds, not the totals.
    const Value gains = BeastModel::getNextAdd(BeastModel::getAttrByJie(ownState),
                                               BeastModel::getAttrByJie(next_state));
    for (const auto& [key, label] : attrValues_) {
        const Value& gain = gains[key];
        // An attribute without a number in the gains keeps its former text, which is "+0" on a new
        // page.
        if (gain.isNumber())
            label->setString(std::string("+").append(std::to_string(gain.toInt())));
    }

    luckBar_->update(model().getCurLuck(), model().getTotalLuck(), addProgressValue);

    // Has to come before the cells below, which show held_ and need_coin.
    computeCost();
    const Value row = model().getSJCaiLiao();
    const int64_t need = row["item_num"].toInt(0);
    // The cell shows the material the row asks for: the held count and the price are of that
    // item, so a row naming another one must not show 25367 beside them.
    const int64_t shown =
        row["item_bid"].toInt(0) != 0 ? row["item_bid"].toInt(0) : BeastConst::kShownMaterial;
    materialCell_->setData(shown);
    materialCell_->setLabel(Value(std::to_string(held_) + "/" + std::to_string(need)));
    // Holding exactly the needed count is enough: 10 of 10 takes colour 302, 9 of 10 takes 311.
    materialCell_->setNumLabelColor(config::ConfigColor::labelColor(held_ < need ? 311 : 302));
    coinCell_->setData(2, need_coin);
    coinCell_->setVisible(need_coin > 0);
}

// Ties the price to what it was computed from: the item, the missing count and the own stage. Two
// equal quotes thus mean the same purchase and not merely the same sum. With 7 of 10 held at 20
// each in stage 1, it carries 60, the item, 3 and 1. It is empty when nothing has to be bought or
// no advance is possible.
std::optional<PaidRequests::Quote> BeastStatePanel::quote() {
    computeCost();
    if (need_price <= 0 || !model().isCanUplevel()) return std::nullopt;
    const Value row = model().getSJCaiLiao();
    return PaidRequests::Quote{
        need_price,
        {row["item_bid"].toInt(0), row["item_num"].toInt(0) - held_, model().getOwnState()}};
}

// Asks about this very price and not just whether a tick exists, so a question silenced for a
// small sum does not let a larger one through.
bool BeastStatePanel::silenceCovers(const PaidRequests::Quote& q) {
    return PaidRequests::silencedToday(kShortageKey,
                                       BackPackCtrl::shortagePayment("gold", q.price));
}

// Returns true when the shortage was settled here, which includes refusing it for want of a price;
// otherwise it tells whether the question window came up. onConfirm continues the caller's press
// and is run only through pay.
bool BeastStatePanel::offerShortage(std::function<void()> onConfirm) {
    // Taken once and used for the rest of the method, so the price shown is the same one a tap is
    // later checked against.
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown || !PaidRequests::canShow(*shown, "the beast advance")) {
        engine::logError("beast advance: no shop price for item %lld: nothing bought",
                         static_cast<long long>(model().getSJCaiLiao()["item_bid"].toInt(0)));
        return true;
    }
    // Silenced at this price or a higher one: the tap that ticked it buys this one too. Ticked
    // at a lower price, the window asks this one (and a tick there moves the price).
    if (silenceCovers(*shown)) {
        // Needs no window, but still goes through pay so that the attempt carries a released quote
        // like one confirmed by a tap.
        pay(*shown, onConfirm);
        return true;
    }
    const std::weak_ptr<BeastStatePanel> weak = weak_from_this();
    // Evaluated at the tap, since the bag, the price or the stage may change while the window
    // stands open.
    const auto now = [weak]() -> std::optional<PaidRequests::Quote> {
        const auto self = weak.lock();
        return self ? self->quote() : std::nullopt;
    };
    // Carries both the quote shown and the means to get the current one, so that a tap is held to
    // what the player saw. The callbacks keep the page weakly, because the window may outlive it.
    auto onTap = PaidRequests::onQuotedTap(
        *shown, now,
        [weak, onConfirm](const PaidRequests::Quote& paid) {
            const auto self = weak.lock();
            if (!self) return;
            self->pay(paid, onConfirm);
        },
        // Still short at another price: asked again with it.
        [weak, onConfirm] {
            if (const auto self = weak.lock()) self->offerShortage(onConfirm);
        });
    Value list = Value::array({model().getSJCaiLiao()});
    // No window means that the question could not be asked, which the caller receives as false.
    return BackPackCtrl::showGoodsLess(list, Value(shown->price), "gold", std::move(onTap),
                                       kShortageKey, shown->price) != nullptr;
}

// released_ is valid only for the duration of confirm: attemptOnce passes it to sendAttempt, and
// the reset afterwards keeps a later press from spending on the same consent. confirm must
// therefore act at once; an attempt it put off would find released_ empty and be refused if
// material were short.
void BeastStatePanel::pay(const PaidRequests::Quote& q, const std::function<void()>& confirm) {
    released_ = q;
    if (confirm) confirm();
    released_.reset();
}

// Both the single press and the automatic run end here, so this check stands before each request
// the page makes. It recomputes the cost first, as the bag may have changed since the release.
bool BeastStatePanel::sendAttempt(const std::optional<PaidRequests::Quote>& released) {
    computeCost();
    // The bag covers the need, so the released quote does not matter and the request goes out with
    // the buying flag off.
    if (need_price == 0) return model().requestRidePass(false);
    const std::optional<PaidRequests::Quote> now = quote();
    // Any difference refuses the attempt. If a tap released 60 for 3 missing items and 4 are
    // missing now, the quote is 80 and nothing is sent. An empty release never equals an existing
    // quote, so a purchase nobody agreed to stops here as well.
    if (!now || now != released) {
        engine::logWarning(
            "beast advance: the attempt would buy its material at %s, which no tap released: "
            "not sent",
            now ? std::to_string(now->price).c_str() : "an unknown price");
        return false;
    }
    return model().requestRidePass(true);
}

// Decides anew for each attempt of a run. While the material lasts, the release stays empty, which
// sendAttempt ignores at a price of 0. Once it runs short, the current quote serves as the
// release, provided the day's silence covers it.
bool BeastStatePanel::autoAttempt() {
    computeCost();
    std::optional<PaidRequests::Quote> released;
    if (need_price != 0) {
        // The buying loop: each attempt buys at most at the price the day's tick was given at.
        released = quote();
        // An empty quote stops the run too, so a material without a known price is not bought.
        if (!released || !silenceCovers(*released)) {
            engine::logInfo(
                "beast automatic advance: the material costs more than the silenced question "
                "allowed; stopped");
            return false;
        }
    }
    return sendAttempt(released);
}

// Hiding the page ends the run, so no attempt goes out from a page that is out of view. Showing it
// again does not resume the run.
void BeastStatePanel::show(bool visible) {
    root_->setVisible(visible);
    if (!visible) stopAutoUpState();
}

void BeastStatePanel::stopAutoUpState() {
    // Every pending step of the page goes, the guide's delays included.
    root_->stopAllActions();
    // The loop keeps the running state that isAutoUpState reports, so it has to be stopped as well
    // as the actions on the root.
    loop_->stop();
}

bool BeastStatePanel::isAutoUpState() const {
    return loop_->isRunning();
}

void BeastStatePanel::pressAdvance() {
    // What the press leads to is decided by the loop, using the rules set in build; the request
    // comes back through sendAttempt.
    loop_->pressAdvance();
}

void BeastStatePanel::pressAuto() {
    loop_->pressAuto();
}

engine::NodePtr BeastStatePanel::getDoBtn() const {
    // Hands out the engine's button node instead of the wrapper, or null when the wrapper has
    // none.
    return doBtn_->getButton() ? doBtn_->getButton()->shared_from_this() : nullptr;
}

void BeastStatePanel::showLuckTips(const engine::Vec2& at) {
    // Formatted once at the touch, so the time in the popup does not count down. If the luck is
    // not cleared daily, a fixed text for "no limit" takes its place.
    const std::string countdown =
        model().isDayClearLuck()
            ? common::TimeTool::GetTimeFormat(common::TimeTool::getOneDayLessTime())
            : std::string("不限时");
    std::string text = kLuckTips;
    text = common::StringFormat(text, {Value(model().getCurLuck()), Value(countdown)});
    common::CommonTipsManager::getInstance().showCommonTipsII(text, at, 20, 5);
}

void BeastStatePanel::buildGuildCaveBonus() {
    const Value effect =
        base::FeatureLinks::call("GuildCaveCtrl.getEffectConfigByType", {Value("ride_lucky")});
    const Value record = effect[1];
    const int64_t value = effect[2].toInt(0);
    // Both parts are needed, the description row and a positive value. Otherwise the bonus is 0
    // and neither the second bar nor the button appears.
    if (!record.isTable() || value <= 0) {
        addProgressValue = 0;
        return;
    }
    addProgressValue = value;
    luckBar_->setBonusBar(true);
    auto btn = common::CustomButton::New(root_, common::PathTool::getCommonRes("effect_icon"));
    btn->setPosition(480, 420);
    btn->getRoot()->setName("cave_btn");
    const std::string desc = record["desc"].toText();
    // Captures copies of the text and the number, so the popup needs no link to the page and shows
    // the bonus as it was at building.
    btn->addTouchEventListener([desc, value](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        // Substitutes in two steps: the coloured number goes into the description, then the result
        // into the outer text. For a value of 5 and a description "+{0}", the popup ends in "+5"
        // with the 5 coloured.
        const std::string shown =
            common::StringFormat("<div fontcolor={0}>{1}</div>",
                                 {Value("#" + common::tranformC3bTostr(310)), Value(value)});
        common::CommonTipsManager::getInstance().showCommonTipsII(
            common::StringFormat("洞天福地增幅：{0}",
                                 {Value(common::StringFormat(desc, {Value(shown)}))}),
            b->getTouchBeganPosition());
    });
    // The first update ran before the bonus was read, so the luck bar has to be drawn again with
    // it.
    update();
}

void BeastStatePanel::stupidAutoUse() {
    stupidAutoUseTwice();
}

// Offers the advance button to the guide a limited number of times: twice for the first step, once
// for the second. It leaves a page alone that cannot advance, has reached stage 2 or is in an
// automatic run. If both steps are enabled, the first one wins.
void BeastStatePanel::stupidAutoUseTwice() {
    if (!isCanUpState() || model().getOwnState() >= 2 || isAutoUpState()) return;
    using base::FeatureLinks;
    const Value lead = base::Config::get("LeadMisFuns");
    int count = 0;
    std::string stepName;
    if (FeatureLinks::call("GuiderCtrl.isEnabledInMis",
                           {lead["BeastUp"], Value("BeastUpStateInfo")})
            .truthy()) {
        count = 2;
        stepName = "BeastUpStateInfo";
    } else if (FeatureLinks::call("GuiderCtrl.isEnabledInMis",
                                  {lead["BeastUpTwo"], Value("BeastUpStateInfoTwo")})
                   .truthy()) {
        count = 1;
        stepName = "BeastUpStateInfoTwo";
    }
    // With a count of 2 this lets through stupidCount_ 0 and 1 and stops at 2. If neither step is
    // enabled, count stays 0 and it returns as well.
    if (count <= stupidCount_) return;
    const std::weak_ptr<BeastStatePanel> weak = weak_from_this();
    // The delay runs on root_, so stopAutoUpState cancels it. The counter rises only inside the
    // callback, so a cancelled step does not use up a turn.
    common::delayRun(root_, 0.02, [weak, count, stepName] {
        const auto self = weak.lock();
        if (!self) return;
        ++self->stupidCount_;
        const int at = self->stupidCount_;
        // at is copied, so later turns do not change what this one does. In the first step, turn 1
        // of 2 does nothing extra and turn 2 points the guide to the material's source; the second
        // step is marked as used on its only turn.
        auto onTouch = std::make_shared<std::function<void()>>([stepName, count, at] {
            if (stepName == "BeastUpStateInfoTwo") {
                FeatureLinks::call("GuiderCtrl.setStepUsed", {Value(stepName)});
            } else if (at == count) {
                const int64_t bid = model().getSJCaiLiao()["item_bid"].toInt(0);
                FeatureLinks::call("GuiderCtrl.guideMaterialSource", {Value(bid), Value(stepName)});
            }
        });
        FeatureLinks::call("GuiderCtrl.autoSetUp",
                           {Value::object(self->getDoBtn()), Value::object(onTouch)});
    });
}

}  // namespace game
