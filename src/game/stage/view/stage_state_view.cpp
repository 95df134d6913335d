/*
 * Draws the next stage's preview and cost, and carries out the advance attempts, free or paid.
 * build() makes the widgets, gives loop_ its hooks and draws once; later redraws come through
 * onDataUpdate and updateCostCount. Drawing, asking and paying read the fields that computeCost
 * fills, so it has to run before them. The two advance buttons only pass their press to the loop,
 * which calls back for checks and attempts. Both kinds of attempt end in sendAttempt, which buys
 * material only against a released quote; pay() lends that quote through released_ while its
 * confirm runs.
 */
#include "game/stage/view/stage_state_view.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/stage_advance_loop.h"
#include "common/stage_luck_bar.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_ctrl.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/paid_requests.h"
#include "game/shop/shop_model.h"
#include "game/stage/view/stage_spine.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// Geometry of the page (520 x 517, origin bottom left).
constexpr double kStateNameX = 260, kStateNameY = 470;
constexpr double kStageX = 40, kStageY = 490;
constexpr double kStateSpineX = 200;
constexpr double kStateAttrX = 360, kStateAttrTop = 420, kAttrStep = 30;
constexpr double kStateHeadingY = 200, kHeadingLineGap = 150, kHeadingLineRise = 11;
// The numeral's column stands one step (font 30 and a gap of 2) right of its node; its plate
// rises a little above the first character.
constexpr double kNumeralSize = 30, kNumeralColumn = kNumeralSize + 2, kNumeralPlateRise = 20;
constexpr double kLuckY = 160, kLuckBarX = 130;
constexpr double kStateCostY = 95, kMaterialX = 170, kCoinX = 260;
constexpr double kStepX = 430, kStepY = 120, kDoY = 50;
constexpr double kEffectX = 490, kEffectY = 490;
constexpr int64_t kCoinAsset = 2;
constexpr int64_t kGoldAsset = 1;
// Once stupidCount reaches this number, stupidAutoUse schedules no further guide call.
constexpr int kGuideChecks = 3;

const std::pair<const char*, const char*> kGainRows[] = {{"hp_max", "生  命"},
                                                         {"atk_s", "物  攻"},
                                                         {"atk_p", "法  攻"},
                                                         {"red_def_s", "物理破甲"},
                                                         {"red_def_p", "法术破甲"}};

// The value starts 15 right of the title's measured width, so titles of different lengths do not
// run into it. Only the value label is returned, as the title does not change.
std::shared_ptr<base::SizedLabel> createLabel(const std::string& name, const std::string& value,
                                              double x, double y, const engine::NodePtr& parent) {
    auto title = common::createLabel2(20, 308, {}, x, y, name, parent);
    auto label =
        common::createLabel2(20, 310, {}, x + title->getContentSize().width + 15, y, value, parent);
    return label;
}

// One open event is enough, and an empty list counts as closed. `timeOnly` chooses which of the
// two checks of the action controller is asked.
bool openAt(const std::vector<int64_t>& events, bool timeOnly) {
    auto& action = ActionCtrl::getInstance();
    for (const int64_t e : events)
        if (timeOnly ? action.isActOpenTimeStatus(e) : action.isActOpenStatus(e)) return true;
    return false;
}

}  // namespace

std::shared_ptr<StageStateView> StageStateView::create(StageCtrl& ctrl) {
    auto page = make<StageStateView>(ctrl);
    // Building is a step of its own because it calls shared_from_this(), which has no owner yet
    // while the constructor runs.
    page->build();
    return page;
}

StageStateView::StageStateView(StageCtrl& ctrl)
    : ctrl_(ctrl), model_(ctrl.model()), feature_(ctrl.feature()) {
    // Seeding both from the model keeps the first onDataUpdate from taking the current stage for a
    // change.
    next_state = model_.getNextState();
    ownState = model_.getOwnState();
}

void StageStateView::build() {
    buildLayout();
    buildEvents();
}

