/*
 * Builds the advice screen shown after a defeat and fills it with icons that lead to other
 * features. Opening creates the nodes, attaches the closing touch to the dimmed root and starts
 * the auto-close delay; setFuncIcon then places the icons and may hand one to the guide, which
 * sets is_guide and so cancels the auto-close. Closing drops the slots and the node pointers,
 * since the object itself lives on for the next opening. Callbacks hold the screen weakly, so none
 * of them keeps it alive.
 */
#include "game/battle/battle_fail.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/resource_names.h"
#include "common/safe_call.h"
#include "common/split.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "game/battle/battle_helpers.h"
#include "game/equip/equip_ctrl.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

// 254 / 2 - 10 = 117: the icons sit a little below the container's middle, and their captions lie
// beneath them at 50.
constexpr double kSlotY = BattleFail::kContainerHeight / 2 - 10;
constexpr double kCaptionY = 50;
// Icon ids that setFuncIcon offers to the new-player guide.
constexpr int64_t kGuideIcons[] = {2008, 2011};

using battle_helpers::g;

// Tells a real zero from text that is no number, as toNumber(0) gives 0 for both: "12" gives 12,
// "0" gives 0, while "abc", an empty part or an index past the end gives nil.
Value optionalNumber(const std::vector<std::string>& parts, size_t i) {
    if (i >= parts.size() || parts[i].empty()) return {};
    const Value v(parts[i]);
    return v.toNumber(0) != 0 || parts[i] == "0" ? Value(v.toInt(0)) : Value();
}

}  // namespace

// The object must be owned by a shared_ptr, because the callbacks are built from weak_from_this.
std::shared_ptr<BattleFail> BattleFail::New() {
    return std::make_shared<BattleFail>();
}

BattleFail::BattleFail() {
    view_tag = services::ViewMgrTag::BUTTOM_TAG;
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

BattleFail::~BattleFail() = default;

double BattleFail::slotCenterX(int i, int n) {
    // n slots of 80 with gaps of 105 span 185 * n - 105, and half of what remains is the left
    // margin. For n = 4 that is (1017 - 740 + 105) / 2 = 191, so the centres are 231, 416, 601 and
    // 786; for n = 1 the centre is 508.5, the container's middle.
    const double firstEdge = (kContainerWidth - (kSlotWidth + kSlotGap) * n + kSlotGap) / 2;
    return firstEdge + kSlotWidth / 2 + (kSlotWidth + kSlotGap) * (i - 1);
}

void BattleFail::createRootWnd() {
    const double w = g().SCREEN_WIDTH;
    const double h = g().SCREEN_HEIGHT;
    // The dimmed layer is the whole visible area, however wide the screen.
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    auto root = engine::Layout::create();
    root->setContentSize(screen);
    root->setAnchorPoint(0.5, 0.5);
    root->setPosition(w / 2, h / 2);
    // The root must take touches, as loadCallback hangs the closing listener on it.
    root->setTouchEnabled(true);
    root->setName("battle_fail");
    common::showLayoutRect(root, 200);
    root_wnd = root;

    // Hung from its middle at the screen's, so the open scale shrinks it into a narrow screen's
    // visible area rather than off its left edge.
    root_panel = engine::Layout::create();
    root_panel->setContentSize(w, h);
    root_panel->setAnchorPoint(0.5, 0.5);
    root_panel->setPosition(screen.width / 2, screen.height / 2);
    root_panel->setName("root_panel");
    root->addChild(root_panel);
    // The opening animation is given the panel and not the root, so the dimmed layer keeps
    // covering the whole screen meanwhile.
    open_actionUi = root_panel;

    common::createSprite(PathTool::getTxtRes("battle_fail_xjxl"), w / 2, 615, root_panel)
        ->setName("battle_fail_xjxl");
    common::createSprite(PathTool::getTxtRes("battle_fail_zdsb"), w / 2, 517, root_panel)
        ->setName("battle_fail_zdsb");

    container = engine::Layout::create();
    container->setContentSize(kContainerWidth, kContainerHeight);
    container->setAnchorPoint(0.5, 0.5);
    container->setPosition(w / 2, 308);
    container->setTouchEnabled(true);
    container->setName("container");
    root_panel->addChild(container);
    auto bg = common::createScale9Sprite(PathTool::getBgRes("bg_jianbian15"));
    bg->setContentSize(kContainerWidth, kContainerHeight);
    bg->setAnchorPoint(0, 0);
    container->addChild(bg);
    common::createSprite(PathTool::getCommonRes("line6"), 755, 2, container);
    common::createSprite(PathTool::getCommonRes("line6"), 262, 240, container);

    // 508.5 is half the container's width of 1017, so the line is centred in the container; the
    // tip below belongs to root_panel and is centred on the design width instead.
    auto cheer = common::createLabel2(20, 301, {}, 508.5, 210, "少年不要气馁，提升实力继续战斗！");
    cheer->setAnchorPoint({0.5, 0.5});
    cheer->setName("cheer");
    container->addChild(cheer);
    auto back = common::createLabel2(20, 301, {}, w / 2, 130, "点击空白处返回主界面");
    back->setAnchorPoint({0.5, 0.5});
    back->setName("back_tip");
    root_panel->addChild(back);
}

void BattleFail::loadCallback() {
    items_list.clear();
    std::weak_ptr<BattleFail> weak = weak_from_this();
    // The touch listener belongs to Widget, so root_wnd is cast first, and without a widget no
    // closing touch is attached.
    if (auto root = std::dynamic_pointer_cast<engine::Widget>(root_wnd)) {
        root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (auto self = weak.lock()) self->close();
        });
    }
}

