/*
 * Builds and fills the card of one hunting map. create makes the widgets, and setDataVo then
 * stores a row, writes the texts, marks the card if the player's level fits and asks for the
 * monster model. The model is made after a short delay, and only if the card's page was visible
 * when it was asked for, so a card filled on a hidden page needs autoUpdateModel again once the
 * page shows. Touches on the card and on the tips icon use the row held at that moment.
 */
#include "game/automate/view/automate_page_item.h"

#include "base/lazy_loader.h"
#include "common/base_role.h"
#include "common/common_tips_manager.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kPanelW = 164;
constexpr double kPanelH = 168;

std::string res(const char* name) {
    return common::PathTool::getImage("automate", name);
}

}  // namespace

std::shared_ptr<AutomatePageItem> AutomatePageItem::create() {
    auto item = engine::Node::make<AutomatePageItem>();
    // Kept out of the constructor because init calls shared_from_this, which works only once a
    // shared_ptr owns the node.
    item->init();
    return item;
}

void AutomatePageItem::init() {
    setContentSize({kWidth, kHeight});
    setTouchEnabled(true);
    const engine::NodePtr self = shared_from_this();
    bg = common::createImage(self, res("automate_bg1"), kWidth / 2, kHeight / 2);
    bg->setName("bg");
    model_panel =
        common::createLayout(self, (kWidth - kPanelW) / 2, 150, engine::Size{kPanelW, kPanelH});
    model_panel->setName("model_panel");
    common::createImage(model_panel, common::PathTool::getCommonRes("shadow"), kPanelW / 2,
                        kPanelH / 7);
    name = common::createLabel(22, config::ConfigColor::labelColor(5), {}, kWidth / 2, 110, "",
                               self, 2, {0.5, 0.5});
    name->setName("disc");
    // Anchored at its right end, while the "级" label starts at the same x, 251 / 2 - 10 = 115.5.
    // The two therefore stay joined whether the band reads "1-9" or "100-120".
    band = common::createLabel(20, config::ConfigColor::labelColor(212), {}, kWidth / 2 - 10, 75,
                               "", self, 2, {1, 0.5});
    band->setName("band");
    common::createLabel(20, config::ConfigColor::labelColor(5), {}, kWidth / 2 - 10, 75, "级", self,
                        2, {0, 0.5});
    tips_icon = common::createImage(self, common::PathTool::getCommonRes("tanhao2"), kWidth - 30,
                                    kHeight - 30);
    tips_icon->setScale(0.8);
    tips_icon->setName("tips_icon");
    tips_icon->setTouchEnabled(true);
    // The icon is a child of the card, so a strong pointer in its listener would keep the card
    // alive for good.
    const std::weak_ptr<AutomatePageItem> weak =
        std::static_pointer_cast<AutomatePageItem>(shared_from_this());
    tips_icon->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto me = weak.lock()) me->onTipsTouched();
    });
}

void AutomatePageItem::setDataVo(const Value& row) {
    // Stored first, since autoUpdateModel below reads the monster from map_info.
    map_info = row;
    name->setString(row["disc"].toText(""));
    band->setString(common::tipsFormat("%s-%s", {row["lev_l"], row["lev_r"]}));
    const int64_t lev = RoleCtrl::getInstance().getSelfRoleVo()["lev"].toInt(0);
    // Both ends count: a band of 10 to 20 is recommended at level 10 and at level 20, but not at
    // 21.
    showTuiJian(row["lev_l"].toInt(0) <= lev && lev <= row["lev_r"].toInt(0));
    autoUpdateModel();
}

void AutomatePageItem::showTuiJian(bool on) {
    recommended = on;
    // The ribbon is made the first time it is needed and afterwards only shown or hidden, so a
    // card reused for other rows never stacks several.
    if (on && !ribbon) {
        ribbon = common::createImage(shared_from_this(),
                                     common::PathTool::getCommonRes("quality_biaoqian0"), 30,
                                     kHeight - 30);
        ribbon->setName("ribbon");
        auto label = common::createLabel(18, config::ConfigColor::labelColor(301), {}, 0, 0, "推荐",
                                         ribbon, 2, {0.5, 0.5});
        label->setRotation(-45);
    }
    if (ribbon) ribbon->setVisible(on);
    bg->loadTexture(res(on ? "automate_bg2" : "automate_bg1"));
}

// Checks the direct parent only. A card not yet added to a page counts as not shown.
bool AutomatePageItem::onShownPage() const {
    const engine::Node* page = getParent();
    return page && page->isVisible();
}

void AutomatePageItem::autoUpdateModel() {
    const Value mon = base::Config::get("Mon")[map_info["mon_bid"]];
    // A row whose monster has no entry in the config keeps whatever model the card already has.
    if (!mon.isTable()) return;
    initRpgRoleModel(mon["res_id"].toText(""));
}

void AutomatePageItem::initRpgRoleModel(const std::string& resource) {
    // Visibility is tested when the model is asked for, not again after the delay.
    if (!onShownPage() || resource.empty()) return;
    const std::weak_ptr<AutomatePageItem> weak =
        std::static_pointer_cast<AutomatePageItem>(shared_from_this());
    common::delayRun(model_panel, kModelDelay, [weak, resource] {
        auto me = weak.lock();
        // The card may be gone by now, or an earlier request may already have put up the same
        // model. Of two pending requests for different models, the one that runs later replaces
        // the other.
        if (!me || resource == me->model_res) return;
        if (me->model) me->model->removeFromParent();
        auto role = common::BaseRole::create(resource);
        role->setName("model");
        // The same point as the shadow, 164 / 2 = 82 and 168 / 7 = 24, so the model stands on it.
        role->setPosition({kPanelW / 2, kPanelH / 7});
        role->setAnimation(0, "stand", true);
        me->model_panel->addChild(role);
        me->model = role;
        // Recorded only once the model is in place, so that the comparison above speaks of what is
        // really shown.
        me->model_res = resource;
    });
}

void AutomatePageItem::addCallBack(std::function<void(const Value& row)> fn) {
    const std::weak_ptr<AutomatePageItem> weak =
        std::static_pointer_cast<AutomatePageItem>(shared_from_this());
    addTouchEventListener([weak, fn](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        // Hands over the current row, not the one held when the callback was added, so a refilled
        // card needs no new callback.
        if (auto me = weak.lock(); me && fn) fn(me->getMapInfo());
    });
}

void AutomatePageItem::onTipsTouched() {
    if (!map_info.isTable()) return;
    const engine::Size s = tips_icon->getContentSize();
    // The icon's upper right corner in world coordinates, because the tips are placed outside this
    // card.
    const engine::Vec2 corner = tips_icon->convertToWorldSpace({s.width, s.height});
    common::CommonTipsManager::getInstance().showAutomateTips(map_info, corner, Value(5));
}

}  // namespace game
