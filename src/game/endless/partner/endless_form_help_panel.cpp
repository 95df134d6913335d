/*
 * Shows three assist slots, the partner assisting from each and the power that partner adds. The
 * static parts are laid out once in build; updateData then refills them from the help info and
 * role level, and runs again when HELP_CALL_BACK fires. Each refill first resets the slots through
 * setPosStatus and then places partners with setData, so that order must hold. It ends by storing
 * an open slot number in the controller's block_pos, which the partner list sends with an assist
 * request; the two classes share state through EndlessFormCtrl.
 */
#include "game/endless/partner/endless_form_help_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/endless/endless_const.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

using engine::Value;

namespace {

// The three slots' points on the page (heaven, earth, man).
constexpr engine::Vec2 kHelpPos[] = {{180, 380}, {90, 200}, {270, 200}};
// Indexed by slot number minus one, as are kPowerTexts and kHelpPos, so the three arrays must keep
// the same order.
constexpr const char* kSlotNames[] = {"天位", "地位", "人位"};
constexpr const char* kPowerTexts[] = {"天位提升战力：", "地位提升战力：", "人位提升战力："};
constexpr double kPowerX = 560;
constexpr double kPowerTop = 500;
constexpr double kPowerStep = 34;
// Kept as a whole percentage so that updateData can stay in integer arithmetic.
constexpr int64_t kSharePercent = 5;
constexpr const char* kPowerDigits = "num3";

}  // namespace

// ---- EndlessFormHelpItem

std::shared_ptr<EndlessFormHelpItem> EndlessFormHelpItem::New(const engine::NodePtr& parent,
                                                              int64_t index) {
    auto item = std::make_shared<EndlessFormHelpItem>(index);
    // build calls shared_from_this, which needs an owning shared_ptr; that is why it runs here and
    // not in the constructor.
    item->build();
    if (engine::isLive(parent)) parent->addChild(item->root);
    return item;
}

void EndlessFormHelpItem::build() {
    root = engine::Layout::create();
    root->setName("help_slot_" + std::to_string(pos));
    root->setContentSize({kSize, kSize});
    root->setAnchorPoint({0.5, 0.5});
    common::keepAliveWith(root, shared_from_this());
    head = common::HeroPhotoCell::create();
    head->setPosition({kSize / 2, kSize / 2});
    head->setName("head");
    root->addChild(head);
    // Slots 1, 2 and 3 take names 0, 1 and 2; the remainder keeps a larger number inside the
    // array, so 4 would show the first name again.
    name_label = common::createLabel(18, config::ConfigColor::labelColor(302), {}, kSize / 2, -10,
                                     std::string(kSlotNames[(pos - 1) % 3]), root, 2, {0.5, 0.5});
    name_label->setName("name");
}

// Wipes the slot back to its bare state: the partner is dropped and the slot's own name replaces
// the partner's. Calling it after setData would therefore lose the partner just placed.
void EndlessFormHelpItem::setPosStatus(int s) {
    status = s;
    partner_ = Value();
    name_label->setString(kSlotNames[(pos - 1) % 3]);
    // A locked slot shows the lock; an open one waits empty for its partner.
    head->openState();
    head->setVisible(s == 1);
}

// Leaves status alone, so a filled slot still counts as open. The head has to be shown again here
// because setPosStatus hides it for status 2.
void EndlessFormHelpItem::setData(const Value& designRow, const Value& partner) {
    partner_ = partner;
    head->setHeroVo(partner);
    head->setVisible(true);
    name_label->setString(designRow["name"].toText());
}

// ---- EndlessFormHelpPanel

std::shared_ptr<EndlessFormHelpPanel> EndlessFormHelpPanel::New(const engine::NodePtr& parent) {
    auto panel = std::make_shared<EndlessFormHelpPanel>();
    panel->build();
    // Needs the slots and number widgets that build has just created, since it uses them without
    // null checks.
    panel->updateData();
    if (engine::isLive(parent)) parent->addChild(panel->root);
    return panel;
}

EndlessFormHelpPanel::~EndlessFormHelpPanel() {
    // A handle of 0 means nothing is bound, which is also what DeleteMe leaves behind, so the
    // handler is not unbound twice.
    if (help_event) services::GlobalEvent::getInstance().UnBind(help_event);
}

