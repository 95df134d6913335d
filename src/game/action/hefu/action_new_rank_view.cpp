/*
 * Shows the ranking of one holiday: a sideways strip of head places with the time left and the own
 * place above, and a list of reward tiers below. build must run before setDataVo, which writes to
 * the labels and scroll views made there. setDataVo takes the number of places and a minimum
 * requirement from the first tier, then refreshes the tiers, the countdown, the own place, the
 * strip and the buttons. The buttons follow from a keyword in client_reward, looked up in one
 * table. Rows and heads are reused between updates, and spare ones are hidden.
 */
#include "game/action/hefu/action_new_rank_view.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/holiday_util_tables.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/action_rank_head.h"
#include "game/action/kaifu/action_rank_item.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

namespace {

// The most head places the strip lays out: as many as a holiday's ranking keeps.
int64_t rankPlaces() {
    return static_cast<int64_t>(takeListCap(16603, "rank_list"));
}

constexpr double kTopH = 559 - 330, kBottomH = 330;
constexpr double kStripX = 80, kStripW = 727, kStripY = 40, kStripH = 180;
// Three heads take 720 of the strip's 727, which is why updateRankData shows the arrows from the
// fourth place on.
constexpr double kHeadStep = 240, kNewRankViewHeadY = 90;
constexpr double kBarY = 20, kTimeX = 20, kCaptionX = 420, kLabelSize = 20;
// The list is 286 high; under the header of 34 that leaves 10 free at the bottom of the 330.
constexpr double kHeaderH = 34, kNewRankViewListH = 330 - 34 - 10;
constexpr double kNewRankViewRowStep = ActionRankItem::HEIGHT + 5;
constexpr double kHeaderX[] = {95, 465, 798};
constexpr double kBtnW = 144, kBtnH = 54, kBtnFont = 22, kTipsDelay = 10;
// Keys looked for in the first tier's int_args: 12 carries the minimum requirement, 13 the number
// of head places.
constexpr int64_t kRequirementKey = 12, kHeadCountKey = 13;
// Either of these being open is enough to show the link button and to let it through.
constexpr int64_t kSkyTreasure = 5067, kSkyTreasure2 = 95067;

// None makes no tips button, Intensify opens the box made for that ranking, and Text opens a
// common box with the words from tipsText.
enum class Tips { None, Intensify, Text };
struct Keyword {
    const char* keyword;
    const char* label;
    int64_t rank;  // 0: the treasure-bowl window
    Tips tips;
};
// Keywords are matched exactly, case included. Some share a label and differ only in the ranking
// opened, as chongzhiRank (412) and chongzhiCrossRank (1412) do. An entry marked Tips::Text needs
// its own branch in tipsText, or its box would get an empty text.
constexpr Keyword kKeywords[] = {
    {"flower_rank", "宝贝排行榜", 403, Tips::None},
    {"qingsheng_rank", "情圣排行榜", 404, Tips::None},
    {"jubaopeng", "聚宝盆", 0, Tips::None},
    {"jubaopeng_rank", "聚宝盆排行", 408, Tips::None},
    {"ride_rank", "坐骑进阶", 406, Tips::None},
    {"beast_rank", "仙灵进阶", 407, Tips::None},
    {"shenqizhuling", "神器注灵", 409, Tips::None},
    {"fabaoRank", "法宝排行", 113, Tips::None},
    {"haloRank", "光环排行", 410, Tips::None},
    {"qianghuaRank", "强化排行", 411, Tips::Intensify},
    {"chongzhiRank", "充值排行", 412, Tips::None},
    {"chongzhiCrossRank", "充值排行", 1412, Tips::None},
    {"xiaofeiRank", "消费排行", 413, Tips::None},
    {"xiaofeiCrossRank", "消费排行", 1413, Tips::None},
    {"minggeRank", "命格排行", 115, Tips::None},
    {"partnerjifenRank", "积分排行", 418, Tips::Text},
    {"xiuxingjifen", "修行积分", 419, Tips::Text},
    {"fabaoJifenRank", "法宝积分", 422, Tips::Text},
    {"wedding_rank", "情缘排行", 423, Tips::Text},
    {"minggeCreditRank", "命格排行", 425, Tips::Text},
    {"candy_rank", "糖果排行", 426, Tips::Text},
    {"chair_rank", "仙座进阶", 427, Tips::None},
    {"sky_treasure", "寻宝排行", 429, Tips::Text},
    {"lookstar", "观星积分排行", 430, Tips::Text},
    {"wabaoRank", "挖宝积分排行", 431, Tips::None},
    {"anima_rank", "灵器进阶", 432, Tips::None},
    {"fatestone_rank", "晶石排行", 443, Tips::None},
    {"footmark_rank", "足迹进阶", 444, Tips::None},
};

// The result points into the constant table, so it stays valid for the whole run; an unknown
// keyword gives null.
const Keyword* keywordOf(const std::string& text) {
    for (const Keyword& k : kKeywords)
        if (text == k.keyword) return &k;
    return nullptr;
}

// The rules text of a keyword's tips box.
std::string tipsText(const std::string& keyword) {
    // These tables keep the text in the desc field of their entry 1.
    const auto firstDesc = [](const char* table) {
        return base::Config::get(table)[1]["desc"].toText("");
    };
    if (keyword == "partnerjifenRank") return firstDesc("PartnerScoreConst");
    if (keyword == "xiuxingjifen") return firstDesc("XiulianScoreConst");
    if (keyword == "fabaoJifenRank") return firstDesc("FaBaoScoreConst");
    if (keyword == "wedding_rank") return config::tipsConstant("friend_score_tips");
    if (keyword == "minggeCreditRank")
        return base::Config::get("MinggeOther")["holiday_rule"].toText("");
    if (keyword == "candy_rank") return config::tipsConstant("suger_rank_tips");
    if (keyword == "lookstar") return config::tipsConstant("lookstar");
    if (keyword == "sky_treasure")
        return "寻宝积分为天宫寻宝活动中掷骰子，所投出点数的总和；在在神秘商店中购买道具，可获得额"
               "外积分";
    return {};
}

// The right-hand header of a page whose tiers carry their minimum requirement.
const char* requirementHeader(int64_t bid) {
    // Some ids come in pairs 90000 apart, such as 7025 and 97025, and share a wording. Null tells
    // setDataVo to leave the caption alone.
    switch (bid) {
        case 7025:
        case 97025:
            return "至少充值元宝";
        case 7026:
        case 97026:
            return "至少消费元宝";
        case 7035:
        case 7036:
            return "最低领取积分";
        case 7023:
        case 97023:
            return "最低充值元宝";
        case 7037:
            return "最少收取糖果数量";
        case 7039:
        case 97039:
        case 7040:
        case 97040:
            return "最低积分要求";
        default:
            return nullptr;
    }
}

}  // namespace