void StageStateView::buildLayout() {
    setContentSize({kWidth, kHeight});
    const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
    // The name plate under the stage's name image, the small plate under its numeral.
    common::createImage(self, common::PathTool::getCommonRes("name_bg"), kStateNameX, kStateNameY)
        ->setName("name_plate");
    // Made without a picture; updateView puts in the name image once the stage's resource is
    // known.
    rideName = common::createImage(self, "", kStateNameX, kStateNameY);
    rideName->setName("rideName");
    common::createImage(self, common::PathTool::getCommonRes("jie_bg"), kStageX + kNumeralColumn,
                        kStageY + kNumeralPlateRise, {0.5, 1})
        ->setName("state_plate");
    // An empty holder at a fixed place: updateView clears its children and writes the numeral anew
    // for each stage shown.
    txt_state = engine::Node::create();
    txt_state->setName("txt_state");
    txt_state->setPosition(kStageX, kStageY);
    addChild(txt_state);

    attrCt = engine::Node::create();
    attrCt->setName("attrCt");
    addChild(attrCt);
    auto heading =
        common::createLabel2(22, 301, {}, kStateAttrX, kStateAttrTop, "进阶属性", attrCt);
    heading->setName("attr_heading");
    // The step is taken before each row, so the first row sits at 420 - 30 = 390 and the fifth at
    // 270, all below the heading.
    double y = kStateAttrTop;
    for (const auto& [key, name] : kGainRows) {
        y -= kAttrStep;
        auto label = createLabel(name, "+0", kStateAttrX, y, attrCt);
        label->setName(key);
        // Kept by attribute key so that updateView can match the gains it gets from the model to
        // their rows.
        gains_[key] = label;
    }

    // The two lines stand on either side of the heading, at 260 - 150 = 110 and 260 + 150 = 410.
    for (const double x : {kWidth / 2 - kHeadingLineGap, kWidth / 2 + kHeadingLineGap})
        common::createImage(self, common::PathTool::getCommonRes("line"), x,
                            kStateHeadingY + kHeadingLineRise)
            ->setName("heading_line");
    common::createLabel2(22, 301, {}, kWidth / 2 - 44, kStateHeadingY, feature_.page.heading, self)
        ->setName("advance_heading");
    common::createLabel2(20, 308, {}, 40, kLuckY - 10, "幸运值", self);
    luck_ = common::StageLuckBar::create(self, kLuckBarX, kLuckY);
    // Placed from the bar's own width, so the button stays 20 clear of it if the bar's size
    // changes.
    const double tipsX = kLuckBarX + luck_->size().width + 20;
    btnTips = common::createButton(self, "", tipsX, kLuckY, engine::Size{30, 30},
                                   common::PathTool::getCommonRes("common_tips"));

    common::createLabel2(20, 308, {}, 40, kStateCostY - 10, "消    耗", self);
    cailiao2 = common::GoodsItem::New(self);
    cailiao2->getRootWnd()->setName("cailiao2");
    cailiao2->getRootWnd()->setPosition(kMaterialX, kStateCostY);
    // Both cost cells stay hidden until drawCost has an amount to show.
    cailiao2->getRootWnd()->setVisible(false);
    cailiao2->setDefaultTip();
    cailiao1 = common::GoodsItem::New(self);
    cailiao1->getRootWnd()->setName("cailiao1");
    cailiao1->getRootWnd()->setPosition(kCoinX, kStateCostY);
    cailiao1->getRootWnd()->setVisible(false);
    cailiao1->setDefaultTip();

    btn_step = common::createButton(self, "进阶", kStepX, kStepY, engine::Size{150, 56},
                                    common::PathTool::getBtnRes("btn30_unselect"), 26);
    btn_step->getRoot()->setName("btn_step");
    btn_do = common::createButton(self, "自动进阶", kStepX, kDoY, engine::Size{150, 56},
                                  common::PathTool::getBtnRes("btn30_unselect"), 26);
    btn_do->getRoot()->setName("btn_do");

    // Decided once, at build: an event that opens or ends later does not change the label on this
    // page.
    if (openAt(feature_.page.luckEvents, false)) {
        auto label = common::createLabel2(20, 310, {}, 20, 15, "活动：幸运值过零点不重置", self);
        label->setName("halo_luck_label");
    }
    // The guide's short delay lives on a child, so a stop of the loop leaves it running.
    guideNode_ = engine::Node::create();
    guideNode_->setName("guide_node");
    addChild(guideNode_);

    const std::weak_ptr<StageStateView> weak =
        std::static_pointer_cast<StageStateView>(shared_from_this());
    // The page owns the loop these rules move into. The hooks therefore take `this` or a weak
    // pointer; a shared one would make page and loop keep each other alive.
    common::StageAdvanceRules rules;
    // Every check works the cost out anew: the bag may have changed since the last redraw.
    rules.canAdvance = [this] { return model_.isCanUplevel(true); };
    rules.coinsCover = [this] {
        computeCost();
        return common::isMoneyIn(kCoinAsset, Value(need_coin));
    };
    rules.ingotsCover = [this] {
        computeCost();
        return ingotsCover();
    };
    // An unknown price counts as a shortage: nothing is bought that was not priced.
    rules.needPrice = [this] {
        computeCost();
        return need_price.value_or(-1);
    };
    rules.autoAttempt = [this] { return autoAttempt(); };
    // released_ is filled only while pay() runs its confirm. At other times it is empty, and
    // sendAttempt then lets through nothing but an attempt whose material is owned.
    rules.attemptOnce = [this] { sendAttempt(released_); };
    rules.offerShortage = [this](std::function<void()> confirm) {
        return offerShortage(std::move(confirm));
    };
    // The buying loop runs only while the day's tick covers the price confirmed.
    rules.silencedToday = [this] {
        computeCost();
        const std::optional<PaidRequests::Quote> now = quote();
        return now && silenced(*now);
    };
    rules.ownStage = [this] { return model_.getOwnState(); };
    rules.showRunning = [weak](bool on) {
        if (auto page = weak.lock()) page->btn_do->setBtnLabel(on ? "停止进阶" : "自动进阶");
    };
    loop_ = common::StageAdvanceLoop::create(self, std::move(rules));

    // The first draw uses the luck bar, the cost cells and guideNode_, so it has to follow their
    // creation.
    onDataUpdate();
    showExtraReward();
}

