/*
 * Builds the arena window and switches between its pages, which are made on the first visit and
 * kept in tab_table until the window closes. createRootWnd binds the events, builds the frame and
 * then the tab bar, whose selection leads to changeTabBarIndex. Data reaches a page in three ways:
 * from the controller when its tab is opened, from an event, or through handleArenaData. All of
 * them go through the page's optional functions, so a page takes only what it has a function for.
 * closeCallback undoes the bindings and drops the pages.
 */
#include "game/arena/arena_panel.h"

#include <algorithm>
#include <functional>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/screen_root.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/arena/trophy_arena_events.h"
#include "game/arena/trophy_new_arena_view.h"
#include "game/arena/upgrade_view.h"
#include "game/message_fields.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::NodePtr;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

namespace {

constexpr double kBandY = 612;
constexpr double kTabBarX = 1085;
constexpr double kTabBarY = 578;
constexpr double kRankX = 1117;
constexpr double kRankY = 200;
constexpr double kCloseInset = 20;
// This tab has no page here: choosing it opens the shop through a feature link.
constexpr int kShopTab = 3;
// What a finger needs of a tab that stands out past the panel, in screen points.
constexpr double kFingerWidth = 40;

// Where a control tucked under the panel's right edge starts (its left edge, design `left` in
// the panel) so that what stands out of the panel keeps a finger's width on the screen: the
// design's place where it does; a narrower screen, which opens the window at its rate, pushes
// the control out by what the shrinking took.
double tuckedLeft(double left, double width) {
    // At a rate of 0.8 a finger's 40 points are 50 design units, so a control 100 wide starts no
    // further left than kPanelWidth - 50. A rate of 0 or less keeps the design's place and is
    // never divided by.
    const double rate = common::GlobalConstants::getInstance().SCALE_RATE;
    if (!(rate > 0) || rate >= 1) return left;
    return std::max(left, ArenaPanel::kPanelWidth + kFingerWidth / rate - width);
}

// The challenge page, made by its own module through the link until the window calls its
// class directly: the filler gives Value::object(std::shared_ptr<ArenaPage>).
ArenaPage makeChallengePage(const NodePtr& container) {
    return arenaPage(TrophyNewArenaView::New(container, ArenaPanel::kPageX, ArenaPanel::kPageY));
}

// Searches depth first and gives the first match: a child's own name is tested before its subtree,
// and the subtree before the next sibling. The starting node itself is not tested.
NodePtr findByName(const NodePtr& from, const std::string& name) {
    if (!from) return nullptr;
    for (const NodePtr& child : from->getChildren()) {
        if (child->getName() == name) return child;
        if (NodePtr found = findByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<ArenaPanel> ArenaPanel::New() {
    // The window has to be owned by a shared pointer: its handlers take weak_from_this, which
    // would be empty otherwise and leave them doing nothing.
    return std::make_shared<ArenaPanel>();
}

ArenaPanel::ArenaPanel() {
    is_full_screen = true;
}

ArenaPanel::~ArenaPanel() = default;

void ArenaPanel::createRootWnd() {
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    // No page exists yet at this point. The handlers look theirs up through page(), which gives
    // null until the page is built, so an early event is simply dropped.
    bindEvents();

    auto layer = common::ScreenRoot::create(128);
    layer->setName("arena_panel");
    root_wnd = layer;
    // The nodes below belong to the window and store these handlers; a strong pointer in them
    // would form a cycle that keeps the window alive.
    const std::weak_ptr<ArenaPanel> weak = weak_from_this();
    // A touch that ends on the dimmed area, outside the panel, closes the window.
    layer->addTouchEventListener([weak](engine::Widget*, TouchType type) {
        if (type != TouchType::ENDED) return;
        if (auto self = weak.lock())
            common::runMethod(common::methodOwnerOf(*self), "close", [&self] { self->close(); });
    });

    main_container = engine::Widget::create();
    main_container->setName("main_container");
    main_container->setContentSize(kPanelWidth, kPanelHeight);
    main_container->setAnchorPoint(0.5, 0.5);
    main_container->setPosition(k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0);
    main_container->setTouchEnabled(true);
    layer->addChild(main_container);
    open_actionUi = main_container;

    auto bg = common::createScale9Sprite(PathTool::getBgRes("bg"));
    bg->setCapInsets({60, 60, 1, 1});
    bg->setContentSize(kPanelWidth, kPanelHeight);
    bg->setAnchorPoint(0, 0);
    bg->setName("bg");
    main_container->addChild(bg);
    auto band = common::createScale9Sprite(PathTool::getBgRes("bg_4"), kPanelWidth / 2, kBandY);
    band->setContentSize(kPanelWidth - 20, 4);
    main_container->addChild(band);
    // Set midway between kPageY and the band and 8 shorter than that span, which leaves a gap of 4
    // at either end.
    auto inner = common::createScale9Sprite(PathTool::getBgRes("bg_5"), kPanelWidth / 2,
                                            (kBandY + kPageY) / 2);
    inner->setContentSize(kPanelWidth - 2 * kPageX, kBandY - kPageY - 8);
    main_container->addChild(inner);
    auto plate = common::createSprite(PathTool::getBgRes("bg_3"), 0, kPanelHeight, main_container,
                                      engine::Vec2{0, 1});
    plate->setName("title_plate");
    const engine::Size plateSize = plate->getContentSize();
    common::createSprite(PathTool::getTxtRes("jingjichang"), plateSize.width / 2,
                         plateSize.height / 2, plate)
        ->setName("title");

    close_btn = common::CustomButton::New(main_container, PathTool::getBtnRes("close"));
    close_btn->setAnchorPoint(1, 1);
    close_btn->setPosition(kPanelWidth - kCloseInset, kPanelHeight - kCloseInset);
    close_btn->getRoot()->setName("close_btn");
    close_btn->addTouchEventListener([weak](engine::Button*, TouchType type) {
        if (type != TouchType::ENDED) return;
        if (auto self = weak.lock())
            common::runMethod(common::methodOwnerOf(*self), "close", [&self] { self->close(); });
    });

    createTabBar();

    rank_btn = common::CustomButton::New(main_container, PathTool::getBtnRes("select_tab1"),
                                         PathTool::getBtnRes("btn3_selectlight"));
    rank_btn->setBtnLabel("排\n行");
    rank_btn->setLabelSize(22);
    const double rankWidth = rank_btn->getSize().width;
    // tuckedLeft works on left edges while the button is placed by its centre, so half the width
    // is taken off before the call and added back after it. At a rate of 1 or more this gives
    // kRankX again.
    rank_btn->setPosition(tuckedLeft(kRankX - rankWidth / 2, rankWidth) + rankWidth / 2, kRankY);
    // Draws the button behind the panel's background, so that just the part past the edge shows.
    rank_btn->setLocalZOrder(-1);
    rank_btn->getRoot()->setName("rank_btn");
    rank_btn->addTouchEventListener([](engine::Button*, TouchType type) {
        if (type != TouchType::ENDED) return;
        FeatureLinks::call("RankCtrl.openMainView", {Value("LocalRank"), Value(301)});
    });

    common::delayRun(root_wnd, 0.1, [weak] {
        const auto self = weak.lock();
        // The window can be closed within the 0.1 seconds, and closeCallback resets the tab bar,
        // so both are tested before the shop tab is handed to the guide.
        if (!self || !self->tab_bar) return;
        if (const auto shop = self->tab_bar->getBtnByIndex(kShopTab))
            FeatureLinks::call("GuiderCtrl.analyseArenaShop",
                               {Value::object(NodePtr(shop->getRoot()))});
    });

    services::GlobalEvent::getInstance().Fire(TrophyArenaEvent::ARENA_HIGHT_LIGHT_EVENT);
}

void ArenaPanel::createTabBar() {
    if (tab_bar) return;
    tab_bar = common::TabSelectBar::New(main_container, common::TabSelectBarDirection::vertical);
    const engine::Color4B colour =
        config::ConfigColor::color4(5).value_or(engine::Color4B{255, 255, 255});
    std::vector<common::TabEntry> tabs;
    for (const Tab& t : tab_table) {
        common::TabEntry e;
        e.select_path = PathTool::getBtnRes("btn3_selectlight");
        e.unselect_path = PathTool::getBtnRes("select_tab1");
        e.icon_path = PathTool::getCommonRes("tishi");
        e.label = t.label;
        e.select_color = colour;
        e.unselect_color = colour;
        tabs.push_back(std::move(e));
    }
    tab_bar->setTabArray(std::move(tabs));  // selects tab 1, reporting nothing yet
    tab_bar->setTitleSize(22);
    tab_bar->setTitleOffset(5, -1);
    tab_bar->setTextWidth(25);
    tab_bar->setAnchorPoint(0, 1);
    tab_bar->setPosition(tuckedLeft(kTabBarX, tab_bar->getContentSize().width), kTabBarY);
    tab_bar->setLocalZOrder(-1);
    const std::weak_ptr<ArenaPanel> weak = weak_from_this();
    // Set after setTabArray, so the bar's own first selection goes unreported and the opening page
    // has to be chosen by the lines below.
    tab_bar->setChangeItemByIndex([weak](int tab) {
        if (auto self = weak.lock())
            common::runMethod(common::methodOwnerOf(*self), "changeTabBarIndex",
                              [&self, tab] { self->changeTabBarIndex(tab); });
    });
    // An index outside 1 to kTabs, such as 0, opens tab 1.
    const int first = index >= 1 && index <= kTabs ? static_cast<int>(index) : 1;
    // The bar already stands on tab 1, so its page is opened by a direct call. For another tab,
    // say 2, the bar moves first and its callback opens the page; calling changeTabBarIndex alone
    // would leave the bar showing the wrong tab.
    if (tab_bar->getSelectIndex() == first) {
        changeTabBarIndex(first);
    } else {
        tab_bar->setSelectByIndex(first);
    }
}

void ArenaPanel::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<ArenaPanel> weak = weak_from_this();
    // The handles are kept because closeCallback needs them to unbind.
    refresh_evt =
        bus.Bind(TrophyArenaEvent::ARENA_REFRESH_EVENT, [weak](const services::EventArgs&) {
            const auto self = weak.lock();
            if (!self) return;
            const ArenaPage* challenge = self->page(1);
            auto& ctrl = TrophyArenaCtrl::getInstance();
            // Reaches the challenge page even while another tab hides it. Before that page's first
            // visit there is nothing to fill; changeTabBarIndex does it then.
            if (challenge && challenge->setArena && ctrl.hasData())
                challenge->setArena(ctrl.getArenaInfo());
        });
    upgrade_evt =
        bus.Bind(TrophyArenaEvent::ARENA_UPGRADE_EVENT, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            const ArenaPage* promotion = self ? self->page(2) : nullptr;
            if (!promotion || !promotion->setRise || a.empty()) return;
            // The message in the event is read into a record of its own, made for this call; the
            // controller's record is not touched here.
            auto update = std::make_shared<TrophyRiseInfo>();
            update->take(MessageFields(11304, a[0]));
            promotion->setRise(update);
        });
    box_evt = bus.Bind(TrophyArenaEvent::BOX_UPDATE, [weak](const services::EventArgs&) {
        if (auto self = weak.lock()) self->onBoxUpdate();
    });
}

// Every tab other than 1 gets the upgrade page, so the caller has to turn away the shop tab and
// numbers out of range first.
ArenaPage ArenaPanel::makePage(int tab) {
    if (tab == 1) return makeChallengePage(main_container);
    return arenaPage(UpgradeView::New(main_container, kPageX, kPageY));
}

void ArenaPanel::changeTabBarIndex(int tab) {
    // Returns before any page is hidden, so the page shown so far stays in place while the shop
    // opens.
    if (tab == kShopTab) {
        FeatureLinks::call("ShopCtrl.openView", {Value("HONOR")});
        return;
    }
    if (tab < 1 || tab > kTabs) return;
    // Hiding all pages first means that one at most is visible, whichever tab was open before.
    for (const Tab& t : tab_table)
        if (t.view.root) t.view.root->setVisible(false);
    ArenaPage& p = tab_table[tab - 1].view;
    // p refers to the entry in tab_table, so the new page is stored there and the next visit finds
    // it.
    if (!p.root) p = makePage(tab);
    auto& ctrl = TrophyArenaCtrl::getInstance();
    // Runs on every visit, so a page seen before is filled afresh. Without data the page is shown
    // unfilled, and the challenge page gets its data with the next refresh event.
    if (ctrl.hasData()) {
        if (tab == 1 && p.setArena) p.setArena(ctrl.getArenaInfo());
        if (tab == 2 && p.setRise) p.setRise(ctrl.getRiseInfo());
    }
    if (p.root) p.root->setVisible(true);
}

// The record is dropped unless tab is 1 and that page has been built; it is not kept for later, as
// a first visit reads from the controller.
void ArenaPanel::handleArenaData(int64_t tab, const TrophyArenaInfoPtr& record) {
    const ArenaPage* p = page(tab);
    if (tab == 1 && p && p->setArena) p->setArena(record);
}

void ArenaPanel::handleArenaData(int64_t tab, const TrophyRiseInfoPtr& record) {
    const ArenaPage* p = page(tab);
    if (tab == 2 && p && p->setRise) p->setRise(record);
}

void ArenaPanel::onBoxUpdate() {
    const ArenaPage* p = page(1);
    if (p && p->onBoxUpdate) p->onBoxUpdate();
}

// Null for a tab that has no page or whose page is not built yet. The pointer leads into
// tab_table, and closeCallback empties that entry, so look the page up again for each use.
const ArenaPage* ArenaPanel::page(int64_t tab) const {
    if (tab < 1 || tab > 2) return nullptr;
    const ArenaPage& p = tab_table[tab - 1].view;
    return p.root ? &p : nullptr;
}

NodePtr ArenaPanel::findOnPage(int64_t tab, const std::string& name) const {
    const ArenaPage* p = page(tab);
    return p ? findByName(p->root, name) : nullptr;
}

// Each handle and pointer is tested and then cleared, so a second call finds nothing left to do.
// The events are unbound first, before the pages they would fill are dropped.
void ArenaPanel::closeCallback() {
    auto& bus = services::GlobalEvent::getInstance();
    for (services::GlobalEvent::Handle* h : {&refresh_evt, &upgrade_evt, &box_evt}) {
        if (*h) bus.UnBind(*h);
        *h = 0;
    }
    if (tab_bar) tab_bar->DeleteMe();
    tab_bar.reset();
    // Releases the pages' roots and their functions; the nodes themselves still hang in
    // main_container until its children are removed below.
    for (Tab& t : tab_table)
        t.view = {};
    if (close_btn) close_btn->DeleteMe();
    if (rank_btn) rank_btn->DeleteMe();
    close_btn.reset();
    rank_btn.reset();
    if (main_container) main_container->removeAllChildren();
    main_container.reset();
}

}  // namespace game
