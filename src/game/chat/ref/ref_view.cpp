/*
 * Builds the strip that a chat input opens and switches the pages inside it. loadCallback makes
 * the frame, the button row and the touch areas, and autoCallback fits them to the screen.
 * openFlag then picks a page by name, makes it through makePage on first use and keeps it in
 * view_list, hidden rather than rebuilt when another one is shown. The send button hands over to
 * the current page, while the delete button fires an event carrying the input's name. openFlag and
 * openEditUI do nothing until the root exists, and closeCallback drops the pages again.
 */
#include "game/chat/ref/ref_view.h"

#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "game/chat/chat_events.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_pages.h"

namespace game {

namespace {

using engine::Value;
using services::GlobalEvent;
using TouchType = engine::Widget::TouchEventType;

constexpr double kAreaLow = 390;
constexpr double kAreaHigh = 620;
constexpr double kBottomHeight = 359;
constexpr double kCloseDelay = 0.1;
// Sources whose window has no way back to the main page.
constexpr const char* kNoBackSources[] = {"guildWars", "guildWarsCross", "circle", "partnerForum"};

// The static sits inside the function, so it is built on first use and a setPageFactory call made
// during static initialisation already finds the map.
std::map<std::string, RefView::PageFactory>& factories() {
    static std::map<std::string, RefView::PageFactory> all;
    return all;
}

const common::GlobalConstants& consts() {
    return common::GlobalConstants::getInstance();
}

}  // namespace

// A second factory for the same name replaces the first, but a page already held in view_list
// stays until the window closes. An empty factory counts as none, since makePage tests it before
// the call.
void RefView::setPageFactory(const std::string& name, PageFactory factory) {
    factories()[name] = std::move(factory);
}

RefView::RefView(RefCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    view_tag = services::ViewMgrTag::TOP_TAG;
    isAutoSize = true;
}

RefView::~RefView() {
    // Covers a view destroyed without closeCallback, which sets the handle to 0 once it has
    // unbound.
    if (word_listener) GlobalEvent::getInstance().UnBind(word_listener);
}

void RefView::createRootWnd() {
    auto root = engine::Layout::create();
    root->setName("ref_view");
    root->setContentSize(consts().SCREEN_WIDTH, kHeight);
    root_wnd = root;
}

void RefView::loadCallback() {
    const double width = consts().SCREEN_WIDTH;
    // Read once while loading, so a level gained while the window is open counts from the next
    // load. A missing vip_lev reads as 0.
    is_vip_face_enable = common::GameData::getInstance().getRoleVo()["vip_lev"].toInt(0) >=
                         consts().VIP_FACE_MIN_LEV;

    // A touch outside every part of the window: the window closes shortly after the finger
    // lifts, unless an input opened it again meanwhile.
    auto outside = engine::Layout::create();
    outside->setName("outside");
    outside->setContentSize(width, consts().SCREEN_HEIGHT);
    outside->setTouchEnabled(true);
    outside->setSwallowTouches(false);
    outside->addTouchEventListener(
        common::bindAlive(this, [](RefView& self, engine::Widget*, TouchType t) {
            if (t == TouchType::BEGAN) {
                // Cleared when the finger goes down, so a true value found after the delay means
                // the window was asked for again since this touch began.
                self.ctrl.open_flag = false;
                return;
            }
            // Whatever is neither BEGAN nor MOVED ends the touch, so a cancelled touch starts the
            // delayed close just as a lifted finger does.
            if (t == TouchType::MOVED) return;
            // The inner bindAlive is needed as well, because the view may be gone by the time the
            // 0.1 s have passed.
            common::delayRun(self.root_wnd, kCloseDelay, common::bindAlive(&self, [](RefView& v) {
                                 if (!v.ctrl.open_flag) v.ctrl.closeView();
                             }));
        }));
    // Order -1 keeps this area beneath the strip's own parts; above them it would cover the
    // buttons.
    root_wnd->addChild(outside, -1);

    touch_area = engine::Layout::create();
    touch_area->setName("touch_area");
    touch_area->setContentSize(width, kHeight);
    touch_area->setTouchEnabled(true);
    root_wnd->addChild(touch_area);

    auto bottom = engine::ImageView::create(common::PathTool::getBgRes("bg_54"));
    bottom->setName("bottom_bg");
    common::sizeImage(*bottom, {width + 2, kBottomHeight});
    bottom->setAnchorPoint(0, 0);
    bottom->setTouchEnabled(true);
    root_wnd->addChild(bottom);

    const double panelX[2] = {13, 651};
    for (int i = 0; i < 2; ++i) {
        auto panel = common::createScale9Sprite(common::PathTool::getBgRes("bg_56"), panelX[i], 75);
        panel->setContentSize(613, 267);
        panel->setAnchorPoint(0, 0);
        root_wnd->addChild(panel);
        panels_[i] = panel;
    }

    // The lambda captures this but runs only inside loadCallback. The actions live on with the
    // buttons, so the callers wrap them with bindAlive.
    const auto button = [this](const char* image, double x, const char* name,
                               std::function<void()> action) {
        auto b = common::createImage(root_wnd, common::PathTool::getChatRes(image), x, 40);
        b->setName(name);
        b->setTouchEnabled(true);
        common::handleTouchEnded(b, [action](engine::Widget*) { action(); });
        return b;
    };
    button(
        "chat_face_vip", 60, "vip_face_btn", common::bindAlive(this, [](RefView& self) {
            if (self.is_vip_face_enable) {
                self.openFlag(FacesVip);
            } else {
                common::message("需要Vip" + std::to_string(consts().VIP_FACE_MIN_LEV) + "才能使用");
            }
        }));
    // Without the true, openFlag would turn Faces into FacesVip for a VIP player and this button
    // could not reach the ordinary faces.
    button("chat_face", 160, "face_btn",
           common::bindAlive(this, [](RefView& self) { self.openFlag(Faces, true); }));
    button("btn_delete", 260, "delete_btn", common::bindAlive(this, [](RefView& self) {
               GlobalEvent::getInstance().Fire(EventId::CHAT_BACKSPACE,
                                               {Value(self.ctrl.getFrom())});
           }));
    back_btn = button("btn_return", 360, "back_btn",
                      common::bindAlive(this, [](RefView& self) { self.openFlag(Default); }));
    auto send = common::createButton(root_wnd, "发送", width - 100, 40, engine::Size{144, 56},
                                     common::PathTool::getBtnRes("btn1"), 24,
                                     engine::Color4B{125, 67, 4, 255});
    send->getRoot()->setName("send_btn");
    send->addTouchEventListener(
        common::bindAlive(this, [](RefView& self, engine::Button*, TouchType t) {
            // No page is current until an openFlag call has succeeded, hence the test.
            if (t == TouchType::ENDED && self.select_view) self.select_view->sendHandle();
        }));

    word_listener = GlobalEvent::getInstance().Bind(EventId::CHAT_UPDATE_WORD,
                                                    common::bindAlive(this, &RefView::updateWords));
}

void RefView::autoCallback() {
    const double rate = consts().SCALE_RATE > 0 ? consts().SCALE_RATE : 1;
    root_wnd->setScale(rate);
    // Half of the scaled height: at rate 1.2 the strip is 442.8 high and its y is 221.4.
    root_wnd->setPositionY(kHeight * rate / 2);
    // The scaled root covers less than the screen; the outside area must still cover all of it.
    if (const auto outside = root_wnd->getChildByName("outside")) {
        const engine::Size screen = engine::Director::getInstance().getVisibleSize();
        // The area is a child of the scaled root, so its size is divided by the rate to come out
        // at the screen's. With a screen 1440 wide, rate 1.5 and a root 720 wide, it is 960 wide
        // at x 360 - 480 = -120 and reaches equally far past both sides of the root.
        outside->setContentSize(screen.width / rate, screen.height / rate);
        outside->setPosition(root_wnd->getContentSize().width / 2 - screen.width / 2 / rate, 0);
    }
}

// The built-in names are tested before the factories, so no registered factory can take over
// Default. updateWords relies on that for its cast.
std::shared_ptr<RefPage> RefView::makePage(const std::string& name) {
    if (name == Default) return RefMainUI::New();
    if (name == Faces) return RefFacesUI::New(1);
    if (name == FacesVip) return RefFacesUI::New(2);
    const auto it = factories().find(name);
    if (it != factories().end() && it->second) return it->second();
    engine::logWarning("RefView: no link page '%s'", name.c_str());
    return nullptr;
}

void RefView::openFlag(const std::string& asked, bool plain) {
    if (!root_wnd) return;
    std::string name = asked.empty() ? Default : asked;
    // The input's face button opens the VIP faces for a player who may use them.
    if (!plain && is_vip_face_enable && name == Faces) name = FacesVip;
    // Asking for the page already shown changes nothing, so an open edit strip stays open too.
    if (name == select_name && select_view) return;

    auto& page = view_list[name];
    if (!page) {
        page = makePage(name);
        // The empty entry stays in view_list and the page is tried again on the next call. Nothing
        // has been hidden yet, so the current page remains visible.
        if (!page) return;
        const bool face = name == Faces || name == FacesVip;
        if (face) page->node()->setPosition(18, 71);
        root_wnd->addChild(page->node());
    }
    if (select_view) select_view->node()->setVisible(false);
    const bool face = name == Faces || name == FacesVip;
    for (const auto& panel : panels_)
        panel->setVisible(!face);
    page->node()->setVisible(true);
    select_name = name;
    // A bare pointer to a page that view_list owns; it must not outlive the entry.
    select_view = page.get();
    // A page change also closes the edit strip and brings the touch area back to its low height.
    openEditUI(false);

    const std::string from = ctrl.getFrom();
    bool back = true;
    for (const char* source : kNoBackSources)
        back = back && from != source;
    back_btn->setVisible(back);
}

void RefView::openEditUI(bool on) {
    if (!root_wnd) return;
    if (on) {
        if (!edit_ui) edit_ui = std::make_shared<RefEditUI>(*this);
        edit_ui->root()->setPosition(0, kBottomHeight - 7);
        edit_ui->open();
        // The strip may still be attached from an earlier opening, and a node must not be added to
        // a parent twice.
        if (!edit_ui->root()->getParent()) root_wnd->addChild(edit_ui->root());
    } else if (edit_ui) {
        edit_ui->close();
    }
    updateGrayBg(on);
}

// The area is 390 high, or 620 with the edit strip open. A touch at height 500 therefore falls to
// the outside area in the first case, which closes the window, and is held back in the second.
void RefView::updateGrayBg(bool on) {
    if (touch_area) touch_area->setContentSize(consts().SCREEN_WIDTH, on ? kAreaHigh : kAreaLow);
}

void RefView::updateWords() {
    const auto it = view_list.find(Default);
    // The default page may not have been opened yet, or its entry may be empty; then there is no
    // greeting to refresh.
    if (it == view_list.end() || !it->second) return;
    static_cast<RefMainUI*>(it->second.get())->updateGreeting();
}

void RefView::closeCallback() {
    if (root_wnd) {
        root_wnd->setVisible(false);
        root_wnd->stopAllActions();
    }
    // Cleared before view_list, so the pointer does not dangle while the pages are being
    // destroyed.
    select_view = nullptr;
    select_name.clear();
    view_list.clear();
    edit_ui.reset();
    if (word_listener) GlobalEvent::getInstance().UnBind(word_listener);
    word_listener = 0;
}

}  // namespace game
