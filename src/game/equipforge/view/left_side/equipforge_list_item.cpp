/*
 * Draws one equipment slot of the forge list and reshapes it for the open tab. takeOffVo,
 * canPutEquip and setDataVo switch the row between its empty, fitting and worn states and keep
 * has_equip, equip_vo, can_vo and the cell in step. The last non-empty tab name stays in type and
 * decides what setDataVo writes, which check it runs and whether the partner layout is used
 * instead. The tabs share the same few labels, so text, colour and visibility carry over from one
 * tab to the next unless they are set again.
 */
#include "game/equipforge/view/left_side/equipforge_list_item.h"

#include <cmath>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/role_equip_cell.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;

constexpr double kW = EquipForgeListItem::kWidth;
constexpr double kH = EquipForgeListItem::kHeight;
constexpr double kTextX = 118;
constexpr int64_t kPowerColour = 309;
constexpr int64_t kAttrColour = 308;
constexpr int64_t kSkillColour = 318;
constexpr int64_t kTextColour = 302;
// Free space between two neighbouring jewel sockets, added to the socket picture's own width.
constexpr double kSocketGap = 8;

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

// The `desc` of the item's slot row, or "" without one.
std::string positionName(const GoodsVo& item) {
    return base::Config::get("EqmPos_2")[item.getType()]["desc"].toText();
}

// A number in its shortest form (5, 1.5).
std::string shortNumber(double value) {
    return common::StringFormat("{0}", {Value(value)});
}

// Tabs for which setDataVo uses fillPartnerRow and then stops, so the star level, the red dot
// reset and runCheck are skipped for them.
bool isPartnerTab(const std::string& tab) {
    return tab == HERO_EQUIP_OPEN_TYPE::UPDATELEV || tab == HERO_EQUIP_OPEN_TYPE::STRENGTH ||
           tab == HERO_EQUIP_OPEN_TYPE::ARTIFACT_EXTENDS ||
           tab == HERO_EQUIP_OPEN_TYPE::ARTIFACT_RESOLVE;
}

}  // namespace

EquipForgeListItem::EquipForgeListItem(const engine::NodePtr& parent, int64_t pos) : pos(pos) {
    root_wnd = engine::Widget::create();
    root_wnd->setName("forge_row_" + std::to_string(pos));
    root_wnd->setContentSize(kW, kH);
    root_wnd->setAnchorPoint(0, 0);
    // Without a live parent the row is still built in full, held by root_wnd, but it is attached
    // to nothing.
    if (engine::isLive(parent)) parent->addChild(root_wnd);

    background =
        common::createScale9Sprite(common::PathTool::getBtnRes("btn8_unselect"), kW / 2, kH / 2);
    background->setContentSize(kW, kH);
    background->setName("background");
    root_wnd->addChild(background);
    select_frame =
        common::createScale9Sprite(common::PathTool::getBtnRes("btn8-select"), kW / 2, kH / 2);
    select_frame->setContentSize(kW + 6, kH + 6);
    select_frame->setName("select_frame");
    select_frame->setVisible(false);
    root_wnd->addChild(select_frame, 2);

    equip_cell = RoleEquipCell::New(root_wnd, pos);
    equip_cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
    equip_cell->setPosition(58, kH / 2);

    // The anchor {0, 0.5} makes x the left edge of the text, so labels that start at kTextX stay
    // aligned whatever their length.
    const auto label = [this](double size, int64_t colour, double x, double y,
                              const std::string& text, const char* name) {
        auto l = common::createLabel(size, palette(colour), {}, x, y, text, root_wnd, 2, {0, 0.5});
        l->setName(name);
        return l;
    };
    equip_name = label(20, kTextColour, kTextX, 74, "", "equip_name");
    equip_lev = label(18, kAttrColour, kTextX, 48, "", "equip_lev");
    hint_label = label(20, kTextColour, kTextX, kH / 2, "点击此处添加装备", "hint");
    power_label = label(18, kPowerColour, kTextX, 22, "战力", "power_label");
    power_value = label(18, kTextColour, kTextX + 44, 22, "", "power_value");
    jewel_panel = engine::Node::create();
    jewel_panel->setName("jewel_panel");
    jewel_panel->setPosition(kTextX, 10);
    jewel_panel->setVisible(false);
    root_wnd->addChild(jewel_panel);
    // This comes last because showEmpty touches the labels, the jewel panel and the background,
    // which must all exist by now. The empty tab name leaves type as it is.
    showEmpty("");
}