void ActionNewRankView::registerPanelTypes() {
    ActionPanelTypeView::add(ActionRankPanelTypes::NewRankView,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>&) {
                                 return ActionPage::create<ActionNewRankView>(ctrl, area, bid);
                             });
}

ActionNewRankView::ActionNewRankView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid)
    : ctrl(ctrl ? ctrl : &ActionCtrl::getInstance()),
      parent_wnd(std::move(parent)),
      holiday_bid(holidayBid) {}

ActionNewRankView::~ActionNewRankView() {
    // After DeleteMe the list is empty and this loop does nothing; it serves a page destroyed
    // without that call.
    for (auto& row : item_list)
        row->DeleteMe();
    if (engine::isLive(root_wnd)) root_wnd->removeFromParent();
}

engine::NodePtr ActionNewRankView::rootWnd() const {
    return root_wnd;
}

void ActionNewRankView::build() {
    // Starting with no rows makes updateDataVo create each one inside the scroll view built below.
    item_list.clear();
    initView();
}

void ActionNewRankView::initView() {
    // The frame comes first, because the two calls after it hang their nodes in its top and bottom
    // containers.
    const rank::PageFrame frame =
        rank::buildPageFrame(parent_wnd, "new_rank_page", kTopH, kBottomH);
    root_wnd = frame.root;
    top_container = frame.top;
    bottom_container = frame.bottom;
    createTopContainer();
    overrideView();
}