void EndlessFormHelpPanel::build() {
    root = engine::Layout::create();
    root->setName("endless_form_help_panel");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    common::createImage(root, common::PathTool::getFormRes("form_bg_1"), 180, 300)
        ->setName("form_bg");
    const engine::Size digits = common::getNumberSize(kPowerDigits);
    for (int i = 0; i < 3; ++i) {
        cheer_pos_list[i] = EndlessFormHelpItem::New(root, i + 1);
        cheer_pos_list[i]->getRoot()->setPosition(kHelpPos[i]);
        // Rows run downwards: 500, 466 and 432. The label is anchored at its right edge and the
        // number at its left, so both meet at kPowerX however many digits there are.
        const double y = kPowerTop - kPowerStep * i;
        auto text = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kPowerX, y,
                                        std::string(kPowerTexts[i]), root, 2, {1, 0.5});
        text->setName(std::string("power_text_") + std::to_string(i + 1));
        powers[i] = common::createTextAtlas(
            common::PathTool::getNumberRes(kPowerDigits), static_cast<int>(digits.width),
            static_cast<int>(digits.height), engine::Vec2{0, 0.5}, kPowerX, y, root);
        powers[i]->setString("0");
        powers[i]->setName(std::string("power_") + std::to_string(i + 1));
    }
    common::createLabel(22, config::ConfigColor::labelColor(161), {}, 420, 150,
                        std::string("助阵说明"), root, 2, {0.5, 0.5})
        ->setName("help_title");
    auto& ctrl = EndlessFormCtrl::getInstance();
    const auto run = [](const std::string& text) {
        return "<div fontcolor=" + config::ConfigColor::tranformC3bTostr(310) + " fontsize=18>" +
               text + "</div>";
    };
    // The levels for 2 and 3 helpers come from the same getHelpLevByNum that unlocks the slots in
    // updateData, so text and locks agree. The "5%" is a literal of its own and has to be changed
    // together with kSharePercent.
    const std::string text = common::StringFormat(
        "<div>{0}可增至{1}助阵，{2}可增至{3}助阵 \n每个助阵单位属性的{4}将转化至{5}</div>",
        {Value(run(std::to_string(ctrl.getHelpLevByNum(2)) + "级")), Value(run("2人")),
         Value(run(std::to_string(ctrl.getHelpLevByNum(3)) + "级")), Value(run("3人")),
         Value(run("5%")), Value(run("上阵的所有单位"))});
    auto rules = common::createRichLabel(18, 302, {0, 1}, {80, 120}, 0, 0, 680);
    rules->setName("help_text");
    rules->setString(text);
    root->addChild(rules);

    // The handler held by the event bus gets a weak pointer; a shared one would keep the panel
    // alive, and the destructor that unbinds the handler would not run.
    const std::weak_ptr<EndlessFormHelpPanel> weak = weak_from_this();
    help_event = services::GlobalEvent::getInstance().Bind(
        EndLessConst::HELP_CALL_BACK, [weak](const services::EventArgs&) {
            const auto self = weak.lock();
            if (!self) return;
            self->updateData();
            // Fired after updateData, so block_pos is already fresh when the partner list refills
            // its cells on this event.
            services::GlobalEvent::getInstance().Fire(EndLessConst::UPDATE_HERO_LIST);
        });
}

void EndlessFormHelpPanel::updateData() {
    auto& ctrl = EndlessFormCtrl::getInstance();
    const auto* info = ctrl.getData().getCurHelpInfo();
    // Without help info the slots, the numbers and block_pos all stay as they were.
    if (!info) return;
    const int64_t lev = common::GameData::getInstance().getRoleLev();
    for (int i = 0; i < 3; ++i)
        cheer_pos_list[i]->setPosStatus(lev < ctrl.getHelpLevByNum(i + 1) ? 1 : 2);
    // Numbers go back to zero first, because the loop below writes only to slots that have an
    // entry; a partner who left would otherwise keep its figure on show.
    for (const auto& p : powers)
        p->setString("0");
    for (const EndlessCheerEntry& e : *info) {
        const Value partner = HeroEquipCtrl::getInstance().getPartnerById(e.hero_id);
        // Entries for an unknown partner, or with a position outside 1 to 3, are skipped; the
        // range check also guards the array index below.
        if (!partner.isTable() || e.pos < 1 || e.pos > 3) continue;
        const Value row = base::Config::get("PartnerBase")[partner["bid"].toInt()];
        if (!row.isTable()) continue;
        cheer_pos_list[e.pos - 1]->setData(row, partner);
        // 5% rounded up, in whole numbers: 60 gives 3, not the 4 of a float product.
        const int64_t own = std::max<int64_t>(0, partner["power"].toInt());
        // Adding 99 before dividing by 100 rounds up: 61 gives (305 + 99) / 100 = 4, and 0 gives
        // 99 / 100 = 0.
        const int64_t power = (own * kSharePercent + 99) / 100;
        powers[e.pos - 1]->setString(std::to_string(power));
    }
    // Takes the lowest open slot, whether or not a partner stands in it, and stays at 1 when none
    // is open.
    ctrl.block_pos = 1;
    for (const auto& slot : cheer_pos_list) {
        if (slot->status == 2) {
            ctrl.block_pos = slot->pos;
            break;
        }
    }
}

// Slots count from 1; a number outside 1 to 3 gives an empty string instead of reading past the
// array.
std::string EndlessFormHelpPanel::powerText(int slot) const {
    return slot >= 1 && slot <= 3 ? powers[slot - 1]->getString() : std::string();
}

void EndlessFormHelpPanel::setAnchorPoint(double x, double y) {
    root->setAnchorPoint({x, y});
}

void EndlessFormHelpPanel::setPosition(double x, double y) {
    root->setPosition({x, y});
}

void EndlessFormHelpPanel::setParent(const engine::NodePtr& node) {
    common::moveToParent(root, node);
}

void EndlessFormHelpPanel::DeleteMe() {
    // exchange sets the handle to 0 while unbinding, so a second DeleteMe or the destructor finds
    // nothing left to unbind.
    if (help_event) services::GlobalEvent::getInstance().UnBind(std::exchange(help_event, 0));
    common::doRemoveFromParent(root);
}

}  // namespace game