EquipForgeListItem::~EquipForgeListItem() {
    // The cell was built under root_wnd, so it is released before the root leaves the scene.
    equip_cell.reset();
    if (root_wnd) root_wnd->removeFromParent();
}

common::GoodsItem* EquipForgeListItem::cellGoods() const {
    return equip_cell ? equip_cell->getGoods() : nullptr;
}

// The size is set again after the texture is loaded, so the row keeps kW by kH whatever the size
// of the new picture.
void EquipForgeListItem::setBackground(const std::string& image) {
    common::loadScale9SpriteTexture(background, common::PathTool::getBtnRes(image));
    background->setContentSize(kW, kH);
}

// The part shared by both states without a worn item. It leaves has_equip, can_vo and the cell
// alone, so takeOffVo and canPutEquip set those themselves afterwards. Clearing equip_vo also
// makes getEquipId and getEquipBid return nullopt.
void EquipForgeListItem::showEmpty(const std::string& tab) {
    if (!tab.empty()) type = tab;
    equip_vo.reset();
    hint_label->setVisible(true);
    equip_name->setVisible(false);
    equip_lev->setVisible(false);
    jewel_panel->setVisible(false);
    power_label->setVisible(false);
    power_value->setVisible(false);
    setBackground("btn8_unselect");
}

void EquipForgeListItem::takeOffVo(const std::string& tab) {
    showEmpty(tab);
    has_equip = RoleEquipCellStatus::TAKE_OFF_EQUIP;
    can_vo.reset();
    equip_cell->takeOffEquip();
}

void EquipForgeListItem::canPutEquip(const std::string& tab, const common::GoodsVoPtr& fitting) {
    showEmpty(tab);
    has_equip = RoleEquipCellStatus::CAN_PUT_EQUIP;
    can_vo = fitting;
    // Without a fitting item the cell gets a nil Value, while has_equip still says CAN_PUT_EQUIP.
    equip_cell->canPutEquip(fitting ? GoodsVo::wrap(fitting) : Value());
}

// Turns the row into a worn one. A null item is ignored and leaves the row as it was; an empty tab
// keeps the tab of the last call, which lets a caller refresh the item alone.
void EquipForgeListItem::setDataVo(const common::GoodsVoPtr& item, const std::string& tab) {
    if (!item) return;
    setBackground("btn8");
    if (!tab.empty()) type = tab;
    equip_vo = item;
    can_vo.reset();
    has_equip = RoleEquipCellStatus::PUT_ON_EQUIP;
    hint_label->setVisible(false);
    // The inlay tab hides both power labels and the partner layout hides the value, so they are
    // shown again here before the tab's own fill decides.
    power_label->setVisible(true);
    power_value->setVisible(true);
    equip_cell->putOnEquip(item);
    // The level and the arrow start hidden for every tab. The level comes back after fillForTab,
    // and the arrow is raised again by isUpdateInlay on the inlay tab.
    equip_cell->isShowLev(false);
    equip_cell->isShowUpperArrow(false);

    const auto [name, colour] = EquipForgeCalculate::getEquipNameStrengthByVo(item);
    equip_name->setString(name);
    equip_name->setTextColor(colour);
    equip_name->setVisible(true);

    if (isPartnerTab(type)) {
        fillPartnerRow(*item);
        return;
    }
    fillForTab(*item);
    equip_cell->isShowLev(true);
    // The cell may have no goods item to decorate, hence the null check. The strength level is
    // cleared and the star count put in its place.
    if (common::GoodsItem* goods = cellGoods()) {
        goods->setStrengthLev(std::nullopt);
        goods->setStarLev(item->getAttrExtByCode(GoodsVo::AttrExt::equip_star_num));
    }
    // The old dot is cleared before the check runs, because the check's report can light it again;
    // in the reverse order a fresh dot could be wiped out.
    showCircleVisible(false);
    runCheck(item);
}

