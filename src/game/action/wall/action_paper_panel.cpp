/*
 * Builds a popup in which the player types or draws a blessing and sends it. The edit box holds
 * the text that is sent but has zero opacity, so a separate label mirrors its content.
 * createRootWnd lays out the nodes; loadCallback then adds the send button and binds two global
 * events, either of which closes the panel. The panel's own handlers hold it weakly, and unbind()
 * drops the event bindings on close as well as on destruction.
 */
#include "game/action/wall/action_paper_panel.h"

#include <random>
#include <string>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/global_wish_tables.h"
#include "config/item_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_tools.h"
#include "game/action/action_luckbox_events.h"
#include "game/action/action_view_helpers.h"
#include "game/backpack/back_pack_ctrl.h"

namespace game {

using engine::Value;

namespace {

using action_view::palette;

}  // namespace

ActionPaperPanel::ActionPaperPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

// Covers a panel destroyed without closeCallback having run. After a normal close both handles are
// already 0 and this does nothing.
ActionPaperPanel::~ActionPaperPanel() {
    unbind();
}

// An empty box gives the hint, so the label never goes blank. With a limit of 30 the hint ends in
// (限30字).
std::string ActionPaperPanel::mirrorText(const std::string& typed) const {
    if (!typed.empty()) return typed;
    // The hint names the limit the box really keeps.
    return "点击输入内容(限" + std::to_string(config::wishContentLen()) + "字)";
}

void ActionPaperPanel::createRootWnd() {
    // The nodes below keep these handlers and the panel keeps the nodes, so a shared pointer in a
    // handler would hold the panel alive through its own children.
    const std::weak_ptr<ActionPaperPanel> weak = weak_from_this();
    const festival::DimmedPanel frame =
        festival::buildDimmedPanel("action_paper_panel", {WIDTH, HEIGHT},
                                   common::PathTool::getActionRes("action_paper_bg2"), [weak] {
                                       if (const auto self = weak.lock()) self->close();
                                   });
    root_wnd = frame.layer;
    const engine::LayoutPtr panel = frame.panel;
    open_actionUi = panel;
    common::createLabel(26, palette(304), {}, WIDTH / 2, HEIGHT - 40, "祝福语", panel, 2,
                        {0.5, 0.5});
    common::createLabel(20, palette(305), {}, 30, HEIGHT - 80, "请写上您的祝福：", panel, 2,
                        {0, 0.5});
    edit_box = common::createEditBox(panel, 32, HEIGHT - 215, 348, 115, 20, "", {},
                                     common::PathTool::getBgRes("bg_2"));
    edit_box->setName("edit_box");
    edit_box->setOpacity(0);
    // The same setting feeds the hint in mirrorText, so the limit shown and the limit enforced
    // stay equal.
    edit_box->setMaxLength(static_cast<int>(config::wishContentLen()));
    edit_box->registerScriptEditBoxHandler([weak](const std::string& event, engine::EditBox*) {
        const auto self = weak.lock();
        if (self && (event == "changed" || event == "ended")) self->onTextChanged();
    });
    edit_label = common::createLabel(20, palette(301), {}, WIDTH / 2, HEIGHT - 157, "点击输入内容",
                                     panel, 2, {0.5, 0.5});
    edit_label->setName("edit_label");
    // The fixed width wraps the text, and the height of 0 leaves it free to grow with the number
    // of lines.
    edit_label->setDimensions(320, 0);
    random_label = common::createRichLabel(20, 301, {1, 0.5}, {WIDTH - 30, HEIGHT - 235});
    random_label->setName("random_label");
    random_label->setString("<div href=random>随机祝福</div>");
    random_label->addTouchLinkListener([weak](const std::string&, const Value&, engine::Widget*) {
        if (const auto self = weak.lock()) self->onRandom();
    });
    panel->addChild(random_label);
    common::createLabel(18, palette(305), {}, WIDTH / 2, HEIGHT - 275, config::wishLengthNote(),
                        panel, 2, {0.5, 0.5});
    common::createLabel(18, palette(304), {}, 90, 130, "消耗：", panel, 2, {0, 0.5});
    xiaohao_label = common::createRichLabel(18, 304, {0, 0.5}, {150, 130});
    xiaohao_label->setName("xiaohao_label");
    const int64_t wish = config::wishItemBid();
    // Without a table row for the item there is no name or quality to show, so the cost stays
    // blank and gets no link.
    if (const Value item = config::ItemTable::get(wish); item.isTable()) {
        const std::string colour = config::ConfigColor::qualityColorStr(item["quality"].toInt(0));
        xiaohao_label->setString(common::StringFormat("<div fontcolor={0} href={1}>{2}*1</div>",
                                                      {Value(colour), Value(wish), item["name"]}));
        // Captures just the item id, so it needs no weak pointer to the panel.
        xiaohao_label->addTouchLinkListener(
            [wish](const std::string&, const Value&, engine::Widget*) {
                common::TipsHelp::showGoodsTips(wish);
            });
    }
    panel->addChild(xiaohao_label);
}

void ActionPaperPanel::loadCallback() {
    if (!engine::isLive(root_wnd)) return;
    const engine::NodePtr panel = root_wnd->getChildByName("panel");
    btn = common::createButton(panel, "立即发送", WIDTH / 2, 60, engine::Size{144, 56},
                               common::PathTool::getBtnRes("btn1"), 24, palette(304));
    btn->getRoot()->setName("send_btn");
    const std::weak_ptr<ActionPaperPanel> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->onSend();
    });
    // Binding over live handles would lose them and leave the old handlers on the bus, so a
    // repeated load first drops the earlier pair.
    unbind();
    auto& bus = services::GlobalEvent::getInstance();
    success_evt = bus.Bind(ActionConstants::LUCK_WALL_SUCCESS, [weak](const services::EventArgs&) {
        if (const auto self = weak.lock()) self->close();
    });
    close_other_evt =
        bus.Bind(common::CommonBackground::CloseOtherPanel, [weak](const services::EventArgs&) {
            if (const auto self = weak.lock()) self->close();
        });
}