void StageStateView::buildEvents() {
    const std::weak_ptr<StageStateView> weak =
        std::static_pointer_cast<StageStateView>(shared_from_this());
    // The buttons belong to the page, so their handlers hold it weakly to avoid a cycle. Only a
    // release inside the button acts; the other touch phases are ignored.
    btn_step->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (auto page = weak.lock(); page && type == TouchType::ENDED) page->onAdvanceReleased();
    });
    btn_do->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (auto page = weak.lock(); page && type == TouchType::ENDED) page->onAutoReleased();
    });
    btnTips->addTouchEventListener([weak](engine::Button* b, TouchType type) {
        const auto page = weak.lock();
        if (!page) return;
        if (type == TouchType::ENDED) page->onLuckTipsReleased(b->getTouchEndPosition());
        // A touch that ends off the button hides the tips instead of opening them.
        if (type == TouchType::CANCELED) common::CommonTipsManager::getInstance().hideTips();
    });
}

bool StageStateView::isAutoUpState() const {
    return loop_ && loop_->isRunning();
}

engine::Button* StageStateView::getDoBtn() const {
    return btn_step ? btn_step->getButton() : nullptr;
}

void StageStateView::stopAutoUpState() {
    if (loop_) loop_->stop();
}

void StageStateView::onDataUpdate() {
    // An automatic run belongs to the stage it was started on: as soon as the model shows another
    // owned stage it is stopped, before anything is redrawn for the new one.
    if (model_.getOwnState() != ownState) {
        stopAutoUpState();
        ownState = model_.getOwnState();
    }
    next_state = model_.getNextState();
    updateView(next_state);

    luck_->update(model_.getCurLuck(), model_.getTotalLuck(), addProgressValue);

    computeCost();
    drawCost();
}

// Leaves the preview and the luck bar alone, since a change in the bag affects only the cost.
void StageStateView::updateCostCount() {
    computeCost();
    drawCost();
}

void StageStateView::drawCost() {
    const AdvanceCostVo cost = model_.getSJCaiLiao();
    // With 3 owned of 5 needed the cell reads "3/5" in colour 311; from 5 owned on it takes colour
    // 302. owned_ comes from computeCost, which must have run just before.
    const int64_t countColour = owned_ < cost.item_num ? 311 : 302;
    // Without a seat the cost names no item: the cell stays empty rather than unknown.
    if (!config::ItemTable::get(cost.item_bid).isNil()) {
        cailiao2->setData(common::plainItem(cost.item_bid, cost.item_num));
    }
    // Set after setData, which is given the plain needed count, so that the owned/needed text is
    // the one left on the cell.
    cailiao2->setNum(Value(std::to_string(owned_) + "/" + std::to_string(cost.item_num)));
    cailiao2->setNumLabelFontType({}, countColour);
    cailiao2->getRootWnd()->setVisible(true);

    cailiao1->setData(common::plainItem(kCoinAsset, need_coin));
    // An attempt that costs no coins shows no coin cell.
    cailiao1->getRootWnd()->setVisible(need_coin > 0);

    // Comes last because it decides by the need_price that belongs to the cost just drawn.
    stupidAutoUse();
}

