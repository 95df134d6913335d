/*
 * Sells a holiday's goods for gold, one cell per goal. The page fills a cell through setDataVo,
 * which keeps the goal and its unit price; quote() turns these and the chosen count into a sum,
 * and onBuy shows that sum for confirmation before it asks ActionCtrl to buy. The quote is taken
 * once for the prompt and again for the confirming tap, so whatever the price depends on has to go
 * through it. Cells are to be made by New, since the constructor leaves the button without a
 * handler. Paging, refilling and the search for a cell come from the ActionCellPage base.
 */
#include "game/action/view/action_buy_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/enums_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/view/kit/page_kit.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// Asset code of the currency: it picks the icon of both price rows and is the asset checked before
// the prompt, so display and check stay in step.
constexpr int64_t kGold = 1;
constexpr double kBuyAssetsRowW = 175, kBuyAssetsRowH = 28, kBuyAssetsFont = 18,
                 kBuyAssetsIconScale = 0.35;
constexpr double kBuyAssetsIconX = 70, kBuyAssetsValueX = 86;
constexpr double kBuyTitleStripInset = 10, kBuyTitleStripH = 30, kBuyTitleY = 18;
// Row tops measured from the cell's bottom. With rows 28 high the list price covers 132 down to
// 104 and the current price 98 down to 70, which leaves a gap of 6.
constexpr double kBuyPriceRowX = 150, kBuyOldPriceTop = 132, kBuyNewPriceTop = 98;

using action_view::palette;

}  // namespace

// ---- the cell

ActionBuyItem::ActionBuyItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid)
    : ctrl(ctrl), holiday_bid(holiday_bid) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 1);
    root->setName("buy_item");
    common::createImage(root, common::PathTool::getActionRes("buy_item_bg"), WIDTH / 2, HEIGHT / 2);
    // The title strip behind the name and the limit, nine-sliced to the cell's width.
    auto titleStrip = common::createScale9Sprite(common::PathTool::getCommonRes("bg_title"),
                                                 WIDTH / 2, HEIGHT - kBuyTitleY);
    titleStrip->setContentSize(engine::Size{WIDTH - 2 * kBuyTitleStripInset, kBuyTitleStripH});
    titleStrip->setName("title_strip");
    root->addChild(titleStrip);
    // The name is anchored by its right end at the cell's centre, 197.5, and the limit by its left
    // end 4 further on, so the two stay side by side whatever their lengths.
    name_label = common::createLabel(20, palette(302), {}, WIDTH / 2, HEIGHT - kBuyTitleY, "", root,
                                     2, {1, 0.5});
    name_label->setName("name_label");
    limit_label = common::createLabel(18, palette(302), {}, WIDTH / 2 + 4, HEIGHT - kBuyTitleY, "",
                                      root, 2, {0, 0.5});
    limit_label->setName("limit_label");
    goods_item = common::GoodsItem::New(root);
    goods_item->setDefaultTip();
    goods_item->getRootWnd()->setName("goods_item");
    goods_item->setPosition(70, 100);
    num_bar = common::CommonNumBar::New(root, engine::Size{150, 36});
    num_bar->setPosition(70, 30);
    num_bar->setMinSuffix(1);
    num_bar->setMaxSuffix(100);
    // The count moves by its buttons only: no keypad opens on the number.
    num_bar->unRegisterEvents();
    // Both price rows start with an empty value; setDataVo writes the numbers later through the
    // two labels kept here.
    const AssetsRow oldRow = createAssets("原价：", kGold, "", kBuyPriceRowX, kBuyOldPriceTop, 302);
    oldRow.row->setName("old_row");
    old_price = oldRow.value;
    old_price->setName("old_price");
    const AssetsRow newRow = createAssets("现价：", kGold, "", kBuyPriceRowX, kBuyNewPriceTop, 309);
    newRow.row->setName("new_row");
    new_price = newRow.value;
    new_price->setName("new_price");
    btn = common::createButton(root, "抢购", 320, 34, engine::Size{116, 46},
                               common::PathTool::getBtnRes("btn1"), 22, palette(304));
    btn->getRoot()->setName("buy_btn");
}

// Builds the row as a node of its own, so the strip, caption, icon and value are placed relative
// to it and move with it. The caller keeps the returned value label to change the number later.
ActionBuyItem::AssetsRow ActionBuyItem::createAssets(const std::string& label, int64_t assetCode,
                                                     const std::string& value, double x, double y,
                                                     int64_t colour) {
    AssetsRow made;
    made.row = common::createLayout(root, x, y, engine::Size{kBuyAssetsRowW, kBuyAssetsRowH}, 0, 1);
    // The strip is nine-sliced so that it takes the row's size.
    auto strip = common::createScale9Sprite(common::PathTool::getBgRes("bg_label1"),
                                            kBuyAssetsRowW / 2, kBuyAssetsRowH / 2);
    strip->setContentSize(engine::Size{kBuyAssetsRowW, kBuyAssetsRowH});
    strip->setName("strip");
    made.row->addChild(strip);
    common::createLabel(kBuyAssetsFont, palette(colour), {}, 0, kBuyAssetsRowH / 2, label, made.row,
                        2, {0, 0.5})
        ->setName("caption");
    made.icon = common::createImage(
        made.row, common::PathTool::getCommonRes(config::EnumsTables::assetKey(assetCode)),
        kBuyAssetsIconX, kBuyAssetsRowH / 2);
    made.icon->setScale(kBuyAssetsIconScale);
    made.icon->setName("icon");
    made.value = common::createLabel(kBuyAssetsFont, palette(colour), {}, kBuyAssetsValueX,
                                     kBuyAssetsRowH / 2, value, made.row, 2, {0, 0.5});
    return made;
}

