/*
 * Builds one partner row and fills it in one of two ways. A hire row takes an offer through
 * setData; a "send" row takes a partner record through setPartnerData, which stores it and lets
 * onPartnerUpdate draw it. Both ways write to the same head, name, power and button, and the view
 * tag decides which request a touch on the button or head sends. create has to come before either
 * filler, because build makes the nodes they write to.
 */
#include "game/endless/partner/endless_hire_unit.h"

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kHireHeadX = 56;
constexpr double kHireHeadScale = 0.7;
constexpr double kTextX = 112;
constexpr double kButtonX = 280;
constexpr double kHireButtonWidth = 94;
constexpr double kHireButtonHeight = 54;

}  // namespace

std::shared_ptr<EndlessHireUnit> EndlessHireUnit::create(const std::string& viewTag) {
    auto unit = std::make_shared<EndlessHireUnit>(viewTag);
    // build takes shared and weak pointers to the row, which exist only once make_shared has
    // returned, so it can't run in the constructor.
    unit->build();
    return unit;
}

void EndlessHireUnit::build() {
    root = engine::Layout::create();
    root->setName("endless_hire_unit");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    common::createSizedImage(root, common::PathTool::getCommonRes("common_1029"), {kWidth, kHeight},
                             kWidth / 2, kHeight / 2);
    select_bg = common::createSizedImage(root, common::PathTool::getCommonRes("common_1030"),
                                         {kWidth, kHeight}, kWidth / 2, kHeight / 2);
    select_bg->setName("select");
    select_bg->setVisible(false);

    head = common::HeroPhotoCell::create();
    head->setName("head");
    head->setScale(kHireHeadScale);
    head->setPosition({kHireHeadX, kHeight / 2});
    root->addChild(head);
    name_label = common::createLabel(22, config::ConfigColor::labelColor(302), {}, kTextX, 70, "",
                                     root, 2, {0, 0.5});
    name_label->setName("name");
    common::createImage(root, common::PathTool::getCommonRes("attack"), kTextX + 12, 34)
        ->setName("attack");
    power_label = common::createLabel(20, engine::Color4B{255, 215, 0, 255}, {}, kTextX + 30, 34,
                                      "", root, 2, {0, 0.5});
    power_label->setName("power");
    // The label set here stands only until data arrives: setData and onPartnerUpdate each write it
    // again along with the grey state.
    button = common::createButton(root, viewTag == "send" ? "派出" : "雇佣", kButtonX, kHeight / 2,
                                  engine::Size{kHireButtonWidth, kHireButtonHeight},
                                  common::PathTool::getBtnRes("btn_2"), 22);
    button->getRoot()->setName("button");

    // The row owns the button, head and root that store these callbacks. A strong pointer in them
    // would close a cycle and the row would never be freed.
    const std::weak_ptr<EndlessHireUnit> weak = weak_from_this();
    button->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock())
            common::runMethod({self, {}}, "EndlessHireUnit.onButton",
                              [&self] { self->onButton(); });
    });
    head->addCallBack([weak](common::HeroPhotoCell&) {
        if (const auto self = weak.lock())
            common::runMethod({self, {}}, "EndlessHireUnit.onHead", [&self] { self->onHead(); });
    });
    root->setTouchEnabled(true);
    // The touch also goes on to what lies under the row, so a list holding it can still be dragged
    // by a finger that starts on a row.
    root->setSwallowTouches(false);
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        const auto self = weak.lock();
        // A row without data stays silent, as its number is still the initial 0 and would name no
        // real position.
        if (self && self->touchFunc && (self->offer || self->partner.isTable()))
            self->touchFunc(self->no);
    });
}

void EndlessHireUnit::setData(int64_t position, const EndlessHirePartner& o) {
    no = position;
    offer = o;
    head->setHeroVo(common::PartnerVo::New(o.hero_bid, o.color, o.rebirth));
    head->setPartnerLev(o.lev);
    name_label->setString(o.role_name);
    power_label->setString(std::to_string(o.power));
    // An offer counts as hired when the formation data holds a table under its partner id. This is
    // looked up only here, so a row changes to hired when setData runs again.
    const bool hired =
        EndlessFormCtrl::getInstance().getData().getHirePartner(o.partner_id).isTable();
    button->setBtnLabel(hired ? "已雇佣" : "雇佣");
    button->setGrayAndUnClick(hired);
}

void EndlessHireUnit::setPartnerData(int64_t position, const Value& p) {
    no = position;
    // The record must be stored first, since onPartnerUpdate reads the member and takes no
    // argument.
    partner = p;
    onPartnerUpdate();
}

void EndlessHireUnit::onPartnerUpdate() {
    // A row that was never given a partner record, such as a hire row, is left as it is.
    if (!partner.isTable()) return;
    head->setHeroVo(partner);
    head->setPartnerLev(partner["lev"].toInt(1));
    power_label->setString(std::to_string(partner["power"].toInt(0)));
    std::string name = partner["name"].toText();
    // The record's own name is the fallback when the table has no row for its bid. With a row, the
    // name is put together from prefix, table name and stage: stage 3 ends in "+3", while stage 0
    // adds nothing.
    const Value row = base::Config::get("PartnerBase")[partner["bid"].toInt()];
    if (row.isTable()) {
        name = base::FeatureLinks::call("HeroCalculate.getPrefixNameByVo", {partner}).toText() +
               row["name"].toText();
        if (const int64_t stage = partner["stage"].toInt(); stage > 0) {
            name.push_back('+');
            name.append(std::to_string(stage));
        }
    }
    name_label->setString(name);
    const auto colour = config::ConfigColor::quality4BColor(partner["color"].toInt());
    // A quality without a colour takes that of quality 1, and if that is missing too, the plain
    // label colour.
    name_label->setTextColor(colour ? *colour
                                    : config::ConfigColor::quality4BColor(1).value_or(
                                          config::ConfigColor::labelColor(302)));
    // The attribute code comes by name from another feature. If the answer is no number, the
    // partner counts as not sent and the button stays usable.
    const Value code = base::FeatureLinks::call("PartnerExtConstants.isSend");
    const bool sent =
        code.isNumber() && HeroEquipCtrl::getAttrExtByCode(partner, code.toInt()).toInt() == 1;
    button->setBtnLabel(sent ? "已派出" : "派出");
    button->setGrayAndUnClick(sent);
}

void EndlessHireUnit::onButton() {
    // The tag picks the request and the matching data is checked first, so a touch on an unfilled
    // row sends nothing.
    if (viewTag == "send") {
        if (partner.isTable()) EndlessCtrl::getInstance().send18709(partner["id"].toInt());
    } else if (offer) {
        EndlessCtrl::getInstance().send18712(offer->rid, offer->srv_id, offer->partner_id);
    }
}

// An own partner carries no owner key: its head asks nothing.
void EndlessHireUnit::onHead() {
    if (viewTag != "send" && offer)
        EndlessCtrl::getInstance().send18713(offer->rid, offer->srv_id, offer->partner_id);
}

void EndlessHireUnit::selectUnit(bool on) {
    // The flag is kept beside the frame's visibility so that isSelected can answer without asking
    // the node.
    selected = on;
    select_bg->setVisible(on);
}

}  // namespace game
