/*
 * Runs the window for talking with one friend, whose history is read from and written back to the
 * chat data under the player's own ids and the partner's. Opening builds the widgets, reads the
 * player's own record and binds the events; initUserData must follow, since it picks the partner
 * and fills the list. Lines then leave through onEditBoxTouch, and CHAT_UPDATE_SELF redraws the
 * list from getChatContent. user_data is the shared state: while it is not a table there is no
 * partner, and sending, recording and saving are skipped. Closing saves the history and drops the
 * input and the list.
 */
#include "game/chat/new/chat_private_panel.h"

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/common_alert.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/string_format.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_events.h"
#include "game/chat/chat_help.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/cose_list.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/friend/friend.h"

namespace game {

namespace {

using engine::Value;
using services::GlobalEvent;
using TouchType = engine::Widget::TouchEventType;

constexpr int64_t kFromPartner = 2;
constexpr int64_t kTitleColour = 302;  // white

// Gives the design units to add so that the window comes out 725 high after openCallback has
// scaled it. At a rate of 0.8 the result is 725 / 0.8 - 725 = 181.25, and (725 + 181.25) * 0.8 is
// 725 again. A rate of zero or less counts as 1 here, which adds nothing.
double extraHeight() {
    const double rate = common::GlobalConstants::getInstance().SCALE_RATE;
    return ChatPrivatePanel::kDesignHeight / (rate > 0 ? rate : 1) -
           ChatPrivatePanel::kDesignHeight;
}

// The widget takes the touches; it and the shown node grow to 1.1 while pressed.
void pressScale(const std::shared_ptr<engine::Widget>& widget, std::function<void()> onRelease,
                const engine::NodePtr& shown = nullptr) {
    widget->setTouchEnabled(true);
    // The shown node is held weakly: the listener does not keep it alive, and a node already gone
    // is skipped.
    widget->addTouchEventListener(
        [onRelease, shown = std::weak_ptr<engine::Node>(shown)](engine::Widget* w, TouchType t) {
            if (t == TouchType::MOVED) return;  // still pressed
            // An end and a cancel both bring the scale back to 1, but only an end runs the action.
            const double scale = t == TouchType::BEGAN ? 1.1 : 1;
            w->setScale(scale);
            if (const auto node = shown.lock()) node->setScale(scale);
            if (t == TouchType::ENDED) onRelease();
        });
}

}  // namespace

ChatPrivatePanel::ChatPrivatePanel(ChatCtrl& owner) : ctrl(owner), data(owner.getData()) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

ChatPrivatePanel::~ChatPrivatePanel() {
    // After closeView no handles are left, so this loop matters for a window destroyed without
    // being closed.
    for (const auto handle : bindings_)
        GlobalEvent::getInstance().UnBind(handle);
}

void ChatPrivatePanel::createRootWnd() {
    // The extra height goes into the backdrop, the message panel and the list. The top bar and the
    // name strip keep their size and move up by it, while the delete label stays at the bottom.
    const double extra = extraHeight();
    const double height = kDesignHeight + extra;
    auto root = engine::Layout::create();
    root->setName("chat_private_panel");
    root->setContentSize(kWidth, height);
    root_wnd = root;

    auto back = engine::ImageView::create(common::PathTool::getBgRes("bg_54"));
    common::sizeImage(*back, {kWidth, height});
    back->setAnchorPoint(0, 0);
    back->setTouchEnabled(true);
    root->addChild(back);

    auto top = common::createScale9Sprite(common::PathTool::getBgRes("bg_55"), 5, height - 96);
    top->setContentSize(445, 91);
    top->setAnchorPoint(0, 0);
    root->addChild(top);
    chat_input = ChatInput::New("friend");
    chat_input->root()->setPosition(10, height - 50);
    root->addChild(chat_input->root());

    auto panel = common::createScale9Sprite(common::PathTool::getBgRes("bg_57"), 5, 5);
    panel->setContentSize(445, 622 + extra);
    panel->setAnchorPoint(0, 0);
    root->addChild(panel);
    // The strip's top edge meets the panel's: the panel ends at 5 + 622 + extra and the strip
    // starts 43 below that. With no extra it spans 584 to 627.
    auto strip =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_56"), 12, 622 + extra - 43 + 5);
    strip->setName("name_strip");
    strip->setContentSize(430, 43);
    strip->setAnchorPoint(0, 0);
    root->addChild(strip);
    // The title stands in the middle of the strip.
    const engine::Vec2 stripMid = strip->getPosition() + engine::Vec2{430.0 / 2, 43.0 / 2};
    friend_name = common::createRichLabel(20, kTitleColour, {0.5, 0.5}, stripMid, 0, 0, 300);
    friend_name->setName("friend_name");
    root->addChild(friend_name);

    // With no extra the list runs from 70 to 575. That leaves the row of the delete label free
    // below it and keeps it clear of the name strip, which starts at 584.
    cose_list = CoseList::create({428, 505 + extra});
    cose_list->setPosition(14, 70);
    root->addChild(cose_list);

    delete_msg = common::createRichLabel(18, 1, {1, 0.5}, {440, 40});
    delete_msg->setName("delete_msg");
    delete_msg->setString("<div href='' fontcolor=#8eb1ca>删除聊天记录</div>");
    root->addChild(delete_msg);

    auto fold = engine::ImageView::create(common::PathTool::getChatRes("chat_shrink"));
    fold->setName("fold_btn");
    fold->setAnchorPoint(0, 0.5);
    // The anchor is the left middle, placed 5 units inside the right edge, so whatever is wider
    // than that sticks out of the window.
    fold->setPosition(kWidth - 5, height / 2);
    root->addChild(fold);
    pressScale(fold, common::bindAlive(this, &ChatPrivatePanel::close));
}

void ChatPrivatePanel::loadCallback() {
    // The own ids in this record are half of what the history is looked up by, so initContent and
    // getChatContent depend on this having run.
    roleVo = common::GameData::getInstance().getRoleVo();
    chat_input->setInputFunc(common::bindAlive(this, &ChatPrivatePanel::onEditBoxTouch));
    chat_input->setVoiceFunc(common::bindAlive(this, [this](engine::Widget* button, TouchType t) {
        // A voice line needs someone to go to, so without a partner the touch is dropped before
        // any recording call.
        if (!hasPartner() || !button) return;
        Value target = Value::table();
        target.set("srv_id", user_data["srv_id"]);
        target.set("rid", user_data["rid"]);
        ChatHelp::RecordTouched(
            std::static_pointer_cast<engine::Widget>(button->shared_from_this()), t,
            ChatConst::Channel::Friend, target);
    }));
    // A touch area over the label; both grow with the press.
    auto touch = engine::Layout::create();
    touch->setName("delete_area");
    // The label got its text in createRootWnd, so its size can be read here. With the same size,
    // anchor and position the area covers the label.
    touch->setContentSize(delete_msg->getSize());
    touch->setAnchorPoint(1, 0.5);
    touch->setPosition(delete_msg->getPosition());
    root_wnd->addChild(touch);
    // Releasing only brings up the question; the history goes when the alert runs its callback.
    pressScale(touch,
               common::bindAlive(this,
                                 [this] {
                                     common::CommonAlert::showLeftApply(
                                         "确定要删除该好友的所有聊天记录吗?", "取消",
                                         common::bindAlive(this, [this] { deleteHistory(); }),
                                         "删除");
                                 }),
               delete_msg);
    bindEvents();
}

void ChatPrivatePanel::bindEvents() {
    // Handles still held mean the events are bound already. Binding again would run each handler
    // twice per event.
    if (!bindings_.empty()) return;
    auto& bus = GlobalEvent::getInstance();
    // Some of these events carry the name of the input they are meant for. The argument at the
    // given index must be "friend"; a list too short to have one does not match.
    const auto mine = [](const services::EventArgs& a, size_t at) {
        return a.size() > at && a[at].toText() == "friend";
    };
    bindings_.push_back(bus.Bind(EventId::CHAT_UPDATE_SELF,
                                 common::bindAlive(this, [this](const services::EventArgs&) {
                                     if (!cose_list) return;
                                     cose_list->initData(getChatContent());
                                     cose_list->updateMsg();
                                 })));
    bindings_.push_back(bus.Bind(EventId::CHAT_SELECT_WORD,
                                 common::bindAlive(this, [this](const services::EventArgs& a) {
                                     if (chat_input && !a.empty())
                                         chat_input->setInputText(a[0].toText());
                                 })));
    bindings_.push_back(bus.Bind(EventId::CHAT_CLEAR_INPUT,
                                 common::bindAlive(this, [this](const services::EventArgs&) {
                                     if (chat_input) chat_input->setInputText("");
                                 })));
    bindings_.push_back(
        bus.Bind(EventId::CHAT_BACKSPACE,
                 common::bindAlive(this, [this, mine](const services::EventArgs& a) {
                     if (chat_input && mine(a, 0)) chat_input->backspace();
                 })));
    // Here the face comes first and the input's name second, hence index 1. The face is added to
    // the typed text, whereas CHAT_SELECT_WORD replaces it.
    bindings_.push_back(
        bus.Bind(EventId::CHAT_SELECT_FACE,
                 common::bindAlive(this, [this, mine](const services::EventArgs& a) {
                     if (chat_input && mine(a, 1))
                         chat_input->setInputText(chat_input->getInputText() + a[0].toText());
                 })));
    bindings_.push_back(
        bus.Bind(EventId::CHAT_QUICK_SEND,
                 common::bindAlive(this, [this, mine](const services::EventArgs& a) {
                     if (mine(a, 0)) onEditBoxTouch();
                 })));
    // Fired after the binds, so that anything it sets off on the bus finds the handlers above in
    // place.
    bus.Fire(EventId::CHAT_CHANGE_SELF, {Value(true)});
}

void ChatPrivatePanel::openCallback() {
    // The partner being opened: the window takes it only after opening.
    ctrl.noticeReader(ctrl.tar_chat_data());
    GlobalEvent::getInstance().Fire(EventId::CHAT_CLOSEBTN_VISIBLE, {Value(false)});
    // The scale makes up for the extra height but shrinks the width as well: at 0.8 the 456 units
    // become 364.8.
    root_wnd->setScale(common::GlobalConstants::getInstance().SCALE_RATE);
}

void ChatPrivatePanel::closeCallback() {
    closeView();
    GlobalEvent::getInstance().Fire(EventId::CHAT_CLOSEBTN_VISIBLE, {Value(true)});
}

void ChatPrivatePanel::closeView() {
    ChatMgr::getInstance().showReportUI(false);
    for (const auto handle : bindings_)
        GlobalEvent::getInstance().UnBind(handle);
    // The list is emptied as well as unbound. Otherwise the next bindEvents would return at once,
    // and the destructor would unbind the same handles again.
    bindings_.clear();
    // A window that never got a partner has no conversation to save.
    if (hasPartner())
        data.writeFriendMsg(roleVo["srv_id"].toText(), roleVo["rid"].toInt(0), partnerSrv(),
                            partnerRid());
    RefCtrl::getInstance().closeView();
    if (cose_list) cose_list->reset();
    // Later calls test these pointers, so from here on a send or a confirmed delete finds null and
    // does nothing.
    cose_list.reset();
    chat_input.reset();
}

void ChatPrivatePanel::initUserData() {
    const Value& partner = ctrl.tar_chat_data();
    if (!partner.isTable()) {
        // No partner: nothing of an earlier conversation may show or receive lines.
        user_data = Value();
        key.clear();
        if (cose_list) cose_list->reset();
        return;
    }
    user_data = partner;
    // Server "s1" and role 42 give "s1_42". The friend controller gets the same key to delete its
    // count for this partner.
    key = partnerSrv() + "_" + std::to_string(partnerRid());
    FriendCtrl::getInstance().delPriCount(key);
    const std::string name = user_data["name"].isText() ? user_data["name"].toText() : "error name";
    // The label reads markup, so the name is escaped before it goes into the template; a "<" in it
    // could otherwise be taken for the start of a tag.
    if (friend_name)
        friend_name->setString(
            common::StringFormat("与 <div fontSize=20 fontColor='#fbf1b0'>{0}</div> 聊天中",
                                 {Value(common::escapeRichText(name))}));
    initContent();
}

void ChatPrivatePanel::initContent() {
    const std::string ownSrv = roleVo["srv_id"].toText();
    const int64_t ownRid = roleVo["rid"].toInt(0);
    const Value records = data.getFriendMsg(ownSrv, ownRid, partnerSrv(), partnerRid()).second;
    // The records are fetched before the cache is deleted, then pushed back one at a time in their
    // old order. The list counts from 1, so three records are pushed as 1, 2 and 3. With no
    // records the cache is left alone.
    if (records.size() > 0) {
        data.deleteCache(ownSrv, ownRid, partnerSrv(), partnerRid());
        for (int64_t i = 1; i <= records.size(); ++i)
            data.pushPrivateMsg(records[i], partnerSrv(), partnerRid());
    }
    data.writeFriendMsg(ownSrv, ownRid, partnerSrv(), partnerRid());
    if (!cose_list) return;
    // The list is reset before it is filled, so that lines of the former partner do not stay among
    // the new ones when the partner changes in an open window.
    cose_list->reset();
    cose_list->createMsg(getChatContent(), ChatConst::Channel::Friend);
}

// Builds a new vector on each call, in stored order; it is empty without a partner.
std::vector<Value> ChatPrivatePanel::getChatContent() {
    std::vector<Value> out;
    if (!hasPartner()) return out;
    const Value records = data.getFriendMsg(roleVo["srv_id"].toText(), roleVo["rid"].toInt(0),
                                            partnerSrv(), partnerRid())
                              .second;
    for (int64_t i = 1; i <= records.size(); ++i) {
        Value record = records[i];
        // The partner's lines take the name now in user_data, so old lines follow a change of
        // name. Other lines keep the name they were stored with.
        if (record["flag"].toInt(0) == kFromPartner) record.set("name", user_data["name"]);
        out.push_back(record);
    }
    return out;
}

void ChatPrivatePanel::onEditBoxTouch() {
    if (!chat_input) return;
    const std::optional<std::string> checked = chat_input->takeCheckedText();
    // No value means there is nothing to send, and the field is not cleared here.
    if (!checked) return;
    const std::string& text = *checked;
    // The line is not put into the list here; it shows when CHAT_UPDATE_SELF leads to a redraw.
    if (hasPartner()) ctrl.sender12720(partnerSrv(), partnerRid(), 0, text);
    chat_input->setInputText("");
}

void ChatPrivatePanel::deleteHistory() {
    // The alert may be answered after the window has closed. The list is null by then, and nothing
    // is deleted.
    if (!cose_list || !hasPartner()) return;
    data.deleteCache(roleVo["srv_id"].toText(), roleVo["rid"].toInt(0), partnerSrv(), partnerRid());
    cose_list->reset();
}

}  // namespace game
