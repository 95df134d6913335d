/*
 * Runs a tabbed window whose pages are built on first visit; the achievement page is driven by
 * direct calls, the rankings and the shop by string-named feature links. Values kept by
 * setOpenValues wait until the tab bar exists; choosing a tab then leads to changeTabBarIndex, the
 * one place that builds, fills and shows a page. A tab has a name with a fixed meaning and a
 * 1-based position that shifts with the cross ranking, so the two must not be mixed. Closing
 * releases the pages, then reopens the window recorded at creation.
 */
#include "game/achieve/achieve_panel.h"

#include "base/feature_links.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/screen_root.h"
#include "common/tab_select_bar.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/achieve/achieve_view.h"
#include "game/cross/cross_model.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_ctrl.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kFrameWidth = 1099;
constexpr double kFrameHeight = 668;
constexpr int kLocalScope = 1;
constexpr int kCrossScope = 2;
// The tab bar hangs behind the frame's background, only its outer half showing.
constexpr int kBehindFrame = -1;

std::string titleOf(int64_t name) {
    switch (name) {
        case 2:
            return "chengjiu";
        case 4:
            return "circle_shop";
        default:
            return "rank_s_title";
    }
}

// An embedded page of another feature, or an empty holder while it is not built.
engine::NodePtr linkedPage(const char* link, std::vector<Value> args) {
    // The holder gives the caller a node either way, so tab.view can be shown and hidden without a
    // null check. It is stored like a real page, so the link is not tried again until the tab
    // table is rebuilt.
    const Value made = FeatureLinks::call(link, std::move(args));
    if (auto node = made.toObject<engine::Node>()) return node;
    auto holder = engine::Node::create();
    holder->setName(std::string("page_") + link);
    return holder;
}

}  // namespace

// The panel must be owned by a shared_ptr: its handlers capture weak_from_this, which is empty
// otherwise and would leave them doing nothing.
std::shared_ptr<AchievePanel> AchievePanel::New() {
    return std::make_shared<AchievePanel>();
}

AchievePanel::AchievePanel() {
    is_full_screen = true;
}

AchievePanel::~AchievePanel() = default;

// Only stores the values. createTabBar reads the name once, so it must be set before the window is
// built; the rest is picked up by the next changeTabBarIndex.
void AchievePanel::setOpenValues(int64_t name, int64_t subIndex, int64_t subIndex2,
                                 std::optional<int64_t> achieveBid) {
    nameType = name;
    sub_index = subIndex;
    sub_index2 = subIndex2;
    achieve_bid = achieveBid;
}

// The devil train is asked first and wins when both windows report a tab. With neither, the tag
// stays empty and closeCallback reopens nothing.
void AchievePanel::recordCallBack() {
    common_tag.clear();
    common_cur_tab = Value();
    if (const auto tab = DevilTrainCtrl::getInstance().taggedTab()) {
        common_tag = "deviltrain";
        common_cur_tab = *tab;
        return;
    }
    if (const auto tab = FateStoneCtrl::getInstance().taggedTab()) {
        common_tag = "fateStone";
        common_cur_tab = *tab;
    }
}

