/*
 * Lays out the devour page once and then redraws it from the model on each update(). An update
 * clears the old state, takes the fed piece, fills the bar and the level comparison, and last
 * lists the bag pieces of the same type. That order matters: the comparison settles isMaxLev and
 * update() stores equipQuality, and renderList() needs both to decide whether the pieces start
 * chosen. The choice lives in eatList, keyed by item id, which the taps, the expected experience
 * and the devour request share.
 */
#include "game/stage/view/stage_eat_view.h"

#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/stage/stage_ctrl.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// Geometry (523 x 519, origin bottom left).
constexpr double kEquipX = 70, kEquipY = 440;
constexpr double kNameX = 130, kNameY = 465;
constexpr double kBarX = 190, kBarY = 420, kBarW = 233;
constexpr double kCompareTop = 390;
constexpr double kLeftX = 86, kRightX = 330;
constexpr double kListX = 48, kListY = 110, kListW = 426, kListH = 86, kListStep = 100;
constexpr double kListBgW = 520, kListBgH = 108, kListLineGap = 150, kListLineRise = 11;
// The midpoint of the two columns moved 20 to the right: (86 + 330) / 2 + 20 = 228.
constexpr double kArrowX = (kLeftX + kRightX) / 2 + 20, kArrowDrop = 90;
constexpr double kBottomY = 40;
// These lie outside the 523-wide page because they go to the tips manager and do not place a child
// of the page.
constexpr double kHelpX = 1080, kHelpY = 100;

}  // namespace

// Pages must be made here: build() calls shared_from_this(), which needs an owning shared pointer
// and so cannot run inside the constructor.
std::shared_ptr<StageEatView> StageEatView::create(StageCtrl& ctrl) {
    auto page = make<StageEatView>(ctrl);
    page->build();
    return page;
}

// The page holds plain references to the controller, its model and its feature, so all three must
// outlive it.
StageEatView::StageEatView(StageCtrl& ctrl)
    : ctrl_(ctrl), model_(ctrl.model()), feature_(ctrl.feature()) {}

void StageEatView::build() {
    setContentSize({kWidth, kHeight});
    const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
    // The fed piece stands on its ornament frame.
    common::createImage(self, common::PathTool::getCommonRes("bg_item_deco"), kEquipX, kEquipY)
        ->setName("fed_frame");
    equipItem_ = common::GoodsItem::New(self);
    equipItem_->getRootWnd()->setName("fed_piece");
    // The shift by half the cell's size puts its middle, not its corner, on the frame's point.
    equipItem_->getRootWnd()->setPosition(kEquipX - common::GoodsItem::GOODS_WIDTH / 2,
                                          kEquipY - common::GoodsItem::GOODS_HEIGHT / 2);
    equipHint_ = common::createLabel2(22, 306, {}, kEquipX - 22, kEquipY - 11, "装备", self);
    equipHint_->setName("equip_hint");
    name_ = common::createLabel2(22, 309, {}, kNameX, kNameY, "", self);
    name_->setName("fed_name");
    lev_ = common::createLabel2(22, 310, {}, kNameX + 160, kNameY, "", self);
    lev_->setName("fed_lev");
    common::createLabel2(20, 308, {}, kNameX, kBarY - 10, "经验值", self);
    bar_ = engine::LoadingBar::create(common::PathTool::getProgressRes("yellow1"), 0);
    bar_->setName("exp_bar");
    common::sizeBar(*bar_, {kBarW, 18});
    bar_->setAnchorPoint(0, 0.5);
    bar_->setPosition(kBarX, kBarY);
    addChild(bar_);
    barText_ = common::createLabel(18, config::ConfigColor::labelColor(5), {}, kBarX + kBarW / 2,
                                   kBarY, "0/0", self, 2, {0.5, 0.5});
    barText_->setName("exp_text");
    // The comparison has its own node so that updateCompareAttr() can clear or hide all its rows
    // at once without touching the rest of the page.
    compare_ = engine::Node::create();
    compare_->setName("compare");
    addChild(compare_);

    for (const double x : {kWidth / 2 - kListLineGap, kWidth / 2 + kListLineGap})
        common::createImage(self, common::PathTool::getCommonRes("line"), x,
                            kListY + kListH + 20 + kListLineRise)
            ->setName("list_line");
    common::createLabel2(22, 301, {}, kWidth / 2 - 55, kListY + kListH + 20, "可吞噬装备", self);
    // The list lies on its 520 x 108 background.
    auto listBg = common::createScale9Sprite(common::PathTool::getBgRes("bg_3"), kWidth / 2,
                                             kListY + kListH / 2);
    listBg->setContentSize({kListBgW, kListBgH});
    listBg->setName("list_bg");
    addChild(listBg);
    // More pieces than fit in the row scroll sideways.
    list_ = common::createScrollView(kListW, kListH, kListX, kListY, self,
                                     engine::ScrollView::Direction::HORIZONTAL);
    list_->setName("list");
    emptyHint_ = common::createLabel2(22, 306, {}, kWidth / 2 - 110, kListY + 30,
                                      "背包中没有可吞噬装备", self);
    emptyHint_->setName("empty_hint");

    helpBtn_ = common::createButton(self, "", 40, kBottomY, engine::Size{40, 40},
                                    common::PathTool::getCommonRes("common_tips"));
    common::createLabel2(20, 308, {}, 90, kBottomY - 10, "可获得经验：", self);
    expLabel_ = common::createLabel2(20, 310, {}, 215, kBottomY - 10, "0", self);
    expLabel_->setName("expected_exp");
    devourBtn_ = common::createButton(self, "吞噬", 430, kBottomY, engine::Size{150, 56},
                                      common::PathTool::getBtnRes("btn30_unselect"), 26);
    devourBtn_->getRoot()->setName("devour_btn");

    // The callbacks are stored in widgets that the page owns. A shared pointer in them would form
    // a cycle and the page would never be freed, so they hold a weak one and do nothing once it is
    // gone.
    const std::weak_ptr<StageEatView> weak =
        std::static_pointer_cast<StageEatView>(shared_from_this());
    devourBtn_->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (auto page = weak.lock(); page && type == TouchType::ENDED) page->onDevourReleased();
    });
    helpBtn_->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (auto page = weak.lock(); page && type == TouchType::ENDED)
            common::CommonTipsManager::getInstance().showCommonTipsII(page->helpText(),
                                                                      {kHelpX, kHelpY}, 20, 5);
    });
    equipItem_->addCallBack([](const Value& vo, common::GoodsItem&) {
        if (!vo.isNil()) base::FeatureLinks::call("RoleEquipTips.openByVo", {vo});
    });
    // This comes last because update() writes to the labels, bar, list and comparison node created
    // above.
    update();
}

