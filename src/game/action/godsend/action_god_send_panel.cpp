/*
 * Shows the couple ranking, the player's rank, the rewards and one action button for holidays 5076
 * and 95076. loadCallBack builds the nodes, binds two global events and then asks the controller
 * for the record; the event that answers leads to setData. setData stores the record's states and
 * picks the button picture together with btnState, and onButton acts on that btnState. Ranking
 * cells stay in rows from one record to the next, keyed by rank, so an update refills them instead
 * of building the list anew. closeCallBack drops cells, rewards, bindings and button.
 */
#include "game/action/godsend/action_god_send_panel.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/holiday_util_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_tools.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_item.h"
#include "game/backpack/source_constants.h"

namespace game {

using engine::Value;

namespace {

// The ranking box's header bar, the stage's title and the reward box.
constexpr double kHeaderW = 520, kHeaderH = 38;
constexpr double kStageTitleY = 400;
constexpr double kRewardW = 358, kRewardH = 102;
// Caption and x position are used twice, when the labels are built and again by setLessTime, so
// both places agree on where the countdown stands.
constexpr const char* kTimeCaption = "活动剩余时间：";
constexpr double kTimeX = 175;

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

// Both ids share this window, and the event handlers use this test to ignore every other holiday.
bool isGodSend(int64_t bid) {
    return bid == 5076 || bid == 95076;
}

}  // namespace

// ---- the ranking row

ActionGodSendCell::ActionGodSendCell(const engine::NodePtr& parent, int64_t r) : rank(r) {
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT});
    root->setName("rank_" + std::to_string(r));
    if (r % 2 == 0)
        common::createImage(root, common::PathTool::getCommonRes("bg_y_2"), WIDTH / 2, HEIGHT / 2);
    // The first three ranks get a medal picture named from the rank, so rank 2 loads "r2"; from
    // rank 4 on the number itself is drawn at the same spot.
    if (r >= 1 && r <= 3) {
        std::string medal = std::to_string(r);
        medal.insert(0, 1, 'r');
        common::createImage(root, common::PathTool::getRankRes(medal), 50, HEIGHT / 2);
    } else {
        common::createLabel(24, palette(302), {}, 50, HEIGHT / 2, std::to_string(r), root, 2,
                            {0.5, 0.5});
    }
    common::createImage(root, common::PathTool::getActionRes("love"), 320, HEIGHT / 2);
    // The left name is anchored at its right edge and the right name at its left edge, 15 to
    // either side of the heart at 320. Names of any length therefore grow away from the heart and
    // never across it.
    leftName = common::createLabel(22, palette(302), {}, 305, HEIGHT / 2, "", root, 2, {1, 0.5});
    leftName->setName("left_name");
    leftSex = common::createImage(root, common::PathTool::getCommonRes("sex_0"), 0, HEIGHT / 2);
    rightName = common::createLabel(22, palette(302), {}, 335, HEIGHT / 2, "", root, 2, {0, 0.5});
    rightName->setName("right_name");
    rightSex = common::createImage(root, common::PathTool::getCommonRes("sex_1"), 0, HEIGHT / 2);
}

// Sex 0 fills the left side, any other value the right. The icon is placed after the text is set,
// because its position follows the label's new width: a left name 100 wide puts its icon at 305 -
// 100 - 20 = 185, a right one at 335 + 100 + 5 = 440.
void ActionGodSendCell::setSpouse(int64_t sex, const Value& entry) {
    if (sex == 0) {
        leftName->setString(
            common::transformNameByServ(entry["name"].toText(), entry["srv_id"].toText()));
        leftSex->setPositionX(leftName->getPositionX() - leftName->getContentSize().width - 20);
    } else {
        rightName->setString(entry["name"].toText());
        rightSex->setPositionX(rightName->getPositionX() + rightName->getContentSize().width + 5);
    }
}

void ActionGodSendCell::clear() {
    leftName->setString("");
    rightName->setString("");
}

void ActionGodSendCell::setPosition(const engine::Vec2& p) {
    root->setPosition(p);
}

// ---- the window

ActionGodSendPanel::ActionGodSendPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

