/*
 * Exercises the private chat window with one partner, from stored history through title, input and
 * incoming lines to deletion. A test that needs history calls storeLines before openWith, then
 * compares what the chat data keeps with what the panel shows. The controller, its data and the
 * panel are reached through shared instances, so closing and reopening the window within a test
 * works on the same conversation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/common_alert.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_markup.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/input_method.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_events.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/chat_private_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/new/cose_list.h"
#include "game/chat/window_fixture.h"
#include "support/screen_box.h"

namespace {

using engine::Value;
using game::ChatCtrl;
using game::ChatPrivatePanel;

class WindowPrivateTest : public chat_testing::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        role(40);
        partner = Value::table();
        partner.set("srv_id", Value("s2_1"));
        partner.set("rid", Value(8));
        partner.set("name", Value("乙"));
    }
    static ChatCtrl& ctrl() { return ChatCtrl::getInstance(); }
    static ChatPrivatePanel& panel() { return game::ChatWindows::getInstance().getPrivatePanel(); }
    // The conversation is looked up by both its ends, 7 on s1_3 and 8 on s2_1; the second half of
    // the returned pair holds the messages.
    Value stored() { return ctrl().getData().getFriendMsg("s1_3", 7, "s2_1", 8).second; }
    // Pushes m1 to mn in that order, so a higher number means a newer line and a test can tell
    // from the text which lines were dropped.
    void storeLines(int n) {
        for (int i = 1; i <= n; ++i) {
            Value line = Value::table();
            line.set("flag", Value(2));
            line.set("rid", Value(8));
            line.set("srv_id", Value("s2_1"));
            // Differs from the partner's name on purpose: a test can then see whether an opened
            // window shows the stored name or the current one.
            line.set("name", Value("old name"));
            line.set("len", Value(0));
            line.set("msg", Value("m" + std::to_string(i)));
            ctrl().getData().pushPrivateMsg(line, "s2_1", 8);
        }
    }
    void openWith(const Value& who) {
        ctrl().openPrivateChat(who);
        // Gives the window time to build before a test reads it; long lists need more frames than
        // this.
        frames(0.5);
    }
    Value partner;
};

TEST_F(WindowPrivateTest, OpeningKeepsTheNewestFiftyUnderThePartnersName) {
    storeLines(60);
    openWith(partner);
    ASSERT_TRUE(ctrl().isPrivateOpen());
    const Value kept = stored();
    ASSERT_EQ(kept.size(), 50);
    // Messages count from 1. With 60 stored and 50 kept, m1 to m10 are gone, so the first is m11
    // and the last m60.
    EXPECT_EQ(kept[1]["msg"].toText(), "m11");
    EXPECT_EQ(kept[50]["msg"].toText(), "m60");
    const auto content = panel().getChatContent();
    ASSERT_EQ(content.size(), 50u);
    EXPECT_EQ(content.back()["name"].toText(), "乙") << "the partner's current name";
    EXPECT_NE(screen(panel().getRootWnd()).find("m60"), std::string::npos);
    // Filled from the newest backwards, the list keeps the newest 40 of the 50.
    frames(10);
    const auto& bubbles = panel().list()->bubbles();
    ASSERT_EQ(bubbles.size(), 40u);
    // The bubbles run from oldest to newest: 40 of them ending at m60 begin at 60 - 40 + 1, which
    // is m21.
    EXPECT_EQ(bubbles.begin()->second->getData()["msg"].toText(), "m21");
    EXPECT_EQ(bubbles.rbegin()->second->getData()["msg"].toText(), "m60");
    EXPECT_NE(panel().title()->getString().find("乙"), std::string::npos);
}

TEST_F(WindowPrivateTest, APartnersMarkupNameShowsAsText) {
    // The title is rich text that includes this name, so a name with a tag in it must not reach
    // the title as markup. It is set before openWith, which hands the partner over.
    partner.set("name", Value("<img src='x.png'/>"));
    openWith(partner);
    const std::string title = panel().title()->getString();
    EXPECT_EQ(title.find("<img"), std::string::npos) << title;
}

TEST_F(WindowPrivateTest, TheTitleIsWhiteAroundThePartnersName) {
    openWith(partner);
    const auto* first = panel().title()->getElementWithIndex(1);
    ASSERT_NE(first, nullptr);
    // One such character takes three bytes in UTF-8, so the first three bytes are the title's
    // first character.
    EXPECT_EQ(first->text.substr(0, 3), "与");
    EXPECT_EQ(first->color.r, 255);
    EXPECT_EQ(first->color.g, 255);
    EXPECT_EQ(first->color.b, 255);
}

// The title stands in the middle of the name strip at the top of the message panel.
TEST_F(WindowPrivateTest, TheTitleIsCentredInTheNameStrip) {
    openWith(partner);
    const auto strip = panel().getRootWnd()->getChildByName("name_strip");
    ASSERT_TRUE(strip);
    // Both boxes are measured on screen, so their centres can be compared although the nodes may
    // sit under different parents.
    const engine::Rect box = testing_support::screenBox(*strip);
    const engine::Rect title = testing_support::screenBox(*panel().title());
    EXPECT_DOUBLE_EQ(title.getMidX(), box.getMidX());
    EXPECT_DOUBLE_EQ(title.getMidY(), box.getMidY());
}

TEST_F(WindowPrivateTest, SendingReceivingAndEditingEvents) {
    openWith(partner);
    game::ChatInput* input = panel().input();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->from_name(), "friend");

    input->setInputText("<b>hi");
    auto& ime = engine::InputMethod::getInstance();
    // The edit box has to be attached first, so that the return key goes to this input.
    ime.attach(input->edit_box());
    ime.pressReturn();
    EXPECT_EQ(input->getInputText(), "");
    const auto sent = this->sent(12720);
    ASSERT_EQ(sent.size(), 1u);
    // The angle brackets are dropped and the letter between them stays: "<b>hi" goes out as "bhi".
    EXPECT_EQ(sent[0]["msg"].toText(), "bhi");
    EXPECT_EQ(sent[0]["to_rid"].toInt(), 8);
    EXPECT_EQ(sent[0]["to_srv_id"].toText(), "s2_1");

    // Six faces, one over the limit of five, so the send is refused with a toast.
    input->setInputText("#1#2#3#4#5#6");
    fire(game::EventId::CHAT_QUICK_SEND, {Value("friend")});
    EXPECT_EQ(lastToast(), "发言中不能超过5个表情");
    EXPECT_EQ(input->getInputText(), "#1#2#3#4#5#6") << "too many faces keeps the text";

    // The chat window's face does not reach this input; its phrases do.
    fire(game::EventId::CHAT_CLEAR_INPUT);
    // The second value names the input that is meant. "chatPanel" does not match this input's
    // "friend", so the text stays empty; the clear just before makes that visible.
    fire(game::EventId::CHAT_SELECT_FACE, {Value("#3"), Value("chatPanel")});
    EXPECT_EQ(input->getInputText(), "");
    fire(game::EventId::CHAT_SELECT_FACE, {Value("#3"), Value("friend")});
    EXPECT_EQ(input->getInputText(), "#3");
    // A phrase carries no target name, and it replaces the "#3" already there instead of being
    // added to it.
    fire(game::EventId::CHAT_SELECT_WORD, {Value("大家好！")});
    EXPECT_EQ(input->getInputText(), "大家好！");

    // A line from the partner while the window is open shows in its list.
    play(R"([{"send": 12721, "fields": {"flag": 2, "rid": 8, "srv_id": "s2_1", "name": "乙",
             "lev": 30, "len": 0, "msg": "incoming line"}}])");
    frames(1);
    EXPECT_NE(screen(panel().getRootWnd()).find("incoming line"), std::string::npos);
}

TEST_F(WindowPrivateTest, DeletingEmptiesTheStoredConversation) {
    storeLines(3);
    openWith(partner);
    ASSERT_GT(panel().list()->bubbleCount(), 0u);
    // The delete label grows while pressed; its release asks first, "删除" deletes.
    const auto label = panel().getRootWnd()->findDescendantByName("delete_msg");
    const auto area = panel().getRootWnd()->findDescendantByName("delete_area");
    ASSERT_TRUE(label && area);
    // The touch is aimed at the middle of the area, while the scale is read from the label, a
    // separate node.
    const engine::Vec2 at = area->convertToWorldSpace(
        {area->getContentSize().width / 2, area->getContentSize().height / 2});
    auto& touches = engine::EventDispatcher::getInstance();
    // Press and release are sent separately so that the enlarged label can be checked between
    // them.
    touches.touchBegan(1, at);
    EXPECT_DOUBLE_EQ(label->getScale(), 1.1);
    touches.touchEnded(1, at);
    EXPECT_DOUBLE_EQ(label->getScale(), 1);
    EXPECT_GT(panel().list()->bubbleCount(), 0u) << "nothing deleted before the answer";
    // Searches depth first and returns the first label whose text matches exactly, or null. It is
    // a std::function captured by reference because the lambda has to call itself by name.
    std::function<engine::NodePtr(const engine::NodePtr&)> button =
        [&button](const engine::NodePtr& node) -> engine::NodePtr {
        if (const auto text = std::dynamic_pointer_cast<engine::Label>(node);
            text && text->getString() == "删除")
            return node;
        for (const auto& child : node->getChildren())
            if (auto found = button(child)) return found;
        return nullptr;
    };
    // The question is looked up by name from the running scene, not from the panel's own root.
    const auto alert = engine::Director::getInstance().getRunningScene()->findDescendantByName(
        common::CommonAlert::kRootName);
    ASSERT_TRUE(alert);
    const auto confirm = button(alert);
    ASSERT_TRUE(confirm);
    tapOn(confirm);
    EXPECT_EQ(panel().list()->bubbleCount(), 0u);
    // An empty list alone would not show that the stored lines are gone. Closing and opening again
    // fills the list anew from the data, so both must now be empty.
    ctrl().closePrivate();
    EXPECT_FALSE(ctrl().isPrivateOpen());
    openWith(partner);
    EXPECT_EQ(stored().size(), 0);
    EXPECT_EQ(panel().list()->bubbleCount(), 0u);
}

}  // namespace