// Hiding drops the choice, and showing does not bring it back: update() has to run to list and
// choose the pieces afresh.
void StageEatView::show(bool visible) {
    setVisible(visible);
    if (!visible) eatList.clear();
}

// With barHideZero set, a bar at 0 disappears while its text stays; otherwise the empty bar
// remains visible.
void StageEatView::setBar(double percent, const std::string& text) {
    bar_->setPercent(percent);
    bar_->setVisible(!(feature_.equip.barHideZero && percent <= 0));
    barText_->setString(text);
}

void StageEatView::update() {
    // The code further down only ever raises this flag, so the reset here is what clears it when
    // the fed piece changes.
    isMaxLev = false;
    list_->removeAllChildren();
    listed_.clear();
    expected_ = 0;
    expLabel_->setString("0");
    eatList.clear();
    const common::GoodsVoPtr vo = model_.getEatVo();
    // With nothing to feed, the page falls back to its hints and a "0/0" bar. The list is already
    // empty from the clearing above, and the empty hint shows whatever the bag holds.
    if (!vo) {
        emptyHint_->setVisible(true);
        equipHint_->setVisible(true);
        equipItem_->getRootWnd()->setVisible(false);
        name_->setString("");
        lev_->setString("");
        compare_->setVisible(false);
        setBar(0, "0/0");
        equipQuality = 0;
        return;
    }
    const Value expRow = model_.getEquipExpInfo(vo.get());
    equipHint_->setVisible(false);
    equipItem_->getRootWnd()->setVisible(true);
    equipItem_->setData(common::GoodsVo::wrap(vo));
    equipQuality = vo->getQuality();
    const Value row = config::ItemTable::get(vo->bid);
    name_->setString(row["name"].toText());
    if (auto colour = config::ConfigColor::quality4BColor(equipQuality))
        name_->setTextColor(*colour);
    lev_->setString("LV." + std::to_string(model_.equipLevel(*vo)));
    updateCompareAttr(*vo, expRow);
    renderList(vo->getType());
}