void ActionNewRankView::createTopContainer() {
    head_scroll_view = common::createScrollView(kStripW, kStripH, kStripX, kStripY, top_container,
                                                engine::ScrollView::Direction::HORIZONTAL);
    head_scroll_view->setName("head_strip");
    head_scroll_view->setBounceEnabled(false);
    // Both arrows use one image, the right one mirrored. They stand 30 outside the strip, at x 50
    // and 837, and stay hidden until updateRankData has counted the places.
    left_arrow = common::createSprite(common::PathTool::getCommonRes("btn_jiantou1"), kStripX - 30,
                                      kStripY + kStripH / 2, top_container, engine::Vec2{0.5, 0.5});
    left_arrow->setName("left_arrow");
    left_arrow->setVisible(false);
    right_arrow =
        common::createSprite(common::PathTool::getCommonRes("btn_jiantou1"), kStripX + kStripW + 30,
                             kStripY + kStripH / 2, top_container, engine::Vec2{0.5, 0.5});
    right_arrow->setName("right_arrow");
    right_arrow->setFlippedX(true);
    right_arrow->setVisible(false);
    time_label = common::createLabel(kLabelSize, config::ConfigColor::labelColor(310), {}, kTimeX,
                                     kBarY, "", top_container, 2, {0, 0.5});
    time_label->setName("time_label");
    rank_label = rank::createOwnPlace(top_container, kCaptionX, kBarY, kLabelSize);
    rank_label->setName("rank_label");
    // Anchored at its top left corner, so longer rules grow downwards from 4 below the container's
    // upper edge.
    rule_label = common::createRichLabel(18, 302, {0, 1}, {10, kTopH - 4}, 4, 0, 600);
    rule_label->setName("rule_label");
    top_container->addChild(rule_label);
    updateDescLabel();
}

void ActionNewRankView::updateDescLabel() {
    // The rules come from the holiday's summary held by ctrl, not from the detail record, so they
    // can be filled before any setDataVo. Without a summary the label is left as it is.
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    if (s) rule_label->setString(kit::lineBreaks(s->rule_str));
}

void ActionNewRankView::overrideView() {
    const double w = bottom_container->getContentSize().width;
    auto header =
        common::createLayout(bottom_container, 0, kBottomH - kHeaderH, engine::Size{w, kHeaderH});
    header->setName("rank_header");
    createHeaderBar(header);
    common::createLabel(20, config::ConfigColor::labelColor(301), {}, kHeaderX[0], kHeaderH / 2,
                        "排名", header, 2, {0.5, 0.5});
    common::createLabel(20, config::ConfigColor::labelColor(301), {}, kHeaderX[1], kHeaderH / 2,
                        "丰厚奖励", header, 2, {0.5, 0.5});
    // Kept as a member, unlike the two other headers, because setDataVo may replace its text by
    // the requirement.
    caoZuoLabel = common::createLabel(20, config::ConfigColor::labelColor(301), {}, kHeaderX[2],
                                      kHeaderH / 2, "操作", header, 2, {0.5, 0.5});
    caoZuoLabel->setName("caoZuoLabel");
    scroll_view = common::createScrollView(
        w, kNewRankViewListH, 0, kBottomH - kHeaderH - kNewRankViewListH, bottom_container);
    scroll_view->setName("rank_list");
    scroll_view->setBounceEnabled(false);
    common::createSprite(common::PathTool::getCommonRes("arrow_down"), w / 2, 0, bottom_container,
                         engine::Vec2{0.5, 0});
}

void ActionNewRankView::setDataVo(const HolidayDetailPtr& record, bool asked) {
    // A null record is ignored and the page keeps what it shows.
    if (!record) return;
    holiday_vo = record;
    // Reset on each record, so one that brings no head count gets three places and not the number
    // of the record before.
    rank_list_num = 3;
    int64_t requirement = 0;
    if (!record->aim_list.empty()) {
        // The page-wide values are read from the first tier alone; the arguments of the later
        // tiers play no part here.
        for (const HolidayAim::Arg& a : record->aim_list.front().int_args) {
            if (a.key == kRequirementKey) requirement = a.val;
            // Bounded: the strip lays out one head place per count, at most a place for every
            // entry a ranking may hold.
            if (a.key != kHeadCountKey) continue;
            // A negative count becomes 0. This is only the least number of heads, as
            // updateRankData raises it when the ranking has more entries.
            rank_list_num = std::clamp<int64_t>(a.val, 0, rankPlaces());
            if (rank_list_num != a.val)
                engine::logError("ranking %lld: %lld head places asked, %lld laid out",
                                 static_cast<long long>(holiday_bid), static_cast<long long>(a.val),
                                 static_cast<long long>(rank_list_num));
        }
    }
    // Both must hold: a positive requirement and a holiday with its own wording. Otherwise the
    // caption is not touched.
    if (requirement > 0)
        if (const char* header = requirementHeader(holiday_bid)) caoZuoLabel->setString(header);
    updateDataVo(asked);
    setLessTime(record->remain_sec);
    // A place of 0 or below is shown as not ranked yet.
    rank_label->setString(record->finish > 0 ? std::to_string(record->finish) : "暂未上榜");
    // Has to follow the loop over the arguments, since it reads rank_list_num.
    updateRankData(record->rank_list);
    updateBtnEffect(record);
}

