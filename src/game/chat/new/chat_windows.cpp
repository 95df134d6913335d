/*
 * Owns the chat windows and passes calls on to them. Each window is built when first needed; the
 * main and the private one are then kept, while the setting, gang record and reference views are
 * dropped when closed from here. Calls that only ask, move or close work on what exists and do
 * nothing, or give an empty answer, when there is no window. The owner itself is made on first use
 * and removed by the director's reset.
 */
#include "game/chat/new/chat_windows.h"

#include "engine/core/director.h"
#include "engine/core/value.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_copy.h"
#include "game/chat/new/chat_gang_record_panel.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_private_panel.h"
#include "game/chat/new/chat_setting_panel.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_fate_stone_ui.h"
#include "game/chat/ref/ref_goods_ui.h"
#include "game/chat/ref/ref_task_pages.h"
#include "game/chat/ref/ref_view.h"

namespace game {

namespace {

using engine::Value;

// One holder serves getInstance, hasInstance and the reset hook, so hasInstance can look without
// creating anything.
std::unique_ptr<ChatWindows>& slot() {
    static std::unique_ptr<ChatWindows> instance;
    return instance;
}

}  // namespace

ChatWindows::ChatWindows(Key) {
    makeFactories();
}

ChatWindows::~ChatWindows() = default;

ChatWindows& ChatWindows::getInstance() {
    auto& s = slot();
    if (!s) {
        // The static registers the hook once for the run. After a reset the slot is empty, and the
        // next call builds a new instance without adding a second hook.
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("ChatWindows", [] { slot().reset(); });
            return true;
        }();
        (void)hooked;
        s = std::make_unique<ChatWindows>(Key{});
    }
    return *s;
}

bool ChatWindows::hasInstance() {
    return slot() != nullptr;
}

ChatPanel& ChatWindows::getChatPanel() {
    if (!chat_) chat_ = ChatPanel::New(ChatCtrl::getInstance());
    return *chat_;
}

ChatPrivatePanel& ChatWindows::getPrivatePanel() {
    if (!private_) private_ = std::make_shared<ChatPrivatePanel>(ChatCtrl::getInstance());
    return *private_;
}

void ChatWindows::makeFactories() {
    // The factories capture nothing of this object, so they stay usable after a reset; the next
    // instance sets them again.
    ChatMgr::setCopyPopupFactory([] { return ChatCopy::New(); });
    using Member = RefGoodsUI::Member;
    // One page class serves four names, told apart by its member. The member is copied into the
    // capture under a new name because C++17 does not let a lambda capture a structured binding
    // directly.
    for (const auto& [name, member] :
         {std::pair{"goods", Member::Goods}, std::pair{"artifact", Member::Artifact},
          std::pair{"mingge", Member::Mingge}, std::pair{"rune", Member::Rune}})
        RefView::setPageFactory(name, [m = member] { return RefGoodsUI::New(m); });
    RefView::setPageFactory("fatestone", [] { return RefFateStoneUi::New(); });
    RefView::setPageFactory("mission", [] { return RefMissionUI::New(); });
    RefView::setPageFactory("achieve", [] { return RefAchieveUi::New(); });
    RefView::setPageFactory("partner", [] { return RefPartnerUI::New(); });
}

void ChatWindows::openChatPanel(int64_t channel, bool keepTabs, const Value& subArg) {
    ChatPanel& panel = getChatPanel();
    // On an open panel keepTabs leaves everything as it is, and channel and subArg go unused. On a
    // closed one it makes no difference: the channel is set first, so that open() already finds
    // it.
    if (panel.isOpen()) {
        if (!keepTabs) {
            panel.setChannel(channel, subArg);
            panel.switchCrossChannel();
        }
    } else {
        panel.setChannel(channel, subArg);
        panel.open();
    }
}

void ChatWindows::openChatChannel(int64_t channel, bool recommend) {
    ChatPanel& panel = getChatPanel();
    // Opening comes first here, the reverse of openChatPanel, so openChannel works on a panel that
    // has been opened.
    if (!panel.isOpen()) panel.open();
    panel.openChannel(channel, recommend);
}

void ChatWindows::slideChatOut() {
    if (chat_) chat_->playMoveAct(false);
}

bool ChatWindows::isChatOpen() const {
    return chat_ && chat_->isOpen();
}

engine::NodePtr ChatWindows::chatRoot() const {
    return chat_ ? chat_->root() : nullptr;
}

std::optional<int64_t> ChatWindows::chatChannel() const {
    return chat_ ? std::optional<int64_t>(chat_->channel()) : std::nullopt;
}

std::string ChatWindows::chatInputText() const {
    return chat_ ? chat_->getEditText() : std::string();
}

void ChatWindows::openPrivatePanel() {
    ChatPrivatePanel& panel = getPrivatePanel();
    // open() creates the title and the list and reads the player's record. initUserData fills the
    // first two and looks up the history with the third, so it must come second.
    panel.open();
    panel.initUserData();
}

bool ChatWindows::isPrivateOpen() const {
    return private_ && private_->isOpen();
}

void ChatWindows::closePrivatePanel() {
    // The object is kept, and the next open uses it again.
    if (private_) private_->close();
}

void ChatWindows::setPrivatePosition(double x, double y) {
    if (!private_ || !private_->getRootWnd()) return;
    const auto& root = private_->getRootWnd();
    // With the anchor at the lower left, x and y give the place of that corner.
    root->setAnchorPoint(0, 0);
    root->setPosition(x, y);
}

void ChatWindows::openSettingPanel(bool show) {
    if (show) {
        if (!setting_) setting_ = std::make_shared<ChatSettingPanel>(ChatCtrl::getInstance());
        setting_->open();
    } else if (setting_) {
        // The window's own close button does not pass through here; setting_ then stays, and the
        // next show opens the same object.
        setting_->close();
        setting_.reset();
    }
}

void ChatWindows::openGangRecordPanel(bool show) {
    if (show) {
        if (!gangRecord_)
            gangRecord_ = std::make_shared<ChatGangRecordPanel>(ChatCtrl::getInstance());
        gangRecord_->open();
    } else if (gangRecord_) {
        gangRecord_->close();
        gangRecord_.reset();
    }
}

void ChatWindows::gangRecordData(const Value& list) {
    // An answer after the window closed is dropped.
    if (gangRecord_ && gangRecord_->isOpen()) gangRecord_->onDataUpdate(list);
}

void ChatWindows::openRefView(const Value& page) {
    if (!ref_) ref_ = std::make_shared<RefView>(RefCtrl::getInstance());
    ref_->open();
    ref_->openFlag(page.isText() ? page.toText() : std::string());
}

void ChatWindows::closeRefView() {
    if (ref_) ref_->close();
    ref_.reset();
}

void ChatWindows::openRefEditUI(bool on) {
    // Without a reference view the request is dropped, not kept for the next one.
    if (ref_) ref_->openEditUI(on);
}

}  // namespace game