void ActionPaperPanel::unbind() {
    auto& bus = services::GlobalEvent::getInstance();
    if (success_evt) bus.UnBind(success_evt);
    if (close_other_evt) bus.UnBind(close_other_evt);
    // A handle of 0 stands for "not bound", which is what makes repeated calls harmless.
    success_evt = close_other_evt = 0;
}

void ActionPaperPanel::closeCallback() {
    unbind();
    if (btn) btn->DeleteMe();
    btn.reset();
}

void ActionPaperPanel::onTextChanged() {
    if (engine::isLive(edit_label)) edit_label->setString(mirrorText(edit_box->getText()));
}

// The generator is seeded once per process and gives a number from 0 up to, but not including, 1,
// by which the config picks a line. An empty pick leaves the current text alone. The label is
// written directly here, so it doesn't depend on setText raising a "changed" event.
void ActionPaperPanel::onRandom() {
    static std::mt19937 draw{std::random_device{}()};
    const std::string line = config::wishRandom(std::uniform_real_distribution<double>(0, 1)(draw));
    if (line.empty() || !engine::isLive(edit_box)) return;
    edit_box->setText(line);
    edit_label->setString(line);
}

// Checks the item before the text: a player without one is led to where it can be got, even with
// an empty box, provided the item table knows it. With an item, empty text brings a toast and
// nothing is sent. Sending doesn't close the panel; that waits for LUCK_WALL_SUCCESS, so the typed
// text stays in the box until then.
void ActionPaperPanel::onSend() {
    const int64_t wish = config::wishItemBid();
    if (BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(wish) >= 1) {
        const std::string text = edit_box->getText();
        if (text.empty()) {
            common::message2(std::string("请输入公告内容！"));
            return;
        }
        ctrl->sender16616(text);
        return;
    }
    if (config::ItemTable::get(wish).isNil()) return;
    BackPackCtrl::openGoodsSource(wish);
}

}  // namespace game