void StageStateView::updateView(int64_t stage) {
    // The same stage again is skipped, so frequent updates do not rebuild the numeral and images.
    // The stage is remembered even when its row is missing, and such a stage leaves the earlier
    // preview standing.
    if (stageV == stage) return;
    stageV = stage;
    // Past the last stage there is nothing to gain, so the whole gains block is hidden.
    attrCt->setVisible(stage <= model_.getMaxState());
    const Value row = model_.getCfgVo(stage);
    if (!row.isTable()) return;
    txt_state->removeAllChildren();
    // The column's length is counted in characters, not bytes: "三阶" is 2 characters but 6 bytes in
    // UTF-8, and a byte count would ask for a column three times too long.
    const std::string numeral = common::StringUtil::numToChinese(stage) + "阶";
    // One column holding every character: the numeral reads downwards.
    common::createVLabel(numeral, 0, 0, txt_state, static_cast<int>(engine::utf8Length(numeral)),
                         kNumeralSize);
    const std::string res = row["res"].toText();
    common::updateImage(rideName, feature_.nameImage(res), kStateNameX, kStateNameY);
    showSpine(res);
    // The gains compare the owned stage's attributes with those of the stage shown; without a row
    // for the owned stage there is nothing to compare and the rows keep their text.
    const Value owned = model_.getCfgVo(model_.getOwnState());
    if (!owned.isTable()) return;
    const Value gains = StageModel::getNextAdd(owned["attr"], row["attr"]);
    gains.forEach([&](const engine::Key& k, const Value& v) {
        if (!k.isText()) return;
        const auto it = gains_.find(std::string(k.asText()));
        // Attributes that have no row on this page are passed over.
        if (it == gains_.end()) return;
        std::string text = v.toText();
        text.insert(text.begin(), '+');
        it->second->setString(text);
    });
}

void StageStateView::showSpine(const std::string& res) {
    // Returning here lets a running animation go on instead of starting over. The name is stored
    // before the build, so a resource that yields no skeleton is not tried again until another one
    // is asked for.
    if (res == spine) return;
    spine = res;
    if (skeleton_) skeleton_->removeFromParent();
    const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
    skeleton_ = makeStageSpine(feature_, res, self);
    // Counts builds tried, including those that gave no skeleton.
    ++spineBuilds_;
    if (skeleton_) skeleton_->setPosition(kStateSpineX, feature_.page.spineBottom);
}

void StageStateView::showExtraReward() {
    // Cleared first, so the early return below leaves no bonus from an earlier call.
    addProgressValue = 0;
    const Value bonus =
        FeatureLinks::call("GuildCaveCtrl.getEffectConfigByType", {Value("halo_lucky")});
    const Value& record = bonus[1];
    const Value& value = bonus[2];
    // The answer is a pair, the record at 1 and the amount at 2. With either missing there is no
    // bonus: the button is hidden if it exists, and the bar's bonus part is switched off.
    if (record.isNil() || value.isNil()) {
        if (effectBtn) effectBtn->setVisible(false);
        luck_->setBonusBar(false);
        return;
    }
    addProgressValue = value.toInt(0);
    if (!effectBtn) {
        const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
        effectBtn = common::createButton(self, "", kEffectX, kEffectY, engine::Size{50, 50},
                                         common::PathTool::getImage("guildcave", "effect_icon"));
        effectBtn->getRoot()->setName("effectBtn");
        const std::string desc = record["desc"].toText();
        const std::string shown = "<div fontcolor=" + config::ConfigColor::tranformC3bTostr(310) +
                                  ">" + value.toText() + "</div>";
        effectBtn->addTouchEventListener([desc, shown](engine::Button* b, TouchType type) {
            if (type != TouchType::ENDED) return;
            common::CommonTipsManager::getInstance().showCommonTipsII(
                "洞天福地增幅：" + common::StringFormat(desc, {Value(shown)}),
                b->getTouchEndPosition(), 20, 3);
        });
    }
    effectBtn->setVisible(true);
    luck_->setBonusBar(true);
}

