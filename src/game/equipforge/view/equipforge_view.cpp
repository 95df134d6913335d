/*
 * Drives the single forge page behind the operation tabs: a slot list on the left, the operation's
 * parts on the right and the cost strip below them. setDataVo sets type, directly or through the
 * sub-tabs, and updateLeftEquipList passes it to the list; a slot reported to onSlotClick leads to
 * showItem or showEmptySlot, which hide the right-hand parts and bring up those wanted. type is
 * shared state: the tips and the jewel total depend on it, and showItem may turn strengthen into
 * breach. Larger parts are created on first use and then kept. deleted_ ends the page's life and
 * is tested again after calls that may run other handlers.
 */
#include "game/equipforge/view/equipforge_view.h"

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/grids_cell.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/equip_pages.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/equipforge/view/equipforge_off_view.h"
#include "game/equipforge/view/equipforge_view_shared.h"
#include "game/equipforge/view/left_side/equipforge_list_item.h"
#include "game/equipforge/view/left_side/equipforge_list_view.h"

namespace game {

namespace {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// Regions of the page inside the window's content area.
constexpr double kLeftWidth = 300;
constexpr double kGap = 6;
// Divides the right-hand area: the cost strip's panel takes y 0 to 210 and the operation's top
// panel the rest, so a page 600 high leaves 390 for the top.
constexpr double kBottomHeight = 210;
// The inlay tab: the socket row's panel at the top of the right-hand area, the jewel bag's at
// its bottom, both centred across it.
constexpr double kInlayWidth = 722;
constexpr double kSocketsHeight = 260;
constexpr double kJewelBagHeight = 302;
constexpr double kShortBgHeight = 511;
constexpr double kSubTabWidth = 114;
constexpr double kSubTabHeight = 48;
constexpr double kSubTabSpace = 5;
constexpr double kSubTabFont = 22;
constexpr int64_t kGreyPalette = 195;
// The suit state of the jewel tips that counts as active.
constexpr int64_t kJewelSuitActivated = 1;

constexpr const char* kStrengthTips1 =
    "1、<div fontcolor=#00ff00>强化+7前</div>，每失败1次，增加<div "
    "fontcolor=#00ff00>1%</div>失败附加成功率；<div "
    "fontcolor=#00ff00>+7成功后</div>，附加成功率将清零。失败附加成功率<div "
    "fontcolor=#00ff00>至多累积至15%</div>\n";
constexpr const char* kStrengthTips2 =
    "{0}2、装备等级<div fontcolor=#00ff00>达到80级</div>，强化等级<div "
    "fontcolor=#00ff00>达到12级</div>可进行突破。突破后强化<div "
    "fontcolor=#00ff00>失败至多掉至+10</div>\n";
constexpr const char* kStrengthTips3 =
    "{0}3、装备等级<div fontcolor=#00ff00>达到100级</div>，强化等级<div "
    "fontcolor=#00ff00>达到15级</div>可进行二次突破。二次突破后强化<div "
    "fontcolor=#00ff00>失败至多掉至+13</div>";
constexpr const char* kLevTips =
    "强化等级大于等于<div fontcolor={0}>7级</div>的装备升级时强化等级会下降，可置入继承符保护强化"
    "等级免于下降。\n装备等级大于<div "
    "fontcolor={0}>40级</div>后，装备属性将在一定范围内波动，玩家可在重铸功能中选择自己喜欢的属性"
    "。";
constexpr const char* kRecastTips =
    "每次重铸后，玩家可以选择是否保存重铸出的属性重铸会改变装备的基础属性，玩家可以尽情选择自己"
    "喜欢的属性";
constexpr const char* kStarTips =
    "1、玩家可消耗<div fontcolor={0}>升星石</div>和<div "
    "fontcolor={0}>银币</div>来提升星级，装备等级越高，可提升的星级越高！\n2、不同的装备消耗的升星"
    "石不同，均可在<div fontcolor={0}>玲珑塔</div>和<div fontcolor={0}>逛摊</div>中获得！";
constexpr const char* kQualityTips =
    "1、装备炼神达到<div fontcolor=#00ff00>优秀品级</div>，进化为橙色品质\n2、装备炼神的附加百分"
    "比只对装备基础属性生效";
// The resonance rules.
constexpr const char* EquipForgeResonanceTips =
    "1、装备等级<div fontcolor=#00ff00>达到80级</div>后可进行聚灵\n2、同一套装中的装备聚灵前缀一致"
    "时，可激活聚灵效果";

std::string greenText() {
    return config::ConfigColor::tranformC3bTostr(310);
}

using forge_view::exactlyTrue;

// Accepts null because the parts passed to it are created on demand and may not exist yet.
template <typename T>
void hide(const std::shared_ptr<T>& part) {
    if (part) part->setVisible(false);
}

}  // namespace

// Builds the fixed nodes only. The callbacks are attached in New, once a shared holder exists for
// them to be tied to.
EquipForgeView::EquipForgeView(EquipForgeCtrl* ctrl, const engine::NodePtr& parent)
    : ctrl(ctrl ? ctrl : &EquipForgeCtrl::getInstance()) {
    const engine::Size size =
        engine::isLive(parent) ? parent->getContentSize() : engine::Size{1000, 600};
    root_wnd = engine::Node::create();
    root_wnd->setName("forge_page");
    root_wnd->setContentSize(size);
    if (engine::isLive(parent)) parent->addChild(root_wnd);

    const auto region = [this](const char* name, double x, double y, double w, double h) {
        auto node = engine::Node::create();
        node->setName(name);
        node->setPosition(x, y);
        node->setContentSize(w, h);
        root_wnd->addChild(node);
        return node;
    };
    // In a parent of 1100 x 600 the right area starts at x 306 and is 794 wide; the inlay regions
    // then start at 306 + (794 - 722) / 2 = 342, with the sockets from y 340 up and the jewel bag
    // from 0 to 302.
    const double rightX = kLeftWidth + kGap;
    const double rightW = size.width - rightX;
    left_panel = region("left_panel", 0, 0, kLeftWidth, size.height);
    right_panel = region("right_panel", rightX, 0, rightW, size.height);
    right_bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_2"), rightW / 2, 0);
    right_bg->setAnchorPoint(0.5, 0);
    right_bg->setContentSize(rightW, size.height);
    right_panel->addChild(right_bg, -1);
    top_panel = region("top_panel", rightX, kBottomHeight, rightW, size.height - kBottomHeight);
    bottom_panel = region("bottom_panel", rightX, 0, rightW, kBottomHeight);
    const double inlayX = rightX + (rightW - kInlayWidth) / 2;
    inlay_panel =
        region("inlay_panel", inlayX, size.height - kSocketsHeight, kInlayWidth, kSocketsHeight);
    pack_panel = region("pack_panel", inlayX, 0, kInlayWidth, kJewelBagHeight);

    tips_bg = common::createScale9Sprite(common::PathTool::getCommonRes("bg_tips"), 0, 0);
    root_wnd->addChild(tips_bg, 5);
    tips_btn = common::CustomButton::New(root_wnd, common::PathTool::getCommonRes("tanhao2"));
    tips_btn->getRoot()->setName("tips_btn");
    stone_lev =
        engine::TextAtlas::create(".0", common::PathTool::getNumberRes("num7"), 28, 36, ".");
    stone_lev->setName("stone_lev");
    stone_lev->setScale(0.7);
    stone_lev->setAnchorPoint(0.5, 0.5);
    stone_lev->setVisible(false);
    // The order at the tips button is background 5, number 6 and the strengthen effect 7, so the
    // number stays above its background.
    root_wnd->addChild(stone_lev, 6);
    // Has to follow the creation of right_bg, tips_bg, tips_btn and stone_lev, as it places all
    // four without checking them.
    adjustBackground("");

    equip_list = EquipForgeListView::New(ctrl, left_panel);
}

std::shared_ptr<EquipForgeView> EquipForgeView::New(EquipForgeCtrl* ctrl,
                                                    const engine::NodePtr& parent) {
    auto page = std::make_shared<EquipForgeView>(ctrl, parent);
    page->tips_btn->addTouchEventListener(
        common::bindAlive(page, [](EquipForgeView& self, engine::Button*, TouchType type) {
            if (type == TouchType::ENDED) self.onTipsTouched();
        }));
    page->equip_list->addClickCallBack(common::bindAlive(page, &EquipForgeView::onSlotClick));
    // Needs the shared holder as well, since it binds the sub-tab callback to this page; the same
    // holds for bindEvents.
    page->createSubTab();
    page->bindEvents();
    return page;
}

EquipForgeView::~EquipForgeView() {
    DeleteMe();
}

// ---- the operation

void EquipForgeView::setDataVo(const std::string& key, const engine::Value& equip_id,
                               const std::string& sub_key) {
    // Sets type and the wanted item, then refreshes the list. Only the level-up key takes the way
    // through the sub-tabs, and there a non-empty sub_key replaces type, so a recast request
    // arrives as level-up plus the recast sub_key.
    if (deleted_) return;
    type = key;
    this->equip_id = equip_id;
    if (key == EQUIP_OPEN_TYPE::UPDATE_LEV) {
        if (!sub_key.empty()) type = sub_key;
        openLevTabByName(type);
        return;
    }
    updateLeftEquipList();
}

void EquipForgeView::createSubTab() {
    std::vector<common::TabEntry> entries;
    for (const auto& tab : EQUIPFORGE_TAB) {
        const std::string kind = tab.type;
        if (kind != EQUIP_OPEN_TYPE::UPDATE_LEV && kind != EQUIP_OPEN_TYPE::XI_LIAN) continue;
        if (!EquipForgeCalculate::isOpenTabByLev(kind)) continue;
        common::TabEntry entry;
        entry.select_path = common::PathTool::getBtnRes("btn2_select");
        entry.unselect_path = common::PathTool::getBtnRes("btn2_unselect");
        // Unchecked: the red point keeps its state even where the image is missing.
        entry.icon_path = common::PathTool::imagePath("common", "tishi", false);
        entry.width = kSubTabWidth;
        entry.height = kSubTabHeight;
        entry.label = std::string(tab.name);
        entry.name = Value(kind);
        entries.push_back(std::move(entry));
    }
    tabBar = common::TabSelectBar::New(right_panel, common::TabSelectBarDirection::horizontal,
                                       kSubTabSpace);
    tabBar->getRoot()->setName("sub_tabs");
    tabBar->setTitleSize(kSubTabFont);
    tabBar->setTabArray(std::move(entries));
    const auto size = right_panel->getContentSize();
    tabBar->setAnchorPoint(0, 1);
    tabBar->setPosition(10, size.height);
    // Hidden until showItem displays an item for level-up or recast; the other operations have no
    // sub-tabs.
    tabBar->setVisible(false);
    // Attached after the filling, so the automatic first selection reaches nobody.
    tabBar->setChangeItemByIndex(common::bindAlive(this, &EquipForgeView::changeSubTab));
}

void EquipForgeView::openLevTabByName(const std::string& key) {
    // Looks up the position, counted from 1, of the sub-tab with this key. If the key has no
    // button, position 1 is used, and changeSubTab then replaces type by that button's own name.
    const common::TabSelectBtnPtr btn = tabBar->getBtnByName(Value(key));
    int index = 1;
    if (btn) {
        const auto& list = tabBar->getBtnTabel();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == btn) index = static_cast<int>(i) + 1;
    }
    // Selecting the tab that is already selected would report no change, and the list would not be
    // refreshed with the new item; hence the direct call.
    if (tabBar->getSelectIndex() == index)
        changeSubTab(index);
    else
        tabBar->setSelectByIndex(index);
}

