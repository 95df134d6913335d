/*
 * Builds a holiday page that offers the marriage types from the MarryType config at 80 % of their
 * cost, with one card for each type. The page's initView lays out the background and left column.
 * setDataVo then takes a holiday record, refreshes the time line, and shows or creates a card for
 * each config row. A card keeps the record it was given, because its button later reads the NPC to
 * go to from that record's client_reward. Cards are reused between updates: they are hidden first
 * and shown again as rows claim them.
 */
#include "game/action/view/action_discount_wedding.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/money_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/split.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/backpack/source_constants.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// Cells sit 62.2 apart inside a strip 230 wide. The strip is centred in the 293 wide card, so its
// left edge is at (293 - 230) / 2 = 31.5.
constexpr double kCellScale = 0.8, kCellPitch = 62.2, kStripW = 230;
// The first card starts right of the left column. The step of 305 leaves a gap of 12 between cards
// 293 wide.
constexpr double kFirstX = 285, kCardStep = 305, kCardY = 15;
constexpr double kWeddingTimeBarInset = 130;
constexpr double kWeddingRingNameY = 360, kWeddingStripY = 110, kWeddingStripH = 70;
using action_view::kLang;

using action_view::palette;

}  // namespace

// ---- the card

ActionWeddingItem::ActionWeddingItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                     int64_t holiday_bid)
    : ctrl(ctrl), holiday_bid(holiday_bid) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0);
    root->setName("wedding_item");
    // The background, title and cost icon start with an empty path, because their pictures depend
    // on the config row. updateHolidayVo sets them, and repeats the positions given here.
    bg = common::createImage(root, "", WIDTH / 2, HEIGHT / 2);
    bg->setName("bg");
    title = common::createImage(root, "", WIDTH / 2, HEIGHT - 40);
    title->setName("title");
    common::createImage(
        root, common::PathTool::getActionRes(std::string("txt_") + kLang + "_wedding_bazhe"), 0,
        HEIGHT - 90, {0, 0.5});
    common::createLabel(18, palette(302), {}, 30, 400, "婚宴上限人数：", root, 2, {0, 0.5});
    guests = common::createLabel(18, palette(310), {}, 160, 400, "", root, 2, {0, 0.5});
    guests->setName("guests");
    common::createImage(root, common::PathTool::getCommonRes("name_bg"), WIDTH / 2,
                        kWeddingRingNameY)
        ->setName("ring_name_strip");
    ring_name = common::createLabel(18, palette(302), {}, WIDTH / 2, kWeddingRingNameY, "", root, 2,
                                    {0.5, 0.5});
    ring_name->setName("ring_name");
    ring = common::AwardItem::New(root);
    ring->setScale(kCellScale);
    ring->addDefaultTip();
    ring->setPosition(WIDTH / 2 - 30, 270);
    common::createLabel(18, palette(302), {}, 30, 240, "折后费用：", root, 2, {0, 0.5});
    cost_icon = common::createImage(root, "", 130, 240);
    cost_icon->setScale(0.4);
    price = common::createLabel(18, palette(310), {}, 150, 240, "", root, 2, {0, 0.5});
    price->setName("price");
    common::createLabel(18, palette(302), {}, 30, 200, "婚宴奖励：", root, 2, {0, 0.5});
    strip = common::createLayout(root, (WIDTH - kStripW) / 2, kWeddingStripY,
                                 engine::Size{kStripW, kWeddingStripH});
    strip->setName("reward_strip");
    // Nine-sliced so that the picture spans the strip.
    auto strip_bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian10"),
                                               kStripW / 2, kWeddingStripH / 2);
    strip_bg->setContentSize(engine::Size{kStripW, kWeddingStripH});
    strip_bg->setName("reward_strip_bg");
    // The z-order of -1 keeps the picture behind the reward cells, which updateGoodsItem adds to
    // the same strip later.
    strip->addChild(strip_bg, -1);
    btn = common::createButton(root, "置办婚宴", WIDTH / 2, 50, engine::Size{144, 56},
                               common::PathTool::getBtnRes("btn1"), 24, palette(304));
    btn->getRoot()->setName("wedding_btn");
}

std::shared_ptr<ActionWeddingItem> ActionWeddingItem::New(ActionCtrl* ctrl,
                                                          const engine::NodePtr& parent,
                                                          int64_t holiday_bid) {
    // The touch is bound after make_shared has returned, since an object has no shared owner to
    // refer to while its constructor is still running. A card built directly through the
    // constructor would have a button that does nothing.
    auto self = std::make_shared<ActionWeddingItem>(ctrl, parent, holiday_bid);
    self->bindTouch();
    return self;
}

void ActionWeddingItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onButton();
        }));
}

