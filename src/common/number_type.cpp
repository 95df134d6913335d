/*
 * Builds a pop-up keypad whose keys, close button and full-screen catcher all end in press, which
 * passes a code to the owner's function. New makes the object, builds the nodes and then binds the
 * object to its root, so the root keeps it alive while the handlers hold it weakly. Opening and
 * closing only switch the root's visibility; DeleteMe takes the tree down and drops the function.
 * adjustPosition moves the background alone, so the catcher stays where build put it.
 */
#include "common/number_type.h"

#include <algorithm>
#include <string>

#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/window_placement.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "services/view_manager.h"

namespace common {

namespace {

using TouchType = engine::Widget::TouchEventType;

constexpr double kKeySize = 70;
constexpr double kKeyStep = 88;
constexpr double kNumberMargin = 10;

}  // namespace

std::shared_ptr<NumberType> NumberType::New(KeyFn keyFn, const engine::NodePtr& parent,
                                            engine::Vec2 position) {
    auto pad = std::make_shared<NumberType>(Token{});
    pad->keyFn_ = std::move(keyFn);
    pad->build(parent, position);
    // Binding waits for build, which makes the root. build can already use weak_from_this, because
    // make_shared has finished by then.
    if (engine::isLive(pad->panel)) keepAliveWith(pad->panel, pad);
    return pad;
}

NumberType::~NumberType() {
    DeleteMe();
}

void NumberType::build(const engine::NodePtr& parentIn, engine::Vec2 position) {
    engine::NodePtr parent = parentIn;
    if (!engine::isLive(parent)) {
        parent = layerAbove(nullptr, services::ViewMgrTag::UI_TAG);
    }
    const GlobalConstants& k = GlobalConstants::getInstance();
    panel = engine::Node::create();
    panel->setPosition(position);
    if (engine::isLive(parent)) {
        parent->addChild(panel);
    } else {
        engine::logError("NumberType: no layer for the keypad");
    }
    const std::weak_ptr<NumberType> weak = weak_from_this();

    catcher = engine::Layout::create();
    catcher->setContentSize(k.SCREEN_WIDTH, k.SCREEN_HEIGHT);
    catcher->setAnchorPoint(0.5, 0.5);
    // The catcher is a child of the panel, so the panel's position is taken off again to keep it
    // centred on the screen: a panel at (100, 50) puts it 100 further left and 50 further down in
    // panel space.
    catcher->setPosition(k.SCREEN_WIDTH / 2.0 - position.x, k.SCREEN_HEIGHT / 2.0 - position.y);
    catcher->setTouchEnabled(true);
    catcher->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->press(13);
    });
    panel->addChild(catcher);

    background = engine::ImageView::create(PathTool::getBgRes("bg_54"));
    background->setCapInsets({48, 51, 1, 1});
    common::sizeImage(*background, {kWidth, kHeight});
    // The pad takes touches itself, so that one between its keys is not left to the catcher added
    // before it, which would send 13.
    background->setTouchEnabled(true);
    panel->addChild(background);

    arrow = engine::ImageView::create(PathTool::getCommonRes("jiantou2"));
    arrow->setRotation(180);
    arrow->setPosition(289, -5);
    background->addChild(arrow);

    for (int key = 1; key <= 12; ++key) {
        const int code = key == 11 ? 0 : key;
        std::string image = "keyboardbtn1";
        std::string label;
        double x = 312;
        double y = 0;
        if (key <= 9) {
            // Key 5 has column 1 and row 2, so x = 358 - 2 * 88 - 46 = 136 and y = 310 - 2 * 88 +
            // 5 = 139. Keys 10 to 12 form a fourth column at x 312, and their fixed heights 227,
            // 139 and 51 are those of rows 1 to 3.
            const int column = (key - 1) % 3;
            const int row = (key + 2) / 3;
            x = kWidth - (3 - column) * kKeyStep - 46;
            y = kHeight - row * kKeyStep + 5;
            label = std::to_string(key);
        } else if (key == 10) {
            y = 227;
        } else if (key == 11) {
            y = 139;
            label = "0";
        } else {
            y = 51;
            image = "btn_enter";
        }
        auto btn = createButton(background, label, x, y, engine::Size{kKeySize, kKeySize},
                                PathTool::getBtnRes(image), 32);
        btn->setAnchorPoint(0.5, 0.5);
        btn->setPosition(x, y);
        if (key == 10) btn->setImageLabel(PathTool::getBtnRes("keyboard_del"));
        // A strong pointer in the handler would close a ring from pad to button to handler and
        // back to the pad.
        btn->addTouchEventListener([weak, code](engine::Button*, TouchType t) {
            if (t != TouchType::ENDED) return;
            if (auto self = weak.lock()) self->press(code);
        });
        btns[key - 1] = std::move(btn);
    }
    close_btn = engine::ImageView::create(PathTool::getBtnRes("close"));
    close_btn->setTouchEnabled(true);
    close_btn->setPosition(348, 300);
    close_btn->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        if (t != TouchType::ENDED) return;
        if (auto self = weak.lock()) self->press(13);
    });
    background->addChild(close_btn);
}

