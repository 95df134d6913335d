/*
 * Plays a player who opens the chat's link window from the input's buttons, taps faces, phrases
 * and bag items in it, and checks what ends up in the input, in local storage or in the messages
 * sent. Taps go through the event dispatcher, and the server's part is played by scripted answers.
 * The tests share singletons for the window and its controller, so the window must be open before
 * a node in it can be found. Time has to be run on by hand after an action that opens, closes or
 * fills something, before its result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_tips_manager.h"
#include "common/custom_text_field.h"
#include "common/path_tool.h"
#include "common/save_local_data.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/new/cose_list.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_goods_ui.h"
#include "game/chat/ref/ref_pages.h"
#include "game/chat/ref/ref_view.h"
#include "game/chat/window_fixture.h"
#include "support/log_capture.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::RefCtrl;
using game::RefView;
namespace Channel = game::ChatConst::Channel;

// Looks the window up afresh at each call instead of keeping a pointer, because the tests close
// and reopen it and the pointer becomes null in between.
class WindowRefTest : public chat_testing::WindowTest {
  protected:
    static game::ChatPanel& panel() { return game::ChatWindows::getInstance().getChatPanel(); }
    static RefView* view() { return game::ChatWindows::getInstance().refView(); }
    void openChat(int vip) {
        role(40, vip);
        sceneStart();
        game::ChatCtrl::getInstance().openChatPanel(Channel::World);
        // The chat has to finish opening before a test taps the input's buttons, which are found
        // by their place on the screen.
        frames(0.6);
    }
    // Gives null both when no window is open and when the window has no root yet, so a test can
    // ask for a node at any moment. The tests that depend on a node being there assert it first.
    static engine::NodePtr find(const std::string& name) {
        return view() && view()->getRootWnd() ? view()->getRootWnd()->findDescendantByName(name)
                                              : nullptr;
    }
    static engine::NodePtr inputButton(const char* name) {
        return panel().input().root()->getChildByName(name);
    }
};

// VIP 3 is the first level that may use the VIP faces and VIP 2 the last that may not, so the two
// cases stand on either side of the limit. At level 3 the input's button leads straight to the VIP
// page; at level 2 it leads to the common faces, and the VIP button answers with a toast and
// leaves the page as it was.
TEST_F(WindowRefTest, FaceButtonsFollowTheVipLevel) {
    struct Case {
        int vip;
        std::string fromInput;  // the page the input's face button opens
        std::string toast;      // of the window's VIP faces button
    };
    for (const Case& c :
         {Case{3, RefView::FacesVip, ""}, Case{2, RefView::Faces, "需要Vip3才能使用"}}) {
        openChat(c.vip);
        tapOn(inputButton("face_btn"));
        ASSERT_NE(view(), nullptr);
        EXPECT_EQ(view()->selectName(), c.fromInput) << c.vip;
        tapOn(find("face_btn"));
        EXPECT_EQ(view()->selectName(), RefView::Faces) << "the window's own button: common faces";
        tapOn(find("vip_face_btn"));
        if (c.toast.empty()) {
            EXPECT_EQ(view()->selectName(), RefView::FacesVip);
        } else {
            EXPECT_EQ(lastToast(), c.toast);
            EXPECT_EQ(view()->selectName(), RefView::Faces);
        }
        // Closed so that the next case opens the window itself and is not judged by the page this
        // one left selected.
        RefCtrl::getInstance().closeView();
    }
}

TEST_F(WindowRefTest, FacesPhrasesAndDeleteReachTheOpeningInput) {
    openChat(0);
    common::PathTool::getInstance().clearReported();  // the images a cell asks for are logged
    testing_support::LogCapture log;
    tapOn(inputButton("link_btn"));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->selectName(), RefView::Default);
    frames(0.5);
    // A pressed phrase shows its pressed image, larger.
    const auto word = std::dynamic_pointer_cast<engine::Button>(find("word_1"));
    ASSERT_NE(word, nullptr);
    // The centre is worked out once, while the button is at rest, and serves both press and
    // release, so that the growth in between does not move the finger.
    const engine::Vec2 at = word->convertToWorldSpace(
        {word->getContentSize().width / 2, word->getContentSize().height / 2});
    EXPECT_TRUE(log.contains("bg/bg_9_1.png")) << "the pressed image";
    // Its text grows with it and comes back at its size 20.
    std::shared_ptr<base::SizedLabel> text;
    // The label carries no name, so it is told from the button's other children by its type. With
    // several such labels the last would be taken.
    for (const auto& child : word->getChildren())
        if (auto label = std::dynamic_pointer_cast<base::SizedLabel>(child)) text = label;
    ASSERT_NE(text, nullptr);
    // The label's resting scale is not 1 but whatever draws it at size 20, so the pressed scale is
    // that value times 1.08. Expecting a plain 1.08 would be wrong.
    const double rest = base::labelScaleForSize(20);
    EXPECT_DOUBLE_EQ(text->getScale(), rest);
    // Press and release are sent apart, with the same touch id, because a whole tap would leave no
    // moment to look at the pressed state.
    engine::EventDispatcher::getInstance().touchBegan(1, at);
    EXPECT_EQ(word->getDisplayState(), engine::Button::State::PRESSED);
    EXPECT_DOUBLE_EQ(word->getScale(), 1.08);
    EXPECT_DOUBLE_EQ(text->getScale(), rest * 1.08);
    engine::EventDispatcher::getInstance().touchEnded(1, at);
    EXPECT_EQ(word->getDisplayState(), engine::Button::State::NORMAL);
    EXPECT_DOUBLE_EQ(word->getScale(), 1);
    EXPECT_DOUBLE_EQ(text->getScale(), rest);
    // The release counts as a tap and has already put the phrase in. Cells are numbered from 1 and
    // the built-in phrases from 0, so word_1 is Greeting[0].
    EXPECT_EQ(panel().input().getInputText(), game::ChatConst::Greeting[0]);
    // Emptied first, so that the phrase found after the next tap can have come from that tap
    // alone.
    panel().input().setInputText("");
    tapOn(find("word_1"));
    EXPECT_EQ(panel().input().getInputText(), game::ChatConst::Greeting[0]);
    tapOn(find("delete_btn"));
    // The length is in bytes. A common Chinese character takes three bytes in UTF-8, so a phrase
    // of 30 bytes should come back with 27. This holds as long as the phrase ends in such a
    // character; one ending in a plain ASCII sign would lose a single byte.
    const std::string phrase = game::ChatConst::Greeting[0];
    EXPECT_EQ(panel().input().getInputText(), phrase.substr(0, phrase.size() - 3))
        << "one whole character less";

    panel().input().setInputText("");
    tapOn(find("face_btn"));
    // The cells of the faces page are given time to appear before one is looked up. A cell's name
    // is also the text it puts in the input.
    frames(1);
    ASSERT_TRUE(find("#1"));
    tapOn(find("#1"));
    EXPECT_EQ(panel().input().getInputText(), "#1");
    // Five faces are the limit, so the text starts exactly full. The sixth must bring the toast
    // and leave the text untouched, with no part of "#2" added.
    panel().input().setInputText("#1#2#3#4#5");
    tapOn(find("#2"));
    EXPECT_EQ(lastToast(), "发言中不能超过5个表情");
    EXPECT_EQ(panel().input().getInputText(), "#1#2#3#4#5");
}

// The list is followed through a whole round: shown, edited, stored, used from the main page and
// shown again. Its last entry is the label of the editor's button and not a phrase, so code that
// walks the list must leave that entry out of the fields and put it back when saving.
TEST_F(WindowRefTest, SavingPhrasesStoresTheListWithTheEditorEntry) {
    openChat(0);
    RefCtrl::getInstance().openView("chatPanel");
    frames(0.5);
    // The editor's button reads the same before the first save and after it.
    const std::string editorLabel = "编辑和添加常用语";
    EXPECT_NE(screen(find("word_editor")).find(editorLabel), std::string::npos)
        << screen(find("word_editor"));
    tapOn(find("word_editor"));
    auto* editor = view()->editUI();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isOpen());
    // The touch area grows from 390 to 620 while the editor is open and must shrink again after
    // saving, since a touch beyond it is what closes the window.
    EXPECT_EQ(view()->touchArea()->getContentSize().height, 620);
    const Value before = RefCtrl::getInstance().getGreeting();
    // One field for each phrase and none for the editor entry: a list of 11 entries gives 10
    // fields.
    ASSERT_EQ(static_cast<int64_t>(editor->fields().size()), before.size() - 1);

    // One field is changed and one emptied, so a single save covers both a phrase of the player's
    // own and the fallback.
    editor->fields()[0]->getTextField()->setString("自定义");
    editor->fields()[1]->getTextField()->setString("");
    tapOn(find("save_btn"));
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(view()->touchArea()->getContentSize().height, 390);
    EXPECT_EQ(editor->fields()[1]->getTextField()->getString(), game::ChatConst::Greeting[1])
        << "an emptied field takes the built-in phrase";
    // The stored table counts from 1 and the fields from 0: field 0 is stored[1] and field 1 is
    // stored[2]. The editor entry stays at stored[size], and the size is the same as before the
    // save.
    const Value stored = common::SaveLocalData::getInstance().readTableForKey("chat_greeting");
    ASSERT_EQ(stored.size(), before.size());
    EXPECT_EQ(stored[1].toText(), "自定义");
    EXPECT_EQ(stored[2].toText(), game::ChatConst::Greeting[1]);
    EXPECT_EQ(stored[stored.size()].toText(), editorLabel);
    // The main page shows the saved phrase.
    EXPECT_EQ(view()->getRootWnd()->findDescendantByName("word_1")->getChildren().empty(), false);
    tapOn(find("word_1"));
    EXPECT_EQ(panel().input().getInputText(), "自定义");
    // Opened once more so that the button's label is read with a saved list in place, where the
    // first check read it with the built-in one.
    RefCtrl::getInstance().closeView();
    RefCtrl::getInstance().openView("chatPanel");
    frames(0.5);
    EXPECT_NE(screen(find("word_editor")).find(editorLabel), std::string::npos)
        << screen(find("word_editor"));
}

TEST_F(WindowRefTest, ATouchOutsideClosesUnlessAnInputReopens) {
    openChat(0);
    tapOn(inputButton("link_btn"));
    ASSERT_NE(view(), nullptr);
    // Above the window, on nothing of it, inside the screen of every width.
    const engine::Rect visible = testing_support::visibleArea();
    // The close is delayed, so the window still counts as open right after the tap and is gone
    // once 0.2 s have run. Reading it without running frames would miss the close.
    engine::EventDispatcher::getInstance().tap({visible.getMaxX() - 80, 700});
    EXPECT_TRUE(view()->isOpen());
    frames(0.2);
    EXPECT_EQ(view(), nullptr) << "closed 0.1 s after the finger lifted";

    tapOn(inputButton("link_btn"));
    tapOn(find("face_btn"));
    ASSERT_EQ(view()->selectName(), RefView::Faces);
    // This touch does two things: it lies outside the window, which asks for a close, and it
    // presses a button that opens the window. The opening has to win, and the page must change
    // from the faces to the default one.
    tapOn(inputButton("link_btn"));  // outside the window, on the input's link button
    frames(0.2);
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isOpen());
    EXPECT_EQ(view()->selectName(), RefView::Default);

    // Opened from the friend circle there is no way back.
    RefCtrl::getInstance().openView("circle", Value("faces"));
    EXPECT_FALSE(find("back_btn")->isVisible());
    RefCtrl::getInstance().openView("chatPanel", Value("default"));
    EXPECT_TRUE(find("back_btn")->isVisible());
}

// Follows a link through its whole life. The share asks the server for an id, the answer with id
// 55 turns into a chat line, and that same text, received as another player's line, leads back to
// a request for id 55.
TEST_F(WindowRefTest, ASharedItemGoesOutOnTheWindowsChannelAndOpensFromALine) {
    stockBag(game::RefGoodsUI::BACKPACK, {goods(77, 10001)});
    openChat(0);
    tapOn(inputButton("link_btn"));
    frames(0.5);
    tapOn(find("link_goods"));
    ASSERT_EQ(view()->selectName(), "goods");
    EXPECT_EQ(RefCtrl::getInstance().getFrom(), "chatPanel") << "the page keeps the input's name";
    tapOn(find("goods_1"));
    tapOn(find("send_btn"));
    // Sending asks for the id first. The chat line goes out after the answer, because the link's
    // text contains that id.
    ASSERT_EQ(sent(10525).size(), 1u);
    play(R"([{"send": 10525, "fields": {"uniq_id": 55, "from_code": 1, "item_id": 77}}])");
    const auto lines = sent(12762);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["len"].toInt(), 2);
    EXPECT_EQ(lines[0]["channel"].toInt(), Channel::World) << "the general tab speaks on World";
    const std::string link = lines[0]["msg"].toText();
    EXPECT_NE(link.find("[1星白玉豆腐]"), std::string::npos) << link;

    // The same link from another player, in the window's general list: a tap fetches the item.
    RefCtrl::getInstance().closeView();
    // The text just sent is used again unchanged, so the test also fails if the link that is
    // written and the link that is read drift apart.
    line(Channel::World, link, 2);
    frames(1);
    game::CoseList* general = panel().list(Channel::Multi);
    ASSERT_NE(general, nullptr);
    ASSERT_FALSE(general->bubbles().empty());
    // The bubbles are held in key order, so the last entry is the line that came latest.
    const auto& newest = *general->bubbles().rbegin()->second;
    tapOn(newest.bubble());
    ASSERT_EQ(sent(10526).size(), 1u);
    EXPECT_EQ(sent(10526)[0]["uniq_id"].toInt(), 55);
}

// Two shares before their answers: each answer links the item it was asked for.
TEST_F(WindowRefTest, EachShareAnswerLinksTheItemItWasAskedFor) {
    itemRow(10002, "青铜剑", 1);
    stockBag(game::RefGoodsUI::BACKPACK, {goods(77, 10001), goods(78, 10002)});
    openChat(0);
    tapOn(inputButton("link_btn"));
    frames(0.5);
    tapOn(find("link_goods"));
    // Both requests leave before either is answered. With one answered in between there would be a
    // single share waiting, and a mix-up could not show.
    for (const char* cell : {"goods_1", "goods_2"}) {
        tapOn(find(cell));
        tapOn(find("send_btn"));
    }
    const auto asked = sent(10525);
    ASSERT_EQ(asked.size(), 2u);
    ASSERT_EQ(asked[0]["item_id"].toInt(), 77);
    ASSERT_EQ(asked[1]["item_id"].toInt(), 78);
    play(R"([{"send": 10525, "fields": {"uniq_id": 55, "from_code": 1, "item_id": 77}},
             {"send": 10525, "fields": {"uniq_id": 56, "from_code": 1, "item_id": 78}}])");
    const auto lines = sent(12762);
    ASSERT_EQ(lines.size(), 2u);
    // The id and the item must stay paired: 55 with 10001 and 56 with 10002. If the last item
    // chosen were used for both answers, the first line would read "|55|10002>".
    EXPECT_NE(lines[0]["msg"].toText().find("|55|10001>[1星白玉豆腐]"), std::string::npos)
        << lines[0]["msg"].toText();
    EXPECT_NE(lines[1]["msg"].toText().find("|56|10002>[青铜剑]"), std::string::npos)
        << lines[1]["msg"].toText();

    // An answer nobody waits for links nothing.
    play(R"([{"send": 10525, "fields": {"uniq_id": 57, "from_code": 1, "item_id": 78}}])");
    EXPECT_EQ(sent(12762).size(), 2u);
}

// Shares and fetches asked on a connection are not answered on the next one.
TEST_F(WindowRefTest, AReconnectDropsWaitingSharesAndFetches) {
    stockBag(game::RefGoodsUI::BACKPACK, {goods(77, 10001)});
    openChat(0);
    // Stands in for the mission feature with a mission named after the mission_bid it receives, or
    // without a name when it is called with nothing.
    base::FeatureLinks::fill("MissionCtrl.createMis", [](const std::vector<Value>& a) {
        Value mission = Value::table();
        mission.set("name", a.empty() ? Value() : a[0]["mission_bid"]);
        return mission;
    });
    const std::string missionLink =
        "<div fontcolor=#00ff00 click=" + std::to_string(game::ChatConst::Link::Mission) +
        "|66|102>[主线-击败山贼]</div>";
    line(Channel::World, missionLink, 2);
    frames(1);
    const auto tips = [] { return common::CommonTipsManager::getInstance().tipsList().size(); };
    // Shares the bag's item and taps the mission link.
    const auto ask = [&] {
        if (!view()) tapOn(inputButton("link_btn"));
        frames(0.5);
        for (const char* name : {"link_goods", "goods_1", "send_btn"}) {
            ASSERT_NE(find(name), nullptr) << name;
            tapOn(find(name));
        }
        game::CoseList* general = panel().list(Channel::Multi);
        ASSERT_NE(general, nullptr);
        ASSERT_FALSE(general->bubbles().empty());
        // The link window is closed before the bubble is tapped, so that the touch is not spent on
        // closing it.
        RefCtrl::getInstance().closeView();
        tapOn(general->bubbles().rbegin()->second->bubble());
    };
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin ? "relogin" : "lost connection");
        ask();
        // Both counts are taken after the requests and before the reconnect, so that any change
        // can be blamed on the late answers.
        const size_t before = tips();
        const size_t lines = sent(12762).size();
        reconnect(relogin);
        play(R"([{"send": 10525, "fields": {"uniq_id": 55, "from_code": 1, "item_id": 77}},
                 {"send": 12419, "fields": {"mission_bid": 102}}])");
        EXPECT_EQ(sent(12762).size(), lines) << "no link from an earlier connection's share";
        EXPECT_EQ(tips(), before) << "no tips at an earlier connection's tap";
    }
    // Asked again on this connection (whose login sent the bag anew), both are answered.
    stockBag(game::RefGoodsUI::BACKPACK, {goods(77, 10001)});
    // Shows that the silence above came from the reconnect: the same requests and answers now add
    // exactly one line and one tips window.
    ask();
    const size_t lines = sent(12762).size();
    const size_t before = tips();
    play(R"([{"send": 10525, "fields": {"uniq_id": 55, "from_code": 1, "item_id": 77}},
             {"send": 12419, "fields": {"mission_bid": 102}}])");
    EXPECT_EQ(sent(12762).size(), lines + 1);
    EXPECT_EQ(tips(), before + 1);
}

// A shared partner opens with what a partner can wear, however long the server's item list.
TEST_F(WindowRefTest, ASharedPartnerShowsAtMostWhatAPartnerWears) {
    openChat(0);
    size_t shown = 0;
    // Stands in for the partner's equipment window and counts the entries of both lists it is
    // handed, since their sum is what would be shown.
    base::FeatureLinks::fill("HeroEquipCtrl.openShowPanel", [&](const std::vector<Value>& a) {
        shown = static_cast<size_t>(a.at(0)["eqv_list"].size() + a.at(0)["eqm_list"].size());
        return Value();
    });
    line(Channel::World,
         "<div fontcolor=#00ff00 click=" + std::to_string(game::ChatConst::Link::Partner) +
             "|55|1001>[伙伴]</div>",
         2);
    frames(1);
    game::CoseList* general = panel().list(Channel::Multi);
    ASSERT_NE(general, nullptr);
    ASSERT_FALSE(general->bubbles().empty());
    tapOn(general->bubbles().rbegin()->second->bubble());
    ASSERT_EQ(sent(11221).size(), 1u);
    std::string items;
    // Makes a list of 3000 items, far beyond the limit, with a comma before each item except the
    // first.
    for (int i = 1; i <= 3000; ++i)
        items += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
                 R"(, "bid": 10001, "quantity": 1})";
    play(R"([{"send": 11221, "fields": {"cache_id": 55, "partner_list": [{"bid": 1001}],
               "eqm_list": [)" +
         items + "]}}]");
    // The count starts at 0, so without this check the upper limit would also hold if the window
    // had not been opened at all.
    EXPECT_GT(shown, 0u);
    EXPECT_LE(shown, 32u);
}

}  // namespace
