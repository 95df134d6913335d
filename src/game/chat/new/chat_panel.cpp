/*
 * Runs a sliding chat window in which a vertical tab row picks a channel, and the panel either
 * shows that channel's message list or hands over to the friend and mail features through
 * FeatureLinks. Opening rebuilds the tab row and ends in openTagBtn, which hides the previous
 * page, shows the new one and refreshes the prompts around it. channel_, select_index and the two
 * maps stack_tag and stack_pos describe the same selection and have to change together. Typed text
 * goes through onEditBoxTouch to the controller, while incoming messages arrive as global events
 * that redraw the current list only. Closing unbinds those events and starts a tick clock that
 * empties lists and deletes feature pages in stages, until the next open or the destructor removes
 * it.
 */
#include "game/chat/new/chat_panel.h"

#include <algorithm>

#include "base/common_ui.h"
#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tab_bar_button.h"
#include "common/tab_button.h"
#include "common/toasts.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "game/battle/skill_act.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_events.h"
#include "game/chat/chat_help.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/cose_list.h"
#include "game/cross/cross.h"
#include "game/friend/friend_ctrl.h"
#include "game/game_events.h"
#include "game/scene/scene_model.h"
#include "game/team/team_ctrl.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;
using services::GlobalEvent;
namespace Channel = ChatConst::Channel;
using TouchType = engine::Widget::TouchEventType;

// Positions are in the panel's own units, before root_ is scaled by SCALE_RATE. Those named for
// the top are measured downwards and get subtracted from the panel height, so they hold for any
// extraHeight.
constexpr double kTabX = 10;
constexpr double kTabSpace = 16;
constexpr double kAreaX = 150;
constexpr double kAreaY = 10;
constexpr double kTopGap = 50;
// The top row spans the window: the input from the left edge, the send button at the right.
constexpr double kTopX = 10;
constexpr double kSendX = 520;
constexpr double kTabsTop = 100;
// Leftward distance a touch on the background must exceed to close the panel: a drag from x 700 to
// 380 covers 320 and closes it, one that stops at 450 covers 250 and does not.
constexpr double kSwipeOut = 300;
// In either of these two scenes the tab row offers the Scene channel, and the Cross channel is
// then left out even if cross chat is open.
constexpr int64_t kSceneA = 30006;
constexpr int64_t kSceneB = 30007;
// Guild positions from 1 up to and including this one get the record button; 0, which also stands
// in for an absent position, does not.
constexpr int64_t kLowestOfficer = 3;
// The release clock is added and removed by this name, so open, addClock and the destructor can
// cancel it without consulting clock_id.
constexpr const char* kClockName = "chat_panel_release";

const auto& consts() {
    return common::GlobalConstants::getInstance();
}

// World has no tab of its own and is shown under Multi, so a request for World must be mapped
// before stack_pos is searched. Sending goes the opposite way: onEditBoxTouch turns Multi back
// into World.
int64_t normal(int64_t channel) {
    return channel == Channel::World ? Channel::Multi : channel;
}

// Friend and Mail are absent because other features draw those pages; showCoseList then creates no
// list for them.
bool hasList(int64_t channel) {
    return channel == Channel::Team || channel == Channel::Gang || channel == Channel::Multi ||
           channel == Channel::Event || channel == Channel::Cross || channel == Channel::Scene;
}

// Converts the controller's history to the Value records CoseList takes, keeping the order. An
// empty history gives an empty vector.
std::vector<Value> asRecords(const ChatCtrl::History& history) {
    std::vector<Value> out;
    out.reserve(history.size());
    for (const ChatVo& vo : history)
        out.push_back(vo.toValue());
    return out;
}

}  // namespace

std::shared_ptr<ChatPanel> ChatPanel::New(ChatCtrl& ctrl) {
    // The widgets must exist before the events are bound, since handlers use chat_input and others
    // rely on the lists and root_ without checking that build has run.
    auto panel = std::make_shared<ChatPanel>(ctrl);
    panel->build();
    panel->bindEvents();
    return panel;
}

// Starts on Multi, so an open without a prior setChannel lands on the general tab.
ChatPanel::ChatPanel(ChatCtrl& owner) : ctrl(owner), channel_(Channel::Multi) {}

ChatPanel::~ChatPanel() {
    // Handlers and the clock go first, so neither can call into the panel while its lists and
    // nodes are being taken down.
    unbindEvents();
    services::GlobalTimeTicket::getInstance().remove(kClockName);
    for (auto& [_, list] : channelList)
        list->reset();
    if (root_) root_->removeFromParent();
}

double ChatPanel::extraHeight() const {
    // A rate of zero or less counts as 1, which avoids the division by zero and gives no extra
    // height.
    const double rate = consts().SCALE_RATE > 0 ? consts().SCALE_RATE : 1;
    // The height that scaling takes away is added back here. At a rate of 0.8 the panel is built
    // 1.25 times the design height, and 1.25 * 0.8 fills the design height again; a rate above 1
    // gives a negative result and shorter lists.
    return kDesignHeight / rate - kDesignHeight;
}