// Sets the bar first and the two columns after it, so a piece with experience data but no
// attribute data still gets its bar. It also decides isMaxLev as a side effect.
void StageEatView::updateCompareAttr(const common::GoodsVo& vo, const Value& expRow) {
    if (expRow.isNil()) {
        compare_->setVisible(false);
        return;
    }
    Value next = model_.getNextEquipExpInfo(&vo);
    // No next row means the top level. The current row then stands in as the target: with a
    // sum_exp of 500 and no experience of its own, the piece reads "500/500" at 100 percent.
    if (next.isNil()) {
        isMaxLev = true;
        next = expRow;
    }
    const int64_t needed = next["sum_exp"].toInt(0);
    // The piece's own experience counts on top of its current row's sum_exp and is measured
    // against the next row's. With 30 of its own, 100 in the current row and 300 in the next, the
    // text is "130/300" and the percent is 43.3 rounded up to 44.
    const int64_t gathered = model_.equipExp(vo) + expRow["sum_exp"].toInt(0);
    // No division by a need of 0.
    double percent = needed != 0 ? std::ceil(static_cast<double>(gathered) * 100 / needed) : 0;
    // Lifts small percents to barMin so that a little progress can be seen. With a barMin of 5, a
    // 2 becomes 5 in either mode, but a 0 becomes 5 only without barHideZero; with it the 0 must
    // survive for setBar() to hide the bar.
    const double least = static_cast<double>(feature_.equip.barMin);
    if (feature_.equip.barHideZero ? (percent > 0 && percent < least) : percent < least)
        percent = least;
    setBar(percent, std::to_string(gathered) + "/" + std::to_string(needed));

    const Value now = model_.getEquipAttrInfo(vo);
    if (now.isNil()) {
        compare_->setVisible(false);
        return;
    }
    Value later = model_.getNextEquipAttrInfo(vo);
    // Without a later row both columns show the same numbers, and no rise icon appears because the
    // right value is not greater.
    if (later.isNil()) later = now;
    // This removes the arrow along with the old rows, so the arrow is created again on each pass.
    compare_->removeAllChildren();
    compare_->setVisible(true);
    // The arrow between the two columns.
    common::createImage(compare_, common::PathTool::getCommonRes("arrow10"), kArrowX,
                        kCompareTop - kArrowDrop)
        ->setName("compare_arrow");
    const auto power = [](const Value& attr) { return config::attrPower(attr); };
    const auto row = [&](const std::string& title, int64_t left, int64_t right, double y,
                         double size, int64_t nameColour, int64_t valueColour) {
        auto t = common::createLabel2(size, nameColour, {}, 20, y, title, compare_);
        common::createLabel2(size, valueColour, {}, kLeftX, y, std::to_string(left), compare_);
        auto r = common::createLabel2(size, valueColour, {}, kRightX, y, std::to_string(right),
                                      compare_);
        // The icon is placed from the measured width of the right-hand number, so a longer number
        // pushes it further right instead of being covered.
        if (right > left)
            common::createImage(compare_, common::PathTool::getCommonRes("xiangshang"),
                                kRightX + r->getContentSize().width + 15, y + size / 2);
        return t;
    };
    row("战力", power(now["attr"]), power(later["attr"]), kCompareTop - 34, 23, 309, 316);
    double y = kCompareTop - 70;
    const Value merged = common::managerAttr(now["attr"]);
    const Value mergedLater = common::managerAttr(later["attr"]);
    // The rows follow the current level's keys. Each is looked up in the next level's map, where a
    // missing key counts as 0.
    merged.forEach([&](const engine::Key& k, const Value& v) {
        if (!k.isText()) return;
        const std::string key(k.asText());
        row(common::StringFormat("伙.{0}", {Value(common::getAttrName(key))}), v.toInt(0),
            mergedLater[key].toInt(0), y, 21, 308, 301);
        // Only a drawn row moves the position down, so a skipped key leaves no gap.
        y -= 30;
    });
}