void NumberType::press(int code) {
    // The owner's function may delete the pad: keep holds the object until the call returns, and
    // the copy fn outlives the clearing of keyFn_ in DeleteMe.
    const auto keep = shared_from_this();
    if (keyFn_) {
        const KeyFn fn = keyFn_;
        fn(code);
    }
}

void NumberType::open() {
    if (engine::isLive(panel)) panel->setVisible(true);
}

void NumberType::close() {
    if (engine::isLive(panel)) panel->setVisible(false);
}

bool NumberType::isOpen() const {
    return engine::isLive(panel) && panel->isVisible();
}

// May run more than once: a second call finds the function, buttons and panel already empty. In
// the destructor the weak reference no longer locks, so keep is null there.
void NumberType::DeleteMe() {
    // Emptying the root lets its holder go: stay whole until every member is written.
    const auto keep = weak_from_this().lock();
    keyFn_ = nullptr;
    for (auto& btn : btns) {
        if (btn) btn->DeleteMe();
        btn.reset();
    }
    // The member is emptied before the tree is touched, so a nested call finds no panel to remove
    // a second time.
    const engine::NodePtr node = std::move(panel);
    panel.reset();
    if (engine::isLive(node)) {
        node->removeAllChildren();
        node->removeFromParent();
    }
    catcher.reset();
    background.reset();
    arrow.reset();
    close_btn.reset();
}

// Window coordinates, y pointing up. For a pad of 358 x 310 in a window of 720 x 1280, the point
// (100, 100) has room to the right and above and gives (110, 420); the point (600, 1200) has
// neither and gives (232, 1190), left and below.
engine::Vec2 NumberType::placeBeside(engine::Vec2 p, engine::Size pad, engine::Size window) {
    const bool right = p.x + pad.width <= window.width;
    const bool above = p.y + pad.height + kNumberMargin <= window.height;
    const bool below = p.y - kNumberMargin - pad.height > 0;
    engine::Vec2 corner;
    corner.x = right ? p.x + kNumberMargin : p.x - pad.width - kNumberMargin;
    if (above) {
        corner.y = p.y + pad.height + kNumberMargin;
    } else if (below) {
        corner.y = p.y - kNumberMargin;
    } else {
        // With no room above or below, this top edge puts the pad's lower edge at 0.
        corner.y = pad.height;
    }
    // Kept inside the window on every side (the side tests alone let it run 10 past the right
    // edge, or past the left edge for a point near it).
    corner.x = std::clamp(corner.x, 0.0, std::max(0.0, window.width - pad.width));
    // std::clamp needs its lower bound not above the upper one, hence the min; a pad taller than
    // the window gets its top edge at the window's top.
    corner.y = std::clamp(corner.y, std::min(pad.height, window.height), window.height);
    return corner;
}

void NumberType::adjustPosition(engine::Vec2 point) {
    if (!engine::isLive(background) || !engine::isLive(panel)) return;
    const engine::Size window = engine::Director::getInstance().getVisibleSize();
    const engine::Vec2 corner = placeBeside(point, background->getContentSize(), window);
    // With this anchor the position names the top-left corner, which is what placeBeside gives;
    // the corner is then converted from window to panel space, where the background lives.
    background->setAnchorPoint(0, 1);
    background->setPosition(panel->convertToNodeSpace(corner));
}

}  // namespace common