void ActionGodSendPanel::createRootWnd() {
    frame = festival::buildMirroredFrame(common::PathTool::getActionRes("action_godsend_bg"),
                                         kHalfPanel, "天赐良缘");
    root_wnd = frame.layer;
    open_actionUi = frame.panel;
    // The flourish and its mirror flank the title plate.
    const auto& plate = frame.title;
    // Without a title plate there is nothing to place the flourishes against; the window and its
    // content are already set by then and work without them.
    if (!plate) return;
    const engine::Size plateSize = festival::artSize(plate, festival::kTitlePlateFallback);
    const engine::Vec2 at = plate->getPosition();
    const std::string flourish = common::PathTool::getActionRes("action_godsend_huawen");
    common::createImage(frame.panel, flourish, at.x - plateSize.width / 2 - kFlourishGap,
                        at.y + plateSize.height / 2, {1, 0.5})
        ->setName("frame_flourish");
    // The mirror keeps the right-edge anchor of the first flourish. Scaling x by -1 flips the
    // picture about that anchor, so it reaches outward to the right of the plate instead of back
    // over it.
    auto mirrored =
        common::createImage(frame.panel, flourish, at.x + plateSize.width / 2 + kFlourishGap,
                            at.y + plateSize.height / 2, {1, 0.5});
    mirrored->setScaleX(-1);
    mirrored->setName("frame_flourish_mirror");
}

// closeCallBack empties evts_, so this loop has work left just when the window goes away without
// having been closed.
ActionGodSendPanel::~ActionGodSendPanel() {
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
}

void ActionGodSendPanel::loadCallBack() {
    // 95076 is asked for when it is open and 5076 is not. With both open, or neither, the request
    // is for 5076.
    const int64_t asked = !ctrl->isOpenActivity(5076) && ctrl->isOpenActivity(95076) ? 95076 : 5076;
    rows.clear();
    rankState = myRank = bid = weddingState = btnState = 0;
    // The frame is a member of this window, so its callbacks hold the window weakly; a strong
    // pointer kept in them could stop the window from ever being freed.
    festival::bindOwnFrame(
        frame,
        [weak = common::weakSelf(this)] {
            const auto self = weak.lock();
            return self && self->need_close;
        },
        common::bindAlive(this, [this] { close(); }));
    const auto panel = frame.content;
    const engine::Size size = panel->getContentSize();
    common::createImage(panel, common::PathTool::getActionRes("action_godsend_title"),
                        size.width / 2, size.height - 70);
    feast_label = common::createRichLabel(24, 309, {0.5, 0.5}, {size.width / 2, size.height - 110},
                                          0, 0, 666);
    feast_label->setName("feast_label");
    panel->addChild(feast_label);
    time_desc_label = common::createLabel(19, palette(302), {}, 40, size.height - 150, kTimeCaption,
                                          panel, 2, {0, 0.5});
    time_label = common::createLabel(21, palette(310), {}, kTimeX, size.height - 150, "", panel, 2,
                                     {0, 0.5});
    time_label->setName("time_label");
    common::createLabel(19, palette(302), {}, 40, size.height - 180, "活动内容：", panel, 2,
                        {0, 0.5});
    rule_label =
        common::createLabel(21, palette(309), {}, 135, size.height - 180, "", panel, 2, {0, 0.5});
    rule_label->setName("rule_label");
    auto box = common::createLayout(panel, 30, 30, engine::Size{kListW, 330});
    common::createSizedImage(box, common::PathTool::getCommonRes("bg_y_1"), {kListW, 330},
                             kListW / 2, 165)
        ->setName("rank_box");
    auto header =
        common::createScale9Sprite(common::PathTool::getCommonRes("bg_y_titel1"), kListW / 2, 310);
    header->setContentSize({kHeaderW, kHeaderH});
    header->setName("rank_header");
    box->addChild(header);
    common::createLabel(20, palette(55), {}, 50, 310, "排名", box, 2, {0.5, 0.5});
    common::createLabel(20, palette(302), {}, 320, 310, "夫妻名", box, 2, {0.5, 0.5});
    list = common::createScrollView(kListW, kListH, 0, 45, box);
    list->setName("rank_list");
    list->setBounceEnabled(false);
    common::createLabel(19, palette(301), {}, 20, 20, "当前排名:", box, 2, {0, 0.5});
    rank_label = common::createLabel(21, palette(310), {}, 110, 20, "", box, 2, {0, 0.5});
    rank_label->setName("my_rank");
    common::createImage(panel, common::PathTool::getActionRes("action_godsend_di"),
                        size.width - 220, 330);
    common::createImage(panel, common::PathTool::getActionRes("title_godsend"), size.width - 220,
                        kStageTitleY)
        ->setName("stage_title");
    // These literals repeat kRewardW and kRewardH, which the band, the backing and the centring in
    // setData rely on. Change them together.
    rewardBox = common::createLayout(panel, size.width - 400, 150, engine::Size{358, 102});
    rewardBox->setName("reward_box");
    band.create(rewardBox, 0, 0, engine::Size{kRewardW, kRewardH});
    auto rewardBack = common::createScale9Sprite(common::PathTool::getCommonRes("bg_hd_jianbian"),
                                                 kRewardW / 2, kRewardH / 2);
    rewardBack->setContentSize({kRewardW, kRewardH});
    rewardBack->setName("reward_bg");
    // The negative order puts the backing behind the reward cells of the band, which was created
    // before it.
    rewardBox->addChild(rewardBack, -1);
    common::createImage(rewardBox, common::PathTool::getTxtRes("txt_cn_actionreward"), kRewardW / 2,
                        kRewardH + 12)
        ->setName("reward_caption");
    // The button starts without a picture label; setButton supplies it once a record has told
    // which state applies.
    btn = common::createButton(panel, "", size.width - 220, 80, {},
                               common::PathTool::getActionRes("fest_btn"), 24);
    btn->getRoot()->setName("action_btn");
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onButton();
        }));
    const auto help = common::createButton(panel, "", size.width - 30, size.height - 30, {},
                                           common::PathTool::getCommonRes("tanhao2"));
    help->setScale(0.8);
    // This listener captures nothing from the window, so unlike the action button's it needs no
    // alive binding.
    help->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(
            config::tipsConstant("wedding_feast_tips"), b->convertToWorldSpace({0, 0}));
    });
    auto& bus = services::GlobalEvent::getInstance();
    evts_.push_back(bus.Bind(ActionConstants::GET_SINGLE_HOLIDAY,
                             common::bindAlive(this, [this](const services::EventArgs& a) {
                                 if (a.empty() || !isGodSend(a[0].toInt())) return;
                                 // The id is stored before the record is looked up, since onButton
                                 // later claims under the id the event named, not the one asked
                                 // for when the window opened.
                                 bid = a[0].toInt();
                                 if (const HolidayDetailPtr r =
                                         ctrl->getData().getSingleHolidayByBid(bid))
                                     setData(r);
                             })));
    // A successful claim switches the button to its claimed look at once, without waiting for a
    // new record. State 3 has no action in onButton.
    evts_.push_back(bus.Bind(ActionConstants::GET_REWARD_SUCCESS,
                             common::bindAlive(this, [this](const services::EventArgs& a) {
                                 if (!a.empty() && isGodSend(a[0].toInt()))
                                     setButton("recharge_ylq", 3, true);
                             })));
    // The request goes out last, so the labels, list and event bindings already exist when the
    // answer arrives.
    ctrl->sender16603(asked);
}