void EquipForgeView::changeSubTab(int index) {
    const common::TabSelectBtnPtr btn = tabBar->getBtnByIndex(index);
    if (!btn || deleted_) return;
    // From here the button's name decides the operation, whether it was touched or selected by
    // openLevTabByName.
    type = btn->getName().toText();
    if (type == EQUIP_OPEN_TYPE::XI_LIAN) {
        // Opening the recast puts out its red point. The event is used so that this page's own
        // handler and other listeners learn of it alike.
        services::GlobalEvent::getInstance().Fire(EquipEvents::CHECK_TABBAR_STATUS,
                                                  {Value(EQUIP_OPEN_TYPE::XI_LIAN), Value(false)});
        // Handlers run inside Fire, and one of them may have deleted the page.
        if (deleted_) return;
    }
    updateLeftEquipList();
}

void EquipForgeView::updateLeftEquipList() {
    // The wanted item serves one refresh: it is moved out of equip_id before the list is called,
    // so a later refresh does not select it again.
    const Value asked = equip_id;
    equip_id = Value();
    equip_list->setDataVo(type, Value(), asked);
    if (deleted_) return;
    // On the inlay tab the tips button changes its image and carries the jewel total; on the
    // others it goes back to the plain image and the number is hidden.
    if (type == EQUIP_OPEN_TYPE::INLAY) {
        stone_lev->setVisible(true);
        updateStoneLev();
        tips_btn->setBtnStateImg(common::PathTool::getEquipRes("equipforge_taozhuang"),
                                 std::string());
    } else {
        stone_lev->setVisible(false);
        tips_btn->setBtnStateImg(common::PathTool::getCommonRes("tanhao2"), std::string());
    }
    updateTopSuits();
}

