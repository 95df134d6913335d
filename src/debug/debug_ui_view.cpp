/*
 * Builds a bar of three buttons, of which only "命令" has an action: it shows or hides a scrolling
 * list of remembered commands. Whenever the list becomes visible its rows are rebuilt from local
 * data; rows_ and rowNodes_ share one index, which the tap handlers capture. A tap ends in
 * touchRow, which frames the row and hands its text to GmCmd. Handlers hold the view weakly and do
 * nothing once it is gone.
 */
#include "debug/debug_ui_view.h"

#include "common/custom_button.h"
#include "common/gm_cmd.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/save_local_data.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/layer_color.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace debug {

namespace {
constexpr double kListWidth = 382;
constexpr double kListHeight = 205;
constexpr double kScrollHeight = 200;
}  // namespace

std::shared_ptr<DebugUIView> DebugUIView::create(const engine::NodePtr& parent) {
    // build calls shared_from_this, which needs a shared_ptr that already owns the object, so it
    // cannot run in the constructor.
    auto self = std::make_shared<DebugUIView>(Token{});
    self->build(parent);
    return self;
}

void DebugUIView::build(const engine::NodePtr& parent) {
    root_ = engine::Node::create();
    root_->setName("debug_ui_view");
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());
    const std::pair<const char*, double> buttons[] = {{"热更", 0}, {"调试", 47}, {"命令", 96}};
    std::weak_ptr<DebugUIView> weak = weak_from_this();
    for (const auto& [label, x] : buttons) {
        auto b = common::createButton(root_, label, x, 0, engine::Size{45, 25},
                                      common::PathTool::getBgRes("bg_7"), 15);
        b->getRoot()->setName(label);
        if (std::string(label) == "命令") {
            b->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                if (auto self = weak.lock()) self->toggleList();
            });
        }
    }
}

bool DebugUIView::isListShown() const {
    return list_ && list_->isVisible();
}

void DebugUIView::toggleList() {
    if (!list_) {
        list_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 200}, kListWidth, kListHeight);
        list_->setName("command_list");
        // -30 - 205 puts the bottom edge at -235 and the top edge 30 below the root's origin.
        list_->setPosition(0, -30 - kListHeight);
        root_->addChild(list_);
        scroll_ = common::createScrollView(kListWidth, kScrollHeight, 0, 2, list_);
        scroll_->setClippingEnabled(true);
        scroll_->setSwallowTouches(false);
    } else {
        list_->setVisible(!list_->isVisible());
    }
    // Hiding skips the rebuild; the old rows stay until the next showing.
    if (list_->isVisible()) rebuildRows();
}

void DebugUIView::rebuildRows() {
    for (const auto& n : rowNodes_)
        n->removeFromParent();
    rowNodes_.clear();
    rows_.clear();
    // Read anew each time: the console may have remembered more since.
    const engine::Value list = common::SaveLocalData::getInstance().readTableForKey("gm_eidt_list");
    // The stored list counts from 1 with the newest last, so it is walked backwards. Entries
    // without a text msg are skipped, so a row index need not match a stored one.
    for (int64_t i = list.size(); i >= 1; --i) {
        const engine::Value msg = list[i]["msg"];
        if (msg.isText()) rows_.push_back(msg.toText());
    }
    // At least the visible height, so that a short list still starts at the top: 8 rows need 184
    // and get 200, with row 0 at 177; 10 rows get 230, with row 0 at 207.
    const double height = std::max(kRowHeight * static_cast<double>(rows_.size()), kScrollHeight);
    scroll_->setInnerContainerSize(engine::Size{kListWidth, height});
    std::weak_ptr<DebugUIView> weak = weak_from_this();
    for (size_t i = 0; i < rows_.size(); ++i) {
        // A touchable row: a tap runs it, a drag begun on it scrolls the list.
        auto row = engine::Layout::create();
        row->setContentSize({kListWidth, kRowHeight});
        row->setPosition(0, height - kRowHeight * static_cast<double>(i + 1));
        row->setName("row_" + std::to_string(i));
        row->setTouchEnabled(true);
        row->setSwallowTouches(false);
        common::createLabel(17, engine::Color4B{255, 255, 255, 255}, std::nullopt, 20,
                            kRowHeight / 2, rows_[i], row, 2, {0, 0.5});
        row->addTouchEventListener([weak, i](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (auto self = weak.lock()) self->touchRow(i);
        });
        scroll_->addChild(row, 0);
        rowNodes_.push_back(row);
    }
}

void DebugUIView::touchRow(size_t index) {
    if (index >= rows_.size()) return;
    // The frame is a child of its row and goes with it on a rebuild, so the pointer is weak and
    // may be empty.
    if (const auto h = highlight_.lock()) h->removeFromParent();
    auto frame = engine::DrawNode::create();
    frame->setName("highlight");
    frame->drawRect({18, 0}, {kListWidth - 2, kRowHeight}, engine::Color4F{0, 1, 0, 1});
    rowNodes_[index]->addChild(frame);
    highlight_ = frame;
    // A copy, so the text stays valid even if the command leads to a rebuild that clears rows_.
    const std::string command = rows_[index];
    common::GmCmd::getInstance().gm_callback(command);
}

}  // namespace debug