// Picture and btnState change together here so that a tap does what the button shows. After
// closeCallBack btn is null and the call does nothing.
void ActionGodSendPanel::setButton(const char* image, int64_t state, bool grey) {
    if (!btn) return;
    btnState = state;
    btn->setImageLabel(common::PathTool::getTxtRes(image));
    btn->setGrayAndUnClick(grey);
}

void ActionGodSendPanel::setLessTime(int64_t seconds) {
    festival::eventEndCountdown(time_label, time_desc_label, seconds, {kTimeCaption, kTimeX});
}

void ActionGodSendPanel::setData(const HolidayDetailPtr& record) {
    // A record can arrive when the window's nodes are already gone; time_label stands for all of
    // them in this check.
    if (!record || !engine::isLive(time_label)) return;
    setLessTime(record->remain_sec);
    rule_label->setString(record->client_reward);
    // A record without aims leaves rank, button and rewards as they were, while the time, the rule
    // text and the ranking are still refreshed.
    if (!record->aim_list.empty()) {
        const HolidayAim& aim = record->aim_list.front();
        // The aim's numbers are read by position: 0 is the player's rank, 1 the count of feasts
        // held, 2 the wedding state. A list too short for a position yields nullopt, so each
        // reader chooses its own fallback.
        const auto at = [&aim](size_t i) -> std::optional<int64_t> {
            if (i < aim.int_args.size()) return aim.int_args[i].val;
            return std::nullopt;
        };
        // A missing rank counts as 0, and 0 is shown as not ranked.
        myRank = at(0).value_or(0);
        rank_label->setString(myRank == 0 ? std::string("未上榜") : std::to_string(myRank));
        feast_label->setString("今日全平台已有<div fontcolor=#00ff00>" +
                               std::to_string(at(1).value_or(0)) + "</div>对仙侣举办豪华婚宴");
        rankState = aim.status;
        // Unlike the other two numbers, a missing wedding state keeps the value of the record
        // before.
        if (const auto w = at(2)) weddingState = *w;
        // The wedding state matters just while rankState is 0: 0 offers the way to the feast, 1
        // the explanation. rankState 1 makes the reward claimable and 2 marks it claimed. Any
        // other combination leaves the button unchanged.
        if (rankState == 0 && weddingState == 0)
            setButton("jbhy", 0, false);
        else if (rankState == 0 && weddingState == 1)
            setButton("wsb", 1, false);
        else if (rankState == 1)
            setButton("lingqu", 2, false);
        else if (rankState == 2)
            setButton("recharge_ylq", 3, true);
        for (const auto& c : rewards)
            c->DeleteMe();
        rewards.clear();
        const std::vector<HolidayAim::Item> items =
            kit::shownItems(aim.item_list, "wedding rewards");
        const double n = static_cast<double>(items.size());
        // Cells are 84 apart with 6 spare at each end. Three cells need 84 * 3 + 12 = 264 and fit
        // the 358 wide box, so the row is centred from x0 = 6 + (358 - 252) / 2 = 59. Once the
        // band scrolls, the row starts at 6.
        const bool scrolls = band.lay(84 * n + 12);
        const double x0 = scrolls ? 6 : 6 + (kRewardW - 84 * n) / 2;
        for (size_t i = 0; i < items.size(); ++i) {
            auto cell = common::AwardItem::New(band.view());
            cell->setScale(0.85);
            cell->addDefaultTip();
            cell->setData(items[i].bid, items[i].num);
            cell->setPosition(x0 + 84 * static_cast<double>(i), 15);
            rewards.push_back(cell);
        }
    }
    const Value& ranks = record->rank_list;
    const int64_t m = ranks.isTable() ? ranks.size() : 0;
    // Each couple takes two entries, one per spouse, so 20 entries make 10 rows and a height of
    // 400. Ten entries would need just 200, and the height stays at kListH so that the rows still
    // begin at the top of the list.
    const double inner = std::max(static_cast<double>(m / 2) * ActionGodSendCell::HEIGHT, kListH);
    list->setInnerContainerSize({kListW, inner});
    // Every row is laid out again from the top: a rank this record names is filled in place,
    // with no spouse of the record before, and a rank it does not name leaves the list.
    std::set<int64_t> named;
    for (int64_t i = 1; i <= m; ++i) {
        // The table counts from 1. An entry without "val" reads as rank 0 and is dropped by the
        // range check below.
        const Value& e = ranks[i];
        const int64_t r = e["val"].toInt(0);
        // A rank outside what the list can hold is the server's fault: it gets no row.
        if (r < 1 || r > m) continue;
        auto& row = rows[r];
        if (!row) row = std::make_unique<ActionGodSendCell>(list->getInnerContainer(), r);
        // insert succeeds for the first spouse of a rank in this record, which is when old names
        // are wiped. The second spouse finds the rank already named, so the first one's name
        // survives.
        if (named.insert(r).second) row->clear();
        // y runs upward, so rank 1 gets the highest place: with a height of 400 it stands at 360
        // and rank 10 at 0. Kept rows need this too, as the height may differ from the last
        // record's.
        row->setPosition({4, inner - ActionGodSendCell::HEIGHT * static_cast<double>(r)});
        row->setSpouse(e["sex"].toInt(0), e);
    }
    for (auto it = rows.begin(); it != rows.end();) {
        if (named.contains(it->first)) {
            ++it;
            continue;
        }
        // The node is taken out of the list before the cell is erased; erasing alone would drop
        // the cell's pointer but not detach the node. erase returns the next entry, which keeps
        // the loop's iterator valid.
        common::doRemoveFromParent(it->second->getRoot());
        it = rows.erase(it);
    }
}

// Acts on the state last set by setButton. State 0 closes the window and leads to the feast's NPC,
// 1 explains in a message and leaves the window open, 2 closes and claims, and 3 does nothing.
void ActionGodSendPanel::onButton() {
    switch (btnState) {
        case 0:
            close();
            SourceConstants::findToTargetNpc(Value(50000));
            break;
        case 1:
            common::message(config::weddingFeastButtonText());
            break;
        case 2: {
            // Falls back to 5076 when no holiday event has supplied an id yet.
            const int64_t claim = bid != 0 ? bid : 5076;
            close();
            ctrl->sender16604(claim, 1, 1);
            break;
        }
        default:
            break;
    }
}

// A window closed with the reward still marked claimable by the last record sets off particles on
// the activity icon, if that icon exists.
void ActionGodSendPanel::closeCallBack() {
    if (rankState == 1)
        if (const auto icon = ActivityCtrl::getInstance().getActivityItem("godsend"))
            icon->createParticle();
    rows.clear();
    for (const auto& c : rewards)
        c->DeleteMe();
    rewards.clear();
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
    // Emptied so that the destructor does not unbind the same handles again.
    evts_.clear();
    if (btn) btn->DeleteMe();
    btn.reset();
}

}  // namespace game
