/*
 * Builds and runs the panel where one chosen beast piece devours others from the bag for
 * experience. The chosen piece lives in BeastModel, while the panel holds the bag pieces, their
 * cells and the selection in eatList_. Each update() rebuilds everything from the model: first the
 * level comparison, which also decides whether the last level is reached, then the list, which
 * relies on that. Touching a cell changes the selection and its sum, and the button sends the
 * selected ids through the model. INFO_CHANGE runs update() again while the root has a parent.
 */
#include "game/beast/view/beast_eat_panel.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_model.h"
#include "game/beast/view/beast_view_consts.h"

namespace game {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;

namespace {

constexpr double kItemX = 70;
constexpr double kItemY = 440;
constexpr double kBarWidth = 233;
constexpr double kListWidth = 426;
constexpr double kListHeight = 86;
constexpr double kListX = 47;
constexpr double kListY = 110;
constexpr double kCellStep = 100;
constexpr double kCompareY = 330;
// Shared by touchPiece and pressEat, which both refuse when the chosen piece is of an old type.
constexpr const char* kOldRefusal = "旧装备不能吞噬，可卸下来替换新装备";
// The pieces of the text, joined.
constexpr const char* kHelp =
    "<div><div fontcolor=#ffff00>吞噬说明：</div>\n"
    "<div >1.装备主要通过<div fontcolor=#ffff00>世界BOSS</div>和<div "
    "fontcolor=#ffff00>活动获得</div></div>\n"
    "<div >2.只能<div fontcolor=#ffff00>同部件之间</div>的吞噬操作</div>\n"
    "<div >3.可以吞噬<div fontcolor=#ffff00>多余低品质</div>的装备</div>\n"
    "<div >4.吞噬可以获得经验并提升等级，<div "
    "fontcolor=#ffff00>等级越高，属性加成越多</div></div>\n"
    "<div >5.装备品质分为白、<div fontcolor=#00ff00>绿</div>、<div "
    "fontcolor=#0000ff>蓝</div>、<div fontcolor=#ff00ff>紫</div>、<div "
    "fontcolor=#ffff00>橙</div>等5品质</div>\n"
    "<div >6.<div fontcolor=#ffff00>品质越高</div>，提升等级后获得<div "
    "fontcolor=#ffff00>属性就越高</div></div>\n"
    "<div >7.<div "
    "fontcolor=#ffff00>低品质装备吞噬高品质装备时，将自动会被高品质吞噬</div></div></div>";

using beast_view::model;

// Opens the tips through a link looked up by name, so this file needs no header of the tips
// window. The piece travels wrapped as the single argument.
void openTips(const GoodsVoPtr& piece) {
    base::FeatureLinks::call("RoleEquipTips.openByVo", {GoodsVo::wrap(piece)});
}

// Makes a label on the parent; colour is a key for ConfigColor::labelColor, not a colour value. A
// null name leaves the node unnamed, and the default anchor puts x at the text's left edge and y
// at its middle.
base::SizedLabelPtr label(const engine::NodePtr& parent, const char* name, double size,
                          int64_t colour, double x, double y, const std::string& text,
                          engine::Vec2 anchor = {0, 0.5}) {
    auto l = common::createLabel(size, config::ConfigColor::labelColor(colour), {}, x, y, text,
                                 parent, 2, anchor);
    if (name) l->setName(name);
    return l;
}

}  // namespace

// Building is a separate step after make_shared because build() calls shared_from_this(), which
// throws while no shared_ptr owns the object, as in a constructor.
std::shared_ptr<BeastEatPanel> BeastEatPanel::create(const engine::NodePtr& parent) {
    auto self = std::make_shared<BeastEatPanel>();
    self->build(parent);
    return self;
}

// Creates every node once; update() later only fills them. With a null parent the root gets a
// fixed size and stays unattached, so INFO_CHANGE does nothing until someone attaches it.
void BeastEatPanel::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setName("beast_eat_panel");
    root_->setContentSize(parent ? parent->getContentSize() : engine::Size{520, 517});
    // Ties the panel's lifetime to its root node, so the owner of the node tree need not hold the
    // panel as well. The event binding below takes a weak pointer, so the model's long-lived
    // binding does not prolong that lifetime.
    common::keepAliveWith(root_, shared_from_this());
    const std::weak_ptr<BeastEatPanel> weak = weak_from_this();

