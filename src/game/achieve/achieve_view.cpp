/*
 * Builds the page's nodes in code, then keeps its list in step with the tree and with achievement
 * events from the global bus. A selection, whether a click or setData, arrives through the tree's
 * callbacks and ends in updateAchieveData, which picks the achievements and starts the paging.
 * Rows are made a page at a time and reused across rebuilds, so a hidden row can still hold an
 * earlier achievement. DeleteMe ends the page by undoing its bus bindings and detaching its nodes.
 */
#include "game/achieve/achieve_view.h"

#include <algorithm>

#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tips_format.h"
#include "common/tree/common_tree.h"
#include "config/chengjiu_tables.h"
#include "config/world_table_support.h"
#include "engine/widgets/layout.h"
#include "game/achieve/achieve_const.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_helpers.h"
#include "game/achieve/achieve_item.h"

namespace game {

using engine::Value;

namespace {

// The page: the tree's panel on the left, the rows above the points line on the right.
constexpr double kWidth = 1050;
constexpr double kHeight = 590;
constexpr double kLeftWidth = 220;
// The list covers x 240 to 1030 of the page's 1050 and y 80 to 564 of its 590. The points line
// takes y 20 to 70, which leaves 10 between them.
constexpr double kRightX = 240;
constexpr double kRightY = 80;
constexpr double kBottomY = 20;
constexpr double kBottomHeight = 50;
constexpr double kCountFont = 22;
constexpr int64_t kCaptionColour = 302;
constexpr int64_t kCountColour = 310;
constexpr double kCaptionX = 300;
constexpr double kCountX = 440;
constexpr double kTextY = 15;
constexpr double kTreeWidth = 204;
constexpr double kTreeHeight = 545;
constexpr double kTreeX = 8;
constexpr double kTreeTop = kTreeHeight + 25;
// Category bars and sub-type rows of the tree, with the space above each.
constexpr double kCategoryWidth = 204;
constexpr double kCategoryHeight = 56;
constexpr double kCategorySpace = 2;
// The sub-types' list under an open category, and the category's arrow, turned to point right.
constexpr double kSubTypeListWidth = 195;
constexpr const char* kCategoryArrow = "btn_jiantou3";
constexpr double kCategoryArrowRotation = 90;
constexpr double kSubTypeWidth = 195;
constexpr double kSubTypeHeight = 45;
constexpr double kSubTypeSpace = 5;
// The editor's category buttons, which the tree replaces.
constexpr double kEditorButtonWidth = 204;
constexpr double kEditorButtonHeight = 56;

using achieve_helpers::data;

}  // namespace

// The building is a separate step after make_shared because build calls shared_from_this, which
// needs an owning shared_ptr and so cannot run in a constructor.
std::shared_ptr<AchieveView> AchieveView::New(const engine::NodePtr& parent, double x, double y) {
    auto page = std::make_shared<AchieveView>();
    page->build();
    if (parent) parent->addChild(page->root_wnd);
    page->root_wnd->setPosition({x, y});
    return page;
}

void AchieveView::build() {
    root_wnd = engine::Node::create();
    root_wnd->setName("achieve_view");
    root_wnd->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root_wnd, shared_from_this());
    const std::weak_ptr<AchieveView> weak = weak_from_this();
    auto bg = common::createLayout(root_wnd, 0, 0, engine::Size{kWidth, kHeight});
    bg->setName("bg");
    auto left = common::createLayout(bg, 0, 0, engine::Size{kLeftWidth, kHeight});
    left->setName("left_panel");
    left_panel = left;
    const std::pair<const char*, const char*> editorButtons[] = {
        {"Button_1", "综合"}, {"Button_2", "社会"}, {"Button_3", "活动"}};
    // Walks down from the tree's top: the three buttons get y 514, 458 and 402, each 56 below the
    // last. They stay hidden.
    double buttonTop = kTreeTop;
    for (const auto& [name, text] : editorButtons) {
        auto b = common::createLayout(left, kTreeX, buttonTop - kEditorButtonHeight,
                                      engine::Size{kEditorButtonWidth, kEditorButtonHeight});
        b->setName(name);
        common::createLabel2(kCountFont, kCaptionColour, {}, kEditorButtonWidth / 2,
                             kEditorButtonHeight / 2, std::string(text), b)
            ->setAnchorPoint({0.5, 0.5});
        b->setVisible(false);
        buttonTop -= kEditorButtonHeight;
    }
    auto right =
        common::createLayout(bg, kRightX, kRightY, engine::Size{kScrollWidth, kScrollHeight});
    right->setName("right_panel");
    scroll = common::createScrollView(kScrollWidth, kScrollHeight, 0, 0, right);
    scroll->setName("achieve_scroll");
    scroll->setBounceEnabled(true);
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType t) {
        if (t != engine::ScrollView::EventType::BOUNCE_BOTTOM) return;
        if (auto self = weak.lock()) self->onBottom();
    });
    auto bottom =
        common::createLayout(bg, kRightX, kBottomY, engine::Size{kScrollWidth, kBottomHeight});
    bottom->setName("bottom_panel");
    common::createLabel2(kCountFont, kCaptionColour, {}, kCaptionX, kTextY,
                         std::string("已获得成就："), bottom);
    achieve_count = common::createLabel2(kCountFont, kCountColour, {}, kCountX, kTextY,
                                         std::string("123/1234"), bottom);
    achieve_count->setName("achieve_count");

    // Replaces the sample text given to the label above, so it must follow the label's creation.
    updateAchievePoint();
    createTreeBar();
    tree->getRootWnd()->setName("achieve_tree");

    auto& bus = services::GlobalEvent::getInstance();
    // A finished achievement can change which rows belong in the list, so the current selection is
    // run again in full. An achievement still waiting to be found is passed on with it.
    events.push_back(
        bus.Bind(AchieveConstants::UPDATE_ACHIEVE_FINISH, [weak](const services::EventArgs&) {
            auto self = weak.lock();
            if (!self) return;
            self->setData(self->index, self->sub_index, self->achieve_bid);
            self->updateAchievePoint();
        }));
    events.push_back(
        bus.Bind(AchieveConstants::UPDATE_ACHIEVE_DATA, [weak](const services::EventArgs& a) {
            auto self = weak.lock();
            if (!self || a.empty()) return;
            const int64_t bid = a[0].toInt(0);
            for (const auto& item : self->item_list) {
                // Visibility is tested too, because rows left over from a longer list stay in
                // item_list with their old bids.
                if (item->isVisible() && item->getAchieveBid() == bid)
                    item->setData(data().getAchieveVoByBid(bid));
            }
        }));
    events.push_back(
        bus.Bind(AchieveConstants::UPDATE_ACHIEVE_RATE, [weak](const services::EventArgs& a) {
            auto self = weak.lock();
            if (!self || a.size() < 2) return;
            const int64_t bid = a[0].toInt(0);
            for (const auto& item : self->item_list) {
                if (!item->isVisible() || item->getAchieveBid() != bid) continue;
                item->updatePercent(a[1].toInt(0));
                item->showPercentTips();
            }
        }));
}

