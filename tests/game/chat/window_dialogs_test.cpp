/*
 * Opens the chat's dialogs and input bar, taps their controls and checks both what is shown and
 * what lies behind it: the chat flags, the stored settings, the clipboard and the toasts. ChatCtrl
 * opens the panels and the ChatWindows singleton hands them out, so a test asks for a panel again
 * after reopening it. The guild records fill from a scripted 13586 reply, which has to be played
 * while the panel is open. The input bar is built directly, and a global switch decides whether it
 * shows its microphone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/radio_button.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/device_services.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/user_default.h"
#include "engine/widgets/input_method.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_copy.h"
#include "game/chat/new/chat_gang_record_panel.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_setting_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/window_fixture.h"
#include "game/setting/set_ctrl.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using game::ChatCtrl;
namespace Channel = game::ChatConst::Channel;

class WindowDialogsTest : public chat_testing::WindowTest {
  protected:
    static ChatCtrl& ctrl() { return ChatCtrl::getInstance(); }
    static game::ChatWindows& windows() { return game::ChatWindows::getInstance(); }
};

TEST_F(WindowDialogsTest, SettingsBoxesChangeTheFlagsAtOnce) {
    // The pictures are written before the panel is built, for the checks below read the file names
    // from the boxes' descriptions.
    for (const char* image : {"gouxuan1", "gouxuan"})
        testing_support::writePng(writableDir() / "resource" / "common" /
                                  (std::string(image) + ".png"));
    role(40, 0, 5);
    sceneStart();
    ctrl().openSettingPanel(true);
    auto* settings = windows().settingPanel();
    ASSERT_NE(settings, nullptr);
    // The boxes read the other way round from their keys: a checked box lets the channel through,
    // and unchecking "is_stop_guild" is what makes isStopGuild() true.
    for (const char* name : {"is_stop_multi", "is_stop_cross", "is_stop_guild", "is_stop_team"})
        EXPECT_TRUE(settings->box(name)->isSelected()) << name << ": on at a fresh start";
    // Every switch is the common check box: the box "gouxuan1" and the tick "gouxuan" over it.
    for (const char* name : {"is_stop_multi", "is_auto_world_voice"}) {
        const common::RadioButton& box = *settings->box(name);
        EXPECT_NE(box.getBackground()->describe().find("gouxuan1"), std::string::npos) << name;
        // The dot after the name matters: "gouxuan" alone would also match the background picture
        // "gouxuan1".
        EXPECT_NE(box.getSelectIconNode()->describe().find("common/gouxuan."), std::string::npos)
            << box.getSelectIconNode()->describe();
    }

    tapOn(settings->box("is_stop_guild"));
    EXPECT_FALSE(settings->box("is_stop_guild")->isSelected());
    EXPECT_TRUE(ctrl().getData().isStopGuild());
    line(Channel::Gang, "from another");
    // Role 7 is the player. With the guild channel stopped, the line from another role is dropped
    // on arrival while the player's own is still kept, so one line remains.
    line(Channel::Gang, "my own", 0, 7);
    const auto gang = ctrl().getChannelData(Channel::Gang);
    ASSERT_EQ(gang.size(), 1u);
    EXPECT_NE(gang[0].msg.find("my own"), std::string::npos);

    tapOn(settings->box("is_auto_team_voice"));
    EXPECT_TRUE(game::SetCtrl::getInstance().isAutoTeamVoice());
    // The switch works at once through SetCtrl, but UserDefault gets it on closing; the default 0
    // also covers a key that has not been written.
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey("setting_is_auto_team_voice", 0),
              0)
        << "stored on closing";
    ctrl().openSettingPanel(false);
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey("setting_is_auto_team_voice", 0),
              1);

    // Opened again, the unchecked channel stays unchecked.
    ctrl().openSettingPanel(true);
    EXPECT_FALSE(windows().settingPanel()->box("is_stop_guild")->isSelected());
    EXPECT_TRUE(windows().settingPanel()->box("is_auto_team_voice")->isSelected());

    // The black-list button opens the chat window on the Friend tab and closes the settings.
    tapOn(windows().settingPanel()->getRootWnd()->findDescendantByName("black_btn"));
    EXPECT_FALSE(windows().settingPanel()->isOpen());
    ASSERT_TRUE(ctrl().isChatOpen());
    EXPECT_EQ(windows().getChatPanel().channel(), Channel::Friend);
}

TEST_F(WindowDialogsTest, GuildRecordsShowTheFirstTwentyOneByOne) {
    role(40, 0, 5);
    ctrl().openGangRecordPanel(true);
    auto* records = windows().gangRecordPanel();
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(sent(13586).size(), 1u);

    std::string list;
    // Builds 25 records, to which the reply adds a 26th with an empty text and no ctime. What lies
    // past the twentieth must leave no line.
    for (int i = 1; i <= 25; ++i)
        list += std::string(i > 1 ? "," : "") + R"({"ctime": 86400, "msg": "rec)" +
                std::to_string(i) + R"("})";
    play(R"([{"send": 13586, "fields": {"code": 1, "msg": "", "msg_list": [)" + list +
         R"(, {"msg": ""}]}}])");
    // After 0.1 s the list is still filling; 2.1 s after the answer it has stopped at 20 although
    // more records came.
    frames(0.1);
    EXPECT_LT(records->lines().size(), 20u) << "the lines come one after another";
    frames(2);
    ASSERT_EQ(records->lines().size(), 20u);
    EXPECT_NE(records->lines().front()->getString().find("rec1"), std::string::npos);
    EXPECT_GT(records->lines().front()->getPositionY(), records->lines().back()->getPositionY())
        << "the first received at the top";

    // A touch inside the window keeps it; outside closes it.
    tapOn(records->getRootWnd()->findDescendantByName("window"));
    EXPECT_TRUE(records->isOpen());
    engine::EventDispatcher::getInstance().tap({5, 5});
    EXPECT_FALSE(records->isOpen());
    // An answer after closing is dropped.
    play(R"([{"send": 13586, "fields": {"code": 1, "msg": "", "msg_list": []}}])");
    EXPECT_FALSE(records->isOpen());

    ctrl().openGangRecordPanel(true);
    play(R"([{"send": 13586, "fields": {"code": 1, "msg": "", "msg_list": []}}])");
    EXPECT_TRUE(windows().gangRecordPanel()->getRootWnd()->findDescendantByName("empty_label"));
    // A failed answer shows only its text.
    ctrl().openGangRecordPanel(false);
    // Closed and opened again to drop the empty label the last answer left, so that its absence
    // below can be put down to the failed answer.
    ctrl().openGangRecordPanel(true);
    play(R"([{"send": 13586, "fields": {"code": 0, "msg": "无权限", "msg_list": []}}])");
    EXPECT_EQ(lastToast(), "无权限");
    EXPECT_FALSE(windows().gangRecordPanel()->getRootWnd()->findDescendantByName("empty_label"));
}

// The group titles of the settings and the guild records' title are the shared heading strip
// (the gradient bar behind the text), not bare labels.
TEST_F(WindowDialogsTest, TheDialogTitlesAreHeadingStrips) {
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_jianbian9.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    role(40, 0, 5);
    sceneStart();
    // Returns the strip's label, or null after recording the failure. A fatal ASSERT needs a
    // function returning void, so the lambda uses EXPECT and tests the pointer by hand before
    // reading the bar.
    const auto strip = [](const engine::NodePtr& root, const std::string& text) {
        const auto bar = root->findDescendantByName("title_" + text);
        EXPECT_NE(bar, nullptr) << text;
        if (!bar) return std::shared_ptr<base::SizedLabel>();
        EXPECT_NE(engine::dumpScreenTree(*bar).find("bg/bg_jianbian9"), std::string::npos)
            << engine::dumpScreenTree(*bar);
        auto label = std::dynamic_pointer_cast<base::SizedLabel>(bar->getChildByName("text"));
        EXPECT_NE(label, nullptr) << text;
        if (label) {
            EXPECT_EQ(label->getString(), text);
        }
        return label;
    };

    ctrl().openSettingPanel(true);
    const auto settings = windows().settingPanel()->getRootWnd();
    // strip has already reported a missing label, so a null here just skips the size check.
    for (const char* text : {"频道选择", "自动播放语音"})
        if (const auto label = strip(settings, text)) {
            EXPECT_DOUBLE_EQ(label->getConstScale(), base::labelScaleForSize(24)) << text;
        }
    // Each group's boxes stand below its strip.
    const auto groupTop = settings->findDescendantByName("title_自动播放语音");
    ASSERT_NE(groupTop, nullptr);
    const auto* voiceBox = windows().settingPanel()->box("is_auto_world_voice").get();
    // y grows upwards: the voice box has to lie more than 30 below the second strip and the team
    // channel's box above it, which puts the channel group on top.
    EXPECT_LT(voiceBox->getPositionY(), groupTop->getPositionY() - 30);
    EXPECT_GT(windows().settingPanel()->box("is_stop_team")->getPositionY(),
              groupTop->getPositionY());
    ctrl().openSettingPanel(false);

    ctrl().openGangRecordPanel(true);
    const auto records = windows().gangRecordPanel()->getRootWnd();
    if (const auto label = strip(records, "帮会事件")) {
        EXPECT_DOUBLE_EQ(label->getConstScale(), base::labelScaleForSize(20));
        EXPECT_EQ(label->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
    }
    // The strip stands at the window's top left, above the list.
    const auto bar = records->findDescendantByName("title_帮会事件");
    const auto list = records->findDescendantByName("record_list");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_GE(bar->getPositionY() - 30, list->getPositionY() + 262);
    EXPECT_LE(bar->getPositionY(), game::ChatGangRecordPanel::kHeight);
    EXPECT_LT(bar->getPositionX(), game::ChatGangRecordPanel::kWidth / 2);
}

TEST_F(WindowDialogsTest, InputBarAndCopyPopup) {
    const auto barOwned = game::ChatInput::New();
    game::ChatInput& bar = *barOwned;
    EXPECT_EQ(bar.from_name(), "chatPanel") << "no source given";
    // The comma sets the text and then asks about it in one expression. The placeholder counts as
    // nothing when it matches in full, not when it merely begins alike, and a single space counts
    // as text.
    for (const auto& [text, nothing] : std::vector<std::pair<std::string, bool>>{
             {"", true}, {"请输入信息...", true}, {"请输入信息..x", false}, {" ", false}})
        EXPECT_EQ((bar.setInputText(text), bar.isNothing()), nothing) << text;
    testing_support::windowPageHost(scene)->addChild(bar.root());
    auto& ime = engine::InputMethod::getInstance();
    bar.setInputText("");
    ime.attach(bar.edit_box());
    // 27 characters are typed and 25 stay. The size is in bytes, and these characters take three
    // each in UTF-8, which makes 75.
    ime.typeText("一二三四五六七八九十一二三四五六七八九十一二三四五六七");
    EXPECT_EQ(bar.getInputText().size(), 25u * 3) << "25 characters at most";
    EXPECT_FALSE(bar.root()->getChildByName("voice_btn")->isVisible()) << "voice is off";

    // Where voice is switched on, the microphone toggles the hold-to-talk mode.
    auto& constants = common::GlobalConstants::getInstance();
    // The flag is read while the bar is built, so it is on just around New() and put back at once,
    // as the constants are a shared object. The microphone stays visible after the reset.
    constants.IS_SHOW_VOICE = true;
    const auto voicedOwned = game::ChatInput::New("friend");
    game::ChatInput& voiced = *voicedOwned;
    constants.IS_SHOW_VOICE = false;
    testing_support::windowPageHost(scene)->addChild(voiced.root());
    // Moves this bar away from the first, which is still on the page, so that the taps land on its
    // buttons.
    voiced.root()->setPosition(100, 300);
    const auto mic = voiced.root()->getChildByName("voice_btn");
    ASSERT_TRUE(mic->isVisible());
    tapOn(mic);
    const auto speak = voiced.root()->getChildByName("speak_btn");
    ASSERT_TRUE(speak);
    EXPECT_TRUE(speak->isVisible());
    EXPECT_NE(screen(speak).find("按住说话"), std::string::npos);
    // The two modes exclude each other: the hold-to-talk button takes the place of the edit box,
    // and "board_btn" brings the box back and hides the button.
    EXPECT_FALSE(voiced.edit_box()->isVisible());
    tapOn(voiced.root()->getChildByName("board_btn"));
    EXPECT_TRUE(voiced.edit_box()->isVisible());
    EXPECT_FALSE(speak->isVisible());

    // The copy pop-up: with a clipboard it copies and toasts; without one it only closes.
    auto* device = engine::HeadlessDeviceServices::active();
    ASSERT_NE(device, nullptr);
    auto& mgr = game::ChatMgr::getInstance();
    mgr.showReportUI(true, "line text", scene, 100, 100);
    ASSERT_TRUE(mgr.isReportShown());
    tapOn(scene->findDescendantByName("copy"));
    EXPECT_EQ(device->getClipboardText(), "line text");
    EXPECT_EQ(lastToast(), "复制成功");
    EXPECT_FALSE(mgr.isReportShown());

    device->setOffered(engine::DeviceServices::Service::Clipboard, false);
    // The last toast is still the one from the first copy, so the count is what shows that no new
    // one came.
    const size_t toastsBefore = toasts().size();
    mgr.showReportUI(true, "other", scene, 100, 100);
    tapOn(scene->findDescendantByName("copy"));
    EXPECT_EQ(device->getClipboardText(), "line text");
    EXPECT_EQ(toasts().size(), toastsBefore);
    EXPECT_FALSE(mgr.isReportShown());
}

}  // namespace