// ---- slot selection

void EquipForgeView::onSlotClick(EquipForgeListItem* cell, const GoodsVoPtr& item,
                                 const std::string& key, std::optional<int64_t> pos) {
    if (deleted_) return;
    // The effect belongs to strengthening, so another operation removes it at once, whether the
    // slot is filled or empty; for strengthen showItem decides.
    if (key != EQUIP_OPEN_TYPE::STRENGTHEN) showTipsEffect(false);
    if (item)
        showItem(item, key);
    else
        showEmptySlot(cell, pos);
}

// Clears the right side before a new view is shown, so parts of two operations never overlap. The
// cost strip is not touched here: showItem and showEmptySlot deal with it themselves.
void EquipForgeView::hideRightParts() {
    tabBar->setVisible(false);
    if (takeOff_view) takeOff_view->setVisible(false);
    hideTops();
    hide(equip_attr);
    hide(inlay_list);
    showPack(false);
}

void EquipForgeView::showPack(bool show) {
    if (inlay_list) inlay_list->showPack(show);
}

// key is taken by value because an item due for a breach changes it on the way.
void EquipForgeView::showItem(const GoodsVoPtr& item, std::string key) {
    curSelectVo = item;
    if (key == EQUIP_OPEN_TYPE::STRENGTHEN) {
        type = EQUIP_OPEN_TYPE::STRENGTHEN;
        // type and key switch together: key picks the top and the strip, while type picks the tips
        // text and is what the guide compares. The next strengthen item sets type back first.
        if (EquipForgeCalculate::checkIsEquipBreach(*item)) {
            type = EQUIP_OPEN_TYPE::BREACH;
            key = EQUIP_OPEN_TYPE::BREACH;
        }
    }
    adjustBackground(key);
    hideRightParts();

    if (key == EQUIP_OPEN_TYPE::INLAY) {
        createInlayViews();
        inlay_list->setVisible(true);
        showPack(true);
        inlay_list->setDataVo(item);
    } else if (key == EQUIP_OPEN_TYPE::QUALITY) {
        if (!equip_attr) equip_attr = EquipLevTopPage::New(top_panel, type);
        equip_attr->setVisible(true);
        equip_attr->setDataVo(item, key);
    } else {
        if (key == EQUIP_OPEN_TYPE::UPDATE_LEV || key == EQUIP_OPEN_TYPE::XI_LIAN)
            tabBar->setVisible(true);
        showTop(key, item);
        // Only after adjustBackground has placed the tips button, because the effect takes over
        // the button's position when it is created.
        if (key == EQUIP_OPEN_TYPE::STRENGTHEN) showTipsEffect(isShowStrengthEffect(*item).first);
    }
    // Filling the parts above may have ended the page; going on would create a cost strip under a
    // page already taken down.
    if (deleted_) return;

    // The inlay has its own pages and needs no strip, so one left from another operation is
    // hidden.
    if (key == EQUIP_OPEN_TYPE::INLAY) {
        hide(equip_cost);
        return;
    }
    // The top first, then the strip: the strip's fill fires events the top reacts to.
    if (!equip_cost) equip_cost = EquipForgeCostView::New(*ctrl, bottom_panel);
    equip_cost->setVisible(true);
    equip_cost->setDataVo(item, key);
}

