/*
 * Builds a marriage ranking page: a scrolled list of couples beside a goal's rewards and its claim
 * button. setDataVo turns a detail into the flat rank_list, two entries to a couple, padded with
 * placeholders; fillRow pairs the entries by position and hands them to a row. A detail flagged as
 * asked rebuilds the list from its first page, while another one only refills the rows already
 * made. createOnePageItem adds rows when the list is scrolled to its bottom. A touched name goes
 * from the row's callback to openRoleChat, a claim through is_geting to sender16604.
 */
#include "game/action/hefu/action_marray_rank.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kListW = 480, kMarrayRankListH = 300, kListX = 20, kListY = 40;
constexpr double kRightX = 560, kRewardW = 360;
// A row and a gap of 5: 69 + 5 = 74.
constexpr double kMarrayRankRowStep = ActionMarrayItem::HEIGHT + 5;
constexpr const char* kWaiting = "静候有缘人";
// Counted in entries, not rows, so the list has at least five couples to show.
constexpr int64_t kMinEntries = 10;

// Gives a colour id, which setRankVo turns into markup text with kit::colourText. Rank 4, and also
// 0 or a negative rank, takes 302.
int64_t rankColour(int64_t rank) {
    switch (rank) {
        case 1:
            return 309;
        case 2:
            return 308;
        case 3:
            return 315;
        default:
            return 302;
    }
}

// False while there is no role, and for a placeholder. real() comes before isSameRole because it
// is what allows rid and srv_id to be dereferenced.
bool isOwn(const MarrayEntry& e) {
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    return role && e.real() && role->isSameRole(*e.rid, *e.srv_id);
}

}  // namespace

// rid and srv_id stay unset when they are missing or of another type; real() is then false and
// openRoleChat ignores the entry. The other fields fall back to an empty name or 0.
MarrayEntry MarrayEntry::from(const Value& v) {
    MarrayEntry e;
    e.record = v;
    if (v["rid"].isNumber()) e.rid = v["rid"].toInt();
    if (v["srv_id"].isText()) e.srv_id = v["srv_id"].toText();
    e.name = v["name"].toText("");
    e.sex = v["sex"].toInt(0);
    e.career = v["career"].toInt(0);
    e.lev = v["lev"].toInt(0);
    e.val = v["val"].toInt(0);
    return e;
}

// The couple number goes into val because fillRow reads a row's rank from there; left at 0, a
// padded row would show rank 0.
MarrayEntry MarrayEntry::placeholder(int64_t couple) {
    MarrayEntry e;
    e.name = kWaiting;
    e.val = couple;
    return e;
}

// ---- the row

ActionMarrayItem::ActionMarrayItem(const engine::NodePtr& parent,
                                   std::function<void(const MarrayEntry&)> onName)
    : onName_(std::move(onName)) {
    // Anchored at the bottom middle, so setPosition places the row's lower edge, which the
    // arithmetic in createOnePageItem counts on.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("marray_item");
    rank_icon = common::createImage(root, "", 50, HEIGHT / 2);
    rank_icon->setName("rank_icon");
    rank_label = common::createLabel(30, config::ConfigColor::labelColor(302), {}, 50, HEIGHT / 2,
                                     "", root, 2, {0.5, 0.5});
    rank_label->setName("rank_label");
    names = common::createRichLabel(20, 302, {0.5, 0.5}, {230, HEIGHT / 2}, 0, 0, 260);
    names->setName("names");
    root->addChild(names);
    title_img = common::createImage(root, "", 410, HEIGHT / 2);
    title_img->setName("title_img");
}

std::shared_ptr<ActionMarrayItem> ActionMarrayItem::New(
    const engine::NodePtr& parent, std::function<void(const MarrayEntry&)> onName) {
    // bindTouch has to wait until make_shared is done: while the constructor runs, no shared_ptr
    // owns the row yet.
    auto self = std::make_shared<ActionMarrayItem>(parent, onName);
    self->bindTouch();
    return self;
}

void ActionMarrayItem::bindTouch() {
    // The link's value is the click number setRankVo wrote into the markup, 1 for vo1 and 2 for
    // vo2; another value does nothing. The entries are read at the touch, so a refilled row
    // reports its present couple.
    names->addTouchLinkListener(
        common::bindAlive(this,
                          [this](const std::string&, const Value& v, engine::Widget*) {
                              const int64_t which = v.toInt(0);
                              if (onName_ && (which == 1 || which == 2))
                                  onName_(which == 1 ? vo1 : vo2);
                          }),
        {"click"});
}