void ChatPanel::build() {
    const double height = kDesignHeight + extraHeight();
    root_ = engine::Layout::create();
    root_->setName("chat_panel");
    root_->setContentSize(kWidth, height);
    root_->setScale(consts().SCALE_RATE);
    // The same x as the hidden end of the slide in playMoveAct. The two formulas must stay equal,
    // or the first slide starts with a jump.
    root_->setPosition(consts().SCREEN_X - kWidth * consts().SCALE_RATE - 100, -2);
    root_->setVisible(false);
    auto& views = services::ViewManager::getInstance();
    views.addToLayerByTag(root_, services::ViewMgrTag::UI_TAG);
    views.noteOpened(root_);

    // The background takes the window's touches; a swipe to the left slides it out.
    auto bg = engine::ImageView::create(common::PathTool::getBgRes("bg_54"));
    bg->setName("background");
    common::sizeImage(*bg, {kWidth, height});
    bg->setAnchorPoint(0, 0);
    bg->setTouchEnabled(true);
    bg->addTouchEventListener(common::bindAlive(this, [this](engine::Widget* w, TouchType t) {
        // ENDED and CANCELED are judged alike, so a swipe counts however the touch finishes.
        if (t != TouchType::ENDED && t != TouchType::CANCELED) return;
        if (w->getTouchBeganPosition().x - w->getTouchEndPosition().x > kSwipeOut)
            playMoveAct(false);
    }));
    root_->addChild(bg);

    auto handle = engine::ImageView::create(common::PathTool::getChatRes("chat_shrink"));
    handle->setName("handle");
    handle->setAnchorPoint(0, 0.5);
    handle->setPosition(kWidth - 5, height / 2);
    handle->setTouchEnabled(true);
    handle->addTouchEventListener(common::bindAlive(this, [this](engine::Widget* w, TouchType t) {
        if (t == TouchType::MOVED) return;  // still pressed
        // Any outcome other than BEGAN restores the scale, so a canceled press does not leave the
        // handle enlarged; only a proper release closes the panel.
        w->setScale(t == TouchType::BEGAN ? 1.1 : 1);
        if (t == TouchType::ENDED) playMoveAct(false);
    }));
    root_->addChild(handle);

    tab_bar = common::TabBarButton::New(root_, common::TabSelectBarDirection::vertical, kTabSpace,
                                        nullptr, common::bindAlive(this, [this](int index) {
                                            // The selected tab again changes nothing.
                                            if (select_index != index) openTagBtn(index);
                                        }));
    tab_bar->setAnchorPoint(0, 1);
    tab_bar->setPosition(kTabX, height - kTabsTop);
    tab_bar->getRoot()->setName("tabs");

    // This tag identifies the input in shared events: the check named mine in bindEvents compares
    // against the same text, so both must change together.
    chat_input = ChatInput::New("chatPanel");
    chat_input->root()->setPosition(kTopX, height - kTopGap);
    chat_input->setInputFunc(common::bindAlive(this, &ChatPanel::onEditBoxTouch));
    chat_input->setVoiceFunc(common::bindAlive(this, [this](engine::Widget* button, TouchType t) {
        // Voice recorded on Multi, Friend or Event goes to World, as these have no channel of
        // their own to receive it here. Team, Gang, Cross and Scene keep theirs.
        const int64_t ch = (channel_ == Channel::Multi || channel_ == Channel::Friend ||
                            channel_ == Channel::Event)
                               ? Channel::World
                               : channel_;
        if (button)
            ChatHelp::RecordTouched(
                std::static_pointer_cast<engine::Widget>(button->shared_from_this()), t, ch);
    }));
    root_->addChild(chat_input->root());

    send_btn = common::createButton(root_, "发送", kSendX, height - kTopGap, engine::Size{110, 56},
                                    common::PathTool::getBtnRes("btn1"), 24);
    send_btn->getRoot()->setName("send_btn");
    buildDressUp();
    send_btn->addTouchEventListener(common::bindAlive(this, [this](engine::Button*, TouchType t) {
        if (t == TouchType::ENDED) onSendButton();
    }));
}

// ---------------------------------------------------------------- events

void ChatPanel::bindEvents() {
    // Makes repeated calls harmless. New binds once and open calls this again, so without the
    // check the first open would register each handler twice.
    if (!bindings_.empty()) return;
    auto& bus = GlobalEvent::getInstance();
    // Registers one handler and keeps its handle, which is what lets unbindEvents undo the whole
    // set. A handler bound directly on the bus would outlive close.
    const auto on = [&](const char* event, services::GlobalEvent::Fn fn) {
        bindings_.push_back(bus.Bind(event, common::bindAlive(this, std::move(fn))));
    };
    // True when the argument at the given place names this panel's input. The size check comes
    // first, so a short argument list is simply not ours.
    const auto mine = [](const services::EventArgs& a, size_t at) {
        return a.size() > at && a[at].toText() == "chatPanel";
    };
    on(FriendContants::UPDATE_COUNT, [this](const services::EventArgs&) { updateCount(); });
    on(EventId::CHAT_UDMSG_WORLD, [this](const services::EventArgs&) { updateCoseList(); });
    on(EventId::CHAT_UDMSG_ASSETS, [this](const services::EventArgs&) { updateCoseList(); });
    on(EventId::CHAT_SELECT_WORD, [this](const services::EventArgs& a) {
        // A chosen word replaces the whole input, whereas a chosen face further down is appended.
        // Both are ignored while the private chat is open.
        if (!ctrl.isPrivateOpen() && !a.empty()) chat_input->setInputText(a[0].toText());
    });
    on(EventId::CHAT_CLEAR_INPUT,
       [this](const services::EventArgs&) { chat_input->setInputText(""); });
    on(EventId::CHAT_BACKSPACE, [this, mine](const services::EventArgs& a) {
        if (mine(a, 0)) chat_input->backspace();
    });
    on(EventId::CHAT_SELECT_FACE, [this, mine](const services::EventArgs& a) {
        // The tag sits at place 1 here, so a match also proves that a[0], the face text, exists.
        if (mine(a, 1) && !ctrl.isPrivateOpen())
            chat_input->setInputText(chat_input->getInputText() + a[0].toText());
    });
    on(EventId::CHAT_QUICK_SEND, [this, mine](const services::EventArgs& a) {
        if (mine(a, 0) && !ctrl.isPrivateOpen()) onEditBoxTouch();
    });
    on(ChatEvent::Voice_Translate_Panel, [this](const services::EventArgs&) {
        for (auto& [_, list] : channelList)
            list->adjustItemPos();
    });
    on(GuildEvents::JOIN_GUILD_SUCCESS, [this](const services::EventArgs&) { analyseGang(); });
    on(GuildEvents::EXIT_GUILD_SUCCESS, [this](const services::EventArgs&) { analyseGang(); });
    on(SceneEvent::SCENE_CHANGE, [this](const services::EventArgs&) {
        // Events are already bound between New and the first open. A scene change in that time
        // needs no work, because open rebuilds the tab row anyway.
        if (is_open) switchCrossChannel();
    });
    on(FriendContants::FRIEND_QUERY_RESULT,
       [this](const services::EventArgs& a) { showFindFriends(true, a.empty() ? Value() : a[0]); });
    on(FriendContants::FRIEND_APPLY,
       [this](const services::EventArgs& a) { onApply(a.empty() ? Value() : a[0]); });
    on(AnswerConstants::LuckyAnswerData,
       [this](const services::EventArgs& a) { onLuckyDataChange(a.empty() ? 0 : a[0].toInt(0)); });
}

