/*
 * Shows the players who opened VIP, a line about the newest of them, and a gift that can be
 * claimed. setDataVo copies the record's players into rank_list, from which the pager and the row
 * pool in item_list show six at a time, with more on scrolling to the bottom. The claim sends the
 * aim taken from the latest record that had one, and the reward event makes the gift fly from its
 * place. Tapping the newest line or a row's flower button passes that player's entry to
 * openFlowers. Pager, pool and link values count positions from 1, while rank_list is indexed from
 * 0.
 */
#include "game/action/hefu/action_vip_gift.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/goods_flight.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/vip/vip_model.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// The list covers x from 20 to 490 and y from 40 to 300; the right column starts at 520, clear of
// it.
constexpr double kVipGiftListW = 470, kVipGiftListH = 260, kVipGiftListX = 20, kVipGiftListY = 40;
constexpr double kVipGiftRightX = 520;
// kGiftX comes to 700 and is shared by the gift, its decoration, the limit line and the claim
// button, so moving it moves the whole column.
constexpr double kGiftX = kVipGiftRightX + 180, kGiftY = 240, kGiftScale = 1.37;
constexpr double kVipGiftRowStep = ActionVipGiftItem::HEIGHT + 5;

// Limits the level to 0 through 99 before it becomes part of a picture name: 120 gives v99, and -1
// gives v0 instead of a name with a minus sign.
std::string vipBadge(int64_t lev) {
    std::string name = "v";
    name += std::to_string(std::clamp<int64_t>(lev, 0, 99));
    return common::PathTool::getChongzhiRes(name);
}

void openFlowers(const Value& entry) {
    // The target is reached by name through FeatureLinks, so this code needs no header of the
    // friend feature. A change of the name there has to be repeated here.
    base::FeatureLinks::call("FriendCtrl.openFlowers", {entry});
}

}  // namespace

// ---- the row

ActionVipGiftItem::ActionVipGiftItem(ActionCtrl*, const engine::NodePtr& parent, int64_t) {
    // Anchored at the middle of its bottom edge, which adjustPagesPos counts on. The background is
    // added first so that badge, name and button are drawn over it.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("vip_gift_item");
    createRowBackground(root, {WIDTH, HEIGHT}, common::PathTool::getBgRes("bg_16"),
                        common::PathTool::getCommonRes("line"));
    // The badge starts without a picture; setDataVo supplies it from the entry's level.
    badge = common::createImage(root, "", 50, HEIGHT / 2);
    badge->setName("badge");
    name = common::createLabel(20, config::ConfigColor::labelColor(302), {}, 100, HEIGHT / 2, "",
                               root, 2, {0, 0.5});
    name->setName("name");
    flower_btn =
        common::CustomButton::New(root, common::PathTool::getActionRes("action_flower_btn"));
    flower_btn->getRoot()->setName("flower_btn");
    flower_btn->setPosition(WIDTH - 50, HEIGHT / 2);
}

std::shared_ptr<ActionVipGiftItem> ActionVipGiftItem::New(ActionCtrl* ctrl,
                                                          const engine::NodePtr& parent,
                                                          int64_t holiday_bid) {
    auto self = std::make_shared<ActionVipGiftItem>(ctrl, parent, holiday_bid);
    // The touch is bound after make_shared has returned, because a row still under construction
    // has no owner that the callback could check.
    self->bindTouch();
    return self;
}

void ActionVipGiftItem::bindTouch() {
    flower_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            // rank_vo is read at the moment of the tap, so a reused row opens the player it shows
            // now. A row that has no entry yet ignores the tap.
            if (t == common::CustomButton::TouchType::ENDED && rank_vo.isTable())
                openFlowers(rank_vo);
        }));
}

// The row goes when its last holder lets go of it. The root is detached only if its node is still
// live, as the list around it may have been taken down first.
ActionVipGiftItem::~ActionVipGiftItem() {
    if (flower_btn) flower_btn->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionVipGiftItem::setDataVo(const Value& entry) {
    // The whole entry is kept, not just the two shown values, because a tap passes it on to
    // openFlowers.
    rank_vo = entry;
    common::updateImage(badge, vipBadge(entry["val"].toInt(0)));
    name->setString(entry["name"].toText(""));
}

void ActionVipGiftItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}

void ActionVipGiftItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

// ---- the page

void ActionVipGift::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::VipGift,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 // The page is made when this factory is called, not at
                                 // registration.
                                 return ActionPage::create<ActionVipGift>(ctrl, area, bid, s);
                             });
}

ActionVipGift::ActionVipGift(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                             std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionVipGift::~ActionVipGift() {
    // Repeats the cleanup for a page that was not deleted explicitly. After an explicit DeleteMe
    // the handle is 0 and the pointers are empty, so this part finds nothing left to do.
    ActionVipGift::DeleteMe();
}

void ActionVipGift::initData() {
    item_list.clear();
    // The pager is replaced as a whole, which drops any earlier page count. per_page has to be set
    // afterwards, or the fresh pager would overwrite it.
    pager = kit::Pager{};
    pager.per_page = 6;
}

void ActionVipGift::overrideView() {
    const engine::Size area = bottom_container->getContentSize();
    vip_label = common::createRichLabel(20, 302, {1, 0.5}, {area.width - 20, area.height - 15});
    vip_label->setName("vip_label");
    bottom_container->addChild(vip_label);
    const int64_t lev = VipModel::getInstance().getVipLev();
    // A level below 0 hides the label. The test has to be made here, as vipBadge would turn such a
    // level into v0.
    vip_label->setVisible(lev >= 0);
    if (lev >= 0)
        vip_label->setString(
            common::StringFormat("<div>当前：<img src='{0}'/></div>", {Value(vipBadge(lev))}));
    auto section =
        common::createLabel(20, config::ConfigColor::labelColor(302), {}, kVipGiftListX,
                            area.height - 15, "今日已开通VIP玩家：", bottom_container, 2, {0, 0.5});
    // The number continues the section text on the same line, so that label is made first and its
    // width measured.
    count_label = common::createRichLabel(
        20, 302, {0, 0.5}, {kVipGiftListX + section->getContentSize().width, area.height - 15});
    count_label->setName("count_label");
    bottom_container->addChild(count_label);
    scroll_view = common::createScrollView(kVipGiftListW, kVipGiftListH, kVipGiftListX,
                                           kVipGiftListY, bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    // Centred on the list area, at x 20 + 235 = 255 and y 40 + 130 = 170.
    empty_hint =
        common::createLabel(20, config::ConfigColor::labelColor(302), {},
                            kVipGiftListX + kVipGiftListW / 2, kVipGiftListY + kVipGiftListH / 2,
                            "活动期间，暂无玩家开通VIP", bottom_container, 2, {0.5, 0.5});
    empty_hint->setName("empty_hint");
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"),
                        kVipGiftListX + kVipGiftListW / 2, kVipGiftListY - 10);
    newest_label =
        common::createRichLabel(20, 302, {0, 1}, {kVipGiftRightX, area.height - 45}, 0, 0, 360);
    newest_label->setName("newest_label");
    // Stays hidden until a record names a player other than the own role.
    newest_label->setVisible(false);
    bottom_container->addChild(newest_label);
    newest_label->addTouchLinkListener(
        common::bindAlive(this,
                          [this](const std::string&, const Value& v, engine::Widget*) {
                              // The link carries a position counted from 1. A value that is not a
                              // number becomes 0, and the range test rejects it like any position
                              // beyond the current list, so rank_list is never indexed outside its
                              // bounds.
                              const int64_t pos = v.toInt(0);
                              if (pos >= 1 && pos <= static_cast<int64_t>(rank_list.size()))
                                  openFlowers(rank_list[static_cast<size_t>(pos - 1)]);
                          }),
        {"click"});
    // The gift, enlarged, on its decoration, centred over the limit line and the button.
    common::createSprite(common::PathTool::getActionRes("kaifu_ui_bg"), kGiftX, kGiftY,
                         bottom_container, engine::Vec2{0.5, 0.5})
        ->setName("gift_bg");
    gift = common::AwardItem::New(bottom_container);
    gift->addDefaultTip();
    // Anchored at its centre, the gift stays in the middle of its decoration when it is enlarged.
    gift->setAnchorPoint(0.5, 0.5);
    gift->setScale(kGiftScale);
    gift->setPosition(kGiftX, kGiftY);
    limit_label = common::createRichLabel(20, 302, {0.5, 0.5}, {kGiftX, 120});
    limit_label->setName("limit_label");
    bottom_container->addChild(limit_label);
    claim_btn = common::createButton(bottom_container, "领取", kGiftX, 60, engine::Size{144, 56},
                                     common::PathTool::getBtnRes("btn1"), 24,
                                     config::ConfigColor::labelColor(304));
    claim_btn->getRoot()->setName("claim_btn");
    claim_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onClaim();
        }));
}