ActionMarrayItem::~ActionMarrayItem() {
    // The node may already have gone, so only a live one is taken off its parent.
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionMarrayItem::setRankVo(int64_t rank, const MarrayEntry& e1, const MarrayEntry& e2,
                                 std::optional<int64_t> titleId) {
    // Copies, because a touch may come after the page has rebuilt its rank_list.
    vo1 = e1;
    vo2 = e2;
    // Ranks 1 to 3 have a picture, kaifu_num1 to kaifu_num3; rank 4, or 0, is written as a number.
    // Both widgets are switched on each call, as a reused row may have held another rank.
    const bool top = rank >= 1 && rank <= 3;
    rank_icon->setVisible(top);
    rank_label->setVisible(!top);
    if (top)
        common::updateImage(rank_icon,
                            common::PathTool::getActionRes("kaifu_num" + std::to_string(rank)));
    else
        rank_label->setString(std::to_string(rank));
    // Shared by the names and the mark between them; the player's own name takes 310 instead.
    const std::string colour = kit::colourText(rankColour(rank));
    const auto name = [&](const MarrayEntry& e, int click) {
        // Players' names enter the markup as text.
        return common::StringFormat(
            "<div click={2} fontcolor={1}>{0}</div>",
            {Value(common::escapeRichText(e.name)), Value(isOwn(e) ? kit::colourText(310) : colour),
             Value(click)});
    };
    names->setString(name(e1, 1) + "<div fontcolor=" + colour + ">、</div>" + name(e2, 2));
    title_img->setVisible(titleId.has_value());
    if (titleId)
        common::updateImage(title_img,
                            common::PathTool::getTitleRes("title_" + std::to_string(*titleId)));
}

void ActionMarrayItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionMarrayItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}

// ---- the page

void ActionMarrayRank::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::MarrayRank,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionMarrayRank>(ctrl, area, bid, s);
                             });
}

ActionMarrayRank::ActionMarrayRank(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                   int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {
    // The pager counts rows, not entries: a page is six couples, that is twelve entries of
    // rank_list.
    pager.per_page = 6;
    pager.cur_page = 1;
}

ActionMarrayRank::~ActionMarrayRank() {
    // Named with its class because a destructor does not dispatch to overrides further down.
    // DeleteMe may have run before; the zeroed handle and cleared flags keep it from unbinding or
    // deleting the menu twice.
    ActionMarrayRank::DeleteMe();
}

void ActionMarrayRank::initView() {
    // Without a live parent the page takes its default size, kWidth by kHeight.
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    root_wnd = root;
    createPageBackground(root, size);
    common::createImage(root, common::PathTool::getActionRes("action_marray_bg"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2,
                        size.height, {0.5, 1});
    // Mirrored about its top edge, so that it lies inside the page along the bottom.
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2, 0,
                        {0.5, 1})
        ->setScaleY(-1);
    const auto white = config::ConfigColor::labelColor(302);
    // Null when there is no summary for this holiday; the rules and the title image then get empty
    // strings.
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    rule_text =
        common::createLabel(18, white, {}, kListX, size.height - 20,
                            s ? kit::lineBreaks(s->rule_str) : std::string(), root, 2, {0, 1});
    rule_text->setName("rule_text");
    // The rules wrap at the list's width; with the anchor at their top left, longer text grows
    // downwards.
    rule_text->setDimensions(kListW, 0);
    auto caption = common::createLabel(20, white, {}, kListX, kListY + kMarrayRankListH + 60,
                                       "结婚对数：", root, 2, {0, 0.5});
    // Starts where the caption ends, by the caption's measured width, so it follows a change of
    // wording.
    count_label = common::createLabel(20, config::ConfigColor::labelColor(310), {},
                                      kListX + caption->getContentSize().width,
                                      kListY + kMarrayRankListH + 60, "", root, 2, {0, 0.5});
    count_label->setName("count_label");
    const double headY = kListY + kMarrayRankListH + 20;
    common::createLabel(20, white, {}, kListX + 50, headY, "排名", root, 2, {0.5, 0.5});
    common::createLabel(20, white, {}, kListX + 230, headY, "角色名", root, 2, {0.5, 0.5});
    common::createLabel(20, white, {}, kListX + 410, headY, "称号奖励", root, 2, {0.5, 0.5});
    scroll_view = common::createScrollView(kListW, kMarrayRankListH, kListX, kListY, root);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    // Stands in the middle of the list until the first detail, when setDataVo hides it for good:
    // the padding leaves no empty list.
    empty_hint = common::createLabel(22, white, {}, kListX + kListW / 2,
                                     kListY + kMarrayRankListH / 2, kWaiting, root, 2, {0.5, 0.5});
    empty_hint->setName("empty_hint");
    common::createImage(root, common::PathTool::getCommonRes("arrow"), kListX + kListW / 2,
                        kListY - 10);

    title = common::createImage(root, s ? kit::titleImage(s->title2) : std::string(),
                                kRightX + kRewardW / 2, size.height - 60);
    title->setName("title");
    common::createImage(root, kit::langImage("action_hplbjl"), kRightX + kRewardW / 2, 300);
    // setDataVo centres the reward icons within kRewardW, so this layout must keep that width.
    reward_area_ = common::createLayout(root, kRightX, 180, engine::Size{kRewardW, 90});
    items_list.setParent(reward_area_);
    claim_btn = common::CustomButton::New(root, common::PathTool::getActionRes("fest_btn"));
    claim_btn->getRoot()->setName("claim_btn");
    claim_btn->setPosition(kRightX + kRewardW / 2, 110);
    claim_btn->setImageLabel(common::PathTool::getTxtRes("recharge_lqjl"));
    claim_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onClaim();
        }));
}