void AchieveView::createTreeBar() {
    // The level is read once, so the categories stay as they were when the page was built.
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    Value headers = Value::table();
    for (const config::AchieveTab& tab : config::achievementTree(lev)) {
        Value h = Value::table();
        h.set("name", Value(tab.tab));
        h.set("label", Value(tab.name));
        h.set("width", Value(kCategoryWidth));
        h.set("height", Value(kCategoryHeight));
        h.set("space_y", Value(kCategorySpace));
        h.set("sec_width", Value(kSubTypeListWidth));
        h.set("arrow_path", Value(common::PathTool::getBtnRes(kCategoryArrow)));
        h.set("arrow_rotation", Value(kCategoryArrowRotation));
        Value items = Value::table();
        for (const int64_t sub : tab.subTypes) {
            Value row = Value::table();
            row.set("name", Value(sub));
            row.set("label", config::worldRow("ChengJiuType", Value(sub))["name"]);
            row.set("width", Value(kSubTypeWidth));
            row.set("height", Value(kSubTypeHeight));
            row.set("space_y", Value(kSubTypeSpace));
            items.append(row);
        }
        h.set("items", items);
        headers.append(h);
    }
    // The tree stands in the left panel, in place of the editor's buttons.
    tree = common::CommonTree::New(left_panel, engine::Size{kTreeWidth, kTreeHeight});
    tree->setTreeHeight(kTreeHeight);
    tree->setAnchorPoint(0, 1);
    // With the anchor at the top left, the tree reaches from y 570 down to 25.
    tree->setPosition(kTreeX, kTreeTop);
    tree->setTreeList(headers);
    const std::weak_ptr<AchieveView> weak = weak_from_this();
    tree->setCallBack([weak](const Value& record) {
        auto self = weak.lock();
        if (!self || !record["name"].isNumber()) return;
        self->index = record["name"].toInt();
        // The recent list is drawn without a sub-type, so it is rebuilt here. Other categories
        // only note their index and wait for the sub-type callback, which rebuilds with both
        // values known.
        if (self->index == AchieveConstants::RecentlyList) self->rebuildOrDefer();
    });
    tree->setSecondCallBack([weak](const Value& record) {
        auto self = weak.lock();
        if (!self || !record["name"].isNumber()) return;
        self->sub_index = record["name"].toInt();
        self->rebuildOrDefer();
    });
}

void AchieveView::setData(int64_t idx, int64_t subIndex, std::optional<int64_t> achieveBid) {
    index = idx;
    sub_index = subIndex;
    achieve_bid = achieveBid;
    if (!tree) return;
    // The tree selects the category's remembered sub-type before the named one: the list is
    // built once, for the final choice, so the achievement to bring into view is not lost.
    selecting = true;
    rebuild_wanted = false;
    // The callbacks run inside this call and overwrite index and sub_index. For setData(2, 3) with
    // sub-type 1 remembered, the second callback comes with 1 and then 3; both only set
    // rebuild_wanted, and one rebuild follows for 3. The flags must be set before the call for
    // this to work.
    tree->selectedTreeByName(Value(idx), Value(subIndex));
    selecting = false;
    if (rebuild_wanted) updateAchieveData();
}

