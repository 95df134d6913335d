/*
 * Runs the on-screen messages of GlobalMessageMgr: the stack of toasts, the floating label and the
 * marquee, together with the asset tags that WordCensor turns into icons. Outside services are
 * replaced by feature links that read and write one World record, which SetUp resets. Time moves
 * in frames through run, and the tests look at the manager's lists and at the children of the msg
 * layer. The manager takes events only while it exists, so a test that fires one directly creates
 * it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_message_mgr.h"
#include "common/richlabel/rich_label.h"
#include "common/toasts.h"
#include "common/word_censor.h"
#include "config/config_loader.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/log_capture.h"
#include "support/services_fixture.h"

using common::GlobalMessageMgr;
using engine::Value;

namespace {

// What the outside services answer; the links read it.
struct World {
    bool blackScreen = false;
    bool story = false;
    bool gangDungeon = false;
    // Texts handed to the chat link, in order of arrival.
    std::vector<std::string> chat;
    int redPacketOpened = 0;
};

// A function-local static: the links capture nothing and look here on each call, so a test can
// change an answer halfway through.
World& world() {
    static World w;
    return w;
}

// Each link filled in SetUp has to be listed here as well, or TearDown would leave it answering
// for later suites.
const char* const kLinks[] = {"StoryCtrl.is_black_screen", "StoryCtrl.isStoryState",
                              "SceneModel.isInGangDungeon", "ChatCtrl.pushAssetsMsg",
                              "RedpacketCtrl.openSelectPanel"};

// A PNG that is only its header: the engine reads sizes, never pixels.
void writePng(const std::filesystem::path& path, uint32_t w, uint32_t h) {
    // The stream does not create folders, so the path has to exist before the file is opened.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    for (uint32_t v : {w, h}) {
        // PNG stores its numbers with the highest byte first: a width of 60 is written as 0, 0, 0,
        // 60.
        const unsigned char be[] = {
            static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(be), 4);
    }
    const unsigned char rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};  // depth, RGBA, ..., CRC
    out.write(reinterpret_cast<const char*>(rest), sizeof rest);
}

class ToastTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The fixture hands the running main scene to the director again, which swaps it for
        // itself (exit and cleanup) at the first frame: let that frame pass before any action.
        step(0);
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        // Reset before the links are filled, so no answer or recorded text is carried over from an
        // earlier test.
        world() = World{};
        // These sizes take part in the layout checks: the back's height of 40 is the lowest a
        // toast can be, and the icon's width of 24 goes into the toast's width and the label's
        // offset.
        writePng(writableDir() / "resource/bg/bg_31.png", 60, 40);
        writePng(writableDir() / "resource/common/tanhao2.png", 24, 16);
        writePng(writableDir() / "resource/common/text_back.png", 40, 30);
        writePng(writableDir() / "resource/common/redbag2.png", 30, 30);
        // Icons exist for gold and coin only. The coupon icon is left out on purpose for the asset
        // tag test.
        writePng(writableDir() / "resource/common/gold.png", 20, 20);
        writePng(writableDir() / "resource/common/coin.png", 20, 20);
        base::FeatureLinks::fill("StoryCtrl.is_black_screen",
                                 [](const std::vector<Value>&) { return world().blackScreen; });
        base::FeatureLinks::fill("StoryCtrl.isStoryState",
                                 [](const std::vector<Value>&) { return world().story; });
        base::FeatureLinks::fill("SceneModel.isInGangDungeon",
                                 [](const std::vector<Value>&) { return world().gangDungeon; });
        base::FeatureLinks::fill("ChatCtrl.pushAssetsMsg", [](const std::vector<Value>& a) {
            world().chat.push_back(a.at(0).toText());
            return Value();
        });
        base::FeatureLinks::fill("RedpacketCtrl.openSelectPanel", [](const std::vector<Value>&) {
            ++world().redPacketOpened;
            return Value();
        });
    }
    void TearDown() override {
        // Later suites in this binary see the links as if never filled.
        for (const char* name : kLinks)
            base::FeatureLinks::fill(name, [](const std::vector<Value>&) { return Value(); });
        ServicesTest::TearDown();
        base::LazyLoader::getInstance().reset();
    }

    static GlobalMessageMgr& mgr() { return GlobalMessageMgr::getInstance(); }
    static engine::NodePtr msgLayer() {
        return services::ViewManager::getInstance().getLayerByName("msg");
    }
    // The texts of the stack, oldest first.
    static std::vector<std::string> stack() {
        std::vector<std::string> out;
        // Looking at the stack must not be what creates the manager.
        if (!GlobalMessageMgr::hasInstance()) return out;
        for (const auto& e : mgr().vertical_array())
            out.push_back(e.msg.value_or("<none>"));
        return out;
    }
    static size_t waiting() { return mgr().vertical_array_tmp().size(); }
    // Frame by frame, as the game runs.
    void run(double seconds) {
        // The small tolerance absorbs rounding in the summed frames: without it a run of 0.1 s
        // could take a seventh frame after the six that are due.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            step(kFrame);
    }
    static constexpr double kFrame = 1.0 / 60;
};

using Strings = std::vector<std::string>;

// ---------------------------------------------------------------- the stack and its waiting list

TEST_F(ToastTest, FourthToastWaitsAndShowsWhenTheFirstLeaves) {
    // The stack has three places, so the fourth text goes to the waiting list and not to the
    // screen.
    for (const char* t : {"one", "two", "three", "four"})
        common::message(std::string(t));
    EXPECT_EQ(stack(), (Strings{"one", "two", "three"}));
    EXPECT_EQ(waiting(), 1u);
    EXPECT_EQ(msgLayer()->getChildrenCount(), 3u);

    // A toast stays for 1.5 s unless told otherwise: 1.45 s is just before the end, and the next
    // 0.1 s goes past it.
    run(1.45);
    EXPECT_EQ(stack(), (Strings{"one", "two", "three"}));
    run(0.1);
    // All three came in one frame and leave together; the one waiting takes the first place.
    EXPECT_EQ(stack(), (Strings{"four"}));
    EXPECT_EQ(waiting(), 0u);
    EXPECT_EQ(msgLayer()->getChildrenCount(), 1u);
    // The fourth toast's time starts when it is shown, not when it was asked for, so it lasts
    // until about 3 s.
    run(1.5);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(msgLayer()->getChildrenCount(), 0u);
}

TEST_F(ToastTest, FourteenCallsShowThirteenInTurnAndLoseOne) {
    for (int i = 1; i <= 14; ++i)
        common::message("t" + std::to_string(i));
    EXPECT_EQ(stack().size(), 3u);
    // Three on screen and ten waiting make thirteen; the waiting list takes no more, and the
    // fourteenth text is dropped.
    EXPECT_EQ(waiting(), 10u);

    std::set<std::string> seen;
    // Thirteen toasts, three at a time for 1.5 s each, need five rounds or 7.5 s, so 8 s is enough
    // to see them all go.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        for (const auto& s : stack())
            seen.insert(s);
        EXPECT_LE(stack().size(), 3u);
        step(kFrame);
    }
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_FALSE(seen.contains("t14"));
    EXPECT_TRUE(stack().empty());
}

TEST_F(ToastTest, EachToastLeavesAfterItsOwnTime) {
    common::showRichMsg("long", 3);
    // The second toast starts 0.5 s later and ends at 2 s, before the first one, which ends at 3
    // s. The older toast must stay while the newer one leaves.
    run(0.5);
    common::message("short");
    run(1.45);  // 1.95 s
    EXPECT_EQ(stack(), (Strings{"long", "short"}));
    run(0.1);  // 2.05 s
    EXPECT_EQ(stack(), (Strings{"long"}));
    run(0.9);  // 2.95 s
    EXPECT_EQ(stack(), (Strings{"long"}));
    run(0.1);
    EXPECT_TRUE(stack().empty());

    // The duration of message counts; message2's extra argument does not.
    common::message(std::string("four seconds"), 4);
    common::message2(std::string("default"), Value(4));
    // The toast from message2 has gone after the usual 1.5 s, in spite of the 4 passed to it.
    run(1.55);
    EXPECT_EQ(stack(), (Strings{"four seconds"}));
    run(2.4);  // 3.95 s
    EXPECT_EQ(stack(), (Strings{"four seconds"}));
    run(0.1);
    EXPECT_TRUE(stack().empty());
}

TEST_F(ToastTest, MissingAndEmptyTextsShowNothing) {
    testing_support::LogCapture log;
    common::message(std::nullopt);
    common::message2(std::nullopt);
    common::showRichMsg("");
    // The same holds for an event fired directly with a nil text.
    services::GlobalEvent::getInstance().Fire(GlobalMessageMgr::Show_Global_Message, {Value()});
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(msgLayer()->getChildrenCount(), 0u);
    // A missing text is a normal case and is not logged as an error.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ToastTest, StackPutsTheNewestAtTheBottomAndSlidesTheOthersUp) {
    for (const char* t : {"old", "middle", "new"})
        common::message(std::string(t));
    run(0.2);  // past the 0.1-s slide
    const auto& entries = mgr().vertical_array();
    ASSERT_EQ(entries.size(), 3u);
    const double h = entries[2].item->getContentSize().height;
    EXPECT_GE(h, 40);  // never lower than the natural height of the back
    const double x = 1280 / 2.0 - 100;
    EXPECT_DOUBLE_EQ(entries[2].item->getPositionX(), x);
    // Positions count up from a base of 80. With boxes 40 high the newest stands at 120, the
    // middle one at 160 and the oldest at 200.
    EXPECT_NEAR(entries[2].item->getPositionY(), 80 + h, 1e-6);
    EXPECT_NEAR(entries[1].item->getPositionY(), 80 + 2 * h, 1e-6);
    EXPECT_NEAR(entries[0].item->getPositionY(),
                80 + 2 * h + entries[1].item->getContentSize().height, 1e-6);
    // Anchored at the middle of the lower edge, so the y values above are those of the boxes'
    // lower edges.
    EXPECT_EQ(entries[0].item->getAnchorPoint(), (engine::Vec2{0.5, 0}));

    // The box: back sized to it, icon and text centred on its middle line.
    const auto& box = *entries[2].item;
    const engine::Size size = box.getContentSize();
    // Back, icon and label, in this order; the checks below pick them by index.
    ASSERT_EQ(box.getChildrenCount(), 3u);
    EXPECT_EQ(box.getChildren()[0]->getContentSize(), size);
    // The icon's centre is half its width plus 5 from the left edge, 17 in all.
    EXPECT_EQ(box.getChildren()[1]->getPosition(), (engine::Vec2{24 / 2.0 + 5, size.height / 2}));
    const auto* label = dynamic_cast<const common::RichLabel*>(box.getChildren()[2].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "<div fontsize=24 >new</div>");
    // The label is moved right by 12, half the icon's width, to make room for the icon.
    EXPECT_EQ(label->getPosition(), (engine::Vec2{size.width / 2 + 12, size.height / 2}));
    // The width is the label's plus 20 for the margins and 24 for the icon, but never more than
    // 400.
    EXPECT_DOUBLE_EQ(size.width, std::min(400.0, label->getSize().width + 20 + 24));
}

TEST_F(ToastTest, AToastTakenOffScreenByOthersFreesItsPlace) {
    for (const char* t : {"a", "b", "c"})
        common::message(std::string(t));
    // Taken off the layer without telling the manager, so its entry is still in the list. If that
    // entry were counted, the next toast would have to wait.
    mgr().vertical_array()[0].item->removeFromParent();
    common::message(std::string("d"));
    EXPECT_EQ(stack(), (Strings{"b", "c", "d"}));
    EXPECT_EQ(waiting(), 0u);
}

TEST_F(ToastTest, StoryBlackScreenAndHideFlagKeepToastsAway) {
    struct Case {
        const char* what;
        bool black, story, hidden;
    };
    // Each reason is tried alone, so each one must be enough by itself to keep the toasts away.
    for (const Case& c : {Case{"black screen", true, false, false},
                          Case{"story", false, true, false}, Case{"hidden", false, false, true}}) {
        SCOPED_TRACE(c.what);
        world().blackScreen = c.black;
        world().story = c.story;
        mgr().setHideMessage(c.hidden);
        common::message(std::string("m"));
        common::message2(std::string("m2"));
        common::showRichMsg("rich");
        common::showAssetsMsg("assets");
        EXPECT_TRUE(stack().empty());
        // An asset text that is not shown is not filed in the chat either.
        EXPECT_TRUE(world().chat.empty());
        // Blocked toasts are dropped, not saved up to appear once the block is lifted.
        EXPECT_EQ(waiting(), 0u);
        // Lifted by hand, since the flag would otherwise stay up into the next case.
        mgr().setHideMessage(false);
    }
    world() = World{};
    // The event itself does not look at the flag.
    mgr().setHideMessage(true);
    // The 2 as second argument sends the text to the stack; without it the event makes a floating
    // label.
    services::GlobalEvent::getInstance().Fire(GlobalMessageMgr::Show_Global_Message,
                                              {Value("direct"), Value(2)});
    EXPECT_EQ(stack(), (Strings{"direct"}));
}

TEST_F(ToastTest, HideFlagLiftsItselfAfterFiveSeconds) {
    mgr().setHideMessage(true);
    run(2);
    mgr().setHideMessage(true);  // starts the 5 s again
    // 6.9 s after the first call but only 4.9 s after the second: a flag timed from the first call
    // would already be down.
    run(4.9);
    EXPECT_TRUE(mgr().isHideMessage());
    // The flag is looked at when the toast is asked for, so this one does not turn up later.
    common::message(std::string("hidden"));
    EXPECT_TRUE(stack().empty());
    run(0.2);
    EXPECT_FALSE(mgr().isHideMessage());
    common::message(std::string("shown"));
    EXPECT_EQ(stack(), (Strings{"shown"}));
}

TEST_F(ToastTest, AssetToastReplacesTagsAndFilesTheTextInTheChat) {
    // The tag becomes the icon's picture markup in both places. The toast keeps the font colour,
    // while the chat copy loses that attribute and keeps an otherwise empty div.
    common::showAssetsMsg("<div fontcolor=24>获得</div><assets=1/>x10");
    const std::string img = "<img src='resource/common/gold.png' scale=0.3 />";
    EXPECT_EQ(stack(), (Strings{"<div fontcolor=24>获得</div>" + img + "x10"}));
    EXPECT_EQ(world().chat, (Strings{"<div >获得</div>" + img + "x10"}));
}

TEST_F(ToastTest, MessageBoxIsDetachedAndTakesNewTextAsGiven) {
    // The box is only built, not put on the stack or on a layer; the caller has to attach it.
    auto box = GlobalMessageMgr::getMessageBox("请选择技能");
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_EQ(box->label()->getString(), "<div fontsize=24 >请选择技能</div>");
    // The first text was wrapped in a div with font size 24, but a later setString must bring its
    // own markup.
    box->setString("<div fontsize=20>x</div>");
    EXPECT_EQ(box->label()->getString(), "<div fontsize=20>x</div>");
    EXPECT_TRUE(stack().empty());
}

TEST_F(ToastTest, DeletingTheManagerUnbindsItAndClearsTheScreen) {
    common::message(std::string("a"));
    GlobalMessageMgr::deleteInstance();
    // With the binding gone, a fired event cannot reach the deleted manager.
    EXPECT_EQ(
        services::GlobalEvent::getInstance().bindingCount(GlobalMessageMgr::Show_Global_Message),
        0u);
    EXPECT_EQ(msgLayer()->getChildrenCount(), 0u);
    run(2);  // the old box's timer is gone with it
    // The next message creates a new manager with an empty stack, so the old text does not come
    // back.
    common::message(std::string("b"));
    EXPECT_EQ(stack(), (Strings{"b"}));
}

// ---------------------------------------------------------------- floating label

TEST_F(ToastTest, FloatingLabelRisesVanishesAndStacksBelowARecentOne) {
    auto& events = services::GlobalEvent::getInstance();
    // Creates the manager, and with it the binding, before the first event is fired.
    mgr();
    events.Fire(GlobalMessageMgr::Show_Global_Message, {Value("first")});
    const engine::NodePtr first = mgr().per_msg_label();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getParent(), msgLayer().get());
    EXPECT_EQ(first->getPosition(), (engine::Vec2{640, 480}));

    // A second argument of 1 also makes a floating label, the same as leaving it out.
    events.Fire(GlobalMessageMgr::Show_Global_Message, {Value("second"), Value(1), Value(2)});
    const engine::NodePtr second = mgr().per_msg_label();
    ASSERT_NE(second, first);
    const double lh = base::displayedContentSize(*second).height;
    const double ph = base::displayedContentSize(*first).height;
    // The new label goes under the earlier one with a gap of 5. With both 30 high, y is 480 - 15 -
    // 15 - 5 = 445.
    EXPECT_NEAR(second->getPositionY(), 480 - lh / 2 - ph / 2 - 5, 1e-6);
    // The later label is drawn over the earlier one.
    EXPECT_GT(second->getLocalZOrder(), first->getLocalZOrder());

    run(0.75);
    // The label has risen 75 after 0.75 s, which is 100 for a second.
    EXPECT_NEAR(first->getPositionY(), 480 + 75, 1e-6);
    // The last one has risen clear of the base: a new one goes to the base again.
    run(0.25);
    events.Fire(GlobalMessageMgr::Show_Global_Message, {Value("third")});
    EXPECT_EQ(mgr().per_msg_label()->getPositionY(), 480);

    run(0.6);
    EXPECT_FALSE(engine::isLive(first));
    EXPECT_FALSE(engine::isLive(second));
    // The third label has now had its full time as well, and the manager no longer holds on to it.
    run(1);
    EXPECT_EQ(mgr().per_msg_label(), nullptr);
    EXPECT_EQ(msgLayer()->getChildrenCount(), 0u);
}

// ---------------------------------------------------------------- marquee

TEST_F(ToastTest, MarqueeScrollsOneNoticeAtATime) {
    mgr();
    common::showHorizontalMsg("<div fontsize=18>first notice</div>", Value(143));
    common::showHorizontalMsg("second notice");
    const auto strip = mgr().per_layer();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->getParent(), msgLayer().get());
    EXPECT_EQ(strip->getContentSize(), (engine::Size{640, 30}));
    // Half as wide as the screen and starting at 320, the strip has the same space on either side.
    EXPECT_EQ(strip->getPosition(), (engine::Vec2{320, 600}));
    EXPECT_TRUE(strip->isClippingEnabled());
    EXPECT_EQ(mgr().marqueeQueued(), 1u);

    auto* label = dynamic_cast<common::RichLabel*>(mgr().per_move_msg_word().get());
    ASSERT_NE(label, nullptr);
    // The font size is taken out of the div, so a notice cannot choose its own.
    EXPECT_EQ(label->getString(), "<div >first notice</div>");
    // The text starts just beyond the right edge of the strip, where clipping hides it.
    EXPECT_EQ(label->getPosition(), (engine::Vec2{640, 15}));
    const double lw = label->getSize().width;
    // The time is worked out from 640 plus twice the label's width, but the label travels only 640
    // plus its width. For a label 100 wide that is 840 / 85, about 9.9 s, with x at 270 halfway
    // and -100 at the end.
    const double crossing = (640 + 2 * lw) / 85;
    run(crossing / 2);
    // The position moves by a little over one unit in a frame, so the check allows 2.
    EXPECT_NEAR(label->getPositionX(), 640 - (640 + lw) / 2, 2);

    // The small extra time lets the first notice finish and the queued one take its place.
    run(crossing / 2 + 0.05);
    auto* next = dynamic_cast<common::RichLabel*>(mgr().per_move_msg_word().get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getString(), "second notice");
    EXPECT_EQ(mgr().marqueeQueued(), 0u);

    run((640 + 2 * next->getSize().width) / 85 + 0.05);
    EXPECT_FALSE(mgr().has_msg_moveing());
    EXPECT_EQ(mgr().per_layer(), nullptr);
    EXPECT_EQ(msgLayer()->getChildrenCount(), 0u);
}

TEST_F(ToastTest, MarqueeWithRedPacketShowsTheButtonAndGivenTimeSetsTheCrossing) {
    // The word red_bag in the text brings up the button, and the last argument replaces the
    // computed crossing time with 2 s.
    mgr().showMoveHorizontal("grab the red_bag now", std::nullopt, 2.0);
    mgr().showMoveHorizontal("plain");
    const auto button = mgr().flagButton();
    ASSERT_TRUE(engine::isLive(button));
    EXPECT_EQ(button->getParent(), msgLayer().get());
    EXPECT_EQ(button->getLocalZOrder(), 20);
    EXPECT_EQ(button->getPosition(), (engine::Vec2{320, 623}));
    // The width comes from the picture written in SetUp; at zero width there would be nothing to
    // tap.
    ASSERT_GT(button->getContentSize().width, 0);
    engine::EventDispatcher::getInstance().tap(button->convertToWorldSpace(
        {button->getContentSize().width / 2, button->getContentSize().height / 2}));
    EXPECT_EQ(world().redPacketOpened, 1);
    // 1.9 s is just short of the 2 s given, and the next 0.15 s passes it.
    run(1.9);
    EXPECT_TRUE(engine::isLive(button));
    run(0.15);
    // The next text has no red packet: the button goes.
    EXPECT_FALSE(engine::isLive(button));
    EXPECT_EQ(mgr().flagButton(), nullptr);
}

TEST_F(ToastTest, NoMarqueeInTheGuildDefenceDungeon) {
    mgr().showMoveHorizontal("a");
    mgr().showMoveHorizontal("b");
    // Entering the dungeon changes nothing by itself; the next call sees it, drops its own text
    // and also empties the queue that held b.
    world().gangDungeon = true;
    mgr().showMoveHorizontal("c");
    EXPECT_EQ(mgr().marqueeQueued(), 0u);
    EXPECT_TRUE(mgr().has_msg_moveing());  // "a" runs to its end
    // Far longer than a single letter needs to cross, so anything still moving would be a text
    // that should have been dropped.
    run(30);
    EXPECT_EQ(mgr().per_layer(), nullptr);
}

// ---------------------------------------------------------------- asset tags

TEST_F(ToastTest, AssetTagsBecomeIconsUntilOneCannotBe) {
    testing_support::LogCapture log;
    auto& censor = common::WordCensor::getInstance();
    const std::string gold = "<img src='resource/common/gold.png' scale=0.3 />";
    const std::string coin = "<img src='resource/common/coin.png' scale=0.3 />";
    EXPECT_EQ(censor.relapceAssetsTag("no tags <b>"), "no tags <b>");
    EXPECT_EQ(censor.relapceAssetsTag("<assets=1/>"), gold);
    EXPECT_EQ(censor.relapceAssetsTag("<assets=1/><assets=2/>x<assets=1/>"),
              gold + coin + "x" + gold);
    // Checked before the failing cases, because the same capture goes on to collect their
    // messages.
    EXPECT_TRUE(log.errors().empty());

    // Replacement stops at the first tag that cannot be resolved: the icon before it stays, and
    // the good tag after it is left as text.
    EXPECT_EQ(censor.relapceAssetsTag("a<assets=1/>b<assets=999/>c<assets=1/>"),
              "a" + gold + "b<assets=999/>c<assets=1/>");
    EXPECT_TRUE(log.contains("不存在资产代号:999"));
    // A code that is not a number leaves the text as it was.
    EXPECT_EQ(censor.relapceAssetsTag("<assets=x/>"), "<assets=x/>");
    // Code 3 has a key but no icon file.
    EXPECT_EQ(censor.relapceAssetsTag("<assets=2/><assets=3/><assets=1/>"),
              coin + "<assets=3/><assets=1/>");
    EXPECT_TRUE(log.contains("不存在图片资源:resource/common/coupon.png"));
    // A tag without its closing part is not a tag and stays in the text.
    EXPECT_EQ(censor.relapceAssetsTag("<assets=1"), "<assets=1");
}

}  // namespace