// Lists the pieces of one type from bag list 1. Along the way itemQuality becomes the best quality
// among all of them, chosen or not, which is what isBreak() compares with the fed piece.
void StageEatView::renderList(int64_t itemType) {
    std::vector<common::GoodsVoPtr> items;
    itemQuality = 0;
    for (const auto& [id, vo] : BackPackCtrl::getInstance().getData().getBagItemList(1)) {
        const Value row = config::ItemTable::get(vo->bid);
        // A piece without a table row is skipped, and the fallback of -1 keeps a row without a
        // type from matching a real one.
        if (row.isNil() || row["type"].toInt(-1) != itemType) continue;
        items.push_back(vo);
        itemQuality = std::max(itemQuality, row["quality"].toInt(0));
    }
    emptyHint_->setVisible(items.empty());
    if (items.empty()) return;
    // The inner width never drops below the view's own. Four pieces need 400 and keep 426, while
    // six need 600 and scroll.
    list_->setInnerContainerSize(
        {std::max(kListStep * static_cast<double>(items.size()), kListW), kListH});
    // The pieces start chosen unless the fed piece is at its top level and nothing listed beats
    // its quality. At the top level with quality 3, a listed piece of quality 4 still makes them
    // start chosen.
    const bool choose = !isMaxLev || isBreak();
    const std::weak_ptr<StageEatView> weak =
        std::static_pointer_cast<StageEatView>(shared_from_this());
    double x = 0;
    for (const auto& vo : items) {
        auto cell = common::GoodsItem::New(list_);
        cell->getRootWnd()->setPosition(x, 3);
        cell->getRootWnd()->setName("listed_" + std::to_string(vo->id));
        x += kListStep;
        cell->setData(common::GoodsVo::wrap(vo));
        const int64_t lev = model_.equipLevel(*vo);
        cell->setNum(Value(lev > 0 ? "Lv." + std::to_string(lev) : std::string()));
        const int64_t id = vo->id;
        // The callback keeps only the id and a weak page pointer; the tap finds the piece again
        // through listed_.
        cell->addCallBack([weak, id](const Value&, common::GoodsItem&) {
            if (auto page = weak.lock()) page->onListedTapped(id);
        });
        if (choose) {
            cell->setSelected(true);
            eatList[id] = vo;
        }
        listed_.push_back({vo, cell});
    }
    if (choose) updateEquipList();
}

// Adds up the whole choice again on each change, so repeated taps cannot make the total drift. A
// piece gives its own experience plus its row's self_exp and sum_exp: 30, 50 and 100 make 180. One
// without a row adds nothing but stays chosen.
void StageEatView::updateEquipList() {
    int64_t sum = 0;
    for (const auto& [id, vo] : eatList) {
        const Value row = model_.getEquipExpInfo(vo.get());
        if (row.isNil()) continue;
        sum += model_.equipExp(*vo) + row["self_exp"].toInt(0) + row["sum_exp"].toInt(0);
    }
    expected_ = sum;
    expLabel_->setString(std::to_string(sum));
}

void StageEatView::onListedTapped(int64_t itemId) {
    // The same condition as the preselection in renderList(): when nothing may be devoured, a tap
    // gives only the message and changes no choice.
    if (isMaxLev && !isBreak()) {
        common::message(std::string("等级已达到上限，无法继续吞噬"));
        return;
    }
    for (const Listed& l : listed_) {
        if (l.vo->id != itemId) continue;
        // erase() returns how many entries it removed, so one call both tests and undoes the
        // choice: 1 means the piece was chosen, 0 means it is to be added.
        if (eatList.erase(itemId)) {
            l.cell->setSelected(false);
        } else {
            eatList[itemId] = l.vo;
            l.cell->setSelected(true);
        }
        updateEquipList();
        base::FeatureLinks::call("RoleEquipTips.openByVo", {common::GoodsVo::wrap(l.vo)});
        return;
    }
}

// Takes the fed piece from the model at the moment of release and sends nothing without one or
// with an empty choice. Only the expected figure is zeroed here; the list itself changes with the
// next update().
void StageEatView::onDevourReleased() {
    const common::GoodsVoPtr vo = model_.getEatVo();
    if (!vo || eatList.empty()) return;
    std::vector<int64_t> ids;
    for (const auto& [id, item] : eatList)
        ids.push_back(id);
    ctrl_.sendDevour(vo->id, ids);
    expected_ = 0;
    expLabel_->setString("0");
}

// The pieces are joined with nothing between them, so any spacing or line break must be part of
// the pieces.
std::string StageEatView::helpText() const {
    std::string text;
    for (const std::string& piece : feature_.equip.eatHelp)
        text += piece;
    return text;
}

// The ids come out in ascending order, because eatList is an ordered map.
std::vector<int64_t> StageEatView::chosenIds() const {
    std::vector<int64_t> out;
    for (const auto& [id, vo] : eatList)
        out.push_back(id);
    return out;
}

// This is the percent given to the bar, after rounding up and the barMin lift, so it can be higher
// than the ratio in the text.
double StageEatView::barPercent() const {
    return bar_->getPercent();
}
bool StageEatView::barShown() const {
    return bar_->isVisible();
}
std::string StageEatView::barText() const {
    return barText_->getString();
}

}  // namespace game
