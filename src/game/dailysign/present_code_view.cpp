/*
 * Lays out the gift-code page and sends the text of its edit box to the server through
 * DailySignCtrl when the claim button is released. New creates the view and then builds it, since
 * build takes shared and weak pointers to the view. Control then rests with the button's listener,
 * which leads to onClaim; the answer to the request is not handled here.
 */
#include "game/dailysign/present_code_view.h"

#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_helpers.h"

namespace game {

namespace {

constexpr double kPageX = 195;  // right of the tab column
constexpr double kPageY = 15;
constexpr double kBoxWidth = 500;
constexpr double kBoxHeight = 32;
// The title row, the box and the hint hang on this value: the title stands 60 above it at 260 and
// the hint 40 below at 160. The button has its own height, so moving the box does not move it.
constexpr double kBoxY = 200;
constexpr double kHintSize = 20;
constexpr double kButtonY = 100;

using daily_sign_helpers::welfareRes;

}  // namespace

std::shared_ptr<PresentCodeView> PresentCodeView::New(const engine::NodePtr& parent) {
    auto view = std::make_shared<PresentCodeView>(Token{});
    view->build(parent);
    return view;
}

engine::NodePtr PresentCodeView::rootWnd() const {
    return root_;
}

void PresentCodeView::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setContentSize(WIDTH, HEIGHT);
    root_->setPosition(kPageX, kPageY);
    root_->setName("present_code");
    if (parent) parent->addChild(root_);
    // Needs the shared_ptr that New already holds; calling build on a view without such an owner
    // would throw.
    common::keepAliveWith(root_, shared_from_this());

    auto bg =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_19"), WIDTH / 2, HEIGHT / 2);
    bg->setContentSize({WIDTH, HEIGHT});
    root_->addChild(bg);
    auto upper = common::createImage(root_, common::PathTool::getBgRes("bg_jianbian10"), WIDTH / 2,
                                     HEIGHT - 40);
    auto lower =
        common::createImage(root_, common::PathTool::getBgRes("bg_jianbian10"), WIDTH / 2, 40);
    // The same gradient image serves both edges. The negative scale turns it upside down, so the
    // two mirror each other, each centred 40 from its edge.
    lower->setScaleY(-1);
    common::createImage(root_, welfareRes("code_bg"), WIDTH / 2, HEIGHT - 150);
    common::createImage(root_, common::PathTool::getTxtRes("xuliehao"), WIDTH / 2, kBoxY + 60);
    common::createImage(root_, common::PathTool::getCommonRes("line7"), WIDTH / 2 - 150,
                        kBoxY + 60);
    // The right-hand line is the left one mirrored: they stand at x 300 and 600, on either side of
    // the title at 450.
    common::createImage(root_, common::PathTool::getCommonRes("line7"), WIDTH / 2 + 150, kBoxY + 60)
        ->setScaleX(-1);

    edit_ = engine::EditBox::create({kBoxWidth, kBoxHeight}, common::PathTool::getBgRes("bg_2"));
    // With the anchor in the middle, the position below is the centre of the box, in line with the
    // centred images above it.
    edit_->setAnchorPoint({0.5, 0.5});
    edit_->setPosition(WIDTH / 2, kBoxY);
    edit_->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS);
    edit_->setName("code_box");
    root_->addChild(edit_);

    const auto& g = common::GlobalConstants::getInstance();
    // The hint needs both the iOS platform and a configured text, so an empty text leaves no empty
    // label node behind.
    if (g.IS_IOS_PLATFORM && !g.SHOWCODELABEL.empty()) {
        auto label =
            common::createLabel(kHintSize, engine::Color4B{142, 177, 202, 255}, {}, WIDTH / 2,
                                kBoxY - 40, g.SHOWCODELABEL, root_, 2, {0.5, 0.5});
        label->setName("code_hint");
    }

    button_ = common::CustomButton::New(root_, welfareRes("fest_btn"));
    button_->setPosition(WIDTH / 2, kButtonY);
    button_->getRoot()->setName("claim");
    engine::Widget* face = button_->getRoot();
    // getRoot gives a raw pointer, but createImage takes a shared node as parent, so the owner is
    // recovered from the widget itself.
    const engine::NodePtr faceNode = face ? face->shared_from_this() : nullptr;
    // The caption is a child of the button's root, so its position is in that node's own
    // coordinates: half the width and height puts it in the middle.
    if (faceNode)
        common::createImage(faceNode, common::PathTool::getTxtRes("lingqulibao"),
                            face->getContentSize().width / 2, face->getContentSize().height / 2);
    // The view owns the button and the button holds the listener; a strong pointer in the listener
    // would close a cycle and keep the view alive for good.
    const std::weak_ptr<PresentCodeView> weak = weak_from_this();
    button_->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        // The other phases of a touch are passed over, so one press sends one request.
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->onClaim();
    });
}

void PresentCodeView::onClaim() {
    if (!edit_) return;
    // The code goes as typed, empty too: the server judges it.
    DailySignCtrl::getInstance().request10945(edit_->getText());
}

}  // namespace game
