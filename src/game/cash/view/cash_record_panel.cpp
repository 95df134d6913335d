/*
 * Lets the player register the details for prize delivery, or shows them read-only once
 * registered. Each of the four rows pairs an invisible edit box, which takes the typing, with a
 * label that shows the text. submit checks the boxes and asks for confirmation before 13415 goes
 * out; its success event locks the form. When the popup opens for a registered player, it locks at
 * once and requests 13416, whose event fills the labels.
 */
#include "game/cash/view/cash_record_panel.h"

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/edit_box.h"
#include "game/cash/cash_ctrl.h"
#include "game/cash/cash_events.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kCaptionX = 70;
constexpr double kFieldX = 160;
constexpr double kFieldWidth = 368;
constexpr double kFieldHeight = 41;
constexpr double kAddressHeight = 61;
// Tops of the rows, counted down by kRowStep: 345, 287, 229 and 171. The 61 high address field
// ends at 110, above the note centred at 92.
constexpr double kFirstRowTop = 345;
constexpr double kRowStep = 58;
constexpr double kCaptionFont = 22;
constexpr double kFieldFont = 20;
constexpr int kMaxChars = 100;
constexpr double kNoteY = 92;
constexpr double kButtonY = 48;

}  // namespace

std::shared_ptr<CashRecordPanel> CashRecordPanel::New(CashCtrl* ctrl) {
    return std::make_shared<CashRecordPanel>(ctrl);
}

CashRecordPanel::CashRecordPanel(CashCtrl* owner) : CashPopup(owner, "cash_xxdj") {}

void CashRecordPanel::buildPanel() {
    // Describes one row. field and label point at the panel's own members, so the loop below can
    // build the row and store its nodes in the right place.
    struct Row {
        const char* caption;
        double height;
        engine::EditBox::InputMode mode;
        std::shared_ptr<engine::EditBox>* field;
        std::shared_ptr<base::SizedLabel>* label;
        const char* name;
    };
    const Row rows[] = {
        {"姓名：", kFieldHeight, engine::EditBox::InputMode::SINGLE_LINE, &name_editBox,
         &name_label, "name"},
        {"手机：", kFieldHeight, engine::EditBox::InputMode::PHONE_NUMBER, &phone_editBox,
         &phone_label, "phone"},
        {"Q  Q：", kFieldHeight, engine::EditBox::InputMode::NUMERIC, &qq_editBox, &qq_label, "qq"},
        {"地址：", kAddressHeight, engine::EditBox::InputMode::ANY, &adress_editBox, &adress_label,
         "adress"},
    };
    double top = kFirstRowTop;
    for (const Row& r : rows) {
        // Uses kFieldHeight for the address too, so that its caption lines up with the upper part
        // of the taller field, as in the other rows. For the first row: 345 - 20.5 - 11 = 313.5.
        common::createLabel2(kCaptionFont, 308, {}, kCaptionX, top - kFieldHeight / 2 - 11,
                             std::string(r.caption), main_panel);
        auto [field, label] = createEditBox({kFieldWidth, r.height}, kFieldX, top);
        field->setInputMode(r.mode);
        field->setName(std::string(r.name) + "_editBox");
        label->setName(std::string(r.name) + "_label");
        *r.field = field;
        *r.label = label;
        top -= kRowStep;
    }
    auto note =
        common::createLabel2(18, 311, {}, WIDTH / 2, kNoteY,
                             std::string("提交后不可更改，如需帮助，请联系客服！"), main_panel);
    note->setAnchorPoint({0.5, 0.5});

    sure_btn = common::CustomButton::New(main_panel, common::PathTool::getBtnRes("btn1"));
    sure_btn->setSize(144, 56);
    sure_btn->setPosition(WIDTH / 2, kButtonY);
    sure_btn->setBtnLabel("确定");
    sure_btn->setLabelSize(24);
    sure_btn->setBtnLableColor(config::ConfigColor::labelColor(304));
    sure_btn->getRoot()->setName("sure_btn");
    const auto weak = weakSelf<CashRecordPanel>();
    sure_btn->addTouchEventListener([weak](engine::Button*, TouchType t) {
        if (t != TouchType::ENDED) return;
        // The touch only starts submit(); nothing is sent until the player confirms.
        if (const auto self = weak.lock()) self->submit();
    });

    // The event carries no result, so the state is read from CashData, where the 13415 handler has
    // set the flag before firing.
    bindEvent(CashConstants::RECODE_MESSAGE_SUCCESS, [weak](const auto&) {
        if (const auto self = weak.lock(); self && self->ctrl)
            self->setRecordState(self->ctrl->getData().isSign());
    });
    bindEvent(CashConstants::GET_MY_MESSAGE, [weak](const auto&) {
        if (const auto self = weak.lock()) self->showMyMessage();
    });
}