void EquipForgeView::showEmptySlot(EquipForgeListItem* cell, std::optional<int64_t> pos) {
    adjustBackground("");
    hideRightParts();
    hide(equip_cost);
    // When the list has a bag item that fits this slot, the click asks for it to be put on and no
    // shop offer is shown.
    if (cell && cell->isCanEquip() && cell->getCanPutVo()) {
        BackPackCtrl::getInstance().send_10511(cell->getCanPutVo()->id, 0,
                                               common::RoleConstants::HERO_BID);
        return;
    }
    if (!takeOff_view) takeOff_view = EquipForgeOffView::New(ctrl, right_panel);
    takeOff_view->setVisible(true);
    // The position given by the list comes first, then the cell's own, and 1 when there is
    // neither.
    const int64_t slot = pos.value_or(cell ? cell->pos : 1);
    // The role service gives the offer as {item record, shop entry}.
    const Value offer = base::FeatureLinks::call("RoleCalculate.getEquipByShop", {Value(slot)});
    takeOff_view->setShopEquip(offer[1], offer[2]);
}

void EquipForgeView::createInlayViews() {
    if (inlay_list) return;
    inlay_list = EquipInlayPages::New(inlay_panel, pack_panel, type);
}

// Level-up and recast get a lower background, which leaves room above it for the sub-tabs; other
// keys, the empty one included, get the full height. The tips button and the number follow its top
// edge.
void EquipForgeView::adjustBackground(const std::string& key) {
    const auto size = right_panel->getContentSize();
    const bool shortBg = key == EQUIP_OPEN_TYPE::UPDATE_LEV || key == EQUIP_OPEN_TYPE::XI_LIAN;
    const double height = shortBg ? kShortBgHeight : size.height;
    right_bg->setContentSize(size.width, height);
    const double scale = shortBg ? 0.8 : 1;
    // For level-up y is 511 - 20 = 491 and the number sits at 491 - 30 * 0.8 = 467; with a full
    // height of 600 they are at 575 and 545.
    const double y = height - (shortBg ? 20 : 25);
    // The panel's own x is added because the button, its background and the number are children of
    // root_wnd, not of right_panel.
    const double x = right_panel->getPositionX() + size.width - 30;
    tips_btn->setPosition(x, y);
    tips_btn->setScale(scale);
    tips_bg->setPosition(x, y);
    tips_bg->setScale(scale);
    stone_lev->setPosition(x, y - 30 * scale);
}

