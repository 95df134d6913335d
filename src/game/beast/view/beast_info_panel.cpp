/*
 * Lays out the beast's power, a grid of attribute totals and the stage rebate, and refreshes them
 * from the beast model. build() creates the widgets with placeholder zeros and subscribes to
 * INFO_CHANGE; update() then fills them and decides whether the rebate area is shown at all. The
 * rebate item is a display-only BeastEquipCell, and the claim button sends its request through the
 * model once the stage is high enough.
 */
#include "game/beast/view/beast_info_panel.h"

#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/attr_rows.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/button.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_model.h"
#include "game/beast/view/beast_equip_cell.h"
#include "game/beast/view/beast_view_consts.h"
#include "game/beast/view/beast_view_util.h"

namespace game {

using engine::Value;

namespace {

// The order here is the order on screen, filled left to right in two columns. Each key also serves
// as the label's node name and as the key read from the model's attributes in update().
constexpr const char* kKeys[] = {"hp_max", "atk_speed", "atk_s",     "def_s",
                                 "atk_p",  "def_p",     "tenacity",  "hit",
                                 "dodge",  "crit",      "red_def_s", "red_def_p"};
constexpr double kRowsX = 40;
constexpr double kRowsY = 400;
constexpr double kColGap = 230;
constexpr double kLineGap = 32;
constexpr double kGiftY = 120;
// Lowest stage at which the claim button sends a request.
constexpr int64_t kRebateStage = 4;
// The pieces of the text, joined.
constexpr const char* kInfoHelp =
    "<div>仙灵说明：\n\n</div>"
    "<div >1.<div fontcolor=#ffff00>仙灵进阶</div>：消耗<div "
    "fontcolor=#ffff00>仙灵进阶丹</div>可对仙灵进阶，阶数越高获得的属性就越多；\n</div>"
    "<div >2.<div fontcolor=#ffff00>仙灵技能</div>：仙灵的阶数越高，可开启的仙灵技能就越多\n</div>"
    "<div >3.<div fontcolor=#ffff00>道具返还</div>：进阶达到4阶以上都可以获得道具返还 \n</div>"
    "<div >4.<div "
    "fontcolor=#ffff00>装备吞噬</div>：装备之间可以互相吞噬来提升装备等级，等级越高，属性越多 "
    "\n</div>";

using beast_view::model;

}  // namespace

std::shared_ptr<BeastInfoPanel> BeastInfoPanel::create(const engine::NodePtr& parent) {
    auto self = std::make_shared<BeastInfoPanel>();
    self->build(parent);
    return self;
}

void BeastInfoPanel::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setName("beast_info_panel");
    root_->setContentSize(parent ? parent->getContentSize() : engine::Size{520, 517});
    common::keepAliveWith(root_, shared_from_this());
    // The model keeps the event handler below, so the handler holds the panel weakly and does not
    // prolong its life.
    const std::weak_ptr<BeastInfoPanel> weak = weak_from_this();

