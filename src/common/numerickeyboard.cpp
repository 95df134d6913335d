/*
 * Builds a small keypad under a root node and sends each finished key touch through press to the
 * owner's function. New creates the object, builds the tree and then binds the object to the root,
 * which keeps it alive while the button handlers refer to it weakly. Unlike a pad that is merely
 * hidden, this one is gone after close, which empties the members and removes the tree; the
 * destructor takes the same path.
 */
#include "common/numerickeyboard.h"

#include <string>

#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/window_placement.h"
#include "engine/core/log.h"
#include "services/view_manager.h"

#include "common/node_utils.h"
#include "common/path_tool.h"

namespace common {

namespace {

using TouchType = engine::Widget::TouchEventType;

}  // namespace

std::shared_ptr<Numerickeyboard> Numerickeyboard::New(KeyFn keyFn, const engine::NodePtr& parent,
                                                      engine::Vec2 position) {
    auto pad = std::make_shared<Numerickeyboard>(Token{});
    pad->keyFn_ = std::move(keyFn);
    pad->build(parent, position);
    if (engine::isLive(pad->root)) keepAliveWith(pad->root, pad);
    return pad;
}

Numerickeyboard::~Numerickeyboard() {
    close();
}

void Numerickeyboard::build(const engine::NodePtr& parentIn, engine::Vec2 position) {
    engine::NodePtr parent = parentIn;
    if (!engine::isLive(parent)) {
        parent = layerAbove(nullptr, services::ViewMgrTag::UI_TAG);
    }
    root = engine::Node::create();
    root->setPosition(position);
    if (engine::isLive(parent)) {
        parent->addChild(root);
    } else {
        engine::logError("Numerickeyboard: no layer for the keypad");
    }
    background = engine::ImageView::create(PathTool::getBgRes("number_panel"));
    background->setCapInsets({48, 51, 1, 1});
    common::sizeImage(*background, {kWidth, kHeight});
    background->setTouchEnabled(true);
    // Half the pad's size, so that its lower-left corner falls on the root's origin.
    background->setPosition(kWidth / 2, kHeight / 2);
    root->addChild(background);

    const std::weak_ptr<Numerickeyboard> weak = weak_from_this();
    for (int key = 1; key <= 12; ++key) {
        // Key 11 has column 1 and row 4, so x = 235 - 2 * 54 - 9 = 118 and y = 284 - 4 * 55 - 5 =
        // 59.
        const int column = (key - 1) % 3;
        const int row = (key + 2) / 3;
        const double x = kWidth - (3 - column) * 54 - 9;
        const double y = kHeight - row * 55 - 5;
        std::string image = "number_bg";
        const std::string label = key <= 9 ? std::to_string(key) : key == 11 ? "0" : "";
        if (key == 10) image = "number_back";
        if (key == 12) image = "number_apply";
        auto btn = createButton(background, label, x, y, engine::Size{45, 46},
                                PathTool::getBtnRes(image), 32);
        btn->setAnchorPoint(0.5, 0.5);
        btn->setPosition(x, y);
        const int code = key == 11 ? 0 : key;
        btn->addTouchEventListener([weak, code](engine::Button*, TouchType t) {
            if (t != TouchType::ENDED) return;
            if (auto self = weak.lock()) self->press(code);
        });
        btns[key - 1] = std::move(btn);
    }
    close_btn = CustomButton::New(background, PathTool::getBtnRes("close"));
    close_btn->setPosition(220, 269);
    close_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->press(13);
    });
}

void Numerickeyboard::press(int code) {
    // The owner's function may close the pad: keep holds the object, and the copy fn survives the
    // clearing of keyFn_.
    const auto keep = shared_from_this();
    if (keyFn_) {
        const KeyFn fn = keyFn_;
        fn(code);
    }
}

void Numerickeyboard::setPosition(double x, double y) {
    if (engine::isLive(root)) root->setPosition(x, y);
}

// Removing the children lets go of the holder that keeps this object alive, and background is
// still written afterwards, so a caller must hold a reference through the call, as press does. A
// second call finds everything empty and changes nothing.
void Numerickeyboard::close() {
    keyFn_ = nullptr;
    for (auto& btn : btns) {
        if (btn) btn->DeleteMe();
        btn.reset();
    }
    if (close_btn) close_btn->DeleteMe();
    close_btn.reset();
    // Moved out first, so the root member is already null while the tree comes down.
    const engine::NodePtr node = std::move(root);
    root.reset();
    if (engine::isLive(node)) {
        node->removeAllChildren();
        node->removeFromParent();
    }
    background.reset();
}

}  // namespace common