ActionWeddingItem::~ActionWeddingItem() {
    // The cells and the button are released before the root that holds them is taken off its
    // parent. The root is checked for being live first, because the parent window may have been
    // torn down earlier.
    for (const auto& c : rewards)
        c->DeleteMe();
    if (ring) ring->DeleteMe();
    if (btn) btn->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionWeddingItem::updateHolidayVo(const Value& row, const ActionRewardItem::Effects& effects,
                                        const HolidayDetailPtr& record) {
    // The effects have to be stored before updateGoodsItem runs below, as it looks them up by item
    // id. The record is kept for onButton.
    holiday_vo = row;
    item_effects = effects;
    _holiday = record;
    const int64_t ringBid = row["rang_item"].toInt(0);
    // A marriage type without a ring has 0 here, or no value at all, which also reads as 0. The
    // ring cell and its name are then both hidden.
    ring->setVisible(ringBid > 0);
    ring_name->setVisible(ringBid > 0);
    if (ringBid > 0) {
        ring->setData(ringBid, 1);
        if (const Value item = config::ItemTable::get(ringBid); item.isTable()) {
            ring_name->setString(item["name"].toText());
            if (const auto c = config::ConfigColor::quality4BColor(item["quality"].toInt(0)))
                ring_name->setTextColor(*c);
        }
    }
    std::vector<HolidayAim::Item> list;
    // A reward is a pair counted from 1, with the item id at 1 and the amount at 2. Entries that
    // are not tables are skipped, so they leave no gap in the strip.
    if (const Value items = row["reward_item"]; items.isTable())
        for (const Value& p : items.elements())
            if (p.isTable()) list.push_back({p[1].toInt(0), p[2].toInt(0)});
    updateGoodsItem(list);
    // The cost is a pair as well: the first value names the icon picture and the second is the
    // price before the discount.
    const Value cost = row["cost"];
    common::updateImage(cost_icon, common::PathTool::getCommonRes(cost[1].toText()), 130, 240);
    const auto full = cost[2].toNumber();
    // The discounted price is rounded up to a whole amount: 99 gives 79.2 and is shown as 80. This
    // affects the text alone, as the card sends no price anywhere.
    price->setString(
        common::MoneyTool::GetMoneyString(static_cast<int64_t>(std::ceil(full * 0.8))));
    guests->setString(std::to_string(row["role_num"].toInt(0)) + "人");
    // Type 1 picks one set of background, title and button pictures, and any other value picks the
    // second set. The pictures are set again on each update because a reused card may change type.
    const bool ordinary = row["type"].toInt(0) == 1;
    common::updateImage(bg, common::PathTool::getActionRes(ordinary ? "party_bg0" : "party_bg1"),
                        WIDTH / 2, HEIGHT / 2);
    common::updateImage(title, common::PathTool::getActionRes(ordinary ? "pthl" : "hhhl"),
                        WIDTH / 2, HEIGHT - 40);
    btn->setBtnStateImg(common::PathTool::getBtnRes(ordinary ? "btn2" : "btn1"),
                        common::PathTool::getBtnRes(ordinary ? "btn2" : "btn1"));
    // The effect is removed before it is decided anew, so a card that moves to type 1 or loses its
    // ring does not keep the old glow.
    ring->removeItemEffect();
    if (!ordinary && ringBid > 0) ring->addItemEffect("E60542", true);
}

void ActionWeddingItem::updateGoodsItem(const std::vector<HolidayAim::Item>& list) {
    const double n = static_cast<double>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // Cells from earlier updates are reused, and a new one is made when the list is longer
        // than any list shown before.
        if (i >= rewards.size()) {
            auto c = common::AwardItem::New(strip);
            c->setScale(kCellScale);
            c->addDefaultTip();
            rewards.push_back(c);
        }
        const auto& c = rewards[i];
        c->setVisible(true);
        // Centres the row of n cells in the strip. With two rewards the row is 124.4 wide, so the
        // cells start at (230 - 124.4) / 2 = 52.8 and at 115.
        c->setPosition((kStripW - kCellPitch * n) / 2 + kCellPitch * static_cast<double>(i), 0);
        c->setData(list[i].bid, list[i].num);
        c->removeItemEffect();
        // Items without an entry in the effects map get neither glow nor tag. effect_2 doubles as
        // the number in the tag picture's name, so 3 loads the picture ending in "_tag_3".
        if (const auto e = item_effects.find(list[i].bid); e != item_effects.end()) {
            if (e->second.effect_1 > 0) c->addItemEffect("E60542", true);
            if (e->second.effect_2 > 0)
                c->addItemTag(common::PathTool::getActionRes(std::string("txt_") + kLang + "_tag_" +
                                                             std::to_string(e->second.effect_2)));
        }
    }
}

// The holiday names the NPC as "findNpc|<id>": read as text, never run.
void ActionWeddingItem::onButton() {
    if (!_holiday || _holiday->client_reward.empty()) return;
    const std::vector<std::string> parts = common::Split(_holiday->client_reward, "|");
    if (parts.size() < 2 || parts[0] != "findNpc") return;
    int64_t npc = 0;
    const std::string& t = parts[1];
    // The text after the bar must be a number from start to end. For "findNpc|12a" parsing stops
    // at the "a", and since that is not the end of the text the tap is ignored. Empty text and
    // numbers too big for 64 bits are turned away by the error code.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), npc);
    if (ec != std::errc() || end != t.data() + t.size()) return;
    // The id is already in a local variable, so nothing of the card is read once the other panels
    // are told to close.
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    SourceConstants::findToTargetNpc(Value(npc));
}

void ActionWeddingItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}
void ActionWeddingItem::setPosition(const engine::Vec2& p) {
    if (root) root->setPosition(p);
}

// ---- the page

void ActionDiscountWedding::registerPanelTypes() {
    // Ties the panel type numbers to a factory for this page, so the code that opens a panel by
    // type needs no knowledge of the class.
    for (const int64_t type : kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionDiscountWedding>(ctrl, area, bid, s);
        });
}

ActionDiscountWedding::ActionDiscountWedding(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                             int64_t holiday_bid,
                                             std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionDiscountWedding::~ActionDiscountWedding() {
    // A virtual call made in a destructor runs this class's own version, so the cards go first and
    // the base part follows.
    DeleteMe();
}

void ActionDiscountWedding::initView() {
    // The page fills its parent window and falls back to the default size when that window is no
    // longer live.
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    root_wnd = root;
    common::createImage(root, common::PathTool::getActionRes("action_page_bg"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getCommonRes("shade_top"), size.width / 2,
                        size.height, {0.5, 1});
    common::createImage(root, common::PathTool::getCommonRes("shade_bottom"), size.width / 2, 0,
                        {0.5, 0});
    // The left column: title, remaining time, rules.
    action_title = common::createImage(root, "", 20, size.height - 20, {0, 1});
    action_title->setName("action_title");
    // The time caption is the label of a section title bar.
    common::createImage(root, common::PathTool::getCommonRes("title_bg"), 10,
                        size.height - kWeddingTimeBarInset, {0, 0.5})
        ->setName("time_title_bar");
    time_desc_label =
        common::createLabel(18, palette(302), {}, 20, size.height - kWeddingTimeBarInset,
                            "活动剩余时间：", root, 2, {0, 0.5});
    time_desc_label->setName("time_desc_label");
    time_label = common::createLabel(18, palette(310), {}, 0, 0, "", root, 2, {0, 0.5});
    time_label->setName("time_label");
    // The value label is created at 0, 0 and gets its real place here, next to the caption.
    common::appendToTarget(time_desc_label, time_label);
    wedding_rules = common::createRichLabel(18, 302, {0, 1}, {20, size.height - 160}, 0, 0, 256);
    wedding_rules->setName("wedding_rules");
    root->addChild(wedding_rules);
    // Without a summary for this holiday the title picture and the rules stay empty, and the rest
    // of the page is still built.
    if (const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid)) {
        common::updateImage(
            action_title,
            common::PathTool::getActionRes(std::string("txt_") + kLang + "_title2_" + s->title2),
            20, size.height - 20, {0, 1});
        wedding_rules->setString(s->rule_str);
    }
}

void ActionDiscountWedding::setDataVo(const HolidayDetailPtr& record, bool) {
    // initView must have run first: the labels used below exist once root_wnd does.
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    // The time line as the page base keeps it; this page has no top part for its keywords.
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    // A time text from the summary takes precedence over the countdown. Its caption is shorter
    // than the one set in initView, so the value has to be placed against it again.
    if (s && !s->time_str.empty()) {
        time_desc_label->setString("活动时间：");
        common::appendToTarget(time_desc_label, time_label);
        time_label->setString(s->time_str);
    } else {
        setLessTime(record->remain_sec);
    }
    item_effects.clear();
    // When the record lists an item twice, the later entry wins.
    for (const HolidayDetail::ItemEffect& e : record->item_effect_list)
        item_effects[e.bid] = e;
    // Hiding all cards before the config is read means that surplus cards stay hidden when there
    // are fewer rows than last time, and that none show when the table is missing.
    clearItem();
    const Value types = base::Config::get("MarryType");
    if (!types.isTable()) return;
    size_t i = 0;
    for (const Value& row : types.elements()) {
        // A skipped row does not advance i, so the visible cards stay side by side.
        if (!row.isTable()) continue;
        if (i >= item_list.size())
            item_list.push_back(ActionWeddingItem::New(ctrl, root_wnd, holiday_bid));
        auto& card = *item_list[i];
        card.setVisible(true);
        // Cards run from left to right at 285, 590, 895 and so on.
        card.setPosition({kFirstX + kCardStep * static_cast<double>(i), kCardY});
        card.updateHolidayVo(row, item_effects, record);
        ++i;
    }
}

void ActionDiscountWedding::clearItem() {
    for (const auto& c : item_list)
        c->setVisible(false);
}

void ActionDiscountWedding::DeleteMe() {
    // The cards are dropped before the base class cleans up, so their destructors can still take
    // their nodes off a page that exists. A second call finds the list empty.
    item_list.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