    common::createImage(root_, common::PathTool::getCommonRes("bg_item_deco"), kItemX, kItemY);
    chosenItem_ = common::GoodsItem::New(root_);
    chosenItem_->setPosition(kItemX, kItemY);
    chosenItem_->getRootWnd()->setName("eat_item");
    // Reads the piece at touch time, so the same callback stays right after the choice changes and
    // does nothing when no piece is chosen.
    chosenItem_->addCallBack([](const Value&, common::GoodsItem&) {
        if (const GoodsVoPtr piece = model().peekEatVo()) openTips(piece);
    });
    equipLabel_ = label(root_, "equip_label", 20, 306, kItemX, kItemY, "装备", {0.5, 0.5});
    name_ = label(root_, "eat_name", 22, 302, kItemX + 60, kItemY + 20, "");
    lev_ = label(root_, "eat_lev", 22, 310, kItemX + 200, kItemY + 20, "");
    label(root_, nullptr, 20, 308, kItemX + 60, kItemY - 15, "经验值");
    bar_ = engine::LoadingBar::create(common::PathTool::getProgressRes("green1"));
    bar_->setName("exp_bar");
    common::sizeBar(*bar_, {kBarWidth, 20});
    bar_->setAnchorPoint({0, 0.5});
    bar_->setPosition(kItemX + 140, kItemY - 15);
    root_->addChild(bar_);
    barText_ = label(root_, "exp_text", 18, 302, kItemX + 140 + kBarWidth / 2, kItemY - 15, "0/0",
                     {0.5, 0.5});

    compare_ = engine::Node::create();
    compare_->setName("compare");
    root_->addChild(compare_);
    common::createImage(compare_, common::PathTool::getCommonRes("arrow10"), 260, kCompareY);

    label(root_, nullptr, 22, 301, 260, kListY + kListHeight + 30, "可吞噬装备", {0.5, 0.5});
    goodsScroll = common::createScrollView(kListWidth, kListHeight, kListX, kListY, root_,
                                           engine::ScrollView::Direction::HORIZONTAL);
    goodsScroll->setName("goods_list");
    emptyText_ = label(root_, "empty_text", 20, 306, 260, kListY + kListHeight / 2,
                       "背包中没有可吞噬装备", {0.5, 0.5});

    auto help = common::CustomButton::New(root_, common::PathTool::getCommonRes("tanhao2"));
    help->setPosition(40, 45);
    help->getRoot()->setName("eat_help");
    help->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        std::string text = kHelp;
        common::CommonTipsManager::getInstance().showCommonTipsII(text, {1080, 100}, 20);
    });
    label(root_, nullptr, 20, 308, 70, 45, "可获得经验：");
    sumLabel_ = label(root_, "eat_sum", 20, 310, 190, 45, "0");
    eatBtn_ = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn1"));
    eatBtn_->setSize(140, 56);
    eatBtn_->setBtnLabel("吞噬");
    eatBtn_->setBtnLableColor(config::ConfigColor::labelColor(304));
    eatBtn_->setPosition(420, 45);
    eatBtn_->getRoot()->setName("eat_btn");
    eatBtn_->addTouchEventListener(common::bindAlive(
        this, [](BeastEatPanel& self, engine::Button*, common::CustomButton::TouchType t) {
            // A touch reports several phases; acting on ENDED alone gives one request per press.
            if (t != common::CustomButton::TouchType::ENDED) return;
            common::runMethod({self.weak_from_this(), {}}, "BeastEatPanel.pressEat",
                              [&self] { self.pressEat(); });
        }));

    if (parent) parent->addChild(root_);
    // The model keeps one binding per field name and releases the old one first, so a newly built
    // panel takes over the event from an earlier one under this name.
    model().bindEvent("beast_eat_change", BeastEvent::INFO_CHANGE,
                      [weak](const services::EventArgs&) {
                          const auto self = weak.lock();
                          // Skips the work when the panel is gone or its root is detached from the
                          // tree.
                          if (self && self->root_->getParent()) self->update();
                      });
}

// Hiding drops the selection, so nothing stays queued for devouring. Showing does not refill it:
// only update() preselects the pieces again.
void BeastEatPanel::show(bool flag) {
    root_->setVisible(flag);
    if (!flag) eatList_.clear();
}