// Builds one field from its top left corner (x, y): background, centred label and the edit box
// above them. The edit box is made fully transparent, so its handler has to copy the text into the
// label, or the player would not see what is typed.
std::pair<std::shared_ptr<engine::EditBox>, std::shared_ptr<base::SizedLabel>>
CashRecordPanel::createEditBox(const engine::Size& size, double x, double y) {
    auto back = common::createScale9Sprite(common::PathTool::getBgRes("bg_2"), x, y);
    back->setAnchorPoint({0, 1});
    back->setContentSize(size);
    main_panel->addChild(back);

    auto label = common::createLabel2(kFieldFont, 302, {}, x + size.width / 2, y - size.height / 2,
                                      std::string(kPlaceholder), main_panel);
    label->setAnchorPoint({0.5, 0.5});
    label->setWidth(size.width);
    label->setAlignment(engine::TextHAlignment::CENTER);

    // The field only takes the touch and the typing; the label shows the text.
    auto field = common::createEditBox(nullptr, x, y, size.width, size.height, kFieldFont);
    field->setAnchorPoint({0, 1});
    field->setMaxLength(kMaxChars);
    field->setOpacity(0);
    main_panel->addChild(field, 1);
    // Weak, so the field's handler does not keep the label alive after the screen is released.
    const std::weak_ptr<base::SizedLabel> shown = label;
    field->registerScriptEditBoxHandler([shown](const std::string& event, engine::EditBox* box) {
        if (event != "changed" && event != "ended") return;
        const auto l = shown.lock();
        if (!l) return;
        // An emptied field brings the placeholder back only while it is visible. Once registered
        // the fields are hidden and the labels may hold the server's details, which a late event
        // from an empty field must not overwrite.
        if (!box->getText().empty())
            l->setString(box->getText());
        else if (box->isVisible())
            l->setString(kPlaceholder);
    });
    return {field, label};
}

void CashRecordPanel::openCallback() {
    if (!ctrl) return;
    const bool signedUp = ctrl->getData().isSign();
    // Set at each open, because the nodes are new and start out editable. The flag comes from the
    // last 13410 answer or a successful 13415.
    setRecordState(signedUp);
    // Only a registered player has details to fetch; the labels show the placeholder until the
    // answer arrives.
    if (signedUp) ctrl->sender13416();
    CashPopup::openCallback();
}

// Switches between editing and read-only. Registered: the edit boxes are hidden, so nothing can be
// typed, while their labels stay visible, and the button is greyed and takes no click. It runs at
// each open and after a successful registration.
void CashRecordPanel::setRecordState(bool signedUp) {
    for (const auto& field : {name_editBox, phone_editBox, qq_editBox, adress_editBox})
        if (engine::isLive(field)) field->setVisible(!signedUp);
    if (!sure_btn) return;
    sure_btn->setBtnLabel("确定登记");
    sure_btn->setGrayAndUnClick(signedUp);
}

void CashRecordPanel::showMyMessage() {
    // There is nothing to show before the first 13416 answer; the labels then keep their text.
    if (!ctrl || !ctrl->getData().getMyMessage()) return;
    const CashMessage& m = *ctrl->getData().getMyMessage();
    const std::pair<const std::shared_ptr<base::SizedLabel>*, const std::string*> fills[] = {
        {&name_label, &m.real_name},
        {&phone_label, &m.tel},
        {&qq_label, &m.qq},
        {&adress_label, &m.address}};
    // Writes to the labels alone. The edit boxes stay as they are, so submit() would not pick
    // these values up.
    for (const auto& [label, value] : fills)
        if (engine::isLive(*label)) (*label)->setString(*value);
}

// Reads the edit boxes, not the labels, so the placeholder can't be taken for input. All four
// texts must be non-empty; if one is missing, a toast asks for it and no alert opens.
void CashRecordPanel::submit() {
    const std::string name = name_editBox ? name_editBox->getText() : "";
    const std::string phone = phone_editBox ? phone_editBox->getText() : "";
    const std::string qq = qq_editBox ? qq_editBox->getText() : "";
    const std::string address = adress_editBox ? adress_editBox->getText() : "";
    if (name.empty() || phone.empty() || qq.empty() || address.empty()) {
        common::message2("请继续完善个人信息！");
        return;
    }
    // The texts are arguments of a one-pass fill, shown as plain text.
    const std::string text =
        common::StringFormat("确认是否提交个人信息：\n\n姓名：{0}\n电话：{1}\nQ  Q：{2}\n地址：{3}",
                             {Value(name), Value(phone), Value(qq), Value(address)});
    CashCtrl* owner = ctrl;
    // The callback carries copies of the four texts, so what is sent is what the alert showed,
    // even if the fields change or the popup closes in the meantime.
    confirm_alert = common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        [owner, name, phone, qq, address](common::CommonAlert&) {
            // Nothing is marked as registered here; that waits for the server's answer to 13415.
            if (owner) owner->sender13415(name, phone, qq, address);
        },
        std::string("确定"));
}

void CashRecordPanel::closeCallback() {
    // Events are unbound first, then the nodes are let go. The next open builds new, empty fields,
    // so text typed but not submitted is not carried over.
    CashPopup::closeCallback();
    name_editBox.reset();
    phone_editBox.reset();
    qq_editBox.reset();
    adress_editBox.reset();
    name_label.reset();
    phone_label.reset();
    qq_label.reset();
    adress_label.reset();
    sure_btn.reset();
}

}  // namespace game