void ChatPanel::unbindEvents() {
    auto& bus = GlobalEvent::getInstance();
    // Emptying the list afterwards matters as much as unbinding: bindEvents does nothing while it
    // still holds handles.
    for (const auto handle : bindings_)
        bus.UnBind(handle);
    bindings_.clear();
}

// ---------------------------------------------------------------- opening and closing

void ChatPanel::setChannel(int64_t channel, const Value& subArg) {
    // Only stores the choice. open picks up channel_ through switchCrossChannel, and openTagBtn
    // hands sub_arg to the friend page, so this belongs before open.
    channel_ = normal(channel);
    sub_arg = subArg;
}

// Can be called on an open panel: the slide is skipped, but the tabs, counts and prompts are still
// refreshed. The counts must come after switchCrossChannel, which discards the red dots along with
// the old tab buttons.
void ChatPanel::open() {
    if (!is_open) {
        is_open = true;
        playMoveAct(true);
    }
    switchCrossChannel();
    root_->setVisible(true);
    // Stops a release begun by the last close, so lists are not emptied while the player looks at
    // them.
    services::GlobalTimeTicket::getInstance().remove(kClockName);
    bindEvents();
    updateCount();
    analyseTishi();
    base::CommonUI::setCommonUIZOrder(root_);
    checkLuckyAnswer();
}

// Runs at the end of the slide out, called by playMoveAct's callback. Messages that arrive while
// closed are not drawn; showCoseList reads the stored history again on the next open.
void ChatPanel::close() {
    ChatMgr::getInstance().showReportUI(false);
    root_->setVisible(false);
    is_open = false;
    unbindEvents();
    for (auto& [_, list] : channelList)
        list->SetEnabled(false);
    // The flags tell whether the page has been opened since it was last deleted, so a feature the
    // player did not visit is not called.
    if (mailPage_) FeatureLinks::call("MailListUI.SetEnabled", {Value(false)});
    if (friendPage_) FeatureLinks::call("FriendView.SetEnabled", {Value(false)});
    addClock();
}

void ChatPanel::showPanel(bool show) {
    // Changes visibility alone; is_open, the bindings and the release clock stay as they are. Use
    // open and close for the full transition.
    root_->setVisible(show);
}

void ChatPanel::playMoveAct(bool show) {
    // A request made during a slide is dropped, not queued.
    if (moving) return;
    root_->stopAllActions();
    GlobalEvent::getInstance().Fire(EventId::CHAT_MAIN_ENABLE, {Value(!show)});
    const double hidden = consts().SCREEN_X - kWidth * consts().SCALE_RATE - 100;
    const double shown = consts().SCREEN_X - 1;
    // Cleared only by the callback at the end of the sequence. Stopping root_'s actions elsewhere
    // in mid-slide would leave it set, and later slides would be refused.
    moving = true;
    // In: eases out from the hidden x to the shown one; out: accelerates back to the hidden x.
    const engine::FiniteActionPtr move =
        SkillAct::addMoveTo(kSlideSeconds, shown - hidden, {shown, -2}, show);
    root_->runAction(engine::Sequence::create(
        {move, engine::CallFunc::create(common::bindAlive(this, [this, show] {
             moving = false;
             // Closing waits for the end of the slide, so the page stays drawn on its way out.
             if (!show) close();
             if (show && commendShown_) FeatureLinks::call("FriendRecommend.judgeLead");
         }))}));
}

std::string ChatPanel::getEditText() const {
    return chat_input->getInputText();
}

// ---------------------------------------------------------------- tabs

std::vector<ChatPanel::Tab> ChatPanel::tabRow() {
    // The order here is the order on screen, and positions count from 1. In one of the two special
    // scenes the row is Friend 1, Gang 2, Team 3, Multi 4, Scene 5, Event 6, Mail 7; with neither
    // Scene nor Cross, Event is 5 and Mail 6.
    std::vector<Tab> row = {{"好友", Channel::Friend},
                            {"帮会", Channel::Gang},
                            {"队伍", Channel::Team},
                            {"综合", Channel::Multi}};
    const int64_t scene = SceneModel::getInstance().getSceneId();
    if (scene == kSceneA || scene == kSceneB) {
        row.push_back({"场景", Channel::Scene});
    } else if (CrossModel::getInstance().isChatOpen()) {
        row.push_back({"跨服", Channel::Cross});
    }
    row.push_back({"事件", Channel::Event});
    row.push_back({"邮件", Channel::Mail});
    return row;
}

void ChatPanel::switchCrossChannel() {
    // The row depends on the current scene and on cross chat, so it is rebuilt in full and both
    // lookup maps with it. Stale entries would send a tab press to the wrong channel.
    tabArray_ = tabRow();
    stack_tag.clear();
    stack_pos.clear();
    auto entries = std::make_shared<std::vector<common::TabBarEntry>>();
    for (size_t i = 0; i < tabArray_.size(); ++i) {
        // The tab bar's indices start at 1, so the loop index is shifted before it enters either
        // map.
        const int index = static_cast<int>(i) + 1;
        stack_tag[index] = tabArray_[i].channel;
        stack_pos[tabArray_[i].channel] = index;
        common::TabBarEntry entry;
        entry.select_path = common::PathTool::getBtnRes("btn30_select");
        entry.unselect_path = common::PathTool::getBtnRes("btn30_unselect");
        entry.label = tabArray_[i].label;
        entry.name = Value(tabArray_[i].label);
        entries->push_back(std::move(entry));
    }
    tab_bar->setTabArray(entries, true);
    tab_bar->setTitleSize(24);
    tab_bar->setIconVisible(false);
    // Dots and arrows are children of the tab buttons just replaced. Forgetting them makes setDot
    // and showArrowBtn create new ones on the new buttons.
    dots_.clear();
    arrows_.clear();
    select_index.reset();
    // Tries to keep the player's channel across the rebuild; if its tab is gone, for example Scene
    // after leaving the scene, openChannel leaves nothing selected.
    openChannel(channel_);
}

