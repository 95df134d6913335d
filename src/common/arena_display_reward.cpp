/*
 * Shows a list of rewards as a strip of cells that pop in one after another. A fill goes through
 * prepare, which opens the popup if needed, keeps the showable entries and resets the reveal
 * count, then through schedule, whose single action runs revealNext for each entry. revealed_ ties
 * this together: drawPlace leaves a row blank while its place is above it, so scrolling cannot
 * show a reward early. Rows pass from place to place, so a draw must undo what the last one left.
 * Places and entries_ count from 1.
 */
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
#include "common/screen_root.h"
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
// Distance between the left edges of neighbouring cells. Five cells with a gap on both sides take
// 5 * 116 + 42 = 622, which is kStripWidth.
constexpr double kStep = kCell + kGap;  // 116
constexpr int kVisible = 5;
constexpr double kRevealStep = 0.2;  // between two reveals
constexpr double kCellY = 77;
constexpr double kNameY = 25;
constexpr double kCentreX = ArenaDisplayReward::kPanelWidth / 2;

using module_helpers::link;

}  // namespace

// Build the popup here: weak_from_this gives an empty pointer for an object that no shared_ptr
// owns, and the touch, draw and reveal callbacks would then do nothing.
std::shared_ptr<ArenaDisplayReward> ArenaDisplayReward::New() {
    return std::make_shared<ArenaDisplayReward>();
}

ArenaDisplayReward::ArenaDisplayReward() {
    view_tag = services::ViewMgrTag::TOP_TAG;
}

ArenaDisplayReward::~ArenaDisplayReward() = default;

void ArenaDisplayReward::createRootWnd() {
    const GlobalConstants& k = GlobalConstants::getInstance();
    layer = common::ScreenRoot::create(200);
    root_wnd = layer;
    // Weak, because this object owns the layer and the layer keeps the listener: a shared pointer
    // would be a cycle holding both.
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

    // The strip: a row a cell wide and the strip high for each place near the part shown.
    const std::weak_ptr<ArenaDisplayReward> owner = weak_from_this();
    rows_.clear();
    // The first function makes the Place of a new row, the second draws a place on a row. parent
    // is a raw pointer because the strip's row owns the Place.
    scroll = rows_.createStrip(
        nullptr, 0, 0, {kStripWidth, kStripHeight}, {kCell, kStripHeight}, kGap,
        [](const engine::NodePtr& parent) {
            auto row = std::make_shared<Place>();
            row->parent = parent.get();
            return row;
        },
        [owner](Place& row, size_t pos) {
            if (auto self = owner.lock()) self->drawPlace(row, pos);
        });
    scroll->setName("reward_strip");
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
    // Hidden until prepare finds more than kVisible entries.
    left_arrow->setVisible(false);
    right_arrow->setVisible(false);

    createLabel(20, config::ConfigColor::labelColor(301), {}, kCentreX, -70, "<点击任意地方继续>",
                panel, 2, {0.5, 0.5});
}

// Holds back the shortcut alert and the guider view while the popup is up; closeCallback releases
// them.
void ArenaDisplayReward::openCallback() {
    link("ShortcutAlert.isForceHide", {Value(true)});
    if (base::FeatureLinks::has("GuiderCtrl.hideGuiderView")) {
        link("GuiderCtrl.hideGuiderView", {Value(true)});
    }
}

// Drops the rows, entries and counts of this opening, then runs what had to wait for the popup to
// close. The two flags are set by applyPopupExtras (types 26 and 32) and last through refills
// until here.
void ArenaDisplayReward::closeCallback() {
    rows_.clear();
    entries_ = Value();
    n_ = 0;
    revealed_ = 0;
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
        // Cleared before the calls, so a close that happens during them does not open the panel
        // again.
        devil_train_flag = false;
        link("DevilTrainCtrl.setReceiveSend", {Value(2)});
        link("DevilTrainCtrl.openPanelByNameII");
        link("DevilTrainCtrl.setReceiveSend", {Value()});
    }
    if (partner_coming_flag) {
        // Read before setPartnerComingTipsType below sets it to nil; a nil type means there is no
        // tip to show.
        const Value kind = link("ActionCtrl.getPartnerComingTipsType");
        if (!kind.isNil()) link("ActionCtrl.showAlertTips", {kind});
    }
    link("ActionCtrl.setPartnerComingTipsType", {Value()});
    partner_coming_flag = false;
}