// ---- the strengthen hint and the tips

std::pair<bool, int64_t> EquipForgeView::isShowStrengthEffect(const GoodsVo& item) {
    // Tells whether the item has reached the level at which its next breach matters, and returns
    // the level as well. Level 10 without a breach gives true, level 11 after one breach false,
    // level 12 after one breach true; after two breaches it is false at any level.
    const int64_t lev = item.intensify_lev;
    const int64_t breach = item.getAttrExtByCode(GoodsVo::AttrExt::equip_breach_lev);
    const bool show = (lev >= 10 && breach == 0) || (lev >= 12 && breach == 1);
    return {show, lev};
}

void EquipForgeView::showTipsEffect(bool show) {
    // Can be called repeatedly: hiding without an effect does nothing harmful, and showing keeps
    // an effect that is still live instead of stacking a second one.
    if (!engine::isLive(root_wnd)) return;
    if (!show) {
        if (tips_effect && engine::isLive(tips_effect)) tips_effect->removeFromParent();
        tips_effect = nullptr;
        return;
    }
    if (tips_effect && engine::isLive(tips_effect)) return;
    auto effect = common::createEffectSpine("E60522", tips_btn->getRoot()->getPosition());
    effect->setScale(0.65);
    effect->setName("tips_effect");
    root_wnd->addChild(effect, 7);
    tips_effect = effect;
}

