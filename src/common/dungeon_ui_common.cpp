#include "common/dungeon_ui_common.h"

#include <algorithm>
#include <cmath>

#include "common/award_item.h"
#include "common/custom_scroll_view.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/screen_root.h"

namespace game::dungeon_ui {

using engine::Value;

namespace {

// How far past a panel's edge the buttons at its corners reach.
constexpr double kCornerReach = 30;

}  // namespace

engine::LayoutPtr createDimRoot(const std::string& name) {
    auto root = common::ScreenRoot::create(128);
    root->setName(name);
    return root;
}

engine::LayoutPtr createCentrePanel(const engine::NodePtr& root, double width, double height,
                                    const std::string& name) {
    const auto& g = common::GlobalConstants::getInstance();
    auto panel = engine::Layout::create();
    panel->setName(name);
    panel->setContentSize(width, height);
    panel->setAnchorPoint(0.5, 0.5);
    panel->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    // A narrow screen that does not hold the panel with the buttons at its corners shrinks it
    // as it shrinks the design frame, by the screen's rate.
    if (g.SCALE_RATE > 0 && g.SCALE_RATE < 1 && width + 2 * kCornerReach > g.VISIBLE_WIDTH)
        panel->setScale(g.SCALE_RATE);
    panel->setTouchEnabled(true);
    panel->setSwallowTouches(true);
    panel->setBackGroundImageScale9Enabled(true);
    panel->setBackGroundImage(common::PathTool::getBgRes("bg_frame"));
    if (engine::isLive(root)) root->addChild(panel);
    return panel;
}

bool scaleOnPress(engine::Node& target, engine::Widget::TouchEventType type, double pressedScale) {
    using Type = engine::Widget::TouchEventType;
    if (type == Type::BEGAN) target.setScale(pressedScale);
    if (type == Type::CANCELED || type == Type::ENDED) target.setScale(1);
    return type == Type::ENDED;
}

namespace {

// A reward names an item or an asset by its bid: a zero-filled record, or an id with no row,
// names nothing and gets no empty frame.
bool namesReward(const Value& entry) {
    return common::AwardItem::canShow(entry["bid"].toInt(0), "dungeon rewards");
}

// An entry's place in the list it came from: the one shownRewards kept, else where it stands.
constexpr const char* kShownPlace = "shown_place";
int64_t placeOf(const Value& entry, int64_t at) {
    return entry[kShownPlace].toInt(at);
}

bool isItem(const Value& entry) {
    return entry["item"].truthy();
}

Value goodsRecord(const Value& entry) {
    return common::plainItem(entry["bid"].toInt(0), entry["num"].toInt(0));
}

// A cell for the entry, centred on its place, opening its tips on a tap: an item cell for an
// item, else an asset-or-item reward cell. Gives its root.
engine::NodePtr rewardCell(const engine::NodePtr& parent, const Value& entry) {
    if (isItem(entry)) {
        auto cell = common::GoodsItem::New(parent);
        cell->setData(goodsRecord(entry));
        cell->setDefaultTip();
        cell->getRootWnd()->setAnchorPoint(0.5, 0.5);
        return cell->getRootWnd();
    }
    auto cell = common::AwardItem::New(parent);
    cell->setData(entry["bid"].toInt(), entry["num"].toInt(0));
    cell->addDefaultTip();
    cell->setAnchorPoint(0.5, 0.5);
    return cell->getRoot();
}

}  // namespace

std::vector<engine::NodePtr> addAwardRow(const engine::NodePtr& parent, const Value& list,
                                         double pitch, double y) {
    std::vector<engine::NodePtr> cells;
    if (!engine::isLive(parent) || !list.isTable()) return cells;
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value entry = list[i];
        if (!namesReward(entry)) continue;
        const engine::NodePtr cell = rewardCell(parent, entry);
        cell->setPosition(pitch * static_cast<double>(cells.size()), y);
        cell->setName("award" + std::to_string(placeOf(entry, i)));
        cells.push_back(cell);
    }
    return cells;
}

