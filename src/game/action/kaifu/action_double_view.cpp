/*
 * Shows several holidays as a row of cards that scrolls sideways, each with its art, its first
 * goal's rewards and a button to where it is played. Records enter through updateComboxHoliday,
 * which gathers them in holiday_list and passes the list to setDataVo. That either refreshes the
 * cards already built or starts again from the first page. createOnePageItem builds cards a page
 * at a time, the next when the row reaches its right end, and placeCards then sets positions and
 * inner width. Paging reads holiday_list, so the list given to setDataVo has to match it.
 */
#include "game/action/kaifu/action_double_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/activity/activity_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

constexpr double kViewW = 800;
// The largest scale of a reward cell; a card goes below it when its row would not fit.
constexpr double kCellScale = 0.8;
// The gap between cells at kCellScale; it shrinks in proportion when the cells are drawn smaller.
constexpr double kCellGap = 5;
constexpr const char* kNotOpen = "活动尚未开启，请耐心等待！";

using action_view::link;

// The jumps below take a missing activity item to mean that the event is not open yet.
bool hasIcon(const char* name) {
    return ActivityCtrl::getInstance().getActivityItem(name) != nullptr;
}

// The holiday's own art, else that of the default holiday.
std::string artOf(const std::string& prefix, int64_t bid) {
    // The path is built from the holiday's number and tested on disk, so a holiday without its own
    // file gets the art numbered kDefaultArt.
    const std::string own = common::PathTool::getActionRes(prefix + std::to_string(bid));
    if (common::PathTool::isFileExist(own)) return own;
    return common::PathTool::getActionRes(prefix + std::to_string(ActionDoubleItem::kDefaultArt));
}

}  // namespace

const std::vector<kit::JumpEntry>& ActionDoubleView::jumps() {
    static const std::vector<kit::JumpEntry> table = {
        kit::jumpFindNpc(),
        kit::jumpFindScenePos(),
        kit::jumpClosing("jingjichang", [] { link("TrophyArenaCtrl.openView", {Value(1)}); }),
        {"peakwar",
         [](const kit::JumpArgs&) {
             // Checked before other windows are closed, so a refused jump leaves the player where
             // they were.
             if (!hasIcon("peakwar")) {
                 common::message(std::string(kNotOpen));
                 return;
             }
             kit::closeOtherWindows();
             link("PeakWarCtrl.gotoScene", {Value(true)});
         }},
        {"guildMission",
         [](const kit::JumpArgs&) {
             // Runs before the guild check, so the other windows close whether the mission panel
             // or the guild list opens.
             kit::closeOtherWindows();
             const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
             // A missing role is treated like a role without a guild: the player gets the message
             // and the guild list.
             if (role && role->isHasGuild()) {
                 link("GuildCtrl.openGuildUnionPanel", {Value("MISSION")});
                 return;
             }
             common::message(std::string("请加入帮会！"));
             link("GuildCtrl.openListsPanel");
         }},
        kit::jumpClosing("xuanshang", [] { link("XuanCtrl.openView"); }),
    };
    static const std::vector<kit::JumpEntry> withWar = [] {
        // Works on a copy of the table, to which two names sharing one handler are added.
        auto t = table;
        const auto war = [](const kit::JumpArgs&) {
            // Either icon is enough to go on, whichever of the two names was asked for.
            if (!hasIcon("kuafu_xianmo") && !hasIcon("xianmo")) {
                common::message(std::string(kNotOpen));
                return;
            }
            kit::closeOtherWindows();
            link("XianMoCtrl.cs11400");
        };
        t.push_back({"xianmo", war});
        t.push_back({"kuafu_xianmo", war});
        return t;
    }();
    return withWar;
}

// Gives the left edges of k cards in a view w wide. One card is centred. Two get outer margins of
// 1.25f and a gap of f/2, which add up to the free width 3f. Three or more use the gap g that
// spreads three cards over the view, and later cards run past its right edge. If a card were 240
// wide and w 800, two would start at 132.5 and 425.5 (f = 106), and three at 20, 280 and 540 (g =
// 20).
std::vector<double> ActionDoubleView::cardXs(double w, size_t k) {
    constexpr double c = ActionDoubleItem::WIDTH;
    std::vector<double> xs;
    if (k == 0) return xs;
    double s = 0, t = 0;
    const double g = std::ceil((w - 3 * c) / 4);
    if (k == 1) {
        s = std::floor((w - c) / 2);
    } else if (k == 2) {
        const double f = std::floor((w - 2 * c) / 3);
        s = f + f / 4;
        t = f / 2;
    } else {
        s = t = g;
    }
    for (size_t i = 0; i < k; ++i)
        xs.push_back(s + (t + c) * static_cast<double>(i));
    return xs;
}

