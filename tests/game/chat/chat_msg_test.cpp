/*
 * Checks how chat records turn into bubbles and how the list keeps them. A bubble is laid out from
 * one record, its kind chosen by the len field, and can be given another record later, so many
 * checks reuse one bubble and see that the former layout is gone. Voice bubbles also depend on the
 * voice manager, which holds the recognised text and the playing state, and long presses end in
 * the chat manager's copy pop-up. The list makes its bubbles over several frames, so tests must
 * let time pass before counting them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/image_view.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_fixture.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_msg.h"
#include "game/chat/new/cose_list.h"
#include "game/chat/voice_mgr.h"
#include "services/game_net.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::ChatMsg;
using game::CoseList;
namespace Channel = game::ChatConst::Channel;
namespace ContFlag = game::ChatConst::ContFlag;

// The sender is always rid 8 on s2_1, never the own role. The id is what the list later finds a
// bubble by, and len is 0 for a plain line or one of the ContFlag values.
Value record(int64_t id, int64_t channel, const std::string& msg, int64_t len = 0) {
    Value r = Value::table();
    r.set("id", Value(id));
    r.set("channel", Value(channel));
    r.set("rid", Value(8));
    r.set("srv_id", Value("s2_1"));
    r.set("name", Value("乙"));
    r.set("lev", Value(30));
    r.set("len", Value(len));
    r.set("msg", Value(msg));
    return r;
}

class ChatMsgTest : public chat_testing::ChatTest {
  protected:
    void SetUp() override {
        ChatTest::SetUp();
        role(40);
    }
    ChatMsg& bubble() {
        // The bubble is made on first use and then kept, so successive setData() calls in a test
        // lay out the same object. It hangs in the scene before it gets data, which the touch
        // tests need.
        if (!msg) {
            msg = std::make_shared<ChatMsg>();
            testing_support::windowPageHost(scene)->addChild(msg->root());
            msg->root()->setPosition({100, 100});
        }
        return *msg;
    }
    engine::NodePtr head(const char* name) {
        // Gives null when the head has no such child, so the tests use the result as a yes or no.
        return bubble().root()->getChildByName("head")->getChildByName(name);
    }
    engine::Vec2 bubbleCentre() {
        // The size is read on each call because every setData() may change it, and touches are
        // given in world coordinates.
        const engine::Size s = bubble().bubble()->getContentSize();
        return bubble().bubble()->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    std::shared_ptr<ChatMsg> msg;
};

TEST_F(ChatMsgTest, TextTeamAndPacketBubbles) {
    // 600 letters without a blank still have to wrap within the greatest width.
    bubble().setData(record(1, Channel::World, std::string(600, 'w')));
    EXPECT_LE(bubble().bubble()->getContentSize().width, 341);
    // The whole message stands 40 higher than its bubble, whatever the text.
    EXPECT_EQ(bubble().root()->getContentSize().height,
              bubble().bubble()->getContentSize().height + 30 + 8 + 2);

    bubble().setData(
        record(2, Channel::World, "8|s2_1|乙|30|1|0|X|10|50|1|5|6|3|9|s2_1", ContFlag::Team));
    // A team call keeps a least width of 215, even with a short text.
    EXPECT_GE(bubble().bubble()->getContentSize().width, 215);
    EXPECT_NE(bubble().content()->getString().find("3☆X"), std::string::npos);
    ASSERT_TRUE(head("join"));

    // The type is the eighth field and the title the ninth. An empty title of type 1 falls back to
    // the stock greeting, while types 2 and 3 put their own prefix before the title.
    for (const auto& [type, title, shown] :
         {std::tuple{1, "", "恭喜发财"}, std::tuple{2, "发", "口令："},
          std::tuple{3, "雨", "红包雨："}}) {
        bubble().setData(
            record(3, Channel::World,
                   "8|s2_1|乙|1|0|77|s2_1|" + std::to_string(type) + "|" + title + "|0|30",
                   ContFlag::Packet));
        EXPECT_FALSE(head("join")) << "a later layout drops the join button";
        // The cast gives null both for a missing child and for one that is not a rich label.
        const auto label = std::dynamic_pointer_cast<common::RichLabel>(
            bubble().bubble()->getChildByName("packet_title"));
        ASSERT_TRUE(label);
        EXPECT_NE(label->getString().find(shown), std::string::npos) << label->getString();
    }
    // A packet line with a wrong field count is a plain line.
    bubble().setData(record(4, Channel::World, "8|s2_1|乙|1|0|77|s2_1|2|t|0", ContFlag::Packet));
    EXPECT_FALSE(bubble().bubble()->getChildByName("packet_title"));
}

TEST_F(ChatMsgTest, GuildJobsShowOnlyInTheGuildChannel) {
    struct Case {
        int64_t channel, position;
        bool job;
    };
    // Positions 1 and 3 carry a job tag and 4 does not; position 3 on World shows that the channel
    // counts too. Cases three and four follow one with a tag, so they also prove that an old tag
    // is removed.
    for (const Case c : {Case{Channel::Gang, 3, true}, Case{Channel::Gang, 1, true},
                         Case{Channel::Gang, 4, false}, Case{Channel::World, 3, false}}) {
        Value r = record(1, c.channel, "hi");
        r.set("position", Value(c.position));
        bubble().setData(r);
        EXPECT_EQ(static_cast<bool>(head("job")), c.job) << c.channel << " " << c.position;
    }
}

TEST_F(ChatMsgTest, VoiceBubblesShowTheirTextAndPlayOnATap) {
    auto& voice = game::VoiceMgr::getInstance();
    // 44 letters are still shown whole; from 45 on the text is cut to 39 and four dots are added.
    for (const auto& [text, shown] :
         {std::pair{std::string(45, 'a'), std::string(39, 'a') + "...."},
          std::pair{std::string(44, 'b'), std::string(44, 'b')}}) {
        // The text length goes into the line, giving 0-8-45@3 and 0-8-44@3, so the second pass
        // cannot pick up the translation stored for the first.
        const std::string line = "0-8-" + std::to_string(text.size()) + "@3";
        voice.noteVoice(line);  // as the controller does when the line arrives
        voice.setMsg(line, text);
        bubble().setData(record(1, Channel::World, line, ContFlag::Voice));
        // Matching through the closing tag proves that nothing but two blanks follows the shown
        // text.
        EXPECT_NE(bubble().content()->getString().find(shown + "  </div>"), std::string::npos)
            << bubble().content()->getString();
    }

    // The translation arriving later lays the bubble out again.
    voice.noteVoice("0-8-77@3");
    bubble().setData(record(2, Channel::World, "0-8-77@3", ContFlag::Voice));
    voice.setMsg("0-8-77@3", "<b>来了</b>");
    const std::string content = bubble().content()->getString();
    EXPECT_NE(content.find("来了"), std::string::npos);
    EXPECT_EQ(content.find("<b>"), std::string::npos) << "a recognised text is shown as text";

    // Fetched after the new layout and kept across the tap: playing hides this node and does not
    // remove it.
    const auto unplayed = bubble().bubble()->getChildByName("unplayed");
    ASSERT_TRUE(unplayed);
    EXPECT_TRUE(unplayed->isVisible());
    engine::EventDispatcher::getInstance().tap(bubbleCentre());
    EXPECT_TRUE(voice.isPlaying("0-8-77@3"));
    EXPECT_FALSE(unplayed->isVisible());
    // The playing animation stands in for the blank before the record image while it plays.
    const auto* first = bubble().content()->getElementWithIndex(1);
    ASSERT_TRUE(first && first->label);
    const auto effectOf = [&] {
        // Comparing rfind from position 0 is a test for the prefix, so any suffix of the name will
        // do. An empty pointer means no effect, and the lambda searches afresh each time, once
        // during the play and once after it.
        for (const auto& child : first->label->getParent()->getChildren())
            if (child->getName().rfind("voice_effect", 0) == 0) return child;
        return engine::NodePtr();
    };
    ASSERT_TRUE(effectOf());
    EXPECT_FALSE(first->label->isVisible());
    frames(4);
    EXPECT_FALSE(voice.getPlaying());
    EXPECT_FALSE(effectOf()) << "removed when the play ends";
}

// The unplayed mark stands 58 in and 10 below the bubble's top, also once a translation that
// arrived later has made the bubble taller.
TEST_F(ChatMsgTest, TheUnplayedMarkKeepsToTheTopOfATallerBubble) {
    auto& voice = game::VoiceMgr::getInstance();
    const std::string line = "0-8-91@4";
    voice.noteVoice(line);
    bubble().setData(record(1, Channel::World, line, ContFlag::Voice));
    const double before = bubble().bubble()->getContentSize().height;
    voice.setMsg(line, std::string(44, 'w'));
    const engine::Size size = bubble().bubble()->getContentSize();
    // If the bubble did not grow, the position check below would also pass for a mark that never
    // moved.
    ASSERT_GT(size.height, before) << "the text wraps";
    const auto unplayed = bubble().bubble()->getChildByName("unplayed");
    ASSERT_TRUE(unplayed);
    EXPECT_TRUE(unplayed->isVisible());
    // Positions count from the bottom, so a taller bubble needs a new y: at height 60 the mark
    // stands at 50, at height 90 at 80.
    EXPECT_EQ(unplayed->getPosition(), (engine::Vec2{58, size.height - 10}));
}

// The input bar's pop-up as the chat manager sees it.
struct Popup : game::ChatMgr::CopyPopup {
    engine::NodePtr root = engine::Node::create();
    std::string text;
    engine::NodePtr node() override { return root; }
    void setContent(const std::string& t) override { text = t; }
};

TEST_F(ChatMsgTest, ALongPressOpensTheCopyPopUp) {
    // A borrowed pointer: the factory hands the pop-up itself to the chat manager, so this is read
    // only while the pop-up is open.
    Popup* shown = nullptr;
    game::ChatMgr::setCopyPopupFactory([&shown] {
        auto popup = std::make_unique<Popup>();
        shown = popup.get();
        return popup;
    });
    // The two parts are joined without their markup, so the text to copy is 你好世界.
    bubble().setData(record(1, Channel::World, "<div fontcolor=#ff0000>你好</div><div>世界</div>"));
    auto& touches = engine::EventDispatcher::getInstance();
    auto& mgr = game::ChatMgr::getInstance();
    touches.touchBegan(1, bubbleCentre());
    frames(1.5);
    touches.touchEnded(1, bubbleCentre());
    // By now 2.5 s have passed since the touch began, so a timer that went on after the finger
    // lifted would have opened the pop-up.
    frames(1);
    EXPECT_FALSE(mgr.isReportShown()) << "released before 2 s";

    touches.touchBegan(1, bubbleCentre());
    // The finger is still down here: the pop-up opens during the press and not on its release.
    frames(2.1);
    EXPECT_TRUE(mgr.isReportShown());
    EXPECT_EQ(mgr.reportText(), "你好世界");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, "你好世界");
    EXPECT_TRUE(shown->root->getParent() != nullptr);
    touches.touchEnded(1, bubbleCentre());
    // A touch anywhere closes it a moment later.
    touches.tap({10, 10});
    frames(0.1);
    EXPECT_FALSE(mgr.isReportShown());
    // The factory holds a reference to the local variable above, so it must not outlive this test.
    game::ChatMgr::setCopyPopupFactory({});
}

TEST_F(ChatMsgTest, HeadTapsAskForTheTeamOnlyForLinesWithAFlag) {
    bubble().setData(record(1, Channel::World, "hi"));
    const auto frame = head("head_frame");
    ASSERT_TRUE(frame);
    // Worked out once and used for both records, which relies on the head staying in place when
    // the bubble is laid out again.
    const auto centre = frame->convertToWorldSpace({37, 37});
    engine::EventDispatcher::getInstance().tap(centre);
    EXPECT_TRUE(sent(12771).empty()) << "a channel line opens the friend card";
    Value privateLine = record(2, Channel::Friend, "hi");
    // The presence of the field decides and not its value: 0 is enough to ask for the team.
    privateLine.set("flag", Value(0));
    bubble().setData(privateLine);
    engine::EventDispatcher::getInstance().tap(centre);
    ASSERT_EQ(sent(12771).size(), 1u);
    EXPECT_EQ(sent(12771)[0]["rid"].toInt(), 8);
}

class CoseListTest : public chat_testing::ChatTest {
  protected:
    void SetUp() override {
        ChatTest::SetUp();
        role(40);
        list = CoseList::create({465, 400});
        testing_support::windowPageHost(scene)->addChild(list);
    }
    // Both ends are included and the oldest comes first, as the list expects. Each id equals its
    // number, so bubble(n) belongs to "line n".
    static std::vector<Value> records(int from, int to) {
        std::vector<Value> out;
        for (int i = from; i <= to; ++i)
            out.push_back(record(i, Channel::World, "line " + std::to_string(i)));
        return out;
    }
    std::shared_ptr<CoseList> list;
};

TEST_F(CoseListTest, FillsAFewAtATimeAndKeepsForty) {
    list->createMsg({}, Channel::World);
    EXPECT_TRUE(list->getChildByName("monkey"));
    auto gang = CoseList::create({465, 400});
    gang->createMsg({}, Channel::Gang);
    EXPECT_FALSE(gang->getChildByName("monkey")) << "no guild: no picture on the guild channel";

    const auto all = records(1, 40);
    list->createMsg(all, Channel::World);
    EXPECT_FALSE(list->getChildByName("monkey"));
    // A single frame makes a single bubble, and it is number 40: filling starts with the newest
    // record and works back.
    step(1.0 / 60);
    EXPECT_EQ(list->bubbleCount(), 1u) << "one bubble a frame at first";
    ASSERT_TRUE(list->bubble(40));
    frames(10);
    EXPECT_EQ(list->bubbleCount(), 40u);
    // The newest sits at the top.
    EXPECT_GT(list->bubble(40)->root()->getPositionY(), list->bubble(1)->root()->getPositionY());

    auto more = all;
    more.push_back(record(41, Channel::World, "line 41"));
    // initData() hands over the records and updateMsg() starts making the bubbles for them. The 41
    // records still hold number 1, so the list itself has to apply its limit of forty.
    list->initData(more);
    list->updateMsg();
    frames(1);
    EXPECT_EQ(list->bubbleCount(), 40u);
    EXPECT_FALSE(list->bubble(1)) << "the oldest goes first";
    EXPECT_TRUE(list->bubble(41));
}

TEST_F(CoseListTest, UpdatesAreSpacedAndPausedUnderAFinger) {
    list->createMsg(records(1, 2), Channel::World);
    frames(1);
    ASSERT_EQ(list->bubbleCount(), 2u);

    // The first update may run straight away. The second comes 0.1 s later, is put off, and later
    // runs by itself with the records given last.
    list->initData(records(1, 3));
    list->updateMsg();
    step(0.1);
    list->initData(records(1, 4));
    list->updateMsg();  // 0.1 s after the last: held until the spacing has passed
    step(0.1);
    EXPECT_FALSE(list->bubble(4)) << "not before the spacing";
    frames(1);
    EXPECT_TRUE(list->bubble(3));
    EXPECT_TRUE(list->bubble(4)) << "made once the spacing has passed, with no further update";

    // A finger on the list holds new bubbles back until it lifts.
    auto& touches = engine::EventDispatcher::getInstance();
    const auto point = list->convertToWorldSpace({200, 200});
    touches.touchBegan(1, point);
    EXPECT_TRUE(list->isLocked());
    frames(0.5);
    list->initData(records(1, 5));
    list->updateMsg();
    // One second was enough for the delayed update above, so the finger alone holds bubble 5 back
    // here.
    frames(1);
    EXPECT_FALSE(list->bubble(5));
    touches.touchEnded(1, point);
    EXPECT_FALSE(list->isLocked());

    // Disabling hides the bubbles but keeps them, so bubble 4 can still be looked up; reset()
    // drops them and brings back the picture of the empty list.
    list->SetEnabled(false);
    EXPECT_FALSE(list->bubble(4)->root()->isVisible());
    list->reset();
    EXPECT_EQ(list->bubbleCount(), 0u);
    EXPECT_TRUE(list->getChildByName("monkey"));
}

}  // namespace