void ChatPanel::openChannel(int64_t channel, bool showCommend) {
    channel_ = normal(channel);
    const auto pos = stack_pos.find(channel_);
    // With select_index empty, onEditBoxTouch refuses to send, so text cannot go to a channel that
    // has no tab.
    if (pos == stack_pos.end()) {
        // No tab for it in this row: nothing is shown until the player picks one.
        select_index.reset();
        for (auto& [_, list] : channelList)
            list->SetEnabled(false);
        return;
    }
    tab_bar->setSelectByIndex(pos->second, true);
    openTagBtn(pos->second);
    // Has to follow openTagBtn, which begins by hiding the recommendations. They appear on
    // request, or on their own while the guide reports a make-friends job.
    if (channel_ == Channel::Friend &&
        (showCommend || FeatureLinks::call("GuiderCtrl.isMakeFriendsJob").truthy()))
        showCommendUI(true);
}

// Does the actual switch. Everything belonging to the former page is hidden first, then the new
// page is shown, then the controls around it are adjusted. An index outside the row is ignored and
// changes nothing.
void ChatPanel::openTagBtn(int index) {
    const auto it = stack_tag.find(index);
    if (it == stack_tag.end()) return;
    select_index = index;
    channel_ = it->second;
    GlobalEvent::getInstance().Fire(FriendContants::CLOSE_OTHER);
    showCommendUI(false);
    showFindFriends(false);
    showApplyList(false);
    ctrl.setLastChannel(channel_);
    showArrowBtn();
    if (channel_ == Channel::Gang) ctrl._new_from_gang = false;
    if (channel_ == Channel::Team) ctrl._new_from_team = false;
    analyseTishi();

    // Once set, the flag stays until the release clock deletes the page, so each later switch
    // tells the mail page whether it is the visible one.
    mailPage_ = mailPage_ || channel_ == Channel::Mail;
    if (mailPage_) FeatureLinks::call("MailListUI.SetEnabled", {Value(channel_ == Channel::Mail)});
    if (channel_ == Channel::Friend) {
        friendPage_ = true;
        FeatureLinks::call("FriendView.SetEnabled", {Value(true), sub_arg});
        GlobalEvent::getInstance().Fire(FriendContants::REQUEST_LIST);
    } else if (friendPage_) {
        FeatureLinks::call("FriendView.SetEnabled", {Value(false)});
    }
    for (auto& [_, list] : channelList)
        list->SetEnabled(false);
    showCoseList(channel_);
    // Comes before checkFindInput because it may create find_box, whose circle button
    // checkFindInput then shows or hides.
    showFindInput(channel_ == Channel::Friend || channel_ == Channel::Mail);
    checkFindInput();
    analyseGang();
    checkGRecordEnabled();
    // The argument serves one opening only; cleared here, it does not affect the next visit to the
    // friend page.
    sub_arg = Value();
}

void ChatPanel::showArrowBtn() {
    for (auto& [_, arrow] : arrows_)
        arrow->setVisible(false);
    if (!select_index) return;
    // One arrow per channel, created on first selection and afterwards only shown or hidden. It
    // hangs on the tab button, at the middle of its right edge.
    auto& arrow = arrows_[channel_];
    if (!arrow) {
        const auto tab = tab_bar->getBtnByIndex(*select_index);
        if (!tab) return;
        const engine::Size size = tab->getSize();
        arrow = common::createImage(tab->getRoot(), common::PathTool::getBtnRes("btn_jiantou5"),
                                    size.width, size.height / 2, {0, 0.5});
        arrow->setName("arrow");
    }
    arrow->setVisible(true);
}

// Can be repeated with the same value: a second "on" keeps the existing dot and a second "off"
// finds nothing to remove. A channel without a tab in the current row gets no dot.
void ChatPanel::setDot(int64_t channel, bool on) {
    auto& dot = dots_[channel];
    if (!on) {
        if (dot) dot->removeFromParent();
        dot.reset();
        return;
    }
    if (dot) return;
    const auto pos = stack_pos.find(channel);
    if (pos == stack_pos.end()) return;
    const auto tab = tab_bar->getBtnByIndex(pos->second);
    if (!tab) return;
    const engine::Size size = tab->getSize();
    dot = common::createImage(tab->getRoot(), common::PathTool::getCommonRes("tishi"),
                              size.width - 10, size.height - 10);
    dot->setName("tishi");
}

void ChatPanel::analyseTishi() {
    // A dot means unread lines on a tab the player is not viewing. The gang dot also needs a
    // guild, so leaving one removes it at the next call.
    setDot(Channel::Gang, ctrl._new_from_gang && channel_ != Channel::Gang &&
                              common::GameData::getInstance().isHasGuild());
    setDot(Channel::Team, ctrl._new_from_team && channel_ != Channel::Team);
    // Viewing the channel counts as reading it. Without this reset the dot would come back as soon
    // as the player moved to another tab.
    if (channel_ == Channel::Gang) ctrl._new_from_gang = false;
    if (channel_ == Channel::Team) ctrl._new_from_team = false;
}

namespace {

// The circle button carries a red dot while the circle has a photo tip for the player.
void refreshCircleDot(const engine::NodePtr& findBox) {
    if (!findBox) return;
    // The button and its dot are found by node name, so these names must match the ones given in
    // showFindInput and below.
    const auto circle = findBox->getChildByName("circle_btn");
    if (!circle) return;
    const bool tip = FeatureLinks::call("CircleCtrl.isTakePicTips").truthy();
    const auto dot = circle->getChildByName("tishi");
    if (!tip) {
        if (dot) dot->removeFromParent();
        return;
    }
    if (dot) return;
    const engine::Size size = circle->getContentSize();
    common::createImage(circle, common::PathTool::getCommonRes("tishi"), size.width - 10,
                        size.height - 10)
        ->setName("tishi");
}

}  // namespace

void ChatPanel::updateCount() {
    // The friend dot covers three things: the two friend counters added together, and the circle's
    // photo tip, which alone is enough to light it.
    const int64_t friends =
        FriendCtrl::getInstance().allPriCount() + FriendCtrl::getInstance().appCount();
    setDot(Channel::Friend, friends > 0 || FeatureLinks::call("CircleCtrl.isTakePicTips").truthy());
    setDot(Channel::Mail, FeatureLinks::call("MailCtrl.mailCount").toInt(0) > 0);
    refreshCircleDot(find_box);
}

// ---------------------------------------------------------------- lists

CoseList* ChatPanel::list(int64_t channel) const {
    const auto it = channelList.find(channel);
    return it == channelList.end() ? nullptr : it->second.get();
}