void EquipForgeListItem::fillForTab(const GoodsVo& item) {
    const std::string power = std::to_string(item.getAttrExtByCode(GoodsVo::AttrExt::power));
    // fillResonanceLine may have recoloured this label for an earlier item, so each fill starts
    // from the power colour. The jewel panel and the arrow flag are reset for the same reason, and
    // the inlay branch turns them on again.
    power_label->setTextColor(palette(kPowerColour));
    jewel_panel->setVisible(false);
    up_arrow_ = false;
    if (type == EQUIP_OPEN_TYPE::UPDATE_STAR) {
        // The position label keeps what the last tab wrote: a star row names its slot too.
        equip_lev->setString(positionName(item));
        equip_lev->setVisible(true);
        power_label->setString("星级");
        power_value->setString(
            std::to_string(item.getAttrExtByCode(GoodsVo::AttrExt::equip_star_num)) + "星");
    } else if (type == EQUIP_OPEN_TYPE::RESONANCE) {
        equip_lev->setString("");
        equip_lev->setVisible(true);
        fillResonanceLine(item);
    } else if (type == EQUIP_OPEN_TYPE::INLAY) {
        // The sockets take the place of the text lines, so those are hidden first. setInlayJewel
        // shows the panel and isUpdateInlay then works out the arrow.
        equip_lev->setVisible(false);
        power_label->setVisible(false);
        power_value->setVisible(false);
        setInlayJewel(item);
        isUpdateInlay();
    } else {
        equip_lev->setString(positionName(item));
        equip_lev->setVisible(true);
        power_label->setString("战力");
        power_value->setString(power);
    }
}

// Below the level floor the row shows plain power, as on an ordinary tab. With the fallback floor
// of 80, an item of level 79 shows its power and one of level 80 shows the resonance line. An item
// without a config row counts as level 0.
void EquipForgeListItem::fillResonanceLine(const GoodsVo& item) {
    const int64_t floor = config::EquipRuleTables::miscConstant("gongming_srv").toInt(80);
    const int64_t lev = config::ItemTable::get(item.bid)["lev"].toInt(0);
    if (lev < floor) {
        power_label->setString("战力");
        power_value->setString(std::to_string(item.getAttrExtByCode(GoodsVo::AttrExt::power)));
        return;
    }
    power_value->setString("");
    std::string first = "激活需要：";
    std::string second;
    std::string third;
    int64_t colour = kAttrColour;
    // While the red effect is inactive, the line says what would activate it: the prefix name, a
    // dot, then the type name, in the attribute colour. Once active, it holds the effect's
    // description in the skill colour.
    if (!item.isActivateRedEffect()) {
        second = EquipForgeCalculate::getGongMingPrefixName(
            item.getAttrExtByCode(GoodsVo::AttrExt::cur_red_prefixId));
        third = std::string(".").append(EquipForgeCalculate::getPrefixTypeName(item.getType()));
    } else {
        colour = kSkillColour;
        const Value row = base::Config::get(
            "ResonateAttr")[item.getAttrExtByCode(GoodsVo::AttrExt::cur_red_effectId)];
        if (!row.isNil()) {
            // The argument is stored in tenths: 15 is written as 1.5 and 50 as 5.
            const std::string args = shortNumber(
                static_cast<double>(item.getAttrExtByCode(GoodsVo::AttrExt::cur_red_effectArgs)) *
                0.1);
            std::string desc = row["desc"].toText();
            std::string out;
            for (const char c : desc) {
                // Every letter x in the description is a placeholder, so a text "+x" with argument
                // 15 becomes "+1.5". A description cannot contain a literal x, as that would be
                // replaced too.
                if (c == 'x')
                    out += args;
                else
                    out += c;
            }
            first = out;
        }
    }
    power_label->setString(first + second + third);
    power_label->setTextColor(palette(colour));
}

