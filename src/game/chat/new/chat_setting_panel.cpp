/*
 * Shows eight tick boxes in two groups and a button that leads to the black list. Each box comes
 * from a table row that names a setting and tells which store holds it: the chat data for the
 * channel boxes, the settings record for the voice boxes. Opening builds the window and sets each
 * box from its store. A tap goes to onBox, which flips the box and passes the new state on at
 * once, and closing has the settings written out.
 */
#include "game/chat/new/chat_setting_panel.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/radio_button.h"
#include "common/title_strips.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/new/chat_dialog.h"
#include "game/setting/set_ctrl.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kTitleHeight = 30;

// A name that matches none of the first three reads the team flag, so a new channel row needs its
// own test here.
bool channelFlag(ChatData& data, const std::string& name) {
    if (name == "is_stop_multi") return data.isStopMulti();
    if (name == "is_stop_cross") return data.isStopCross();
    if (name == "is_stop_guild") return data.isStopGuild();
    return data.isStopTeam();
}

}  // namespace

const std::vector<ChatSettingPanel::Box>& ChatSettingPanel::boxes() {
    // The order is the layout: loadCallback takes four rows per group and places them by index, so
    // a row put in the middle moves those after it. The table is static, which lets the touch
    // handlers keep references to its rows.
    static const std::vector<Box> all = {
        {"综合频道", "is_stop_multi", false},      {"跨服频道", "is_stop_cross", false},
        {"帮会频道", "is_stop_guild", false},      {"队伍频道", "is_stop_team", false},
        {"综合频道", "is_auto_world_voice", true}, {"跨服频道", "is_auto_cross_voice", true},
        {"帮会频道", "is_auto_guild_voice", true}, {"队伍频道", "is_auto_team_voice", true},
    };
    return all;
}

ChatSettingPanel::ChatSettingPanel(ChatCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

std::shared_ptr<common::RadioButton> ChatSettingPanel::box(const std::string& setting) const {
    // An unknown name gives null, and so does every name while boxes_ is empty, before loading and
    // after closing.
    for (const auto& [name, button] : boxes_)
        if (name == setting) return button;
    return nullptr;
}

void ChatSettingPanel::createRootWnd() {
    root_wnd = ChatDialog::createLayer("chat_setting_panel");
}

void ChatSettingPanel::loadCallback() {
    auto window = ChatDialog::createWindow(root_wnd, kWidth, kHeight,
                                           common::bindAlive(this, &ChatSettingPanel::close));
    common::createImage(window, common::PathTool::getBgRes("bg_jianbian10"), kWidth / 2,
                        kHeight - 10);
    common::createImage(window, common::PathTool::getBgRes("bg_jianbian10"), kWidth / 2, 10);

    auto closeBtn = common::createImage(window, common::PathTool::getCommonRes("close3"),
                                        kWidth - 10, kHeight - 10);
    closeBtn->setName("close_btn");
    closeBtn->setTouchEnabled(true);
    common::handleTouchEnded(closeBtn,
                             common::bindAlive(this, [this](engine::Widget*) { close(); }));

    // The headings' base heights, 430 and 250. The boxes are placed down from them too, so
    // changing one moves its whole group.
    const double titles[2] = {kHeight - 50, kHeight - 230};
    // Each group opens with the shared heading strip, its text at the window's size 24.
    for (const auto& [text, y] : {std::pair{"频道选择", titles[0]}, {"自动播放语音", titles[1]}}) {
        auto strip = common::headingBar(text, kWidth - 80, 40, y + kTitleHeight / 2, window);
        // The cast gives null when the child is missing or of another type, and the strip then
        // keeps its own font size.
        if (auto label = std::dynamic_pointer_cast<base::SizedLabel>(strip->getChildByName("text")))
            label->setFontSize(24);
    }

    ChatData& data = ctrl.getData();
    const Value& vo = SetCtrl::getInstance().getVo();
    const auto& all = boxes();
    for (size_t i = 0; i < all.size(); ++i) {
        const Box& b = all[i];
        const size_t inGroup = i % 4;
        // Left column: general and guild; right column: cross-server and team.
        const double x = inGroup % 2 == 0 ? 60 : 300;
        // Rows lie 60 apart below the heading. Index 7 is place 3 of the second group, so it lands
        // at x 300 and y 250 - 60 - 60 = 130.
        const double y = titles[i / 4] - 60 - 60 * static_cast<double>(inGroup / 2);
        auto button =
            common::RadioButton::create(window, common::PathTool::getCommonRes("gouxuan1"),
                                        common::PathTool::getCommonRes("gouxuan"), b.label, {},
                                        common::RadioButtonDir::RIGHT, 22);
        button->setName(b.setting);
        button->setPosition(x, y);
        button->setTouchEnabled(true);
        // A channel flag says "stopped" while its box says "received", hence the negation. A voice
        // box shows its value as it is, and stays unticked when the settings record is not a
        // table.
        const bool checked =
            b.voice ? vo.isTable() && vo[b.setting].truthy() : !channelFlag(data, b.setting);
        button->setSelected(checked);
        // The button holds this listener, so a strong pointer to the button in the capture would
        // form a cycle and keep both alive.
        button->addTouchEventListener(
            common::bindAlive(this, [this, &b, weak = std::weak_ptr<common::RadioButton>(button)](
                                        engine::Widget*, TouchType t) {
                if (t != TouchType::ENDED) return;
                if (auto self = weak.lock()) onBox(b, self);
            }));
        boxes_.emplace_back(b.setting, button);
    }

    auto black = common::createButton(window, "", kWidth / 2, 40, engine::Size{171, 48},
                                      common::PathTool::getBtnRes("btn2"));
    black->setRichText(
        "<img src='resource/common/stop_icon.png'/><div fontcolor=#ffffff fontsize=22> "
        "黑名单</div>");
    black->getRoot()->setName("black_btn");
    black->addTouchEventListener(common::bindAlive(this, [this](engine::Button*, TouchType t) {
        // Only a finished touch acts: the friend channel is asked for with the argument "black",
        // then this window closes.
        if (t != TouchType::ENDED) return;
        ctrl.openChatPanel(ChatConst::Channel::Friend, false, Value("black"));
        close();
    }));
}

void ChatSettingPanel::onBox(const Box& b, const std::shared_ptr<common::RadioButton>& button) {
    // The flip comes first because the value stored below is read back from the button. Unticking
    // the cross-server channel box stores is_stop_cross as true; unticking the cross-server voice
    // box stores is_auto_cross_voice as false.
    button->setSelected(!button->isSelected());
    if (b.voice) {
        SetCtrl::getInstance().setVoByKey(b.setting, Value(button->isSelected()));
    } else {
        ctrl.getData().setValue(b.setting, !button->isSelected());
    }
}

void ChatSettingPanel::closeCallback() {
    // The write is asked for once per closing, however many boxes were tapped.
    SetCtrl::getInstance().writeToDefaultXml();
    boxes_.clear();
}

}  // namespace game