void ActionNewRankView::updateDataVo(bool) {
    if (!holiday_vo) return;
    const auto& tiers = holiday_vo->aim_list;
    const engine::Size view = scroll_view->getContentSize();
    // The inner area is at least as high as the view, so a short list starts at the top. Were the
    // step 100 and the view 286, two tiers would stand at 186 and 86; four would stretch the area
    // to 405 and stand from 305 down to 5.
    const double inner =
        std::max(view.height, kNewRankViewRowStep * static_cast<double>(tiers.size()) + 5);
    scroll_view->setInnerContainerSize(engine::Size{view.width, inner});
    // Rebuilt before the rows are filled, as each row is handed these marks; clearing first drops
    // those of the former record.
    item_effects.clear();
    rank::mergeEffects(item_effects, holiday_vo);
    // Hides every row, and the loop shows again those that have a tier. After a change from six
    // tiers to four, the last two rows stay hidden for later use.
    clearItem();
    for (size_t i = 0; i < tiers.size(); ++i) {
        // A row is made only when the list is too short. As i rises by one, a single push is
        // enough to make index i valid.
        if (i >= item_list.size())
            item_list.push_back(ActionRankItem::New(ctrl, scroll_view, holiday_bid));
        ActionRankItem& row = *item_list[i];
        row.setVisible(true);
        row.setPosition({view.width / 2, inner - kNewRankViewRowStep * static_cast<double>(i + 1)});
        row.updateHolidayVo(tiers[i], item_effects, false);
        row.setHolidayBid(holiday_vo->bid);
    }
}

void ActionNewRankView::updateRankData(const Value& rankList) {
    // Anything but a table counts as an empty ranking, so the places still appear, in their
    // default state.
    const int64_t entries = rankList.isTable() ? rankList.size() : 0;
    // A head for every entry kept; the ranking arrives bounded by its row.
    const int64_t count = std::max(rank_list_num, std::min<int64_t>(entries, rankPlaces()));
    left_arrow->setVisible(count > 3);
    right_arrow->setVisible(count > 3);
    const engine::Size view = head_scroll_view->getContentSize();
    // Three heads need 720 and keep the view's width, so nothing scrolls; four need 960 and do.
    head_scroll_view->setInnerContainerSize(
        engine::Size{std::max(view.width, kHeadStep * static_cast<double>(count)), view.height});
    for (int64_t i = 1; i <= count; ++i) {
        // Places count from 1. Indexing a new place inserts an empty pointer, which the test below
        // then fills; a place seen before gives back its head.
        auto& head = rank_heads[i];
        if (!head) {
            head = ActionRankHead::New(head_scroll_view);
            head->getRoot()->setName("rank_head" + std::to_string(i));
            head->setRankNum(i);
            head->setDefaultState();
        }
        head->setVisible(true);
        // The half step centres each head in its slot: place 1 at 120, place 2 at 360, place 4 at
        // 840.
        head->setPosition(kHeadStep * (static_cast<double>(i) - 0.5), kNewRankViewHeadY);
        // Past the last entry the value stays empty, which sends the head to its default state and
        // so wipes a player shown there earlier.
        const Value entry = i <= entries ? rankList[i] : Value();
        if (entry.isTable())
            head->setHeadVo(entry, holiday_bid);
        else
            head->setDefaultState();
    }
    // Heads left from a longer ranking are hidden and kept, ready for when their place is needed
    // again.
    for (auto& [place, head] : rank_heads)
        if (place > count) head->setVisible(false);
}

void ActionNewRankView::updateBtnEffect(const HolidayDetailPtr& record) {
    // An empty keyword, or below an unknown one, leaves the buttons as they are.
    if (!record || record->client_reward.empty()) return;
    const Keyword* k = keywordOf(record->client_reward);
    if (!k) return;
    const double right = top_container->getContentSize().width - 90;
    // Created on first need, so repeated records do not stack buttons on one another or add
    // further listeners.
    if (!rank_btn) {
        rank_keyword_ = k->keyword;
        rank_btn = common::createButton(
            top_container, k->label, right, kBarY + 10, engine::Size{kBtnW, kBtnH},
            common::PathTool::getBtnRes("btn1"), kBtnFont, config::ConfigColor::labelColor(304));
        rank_btn->getRoot()->setName("rank_btn");
        rank_btn->addTouchEventListener(
            common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
                if (t == common::CustomButton::TouchType::ENDED) onRankButton();
            }));
    }
    rank_btn->setBtnLabel(k->label);
    // Made only for a keyword that has tips, and only once.
    if (k->tips != Tips::None && !tips_btn) {
        tips_keyword_ = k->keyword;
        tips_btn = common::createButton(top_container, "", right + 50, kTopH - 30, {},
                                        common::PathTool::getCommonRes("tanhao2"));
        tips_btn->getRoot()->setName("tips_btn");
        tips_btn->addTouchEventListener(
            common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
                if (t == common::CustomButton::TouchType::ENDED) onTipsButton();
            }));
    }
    if (std::string(k->keyword) == "sky_treasure") {
        if (!link_btn) {
            // Stands above the ranking button: its y is 20 + 10 + 54 + 10 = 94, against 30 for the
            // other.
            link_btn = common::createButton(top_container, "前往寻宝", right,
                                            kBarY + 10 + kBtnH + 10, engine::Size{kBtnW, kBtnH},
                                            common::PathTool::getBtnRes("btn1"), kBtnFont,
                                            config::ConfigColor::labelColor(304));
            link_btn->getRoot()->setName("link_btn");
            link_btn->addTouchEventListener(
                common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
                    if (t == common::CustomButton::TouchType::ENDED) onLinkButton();
                }));
        }
        // Set on each record and not just at creation, since either activity may open or close in
        // between.
        link_btn->setVisible(ctrl->isActOpenStatus(kSkyTreasure) ||
                             ctrl->isActOpenStatus(kSkyTreasure2));
    }
}