void BattleFail::openCallback() {
    std::weak_ptr<BattleFail> weak = weak_from_this();
    common::delayRun(root_wnd, kAutoClose, [weak] {
        // is_guide is read when the delay ends, not when it starts, because setFuncIcon sets it
        // after the screen has opened.
        auto self = weak.lock();
        if (self && !self->is_guide) self->close();
    });
}

void BattleFail::closeCallback() {
    items_list.clear();
    // The same object is opened again later; a flag left set would keep that opening from closing
    // by itself.
    is_guide = false;
    container.reset();
    root_panel.reset();
    FeatureLinks::call("GuiderCtrl.cleanGuider");
}

// Hides the slots instead of dropping them, so setFuncIcon can refill the same buttons and labels
// when it is called again during one opening.
void BattleFail::clearItems() {
    for (Slot& slot : items_list) {
        if (slot.btn) slot.btn->setVisible(false);
        if (engine::isLive(slot.label)) slot.label->setVisible(false);
    }
}

void BattleFail::initData() {
    items_list.clear();
}

void BattleFail::setFuncIcon(const Value& iconList) {
    // Hiding everything first means that a shorter list leaves no icon of the previous one on
    // show.
    clearItems();
    if (!engine::isLive(container)) return;
    const int n = static_cast<int>(std::min<int64_t>(kMaxIcons, iconList.size()));
    const Value icons = base::Config::get("Icon");
    std::shared_ptr<common::CustomButton> guideButton;
    for (int i = 1; i <= n; ++i) {
        const int64_t id = iconList[i]["icon_id"].toInt(0);
        const Value row = icons[id];
        // An id without an Icon row is skipped but keeps its place: with three ids and the second
        // unknown, the icons stand at positions 1 and 3 of three.
        if (!row.isTable()) continue;
        // Resizing to i, rather than appending, keeps slot and list position equal after a skipped
        // id. The skipped slot has a null button, which is why clearItems tests for one.
        if (static_cast<int>(items_list.size()) < i) items_list.resize(i);
        Slot& slot = items_list[i - 1];
        if (!slot.btn) {
            slot.btn = common::CustomButton::New(container, PathTool::getNavRes("bag"));
            slot.btn->setScale(1.15);
            slot.label = common::createLabel2(18, 308);
            slot.label->setAnchorPoint({0.5, 0.5});
            container->addChild(slot.label);
        }
        const double x = slotCenterX(i, n);
        const std::string res = row["res"].toText("") + ".png";
        // If the row's image fails the path test, the button keeps the image it has: "bag" for a
        // new one.
        if (common::isResourcePath(res)) slot.btn->setBtnStateImg(res, res);
        slot.btn->setPosition(x, kSlotY);
        slot.btn->setVisible(true);
        slot.btn->getRoot()->setName("icon" + std::to_string(i));
        slot.label->setString(row["desc"].toText(""));
        slot.label->setPosition(x, kCaptionY);
        slot.label->setVisible(true);
        slot.label->setName("caption" + std::to_string(i));
        std::weak_ptr<BattleFail> weak = weak_from_this();
        slot.btn->addTouchEventListener(
            [weak, row](engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                // The row is captured by value and the opener is static, so the feature opens even
                // if the screen object is gone; closing comes second.
                openPanelByConfig(row);
                if (auto self = weak.lock()) self->close();
            });
        if (std::find(std::begin(kGuideIcons), std::end(kGuideIcons), id) != std::end(kGuideIcons))
            guideButton = slot.btn;
    }
    if (guideButton) {
        // Asked after the loop, when the buttons are in place. If several icons qualify, the last
        // one in the list is offered.
        const Value taken =
            FeatureLinks::call("GuiderCtrl.analyseBattleFail",
                               {Value::object(guideButton->getButton()->shared_from_this())});
        if (taken.truthy()) is_guide = true;
    }
}

// Maps a row's panel name to the feature that opens it; an unknown name opens nothing.
void BattleFail::openPanelByConfig(const Value& row) {
    const std::string panel = row["panel"].toText("");
    const Value& label = row["label"];
    if (panel == "shichang") {
        // The label holds up to two numbers: "3|12" passes 3 and 12, "3" passes 3 and nil, and an
        // empty label passes nil twice.
        const std::vector<std::string> parts = common::Split(label.toText(""), "|");
        FeatureLinks::call("MarketCtrl.openView", {Value("BAITANG"), optionalNumber(parts, 0),
                                                   optionalNumber(parts, 1), Value(false)});
    } else if (panel == "huoban") {
        FeatureLinks::call("HeroEquipCtrl.openMainPanel", {label});
    } else if (panel == "dazao") {
        EquipCtrl::getInstance().openPanelByName(label);
    } else if (panel == "jineng") {
        FeatureLinks::call("SkillCtrl.openPanel");
    } else if (panel == "beibao") {
        FeatureLinks::call("RoleCtrl.openRoleHeroPanel", {label});
    }
}

}  // namespace game
