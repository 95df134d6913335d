/*
 * Builds one cell's nodes once in the constructor and afterwards only refills or hides them. A
 * cell moves between three states kept in has_equip: setDataVo shows a worn item, while takeOffVo
 * and canPutEquip both go through setEmpty and then tell the slot icon what to draw. The tab type
 * passed in decides which labels appear and which rule check runs, and that check answers through
 * an event rather than a return value. A finished touch hands the cell, its current record and its
 * position to the stored callback. The static helpers draw into nodes given by the caller, so
 * other cells can share them.
 */
#include "game/equip/ui/left_side/equip_list_item.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_goods_type.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/role_equip_cell.h"
#include "config/config_color.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "engine/widgets/widget.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"

namespace game {

namespace {

using engine::Value;
using Status = RoleEquipCell::Status;
namespace Tab = EQUIP_OPEN_TYPE;

constexpr double kSlotX = 45;
constexpr double kTextX = 92;
constexpr double kNameY = 62;
constexpr double kBottomY = 22;
constexpr double kStripWidth = 150;
constexpr double kStripHeight = 36;

// Compares by text, so a type that has no text is read as an empty string before it is matched
// against the tab names.
bool typeIs(const Value& type, std::initializer_list<const char*> tabs) {
    const std::string t = type.toText("");
    return std::any_of(tabs.begin(), tabs.end(), [&](const char* tab) { return t == tab; });
}

std::shared_ptr<base::SizedLabel> label(const std::shared_ptr<engine::Widget>& root,
                                        const char* name, double x, double y, engine::Vec2 anchor,
                                        const std::string& text = "") {
    auto l = common::createLabel(20, {}, {}, x, y, text, root, 2, anchor);
    l->setName(name);
    return l;
}

}  // namespace

std::shared_ptr<EquipListItem> EquipListItem::New(const engine::NodePtr& parent, int64_t pos) {
    return std::make_shared<EquipListItem>(parent, pos);
}

EquipListItem::EquipListItem(const engine::NodePtr& parent, int64_t position) : pos(position) {
    root_wnd = engine::Layout::create();
    root_wnd->setName("cell_" + std::to_string(pos));
    root_wnd->setContentSize({WIDTH, HEIGHT});
    background = common::createSprite(common::PathTool::getBtnRes("btn8_unselect"), WIDTH / 2,
                                      HEIGHT / 2, root_wnd, engine::Vec2{0.5, 0.5});
    select_frame = common::createSprite(common::PathTool::getBtnRes("btn8-select"), WIDTH / 2,
                                        HEIGHT / 2, root_wnd, engine::Vec2{0.5, 0.5}, {}, 3);
    select_frame->setVisible(false);
    slot = RoleEquipCell::New(root_wnd, pos);
    slot->setAnchorPoint(0.5, 0.5);
    slot->setPosition(kSlotX, HEIGHT / 2);
    name_label = label(root_wnd, "name", kTextX, kNameY, {0, 0.5});
    // Starts at the same x as the name; showName moves it behind the name once the name's width is
    // known.
    strength_label = label(root_wnd, "strength", kTextX, kNameY, {0, 0.5});
    power_caption = label(root_wnd, "power_caption", kTextX, kBottomY, {0, 0.5}, "战力");
    power_value = label(root_wnd, "power", kTextX + 50, kBottomY, {0, 0.5});
    lev_label = label(root_wnd, "lev", WIDTH - 12, kBottomY, {1, 0.5});
    // Visible from the start, so a cell that was never filled already invites the player to add
    // equipment; setDataVo hides it and setEmpty shows it again.
    hint_label = label(root_wnd, "hint", kTextX, HEIGHT / 2, {0, 0.5}, "点击此处添加装备");
    jewel_strip = engine::Layout::create();
    jewel_strip->setName("jewels");
    jewel_strip->setContentSize({kStripWidth, kStripHeight});
    jewel_strip->setPosition({kTextX, kBottomY - kStripHeight / 2});
    root_wnd->addChild(jewel_strip);
    jewel_strip->setVisible(false);
    // Without a live parent the cell is still fully built, but its root stays unattached.
    if (engine::isLive(parent)) parent->addChild(root_wnd);
}

// The parent node shares ownership of the root, so dropping our pointer would not take the cell
// off the screen. The listener is cleared first, so the root keeps no touch handler even if
// something else still holds it.
EquipListItem::~EquipListItem() {
    if (root_wnd) {
        root_wnd->addTouchEventListener(nullptr);
        root_wnd->removeFromParent();
    }
}

// Draws a worn item. A null record returns before anything changes, so the cell keeps its former
// state; use takeOffVo to empty it. A nil tab keeps the type from the last fill.
void EquipListItem::setDataVo(const common::GoodsVoPtr& record, const Value& tab) {
    if (!record) return;
    common::loadSpriteTexture(background, common::PathTool::getBtnRes("btn8"));
    if (!tab.isNil()) type = tab;
    // Must be set before runTabCheck at the end: the check's event is answered by looking up the
    // cell by item id, and that lookup reads equip_vo.
    equip_vo = record;
    has_equip = static_cast<int>(Status::PUT_ON_EQUIP);
    power_caption->setVisible(true);
    power_value->setVisible(true);
    hint_label->setVisible(false);
    // A tab named in none of these branches leaves the level label and the jewel strip as the
    // previous fill left them.
    if (typeIs(type, {Tab::UPDATE_LEV, Tab::STRENGTHEN, Tab::XI_LIAN, Tab::REFINE})) {
        lev_label->setVisible(true);
        jewel_strip->setVisible(false);
    } else if (typeIs(type, {Tab::QUALITY})) {
        lev_label->setVisible(false);
        jewel_strip->setVisible(false);
    } else if (typeIs(type, {Tab::INLAY})) {
        lev_label->setVisible(false);
        jewel_strip->setVisible(true);
        // Power was switched on above for all tabs. The jewel strip starts at the same x and lies
        // on the same bottom line, so power has to go again here.
        power_caption->setVisible(false);
        power_value->setVisible(false);
    }
    slot->putOnEquip(record);
    slot->isShowLev(false);
    slot->isShowUpperArrow(false);

    showName(*name_label, *strength_label, record, true);
    if (typeIs(type, {Tab::UPDATE_LEV, Tab::STRENGTHEN, Tab::XI_LIAN})) {
        // On these tabs the label holds the name of the item's position, not a level. The refine
        // tab uses the same label for its stars.
        lev_label->setString(slotName(config::ItemTable::get(record->bid)["type"].toInt()));
        lev_label->setTextColor(config::ConfigColor::labelColor(302));
    } else if (typeIs(type, {Tab::REFINE})) {
        showRefine(*lev_label, *record);
    } else if (typeIs(type, {Tab::INLAY})) {
        setInlayJewel(record);
        // The arrow was switched off above for all tabs, so a recycled cell does not carry it over
        // from an earlier inlay fill.
        slot->isShowUpperArrow(EquipCalculate::isEquipJewelUpLev(record));
    }
    slot->isShowLev(true);
    power_value->setString(
        std::to_string(record->getAttrExtByCode(common::GoodsVo::AttrExt::power)));

    // The checks fire CHECK_EQUIP_UPDAT at once; the list shows the dot again on a yes.
    showCircleVisible(false);
    runTabCheck(type, record);
}

// Common part of both empty states. Unlike setDataVo it takes the tab as it is, even nil. It does
// not touch can_vo or the slot icon, so each caller must set those itself.
void EquipListItem::setEmpty(const Value& tab, int64_t state) {
    type = tab;
    has_equip = static_cast<int>(state);
    equip_vo.reset();
    hint_label->setVisible(true);
    for (const auto& node : {lev_label, power_caption, power_value})
        node->setVisible(false);
    jewel_strip->setVisible(false);
    // Name and strength are blanked rather than hidden, because setDataVo writes their text again
    // but never turns their visibility on.
    name_label->setString("");
    strength_label->setString("");
    showCircleVisible(false);
    common::loadSpriteTexture(background, common::PathTool::getBtnRes("btn8_unselect"));
}

void EquipListItem::takeOffVo(const Value& tab) {
    setEmpty(tab, static_cast<int64_t>(Status::TAKE_OFF_EQUIP));
    // Drops the value offered by an earlier canPutEquip, so getCanPutVo does not return a stale
    // one for an emptied position.
    can_vo = Value();
    slot->takeOffEquip();
}

void EquipListItem::canPutEquip(const Value& tab, const Value& value) {
    setEmpty(tab, static_cast<int64_t>(Status::CAN_PUT_EQUIP));
    // Kept so that a click handler can read through getCanPutVo what could be worn here.
    can_vo = value;
    slot->canPutEquip(value);
}

void EquipListItem::setInlayJewel(const common::GoodsVoPtr& record) {
    fillJewelStrip(*jewel_strip, record, {"bg_set", 8, 0.7, true});
}

// Rebuilds the strip from nothing on each call. The clearing comes before the null test, so a null
// record leaves an empty strip.
void EquipListItem::fillJewelStrip(engine::Widget& strip, const common::GoodsVoPtr& record,
                                   const StripStyle& style) {
    strip.removeAllChildren();
    if (!record) return;
    const engine::NodePtr parent = strip.shared_from_this();
    const double height = strip.getContentSize().height;
    const int64_t sockets = EquipCalculate::getInlayNumByVo(record).groove;
    for (int64_t i = 1; i <= sockets; ++i) {
        auto socket = common::createSprite(common::PathTool::getBgRes(style.socket), 0, 0, parent,
                                           engine::Vec2{0.5, 0.5});
        socket->setName("socket_" + std::to_string(i));
        const double w = socket->getContentSize().width;
        // Centres are spaced by socket width plus gap. With a width of 30 and a gap of 8 the first
        // three lie at x 15, 53 and 91, all at half the strip's height.
        const engine::Vec2 centre{w / 2 + (w + style.gap) * static_cast<double>(i - 1), height / 2};
        socket->setPosition(centre);
        const Value jewel = record->getJewelbyPos(i);
        // An unfilled socket keeps its frame and gets no icon.
        if (jewel.isNil()) continue;
        const Value row = config::ItemTable::get(jewel["bid"].toInt());
        auto icon = common::createSprite(common::PathTool::getItemResByBid(jewel["bid"].toInt()),
                                         centre.x, centre.y, parent, engine::Vec2{0.5, 0.5});
        icon->setName("jewel_" + std::to_string(i));
        icon->setScale(style.iconScale);
        if (!style.showLev) continue;
        auto lev = common::createLabel(16, {}, config::ConfigColor::labelColor(302), centre.x + 6,
                                       centre.y - 6, row["lev"].toText(""), parent, 1);
        lev->setName("jewel_lev_" + std::to_string(i));
    }
}

// Writes both labels and then places the strength behind the name. The name's text must be set
// before its width is read, or the offset would belong to the previous item.
void EquipListItem::showName(base::SizedLabel& name, base::SizedLabel& strength,
                             const common::GoodsVoPtr& vo, bool withGrade) {
    const common::GoodsVo& record = *vo;
    const Value row = config::ItemTable::get(record.bid);
    std::string text = row["name"].toText("");
    const int64_t grade = record.getAttrExtByCode(common::GoodsVo::AttrExt::lianshen_lev);
    if (withGrade && grade > 0) {
        const std::string gradeName = config::EquipRuleTables::gradeName(grade);
        // A grade without a configured name adds no brackets, so the plain item name is shown.
        if (!gradeName.empty()) text = "[" + gradeName + "]" + text;
    }
    // The paged list colours by the row's own quality, this one by the record's.
    const int64_t quality = withGrade
                                ? common::CommonGoodsType::getQualityByVo(common::GoodsVo::wrap(vo))
                                : row["quality"].toInt(1);
    // A quality without a colour falls back to opaque white.
    const auto colour =
        config::ConfigColor::quality4BColor(quality).value_or(engine::Color4B{255, 255, 255, 255});
    name.setString(text);
    name.setTextColor(colour);
    // The stored intensify level is converted together with the item's level before display; a
    // result of 0 or less shows no "+n" at all.
    const int64_t n =
        EquipCalculate::transformIntensifyLev(row["lev"].toInt(), record.intensify_lev);
    strength.setString(n > 0 ? std::string("+").append(std::to_string(n)) : std::string());
    strength.setTextColor(colour);
    // With the name at x 92 and 100 wide, the strength starts at 92 + 100 + 5 = 197.
    strength.setPositionX(name.getPositionX() + name.getContentSize().width + 5);
}

// An item type without a row or description gives an empty string.
std::string EquipListItem::slotName(int64_t itemType) {
    return base::Config::get("EqmPos_2")[itemType]["desc"].toText("");
}

void EquipListItem::showRefine(base::SizedLabel& label, const common::GoodsVo& record) {
    // A stored quality below 1 is raised to 1 before its name and colour are looked up.
    const int64_t quality =
        std::max<int64_t>(record.getAttrExtByCode(common::GoodsVo::AttrExt::refine_quality), 1);
    const int64_t level = record.getAttrExtByCode(common::GoodsVo::AttrExt::refine_lev);
    if (level > 0) {
        label.setString(config::ConfigColor::qualityName(quality) + std::to_string(level) + "星");
        // When the quality has no colour the label keeps the one it had.
        if (auto c = config::ConfigColor::quality4BColor(quality)) label.setTextColor(*c);
    } else {
        label.setString("尚未冲星");
        label.setTextColor(config::ConfigColor::labelColor(302));
    }
}

// The return values are dropped on purpose of the event: the list view listens for it and sets the
// red dot. Tabs not named here, such as XI_LIAN and QUALITY, run no check, so their dot stays
// hidden after a fill.
void EquipListItem::runTabCheck(const Value& type, const common::GoodsVoPtr& record) {
    if (typeIs(type, {Tab::UPDATE_LEV}))
        EquipCalculate::isUpdateLevByVo(record);
    else if (typeIs(type, {Tab::STRENGTHEN}))
        EquipCalculate::isUpdateStrengthByVo(record);
    else if (typeIs(type, {Tab::REFINE}))
        EquipCalculate::isUpdateRefineByVo(record);
    else if (typeIs(type, {Tab::INLAY}))
        EquipCalculate::isInlayJewelByVo(record);
}

// Refreshes the upgrade arrow alone, without redrawing jewels or running the tab check, so it is
// cheap enough to call on all cells after one jewel changed.
void EquipListItem::isUpdateInlay() {
    if (!typeIs(type, {Tab::INLAY}) || !equip_vo) return;
    slot->isShowUpperArrow(EquipCalculate::isEquipJewelUpLev(equip_vo));
}

void EquipListItem::showCircleVisible(bool flag) {
    showRedDot(red_dot, root_wnd, flag);
}

// Hiding a dot that was never made creates nothing. The caller owns the pointer and must pass the
// same one each time, or a second dot would be added to the root.
void EquipListItem::showRedDot(std::shared_ptr<engine::Sprite>& dot,
                               const std::shared_ptr<engine::Widget>& root, bool flag) {
    if (!flag) {
        if (dot) dot->setVisible(false);
        return;
    }
    if (!dot) {
        dot = common::createSprite(common::PathTool::getCommonRes("tishi"), 0,
                                   root->getContentSize().height, root, engine::Vec2{0, 1}, {}, 4);
        dot->setName("red_dot");
    }
    dot->setVisible(true);
}

void EquipListItem::setStartNum(int64_t) {
    // The cells of this list build no star strip.
}

// Replaces any earlier callback. The record is read when the touch ends, not when the callback is
// registered, so a cell refilled in between reports its present item, and an empty cell reports
// null.
void EquipListItem::addCallBack(Callback fn) {
    callback = std::move(fn);
    root_wnd->setTouchEnabled(true);
    root_wnd->addTouchEventListener(common::bindAlive(
        this, [](EquipListItem& self, engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED && self.callback)
                self.callback(self, self.equip_vo, self.pos);
        }));
}

void EquipListItem::setSelected(bool selected) {
    select_frame->setVisible(selected);
}

bool EquipListItem::isSelected() const {
    return select_frame->isVisible();
}

// An empty cell gives no id instead of 0, so comparing the result with a wanted id can never match
// an empty cell.
std::optional<int64_t> EquipListItem::getEquipId() const {
    if (!equip_vo) return std::nullopt;
    return equip_vo->id;
}

int64_t EquipListItem::getEquipBid() const {
    return equip_vo ? equip_vo->bid : 0;
}

bool EquipListItem::isHasEquip() const {
    return has_equip == static_cast<int>(Status::PUT_ON_EQUIP);
}

bool EquipListItem::isTakeOff() const {
    return has_equip == static_cast<int>(Status::TAKE_OFF_EQUIP);
}

bool EquipListItem::isCanEquip() const {
    return has_equip == static_cast<int>(Status::CAN_PUT_EQUIP);
}

void EquipListItem::setPosition(double x, double y) {
    root_wnd->setPosition({x, y});
}

void EquipListItem::setVisible(bool visible) {
    root_wnd->setVisible(visible);
}

}  // namespace game
