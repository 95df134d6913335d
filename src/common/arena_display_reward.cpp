#include "common/arena_display_reward.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/module_helpers.h"
#include "common/money_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_util.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"

namespace common {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

namespace {

constexpr double kCell = 74;
constexpr double kGap = 42;
constexpr double kStep = kCell + kGap;  // 116
constexpr int kVisible = 5;
constexpr double kCellY = 77;
constexpr double kNameY = 25;
constexpr double kCentreX = ArenaDisplayReward::kPanelWidth / 2;

using module_helpers::link;

}  // namespace

std::shared_ptr<ArenaDisplayReward> ArenaDisplayReward::New() {
    return std::make_shared<ArenaDisplayReward>();
}

ArenaDisplayReward::ArenaDisplayReward() {
    view_tag = services::ViewMgrTag::TOP_TAG;
}

ArenaDisplayReward::~ArenaDisplayReward() = default;

void ArenaDisplayReward::createRootWnd() {
    const GlobalConstants& k = GlobalConstants::getInstance();
    layer = engine::Layout::create();
    layer->setContentSize(k.SCREEN_WIDTH, k.SCREEN_HEIGHT);
    layer->setTouchEnabled(true);
    showLayoutRect(layer, 200);
    root_wnd = layer;
    const std::weak_ptr<ArenaDisplayReward> weak = weak_from_this();
    layer->addTouchEventListener([weak](engine::Widget*, TouchType type) {
        if (type != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->close();
    });

    panel = engine::Widget::create();
    panel->setContentSize(kPanelWidth, kPanelHeight);
    panel->setAnchorPoint(0.5, 0.5);
    panel->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    panel->setTouchEnabled(true);
    layer->addChild(panel);
    open_actionUi = panel;

    auto back = createScale9Sprite(PathTool::getBgRes("bg_jianbian22"), kCentreX, kPanelHeight / 2);
    back->setContentSize(kPanelWidth, kPanelHeight);
    panel->addChild(back);
    createSprite(PathTool::getArenaRes("arena_title_bg2"), kCentreX, 315, panel);
    createSprite(PathTool::getArenaRes("arena_title_bg1"), kCentreX, 237, panel);
    createSprite(PathTool::getArenaRes("arena_title_gxhd"), kCentreX, 260, panel);

    title_label = createRichLabel(22, 301, {0.5, 0.5}, {kCentreX, 184}, 0, 0, 0);
    panel->addChild(title_label);

    scroll = createScrollView(kStripWidth, kStripHeight, 0, 0, nullptr,
                              engine::ScrollView::Direction::HORIZONTAL);
    scroll->setAnchorPoint(0.5, 0);
    scroll->setPosition(kCentreX, kStripY);
    panel->addChild(scroll);

    const double arrowY = kStripY + kStripHeight / 2 + 15;
    left_arrow = createSprite(PathTool::getCommonRes("btn_jiantou1"),
                              kCentreX - kStripWidth / 2 - 20, arrowY, panel);
    auto right = createSprite(PathTool::getCommonRes("btn_jiantou1"),
                              kCentreX + kStripWidth / 2 + 20, arrowY, panel);
    right->setFlippedX(true);
    right_arrow = right;
    left_arrow->setVisible(false);
    right_arrow->setVisible(false);

    createLabel(20, config::ConfigColor::labelColor(301), {}, kCentreX, -70, "<点击任意地方继续>",
                panel, 2, {0.5, 0.5});
}

void ArenaDisplayReward::openCallback() {
    link("ShortcutAlert.isForceHide", {Value(true)});
    if (base::FeatureLinks::has("GuiderCtrl.hideGuiderView")) {
        link("GuiderCtrl.hideGuiderView", {Value(true)});
    }
}

void ArenaDisplayReward::closeCallback() {
    itemList.clear();
    goodsList.clear();
    nameList.clear();
    extraLabels.clear();
    extraBonus.reset();
    if (link("ShortcutAlert.isOpen").truthy()) {
        link("ShortcutAlert.isForceHide", {Value(false)});
        if (base::FeatureLinks::has("GuiderCtrl.hideGuiderView")) {
            link("GuiderCtrl.hideGuiderView", {Value(false)});
        }
    } else {
        link("ShortcutAlert.setForceState", {Value()});
    }
    if (devil_train_flag) {
        devil_train_flag = false;
        link("DevilTrainCtrl.setReceiveSend", {Value(2)});
        link("DevilTrainCtrl.openPanelByNameII");
        link("DevilTrainCtrl.setReceiveSend", {Value()});
    }
    if (partner_coming_flag) {
        const Value kind = link("ActionCtrl.getPartnerComingTipsType");
        if (!kind.isNil()) link("ActionCtrl.showAlertTips", {kind});
    }
    link("ActionCtrl.setPartnerComingTipsType", {Value()});
    partner_coming_flag = false;
}

void ArenaDisplayReward::onExit() {
    if (onExitHook) onExitHook();
}

ArenaDisplayReward::Layout ArenaDisplayReward::prepare(const std::optional<std::string>& title,
                                                       const Value& list) {
    if (!isOpen()) open();
    Layout out;
    if (!isOpen() || !scroll) return out;
    title_label->setString(title.value_or("物品奖励"));
    for (const auto& cell : itemList)
        if (cell) cell->setVisible(false);
    for (const auto& cell : goodsList)
        if (cell) cell->setVisible(false);
    for (const auto& label : nameList)
        if (label) label->setVisible(false);
    panel->stopAllActionsByTag(kRevealTag);

    // Each reward is a cell with its own reveal: a longer list shows its first kMaxEntries.
    const size_t given = list.isTable() ? static_cast<size_t>(list.size()) : 0;
    if (given > kMaxEntries) {
        engine::logError("ArenaDisplayReward: %zu rewards given; the first %zu are shown", given,
                         kMaxEntries);
    }
    out.n = static_cast<int>(std::min(given, kMaxEntries));
    if (out.n == 0) return out;
    const double n = out.n;
    scroll->setInnerContainerSize({std::max(kStripWidth, kStep * n + kGap), kStripHeight});
    scroll->jumpToLeft();
    const bool arrows = out.n > kVisible;
    left_arrow->setVisible(arrows);
    right_arrow->setVisible(arrows);
    out.firstEdge = out.n >= kVisible ? kGap : std::floor((kStripWidth - kStep * n + kGap) / 2);
    return out;
}

void ArenaDisplayReward::schedule(int n, const std::function<void(int index)>& reveal) {
    const int fps = std::max(1, GlobalConstants::getInstance().DEFAULT_FPS);
    const double least = 2.0 / fps;
    const std::weak_ptr<ArenaDisplayReward> weak = weak_from_this();
    for (int i = 1; i <= n; ++i) {
        const double delay = std::max(least, 0.2 * (i - 1));
        auto action = engine::Sequence::create(
            {engine::DelayTime::create(delay), engine::CallFunc::create([weak, reveal, i] {
                 auto self = weak.lock();
                 if (!self || !self->isOpen()) return;
                 // A reveal that fails closes the popup; later ones of it run guarded.
                 runMethod(methodOwnerOf(*self), "reveal", [&reveal, i] { reveal(i); });
             })});
        action->setTag(kRevealTag);
        panel->runAction(action);
    }
}

void ArenaDisplayReward::revealName(int i, int64_t bid, double x) {
    if (nameList.size() < static_cast<size_t>(i)) nameList.resize(static_cast<size_t>(i));
    auto& label = nameList[static_cast<size_t>(i - 1)];
    if (!label) {
        label = createLabel(18, config::ConfigColor::labelColor(302), {}, 0, 0, "", nullptr, 2,
                            {0.5, 0.5});
        scroll->addChild(label);
    }
    label->setPosition(x, kNameY);
    label->setVisible(true);
    const Value row = config::ItemTable::get(bid);
    if (!row.isNil()) {
        label->setString(row["name"].toText());
        const auto colour = config::ConfigColor::quality4BColor(row["quality"].toInt(1));
        label->setTextColor(colour.value_or(config::ConfigColor::labelColor(302)));
    } else {
        label->setString(config::EnumsTables::assetName(bid));
        label->setTextColor(config::ConfigColor::labelColor(301));
    }
}

void ArenaDisplayReward::popIn(const engine::NodePtr& cell, int i, int n) {
    cell->stopAllActions();
    cell->setScale(1.5);
    cell->runAction(engine::ScaleTo::create(0.2, 1));
    if (i >= kVisible) {
        const double percent = std::min(std::ceil(static_cast<double>(i) / n * 100), 100.0);
        scroll->scrollToPercentHorizontal(percent, 0.15, true);
    }
}

void ArenaDisplayReward::updateData(const std::optional<std::string>& title, const Value& list,
                                    std::optional<int64_t> type) {
    const Layout layout = prepare(title, list);
    if (!isOpen()) return;
    if (layout.n > 0) {
        const Value entries = list;
        const int n = layout.n;
        const double first = layout.firstEdge;
        schedule(n, bindAlive(this, [this, entries, n, first, type](int i) {
                     const Value& entry = entries[i];
                     const int64_t bid = entry["bid"].toInt();
                     const double x = first + kCell / 2 + kStep * (i - 1);
                     if (itemList.size() < static_cast<size_t>(i))
                         itemList.resize(static_cast<size_t>(i));
                     auto& cell = itemList[static_cast<size_t>(i - 1)];
                     if (!cell) {
                         cell = AwardItem::New();
                         cell->setAnchorPoint(0.5, 0.5);
                         scroll->addChild(cell->getRoot());
                     }
                     // Again on every reveal: a type-8 fill may have replaced the tips of this
                     // place.
                     cell->addDefaultTip();
                     cell->setVisible(true);
                     cell->setPosition(x, kCellY);
                     const Value& num = entry["num"];
                     cell->setData(
                         bid, num.isNumber() ? std::optional<int64_t>(num.toInt()) : std::nullopt);
                     const std::string flag = entry["flag"].toText();
                     if (!flag.empty()) cell->showMark(true, "", flag);
                     applyCellExtras(*cell, i, n, type);
                     revealName(i, bid, x);
                     popIn(cell->getRoot(), i, n);
                 }));
    }
    applyPopupExtras(type);
}

void ArenaDisplayReward::updateDataTwice(const std::optional<std::string>& title, const Value& list,
                                         std::optional<int64_t>) {
    const Layout layout = prepare(title, list);
    if (!isOpen() || layout.n == 0) return;
    const Value entries = list;
    const int n = layout.n;
    const double first = layout.firstEdge;
    schedule(n, bindAlive(this, [this, entries, n, first](int i) {
                 const Value& entry = entries[i];
                 const int64_t bid = itemBidOf(entry);
                 const double x = first + kCell / 2 + kStep * (i - 1);
                 if (goodsList.size() < static_cast<size_t>(i))
                     goodsList.resize(static_cast<size_t>(i));
                 auto& cell = goodsList[static_cast<size_t>(i - 1)];
                 if (!cell) {
                     cell = GoodsItem::New();
                     cell->setAnchorPoint(0.5, 0.5);
                     scroll->addChild(cell->getRootWnd());
                 }
                 cell->showSmallIcon(Value());
                 cell->forgetImages();
                 cell->setVisible(true);
                 cell->setPosition(x, kCellY);
                 cell->bg->setScale(1);
                 const std::string assetKey = config::EnumsTables::assetKey(bid);
                 if (!assetKey.empty()) {
                     cell->setData(Value());
                     cell->setItemStatus(true);
                     cell->item_icon->setScale(0.7);
                     cell->setNum(Value(itemQuantityOf(entry)));
                     loadSpriteTexture(cell->item_icon, PathTool::getCommonRes(assetKey),
                                       engine::TextureResType::LOCAL);
                     cell->setBackgroundRes(
                         PathTool::getBgRes("qualitycell" + std::to_string(getCostQuality(bid))));
                     cell->addCallBack(
                         [bid](const Value&, GoodsItem&) { TipsHelp::showAssetsTips(bid); });
                 } else {
                     cell->item_icon->setScale(1);
                     cell->setData(entry);
                     const bool isItem = GoodsVo::of(entry)
                                             ? GoodsVo::of(entry)->getGoodsAttr("isItem").truthy()
                                             : entry["isItem"].truthy();
                     cell->addCallBack([isItem, bid](const Value& vo, GoodsItem& touched) {
                         const engine::Node* opener = touched.getRootWnd().get();
                         if (isItem) {
                             TipsHelp::showGoodsTipsByVo(vo, {}, opener);
                         } else {
                             TipsHelp::showGoodsTips(bid, {}, opener);
                         }
                     });
                 }
                 revealName(i, bid, x);
                 popIn(cell->getRootWnd(), i, n);
             }));
}

void ArenaDisplayReward::applyCellExtras(AwardItem& cell, int i, int n,
                                         std::optional<int64_t> type) {
    if (type == 8) {
        const int64_t marked = base::Config::get("LimitConstant")["effect_item_bid"].toInt(-1);
        if (cell.bid != marked) return;
        cell.addItemEffect("", true);
        const std::weak_ptr<ArenaDisplayReward> weak = weak_from_this();
        cell.addCallBack([weak](int64_t, std::optional<int64_t>, AwardItem&) {
            const bool open = link("ActionCtrl.isActOpenStatus", {Value(5056)}).truthy() ||
                              link("ActionCtrl.isActOpenStatus", {Value(95056)}).truthy();
            if (!open) return;
            link("YearRotateCtrl.openRotatePanel");
            if (auto self = weak.lock()) self->close();
        });
    } else if (type == 9) {
        const int64_t r = link("YearRotateCtrl.getReceiveLen").toInt();
        if (r == 0 || i <= n - r) return;
        const int64_t perTime = base::Config::get("YearTurntableStatic")["per_time"].toInt();
        if (link("YearRotateCtrl.getLotteryNum").toInt() < perTime) {
            // The daily table's key; with several, the last one its iteration yields.
            std::string key;
            base::Config::get("YearTurntableDaily")
                .forEach([&](const engine::Key& k, const Value&) { key = k.toString(); });
            cell.addTitleName(StringUtil::fillMarks("%s次奖励", {key}));
        } else {
            cell.addTitleName(StringUtil::fillMarks(" %s次奖励", {std::to_string(perTime)}));
        }
    }
}

void ArenaDisplayReward::clearPopupExtras() {
    for (const auto& label : extraLabels)
        if (label) label->removeFromParent();
    extraLabels.clear();
    if (extraBonus) extraBonus->removeFromParent();
    extraBonus.reset();
    if (scroll) scroll->setPositionY(kStripY);
}

void ArenaDisplayReward::applyPopupExtras(std::optional<int64_t> type) {
    // The extras belong to the fill: a refill makes its own.
    clearPopupExtras();
    if (type == 13) {
        const int64_t needed = base::Config::get("TrialCostant")["extra_reward_vip2"].toInt(-1);
        if (needed < 0 || link("VipModel.getVipLev").toInt() < needed) return;
        scroll->setPositionY(45);
        const Value bonus = link("GuildCaveCtrl.getEffectConfigByType", {Value("hero_trial")});
        const Value& row = bonus[1];
        const Value& value = bonus[2];
        const bool hasBonus = !row.isNil() && !value.isNil();
        auto tip = createLabel(
            18, config::ConfigColor::labelColor(310), {}, kCentreX, hasBonus ? 42 : 30,
            base::Config::get("TrialStrConst")["extra_reward_tip"].toText(), panel, 2, {0.5, 0.5});
        extraLabels.push_back(tip);
        if (hasBonus) {
            std::string desc = row["desc"].toText();
            const std::string coloured =
                "<div fontcolor=" + config::ConfigColor::tranformC3bTostr(310) + ">" +
                value.toText() + "</div>";
            const auto at = desc.find("{0}");
            if (at != std::string::npos) desc.replace(at, 3, coloured);
            extraBonus = createRichLabel(18, 310, {0.5, 0.5}, {kCentreX, 20}, 0, 0, 0);
            extraBonus->setString("洞天福地增幅：" + desc);
            panel->addChild(extraBonus);
        }
    } else if (type == 26) {
        devil_train_flag = true;
    } else if (type == 32) {
        partner_coming_flag = true;
    }
}

}  // namespace common
