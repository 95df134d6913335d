/*
 * Shows a number keypad in a modal window, with an arrow pointing at the spot it was opened for.
 * Keys arrive at onKey by their index from 1 to 12 and change the counter, whose onShow updates
 * the label. The confirm callback takes no argument and runs while the window is still open, so
 * its owner reads the number from the window. openKeyBoardByDir opens the window if needed, turns
 * the arrow and places the panel.
 */
#include "common/common_num_key_board.h"

#include <algorithm>
#include <cmath>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/modal_layer.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"

namespace common {

namespace {

using TouchType = engine::Widget::TouchEventType;

constexpr double kKey = 70;
constexpr double kArrowOffset = 3;

}  // namespace

std::shared_ptr<CommonNumKeyBoard> CommonNumKeyBoard::New(std::optional<engine::Size> size,
                                                          std::optional<double> numFontSize) {
    return std::make_shared<CommonNumKeyBoard>(size.value_or(engine::Size{358, 345}),
                                               numFontSize.value_or(22));
}

CommonNumKeyBoard::CommonNumKeyBoard(engine::Size size, double fontSize)
    : bgReSize(size), numFontSize(fontSize) {
    view_tag = services::ViewMgrTag::MSG_TAG;
}

void CommonNumKeyBoard::createRootWnd() {
    const GlobalConstants& k = GlobalConstants::getInstance();
    const double W = bgReSize.width;
    const double H = bgReSize.height;
    layer = createModalLayer();
    root_wnd = layer;

    root_panel = engine::Widget::create();
    root_panel->setContentSize(bgReSize);
    root_panel->setAnchorPoint(0, 0);
    root_panel->setTouchEnabled(true);
    layer->addChild(root_panel);
    open_actionUi = root_panel;

    background = createScale9Sprite(PathTool::getBgRes("bg_54"), W / 2, H / 2);
    background->setContentSize(bgReSize);
    root_panel->addChild(background);
    arrowIcon = engine::ImageView::create(PathTool::getCommonRes("jiantou2"));
    arrowIcon->setPosition(W / 2, H + 10);
    root_panel->addChild(arrowIcon);

    // Four columns leave five gaps. At the default width of 358 that is floor(78 / 5) = 15, so
    // keys repeat every 85.
    const double gap = std::floor((W - 4 * kKey) / 5);
    const double step = gap + kKey;
    for (int key = 1; key <= 12; ++key) {
        double x = 0;
        double y = 0;
        std::string label;
        std::string image = "keyboardbtn1";
        double size = 36;
        engine::Color4B colour = config::ConfigColor::labelColor(308);
        if (key <= 9) {
            // Keys 1 to 9 fill three columns from the top left. At the default size key 5 is in
            // column 2, row 2: x = 170 - 35 = 135 and y = 345 - 170 + 35 - 10 = 200.
            x = ((key - 1) % 3 + 1) * step - kKey / 2;
            y = H - ((key - 1) / 3 + 1) * step + kKey / 2 - 10;
            label = std::to_string(key);
        } else {
            // Keys 10, 11 and 12 (delete, 0 and confirm) go down the fourth column, level with the
            // digit rows: at the default size 12 has y = 115, the same as 9.
            x = 4 * step - kKey / 2;
            y = H - (key - 9) * step + kKey / 2 - 10;
            if (key == 11) label = std::to_string(0);
            if (key == 12) {
                label = "确定";
                image = "keyboardbtn2";
                size = 24;
                colour = config::ConfigColor::labelColor(304);
            }
        }
        auto btn = createButton(root_panel, label, x, y, engine::Size{kKey, kKey},
                                PathTool::getBtnRes(image), size, colour);
        btn->setAnchorPoint(0.5, 0.5);
        btn->setPosition(x, y);
        if (key == 10) btn->setImageLabel(PathTool::getBtnRes("keyboard_del"));
        btn->addTouchEventListener(bindAlive(this, [this, key](engine::Button*, TouchType t) {
            if (t == TouchType::ENDED) onKey(key);
        }));
        btn_list.push_back(std::move(btn));
    }

    barBg = createScale9Sprite(PathTool::getBgRes("bg_2"), W / 2, 43);
    barBg->setContentSize(150, 37);
    root_panel->addChild(barBg);
    num_label = createWithSystemFont(std::to_string(counter.getNum()), k.DEFAULT_FONT, numFontSize);
    num_label->setAnchorPoint(0.5, 0.5);
    num_label->setTextColor(config::ConfigColor::labelColor(302));
    num_label->setPosition(W / 2, 43);
    root_panel->addChild(num_label, 1);
    // The counter is this window's own member: it goes with it.
    counter.onShow = [this](int64_t n) {
        if (num_label) num_label->setString(std::to_string(n));
    };
    sub_btn = CustomButton::New(root_panel, PathTool::getBtnRes("btn_sub"));
    sub_btn->setAnchorPoint(1, 0.5);
    // 75 is half the width of the number field and 5 the space beside it.
    sub_btn->setPosition(W / 2 - 75 - 5, 43);
    sub_btn->addTouchEventListener(bindAlive(this, [this](engine::Button*, TouchType t) {
        if (t == TouchType::ENDED) subOne();
    }));
    add_btn = CustomButton::New(root_panel, PathTool::getBtnRes("btn5"));
    add_btn->setAnchorPoint(0, 0.5);
    add_btn->setPosition(W / 2 + 75 + 5, 43);
    add_btn->addTouchEventListener(bindAlive(this, [this](engine::Button*, TouchType t) {
        if (t == TouchType::ENDED) addOne();
    }));

    // A touch that ends on the layer closes the window without running the confirm callback.
    layer->addTouchEventListener(bindAlive(this, [this](engine::Widget*, TouchType t) {
        if (t == TouchType::ENDED) close();
    }));
}

void CommonNumKeyBoard::onKey(int key) {
    if (key == 12) {
        // The callback may close or destroy this window, so the token is taken beforehand and
        // tested before a member is used again. The callback runs from a copy, so it may also
        // replace confireCallBack.
        const std::weak_ptr<int> alive = lifeToken();
        if (confireCallBack) {
            const std::function<void()> fn = confireCallBack;
            fn();
        }
        // The key's handler holds the window for the call: a callback that closed it already
        // leaves it closed.
        if (!alive.expired() && isOpen()) close();
        return;
    }
    if (key == 10) {
        popNum();
        return;
    }
    const int digit = key == 11 ? 0 : key;
    // The flag turns true with the first digit after opening. With 30 shown, key 5 sets 5 instead
    // of adding to the 30; key 11 then pushes a 0.
    if (!is_first_open_value) {
        is_first_open_value = true;
        setNum(digit);
    } else {
        pushNum(digit);
    }
}

void CommonNumKeyBoard::setConfireLabel(const std::string& text) {
    // The confirm key is the last of the twelve. Before the keys are built, or after closeCallback
    // has emptied the list, the text is dropped.
    if (btn_list.size() == 12) btn_list.back()->setBtnLabel(text);
}

void CommonNumKeyBoard::setAnchorPoint(double x, double y) {
    if (root_panel) root_panel->setAnchorPoint(x, y);
}

void CommonNumKeyBoard::setPosition(double x, double y) {
    if (root_panel) root_panel->setPosition(x, y);
}

void CommonNumKeyBoard::loadCallback() {
    if (loadCallBackFn) loadCallBackFn();
}

void CommonNumKeyBoard::openCallback() {
    if (openCallBackFn) openCallBackFn();
}

void CommonNumKeyBoard::closeCallback() {
    for (auto& btn : btn_list)
        btn->DeleteMe();
    btn_list.clear();
    is_first_open_value = false;
    // Cut off before the owner's callback runs, so a number set from there no longer writes to the
    // label of the closed window.
    counter.onShow = nullptr;
    if (closeCallBackFn) closeCallBackFn();
}

double CommonNumKeyBoard::arrowHeight() const {
    return arrowIcon ? arrowIcon->getContentSize().height : 0;
}

// Returns where the panel's lower left corner goes on the screen. dir names the side that carries
// the arrow, so with "top" the panel hangs below p. At scale 1, default size and an arrow 20 high,
// p = (400, 600) gives (400 - 179, 600 - 345 - 20) = (221, 235) before the screen limits apply.
engine::Vec2 CommonNumKeyBoard::panelCornerFor(const std::string& dir, engine::Vec2 p) const {
    const GlobalConstants& k = GlobalConstants::getInstance();
    // The panel as drawn: the window opens it at the screen's scale, from its corner.
    const double s = root_panel ? root_panel->getScale() : 1.0;
    const double W = bgReSize.width * s;
    const double H = bgReSize.height * s;
    const double a = arrowHeight() * s;
    const double right = k.SCREEN_RIGHT_X;
    const double top = k.SCREEN_HEIGHT;
    engine::Vec2 c;
    double xMin = k.SCREEN_X;
    double xMax = right - W;
    if (dir == "left") {
        c = {p.x + a / 2, p.y - H / 2};
        xMin += a / 2;  // the arrow sticks out on the left
    } else if (dir == "right") {
        c = {p.x - W - a / 2, p.y - H / 2};
        xMax = right - W - a / 2;
    } else if (dir == "bottom") {
        c = {p.x - W / 2, p.y + a};
    } else {
        c = {p.x - W / 2, p.y - H - a};
    }
    // The whole panel stays on the screen, whichever side carries the arrow.
    c.x = std::max(std::min(c.x, xMax), std::min(xMin, xMax));
    // For a panel taller than the screen, top - H is negative and 0 wins, so the lower edge stays
    // on the screen. For one too wide, x ends at xMax, which favours the right edge.
    c.y = std::max(std::min(c.y, top - H), 0.0);
    return c;
}

void CommonNumKeyBoard::openKeyBoardByDir(const std::string& dirIn, engine::Vec2 point) {
    const std::string dir = dirIn.empty() ? "top" : dirIn;
    if (!isOpen()) open();
    if (!root_panel || !arrowIcon) return;
    const double W = bgReSize.width;
    const double H = bgReSize.height;
    // Not scaled, unlike in panelCornerFor: the arrow is a child of the panel and is placed in the
    // panel's own coordinates.
    const double a = arrowHeight();
    if (dir == "bottom") {
        arrowIcon->setRotation(180);
        // With an arrow 20 high the middle is at 3 - 10 = -7, so it runs from -17 to 3 and
        // overlaps the panel by kArrowOffset.
        arrowIcon->setPosition(W / 2, kArrowOffset - a / 2);
    } else if (dir == "left") {
        arrowIcon->setRotation(-90);
        arrowIcon->setPosition(kArrowOffset - a / 2, H / 2);
    } else if (dir == "right") {
        arrowIcon->setRotation(90);
        arrowIcon->setPosition(W + a / 2 - kArrowOffset, H / 2);
    } else {
        arrowIcon->setRotation(0);
        arrowIcon->setPosition(W / 2, H + a / 2 - kArrowOffset);
    }
    // panelCornerFor works out a lower left corner, so the anchor has to be there, even if
    // setAnchorPoint moved it earlier.
    root_panel->setAnchorPoint(0, 0);
    root_panel->setPosition(panelCornerFor(dir, point));
}

}  // namespace common