// Resets all derived state before reading the model, so no cell, sum or last-level flag of the
// former piece survives, not even on the early return when nothing is chosen.
void BeastEatPanel::update() {
    isMaxLev_ = false;
    goodsScroll->getInnerContainer()->removeAllChildren();
    cells_.clear();
    pieces_.clear();
    sum_ = 0;
    sumLabel_->setString("0");
    eatList_.clear();
    // The touch handlers use peekEatVo(), which just returns the stored piece; here the choice is
    // taken through getEatVo() instead.
    const GoodsVoPtr chosen = model().getEatVo();
    if (!chosen) {
        emptyText_->setVisible(true);
        equipLabel_->setVisible(true);
        chosenItem_->setData(Value());
        name_->setString("");
        lev_->setString("");
        compare_->setVisible(false);
        return;
    }
    equipLabel_->setVisible(false);
    chosenItem_->setData(GoodsVo::wrap(chosen));
    name_->setString(config::ItemTable::get(chosen->bid)["name"].toText());
    // A quality without a colour leaves the label in the colour it had.
    if (const auto colour = config::ConfigColor::quality4BColor(chosen->getQuality()))
        name_->setTextColor(*colour);
    lev_->setString("LV." + std::to_string(chosen->getAttrExtByCode(GoodsVo::AttrExt::beast_lev)));
    // Must run before fillList(), which reads isMaxLev_ to decide whether pieces start selected.
    fillComparison(*chosen);
    fillList(*chosen);
}

// Fills pieces_ and cells_ in step, so index k means the same piece in both. An empty bag needs no
// computeSum(), since update() has already cleared the selection and the sum.
void BeastEatPanel::fillList(const GoodsVo& chosen) {
    pieces_ = BeastModel::bagPiecesFor(chosen.getType());
    emptyText_->setVisible(pieces_.empty());
    if (pieces_.empty()) return;
    // The inner width never falls below the visible one: 3 pieces need 300 but get 426, while 6
    // pieces get 600 and scroll.
    const double inner = std::max(kCellStep * static_cast<double>(pieces_.size()), kListWidth);
    goodsScroll->setInnerContainerSize({inner, kListHeight});
    for (size_t k = 0; k < pieces_.size(); ++k) {
        const GoodsVoPtr& piece = pieces_[k];
        auto cell = common::GoodsItem::New(goodsScroll->getInnerContainer());
        cell->getRootWnd()->setName("eat_cell_" + std::to_string(k + 1));
        cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
        // Half a step is added because the cell is anchored at its centre: the first sits at x 50,
        // the third at 250.
        cell->setPosition(kCellStep * static_cast<double>(k) + kCellStep / 2, kListHeight / 2);
        cell->setData(GoodsVo::wrap(piece));
        const int64_t lev = piece->getAttrExtByCode(GoodsVo::AttrExt::beast_lev);
        cell->setNum(Value(lev != 0 ? "Lv." + std::to_string(lev) : std::string()));
        // At the last level devouring gains nothing: the pieces are not offered preselected.
        cell->setSelected(!isMaxLev_);
        // Keyed by item id, which is what the request sends and what touchPiece() erases by.
        if (!isMaxLev_) eatList_[piece->id] = piece;
        // Captures the index instead of the piece; touchPiece() checks it against the current
        // list, which an update may have shortened.
        cell->addCallBack(common::bindAlive(this, [k](BeastEatPanel& self) {
            common::runMethod({self.weak_from_this(), {}}, "BeastEatPanel.touchPiece",
                              [&self, k] { self.touchPiece(k); });
        }));
        cells_.push_back(std::move(cell));
    }
    computeSum();
}

// Flips one piece in or out of the selection, recounts the sum and opens its tips. Both refusals
// come before the flip, so a refused touch changes neither the cell nor eatList_.
void BeastEatPanel::touchPiece(size_t k) {
    if (k >= pieces_.size()) return;
    const GoodsVoPtr chosen = model().peekEatVo();
    // At the last level nothing is preselected and touches are refused here, so eatList_ stays
    // empty and pressEat() stops at its first check.
    if (isMaxLev_) {
        common::message("等级已达到上限，无法继续吞噬");
        return;
    }
    if (chosen && BeastModel::isOldType(chosen->getType())) {
        common::message(kOldRefusal);
        return;
    }
    const GoodsVoPtr& piece = pieces_[k];
    const bool selected = !cells_[k]->getSelected();
    cells_[k]->setSelected(selected);
    if (selected) {
        eatList_[piece->id] = piece;
    } else {
        eatList_.erase(piece->id);
    }
    computeSum();
    openTips(piece);
}

// Recounts from scratch, so it is right after any change to eatList_. An old-type piece counts by
// getOldExp(). Any other counts its own progress plus its row's self_exp and sum_exp: 30, 100 and
// 200 give 330. A piece without a row adds nothing.
void BeastEatPanel::computeSum() {
    sum_ = 0;
    for (const auto& [id, piece] : eatList_) {
        if (BeastModel::isOldType(piece->getType())) {
            sum_ += BeastModel::getOldExp(piece.get());
            continue;
        }
        const Value row = BeastModel::getEquipExpInfo(piece.get());
        if (row.isNil()) continue;
        sum_ += piece->getAttrExtByCode(GoodsVo::AttrExt::beast_exp) + row["self_exp"].toInt(0) +
                row["sum_exp"].toInt(0);
    }
    sumLabel_->setString(std::to_string(sum_));
}