// Has to run after overrideView, as the scroll view is used here without a check.
void ActionVipGift::registerEvents() {
    scroll_view->addEventListener(
        common::bindAlive(this, [this](engine::ScrollView*, engine::ScrollView::EventType t) {
            // Once the pager has no further page, reaching the bottom does nothing.
            if (t == engine::ScrollView::EventType::SCROLL_TO_BOTTOM && pager.more())
                createOnePageItem();
        }));
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            // The first argument is the event's bid; rewards of other events are ignored, as is
            // anything that comes before the first record.
            if (a.empty() || !holiday_vo || holiday_vo->bid != a[0].toInt()) return;
            // The flight needs an item and a live icon to start from, so a gift that has not been
            // filled yet is passed over.
            if (!gift || !engine::isLive(gift->getRoot()) || gift->bid <= 0 || !gift->icon) return;
            fireShowGoods(gift->bid, gift->icon->convertToWorldSpaceAR({0, 0}));
        }));
}

// An absent status is handed on as it is, leaving that case to applyClaimState.
void ActionVipGift::updateBtnState(std::optional<int64_t> status) {
    if (claim_btn) kit::applyClaimState(*claim_btn, status);
}

// Before a record has supplied an aim, a tap sends nothing.
void ActionVipGift::onClaim() {
    // No lock: the server answers each claim and the next record sets the button.
    if (aim) ctrl->sender16604(holiday_bid, *aim, 0);
}