void ActionMarrayRank::registerEvents() {
    // pager.more() keeps a further hit on the bottom from doing anything once the pager has no
    // page left.
    scroll_view->addEventListener(
        common::bindAlive(this, [this](engine::ScrollView*, engine::ScrollView::EventType t) {
            if (t == engine::ScrollView::EventType::SCROLL_TO_BOTTOM && pager.more())
                createOnePageItem();
        }));
    // The event carries the holiday id and the aim, and both must match, since other pages listen
    // to the same event. cur_aim_data is tested before its aim is read.
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            if (a.size() < 2 || a[0].toInt() != holiday_bid || !cur_aim_data ||
                a[1].toInt() != cur_aim_data->aim)
                return;
            items_list.flyToBag();
        }));
}

void ActionMarrayRank::updateBtnState(std::optional<int64_t> status) {
    // Released before the status is looked at, so a detail without a goal ends a pending claim as
    // well.
    is_geting.release();
    if (!status || !claim_btn) return;
    // Only CLAIMABLE leaves the button live. CLAIMED changes its words and greys it; another
    // status keeps the claim words but greys it too.
    const bool claimed = *status == ActionGoalStatus::CLAIMED;
    claim_btn->setImageLabel(
        common::PathTool::getTxtRes(claimed ? "recharge_ylq" : "recharge_lqjl"));
    claim_btn->setGrayAndUnClick(*status != ActionGoalStatus::CLAIMABLE);
}

void ActionMarrayRank::onClaim() {
    // The goal is tested first, so a click without one does not take the lock.
    if (!cur_aim_data || !is_geting.take(root_wnd, 1, kit::kClaimingToast)) return;
    ctrl->sender16604(holiday_bid, cur_aim_data->aim, 0);
}

// A refresh, with asked false, keeps the scroll position, the pages already opened and the reward
// icons; a rebuild returns to the top.
void ActionMarrayRank::setDataVo(const HolidayDetailPtr& detail, bool asked) {
    if (!detail || !engine::isLive(root_wnd)) return;
    holiday_vo = detail;
    // The page follows one goal, the first of the detail. An empty aim_list keeps the goal of an
    // earlier detail.
    if (!detail->aim_list.empty()) cur_aim_data = detail->aim_list.front();
    if (cur_aim_data) {
        // Both arguments are needed, giving for example 12/50; when one is missing the label keeps
        // its old text.
        const auto done = cur_aim_data->arg(9), target = cur_aim_data->arg(10);
        if (done && target)
            count_label->setString(std::to_string(*done) + "/" + std::to_string(*target));
    }
    // Parsed before any row is filled, because fillRow takes its titles from here.
    titleList = kit::parseIdList(detail->client_reward);
    updateBtnState(cur_aim_data ? std::optional<int64_t>(cur_aim_data->status) : std::nullopt);
    rank_list.clear();
    // Every entry the gate passed: two a couple, the page building its rows as they are paged.
    for (const Value& e : takeList(16603, detail->rank_list, "rank_list"))
        if (e.isTable()) rank_list.push_back(MarrayEntry::from(e));
    // The couple number follows from the place about to be filled. With 7 entries, the sizes 7, 8
    // and 9 give (7 + 2) / 2 = 4, then 5 and 5: the eighth entry completes couple 4 and the last
    // two form couple 5.
    while (static_cast<int64_t>(rank_list.size()) < kMinEntries)
        rank_list.push_back(
            MarrayEntry::placeholder((static_cast<int64_t>(rank_list.size()) + 2) / 2));
    empty_hint->setVisible(false);
    if (!asked) {
        // Couples without a row yet are left alone; they get their data when createOnePageItem
        // reaches them.
        item_list.each([&](size_t k, ActionMarrayItem&) { fillRow(k); });
        return;
    }
    item_effects = kit::effectsOf(*detail);
    if (cur_aim_data) {
        const auto items = kit::shownItems(cur_aim_data->item_list, "goal rewards");
        items_list.show(items, item_effects, kit::RewardStrip::centredStart(kRewardW, items.size()),
                        8);
    }
    // Old rows are hidden, not destroyed, and createOnePageItem shows the ones it uses again. The
    // pager is reset only after the padding, as couples() counts the padded list.
    item_list.hideAll();
    pager.reset(couples());
    scroll_view->jumpToTop();
    createOnePageItem();
}