// ---- the card

ActionDoubleItem::ActionDoubleItem(ActionCtrl* ctrl, const engine::NodePtr& parent) : ctrl(ctrl) {
    // Anchored at the left edge and half the height, which is why placeCards passes left edges and
    // the middle of the view.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0.5);
    root->setName("double_item");
    banner = common::createImage(root, "", WIDTH / 2, HEIGHT / 2 + 30);
    banner->setName("banner");
    title = common::createImage(root, "", 10, HEIGHT - 10, {0, 1});
    title->setName("title");
    mark = common::createImage(root, common::PathTool::getActionRes("action_double2"), 0, 110);
    mark->setName("double_mark");
    items_list.setParent(root);
    go_btn = common::createButton(root, "前往", WIDTH / 2, 40, engine::Size{144, 56},
                                  common::PathTool::getBtnRes("btn1"), 24);
    go_btn->getRoot()->setName("go_btn");
}

std::shared_ptr<ActionDoubleItem> ActionDoubleItem::New(ActionCtrl* ctrl,
                                                        const engine::NodePtr& parent) {
    auto self = std::make_shared<ActionDoubleItem>(ctrl, parent);
    // The touch is bound here and not in the constructor, because an object has no shared owner
    // until make_shared has finished.
    self->bindTouch();
    return self;
}

void ActionDoubleItem::bindTouch() {
    go_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onGo();
        }));
}

ActionDoubleItem::~ActionDoubleItem() {
    items_list.clear();
    if (go_btn) go_btn->DeleteMe();
    // Takes the card's node off the scroll view together with the card, unless the node is already
    // gone.
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionDoubleItem::setDataVo(const HolidayDetailPtr& record) {
    if (!record) return;
    holiday_vo = record;
    item_effects = kit::effectsOf(*record);
    common::updateImage(banner, artOf("top_banner_", record->bid));
    common::updateImage(title, artOf(std::string("txt_") + kit::kLang + "_title2_", record->bid),
                        10, HEIGHT - 10, {0, 1});
    if (record->aim_list.empty() || record->aim_list.front().item_list.empty()) return;
    // Sized and centred by the rewards the card shows.
    const std::vector<HolidayAim::Item> items =
        kit::shownItems(record->aim_list.front().item_list, "goal rewards");
    // Returns before the division by the number of items below.
    if (items.empty()) {
        items_list.hideAll();
        return;
    }
    const double markW = mark->getContentSize().width;
    const double n = static_cast<double>(items.size());
    // A row wider than the card is drawn smaller, so every reward stays on the card and in
    // the list where a finger reaches it.
    const double fits = (WIDTH - markW) / (n * (kit::RewardStrip::kCell + kCellGap / kCellScale));
    // A short row stays at 0.8; the lower bound keeps the scale from going negative if the mark is
    // wider than the card.
    const double scale = std::clamp(fits, 0.0, kCellScale);
    const double cell = kit::RewardStrip::kCell * scale;
    // The gap follows the scale: 5 at 0.8, 2.5 at 0.4. Both parts of the step shrink alike, so a
    // row limited by fits takes the whole card and x0 comes out as 0.
    const double step = cell + kCellGap * scale / kCellScale;
    const double total = step * n + markW;
    const double x0 = (WIDTH - total) / 2;
    // Lowering the row by half a cell puts its middle at 110, the height at which the mark sits.
    items_list.show(items, item_effects, x0, 110 - cell / 2, step, scale);
    // The mark follows the last cell and its gap; half its width is added because it is placed by
    // its centre.
    mark->setPosition(x0 + step * n + markW / 2, 110);
}

void ActionDoubleItem::onGo() {
    if (!holiday_vo || holiday_vo->client_reward.empty()) return;
    kit::runJump(ActionDoubleView::jumps(), holiday_vo->client_reward);
}

void ActionDoubleItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionDoubleItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}

engine::Vec2 ActionDoubleItem::getPosition() const {
    return root ? root->getPosition() : engine::Vec2{};
}

// ---- the page

void ActionDoubleView::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::Double,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionDoubleView>(ctrl, area, bid, s);
                             });
}

ActionDoubleView::ActionDoubleView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                   int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {
    // Matches the three cards that cardXs and placeCards spread over one view.
    pager.per_page = 3;
}

ActionDoubleView::~ActionDoubleView() {
    ActionDoubleView::DeleteMe();
}