// Refreshes the texts, the gift and the button for each record, but builds the list anew only for
// an asked one. A record that comes after the page's root is gone is dropped, since the widgets
// below are used without checks.
void ActionVipGift::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    ActionBaseView::setDataVo(record);
    // The list is refilled before anything else reads it, because the newest line, the rows and
    // the taps all refer to positions in it.
    rank_list.clear();
    // Every entry: the pages show six at a time, and the message gate bounds the list.
    if (record->rank_list.isTable())
        for (const Value& e : record->rank_list.elements())
            if (e.isTable()) rank_list.push_back(e);
    empty_hint->setVisible(rank_list.empty());
    // Hidden first and shown again only on a match, so it stays away when the list is empty or
    // holds just the player.
    newest_label->setVisible(false);
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    // Takes the first entry, in list order, that isn't the own role; role id and server id are
    // compared together. If the player stands first and another second, i is 1, the link carries
    // 2, and a tap opens rank_list[1].
    for (size_t i = 0; i < rank_list.size(); ++i) {
        const Value& e = rank_list[i];
        if (role && role->isSameRole(e["rid"].toInt(0), e["srv_id"].toText(""))) continue;
        newest_label->setVisible(true);
        // The player's name enters the markup as text.
        newest_label->setString(common::StringFormat(
            "<div click={4}>最新：<div fontcolor={0} click={4}>{1}</div><img src='{2}' /> <div "
            "fontcolor={3} click={4}>开通VIP</div>后，战力暴涨，特赠你礼包分享喜悦！</div>",
            {Value(kit::colourText(309)), Value(common::escapeRichText(e["name"].toText(""))),
             Value(common::PathTool::getActionRes("action_flower_btn")),
             Value(kit::colourText(310)), Value(static_cast<int64_t>(i + 1))}));
        break;
    }
    // The number comes from the record's own total, not from the length of the list.
    count_label->setString(common::StringFormat(
        "<div fontcolor={0}>{1}</div>人", {Value(kit::colourText(310)), Value(record->finish)}));
    // Only the first aim counts on this page. A record without aims leaves the aim, gift, limit
    // line and button as they were.
    if (!record->aim_list.empty()) {
        const HolidayAim& first = record->aim_list.front();
        aim = first.aim;
        if (!first.item_list.empty()) gift->setData(first.item_list[0].bid, first.item_list[0].num);
        // Argument 4 is the limit and 5 the count, shown the other way round: a count of 1 and a
        // limit of 3 read 1/3. Unless both are present the line keeps its text.
        const auto limit = first.arg(4), count = first.arg(5);
        if (limit && count)
            limit_label->setString(
                common::StringFormat("今日可领取：<div fontcolor={0}>{1}/{2}</div>",
                                     {Value(kit::colourText(310)), Value(*count), Value(*limit)}));
        updateBtnState(first.status);
    }
    // The rows already made get the entries now at their positions, while paging and scroll size
    // stay as they are. The bound keeps pooled rows beyond a shorter list from reading past its
    // end.
    if (!asked) {
        item_list.each([&](size_t pos, ActionVipGiftItem& row) {
            if (pos <= rank_list.size()) row.setDataVo(rank_list[pos - 1]);
        });
        return;
    }
    // Hiding comes first, as the rows stay in the pool; createOnePageItem then shows those of the
    // first page again. The pager must know the new length before that page is built.
    item_list.hideAll();
    pager.reset(static_cast<int64_t>(rank_list.size()));
    createOnePageItem();
}

// Adds the next page to the list. The start is taken before pager.next() and the end after it:
// with 8 players the first call fills positions 1 to 6 and the second 7 to 8.
void ActionVipGift::createOnePageItem() {
    const int64_t from = pager.built(static_cast<int64_t>(rank_list.size())) + 1;
    if (!pager.next()) return;
    const int64_t last = pager.built(static_cast<int64_t>(rank_list.size()));
    for (int64_t pos = from; pos <= last; ++pos) {
        // An existing row at this position is reused, and the callback makes one only where the
        // pool has none.
        ActionVipGiftItem& row = item_list.at(static_cast<size_t>(pos), [this] {
            return ActionVipGiftItem::New(ctrl, scroll_view, holiday_bid);
        });
        row.setVisible(true);
        row.setDataVo(rank_list[static_cast<size_t>(pos - 1)]);
    }
    // Runs after the rows are made, as it places only rows it finds in the pool.
    adjustPagesPos();
}

void ActionVipGift::adjustPagesPos() {
    const int64_t shown = pager.built(static_cast<int64_t>(rank_list.size()));
    const engine::Size view = scroll_view->getContentSize();
    // One step per row plus 5 at the lower end, but at least the view's height, so that a few rows
    // stand at the top and not at the bottom.
    const double inner = std::max(kVipGiftRowStep * static_cast<double>(shown) + 5, view.height);
    scroll_view->setInnerContainerSize(engine::Size{view.width, inner});
    // Earlier rows are placed again too: y is counted down from the top of the inner area, which
    // moves up with each added page.
    for (int64_t i = 1; i <= shown; ++i)
        if (ActionVipGiftItem* row = item_list.find(static_cast<size_t>(i)))
            row->setPosition(view.width / 2, inner - kVipGiftRowStep * static_cast<double>(i));
}

void ActionVipGift::DeleteMe() {
    // The event is released first because its callback uses the gift. The rows go before the base
    // class is torn down, since they stand in its scroll view, and the zeroed handle keeps a
    // second call from unbinding twice.
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    item_list.clear();
    if (gift) gift->DeleteMe();
    gift.reset();
    if (claim_btn) claim_btn->DeleteMe();
    claim_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