void ChatPanel::showCoseList(int64_t channel) {
    // For Friend and Mail this returns early, before a map entry is made, so channelList holds
    // only channels that own a list.
    if (!hasList(channel)) return;
    auto& list = channelList[channel];
    if (!list) {
        // Lists are made on the first visit and kept in channelList. A new one has the full
        // height; checkLuckyAnswer at the end shortens the general list if a question is pending,
        // so it must run after this.
        list = CoseList::create({kListWidth, kListHeight + extraHeight()});
        list->setName("cose_list_" + std::to_string(channel));
        list->setPosition(kAreaX, kAreaY);
        root_->addChild(list);
    }
    list->SetEnabled(true);
    if (ctrl.hasHistories()) list->createMsg(asRecords(ctrl.getChannelData(channel)), channel);
    checkLuckyAnswer();
}

void ChatPanel::updateCoseList() {
    CoseList* current = list(channel_);
    // Only the visible list that already holds this channel is redrawn. Hidden ones lose nothing,
    // since showCoseList loads their history when they are shown.
    if (!current || !current->isSame(channel_) || !current->isVisible()) return;
    current->initData(asRecords(ctrl.getChannelData(channel_)));
    current->updateMsg();
}

// ---------------------------------------------------------------- release clock

void ChatPanel::addClock() {
    auto& tickets = services::GlobalTimeTicket::getInstance();
    // Removing by name first keeps a single clock running, and the tick count restarts from zero
    // with it.
    tickets.remove(kClockName);
    clock_ticks = 0;
    clock_id =
        tickets.add(common::bindAlive(this, &ChatPanel::onClockTick), 1, kReleaseTicks, kClockName);
}