void ActionDoubleView::overrideView() {
    const engine::Size area = bottom_container->getContentSize();
    scroll_view =
        common::createScrollView(kViewW, area.height, (area.width - kViewW) / 2, 0,
                                 bottom_container, engine::ScrollView::Direction::HORIZONTAL);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    left_arrow = common::createImage(bottom_container, common::PathTool::getCommonRes("arrow_left"),
                                     (area.width - kViewW) / 2 - 10, area.height / 2);
    left_arrow->setName("left_arrow");
    right_arrow =
        common::createImage(bottom_container, common::PathTool::getCommonRes("arrow_right"),
                            (area.width + kViewW) / 2 + 10, area.height / 2);
    right_arrow->setName("right_arrow");
    // Both arrows stay hidden until setDataVo finds more than three holidays.
    left_arrow->setVisible(false);
    right_arrow->setVisible(false);
}

void ActionDoubleView::registerEvents() {
    scroll_view->addEventListener(
        common::bindAlive(this, [this](engine::ScrollView*, engine::ScrollView::EventType t) {
            // Reaching the right end builds the next page while the pager still has records left.
            if (t == engine::ScrollView::EventType::SCROLL_TO_RIGHT && pager.more())
                createOnePageItem();
        }));
}

void ActionDoubleView::updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& record,
                                           bool asked) {
    // Redraws when add reports true, and then with the whole list, not just the new record.
    if (holiday_list.add(record, panelType, ctrl->getData())) setDataVo(holiday_list.list(), asked);
}

void ActionDoubleView::setDataVo(const std::vector<HolidayDetailPtr>& list, bool asked) {
    if (list.empty() || !engine::isLive(root_wnd)) return;
    ActionBaseView::setDataVo(list.front());
    if (!asked) {
        // A record that was not asked for updates the matching cards in place, so the pages built
        // and the scroll position are kept. Holidays without a card yet get their data when
        // createOnePageItem reaches them.
        for (const HolidayDetailPtr& r : list)
            item_list.each([&](size_t, ActionDoubleItem& card) {
                if (card.getHolidayBid() == r->bid) card.setDataVo(r);
            });
        return;
    }
    // A requested list starts over: old cards are hidden for reuse and the pager is reset before
    // the first page is built.
    item_list.hideAll();
    const bool arrows = list.size() > 3;
    left_arrow->setVisible(arrows);
    right_arrow->setVisible(arrows);
    pager.reset(static_cast<int64_t>(list.size()));
    createOnePageItem();
}

void ActionDoubleView::createOnePageItem() {
    const auto& list = holiday_list.list();
    const auto n = static_cast<int64_t>(list.size());
    // Read before next() moves the pager on, so it is the first card of the new page. Cards count
    // from 1: with seven records and three built, the next page covers 4 to 6.
    const int64_t from = pager.built(n) + 1;
    if (!pager.next()) return;
    for (int64_t i = from; i <= pager.built(n); ++i) {
        ActionDoubleItem& card = item_list.at(
            static_cast<size_t>(i), [this] { return ActionDoubleItem::New(ctrl, scroll_view); });
        // Needed for cards taken from the pool again, which setDataVo has hidden.
        card.setVisible(true);
        card.setDataVo(list[static_cast<size_t>(i - 1)]);
    }
    // Earlier cards are placed again too, since spacing and inner width depend on how many are
    // built.
    placeCards();
}

void ActionDoubleView::placeCards() {
    const auto k =
        static_cast<size_t>(pager.built(static_cast<int64_t>(holiday_list.list().size())));
    const engine::Size view = scroll_view->getContentSize();
    // Has to stay the same formula as g in cardXs, or the inner width would no longer fit the card
    // positions.
    const double g = std::ceil((view.width - 3 * ActionDoubleItem::WIDTH) / 4);
    // Each card takes its width and a gap, with one more gap after the last; the row is at least
    // as wide as the view. With a card of 240 and a view of 800, four cards would need 260 * 4 +
    // 20 = 1060.
    const double inner =
        std::max(view.width, (g + ActionDoubleItem::WIDTH) * static_cast<double>(k) + g);
    scroll_view->setInnerContainerSize(engine::Size{inner, view.height});
    const std::vector<double> xs = cardXs(view.width, k);
    // Positions count from 0 and pool cards from 1, hence the i + 1.
    for (size_t i = 0; i < xs.size(); ++i)
        if (ActionDoubleItem* card = item_list.find(i + 1))
            card->setPosition(xs[i], view.height / 2);
}

void ActionDoubleView::DeleteMe() {
    item_list.clear();
    holiday_list.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