// Reuses power_label for the wearer's name and hides power_value, since this layout shows no
// power.
void EquipForgeListItem::fillPartnerRow(const GoodsVo& item) {
    equip_lev->setString(positionName(item));
    equip_lev->setVisible(true);
    jewel_panel->setVisible(false);
    power_value->setVisible(false);
    std::string wearer;
    if (item.hero_bid > 0) {
        // The name takes two lookups: hero_bid finds the player's partner, and that partner's own
        // bid finds the name in PartnerBase. If either gives nothing, wearer stays empty and the
        // label is blank.
        const Value partner = HeroEquipCtrl::getInstance().getPartnerById(item.hero_bid);
        const int64_t bid = partner["bid"].toInt(0);
        const std::string name =
            bid > 0 ? base::Config::get("PartnerBase")[bid]["name"].toText() : std::string();
        if (!name.empty()) wearer = name + "佩戴中";
    }
    power_label->setString(wearer);
    if (common::GoodsItem* goods = cellGoods()) {
        goods->showArtifactJie(item.getAttrExtByCode(GoodsVo::AttrExt::hero_artifact_lev));
        goods->setStrengthLev(std::nullopt);
    }
    // The ribbon depends on hero_bid alone, so a worn item is marked even when its wearer's name
    // could not be found. The other branch takes down a ribbon left by an earlier item.
    if (item.hero_bid > 0)
        showMark(true, "bg_label2", "穿戴");
    else
        showMark(false);
}

// The results of the checks are not used here. Tabs without a branch, such as RESONANCE, run no
// check.
void EquipForgeListItem::runCheck(const common::GoodsVoPtr& item) {
    // Each check reports through CHECK_EQUIP_UPDAT, which the list turns into the red dot.
    if (type == EQUIP_OPEN_TYPE::STRENGTHEN)
        EquipForgeCalculate::isUpdateStrengthByVo(*item);
    else if (type == EQUIP_OPEN_TYPE::UPDATE_LEV)
        EquipForgeCalculate::isUpdateLevByVo(*item);
    else if (type == EQUIP_OPEN_TYPE::UPDATE_STAR)
        EquipForgeCalculate::isEquipUpdateStarByVo(*item);
    else if (type == EQUIP_OPEN_TYPE::QUALITY)
        EquipCalculate::isUpdateEquipLianshen(item);
    else if (type == EQUIP_OPEN_TYPE::INLAY)
        EquipForgeCalculate::isInlayJewelByVo(*item);
}

// Rebuilds the sockets from nothing on each call, so a changed jewel or socket count leaves no old
// sprites behind. Socket positions count from 1, and an empty socket still gets its frame.
void EquipForgeListItem::setInlayJewel(const GoodsVo& item) {
    jewel_panel->removeAllChildren();
    jewel_panel->setVisible(true);
    const int64_t sockets = EquipForgeCalculate::getInlayNumByVo(item).groove;
    double x = 0;
    for (int64_t i = 1; i <= sockets; ++i) {
        auto socket = common::createSprite(common::PathTool::getCommonRes("bg_set"), x, 0,
                                           jewel_panel, engine::Vec2{0, 0});
        socket->setName("socket_" + std::to_string(i));
        const Value jewel = item.getJewelbyPos(i);
        if (!jewel.isNil()) {
            const Value row = config::ItemTable::get(jewel["bid"].toInt(0));
            const auto size = socket->getContentSize();
            auto icon =
                common::createSprite(common::PathTool::getItemResByBid(jewel["bid"].toInt(0)),
                                     size.width / 2, size.height / 2, socket);
            icon->setScale(0.7);
            icon->setName("jewel");
            // Anchored by its bottom right corner to that of the socket, so a longer level number
            // grows to the left and stays inside the frame's edge.
            auto lev = common::createLabel(16, palette(kTextColour), {}, size.width, 0,
                                           std::to_string(row["lev"].toInt(0)), socket, 2, {1, 0});
            lev->enableShadow(palette(6));
            lev->setName("jewel_lev");
        }
        // With sockets 40 wide the next ones would start at 48 and 96, as the gap of 8 is added
        // each time.
        x += socket->getContentSize().width + kSocketGap;
    }
}