// Frees content step by step while the panel stays closed. The lists remain in channelList after
// reset and are filled again by showCoseList; reopening after 12 ticks, say, finds the friend page
// deleted and the gang list emptied, but the others intact.
void ChatPanel::onClockTick() {
    ++clock_ticks;
    const auto empty = [this](int64_t channel) {
        if (CoseList* l = list(channel)) l->reset();
    };
    switch (clock_ticks) {
        case 5:
            if (friendPage_) FeatureLinks::call("FriendView.DeleteMe");
            // With the flag down, close and disableSocialPages leave the deleted page alone until
            // openTagBtn enables it again.
            friendPage_ = false;
            break;
        case 10:
            empty(Channel::Gang);
            break;
        case 20:
            empty(Channel::Event);
            break;
        case 30:
            empty(Channel::Multi);
            break;
        case 40:
            empty(Channel::Team);
            break;
        case 50:
            if (mailPage_) FeatureLinks::call("MailListUI.DeleteMe");
            mailPage_ = false;
            break;
        case 60:
            // A row offers at most one of these two, but both lists can exist if the player
            // changed scenes, so both are emptied.
            empty(Channel::Cross);
            empty(Channel::Scene);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- sending

void ChatPanel::onSendButton() {
    // The button has two roles, matching the label set by checkFindInput: on Mail and on the
    // friend sub-pages it leads back to the friend page, elsewhere it sends.
    if (channel_ == Channel::Mail) {
        openChannel(Channel::Friend);
    } else if (channel_ == Channel::Friend) {
        // Reopening the tab hides the search, application and recommendation pages. openChannel
        // would bring the recommendations straight back while the make-friends job lasts. The
        // fallback 1 is Friend's place in tabRow.
        openTagBtn(stack_pos.count(Channel::Friend) ? stack_pos[Channel::Friend] : 1);
    } else {
        onEditBoxTouch();
    }
}

// Shared by the send button, the input itself and the quick-send event, so the channel checks live
// here and not in the callers.
void ChatPanel::onEditBoxTouch() {
    if (!select_index || channel_ == Channel::Friend || channel_ == Channel::Mail) return;
    if (channel_ == Channel::Event) {
        common::message(std::string("事件频道不能发言"));
        return;
    }
    const std::optional<std::string> checked = chat_input->takeCheckedText();
    // No value means there is nothing to send, and the method ends without touching the channel.
    if (!checked) return;
    const std::string& text = *checked;
    int64_t number = 0;
    switch (channel_) {
        case Channel::Multi:
            // The general tab gathers messages but is not a target itself; what is typed there
            // goes out on World.
            number = Channel::World;
            break;
        case Channel::Scene:
            number = Channel::Scene;
            break;
        case Channel::Cross:
            number = Channel::Cross;
            break;
        case Channel::Gang:
            if (!common::GameData::getInstance().isHasGuild()) {
                common::message(std::string("加入帮会即可在此频道发言"));
                return;
            }
            number = Channel::Gang;
            break;
        case Channel::Team:
            // Without a team nothing is sent; the player gets a prompt line in the team channel
            // instead.
            if (!TeamCtrl::getInstance().isMyselfOnTeam()) {
                pushTeamLead();
                return;
            }
            number = Channel::Team;
            break;
        default:
            return;
    }
    // World text is first offered to the quiz. If the quiz takes it as an answer, it is not sent
    // as chat and the input is cleared.
    if (number == Channel::World &&
        FeatureLinks::call("AnswerCtrl.autoAnswerOnChat", {Value(text)}).truthy()) {
        chat_input->setInputText("");
        return;
    }
    // A refused send keeps the player's text (cleaned) for another try.
    chat_input->setInputText(ctrl.sendChatMsg(number, 0, text) ? std::string() : text);
}

// ---------------------------------------------------------------- tab prompts

void ChatPanel::showFindInput(bool show) {
    // The search box is built on first use and then only toggled. It occupies the same row as the
    // chat input, so exactly one of the two is visible after this call.
    if (show && !find_box) {
        find_box = engine::Layout::create();
        find_box->setName("find_box");
        // The box is 63 high, so lowering it by 31, about half, puts its middle on the line at
        // height - kTopGap. The circle button at y 31 lands exactly on that line.
        find_box->setPosition(kTopX, root_->getContentSize().height - kTopGap - 31);
        auto box = engine::EditBox::create({428, 63}, common::PathTool::getBgRes("bg_53"));
        box->setName("find_edit");
        // Hangs from its corner: the icon, the hint and the circle button are placed on it.
        box->setAnchorPoint(0, 0);
        box->setFontSize(22);
        box->setMaxLength(10);
        find_box->addChild(box);
        auto icon =
            common::createImage(find_box, common::PathTool::getCommonRes("search_icon"), 35, 31);
        icon->setName("find_icon");
        auto hint = common::createLabel(22, {}, {}, 60, 20, std::string("点击查找好友"), find_box);
        hint->setName("find_hint");
        // The handler holds the hint and icon weakly, so it does not keep them alive, and it
        // checks each before use.
        box->registerScriptEditBoxHandler(
            common::bindAlive(this, [this, hint = std::weak_ptr<engine::Node>(hint),
                                     icon = std::weak_ptr<engine::Node>(icon)](
                                        const std::string& event, engine::EditBox* sender) {
                // Any event but "return" hides the hint and icon to make way for typing; "return"
                // shows them again, which fits because the text is cleared below.
                for (const auto& shown : {hint.lock(), icon.lock()})
                    if (shown) shown->setVisible(event == "return");
                if (event != "return") return;
                const std::string text = sender->getText();
                if (text.empty()) {
                    // Confirming an empty search offers recommendations instead of sending a query
                    // without a name.
                    showCommendUI(true);
                } else {
                    // The answer comes back later as FRIEND_QUERY_RESULT, whose handler calls
                    // showFindFriends.
                    GlobalEvent::getInstance().Fire(FriendContants::FRIEND_QUERY_FIND,
                                                    {Value(text)});
                }
                sender->setText("");
            }));
        auto circle = common::createButton(find_box, "我的空间", 500, 31, engine::Size{110, 56},
                                           common::PathTool::getBtnRes("btn2"), 22);
        circle->getRoot()->setName("circle_btn");
        circle->addTouchEventListener(common::bindAlive(this, [this](engine::Button*, TouchType t) {
            if (t != TouchType::ENDED) return;
            playMoveAct(false);
            FeatureLinks::call("CircleCtrl.openMyCirclePanel", {Value(true)});
        }));
        root_->addChild(find_box);
        refreshCircleDot(find_box);
    }
    if (find_box) find_box->setVisible(show);
    chat_input->root()->setVisible(!show);
}

void ChatPanel::checkFindInput() {
    // Send and circle buttons sit at nearly the same x, so one of them gives way. On the bare
    // friend page the circle button shows; with a sub-page open, or on Mail, the send button shows
    // as the way back; on chat tabs it sends.
    const bool social = channel_ == Channel::Friend || channel_ == Channel::Mail;
    // The friend page itself has no send button; the mail page offers the way back.
    const bool page = commendShown_ || (find_page && find_page->isVisible()) ||
                      (apply_page && apply_page->isVisible());
    const bool friendPage = channel_ == Channel::Friend && !page;
    send_btn->setVisible(!friendPage);
    send_btn->setBtnLabel(social ? "返回好友" : "发送");
    if (find_box)
        if (const auto circle = find_box->getChildByName("circle_btn"))
            circle->setVisible(friendPage);
}

// Keeps the join prompt in step with guild membership. It runs on each tab switch and on joining
// or leaving a guild, so it must cope with being repeated in either state.
void ChatPanel::analyseGang() {
    const bool prompt = channel_ == Channel::Gang && !common::GameData::getInstance().isHasGuild();
    if (!prompt) {
        if (join_gang) join_gang->removeFromParent();
        join_gang.reset();
        return;
    }
    // Old guild lines are dropped from both the controller and the list; clearing only the list
    // would let the history refill it on the next visit.
    ctrl.clearChatLog(Channel::Gang);
    if (CoseList* gang = list(Channel::Gang)) {
        gang->reset();
        gang->showMonkey(false);
    }
    if (join_gang) return;
    join_gang = engine::Node::create();
    join_gang->setName("join_gang");
    // Centre of the list area. The vertical centre includes extraHeight, so the prompt stays in
    // the middle on taller layouts.
    const double midX = kAreaX + kListWidth / 2;
    const double midY = kAreaY + (kListHeight + extraHeight()) / 2;
    common::createLabel(24, {}, {}, midX, midY + 40, std::string("您还没有加入帮会"), join_gang, 2,
                        {0.5, 0.5});
    auto button =
        common::createButton(join_gang, "加入帮会", midX, midY - 20, engine::Size{144, 56},
                             common::PathTool::getBtnRes("btn1"), 24);
    button->getRoot()->setName("join_btn");
    // Captures nothing from the panel, so unlike the other listeners it needs no bindAlive.
    button->addTouchEventListener([](engine::Button*, TouchType t) {
        if (t == TouchType::ENDED) FeatureLinks::call("GuildCtrl.openPanelByStatus");
    });
    root_->addChild(join_gang);
}

void ChatPanel::checkGRecordEnabled() {
    const auto& data = common::GameData::getInstance();
    const int64_t position = data.getRoleVo()["position"].toInt(0);
    // Needs the Gang tab, a guild and a position from 1 to 3. The button is created the first time
    // all three hold, and from then on only its visibility changes.
    const bool show = channel_ == Channel::Gang && data.isHasGuild() && position >= 1 &&
                      position <= kLowestOfficer;
    if (show && !record_btn) {
        record_btn = common::createImage(root_, common::PathTool::getChatRes("record_icon"),
                                         kWidth - 40, 50);
        record_btn->setName("record_btn");
        record_btn->setTouchEnabled(true);
        common::handleTouchEnded(record_btn, common::bindAlive(this, [this](engine::Widget*) {
                                     ctrl.openGangRecordPanel(true);
                                 }));
    }
    if (record_btn) record_btn->setVisible(show);
}

void ChatPanel::pushTeamLead() {
    // Builds a channel line by hand and passes it to the controller's handler, so the prompt
    // appears among the team messages. The "openTeam" flag travels with the record.
    Value line = Value::table();
    line.set("len", Value(0));
    line.set("channel", Value(Channel::Team));
    line.set("role_list", Value::table());
    const std::string text = "请先创建或加入队伍! <img src='" +
                             common::PathTool::getCommonRes("tanhao2") + "' scale='0.7' />";
    line.set("msg", Value(text));
    line.set("flag", Value("openTeam"));
    ctrl.handle12761(line);
}

// ---------------------------------------------------------------- social pages

engine::ScrollViewPtr ChatPanel::socialScroll(const char* name) {
    auto page = engine::ScrollView::create();
    page->setName(name);
    page->setDirection(engine::ScrollView::Direction::VERTICAL);
    page->setBounceEnabled(true);
    page->setContentSize(kPageWidth, kPageHeight + extraHeight());
    // Starts with nothing to scroll: the inner size equals the page. Callers enlarge it once they
    // know their row count.
    page->setInnerContainerSize({kPageWidth, kPageHeight + extraHeight()});
    page->setPosition(kAreaX, kAreaY);
    root_->addChild(page);
    return page;
}

void ChatPanel::disableSocialPages() {
    // Each call is guarded by its flag, so a feature page that is not in use is left alone.
    if (friendPage_) FeatureLinks::call("FriendView.SetEnabled", {Value(false)});
    if (mailPage_) FeatureLinks::call("MailListUI.SetEnabled", {Value(false)});
}

// Moves the selection to Friend without going through openTagBtn, which would hide the very page
// the caller is about to show. It does nothing if Friend is already current or has no tab.
void ChatPanel::selectFriendTabOnly() {
    const auto pos = stack_pos.find(Channel::Friend);
    if (pos == stack_pos.end() || channel_ == Channel::Friend) return;
    tab_bar->setSelectByIndex(pos->second, true);
    select_index = pos->second;
    channel_ = Channel::Friend;
    showArrowBtn();
    showFindInput(true);
}

namespace {

// A row of the search-result or application page, made by the friend feature.
engine::NodePtr friendRow(int64_t kind, const Value& record, std::function<void()> done = {}) {
    Value callback;
    // Without a callback the row receives an empty Value, which is the case for search results.
    if (done)
        callback = Value::object(std::make_shared<const std::function<void()>>(std::move(done)));
    return FeatureLinks::call("FriendItemEx.New", {Value(kind), record, callback})
        .toObject<engine::Node>();
}

double rowsHeight(size_t n) {
    // Rows are 90 high with gaps of 2 between them and none after the last: one row gives 90,
    // three give 270 + 4 = 274. Zero is handled apart because n - 1 would wrap around in an
    // unsigned type.
    return n == 0 ? 0 : static_cast<double>(n) * 90 + static_cast<double>(n - 1) * 2;
}

// The lower edge of row n (from 1) of a page laid out from the top of that height.
double rowY(double height, size_t n) {
    // In a page 600 high, row 1 starts at 510 and row 2 at 600 - 182 = 418, leaving the gap of 2
    // below row 1.
    return height - rowsHeight(n);
}

}  // namespace

// Hiding only changes visibility and returns at once, which lets the three social pages hide one
// another without endless calls. Showing works from Friend or Mail only; a result that arrives on
// another tab is dropped.
void ChatPanel::showFindFriends(bool show, const Value& list) {
    if (!show) {
        if (find_page) find_page->setVisible(false);
        return;
    }
    if (channel_ != Channel::Friend && channel_ != Channel::Mail) return;
    disableSocialPages();
    selectFriendTabOnly();
    showApplyList(false);
    showCommendUI(false);
    if (!find_page) find_page = socialScroll("find_page");
    // Cancels rows of an earlier result that are still waiting for their delay; otherwise they
    // would be added to the page after it was cleared.
    find_page->stopAllActions();
    find_page->removeAllChildren();
    find_page->setVisible(true);
    // Anything but a table counts as no matches and shows an empty page.
    const size_t n = list.isTable() ? static_cast<size_t>(list.size()) : 0;
    // Never lower than the page, so a few rows start at its top edge and not part way down.
    const double height = std::max(kPageHeight + extraHeight(), rowsHeight(n));
    find_page->setInnerContainerSize({kPageWidth, height});
    for (size_t i = 1; i <= n; ++i) {
        const Value record = list[static_cast<int64_t>(i)];
        // Spreads row creation over time: row 1 has no delay, row 4 waits 30/60, half a second.
        // The height is captured with each row so that all are placed by the same layout.
        common::delayRun(find_page, static_cast<double>(i - 1) * 10 / 60,
                         common::bindAlive(this, [this, record, i, height] {
                             if (engine::NodePtr row = friendRow(3, record)) {
                                 row->setPosition(0, rowY(height, i));
                                 find_page->addChild(row);
                             }
                         }));
    }
    checkFindInput();
}

void ChatPanel::onApply(const Value& list) {
    if (list.isTable())
        for (int64_t i = 1; i <= list.size(); ++i) {
            const Value& record = list[i];
            // A record without a numeric rid cannot be compared or answered, so it does not enter
            // the queue.
            if (!record["rid"].isNumber()) continue;
            // A request is identified by rid and srv_id together, since the same rid can appear
            // with different srv_id values. Only the waiting queue is compared.
            const bool known =
                std::any_of(requestList.begin(), requestList.end(), [&](const Value& r) {
                    return r["rid"].toInt() == record["rid"].toInt() &&
                           r["srv_id"].toText() == record["srv_id"].toText();
                });
            if (!known) requestList.push_back(record);
        }
    // On another tab the records stay in requestList and no page is shown.
    if (channel_ == Channel::Friend) showApplyList(true);
}

void ChatPanel::showApplyList(bool show) {
    if (!show) {
        if (apply_page) apply_page->setVisible(false);
        return;
    }
    if (channel_ != Channel::Friend) return;
    disableSocialPages();
    showFindFriends(false);
    if (!apply_page) apply_page = socialScroll("apply_page");
    // Stops a chain of applyStep calls left from an earlier showing; a second chain beside the new
    // one would draw from the same queue.
    apply_page->stopAllActions();
    apply_page->removeAllChildren();
    applyRows_.clear();
    apply_page->setVisible(true);
    // Sized from the queue before applyStep starts to consume it, so there is room for each
    // waiting record from the beginning.
    apply_page->setInnerContainerSize(
        {kPageWidth, std::max(kPageHeight + extraHeight(), rowsHeight(requestList.size()))});
    common::delayRun(apply_page, 1.0 / 60, common::bindAlive(this, [this] { applyStep(); }));
    checkFindInput();
}

// Takes one record off the queue, adds its row and schedules itself again until the queue is
// empty, so a long list does not build all its rows in one go.
void ChatPanel::applyStep() {
    if (!apply_page || requestList.empty()) return;
    const Value record = requestList.front();
    requestList.erase(requestList.begin());
    // An unusable record is dropped without leaving a gap, because the next position comes from
    // applyRows_ and not from a running record number.
    if (record["rid"].isNumber() && record["srv_id"].isText()) {
        engine::NodePtr row;
        // The callback has to hide its own row, which does not exist until friendRow returns, so
        // it gets a holder that is filled afterwards. The pointer is weak, so the row is not kept
        // alive by its own callback.
        auto holder = std::make_shared<std::weak_ptr<engine::Node>>();
        row = friendRow(5, record, common::bindAlive(this, [this, holder] {
                            if (auto r = holder->lock()) r->setVisible(false);
                            checkApplyList();
                        }));
        if (row) {
            *holder = row;
            const double height = apply_page->getInnerContainerSize().height;
            row->setPosition(0, rowY(height, applyRows_.size() + 1));
            apply_page->addChild(row);
            applyRows_.push_back(row);
        }
    }
    if (!requestList.empty())
        common::delayRun(apply_page, 1.0 / 60, common::bindAlive(this, [this] { applyStep(); }));
}

// Closes the gaps after an application is dealt with. If the second of three rows is hidden, the
// third moves to slot 2, its lower edge 182 below the top.
void ChatPanel::checkApplyList() {
    if (!apply_page) return;
    std::vector<engine::NodePtr> shown;
    for (const auto& row : applyRows_)
        if (row->isVisible()) shown.push_back(row);
    const double height = std::max(kPageHeight + extraHeight(), rowsHeight(shown.size()));
    apply_page->setInnerContainerSize({kPageWidth, height});
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->setPosition(0, rowY(height, i + 1));
    // With no visible row left the page has served its purpose, and opening Friend hides it.
    if (shown.empty()) openChannel(Channel::Friend);
}

void ChatPanel::showCommendUI(bool show) {
    if (!show) {
        if (commendShown_) FeatureLinks::call("FriendRecommend.close");
        // The close call and this reset go together: the flag decides whether the next showing
        // creates the view again.
        commendShown_ = false;
        return;
    }
    disableSocialPages();
    showFindFriends(false);
    showApplyList(false);
    selectFriendTabOnly();
    // openTagBtn is bypassed here, so a chat list that was visible has to be switched off
    // explicitly.
    for (auto& [_, list] : channelList)
        list->SetEnabled(false);
    // Creates the view and requests its data once per showing; a repeated call while it is open
    // only refreshes the surroundings.
    if (!commendShown_) {
        commendShown_ = true;
        FeatureLinks::call("FriendRecommend.New", {Value(extraHeight()), Value::object(root_)});
        FeatureLinks::call("FriendRecommend.addEvent");
        GlobalEvent::getInstance().Fire(FriendContants::FRIEND_RECOMMEND);
    }
    checkFindInput();
}

// ---------------------------------------------------------------- lucky quiz and dress-up

void ChatPanel::checkLuckyAnswer() {
    // May be null before the first visit to the general tab. The bubble is handled regardless, and
    // each resize of the list is guarded.
    CoseList* general = list(Channel::Multi);
    const double full = kListHeight + extraHeight();
    if (channel_ != Channel::Multi) {
        // On other tabs the bubble is merely hidden. The general list keeps its shortened size,
        // which is still right when the player returns to the same question.
        if (luckyBubble_) luckyBubble_->root()->setVisible(false);
        return;
    }
    const Value question = FeatureLinks::call("AnswerCtrl.getLuckQuestion");
    // No question, or an empty one, ends the display: the bubble is removed and the list gets its
    // full height back.
    if (!question.isText() || question.toText().empty()) {
        if (luckyBubble_) {
            luckyBubble_->root()->removeFromParent();
            luckyBubble_.reset();
            if (general) {
                general->setCoseSize({kListWidth, full});
                general->adjustItemPos();
            }
        }
        return;
    }
    if (!luckyBubble_) {
        luckyBubble_ = std::make_shared<ChatMsg>(425);
        luckyBubble_->root()->setName("lucky_bubble");
        root_->addChild(luckyBubble_->root());
    }
    Value record = Value::table();
    record.set("channel", Value(Channel::LuckyGuess));
    record.set("msg", question);
    luckyBubble_->setData(record);
    luckyBubble_->root()->setVisible(true);
    // Read after setData, because the height depends on the question just set.
    const double bubble = luckyBubble_->height();
    luckyBubble_->root()->setAnchorPoint(0, 1);
    // Anchored at its top left, the bubble fills the upper end of the list area. With a bubble of
    // 80 the list becomes full - 80 high and ends where the bubble begins.
    luckyBubble_->root()->setPosition(kAreaX, kAreaY + full);
    if (general) {
        general->setCoseSize({kListWidth, full - bubble});
        general->adjustItemPos();
    }
}

void ChatPanel::onLuckyDataChange(int64_t state) {
    if (channel_ != Channel::Multi) return;
    // State 1 with a visible bubble needs no rebuild. Any other state asks for the question again,
    // and that either updates the bubble or removes it.
    if (state == 1 && luckyBubble_ && luckyBubble_->root()->isVisible()) return;
    checkLuckyAnswer();
}

void ChatPanel::buildDressUp() {
    dressUp_ = common::createImage(root_, common::PathTool::getChatRes("dress_up"), 60, 60);
    dressUp_->setName("dress_up");
    dressUp_->setTouchEnabled(true);
    common::createLabel(20, {}, {}, 30, -10, std::string("装扮"), dressUp_, 2, {0.5, 0.5});
    // The dot is decided at build time and asked again on a tap, since the answer may have changed
    // in between.
    if (FeatureLinks::call("JewelVipCtrl.isShowRedPoint").truthy()) {
        auto dot = common::createImage(dressUp_, common::PathTool::getCommonRes("tishi"), 50, 50);
        dot->setName("tishi");
    }
    common::handleTouchEnded(
        dressUp_, common::bindAlive(this, [this](engine::Widget*) {
            FeatureLinks::call("CircleCtrl.openShopPanel", {Value(true), Value("Bubble")});
            if (FeatureLinks::call("JewelVipCtrl.isShowRedPoint").truthy()) {
                // The dot is looked up by name because it may not have been created at build time.
                if (const auto dot = dressUp_->getChildByName("tishi")) dot->removeFromParent();
                FeatureLinks::call("JewelVipCtrl.unShowRedPoint");
            }
        }));
}

}  // namespace game