// Row k, counted from 1, takes the entries 2k - 2 and 2k - 1, so row 3 gets indices 4 and 5. The
// rank shown is the first partner's val, while the title goes by the row's place in the list.
void ActionMarrayRank::fillRow(size_t k) {
    ActionMarrayItem* row = item_list.find(k);
    if (!row || 2 * k - 1 > rank_list.size()) return;
    const MarrayEntry& e1 = rank_list[2 * k - 2];
    // An odd last entry is paired with an empty one: with 11 entries, row 6 has index 10 but no
    // index 11.
    const MarrayEntry e2 = 2 * k <= rank_list.size() ? rank_list[2 * k - 1] : MarrayEntry{};
    // A row past the end of titleList, or at an empty place in it, shows no title picture.
    const std::optional<int64_t> titleId = k <= titleList.size() ? titleList[k - 1] : std::nullopt;
    row->setRankVo(e1.val, e1, e2, titleId);
}

void ActionMarrayRank::createOnePageItem() {
    if (!pager.next()) return;
    const int64_t n = couples();
    const int64_t shown = pager.built(n);
    // Runs from row 1, not from the first row of the new page, so the earlier rows are filled and
    // shown again too.
    for (int64_t k = 1; k <= shown; ++k) {
        ActionMarrayItem& row = item_list.at(static_cast<size_t>(k), [this] {
            return ActionMarrayItem::New(
                scroll_view,
                common::bindAlive(this, [this](const MarrayEntry& e) { openRoleChat(e); }));
        });
        row.setVisible(true);
        fillRow(static_cast<size_t>(k));
    }
    const engine::Size view = scroll_view->getContentSize();
    // At least the view's height, so a short list still starts at the top. Six rows need 6 x 74 +
    // 5 = 449.
    const double inner = std::max(view.height, static_cast<double>(shown) * kMarrayRankRowStep + 5);
    scroll_view->setInnerContainerSize(engine::Size{view.width, inner});
    // Heights count from the bottom, so a taller container moves every row. At 449, row 1 lies at
    // 375 and row 6 at 5; with twelve rows the container is 893 and row 1 has to move to 819.
    for (int64_t k = 1; k <= shown; ++k)
        if (ActionMarrayItem* row = item_list.find(static_cast<size_t>(k)))
            row->setPosition(view.width / 2, inner - static_cast<double>(k) * kMarrayRankRowStep);
}

void ActionMarrayRank::openRoleChat(const MarrayEntry& entry) {
    // A placeholder, or an entry without usable ids, has no player to open the menu for.
    if (!entry.real()) return;
    // The ranking feature's role menu, made once and flipped for each entry touched.
    if (!oper_made_) {
        oper_made_ = true;
        base::FeatureLinks::call("RankRoleOper.New", {});
        // The ranking menu's own entries; a couple's row names no guild.
        base::FeatureLinks::call("RankRoleOper.createBtn",
                                 {base::FeatureLinks::call("RankCtrl.getMenuCfg")});
        base::FeatureLinks::call("RankRoleOper.setGuildVisible", {Value(false)});
    }
    // Content and place are set before the visibility, so a menu coming up already belongs to the
    // entry touched.
    base::FeatureLinks::call("RankRoleOper.updateRoleData", {entry.record});
    // The list's right edge at half its height, 500 and 190 within the page, turned into world
    // space for the menu.
    const engine::Vec2 at =
        root_wnd->convertToWorldSpace({kListX + kListW, kListY + kMarrayRankListH / 2});
    base::FeatureLinks::call("RankRoleOper.setPosition", {Value(at.x), Value(at.y)});
    oper_visible_ = !oper_visible_;
    base::FeatureLinks::call("RankRoleOper.setVisible", {Value(oper_visible_)});
}

void ActionMarrayRank::DeleteMe() {
    // Unbound first, so that no reward event reaches the icon strip once it is cleared.
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    // The menu is reached through FeatureLinks and no pointer to it is held, so oper_made_ alone
    // tells whether this page has one to delete.
    if (oper_made_) base::FeatureLinks::call("RankRoleOper.DeleteMe", {});
    oper_made_ = false;
    oper_visible_ = false;
    item_list.clear();
    items_list.clear();
    // The base comes last, after this class has let go of its rows and icons.
    ActionBaseView::DeleteMe();
}

}  // namespace game