void ArenaDisplayReward::onExit() {
    if (onExitHook) onExitHook();
}

// Puts a new list on the strip with nothing revealed and tells whether there is anything to
// reveal. False also means the popup did not open, so callers ask isOpen before they touch its
// parts.
bool ArenaDisplayReward::prepare(const std::optional<std::string>& title, const Value& list,
                                 Fill fill, std::optional<int64_t> type) {
    if (!isOpen()) open();
    if (!isOpen() || !scroll) return false;
    title_label->setString(title.value_or("物品奖励"));
    // The action of an earlier fill must stop first: left running, it would go on calling
    // revealNext and use up places of the new list too soon.
    panel->stopAllActionsByTag(kRevealTag);

    // Every entry has its place; only the places near the part shown have cells.
    entries_ = Value::table();
    for (const Value& entry : list.elements()) {
        const int64_t bid = fill == Fill::Rewards ? entry["bid"].toInt(0) : itemBidOf(entry);
        // An entry that canShow refuses gets no place and is not counted in n_.
        if (AwardItem::canShow(bid, "reward popup")) entries_.append(entry);
    }
    // These are set before rows_.show, because drawPlace reads them for any row the strip draws.
    fill_ = fill;
    type_ = type;
    n_ = static_cast<int>(entries_.isTable() ? entries_.size() : 0);
    revealed_ = 0;
    const double n = n_;
    // Left edge of the first cell. Three cells give (622 - 348 + 42) / 2 = 158: they span 158 to
    // 464, which leaves 158 on the right too. The 42 makes up for the last cell having no gap
    // after it.
    firstEdge_ = n_ >= kVisible ? kGap : std::floor((kStripWidth - kStep * n + kGap) / 2);
    // Fewer than five stand centred: the strip's first row starts at their first edge.
    rows_.show(static_cast<size_t>(n_), true, firstEdge_);
    const bool arrows = n_ > kVisible;
    left_arrow->setVisible(arrows);
    right_arrow->setVisible(arrows);
    return n_ > 0;
}

void ArenaDisplayReward::schedule() {
    // One action walks the places: reveal i at 0.2 * (i - 1) s, none sooner than two frames.
    const int fps = std::max(1, GlobalConstants::getInstance().DEFAULT_FPS);
    const double least = 2.0 / fps;
    const std::weak_ptr<ArenaDisplayReward> weak = weak_from_this();
    // Makes a new CallFunc at each call: the sequence needs one for the first reveal and another
    // inside the repeat.
    const auto reveal = [weak] {
        return engine::CallFunc::create([weak] {
            auto self = weak.lock();
            if (!self || !self->isOpen()) return;
            // A reveal that fails closes the popup; later ones of it run guarded.
            runMethod(methodOwnerOf(*self), "reveal", [&self] { self->revealNext(); });
        });
    };
    // At 60 frames a second the first reveal comes at 0.033 s, the second at 0.033 + 0.167 = 0.2
    // s, and the rest follow 0.2 s apart. The repeat reveals first and waits afterwards, so n_ - 1
    // turns cover the remaining places.
    std::vector<engine::FiniteActionPtr> steps = {engine::DelayTime::create(least), reveal()};
    if (n_ > 1) {
        // Below 10 frames a second least exceeds 0.2 and the difference would be negative, hence
        // the max.
        steps.push_back(engine::DelayTime::create(std::max(0.0, kRevealStep - least)));
        steps.push_back(engine::Repeat::create(
            engine::Sequence::create({reveal(), engine::DelayTime::create(kRevealStep)}),
            static_cast<unsigned>(n_ - 1)));
    }
    auto action = engine::Sequence::create(std::move(steps));
    // prepare finds the action by this tag when a refill has to stop it.
    action->setTag(kRevealTag);
    panel->runAction(action);
}