std::string StageStateView::luckTipsText() {
    // The time left in the day matters only when luck is cleared daily; otherwise the text says
    // there is no limit.
    const std::string countdown =
        model_.isDayClearLuck()
            ? common::TimeTool::GetTimeFormat(common::TimeTool::getOneDayLessTime())
            : "不限时";
    std::string text;
    for (const std::string& piece : feature_.page.luckTips)
        text += piece;
    // The pieces form one format string, joined before filling because its arguments count over
    // the whole text: the current luck first, the countdown second.
    return common::StringFormat(text, {Value(model_.getCurLuck()), Value(countdown)});
}

void StageStateView::onLuckTipsReleased(engine::Vec2 at) {
    common::CommonTipsManager::getInstance().showCommonTipsII(luckTipsText(), at, 20, 5);
}

// Leaves need_price in one of three states: 0 when the owned material is enough, a positive sum to
// buy the rest, or none when the shop has no price. For example, 5 needed, 2 in the bag and 1
// usable timed piece give owned_ 3; at a price of 10 the sum is 10 * (5 - 3) = 20.
void StageStateView::computeCost() {
    const AdvanceCostVo cost = model_.getSJCaiLiao();
    itemBid_ = cost.item_bid;
    itemNum_ = cost.item_num;
    need_coin = cost.coin;
    auto& bag = BackPackCtrl::getInstance().getData();
    owned_ = bag.getBackPackItemNumByBid(cost.item_bid);
    const int64_t timed = config::growthTimeLimitPill(feature_.tables);
    // The time-limited item counts as material only while one of its events is in its open time.
    if (timed != 0 && openAt(config::growthTimeLimitEvents(feature_.tables), true))
        owned_ += bag.getBackPackItemNumByBid(timed);
    // Enough material ends the work here, so a missing shop price cannot hold up a free attempt.
    if (owned_ >= cost.item_num) {
        need_price = 0;
        return;
    }
    const std::optional<int64_t> price = ShopModel::getGoodsPriceByBid(itemBid_);
    // Emptied before the new price is looked at, so an unknown price never leaves the previous sum
    // behind.
    need_price.reset();
    if (price) need_price = *price * (cost.item_num - owned_);
}

// Reads the fields as they stand, so computeCost has to come first. The count is the part to be
// bought: with 5 needed and 3 owned the quote names 2.
std::optional<PaidRequests::Quote> StageStateView::quote() const {
    if (!need_price || *need_price == 0 || !model_.isCanUplevel(false)) return std::nullopt;
    return PaidRequests::Quote{*need_price, {itemBid_, itemNum_ - owned_, model_.getOwnState()}};
}

// Key and currency have to be the same as those offerShortage gives to the question, or the day's
// tick would not be found again.
bool StageStateView::silenced(const PaidRequests::Quote& q) const {
    return PaidRequests::silencedToday(feature_.page.shortageKey,
                                       BackPackCtrl::shortagePayment("gold", q.price));
}

bool StageStateView::ingotsCover() const {
    // An unknown price counts as not covered.
    return need_price && common::isMoneyIn(kGoldAsset, Value(*need_price));
}

// Ends in one of three ways: no usable quote is logged and nothing is bought, a silenced price is
// paid without asking, and otherwise the question is shown. The result is false only when
// showGoodsLess returns no view.
bool StageStateView::offerShortage(std::function<void()> confirm) {
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown || !PaidRequests::canShow(*shown, feature_.ctrlName)) {
        engine::logError("[%s] no shop price for item %lld: nothing bought", feature_.ctrlName,
                         static_cast<long long>(itemBid_));
        return true;
    }
    // Silenced at this price or a higher one: the tap that ticked it buys this one too.
    if (silenced(*shown)) {
        pay(*shown, confirm);
        return true;
    }
    Value entry = Value::table();
    entry.set("item_bid", Value(itemBid_));
    const std::weak_ptr<StageStateView> weak =
        std::static_pointer_cast<StageStateView>(shared_from_this());
    // The bag, the price or the stage may change while the question is open, so the quote is
    // worked out again at the tap instead of being taken from when it was shown.
    auto onTap = PaidRequests::onQuotedTap(
        *shown,
        [weak]() -> std::optional<PaidRequests::Quote> {
            const auto page = weak.lock();
            if (!page) return std::nullopt;
            page->computeCost();
            return page->quote();
        },
        [weak, confirm](const PaidRequests::Quote& q) {
            if (const auto page = weak.lock()) page->pay(q, confirm);
        },
        // Still short at another price: asked again with it.
        [weak, confirm] {
            if (const auto page = weak.lock()) page->offerShortage(confirm);
        });
    const auto view =
        BackPackCtrl::showGoodsLess(Value::array({entry}), Value(shown->price), "gold",
                                    std::move(onTap), feature_.page.shortageKey, shown->price);
    return view != nullptr;
}