// Shows the chosen piece's progress and its attributes now and at the next level. It also sets
// isMaxLev_, which stays false when the piece has no experience row and the comparison is hidden.
void BeastEatPanel::fillComparison(const GoodsVo& chosen) {
    compare_->removeAllChildren();
    const Value cur = BeastModel::getEquipExpInfo(&chosen);
    if (cur.isNil()) {
        compare_->setVisible(false);
        return;
    }
    compare_->setVisible(true);
    // The arrow is a child of compare_, so the clearing above removed it and it has to be made
    // again.
    common::createImage(compare_, common::PathTool::getCommonRes("arrow10"), 260, kCompareY);
    Value next = BeastModel::getNextEquipExpInfo(&chosen);
    // No next row means the last level. Using the current row as the next keeps the sums below
    // valid: held is then at least needed, so the bar is full whenever needed is above 0.
    if (next.isNil()) {
        isMaxLev_ = true;
        next = cur;
    }
    const int64_t needed = next["sum_exp"].toInt(0);
    // Both numbers are running totals: the current row's sum_exp plus the piece's progress within
    // the level, against the next row's sum_exp.
    const int64_t held =
        chosen.getAttrExtByCode(GoodsVo::AttrExt::beast_exp) + cur["sum_exp"].toInt(0);
    // An empty need counts as no progress: no division by it.
    int64_t percent = 0;
    // Adding needed - 1 rounds the integer division up, so small progress still shows: 1 of 300
    // gives 1, and 150 of 400 gives 38.
    if (needed > 0) percent = (held * 100 + needed - 1) / needed;
    bar_->setPercent(static_cast<double>(std::clamp<int64_t>(percent, progressValue, 100)));
    barText_->setString(std::to_string(held) + "/" + std::to_string(needed));

    Value a = BeastModel::getEquipAttrInfo(&chosen);
    Value b = BeastModel::getNextEquipAttrInfo(&chosen);
    // Without a next attribute row both columns show the same values, and no up arrow appears.
    if (b.isNil()) b = a;
    const Value aAttr = a["attr"].isTable() ? a["attr"] : Value::table();
    const Value bAttr = b["attr"].isTable() ? b["attr"] : Value::table();
    double y = kCompareY + 60;
    // Writes one line and moves y down by 30, so the order of calls is the order on screen. It
    // captures y by reference and starts 60 above the arrow, at 390.
    auto row = [&](const std::string& key, const std::string& title, int64_t left, int64_t right) {
        label(compare_, nullptr, 20, 308, 60, y, title);
        label(compare_, ("left_" + key).c_str(), 20, 310, 140, y, std::to_string(left));
        label(compare_, ("right_" + key).c_str(), 20, 310, 340, y, std::to_string(right));
        if (right > left)
            common::createImage(compare_, common::PathTool::getCommonRes("arrow_up"), 420, y)
                ->setName("up_" + key);
        y -= 30;
    };
    row("power", "战力", BeastModel::countAttrPowerII(aAttr), BeastModel::countAttrPowerII(bAttr));
    const Value merged = common::managerAttr(aAttr);
    const Value mergedNext = common::managerAttr(bAttr);
    // The current level's attributes decide which rows appear; the next level is only looked up by
    // the same key, with 0 when it has none.
    merged.forEach([&](const engine::Key& k, const Value& v) {
        if (!k.isText()) return;
        row(k.asText(), common::StringFormat("伙.{0}", {Value(common::getAttrName(k.asText()))}),
            v.toInt(0), mergedNext[k].toInt(0));
    });
}

// Sends the selected ids for the chosen piece. It does nothing without a piece or a selection, and
// refuses an old type here too, since update() preselects pieces for such a piece as well.
void BeastEatPanel::pressEat() {
    const GoodsVoPtr chosen = model().peekEatVo();
    if (!chosen || eatList_.empty()) return;
    if (BeastModel::isOldType(chosen->getType())) {
        common::message(kOldRefusal);
        return;
    }
    std::vector<int64_t> ids;
    for (const auto& [id, piece] : eatList_)
        ids.push_back(id);
    if (ids.empty()) return;
    model().request15818(chosen->id, ids);
    // Only the shown sum is reset here; the cells and eatList_ are rebuilt by the next update(),
    // which INFO_CHANGE triggers.
    sum_ = 0;
    sumLabel_->setString("0");
}

}  // namespace game