void ArenaDisplayReward::revealNext() {
    if (revealed_ >= n_) return;
    // Counted up before drawing, because drawPlace refuses a place above revealed_. When no row
    // shows this place the count alone is enough: the strip draws the cell, without the pop, once
    // it scrolls into view.
    const int i = ++revealed_;
    if (Place* row = rows_.shown(static_cast<size_t>(i))) {
        drawPlace(*row, static_cast<size_t>(i));
        if (const engine::NodePtr cell = cellOf(*row)) {
            cell->stopAllActions();
            // drawPlace has just set the scale to 1, so the pop must start after it. It lasts as
            // long as kRevealStep, so one cell settles as the next appears.
            cell->setScale(1.5);
            cell->runAction(engine::ScaleTo::create(0.2, 1));
        }
    }
    if (i >= kVisible) {
        // From the fifth place on, the strip follows the newest cell. With n_ = 7 the fifth reveal
        // gives ceil(71.4) = 72 percent.
        double percent = std::min(std::ceil(static_cast<double>(i) / n_ * 100), 100.0);
        // On a long strip a whole percent runs past the newest cell into places not yet
        // revealed: the strip then stops with that cell at its right edge.
        const double range = scroll->getInnerContainerSize().width - kStripWidth;
        // Centre of the newest cell along the strip: for i = 5 it is 42 + 37 + 464 = 543, so the
        // left edge is at 506. If the percent would scroll past 506, the offset becomes max(0, 543
        // + 37 - 622) = 0 and the strip stays at its start.
        const double x = firstEdge_ + kCell / 2 + kStep * (i - 1);
        if (range > 0 && percent / 100 * range > x - kCell / 2)
            percent = std::max(0.0, x + kCell / 2 - kStripWidth) / range * 100;
        scroll->scrollToPercentHorizontal(percent, 0.15, true);
    }
}

engine::NodePtr ArenaDisplayReward::cellOf(const Place& row) {
    if (row.award && row.place > 0) return row.award->getRoot();
    if (row.goods && row.place > 0) return row.goods->getRootWnd();
    return nullptr;
}

// Cells and label are hidden, not removed, so that later draws can use them again. Both kinds are
// hidden, as a row may hold one from each kind of fill.
void ArenaDisplayReward::hidePlace(Place& row) {
    if (row.award) row.award->setVisible(false);
    if (row.goods) row.goods->setVisible(false);
    if (row.name) row.name->setVisible(false);
    row.place = 0;
}

// Draws a place on a row, at its reveal or when the strip hands the row over. Hiding comes first,
// so a row given a place not yet revealed ends up blank and does not keep its former reward. With
// five revealed, a row passed from place 2 to place 7 stays empty until the seventh reveal.
void ArenaDisplayReward::drawPlace(Place& row, size_t pos) {
    hidePlace(row);
    if (pos == 0 || static_cast<int>(pos) > revealed_ || static_cast<int>(pos) > n_ || !row.parent)
        return;
    // The row is a cell wide and stands where its cell does.
    const double x = kCell / 2;
    const int i = static_cast<int>(pos);
    if (fill_ == Fill::Rewards) {
        drawReward(row, i, x);
    } else {
        drawItem(row, i, x);
    }
    // Set before cellOf is asked, which returns null while the place is 0.
    row.place = pos;
    if (const engine::NodePtr cell = cellOf(row)) {
        // The row may have been handed over in the middle of a pop, so the action is stopped and
        // the scale put back.
        cell->stopAllActions();
        cell->setScale(1);
    }
}

// The label is made once for a row and then only changed. A bid that the item table does not know
// is named as an asset.
void ArenaDisplayReward::drawName(Place& row, int64_t bid, double x) {
    if (!row.name) {
        row.name = createLabel(18, config::ConfigColor::labelColor(302), {}, 0, 0, "", nullptr, 2,
                               {0.5, 0.5});
        row.parent->addChild(row.name);
    }
    row.name->setPosition(x, kNameY);
    row.name->setVisible(true);
    const Value item = config::ItemTable::get(bid);
    if (!item.isNil()) {
        row.name->setString(item["name"].toText());
        const auto colour = config::ConfigColor::quality4BColor(item["quality"].toInt(1));
        // Label colour 302 stands in when the quality has no colour of its own.
        row.name->setTextColor(colour.value_or(config::ConfigColor::labelColor(302)));
    } else {
        row.name->setString(config::EnumsTables::assetName(bid));
        row.name->setTextColor(config::ConfigColor::labelColor(301));
    }
}