void AchieveView::rebuildOrDefer() {
    if (selecting)
        rebuild_wanted = true;
    else
        updateAchieveData();
}

void AchieveView::updateAchieveData() {
    // Every row is hidden first, and paging shows again those it fills, so a shorter list leaves
    // no old rows in sight.
    for (const auto& item : item_list)
        item->setVisible(false);
    achieve_array = index == AchieveConstants::RecentlyList
                        ? data().getAchieveByRecentlyList()
                        : data().getAchieveByBothType(index, sub_index);
    const auto n = static_cast<int64_t>(achieve_array.size());
    cur_page = 0;
    // Rounds up: 8 achievements make 2 pages and 9 make 3. Zero needs its own case, as (0 - 1) / 4
    // truncates to 0 and would give 1 page.
    pages_num = n == 0 ? 0 : (n - 1) / one_page_num + 1;
    if (achieve_bid) {
        const Value row = config::worldRow("ChengJiuData", Value(*achieve_bid));
        if (!row.isTable()) {
            achieve_bid.reset();  // no design row: treated as none
        } else {
            const int64_t group = row["group"].toInt(0);
            int64_t found = 0;
            for (int64_t i = 0; i < n && !found; ++i) {
                const AchieveVoPtr& vo = achieve_array[static_cast<size_t>(i)];
                // A row of the same chain counts as a match, since the list may show another
                // member of it. Group 0 is excluded, or achievements without a chain would match
                // each other.
                if (vo->bid == *achieve_bid || (group > 0 && vo->group == group)) found = i + 1;
            }
            if (!found) return;  // kept for the next rebuild
            // found is 1-based: the sixth achievement gives (6 - 1) / 4 + 1 = 2 pages, so rows 1
            // to 8 are built. The target is then among the last four, which is why scrolling to
            // the bottom brings it near.
            const int64_t pages = (found - 1) / one_page_num + 1;
            for (int64_t p = 0; p < pages; ++p)
                createOnePageItem();
            scroll->scrollToBottom(0.1, true);
            achieve_bid.reset();
            return;
        }
    }
    createOnePageItem();
}

void AchieveView::createOnePageItem() {
    // Does nothing once the last page is out, and nothing for an empty list, where pages_num is 0.
    if (cur_page >= pages_num) return;
    ++cur_page;
    const auto n = static_cast<int64_t>(achieve_array.size());
    // Positions are 1-based: page 2 of 6 achievements runs from 5 to 6, cut short by n.
    for (int64_t pos = (cur_page - 1) * one_page_num + 1;
         pos <= std::min(n, cur_page * one_page_num); ++pos) {
        const auto i = static_cast<size_t>(pos - 1);
        // Pages are built in order from the first, so i is at most one past the end and a single
        // push_back is enough. Rows from earlier lists are filled again instead of being made
        // anew.
        if (i >= item_list.size()) {
            item_list.push_back(AchieveItem::New(scroll));
        }
        item_list[i]->setVisible(true);
        item_list[i]->setData(achieve_array[i]);
    }
    adjustPagesPos();
}

void AchieveView::adjustPagesPos() {
    const auto n = static_cast<int64_t>(achieve_array.size());
    const int64_t built = std::min(n, cur_page * one_page_num);
    const double content = static_cast<double>(built) * (AchieveItem::HEIGHT + kRowGap) + kRowGap;
    // A short list still gets the full view height, which keeps its rows at the top instead of the
    // bottom.
    const double inner = std::max(content, kScrollHeight);
    scroll->setInnerContainerSize({kScrollWidth, inner});
    // Positions are measured up from the container's bottom, so each added page moves the rows
    // before it. All built rows are therefore placed again, row i lying i steps of row height plus
    // gap below the top.
    for (int64_t i = 1; i <= built; ++i)
        item_list[static_cast<size_t>(i - 1)]->setPosition(
            0, inner - (AchieveItem::HEIGHT + kRowGap) * static_cast<double>(i));
}

void AchieveView::onBottom() {
    if (cur_page < pages_num) createOnePageItem();
}

void AchieveView::updateAchievePoint() {
    achieve_count->setString(common::tipsFormat(
        "%s/%s", {Value(data().getHadAchievePoint()), Value(data().getAllAchievePoint())}));
}

// Unbinds the handlers first, so no event reaches the page while its rows and tree go. A repeated
// call finds no handles and no tree left and only detaches the root again.
void AchieveView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : events)
        bus.UnBind(h);
    events.clear();
    item_list.clear();
    if (tree) tree->DeleteMe();
    tree.reset();
    if (root_wnd) root_wnd->removeFromParent();
}

}  // namespace game