// Reads type, so it gives the breach texts after showItem has switched; an operation without a
// text returns an empty string and onTipsTouched then shows nothing.
std::string EquipForgeView::getTipsText() const {
    if (type == EQUIP_OPEN_TYPE::STRENGTHEN || type == EQUIP_OPEN_TYPE::BREACH) {
        std::string text = kStrengthTips1;
        if (curSelectVo) {
            const auto [flag, lev] = isShowStrengthEffect(*curSelectVo);
            // The later templates begin with {0}, which takes the text built so far, so the order
            // of these two lines matters. A flagged item at level 10 gets the first two
            // paragraphs, one at level 12 all three, and an item at level 7 only the first.
            if (flag && lev >= 10) text = common::StringFormat(kStrengthTips2, {Value(text)});
            if (flag && lev >= 12) text = common::StringFormat(kStrengthTips3, {Value(text)});
        }
        return text;
    }
    if (type == EQUIP_OPEN_TYPE::UPDATE_LEV)
        return common::StringFormat(kLevTips, {Value(greenText())});
    if (type == EQUIP_OPEN_TYPE::XI_LIAN) return kRecastTips;
    if (type == EQUIP_OPEN_TYPE::UPDATE_STAR)
        return common::StringFormat(kStarTips, {Value(greenText())});
    if (type == EQUIP_OPEN_TYPE::RESONANCE) return EquipForgeResonanceTips;
    if (type == EQUIP_OPEN_TYPE::QUALITY) return kQualityTips;
    return {};
}

void EquipForgeView::onTipsTouched() {
    if (deleted_) return;
    const auto* root = tips_btn->getRoot();
    // The bounding box is in the parent's coordinates, so its lower left corner is converted
    // through the parent and not through the button itself.
    const auto box = root->getBoundingBox();
    const engine::Vec2 pos =
        root->getParent() ? root->getParent()->convertToWorldSpace({box.getMinX(), box.getMinY()})
                          : engine::Vec2{box.getMinX(), box.getMinY()};
    auto& tips = common::CommonTipsManager::getInstance();
    // The inlay tab opens the jewel tips, which getTipsText has no text for.
    if (type == EQUIP_OPEN_TYPE::INLAY) {
        tips.showEquipJewelsTips(Value(0), pos);
        return;
    }
    const std::string text = getTipsText();
    if (!text.empty()) tips.showCommonTipsII(text, pos);
}

void EquipForgeView::updateStoneLev() {
    // The jewel tips count the worn jewels as {suit state, total}.
    const Value data = base::FeatureLinks::call("EquipJewelTips.countEquipJewelData");
    // The leading dot is a character of the number font, which was created with "." as its start
    // character; a total of 12 is set as ".12".
    stone_lev->setString(std::string(".").append(std::to_string(data[2].toInt(0))));
    // White leaves the font's own colours as drawn; in any other suit state the number is tinted
    // with the palette's grey, if there is one.
    if (data[1].toInt(0) == kJewelSuitActivated)
        stone_lev->setColor({255, 255, 255});
    else if (const auto grey = config::ConfigColor::color3(kGreyPalette))
        stone_lev->setColor(*grey);
}

// ---- events

