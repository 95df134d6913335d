/*
 * Draws the arena page and keeps it in step with the model. Building makes the nodes, binds five
 * model events and fills everything from the state already held, so the page shows earlier values
 * until the answers arrive. Each event refreshes its own part, while updateTicket(), called once a
 * second, counts the cooldown down and lets a visible row speak now and then. Taps send requests
 * through the model, and purchases first pass through askPrice(). destroy() must run to release
 * the bindings; after it the object may live on, so callbacks check destroyed.
 */
#include "game/arena/new/arena_view.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/base_role.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/hero_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/talk_ui.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/arena_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/arena/new/arena_dispatch.h"
#include "game/arena/new/arena_events.h"
#include "game/arena/new/arena_report.h"
#include "game/form/form.h"
#include "game/paid_requests.h"

namespace game {

namespace {

using engine::Value;
using Touch = engine::Widget::TouchEventType;

// ---- geometry: page coordinates, origin at the bottom left of the 1046 x 575 area
constexpr double kTopTipsY = ArenaView::kHeight + 18;
constexpr double kViewListX = ArenaView::kWidth - ArenaView::kListWidth - 4;
constexpr double kViewListY = 12;
constexpr double kPowerX = 130, kViewPowerY = 540;
constexpr double kBoxX = 45, kBoxTop = 470, kBoxStep = 92, kBoxLabelDy = -36;
constexpr double kGiftX = 420, kGiftY = 470, kGiftTextDy = -40, kGiftTextWidth = 150;
constexpr double kRankX = 150, kRankY = 150;
constexpr double kAwardY = 112;
constexpr double kFigureX = 270, kFigureY = 200;
constexpr double kTimesX = 110, kTimesY = 72;
constexpr double kCdY = 40, kVipY = 12;
constexpr double kNumberDx = 150;
constexpr double kHelpX = 455, kHelpY = 540;
// The three buttons stand right of the figure, under the gift, clear of the boxes and the rows.
constexpr double kButtonsX = 420, kButtonsY = 350, kButtonsStep = 60;
constexpr double kTishiDx = 40, kTishiDy = 16;
constexpr double kBubbleDx = 152, kBubbleDy = 18, kFirstBubbleDy = -8;
constexpr double kPressScale = 1.1;
constexpr double kTipsFont = 20, kTipsDelay = 5;
constexpr int64_t kLabelColour = 317;
constexpr int64_t kPriceColour = 309;
constexpr int64_t kGold = 1;

// ---- texts
constexpr const char* kLimitText = "您的购买次数已经达到最高上限!";
constexpr const char* kMissingItemText = "入围奖励物品配置不存在，出错！";
// {0} is the price's colour, {1} the price and {2} the path of the gold icon; the cooldown text
// takes the same three.
constexpr const char* kBuyTimesText =
    "您确认花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.4 />购买1次挑战机会？";
constexpr const char* kBuyCdText =
    "您确认花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.4 />加速冷却吗？";
constexpr const char* kGiftText =
    "<div fontcolor=#ffff00>首次入围<div fontcolor=#00ff00>{0}</div>名</div>";
// {0} is the threshold, used twice, and {1} the reward lines, each of which brings its own leading
// line break.
constexpr const char* kRuweiTips =
    "<div fontcolor=#ffff00>首次入围<div fontcolor=#00ff00>{0}</div>名\n奖励:{1}\n\n"
    "只要入围<div fontcolor=#00ff00>{0}</div>名，立马领取入围奖励！</div>";
// {0} and {1} form the place, {2} is the reward and {3} the time of payment.
constexpr const char* kBoxTips =
    "<div><div fontcolor=#fca000>竞技场{0}{1}名\n</div><div fontcolor=#06ffea>奖励:\n</div>"
    "<div fontcolor=#0b9bff>{2}\n</div>每天{3}根据竞技场排名的顺序，依次通过邮件发放排名奖励</div>";

Value arenaMsg(const char* key) {
    return base::Config::get("ArenaMsg")[key];
}

void showTips(const std::string& text, const engine::Vec2& point) {
    common::CommonTipsManager::getInstance().showCommonTipsII(text, point, kTipsFont, kTipsDelay);
}

std::string qualityText(int64_t quality) {
    const auto colour = config::ConfigColor::quality4BColor(quality);
    // A quality without a colour of its own is shown in the colour of quality 1.
    if (!colour) return config::ConfigColor::qualityColorStr(1);
    return config::ConfigColor::colorText({colour->r, colour->g, colour->b});
}

// A name and a number ("b3"); built by appending, which GCC's overflow check reads right.
std::string numbered(const char* prefix, size_t n) {
    std::string out = prefix;
    out += std::to_string(n);
    return out;
}

using arena_parts::dispatch;

}  // namespace

std::shared_ptr<ArenaView> ArenaView::New(const engine::NodePtr& parent) {
    // build() calls shared_from_this(), so a shared pointer must own the page before it runs.
    auto self = std::make_shared<ArenaView>(Key{});
    self->build(parent);
    return self;
}

bool ArenaView::isOpen() const {
    return !destroyed && root && engine::isLive(root) && root->isVisible();
}

// ---- building

void ArenaView::build(const engine::NodePtr& parent) {
    const Value talk = arenaMsg("talk");
    // talkCD is how long a bubble is shown and selectTalkCD the pause between picks, both in
    // seconds; 6 and 30 apply when the table has no value.
    talkCD = talk["talkCD"].toNumber(6);
    selectTalkCD = talk["selectCD"].toNumber(30);
    const Value nums = arenaMsg("ruweiNums");
    // Script-style lists count from 1, so the last index equals the size.
    for (int64_t i = 1; i <= nums.size(); ++i)
        ruweiNums.push_back(nums[i].toInt(0));

    root = engine::Layout::create();
    root->setName("arena_view");
    root->setContentSize({kWidth, kHeight});
    // Ties the page's life to its root. That is why the listeners below hold only weak pointers.
    common::keepAliveWith(root, shared_from_this());
    if (parent) parent->addChild(root);

    auto tips = common::HeroTool::createLabel(20, 302);
    tips->setName("top_tips");
    tips->setString(arenaMsg("topTips").toText());
    tips->setAnchorPoint({0.5, 0.5});
    tips->setPosition(kWidth / 2, kTopTipsY);
    root->addChild(tips);

    buildLeft();
    buildBoxes();
    buildButtons();

    list = common::createScrollView(kListWidth, kListHeight, kViewListX, kViewListY, root);
    list->setName("list");
    list->setBounceEnabled(true);

    // Bound before the first fill, so a change that arrives from here on is not lost.
    bindEvents();
    update();
    updateList();
    updateOwnerRank();
    // The figure comes one frame after the page.
    const std::weak_ptr<ArenaView> weak = weak_from_this();
    common::delayRun(root, 0, [weak] {
        dispatch(weak, "createFigure", [](ArenaView& v) { v.createFigure(); });
    });
}

void ArenaView::buildLeft() {
    common::createImage(root, common::PathTool::getTxtRes("zhandouli"), kPowerX - 60, kViewPowerY);
    // The atlas cuts its digits out of one image by cell size, so the size has to come from the
    // same number set as the image.
    const engine::Size glyph = common::getNumberSize("num2");
    powerNum = common::createTextAtlas(
        common::PathTool::getNumberRes("num2"), static_cast<int>(glyph.width),
        static_cast<int>(glyph.height), engine::Vec2{0, 0.5}, kPowerX, kViewPowerY, root);
    powerNum->setName("power");

    common::createImage(root, common::PathTool::getTxtRes("txt_cn_wdpm"), kRankX - 60, kRankY);
    rankNum = common::HeroTool::createLabel(30, 302, kRankX, kRankY - 15);
    rankNum->setName("own_rank");
    // A placeholder until updateOwnerRank() has a place to show; 0 counts as none.
    rankNum->setString("--");
    root->addChild(rankNum);

    common::createImage(root, common::PathTool::getTxtRes("txt_cn_pmjl"), kRankX - 60, kAwardY);
    common::createImage(root, common::PathTool::getCommonRes("arena_cent"), kRankX, kAwardY);
    awardNum = common::HeroTool::createLabel(22, 302, kRankX + 24, kAwardY - 11);
    awardNum->setName("award");
    awardNum->setString(" --");
    root->addChild(awardNum);

    auto times = common::HeroTool::createLabel(20, kLabelColour, kTimesX, kTimesY);
    times->setString("今日剩余次数：");
    root->addChild(times);
    timesNum = common::HeroTool::createLabel(22, 302, kTimesX + kNumberDx, kTimesY);
    timesNum->setName("times");
    timesNum->setString("--");
    root->addChild(timesNum);
    addBtn = button("add_btn", common::PathTool::getCommonRes("add4"), "", kTimesX + kNumberDx + 60,
                    kTimesY + 10, &ArenaView::onBuyTimes);

    // Everything about the cooldown hangs on this one layout, including the VIP line and the
    // button, so updateCD() can hide it all with one call.
    cdRow = common::createLayout(root, 0, 0, engine::Size{kWidth / 2, kCdY + 30});
    cdRow->setName("cd_row");
    auto cd = common::HeroTool::createLabel(20, kLabelColour, kTimesX, kCdY);
    cd->setString("挑战冷却时间：");
    cdRow->addChild(cd);
    cdNum = common::HeroTool::createLabel(22, 302, kTimesX + kNumberDx, kCdY);
    cdNum->setName("cd_time");
    cdNum->setString(common::TimeTool::GetTimeFormat(0));
    cdRow->addChild(cdNum);
    auto vip = common::HeroTool::createLabel(20, kLabelColour, kTimesX, kVipY);
    vip->setName("vip_line");
    vip->setString(common::GlobalConstants::getInstance().GVIP2 + " 2可免除冷却时间");
    cdRow->addChild(vip);
    auto speed = common::CustomButton::New(cdRow, common::PathTool::getCommonRes("arrow12"));
    speed->getRoot()->setName("cd_btn");
    speed->setPosition(kTimesX + kNumberDx + 110, kCdY + 10);
    const std::weak_ptr<ArenaView> weak = weak_from_this();
    speed->addTouchEventListener([weak](engine::Button*, Touch type) {
        if (type == Touch::ENDED) dispatch(weak, "onBuyCD", [](ArenaView& v) { v.onBuyCD(); });
    });

    auto help = common::CustomButton::New(root, common::PathTool::getCommonRes("tanhao2"));
    help->getRoot()->setName("help_btn");
    help->setPosition(kHelpX, kHelpY);
    help->addTouchEventListener([weak](engine::Button* sender, Touch type) {
        if (type != Touch::ENDED || !sender) return;
        // The point is copied out before the dispatch, so the action does not depend on the button
        // still existing.
        const engine::Vec2 point = sender->getTouchEndPosition();
        dispatch(weak, "help", [point](ArenaView&) { showTips(arenaMsg("tips").toText(), point); });
    });
}

void ArenaView::buildBoxes() {
    const std::weak_ptr<ArenaView> weak = weak_from_this();
    for (size_t i = 0; i < ruweiNums.size(); ++i) {
        const int64_t n = ruweiNums[i];
        // The boxes go down the left side: 470, 378, 286 and so on, one for each threshold.
        const double y = kBoxTop - static_cast<double>(i) * kBoxStep;
        auto box = common::createImage(root, common::PathTool::getArenaRes(numbered("b", i + 1)),
                                       kBoxX, y);
        box->setName(numbered("box", i + 1));
        box->setTouchEnabled(true);
        // The threshold is captured by value, as the loop variable is gone when the tap comes.
        box->addTouchEventListener([weak, n](engine::Widget* sender, Touch type) {
            if (!sender) return;
            if (type == Touch::BEGAN) sender->setScale(kPressScale);
            // A cancelled touch counts as an end too; otherwise the box would stay enlarged at
            // 1.1.
            if (type != Touch::ENDED && type != Touch::CANCELED) return;
            sender->setScale(1);
            const engine::Vec2 point = sender->getTouchEndPosition();
            dispatch(weak, "boxTips", [n, point](ArenaView&) { showTips(boxTips(n), point); });
        });
        auto label = common::HeroTool::createLabel(18, 302);
        label->setString(config::arenaBoxLabel(n));
        label->setAnchorPoint({0.5, 0.5});
        label->setPosition(kBoxX, y + kBoxLabelDy);
        root->addChild(label);
        boxes.push_back(box);
    }

    gift = common::createImage(root, common::PathTool::getArenaRes("giftIcon"), kGiftX, kGiftY);
    gift->setName("gift");
    gift->setTouchEnabled(true);
    // Hidden until updateRuwei() finds a reward to offer.
    gift->setVisible(false);
    gift->addTouchEventListener([weak](engine::Widget* sender, Touch type) {
        if (!sender) return;
        if (type == Touch::BEGAN) sender->setScale(kPressScale);
        if (type != Touch::ENDED && type != Touch::CANCELED) return;
        sender->setScale(1);
        const engine::Vec2 point = sender->getTouchEndPosition();
        dispatch(weak, "onGift", [point](ArenaView& v) { v.onGift(point); });
    });
    giftText = common::HeroTool::createRichLabel(18, 302, kGiftX, kGiftY + kGiftTextDy, 0, 0,
                                                 kGiftTextWidth);
    giftText->setName("gift_text");
    giftText->setAnchorPoint({0.5, 0.5});
    giftText->setVisible(false);
    root->addChild(giftText);
}

std::shared_ptr<common::CustomButton> ArenaView::button(const std::string& name,
                                                        const std::string& image,
                                                        const std::string& label, double x,
                                                        double y, Action action) {
    auto btn = common::CustomButton::New(root, image);
    btn->getRoot()->setName(name);
    if (!label.empty()) btn->setBtnLabel(label);
    btn->setPosition(x, y);
    const std::weak_ptr<ArenaView> weak = weak_from_this();
    btn->addTouchEventListener(
        [weak, name, action = std::move(action)](engine::Button*, Touch type) {
            if (type == Touch::ENDED) dispatch(weak, name.c_str(), action);
        });
    return btn;
}

void ArenaView::buildButtons() {
    const std::string image = common::PathTool::getBgRes("bg_21");
    button("report_btn", image, "战报", kButtonsX, kButtonsY, [](ArenaView& v) { v.onReport(); });
    button("shop_btn", image, "兑换", kButtonsX, kButtonsY - kButtonsStep,
           [](ArenaView&) { base::FeatureLinks::call("ShopCtrl.openView", {Value("HONOR")}); });
    button("form_btn", image, "布阵", kButtonsX, kButtonsY - 2 * kButtonsStep,
           [](ArenaView&) { base::FeatureLinks::call("FormCtrl.openDefencePanel"); });
    // Placed 40 right of and 16 above the report button's position, at (460, 366); updateTishi()
    // decides whether it shows.
    tishi = common::createSprite(common::PathTool::getCommonRes("tishi"), kButtonsX + kTishiDx,
                                 kButtonsY + kTishiDy, root);
    tishi->setName("report_tishi");
}

void ArenaView::createFigure() {
    // The call comes delayed, so the page may have been destroyed in the meantime.
    if (destroyed || !root) return;
    if (figure && engine::isLive(figure)) figure->removeFromParent();
    figure.reset();
    const Value role = common::GameData::getInstance().getRoleVo();
    const int64_t career = role["career"].toInt(0), sex = role["sex"].toInt(0);
    common::createSprite(common::PathTool::getCommonRes("ui_shadow"), kFigureX, kFigureY, root,
                         engine::Vec2{0.5, 0.5})
        ->setName("shadow");
    figure = common::BaseRole::create(common::PathTool::getCareerRes(career, sex), "", career);
    figure->setName("figure");
    figure->setPosition(kFigureX, kFigureY);
    figure->setAnimation(0, "stand", true);
    root->addChild(figure);
}

void ArenaView::bindEvents() {
    ArenaModel& model = ArenaModel::getInstance();
    const std::weak_ptr<ArenaView> weak = weak_from_this();
    // This helper captures by reference but is used only inside this method. The callback it
    // stores copies the weak pointer, name and method, so nothing in the bus refers to these
    // locals.
    const auto on = [&](const char* name, const char* event, void (ArenaView::*method)()) {
        model.bindViewEvent(name, event, [weak, name, method](const services::EventArgs&) {
            dispatch(weak, name, [method](ArenaView& v) {
                // The page can still be alive after destroy(), so a valid pointer alone is not
                // enough.
                if (!v.destroyed) (v.*method)();
            });
        });
    };
    on("info_change", ArenaEvent::VIEW_INFO_CHANGE, &ArenaView::update);
    // Bound by hand because 17902 can bring the own place along with the opponents, so two parts
    // have to be refreshed.
    model.bindViewEvent("fight_list_change", ArenaEvent::FIGHT_LIST_CHANGE,
                        [weak](const services::EventArgs&) {
                            dispatch(weak, "fight_list_change", [](ArenaView& v) {
                                if (v.destroyed) return;
                                v.updateList();
                                v.updateOwnerRank();
                            });
                        });
    on("times_change", ArenaEvent::FIGHT_TIMES_CHANGE, &ArenaView::updateTimes);
    on("cd_change", ArenaEvent::FIGHT_CD_CHANGE, &ArenaView::updateCD);
    on("tishi_evt", ArenaEvent::SHOW_TISHI, &ArenaView::updateTishi);
}

// ---- refreshes

void ArenaView::update() {
    // The opponents are left out here on purpose: rebuilding them would reset the scroll position
    // on each 17901.
    updatePower();
    updateTimes();
    updateCD();
    updateOwnerRank();
    updateTishi();
    updateRuwei();
    updateAward();
}

void ArenaView::updatePower() {
    const int64_t own = common::GameData::getInstance().getRoleVo()["power"].toInt(0);
    const int64_t lineUp = FormCtrl::getInstance().getCurHeroPower();
    // The figure shown is the role's own power plus that of the current line-up.
    if (powerNum) powerNum->setString(std::to_string(own + lineUp));
}

void ArenaView::updateTimes() {
    const int64_t left = ArenaModel::getInstance().getLeftTimes();
    if (timesNum) timesNum->setString(std::to_string(left));
    // The buy button appears only when no challenge is left.
    if (addBtn) addBtn->setVisible(left == 0);
}

void ArenaView::updateCD() {
    const int64_t cd = ArenaModel::getInstance().getCDTime();
    if (cdNum) cdNum->setString(common::TimeTool::GetTimeFormat(cd));
    // The row disappears at 0. As updateTicket() comes through here as well, it goes away by
    // itself when the countdown ends.
    if (cdRow) cdRow->setVisible(cd != 0);
}

void ArenaView::updateOwnerRank() {
    const int64_t rank = ArenaModel::getInstance().getOwerRank();
    if (rankNum) rankNum->setString(rank == 0 ? "--" : std::to_string(rank));
    // The award follows from the place, so it must be refreshed whenever the place is.
    updateAward();
}

void ArenaView::updateTishi() {
    if (tishi) tishi->setVisible(ArenaModel::getInstance().getTishi());
}

void ArenaView::updateAward() {
    const Value row =
        ArenaModel::getInstance().getAwardByRank(ArenaModel::getInstance().getOwerRank());
    if (awardNum) awardNum->setString(row.isNil() ? " --" : std::to_string(row["cent"].toInt(0)));
}

void ArenaView::updateRuwei() {
    std::map<int64_t, int64_t> states;
    for (const ArenaRewardState& r : ArenaModel::getInstance().getArenaInfo().reward_list) {
        const auto found = states.find(r.rank);
        // For a threshold listed twice, a claimed state (2) gives way to a later one and any other
        // state stays: 2 then 1 gives 1, and 1 then 2 also gives 1.
        if (found == states.end() || found->second == 2) states[r.rank] = r.state;
    }
    // The table reader picks the reward to show from these states; nil means that there is none,
    // and the gift is hidden below.
    const Value offered = config::arenaRangeAwardOffered(states);
    int64_t threshold = 0;
    if (!offered.isNil()) {
        threshold = offered["index"].toInt(0);
        std::string lines;
        const Value itemList = offered["items"];
        for (int64_t i = 1; i <= itemList.size(); ++i) {
            const Value entry = itemList[i];
            // An entry is a pair counted from 1: the item's id, then its amount.
            const int64_t bid = entry[1].toInt(0);
            const Value item = config::ItemTable::get(bid);
            // Stops before the tip, the claimable place or the visibility is changed, so the gift
            // stays as it was.
            if (item.isNil()) {
                engine::logError("arena: first-entry reward item %lld has no row",
                                 static_cast<long long>(bid));
                common::message(kMissingItemText);
                return;
            }
            lines += '\n';
            lines += common::StringFormat("<div fontcolor={0}>{1}</div>*{2}",
                                          {Value(qualityText(item["quality"].toInt(1))),
                                           item["name"], Value(entry[2].toInt(0))});
        }
        const Value assets = offered["assets"];
        const Value enToCode = base::Config::get("AssetsEnToCode");
        const Value codeToName = base::Config::get("CodeToAssetsName");
        // Assets are keyed by their English name. The name leads to a code, and the code to the
        // display name and the quality colour.
        assets.forEach([&](const engine::Key& key, const Value& amount) {
            const int64_t code = enToCode[key.toString()].toInt(0);
            lines += '\n';
            lines += common::StringFormat("<div fontcolor={0}>{1}</div>*{2}",
                                          {Value(qualityText(common::getCostQuality(code))),
                                           codeToName[code], Value(amount.toInt(0))});
        });
        const Value thresholdText(threshold);
        ruWeiTips = common::StringFormat(kRuweiTips, {thresholdText, Value(lines)});
        // Only state 1 makes the gift claimable. In any other state a tap shows the tip but sends
        // nothing.
        ruweiAwardRank = states[threshold] == 1 ? threshold : 0;
    } else {
        ruWeiTips.clear();
        ruweiAwardRank = 0;
    }
    if (giftText) {
        giftText->setString(common::StringFormat(kGiftText, {Value(threshold)}));
        // The threshold stays 0 when nothing is offered, and this hides both the text and the
        // gift.
        giftText->setVisible(threshold != 0);
    }
    if (gift) gift->setVisible(threshold != 0);
}

void ArenaView::updateList() {
    // Must come first: the rows about to go may include the speaking one, and if talking stayed
    // true no later bubble could start.
    clearBubble();
    for (const ArenaItemPtr& item : items) {
        // destroy() ends the row's own work before its node is taken off the list.
        item->destroy();
        if (engine::isLive(item->getRoot())) item->getRoot()->removeFromParent();
    }
    items.clear();
    if (!list) return;
    list->jumpToTop();
    // Back to the visible height, so that an empty list does not keep the scroll range of the
    // former rows.
    innerHeight = kListHeight;
    list->setInnerContainerSize({kListWidth, innerHeight});
    const auto& rows = ArenaModel::getInstance().getRList();
    if (rows.empty()) return;
    const size_t n = rows.size();
    // The inner area never gets smaller than the visible one, so a few rows still start at the top
    // edge.
    innerHeight = std::max(kListHeight, static_cast<double>(n) * kRowStep);
    list->setInnerContainerSize({kListWidth, innerHeight});
    const int64_t own = ArenaModel::getInstance().getOwerRank();
    std::optional<size_t> ownAt;
    for (size_t i = 1; i <= n; ++i) {
        const ArenaRankRow& row = rows[i - 1];
        // y grows upwards, so the first opponent gets the highest position and each next one lies
        // a step lower.
        items.push_back(ArenaItem::New(
            list, kRowGap, innerHeight - static_cast<double>(i) * kRowStep - kRowGap, row));
        // Only the first row with the own place counts.
        if (!ownAt && row.rank == own) ownAt = i;
    }
    if (ownAt)
        list->jumpToPercentVertical(static_cast<double>(*ownAt) / static_cast<double>(n) * 100);
    else
        list->jumpToBottom();
}

void ArenaView::clearBubble() {
    if (bubble && engine::isLive(bubble)) bubble->removeFromParent();
    bubble.reset();
    talking = false;
}

void ArenaView::updateTicket() {
    if (destroyed) return;
    // The model is counted down before the label reads it. This comes before the checks for rows,
    // so the cooldown runs even with an empty list.
    ArenaModel::getInstance().ticketCDTime();
    updateCD();
    if (items.empty() || !list) return;
    talkDelay -= 1;
    // The delay keeps falling while a bubble is up, so if the pause runs out first, the next
    // bubble can start on the first tick after the old one ends.
    if (talkDelay > 0 || talking) return;
    // Restarted before the checks below, so a pick that finds no row waits the full pause again.
    talkDelay = selectTalkCD;
    const double y = list->getInnerContainer()->getPosition().y;
    // Counts the rows scrolled off above. With an inner height of 1000, a visible height of 400
    // and a step of 100, the top position has y = -600 and gives 0, the bottom has y = 0 and gives
    // 6.
    const int first = std::max(0, static_cast<int>((innerHeight + y - kListHeight) / kRowStep));
    const int shown = static_cast<int>(std::ceil(kListHeight / kRowStep));
    const int index = first + randomIn(1, shown);
    // The pick ranges from first + 1 to first + shown and can pass the last row in a short list or
    // near the end; then nobody speaks this time.
    if (index < 1 || index > static_cast<int>(items.size())) return;
    const Value contents = base::Config::get("ArenaContent");
    if (contents.size() < 1) return;
    const std::string text =
        contents[randomIn(1, static_cast<int>(contents.size()))]["content"].toText();
    const ArenaItemPtr& row = items[static_cast<size_t>(index - 1)];
    const engine::Vec2 at = row->getRoot()->getPosition();
    bubble = common::TalkUI::create(list, text);
    bubble->setName("bubble");
    // Rows and bubble are placed in the same list, so the row's position can be used directly. The
    // top row's bubble sits 26 lower than the others, at -8 and not 18.
    bubble->setPosition(at.x + kBubbleDx, at.y + (index == 1 ? kFirstBubbleDy : kBubbleDy));
    talking = true;
    const std::weak_ptr<ArenaView> weak = weak_from_this();
    // The row calls back when the bubble's time is over. Clearing both fields there is what allows
    // the next one, and the weak pointer covers a page that is gone by then.
    row->talk(talkCD, bubble, [weak] {
        if (const auto self = weak.lock()) {
            self->bubble.reset();
            self->talking = false;
        }
    });
}

int ArenaView::randomIn(int lo, int hi) {
    // Both ends are included, and lo must not exceed hi. The callers keep to this: at least one
    // row is counted as shown, and an empty content table returns earlier.
    return std::uniform_int_distribution<int>(lo, hi)(random);
}

void ArenaView::destroy() {
    if (destroyed) return;
    // Set first, so a repeated call does nothing and callbacks that still arrive find the page
    // closed.
    destroyed = true;
    clearBubble();
    for (const ArenaItemPtr& item : items)
        item->destroy();
    items.clear();
    ArenaModel& model = ArenaModel::getInstance();
    // These names must match the ones used in bindEvents(); a binding left out here would stay in
    // the model after the page is gone.
    for (const char* name :
         {"info_change", "fight_list_change", "times_change", "cd_change", "tishi_evt"})
        model.clearViewEventId(name);
    // The report popup hangs on another layer, so removing the page would not remove it.
    if (reportUI) reportUI->DeleteMe();
    reportUI.reset();
}

// ---- actions

std::shared_ptr<common::CommonAlert> ArenaView::getAlert() const {
    // The page does not own the alert, so the pointer may have expired. A closed alert counts as
    // none.
    auto shown = alert.lock();
    return shown && !shown->isClosed() ? shown : nullptr;
}

void ArenaView::onReport() {
    ArenaModel& model = ArenaModel::getInstance();
    // Clearing the hint fires no event, so its mark is refreshed by hand. The red dot goes out
    // only when no challenge is left, because remaining challenges light it as well.
    model.setTishi(false);
    updateTishi();
    if (model.getLeftTimes() == 0) model.iconRedPoint(false);
    // The popup first shows the reports already held; the answer to 17903 fires the event that
    // rebuilds it.
    model.request17903();
    if (!reportUI)
        reportUI = ArenaReport::New();
    else
        reportUI->open();
}

void ArenaView::askPrice(const std::string& what, const PaidRequests::Quote& shown,
                         PaidRequests::Current now, std::function<void()> pay,
                         std::function<void()> again) {
    if (!PaidRequests::canShow(shown, "the arena")) return;
    // Silenced for the day by the player's own tick, up to the gold it was ticked at.
    const common::DayPayment paying = PaidRequests::payment(kGold, shown.price);
    // A silenced question pays at once without an alert, so callers have to check the balance
    // before they come here.
    if (PaidRequests::silencedToday(kAlertKey, paying)) {
        pay();
        return;
    }
    // The balance is checked again on the confirming tap: it may have changed meanwhile.
    auto confirmed = [pay = std::move(pay)](const PaidRequests::Quote& quote) {
        if (common::isMoneyIn(kGold, Value(quote.price))) pay();
    };
    const std::string text = common::StringFormat(
        what, {Value(common::tranformC3bTostr(kPriceColour)), Value(shown.price),
               Value(common::PathTool::getCommonRes("gold"))});
    // The tap handler gets the quote that was shown together with a way to quote anew, since the
    // price may have moved while the alert was open. The page keeps only a weak pointer to the
    // alert.
    alert = common::CommonAlert::showLeftCheckApply(
        text, "取消", {}, "确定",
        PaidRequests::onTap(shown, std::move(now), std::move(confirmed), std::move(again)),
        common::CommonAlert::type::rich, {}, kAlertKey, paying);
}

// One challenge at the price of the day's next purchase, with the count that price follows.
std::optional<PaidRequests::Quote> ArenaView::buyTimesQuote() {
    const ArenaModel& model = ArenaModel::getInstance();
    const std::optional<int64_t> price = model.getBuyTimesCost();
    // No price means that the price list is used up, which onBuyTimes() reports as the purchase
    // limit.
    if (!price) return std::nullopt;
    return PaidRequests::Quote{*price, {model.getHasBuyTimes()}};
}

// The cooldown bought off at its price now; nothing once it has run out.
std::optional<PaidRequests::Quote> ArenaView::cdQuote() {
    const ArenaModel& model = ArenaModel::getInstance();
    if (model.getCDTime() <= 0) return std::nullopt;
    return PaidRequests::Quote{model.getCDTimeCost(), {}};
}

// What the page sells at a tap: nothing once it is gone.
PaidRequests::Current ArenaView::quoting(std::optional<PaidRequests::Quote> (*quote)()) {
    // The alert may outlast the page, so the page is held weakly. The quote function is static and
    // needs no page, but a destroyed page must no longer sell.
    return [weak = weak_from_this(), quote]() -> std::optional<PaidRequests::Quote> {
        const auto self = weak.lock();
        if (!self || self->destroyed) return std::nullopt;
        return quote();
    };
}

// Runs the page's action again (to ask anew) while the page lives.
std::function<void()> ArenaView::againBy(void (ArenaView::*action)()) {
    return [weak = weak_from_this(), action] {
        const auto self = weak.lock();
        // Runs the whole action again, with a fresh quote and a fresh balance check, and not just
        // the payment.
        if (self && !self->destroyed) ((*self).*action)();
    };
}

void ArenaView::onBuyTimes() {
    const std::optional<PaidRequests::Quote> shown = buyTimesQuote();
    if (!shown) {
        common::message(kLimitText);
        return;
    }
    // Checked before asking, so a player who cannot pay does not get the question.
    if (!common::isMoneyIn(kGold, Value(shown->price))) return;
    askPrice(
        kBuyTimesText, *shown, quoting(&ArenaView::buyTimesQuote),
        [] { ArenaModel::getInstance().request17906(); }, againBy(&ArenaView::onBuyTimes));
}

void ArenaView::onBuyCD() {
    const std::optional<PaidRequests::Quote> shown = cdQuote();
    if (!shown) return;
    // A cooldown is running but the table gives no positive price. It is logged and refused, so
    // that the alert does not offer it for nothing.
    if (shown->price <= 0) {
        engine::logError("arena: no price for a cooldown of %lld s",
                         static_cast<long long>(ArenaModel::getInstance().getCDTime()));
        return;
    }
    if (!common::isMoneyIn(kGold, Value(shown->price))) return;
    askPrice(
        kBuyCdText, *shown, quoting(&ArenaView::cdQuote),
        [] { ArenaModel::getInstance().request17907(); }, againBy(&ArenaView::onBuyCD));
}

void ArenaView::onGift(const engine::Vec2& point) {
    // The tip is shown on every tap, also when the reward cannot be claimed yet.
    showTips(ruWeiTips, point);
    if (ruweiAwardRank == 0) return;
    ArenaModel::getInstance().request17908(ruweiAwardRank);
    // Cleared at once, so a second tap does not send 17908 again. The next updateRuwei() sets it
    // anew if the reward is still claimable.
    ruweiAwardRank = 0;
}

std::string ArenaView::boxTips(int64_t n) {
    // The threshold itself is looked up as a place, so the box for 10 shows the award of place 10.
    // Without a row the reward reads "--".
    const Value row = ArenaModel::getInstance().getAwardByRank(n);
    const std::string reward =
        (row.isNil() ? std::string("--") : "声望*" + std::to_string(row["cent"].toInt(0))) + "\n";
    // First place is written "第1名", and a larger threshold such as 10 "前10名".
    return common::StringFormat(kBoxTips, {Value(n == 1 ? "第" : "前"), Value(n), Value(reward),
                                           Value(config::arenaRewardTimeText())});
}

}  // namespace game
