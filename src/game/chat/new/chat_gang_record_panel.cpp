/*
 * Shows the guild's event records in a scrolling window. loadCallback() builds the window and asks
 * the server for the list, and onDataUpdate() turns the answer into rich text lines added one by
 * one with a growing delay. After an addition adjustPos() lays out all of lines_ again. scroll_ is
 * set while the window is built and reset on closing, so it also tells whether an answer can still
 * be shown.
 */
#include "game/chat/new/chat_gang_record_panel.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/title_strips.h"
#include "engine/widgets/image_view.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/new/chat_dialog.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kTitleWidth = 220;

}  // namespace

ChatGangRecordPanel::ChatGangRecordPanel(ChatCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

void ChatGangRecordPanel::createRootWnd() {
    root_wnd = ChatDialog::createLayer("chat_gang_record_panel");
}

void ChatGangRecordPanel::loadCallback() {
    auto window = ChatDialog::createWindow(root_wnd, kWidth, kHeight,
                                           common::bindAlive(this, &ChatGangRecordPanel::close));
    // The shared heading strip at the top left, its text white.
    auto strip = common::headingBar("帮会事件", kTitleWidth, 20, kHeight - 5, window);
    // A heading without a label of this type under that name gives null here and keeps its own
    // colour.
    if (auto label = std::dynamic_pointer_cast<base::SizedLabel>(strip->getChildByName("text")))
        label->setTextColor(engine::Color4B{255, 255, 255, 255});

    scroll_ = engine::ScrollView::create();
    scroll_->setName("record_list");
    scroll_->setDirection(engine::ScrollView::Direction::VERTICAL);
    scroll_->setContentSize(kListWidth, kListHeight);
    scroll_->setInnerContainerSize({kListWidth, kListHeight});
    scroll_->setClippingEnabled(true);
    scroll_->setBounceEnabled(false);
    scroll_->setPosition(20, 8);
    window->addChild(scroll_);
    // Asked last, because onDataUpdate() drops a list that comes before scroll_ exists.
    ctrl.sender13586();
}

// The empty scroll_ makes an answer that comes after closing return early in onDataUpdate().
void ChatGangRecordPanel::closeCallback() {
    empty_label.reset();
    lines_.clear();
    scroll_.reset();
}

void ChatGangRecordPanel::onDataUpdate(const Value& list) {
    if (!list.isTable() || !scroll_) return;
    if (list.size() == 0) {
        // A repeated empty answer reuses the label already shown instead of stacking a second one.
        if (!empty_label) {
            empty_label =
                common::createLabel(20, {}, {}, kListWidth / 2, kListHeight / 2,
                                    std::string("暂无帮会事件记录"), scroll_, 2, {0.5, 0.5});
            empty_label->setName("empty_label");
        }
        return;
    }
    if (empty_label) empty_label->removeFromParent();
    empty_label.reset();
    // Lines of an earlier list may still be waiting for their delay; they are cancelled first, or
    // they would turn up among the new ones.
    scroll_->stopAllActions();
    scroll_->removeAllChildren();
    lines_.clear();
    // The table counts from 1, so the first record has no delay and the fourth waits 3 * 0.08 =
    // 0.24 s.
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value record = list[i];
        // The record is captured by value, since the list reference may be gone by the time the
        // delay has run.
        common::delayRun(
            scroll_, kLineDelay * static_cast<double>(i - 1),
            common::bindAlive(this, [this, record] {
                const std::string markup =
                    common::StringFormat("<div fontsize=19 fontcolor=#a2dffe>[{0}] </div>{1}",
                                         {Value(common::TimeTool::getYMD(record["ctime"].toInt(0))),
                                          Value(record["msg"].toText())});
                auto label = common::createRichLabel(20, 1, {0, 1}, {0, 0}, 0, 0, kListWidth);
                label->setName("record_line");
                label->setString(markup);
                scroll_->addChild(label);
                lines_.push_back(label);
                adjustPos();
            }));
    }
}

// Places the lines from the top down by their top edges. With three lines of 30 the total of 90 is
// below 262, so the content stays 262 high and the lines sit at 262, 232 and 202. Once the total
// passes 262 the content grows with it, which moves the top, so earlier lines must be placed again
// too.
void ChatGangRecordPanel::adjustPos() {
    double total = 0;
    for (const auto& line : lines_)
        total += line->getSize().height;
    const double height = std::max(total, kListHeight);
    scroll_->setInnerContainerSize({kListWidth, height});
    double y = height;
    for (const auto& line : lines_) {
        line->setPosition(0, y);
        y -= line->getSize().height;
    }
}

}  // namespace game