void EquipForgeView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // One handler serves the three jewel events, as each can change the total. On other tabs it
    // does nothing, because updateLeftEquipList counts anew when the inlay tab is shown.
    const auto stone = common::bindAlive(this, [this](const std::vector<Value>&) {
        if (!deleted_ && type == EQUIP_OPEN_TYPE::INLAY) updateStoneLev();
    });
    inlay_evt_ = bus.Bind(EquipEvents::EQUIP_INLAY_SUCCESS, stone);
    remove_evt_ = bus.Bind(EquipEvents::JEWEL_REMOVE_SUCCESS, stone);
    jewel_lev_evt_ = bus.Bind(EquipEvents::JEWEL_UPDATE_LEV, stone);
    tab_status_evt_ =
        bus.Bind(EquipEvents::CHECK_TABBAR_STATUS, common::bindAlive(this, [this](const auto& a) {
                     // Only the recast key concerns the sub-tabs here; the panel handles the same
                     // event for its own column.
                     if (deleted_ || a.size() < 2 || a[0].toText() != EQUIP_OPEN_TYPE::XI_LIAN)
                         return;
                     tabBar->setCircleByName(a[0], exactlyTrue(a[1]));
                 }));
}

// ---- guide accessors

engine::Value EquipForgeView::getSelectedEquipId() const {
    return equip_list ? equip_list->getSelectedEquipId() : Value();
}

engine::NodePtr EquipForgeView::getCostViewBtn() const {
    if (!equip_cost || !equip_cost->make_btn) return nullptr;
    // The button hands out a raw root; callers get a shared pointer to it and so keep the node
    // alive while the guide uses it.
    return equip_cost->make_btn->getRoot()->shared_from_this();
}

engine::NodePtr EquipForgeView::getInlayBtn() const {
    return inlay_list ? inlay_list->inlayButton() : nullptr;
}

// Finds the cell of the first cost row that still has a count above 0. The search stops at that
// row, whether its cell is found or not.
std::optional<EquipForgeView::GuideCell> EquipForgeView::getGoodsLessItem() const {
    if (!equip_cost) return std::nullopt;
    const Value list = equip_cost->cost_goods_list;
    for (int64_t i = 1; i <= list.size(); ++i) {
        if (list[i]["num"].toInt(0) <= 0) continue;
        const int64_t bid = list[i]["bid"].toInt(0);
        // Row i is looked for in cells 2 to i + 1: if row 1 has num 0 and row 2 has num 3, cells 2
        // and 3 are compared with the bid of row 2.
        for (int64_t k = 2; k <= i + 1; ++k) {
            const auto cell = equip_cost->goodsItem(k);
            if (cell && cell->getGoodsBid() == bid) return GuideCell{cell->getRootWnd(), bid};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<EquipForgeView::GuideCell> EquipForgeView::getInlayGoodsLess() const {
    const auto jewel = inlay_list ? inlay_list->touchedJewel() : std::nullopt;
    if (!jewel) return std::nullopt;
    return GuideCell{jewel->first, jewel->second};
}

// ---- life

void EquipForgeView::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

bool EquipForgeView::isVisible() const {
    return engine::isLive(root_wnd) && root_wnd->isVisible();
}

void EquipForgeView::DeleteMe() {
    if (deleted_) return;
    // Set before anything is released, so a handler or a second call that comes in during the
    // teardown returns at once. The destructor also ends here and then finds nothing left to do.
    deleted_ = true;
    auto& bus = services::GlobalEvent::getInstance();
    // The bus must forget the page before its parts go, since the handlers use stone_lev and
    // tabBar.
    for (const auto h : {inlay_evt_, remove_evt_, jewel_lev_evt_, tab_status_evt_})
        bus.UnBind(h);
    if (equip_list) equip_list->DeleteMe();
    if (takeOff_view) takeOff_view->DeleteMe();
    // Takes the pointer by reference so that it is also emptied: getCostViewBtn and the other
    // guide accessors then answer with nothing.
    const auto drop = [](auto& part) {
        if (part) part->DeleteMe();
        part.reset();
    };
    drop(equip_cost);
    deleteTops();
    drop(equip_attr);
    drop(inlay_list);
    if (tabBar) tabBar->DeleteMe();
    // The effect is a child of root_wnd and leaves the tree with it, so dropping the reference is
    // enough.
    tips_effect = nullptr;
    if (root_wnd) root_wnd->removeFromParent();
}

}  // namespace game