void ActionNewRankView::onRankButton() {
    const Keyword* k = keywordOf(rank_keyword_);
    // Returns before the panel is closed, so without a known keyword a tap changes nothing.
    if (!k) return;
    // Rank 0 marks the one entry that opens a window of its own, through a link looked up by name;
    // the others pass their number to openLocalRank. The panel closes after either.
    if (k->rank == 0)
        base::FeatureLinks::call("JubaopenModel.openView");
    else
        rank::openLocalRank(k->rank);
    ctrl->closePanel();
}

void ActionNewRankView::onTipsButton() {
    const auto& box = tips_btn->getRoot();
    // The button's own origin in world space, so the box is placed relative to the button.
    const engine::Vec2 at = box->convertToWorldSpace({0, 0});
    // qianghuaRank is the one keyword marked Tips::Intensify, so testing the keyword equals
    // testing the mark.
    if (tips_keyword_ == "qianghuaRank")
        common::CommonTipsManager::getInstance().showIntensifyRankTips(at, Value(kTipsDelay));
    else
        common::CommonTipsManager::getInstance().showCommonTipsII(tipsText(tips_keyword_), at, 18,
                                                                  kTipsDelay);
}

void ActionNewRankView::onLinkButton() {
    // Asked again at the tap, because the activity may have ended since the button was last shown;
    // then the player gets a message and the panel stays open.
    if (ctrl->isActOpenStatus(kSkyTreasure) || ctrl->isActOpenStatus(kSkyTreasure2)) {
        ctrl->openSkyTreasurePanel();
        ctrl->closePanel();
    } else {
        common::message(std::string("天宫寻宝活动尚未开启！"));
    }
}

void ActionNewRankView::setLessTime(int64_t seconds) {
    // The callback holds the page weakly, so a running countdown does not keep it alive; once the
    // page is gone it returns false.
    rank::startCountdown(time_label, seconds, [weak = common::weakSelf(this)](int64_t s) {
        const auto self = weak.lock();
        if (!self) return false;
        self->setTimeFormatString(s);
        return true;
    });
}

void ActionNewRankView::setTimeFormatString(int64_t seconds) {
    // The label's node may have been removed while the countdown still ticks.
    if (!engine::isLive(time_label)) return;
    // At 0 or below the text changes to say that the ranking is settled, which also covers a
    // record arriving with no time left.
    time_label->setString(seconds > 0
                              ? "活动结束剩余时间：" + common::TimeTool::GetTimeFormatDayII(seconds)
                              : std::string("排行活动已结算"));
}

// Only hides. The rows stay in item_list, where updateDataVo finds them again by index.
void ActionNewRankView::clearItem() {
    for (auto& row : item_list)
        row->setVisible(false);
}

void ActionNewRankView::setVisible(bool flag) {
    if (root_wnd) root_wnd->setVisible(flag);
}

void ActionNewRankView::DeleteMe() {
    for (auto& row : item_list)
        row->DeleteMe();
    // Emptied right after the rows are deleted, so the destructor does not call DeleteMe on them a
    // second time.
    item_list.clear();
    onViewDelete();
    // The page gives up its own hold on the buttons and heads before the root that carries them is
    // removed.
    rank_btn.reset();
    tips_btn.reset();
    link_btn.reset();
    rank_heads.clear();
    if (engine::isLive(root_wnd)) root_wnd->removeFromParent();
}

}  // namespace game