    common::createLabel(22, config::ConfigColor::labelColor(301), {}, 200, 490, "基本信息", root_);
    common::createImage(root_, common::PathTool::getTxtRes("zhandouli"), 120, 450);
    fight = common::createLabel(24, config::ConfigColor::labelColor(316), {}, 180, 450, "0", root_);
    fight->setName("fight");
    auto help = common::CustomButton::New(root_, common::PathTool::getCommonRes("tanhao2"));
    help->setPosition(480, 490);
    help->getRoot()->setName("info_help");
    // This listener uses nothing of the panel, so it needs no lifetime guard.
    help->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        std::string text = kInfoHelp;
        common::CommonTipsManager::getInstance().showCommonTipsII(text, {1080, 531}, 20);
    });
    int k = 0;
    for (const char* key : kKeys) {
        // The remainder picks the column and the quotient the row: the sixth key, def_p with k =
        // 5, lands at x = 40 + 230 = 270 and y = 400 - 2 * 32 = 336.
        const double x = kRowsX + (k % 2) * kColGap;
        const double y = kRowsY - (k / 2) * kLineGap;
        const std::string name = config::attrNameOfKey(key).toText();
        // The title is created first because the value label starts where the title's measured
        // width ends.
        auto title = common::createLabel(20, config::ConfigColor::labelColor(308), {}, x, y,
                                         common::spacedName(name) + "：", root_);
        auto value = common::createLabel(20, config::ConfigColor::labelColor(310), {},
                                         x + title->getContentSize().width, y, "0", root_);
        value->setName(key);
        values_[key] = value;
        ++k;
    }
    gift_label_con = engine::Node::create();
    gift_label_con->setName("gift_header");
    root_->addChild(gift_label_con);
    common::createLabel(22, config::ConfigColor::labelColor(301), {}, 200, kGiftY + 70, "进阶返利",
                        gift_label_con);
    giftContainer = engine::Node::create();
    giftContainer->setName("gift_area");
    root_->addChild(giftContainer);
    common::createImage(giftContainer, common::PathTool::getBeastRes("gift_label"), 120, kGiftY);
    gift_label = common::createLabel(22, config::ConfigColor::labelColor(310), {}, 100, kGiftY, "",
                                     giftContainer);
    gift_label->setName("gift_state");
    // Created empty and as a display cell, so it takes no slot taps and shows the default item tip
    // once update() fills it.
    gift_ = BeastEquipCell::create(Value(), giftContainer, {260, kGiftY}, "", true);
    // The button hangs on root_ and not on giftContainer, which is why showRebate() has to switch
    // it separately.
    btn_getGift = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn1"));
    btn_getGift->setSize(140, 56);
    btn_getGift->setBtnLabel("领取返还");
    btn_getGift->setBtnLableColor(config::ConfigColor::labelColor(304));
    btn_getGift->setPosition(400, kGiftY);
    btn_getGift->getRoot()->setName("btn_getGift");
    btn_getGift->addTouchEventListener(common::bindAlive(
        this, [](BeastInfoPanel& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            common::runMethod({self.weak_from_this(), {}}, "BeastInfoPanel.pressGetGift",
                              [&self] { self.pressGetGift(); });
        }));
    if (parent) parent->addChild(root_);
    model().bindEvent("info_view_change", BeastEvent::INFO_CHANGE,
                      [weak](const services::EventArgs&) {
                          if (const auto self = weak.lock()) self->update();
                      });
}

void BeastInfoPanel::show(bool flag) {
    root_->setVisible(flag);
}

// The header, the item area and the button are three separate nodes and must change together, or
// part of the rebate would stay on screen.
void BeastInfoPanel::showRebate(bool visible) {
    gift_label_con->setVisible(visible);
    giftContainer->setVisible(visible);
    btn_getGift->setVisible(visible);
}

void BeastInfoPanel::update() {
    state = model().getOwnState();
    const Value attrs = model().getRideAttr();
    for (const auto& [key, label] : values_)
        if (attrs[key].isNumber()) label->setString(std::to_string(attrs[key].toInt()));
    fight->setString(std::to_string(model().countPower()));

    // A rebate that can be claimed now comes first. Without one, the next rebate is shown as a
    // preview, and at the maximum stage there is nothing left to preview, so the area is hidden.
    Value gift = model().getCanGetGift();
    if (gift["jie"].isNil()) {
        if (model().isMaxState()) {
            showRebate(false);
            return;
        }
        // The search starts no lower than stage 3: a beast at stage 0 asks as if at 3, one at
        // stage 5 asks with 5.
        gift = BeastModel::getNextGetGift(state < 3 ? 3 : state);
        if (gift.isNil()) {
            showRebate(false);
            return;
        }
    }
    // Needed on this path because an earlier update() may have hidden the area.
    showRebate(true);
    gift_state = gift["jie"].toInt(0);
    gift_label->setString(std::to_string(gift_state));
    // Only the bid goes into the record. The cell therefore treats two rebates of the same item as
    // unchanged and keeps its drawing, while the count below is still written anew.
    Value item = Value::table();
    item.set("bid", gift["item_bid"]);
    // An id without a row in the item table empties the cell.
    gift_->update(config::ItemTable::get(gift["item_bid"].toInt(0)).isNil() ? Value() : item);
    // Comes after update(), since a redraw there blanks the count.
    gift_->setGoodsNum(gift["item_num"]);
}

// Asks the model for the stage afresh instead of using the state stored by the last update().
// Below stage 4 the player gets a message and nothing is sent.
void BeastInfoPanel::pressGetGift() {
    if (model().getOwnState() < kRebateStage) {
        common::message("仙灵需要达到4阶才可以领取");
        return;
    }
    model().requestRideGift();
}

}  // namespace game