void AchievePanel::createRootWnd() {
    recordCallBack();
    const auto& g = common::GlobalConstants::getInstance();
    auto root = common::ScreenRoot::create(128);
    root->setName("AchievePanel");
    const std::weak_ptr<AchievePanel> weak = weak_from_this();
    common::handleTouchEnded(root, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    root_wnd = root;
    auto box = common::createLayout(root, g.SCREEN_SIZE.width / 2, g.SCREEN_SIZE.height / 2,
                                    engine::Size{kFrameWidth, kFrameHeight}, 0.5, 0.5, true);
    box->setName("frame");
    frame = box;
    open_actionUi = box;
    common::createSizedImage(box, PathTool::getBgRes("bg"), {kFrameWidth, kFrameHeight},
                             kFrameWidth / 2, kFrameHeight / 2)
        ->setName("background");
    auto close_btn = common::createImage(box, PathTool::getCommonRes("close_btn"), kFrameWidth - 20,
                                         kFrameHeight - 20);
    close_btn->setName("close_btn");
    close_btn->setTouchEnabled(true);
    common::handleTouchEnded(close_btn, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    auto t = common::createImage(box, PathTool::getTxtRes("chengjiu"), 80, kFrameHeight - 30);
    t->setName("title");
    title = t;
    title_name = "chengjiu";
    createTabBar();
}

void AchievePanel::createTabBar() {
    tab_table.clear();
    // The order of these entries fixes the positions: 1 to 4 stand for names 1, 3, 2, 4 with the
    // cross ranking open, and 1 to 3 for names 1, 2, 4 without it.
    const bool cross = CrossModel::getInstance().isRankOpen();
    tab_table.push_back({1, "排行", nullptr});
    if (cross) tab_table.push_back({3, "跨服排行", nullptr});
    tab_table.push_back({2, "成就", nullptr});
    tab_table.push_back({4, "空间商店", nullptr});
    std::vector<common::TabEntry> entries;
    for (const Tab& tab : tab_table) {
        common::TabEntry e;
        e.select_path = PathTool::getBtnRes("select_tab1");
        e.unselect_path = PathTool::getBtnRes("select_tab2");
        e.width = 68;
        // size() counts bytes, three for each of these characters in UTF-8: two characters make 6
        // and a tab 100 high, four make 12 and a tab 115 high.
        e.height = tab.label.size() > 6 ? 115 : 100;
        e.label = tab.label;
        e.name = Value(tab.name);
        entries.push_back(std::move(e));
    }
    tabBar = common::TabSelectBar::New(frame, common::TabSelectBarDirection::vertical, 5);
    tabBar->setTextWidth(25);
    // The column hangs down from near the frame's top.
    tabBar->setAnchorPoint(0, 1);
    tabBar->setPosition(kFrameWidth - 5, kFrameHeight - 80);
    tabBar->setLocalZOrder(kBehindFrame);
    tabBar->setTabArray(std::move(entries));
    const std::weak_ptr<AchievePanel> weak = weak_from_this();
    tabBar->setChangeItemByIndex([weak](int position) {
        if (auto self = weak.lock()) self->changeTabBarIndex(position);
    });
    // Comes last because it needs the tab table, the bar and the change handler in place.
    openTabByName(nameType.value_or(1));
    nameType.reset();
}

// A name without a tab, such as 3 while the cross ranking is closed, changes nothing.
void AchievePanel::openTabByName(int64_t name) {
    if (!tabBar) return;
    for (size_t i = 0; i < tab_table.size(); ++i) {
        if (tab_table[i].name != name) continue;
        const int position = static_cast<int>(i) + 1;
        // The position already selected is handled by a direct call, so its page still takes in
        // newly stored values.
        if (tabBar->getSelectIndex() == position)
            changeTabBarIndex(position);
        else
            tabBar->setSelectByIndex(position);
        return;
    }
}

void AchievePanel::changeTabBarIndex(int position) {
    if (position < 1 || position > static_cast<int>(tab_table.size())) return;
    // Position 2 is the cross ranking only while that ranking is open; otherwise it is the
    // achievements, which have no scope. The event is fired when the scope differs from the
    // current one, not on every visit.
    if (CrossModel::getInstance().isRankOpen() && (position == 1 || position == 2)) {
        const int scope = position == 1 ? kLocalScope : kCrossScope;
        if (FeatureLinks::call("RankCtrl.getCurUIType").toInt(0) != scope) {
            FeatureLinks::call("RankCtrl.setCurUIType", {Value(scope)});
            services::GlobalEvent::getInstance().Fire(
                "RankEvent.SELECT_MENU_ITEM",
                {Value(scope == kLocalScope ? "LocalRank" : "CrossRank"), Value(true)});
        }
    }
    Tab& tab = tab_table[static_cast<size_t>(position - 1)];
    if (!tab.view) {
        switch (tab.name) {
            case 1:
                tab.view = linkedPage("RankView.New", {Value("LocalRank")});
                break;
            case 3:
                tab.view = linkedPage("RankView.New", {Value("CrossRank")});
                break;
            case 2:
                achieve_page = AchieveView::New(frame, 25, 15);
                tab.view = achieve_page->root_wnd;
                break;
            default:
                tab.view = linkedPage("CircleShopView.new", {});
                break;
        }
        // AchieveView::New has already put its root into the frame; a linked page may arrive
        // without a parent.
        if (!tab.view->getParent()) frame->addChild(tab.view);
    }
    for (const Tab& t : tab_table) {
        if (t.view) t.view->setVisible(false);
    }
    title_name = titleOf(tab.name);
    if (auto image = std::dynamic_pointer_cast<engine::ImageView>(title))
        common::updateImage(image, PathTool::getTxtRes(title_name));
    if (tab.name == 2 && achieve_page) {
        achieve_page->setData(sub_index.value_or(1), sub_index2, achieve_bid);
    } else if (tab.name == 4) {
        FeatureLinks::call("CircleShopView.openTagByName");
    } else {
        FeatureLinks::call("RankView.setData", {Value(tab.name == 3 ? "CrossRank" : "LocalRank"),
                                                Value(sub_index.value_or(1)), Value(sub_index2),
                                                achieve_bid ? Value(*achieve_bid) : Value()});
    }
    tab.view->setVisible(true);
    // The stored choice serves one visit, even one to the shop, which takes no indices. A later
    // tab change passes 1 and no achievement, while sub_index2 keeps its value.
    sub_index.reset();
    achieve_bid.reset();
}

void AchievePanel::closeCallback() {
    if (tabBar) tabBar->DeleteMe();
    tabBar.reset();
    if (achieve_page) achieve_page->DeleteMe();
    achieve_page.reset();
    for (Tab& t : tab_table) {
        // Name 2 is left out because its page was released through achieve_page above.
        if (t.view && t.name != 2) {
            FeatureLinks::call(t.name == 4 ? "CircleShopView.DeleteMe" : "RankView.DeleteMe");
        }
        t.view.reset();
    }
    tab_table.clear();
    frame.reset();
    title.reset();
    // Copied and cleared before the other window opens, so the record is already spent should that
    // call lead back here. Only the devil train gets its tab back; the fate stone opens on a fixed
    // panel.
    const std::string tag = common_tag;
    const Value tab = common_cur_tab;
    common_tag.clear();
    common_cur_tab = Value();
    if (tag == "deviltrain") {
        DevilTrainCtrl::getInstance().openPanelByNameII(std::nullopt, tab.toText());
    } else if (tag == "fateStone") {
        FateStoneCtrl::getInstance().openMainPanel(Value(FateStoneConst::PanelConst::GOLDENCICADA));
    }
}

}  // namespace game
