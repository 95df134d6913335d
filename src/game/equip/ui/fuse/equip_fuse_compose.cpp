/*
 * Draws a tree of recipes beside a detail pane and turns the selected recipe into a compose or
 * decompose request. Building has two phases: New makes the shared object, then lays out the
 * widgets, binds the refresh event and fills the tree. Picking a tree row stores its id and item
 * row, which the detail pane, the buttons and the refresh handler read later. Stock is looked up
 * in the bag at every draw and never cached here, so REFRESH_DATA merely redraws the pane and the
 * selected category. DeleteMe takes everything down and also runs from the destructor.
 */
#include "game/equip/ui/fuse/equip_fuse_compose.h"

#include <algorithm>
#include <map>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "common/tree/common_tree.h"
#include "common/tree/common_tree_item_i.h"
#include "common/tree/common_tree_item_ii.h"
#include "config/config_color.h"
#include "config/fuse_tables.h"
#include "config/item_table.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/equip/equip_ctrl.h"
#include "services/global_event.h"

namespace game {

std::vector<int64_t> EquipFuseCompose::composite_list;
std::vector<int64_t> EquipFuseCompose::decompose_list;

namespace {

using config::FuseTables;
using engine::Value;

constexpr double kTreeX = 8;
constexpr double kTreeY = 13;
constexpr double kTreeHeight = 509;
// The tree ends at x 278 (8 + 270), just short of this. Positions inside the detail pane count
// from here, so MIDDLE_POS_X 340 lies at 630 in the root.
constexpr double kDetailX = 290;
// The two 60s in the position formula of setDataRight are half of this spacing; change them
// together or the row is no longer centred.
constexpr double kCellSpacing = 120;
constexpr double kUpperRowY = 380;
constexpr double kLowerRowY = 220;
constexpr double kArrowY = 300;
constexpr double kRateY = 110;
constexpr double kButtonY = 45;
constexpr double kButtonGap = 110;
constexpr double kRowWidth = 245;
constexpr double kRowHeight = 45;
constexpr double kRowSpace = 5;
constexpr double kHeaderWidth = 270;
constexpr double kHeaderHeight = 56;
constexpr double kHeaderSpace = 2;
constexpr int64_t kCoinCode = 2;
const engine::Color4B kShort{246, 30, 31, 255};
const engine::Color4B kEnough{0, 255, 0, 255};
// {0} takes the quality colour and {1} the material's name; onButton passes them in that order.
constexpr const char* kShortText = "<div fontcolor={0}>{1}</div>数量不足！";

// A recipe draws on one bag alone, so every stock figure for it must use the bag chosen here.
int64_t bagOf(const Value& recipe) {
    return FuseTables::countsInArtifactBag(recipe) ? BackPackConst::Bag_Code::ROLEARTIFACT_BAG
                                                   : BackPackConst::Bag_Code::BACKPACK;
}

int64_t stockOf(int64_t bag, int64_t bid) {
    return BackPackCtrl::getInstance().getData().getPackItemNumByBid(bag, bid);
}

// A count below 1 would divide by nothing; the design takes an absent count as 1.
int64_t pairCount(const Value& pair) {
    return std::max<int64_t>(pair[2].toInt(1), 1);
}

// How many times the recipe can be made from its first material alone.
int64_t makeableCount(const Value& recipe) {
    // Recipe tables count from 1: fuse[1] is the first entry, and within an entry [1] is the item
    // bid and [2] the count. The division rounds down, so 7 in stock at 3 apiece gives 2. A recipe
    // with no entries gives 0.
    const Value& first = recipe["fuse"][1];
    if (!first.isTable()) return 0;
    return stockOf(bagOf(recipe), first[1].toInt()) / pairCount(first);
}

// A row without a quality is treated as quality 1, and a quality that has no colour is drawn
// white, so a missing item row still yields a usable colour.
engine::Color4B qualityColor(const Value& row) {
    return config::ConfigColor::quality4BColor(row["quality"].toInt(1))
        .value_or(engine::Color4B{255, 255, 255, 255});
}

// The products of one category's compose records, ascending (is_show 0 too).
std::vector<int64_t> productsOfCategory(int64_t sortType) {
    for (FuseTables::Category& category : FuseTables::composeTree())
        if (category.sortType == sortType) return std::move(category.products);
    // An unknown category yields an empty list, which leaves its tree branch without rows and its
    // red mark off.
    return {};
}

std::shared_ptr<base::SizedLabel> addLabel(const std::shared_ptr<engine::Widget>& parent,
                                           const std::string& name, double size, double x, double y,
                                           engine::Vec2 anchor = {0.5, 0.5}) {
    auto label = common::createLabel(size, {}, {}, x, y, "", parent, 2, anchor);
    label->setName(name);
    return label;
}

}  // namespace

// Pages must be made here and not with the constructor alone. The setup steps call weak_from_this,
// which is still empty while the constructor runs. configUI has to come before createTreeBar,
// because the tree is a child of root_wnd and a selection writes into the detail widgets.
std::shared_ptr<EquipFuseCompose> EquipFuseCompose::New(const engine::NodePtr& parent,
                                                        EquipCtrl* ctrl, int mode) {
    auto page = std::make_shared<EquipFuseCompose>(parent, ctrl, mode);
    page->configUI();
    page->resisterEvent();
    page->createTreeBar();
    return page;
}

// Any mode other than 2 becomes 1, so type_ is always 1 or 2. That matters because type_ is cast
// straight to RecipeKind when recipes are looked up.
EquipFuseCompose::EquipFuseCompose(const engine::NodePtr& host, EquipCtrl* owner, int mode)
    : type_(mode == 2 ? 2 : 1), ctrl(owner), parent(host) {}

EquipFuseCompose::~EquipFuseCompose() {
    DeleteMe();
}

void EquipFuseCompose::configUI() {
    root_wnd = engine::Layout::create();
    root_wnd->setName(type_ == 1 ? "equip_fuse_compose" : "equip_fuse_decompose");
    root_wnd->setContentSize({WIDTH, HEIGHT});
    // With a dead parent the page is still built in full, only not attached, so the later steps
    // need no checks of their own.
    if (engine::isLive(parent)) parent->addChild(root_wnd);

    detail = engine::Layout::create();
    detail->setName("detail");
    detail->setContentSize({WIDTH - kDetailX, HEIGHT});
    detail->setPosition({kDetailX, 0});
    // Hidden until setDataRight first gets an item with a recipe, so the empty cells and labels
    // are not seen.
    detail->setVisible(false);
    root_wnd->addChild(detail);

    const double topY = HEIGHT - 40;
    common::createSprite(common::PathTool::getCommonRes("line_left"), MIDDLE_POS_X - 130, topY,
                         detail, engine::Vec2{0.5, 0.5});
    common::createSprite(common::PathTool::getCommonRes("line_right"), MIDDLE_POS_X + 130, topY,
                         detail, engine::Vec2{0.5, 0.5});
    title = addLabel(detail, "title", 24, MIDDLE_POS_X, topY);
    title->setString("合成材料");
    title->setVisible(type_ == 1);

    // Compose: materials above the product; decompose: the item above its entries.
    const double rowY = type_ == 1 ? kUpperRowY : kLowerRowY;
    const double singleY = type_ == 1 ? kLowerRowY : kUpperRowY;
    // All cells are made once and then reused: setDataRight shows the first n and hides the rest.
    // cells, count_labels and name_labels are filled together, and the same index in each belongs
    // to the same material.
    for (int i = 1; i <= MAX_CELLS; ++i) {
        auto cell = common::GoodsItem::New(detail);
        cell->setAnchorPoint(0.5, 0.5);
        cell->setPosition(MIDDLE_POS_X, rowY);
        cell->getRootWnd()->setName("cell_" + std::to_string(i));
        cell->setDefaultTip();
        cell->setVisible(false);
        // Anchored at its bottom right corner, so a longer count grows to the left and stays
        // inside the cell.
        auto count = addLabel(cell->getRootWnd(), "count", 18, common::GoodsItem::GOODS_WIDTH - 4,
                              4, {1, 0});
        auto name =
            addLabel(cell->getRootWnd(), "name", 18, common::GoodsItem::GOODS_WIDTH / 2, -16);
        cells.push_back(cell);
        count_labels.push_back(count);
        name_labels.push_back(name);
    }
    common::createSprite(common::PathTool::getCommonRes("arrow_down"), MIDDLE_POS_X, kArrowY,
                         detail, engine::Vec2{0.5, 0.5});
    product_cell = common::GoodsItem::New(detail);
    product_cell->setAnchorPoint(0.5, 0.5);
    product_cell->setPosition(MIDDLE_POS_X, singleY);
    product_cell->getRootWnd()->setName("product");
    product_cell->setDefaultTip();
    product_name =
        addLabel(product_cell->getRootWnd(), "name", 20, common::GoodsItem::GOODS_WIDTH / 2, -16);

    cost_line = common::createRichLabel(20, 302, {0.5, 0.5}, {MIDDLE_POS_X, kRateY}, 0, 0, 500);
    cost_line->setName("cost_line");
    detail->addChild(cost_line);

    const bool compose = type_ == 1;
    // The button callbacks hold a weak pointer: a strong one would make the page own buttons that
    // own the page, and it would never be freed.
    const auto weak = weak_from_this();
    auto makeButton = [&](const char* name, const char* label, double x, int64_t allState) {
        auto btn = common::CustomButton::New(detail, common::PathTool::getBtnRes("btn1"));
        btn->setSize(144, 56);
        btn->setBtnLabel(label);
        btn->setPosition(x, kButtonY);
        btn->getButton()->setName(name);
        btn->addTouchEventListener(
            [weak, allState](engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                if (auto self = weak.lock()) self->onButton(allState);
            });
        return btn;
    };
    // The last argument is the allState sent to the server: 1 for all, 0 for one. The buttons are
    // centred at x 230 and 450, 110 to either side of the middle.
    all_btn =
        makeButton("btn_all", compose ? "合成全部" : "分解全部", MIDDLE_POS_X - kButtonGap, 1);
    one_btn = makeButton("btn_one", compose ? "合成" : "分解", MIDDLE_POS_X + kButtonGap, 0);
}

void EquipFuseCompose::resisterEvent() {
    // A handle of 0 means not bound. The check keeps a second call from binding twice, which would
    // lose the first handle and leave it bound for good.
    if (refresh_handle != 0) return;
    const auto weak = weak_from_this();
    refresh_handle =
        services::GlobalEvent::getInstance().Bind(REFRESH_DATA, [weak](const services::EventArgs&) {
            auto self = weak.lock();
            if (!self) return;
            // cur_item_data is a table only after a row has been picked; before that just the tree
            // figures are refreshed.
            if (self->cur_item_data.isTable()) self->setDataRight(self->cur_item_data);
            self->updateTreeItemIIData();
        });
}

// Makes one tree entry per product. "name" holds the bid, and it is the key by which rows are
// found again in updateTreeItemIIData and selectByCompose; the visible text is "label".
Value EquipFuseCompose::buildRows(int64_t sortType) const {
    Value rows = Value::table();
    for (const int64_t product : productsOfCategory(sortType)) {
        Value row = config::ItemTable::get(product);
        Value entry = Value::table();
        entry.set("name", product);
        entry.set("label", row["name"].toText(""));
        // An empty table stands in for a missing item row. setDataRight then finds no positive bid
        // in it and leaves the pane as it was.
        entry.set("item", row.isTable() ? row : Value::table());
        entry.set("number", makeableCount(FuseTables::recipe(product)));
        entry.set("width", kRowWidth);
        entry.set("height", kRowHeight);
        entry.set("space_y", kRowSpace);
        rows.append(entry);
    }
    return rows;
}

void EquipFuseCompose::createTreeBar() {
    if (tree_built) return;
    tree_built = true;
    Value categories = Value::table();
    int64_t position = 0;
    base::Config::get("FuseType").forEach([&](const engine::Key&, const Value& row) {
        // Counted before the is_show test, so hidden categories use up a number too: with the
        // second of three hidden, the headers are named 1 and 3. Other methods use this name as
        // the sort_type, so the order of FuseType has to agree with its sort_type values.
        ++position;
        if (row["is_show"].toInt() != 1) return;
        Value rows = buildRows(row["sort_type"].toInt());
        // The header is marked red as soon as one of its rows can be made at least once.
        // updateTreeItemIIData applies the same test, so change both together.
        bool red = false;
        rows.forEach(
            [&](const engine::Key&, const Value& r) { red = red || r["number"].toInt() >= 1; });
        Value category = Value::table();
        category.set("name", position);
        category.set("label", row["name"].toText(""));
        category.set("isShowRed", red);
        category.set("width", kHeaderWidth);
        category.set("height", kHeaderHeight);
        category.set("space_y", kHeaderSpace);
        category.set("items", rows);
        categories.append(category);
    });
    tree = common::CommonTree::New(root_wnd, engine::Size{kHeaderWidth, kTreeHeight}, 200);
    tree->setTreeHeight(kTreeHeight);
    tree->setPosition(kTreeX, kTreeY);
    tree->getRootWnd()->setName("tree");
    tree->setTreeList(categories);
    const auto weak = weak_from_this();
    // Both callbacks are set before autoSelected, so that a selection made there already finds
    // them in place.
    tree->setCallBack([weak](const Value& record) {
        if (auto self = weak.lock()) self->cur_treeItemI = record["name"].toInt();
    });
    tree->setSecondCallBack([weak](const Value& record) {
        auto self = weak.lock();
        if (!self) return;
        // The selection is stored before the pane is drawn. If setDataRight finds no recipe the
        // pane keeps its old content, yet cur_items_id has moved on, and onButton goes by
        // cur_items_id.
        self->cur_items_id = record["name"].toInt();
        self->cur_item_data = record["item"];
        self->setDataRight(self->cur_item_data);
    });
    tree->autoSelected(1);
}

// Takes an index from 1 and gives null outside the range, which includes any index after DeleteMe
// has emptied the cells.
common::GoodsItem* EquipFuseCompose::getMaterialCell(int index) const {
    if (index < 1 || index > static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(index - 1)].get();
}

// Fills the pane for one item in the page's own mode. It reads the stock anew each time, so
// calling it again with the same row is how the figures are refreshed.
void EquipFuseCompose::setDataRight(const Value& itemRow) {
    const int64_t bid = itemRow["bid"].toInt();
    const Value recipe = FuseTables::recipe(bid, static_cast<FuseTables::RecipeKind>(type_));
    // A product without a row or without a record of this mode keeps what is shown.
    if (!itemRow.isTable() || bid <= 0 || !recipe.isTable() || !engine::isLive(detail)) return;
    detail->setVisible(true);
    // Hide all cells first: the previous recipe may have had more materials than this one.
    for (const auto& cell : cells)
        cell->setVisible(false);

    const int64_t bag = bagOf(recipe);
    const Value& fuse = recipe["fuse"];
    // Entries past the fifth are neither shown nor counted in fewest.
    const int64_t n = std::min<int64_t>(fuse.size(), MAX_CELLS);
    int64_t fewest = 99999;
    for (int64_t i = 1; i <= n; ++i) {
        const Value& pair = fuse[i];
        const int64_t material = pair[1].toInt();
        const int64_t need = pairCount(pair);
        const int64_t stock = stockOf(bag, material);
        const Value row = config::ItemTable::get(material);
        const size_t k = static_cast<size_t>(i - 1);
        cells[k]->setVisible(true);
        // Centres n cells on x 340: one cell sits at 340, three at 220, 340 and 460, five from 100
        // to 580. The y set in configUI is kept.
        cells[k]->setPosition(MIDDLE_POS_X - 60.0 * n - 60 + kCellSpacing * i,
                              cells[k]->getRootWnd()->getPositionY());
        // The cell gets a count of 1 because the label below carries the real figures as
        // stock/need.
        cells[k]->setData(common::plainItem(material, 1));
        count_labels[k]->setString(std::to_string(stock) + "/" + std::to_string(need));
        // Red marks a shortage in compose mode only; in decompose mode the count is always green.
        count_labels[k]->setTextColor(type_ == 2 || stock >= need ? kEnough : kShort);
        name_labels[k]->setString(row["name"].toText(""));
        name_labels[k]->setTextColor(qualityColor(row));
        // The scarcest material sets the limit: 7 in stock at 3 apiece and 4 at 1 apiece give 2
        // and 4, so fewest is 2. The tree rows go by the first material alone, so their number can
        // be higher.
        fewest = std::min(fewest, stock / need);
    }

    // Compose mode shows how many can be made, decompose mode how many of the item the bag holds.
    product_cell->setData(common::plainItem(bid, type_ == 1 ? fewest : stockOf(bag, bid)));
    product_name->setString(itemRow["name"].toText(""));
    product_name->setTextColor(qualityColor(itemRow));

    const std::string white = "<div fontcolor=#ffffff>";
    const std::string yellow = "<div fontcolor=#fcff00>";
    cost_line->setString(white + "成功率：</div>" + yellow + recipe["rate"].toText("0") +
                         "%    </div>" + white + "消耗：</div>" + yellow +
                         recipe["coin"].toText("0") + "</div><img src='" +
                         common::PathTool::getCommonRes("coin") + "' scale=0.3 />");
}

// Refreshes the counts and red mark of the selected category in place, without rebuilding the
// tree, so the selection stays. Other categories keep the marks they last had.
void EquipFuseCompose::updateTreeItemIIData() {
    if (!tree) return;
    common::CommonTreeItemI* header = tree->getTreeItemIByName(Value(cur_treeItemI));
    if (header == nullptr) return;
    bool red = false;
    for (const int64_t product : productsOfCategory(cur_treeItemI)) {
        const int64_t count = makeableCount(FuseTables::recipe(product));
        red = red || count >= 1;
        // A product that has no row still counts towards the red mark.
        if (auto* row = header->getTreeItemIIByName(Value(product))) row->setNumLabelString(count);
    }
    header->updateRedPoint(red);
}

// Checks what can be judged locally, then sends the request. Nothing changes on the page here; new
// figures come with REFRESH_DATA.
void EquipFuseCompose::onButton(int64_t allState) {
    const Value recipe =
        FuseTables::recipe(cur_items_id, static_cast<FuseTables::RecipeKind>(type_));
    if (cur_items_id <= 0 || !recipe.isTable()) {
        // With nothing selected nothing goes out; an item without a decompose record is
        // still the server's to judge.
        if (type_ != 2 || cur_items_id <= 0) return;
    }
    // "分解全部" is the server's to judge entirely.
    const bool judged = !(type_ == 2 && allState == 1);
    if (judged && recipe.isTable()) {
        const Value& first = recipe["fuse"][1];
        const int64_t material = first[1].toInt();
        const Value row = config::ItemTable::get(material);
        // Only the first material is tested, and for a single making even when allState is 1. A
        // first material without an item row skips the test, as there is no name or colour for the
        // message.
        if (first.isTable() && row.isTable() &&
            stockOf(bagOf(recipe), material) < pairCount(first)) {
            const std::string colour =
                config::ConfigColor::qualityColorStr(row["quality"].toInt(1));
            common::message2(common::StringFormat(kShortText, {Value(colour), row["name"]}));
            // The tips have to be shown before they are fetched: the source panel is opened from
            // the tips this call puts up.
            common::TipsHelp::showGoodsTips(material);
            const Value tips = common::TipsHelp::tips();
            if (!tips.isNil()) BackPackCtrl::openHeldGoodsSource(tips);
            return;
        }
    }
    // The cost tested is that of one making and is not multiplied for "all"; a recipe without a
    // coin field costs 0.
    if (judged && !common::isMoneyIn(kCoinCode, recipe["coin"].toInt(0))) return;
    // The page does not own ctrl, so a controller passed in must outlive it; a null one falls back
    // to the shared instance.
    EquipCtrl& owner = ctrl != nullptr ? *ctrl : EquipCtrl::getInstance();
    if (type_ == 1)
        owner.sender10523(cur_items_id, auto_buy, allState);
    else
        owner.sender10524(cur_items_id, allState);
}

void EquipFuseCompose::selectByCompose(int64_t productBid) {
    // A category with is_show other than 1 has no header in the tree, so its products cannot be
    // preselected and the current selection stays.
    const Value compose = FuseTables::recipe(productBid);
    if (!tree || !compose.isTable()) return;
    const Value category(compose["sort_type"].toInt());
    if (tree->getTreeItemIByName(category) == nullptr) return;
    tree->selectedTreeByName(category, Value(productBid));
}

// An item can be both a product and a material. When it is wanted, its own recipe comes first and
// a product made from it second. Otherwise the first product made from it is chosen, and its own
// recipe is used only if it is a material of nothing.
void EquipFuseCompose::setDataVo(const Value&, const Value& bidValue, bool isWanted) {
    const int64_t bid = bidValue.toInt(0);
    if (bid <= 0) return;
    const bool hasCompose = FuseTables::recipe(bid).isTable();
    const std::vector<int64_t> products = FuseTables::productsOf(bid);
    const bool firstHasCompose =
        !products.empty() && FuseTables::recipe(products.front()).isTable();
    if (isWanted) {
        if (hasCompose)
            selectByCompose(bid);
        else if (firstHasCompose)
            selectByCompose(products.front());
        return;
    }
    if (!products.empty()) {
        if (firstHasCompose) selectByCompose(products.front());
    } else if (hasCompose) {
        selectByCompose(bid);
    }
}

void EquipFuseCompose::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

bool EquipFuseCompose::checkCanCompose(int64_t bid) {
    return FuseTables::offersCompose(bid);
}

void EquipFuseCompose::fillLinks() {
    base::FeatureLinks::fill("EquipFuseCompose.checkCanCompose", [](const base::Args& a) {
        // A call without arguments asks about bid 0.
        return Value(checkCanCompose(a.empty() ? 0 : a[0].toInt()));
    });
}

void EquipFuseCompose::unbindEvent() {
    if (refresh_handle == 0) return;
    services::GlobalEvent::getInstance().UnBind(refresh_handle);
    // Cleared so that a later DeleteMe does not unbind the same handle twice.
    refresh_handle = 0;
}

// Each part is tested or emptied as it goes, so an explicit call followed by the one from the
// destructor does the work once. The tree and cells are taken down before root_wnd, which is their
// ancestor.
void EquipFuseCompose::DeleteMe() {
    cur_treeItemI = 0;
    if (tree) {
        tree->DeleteMe();
        tree.reset();
    }
    unbindEvent();
    for (auto& cell : cells)
        cell->DeleteMe();
    cells.clear();
    count_labels.clear();
    name_labels.clear();
    if (product_cell) {
        product_cell->DeleteMe();
        product_cell.reset();
    }
    if (root_wnd) {
        root_wnd->stopAllActions();
        // The parent node keeps its own hold on the root, so dropping the pointer alone would
        // leave the page on screen.
        root_wnd->removeFromParent();
        root_wnd.reset();
    }
}

}  // namespace game