void ArenaDisplayReward::drawReward(Place& row, int i, double x) {
    const Value& entry = entries_[i];
    const int64_t bid = entry["bid"].toInt();
    // A cell that took a title keeps it: it is made again for another place.
    if (row.award && row.titled) {
        row.award->DeleteMe();
        row.award.reset();
    }
    if (!row.award) {
        row.award = AwardItem::New();
        row.award->setAnchorPoint(0.5, 0.5);
        row.parent->addChild(row.award->getRoot());
        row.titled = false;
    }
    AwardItem& cell = *row.award;
    // Again on every draw: a type-8 fill may have replaced the tips of this cell.
    cell.addDefaultTip();
    // Takes off the effect that a type-8 fill may have put on this cell for another place.
    cell.removeItemEffect();
    cell.setVisible(true);
    cell.setPosition(x, kCellY);
    const Value& num = entry["num"];
    // A num that is missing or not a number is passed as no quantity, which differs from a
    // quantity of 0.
    cell.setData(bid, num.isNumber() ? std::optional<int64_t>(num.toInt()) : std::nullopt);
    // A flag labels the ribbon; without one the ribbon is the item's own (a timed potion's).
    const std::string flag = entry["flag"].toText();
    if (!flag.empty()) cell.showMark(true, "", flag);
    // Comes after addDefaultTip and setData: for type 8 it compares cell.bid and may put its own
    // callback in place of the default tip.
    applyCellExtras(cell, i, n_, type_);
    // Set for any type-9 cell, even one that applyCellExtras left without a title, so all of them
    // are made again at their next draw.
    if (type_ == 9) row.titled = true;
    drawName(row, bid, x);
}

void ArenaDisplayReward::drawItem(Place& row, int i, double x) {
    const Value& entry = entries_[i];
    const int64_t bid = itemBidOf(entry);
    if (!row.goods) {
        row.goods = GoodsItem::New();
        row.goods->setAnchorPoint(0.5, 0.5);
        row.parent->addChild(row.goods->getRootWnd());
    }
    GoodsItem& cell = *row.goods;
    // Clears what another entry left on this cell. Both branches below set the icon scale for the
    // same reason: a cell that showed an asset at 0.7 may next show an item at 1.
    cell.showSmallIcon(Value());
    cell.forgetImages();
    cell.setVisible(true);
    cell.setPosition(x, kCellY);
    cell.bg->setScale(1);
    const std::string assetKey = config::EnumsTables::assetKey(bid);
    if (!assetKey.empty()) {
        // An asset is drawn without a record, so the data is nil and the icon, quantity and
        // background are set one by one. The background follows getCostQuality: a bid of 2 here
        // gives qualitycell3.
        cell.setData(Value());
        cell.setItemStatus(true);
        cell.item_icon->setScale(0.7);
        cell.setNum(Value(itemQuantityOf(entry)));
        loadSpriteTexture(cell.item_icon, PathTool::getCommonRes(assetKey),
                          engine::TextureResType::LOCAL);
        cell.setBackgroundRes(
            PathTool::getBgRes("qualitycell" + std::to_string(getCostQuality(bid))));
        cell.addCallBack([bid](const Value&, GoodsItem&) { TipsHelp::showAssetsTips(bid); });
    } else {
        cell.item_icon->setScale(1);
        cell.setData(entry);
        // A wrapped GoodsVo keeps isItem among its attributes, a plain record has it as a field.
        const bool isItem = GoodsVo::of(entry) ? GoodsVo::of(entry)->getGoodsAttr("isItem").truthy()
                                               : entry["isItem"].truthy();
        // Captures plain values only: the row may show another entry by the time of a later tap,
        // so the record and the cell are taken from the arguments.
        cell.addCallBack([isItem, bid](const Value& vo, GoodsItem& touched) {
            const engine::Node* opener = touched.getRootWnd().get();
            if (isItem) {
                TipsHelp::showGoodsTipsByVo(vo, {}, opener);
            } else {
                TipsHelp::showGoodsTips(bid, {}, opener);
            }
        });
    }
    drawName(row, bid, x);
}