namespace {

// A recycled cell of a scrolling row: its entry is {bid, num, pos, item}. It holds a reward
// cell and an item cell and shows the one its entry asks for.
class AwardScrollCell : public common::CustomScrollItem {
  public:
    static std::shared_ptr<AwardScrollCell> New() {
        auto item = std::make_shared<AwardScrollCell>();
        item->setContentSize(common::AwardItem::kWidth, common::AwardItem::kHeight);
        item->cell = common::AwardItem::New(item);
        item->cell->addDefaultTip();
        item->cell->setAnchorPoint(0.5, 0.5);
        item->cell->setPosition(common::AwardItem::kWidth / 2, common::AwardItem::kHeight / 2);
        item->goods = common::GoodsItem::New(item);
        item->goods->setDefaultTip();
        item->goods->getRootWnd()->setAnchorPoint(0.5, 0.5);
        item->goods->setPosition(common::AwardItem::kWidth / 2, common::AwardItem::kHeight / 2);
        item->goods->getRootWnd()->setVisible(false);
        return item;
    }
    const char* kind() const override { return "AwardScrollCell"; }
    void updateItem(const Value& entry, const Value&) override {
        shown = entry;
        const bool asItem = isItem(entry);
        const std::string name = "award" + std::to_string(entry["pos"].toInt(0));
        cell->getRoot()->setVisible(!asItem);
        goods->getRootWnd()->setVisible(asItem);
        cell->getRoot()->setName(asItem ? "" : name);
        goods->getRootWnd()->setName(asItem ? name : "");
        if (asItem)
            goods->setData(goodsRecord(entry));
        else
            cell->setData(entry["bid"].toInt(0), entry["num"].toInt(0));
    }
    Value getItemInfo() const override { return shown; }

  private:
    std::shared_ptr<common::AwardItem> cell;
    std::shared_ptr<common::GoodsItem> goods;
    Value shown;
};

}  // namespace

std::shared_ptr<common::CustomScrollView> addAwardScrollRow(const engine::NodePtr& parent,
                                                            const Value& list, double pitch,
                                                            double width, double y) {
    if (!engine::isLive(parent) || !list.isTable()) return nullptr;
    Value entries = Value::table();
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value entry = list[i];
        if (!namesReward(entry)) continue;
        Value e = Value::table();
        e.set("bid", entry["bid"]);
        e.set("num", entry["num"]);
        e.set("pos", placeOf(entry, i));
        if (isItem(entry)) e.set("item", Value(true));
        entries.append(e);
    }
    const double gap = std::max(0.0, pitch - common::AwardItem::kWidth);
    common::CustomScrollParams p;
    p.ScrollViewDir = engine::ScrollView::Direction::HORIZONTAL;
    p.rows = 1;
    // The list starts a gap left of the row, so the first cell sits where the row's own would.
    p.cols = std::max(1, static_cast<int>(std::ceil((width + gap) / pitch)));
    p.scrollSize = {width + gap, common::AwardItem::kHeight};
    p.itemSize = {common::AwardItem::kWidth, common::AwardItem::kHeight};
    p.spaceX = gap;
    p.spaceY = 0;
    p.updateItemFunc = "updateItem";
    p.getItemInfo = "getItemInfo";
    auto view = common::CustomScrollView::create(
        [](const Value&) -> std::shared_ptr<common::CustomScrollItem> {
            return AwardScrollCell::New();
        },
        p);
    if (!view) return nullptr;
    view->setName("award_scroll");
    view->setPosition({-gap, y - common::AwardItem::kHeight / 2});
    parent->addChild(view);
    view->updateScrollData(entries, false, true);
    return view;
}

Value shownRewards(const Value& list) {
    Value shown = Value::table();
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        const Value entry = list[i];
        if (!namesReward(entry)) continue;
        Value e = Value::table();
        e.set("bid", entry["bid"]);
        e.set("num", entry["num"]);
        if (isItem(entry)) e.set("item", Value(true));
        e.set(kShownPlace, placeOf(entry, i));
        shown.append(e);
    }
    return shown;
}

Value rewardList(const Value& gains, const Value& items) {
    Value list = Value::table();
    for (int64_t i = 1; gains.isTable() && i <= gains.size(); ++i) {
        Value e = Value::table();
        e.set("bid", gains[i]["type"]);
        e.set("num", gains[i]["count"]);
        if (namesReward(e)) list.append(e);
    }
    for (int64_t i = 1; items.isTable() && i <= items.size(); ++i) {
        Value e = Value::table();
        e.set("bid", items[i]["item_bid"]);
        e.set("num", items[i]["num"]);
        e.set("item", Value(true));
        if (namesReward(e)) list.append(e);
    }
    return list;
}

}  // namespace game::dungeon_ui