// Construction and binding are two steps because no shared_ptr owns the object while its
// constructor runs, and the touch handler reaches the cell through that ownership.
std::shared_ptr<ActionBuyItem> ActionBuyItem::New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                  int64_t holiday_bid) {
    auto self = std::make_shared<ActionBuyItem>(ctrl, parent, holiday_bid);
    self->bindTouch();
    return self;
}

void ActionBuyItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType type) {
            if (type == common::CustomButton::TouchType::ENDED) onBuy();
        }));
}

// The button and the item widget are released before the node that carries them. The root may
// already be gone together with the page's nodes, hence the liveness check.
ActionBuyItem::~ActionBuyItem() {
    if (btn) btn->DeleteMe();
    if (goods_item) goods_item->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

// A full fill passes the effects, a pushed record passes null. A goal without items or with fewer
// than three arguments is stored, so getAim still answers, but nothing is drawn from it.
void ActionBuyItem::setDataVo(const HolidayAim& goal, const ActionRewardItem::Effects* effects) {
    holiday_vo = goal;
    if (goal.item_list.empty() || goal.int_args.size() < 3) return;
    // Arguments are found by key, not by position, and a repeated key takes its last value; these
    // numbers stand only for an absent key. With 1:30, 2:50 and 3:5 the cell shows 50 as the old
    // price, 30 as the new one and a limit of 5.
    int64_t now = 18, list = 20, limit = 10;
    for (const HolidayAim::Arg& a : goal.int_args) {
        if (a.key == 1) now = a.val;
        if (a.key == 2) list = a.val;
        if (a.key == 3) limit = a.val;
    }
    new_price_val = now;
    limit_val = limit;
    const HolidayAim::Item& item = goal.item_list.front();
    // An item the tables do not know has no name here, not the name of the cell's last item.
    name_label->setString("");
    kit::showGoalItem(*goods_item, *name_label, item, effects);
    limit_label->setString("(限购" + std::to_string(limit) + "次)");
    old_price->setString(std::to_string(list));
    new_price->setString(std::to_string(now));
    num_bar->setNum(1);
    num_bar->setMaxSuffix(limit);
    // Only a claimable goal leaves the button active. quote() makes the same test, so the two
    // conditions have to change together.
    btn->setGrayAndUnClick(goal.status != ActionGoalStatus::CLAIMABLE);
}

// Buying spends gold: the player confirms the sum first, and the claim goes out from that tap
// while the cell still sells that count at that price (a pushed record may change either).
void ActionBuyItem::onBuy() {
    const std::optional<PaidRequests::Quote> shown = quote();
    // The server's price of the goal, 0 included.
    if (!shown || !PaidRequests::canShow(*shown, "a limited purchase", PaidRequests::Zero::shown))
        return;
    // The whole sum is checked, not the unit price, and a failed check ends here without a prompt.
    if (!common::isMoneyIn(kGold, Value(shown->price))) return;
    // The values of the request are copied now, so a confirmed purchase sends the count the prompt
    // named. Index 1 is the count in the order in which quote() fills the goods.
    const int64_t bid = holiday_bid;
    const int64_t aim = holiday_vo->aim;
    const int64_t count = shown->goods[1];
    ActionCtrl* const c = ctrl;
    // The last handler given to onTap enters onBuy again, which takes a new quote instead of
    // reusing the old sum.
    common::CommonAlert::show(
        common::StringFormat("是否花费{0}元宝购买{1}×{2}？",
                             {Value(shown->price), Value(name_label->getString()), Value(count)}),
        "确定",
        PaidRequests::onTap(
            *shown, kit::quoteOf(this),
            [c, bid, aim, count](const PaidRequests::Quote&) { c->buy16604(bid, aim, count); },
            common::bindAlive(this, [this] { onBuy(); })),
        "取消");
}

// A unit price of 18 and a count of 3 give a sum of 54 with the goods {aim, 3, 18}. Count and unit
// price are listed beside the sum because 3 at 18 and 2 at 27 both cost 54 and still have to
// differ.
std::optional<PaidRequests::Quote> ActionBuyItem::quote() const {
    if (!holiday_vo || !new_price_val || !num_bar) return std::nullopt;
    if (holiday_vo->status != ActionGoalStatus::CLAIMABLE) return std::nullopt;
    // A chooser that reads less than 1 is taken as 1, so neither the sum nor the request is built
    // on a zero count.
    const int64_t count = std::max<int64_t>(num_bar->getNum(), 1);
    return PaidRequests::Quote{*new_price_val * count, {holiday_vo->aim, count, *new_price_val}};
}

// A cell not yet filled answers nullopt, which equals no aim, so the page's search by aim passes
// it over.
std::optional<int64_t> ActionBuyItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}

void ActionBuyItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}
bool ActionBuyItem::isVisible() const {
    return root && root->isVisible();
}
void ActionBuyItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}
engine::Vec2 ActionBuyItem::getPosition() const {
    return root ? root->getPosition() : engine::Vec2{};
}

// The page calls this when the reward event names its holiday and this cell's aim.
void ActionBuyItem::flyToBackPack() {
    kit::flyCell(goods_item);
}

// ---- the page

void ActionBuyView::registerPanelTypes() {
    // Each entry of kPanelTypes is given the same factory, so a further type shown by this page
    // needs only an entry there.
    for (const int64_t type : kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionBuyView>(ctrl, area, bid, s);
        });
}

ActionBuyView::ActionBuyView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                             std::vector<HolidaySummary> ranks_list)
    : ActionCellPage(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

}  // namespace game