// The quote is on loan for the length of the call. `confirm` has to reach attemptOnce before it
// returns; one that put the attempt off would find released_ empty, and sendAttempt would refuse
// the purchase. Clearing it afterwards keeps a later attempt from spending the same release.
void StageStateView::pay(const PaidRequests::Quote& q, const std::function<void()>& confirm) {
    released_ = q;
    if (confirm) confirm();
    released_.reset();
}

bool StageStateView::sendAttempt(const std::optional<PaidRequests::Quote>& released) {
    computeCost();
    // Material that has arrived since the tap makes the attempt free, whatever was released.
    if (need_price == 0)
        return PaidRequests::getInstance().runFree(feature_.base + 1,
                                                   [this] { return ctrl_.requestHaloPass(); });
    const std::optional<PaidRequests::Quote> now = quote();
    // An empty quote is tested on its own because two empty ones compare equal and would pass.
    // Suppose a tap released 20 for two pieces and one more piece has come in since: the quote is
    // now 10, it differs, and nothing is sent.
    if (!now || now != released) {
        engine::logWarning(
            "[%s] advance: the attempt would buy its material at %s, which no "
            "tap released: not sent",
            feature_.ctrlName, now ? std::to_string(now->price).c_str() : "an unknown price");
        return false;
    }
    return PaidRequests::getInstance().run(feature_.base + 1,
                                           [this] { return ctrl_.requestHaloPass(); });
}

// With the material owned, `released` stays empty and the attempt is free. Otherwise the present
// quote is taken as released, but only if the day's tick covers it; failing that, the result is
// false and no request is made.
bool StageStateView::autoAttempt() {
    computeCost();
    std::optional<PaidRequests::Quote> released;
    if (need_price != 0) {
        // The buying loop: each attempt buys at most at the price the day's tick was given at.
        released = quote();
        if (!released || !silenced(*released)) {
            engine::logInfo(
                "[%s] automatic advance: the material costs more than the silenced "
                "question allowed; stopped",
                feature_.ctrlName);
            return false;
        }
    }
    const std::weak_ptr<StageStateView> weak =
        std::static_pointer_cast<StageStateView>(shared_from_this());
    // The quote is captured by value, and sendAttempt checks it against a fresh one when the
    // callback runs, so a price that moved in between is not paid. The weak pointer covers a page
    // gone by then.
    return ctrl_.autoState([weak, released] {
        if (const auto page = weak.lock()) page->sendAttempt(released);
    });
}

void StageStateView::onAdvanceReleased() {
    // Needs no null check: the handlers are attached in buildEvents, after buildLayout has made
    // the loop.
    loop_->pressAdvance();
}

void StageStateView::onAutoReleased() {
    loop_->pressAuto();
}

void StageStateView::stupidAutoUse() {
    // The guide is called only for a player on stage 1 who has the material for an attempt and no
    // automatic run going.
    if (!isCanUpState() || model_.getOwnState() != 1 || isAutoUpState() ||
        stupidCount >= kGuideChecks)
        return;
    const std::weak_ptr<StageStateView> weak =
        std::static_pointer_cast<StageStateView>(shared_from_this());
    common::delayRun(guideNode_, 0.02, [weak] {
        const auto page = weak.lock();
        if (!page) return;
        // Counted when the delayed call runs, not when it is scheduled, so a page that is gone by
        // then counts nothing.
        ++page->stupidCount;
        engine::NodePtr button = page->btn_step->getButton()->shared_from_this();
        FeatureLinks::call(page->feature_.page.guideLink,
                           {Value::object(std::move(button)), Value(true)});
    });
}

}  // namespace game