// An empty list still opens the popup with its title and extras; only the reveal is left out.
void ArenaDisplayReward::updateData(const std::optional<std::string>& title, const Value& list,
                                    std::optional<int64_t> type) {
    const bool any = prepare(title, list, Fill::Rewards, type);
    if (!isOpen()) return;
    if (any) schedule();
    applyPopupExtras(type);
}

// The type is ignored: item fills run without one and get neither cell extras nor popup extras.
void ArenaDisplayReward::updateDataTwice(const std::optional<std::string>& title, const Value& list,
                                         std::optional<int64_t>) {
    if (prepare(title, list, Fill::Items, std::nullopt) && isOpen()) schedule();
}

// Visibility counts as well as the place, because a row can keep the hidden cell of the other kind
// of fill.
std::vector<std::shared_ptr<AwardItem>> ArenaDisplayReward::itemList() const {
    std::vector<std::shared_ptr<AwardItem>> out;
    for (const auto& [pos, row] : rows_.shownRows())
        if (row && row->place > 0 && row->award && row->award->getRoot()->isVisible())
            out.push_back(row->award);
    return out;
}

std::vector<std::shared_ptr<GoodsItem>> ArenaDisplayReward::goodsList() const {
    std::vector<std::shared_ptr<GoodsItem>> out;
    for (const auto& [pos, row] : rows_.shownRows())
        if (row && row->place > 0 && row->goods && row->goods->getRootWnd()->isVisible())
            out.push_back(row->goods);
    return out;
}

std::vector<std::shared_ptr<base::SizedLabel>> ArenaDisplayReward::nameList() const {
    std::vector<std::shared_ptr<base::SizedLabel>> out;
    for (const auto& [pos, row] : rows_.shownRows())
        if (row && row->place > 0 && row->name) out.push_back(row->name);
    return out;
}

std::vector<size_t> ArenaDisplayReward::shownPlaces() const {
    std::vector<size_t> out;
    for (const auto& [pos, row] : rows_.shownRows())
        if (row && row->place > 0) out.push_back(row->place);
    return out;
}

void ArenaDisplayReward::applyCellExtras(AwardItem& cell, int i, int n,
                                         std::optional<int64_t> type) {
    if (type == 8) {
        const int64_t marked = base::Config::get("LimitConstant")["effect_item_bid"].toInt(-1);
        if (cell.bid != marked) return;
        cell.addItemEffect("", true);
        const std::weak_ptr<ArenaDisplayReward> weak = weak_from_this();
        // A tap opens the rotate panel and closes the popup, but only while activity 5056 or 95056
        // is open; otherwise it does nothing. The pointer is weak because the popup owns the cell
        // that keeps this callback.
        cell.addCallBack([weak](int64_t, std::optional<int64_t>, AwardItem&) {
            const bool open = link("ActionCtrl.isActOpenStatus", {Value(5056)}).truthy() ||
                              link("ActionCtrl.isActOpenStatus", {Value(95056)}).truthy();
            if (!open) return;
            link("YearRotateCtrl.openRotatePanel");
            if (auto self = weak.lock()) self->close();
        });
    } else if (type == 9) {
        const int64_t r = link("YearRotateCtrl.getReceiveLen").toInt();
        // Only the last r places get a title: with n = 12 and r = 2 these are 11 and 12.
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

// Undoes what a type-13 fill added, and does no harm when there was none. The two flags are left
// alone because closeCallback still needs them.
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
        // A missing setting, read as -1, or too low a VIP level leaves the popup without extras
        // and the strip at kStripY.
        if (needed < 0 || link("VipModel.getVipLev").toInt() < needed) return;
        // Raised by 10 to make room underneath: the tip stands at 30 when alone, or at 42 with the
        // bonus line below it at 20.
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
            // The 3 is the length of "{0}". A desc without that mark is shown as it stands, and
            // the value does not appear.
            if (at != std::string::npos) desc.replace(at, 3, coloured);
            extraBonus = createRichLabel(18, 310, {0.5, 0.5}, {kCentreX, 20}, 0, 0, 0);
            extraBonus->setString("洞天福地增幅：" + desc);
            panel->addChild(extraBonus);
        }
    } else if (type == 26) {
        // Types 26 and 32 change nothing on screen: they leave a note for closeCallback to act on.
        devil_train_flag = true;
    } else if (type == 32) {
        partner_coming_flag = true;
    }
}

}  // namespace common