void EquipForgeListItem::isUpdateInlay() {
    // On another tab, or in a row without an item, the call changes nothing, neither up_arrow_ nor
    // the cell's arrow.
    if (type != EQUIP_OPEN_TYPE::INLAY || !equip_vo) return;
    up_arrow_ = EquipForgeCalculate::isEquipJewelUpLev(*equip_vo);
    equip_cell->isShowUpperArrow(up_arrow_);
}

void EquipForgeListItem::setSelected(bool flag) {
    selected_ = flag;
    select_frame->setVisible(flag);
}

std::optional<int64_t> EquipForgeListItem::getEquipId() const {
    if (!equip_vo) return std::nullopt;
    return equip_vo->id;
}

std::optional<int64_t> EquipForgeListItem::getEquipBid() const {
    if (!equip_vo) return std::nullopt;
    return equip_vo->bid;
}

void EquipForgeListItem::showCircleVisible(bool flag) {
    if (!red_dot) {
        // Hiding a dot that was never made needs no sprite, so rows that never show one never
        // create it.
        if (!flag) return;
        red_dot = common::createSprite(common::PathTool::getCommonRes("tishi"), 8, kH - 8, root_wnd,
                                       engine::Vec2{0.5, 0.5}, {}, 5);
        red_dot->setName("red_dot");
    }
    red_dot->setVisible(flag);
}

bool EquipForgeListItem::isCircleVisible() const {
    return red_dot && red_dot->isVisible();
}

// Shows or hides the corner ribbon, creating it on the first call that shows it. Later calls reuse
// the sprite and its label and replace the picture, text, font size and colour, so one ribbon
// serves different marks.
void EquipForgeListItem::showMark(bool show, const std::string& image, const std::string& text,
                                  double fontSize, int64_t colour) {
    if (!mark_ribbon) {
        if (!show) return;
        // A background picture, as the ribbon of every item cell is.
        mark_ribbon = common::createSprite(common::PathTool::getBgRes(image), kW, kH, root_wnd,
                                           engine::Vec2{1, 1}, {}, 4);
        mark_ribbon->setName("mark");
        const auto size = mark_ribbon->getContentSize();
        mark_label = common::createLabel(fontSize, palette(colour), {}, size.width / 2,
                                         size.height / 2, text, mark_ribbon, 2, {0.5, 0.5});
        mark_label->setRotation(-45);
        mark_label->setName("mark_text");
    }
    mark_ribbon->setVisible(show);
    // Hiding keeps the last picture and text; the next call that shows the ribbon overwrites them.
    if (!show) return;
    common::loadSpriteTexture(std::static_pointer_cast<engine::Sprite>(mark_ribbon),
                              common::PathTool::getBgRes(image));
    mark_label->setString(text);
    mark_label->setFontSize(fontSize);
    mark_label->setTextColor(palette(colour));
}

// Touch is switched on here, not in the constructor. The handler reads call_back, equip_vo and pos
// when the tap ends, so it passes the item shown at that moment, which is null for an empty row.
void EquipForgeListItem::addCallBack(Callback fn) {
    call_back = std::move(fn);
    root_wnd->setTouchEnabled(true);
    common::handleTouchEnded(root_wnd, common::bindAlive(this, [](EquipForgeListItem& self) {
                                 if (self.call_back) self.call_back(&self, self.equip_vo, self.pos);
                             }));
}

void EquipForgeListItem::setPosition(double x, double y) {
    root_wnd->setPosition(x, y);
}

void EquipForgeListItem::setVisible(bool visible) {
    root_wnd->setVisible(visible);
}

}  // namespace game
