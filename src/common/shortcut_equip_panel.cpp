/*
 * Builds a small panel of bag pieces for one equipment slot and sends the wear request for the one
 * touched. build makes the layer, the panel and the list, then fill reads the bag, keeps the
 * pieces that pass fitsSlot and makes a cell for each. A touched cell leads through choose to
 * close, while a touch on the layer goes to close directly. The table in kindOf ties a piece's
 * kind to both its request and its level code, so the level on a cell and the request sent rest on
 * the same match.
 */
#include "common/shortcut_equip_panel.h"

#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_goods_type.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "services/view_manager.h"

namespace common {

using engine::Value;
namespace kinds = CommonGoodsType;

// Set by show alone; a chooser made directly through create is not recorded here, so show does not
// close it.
std::weak_ptr<ShortcutEquipPanel> ShortcutEquipPanel::Ins;

namespace {

// The beast model's pairing of its two equipment series: a piece of one fits the slot of the
// other.
std::optional<int64_t> beastPairOf(int64_t type) {
    // Type 162 pairs with 182 and 182 with 162; a type outside both ranges has no pair.
    if (type >= 160 && type <= 163) return type + 20;
    if (type >= 180 && type <= 183) return type - 20;
    return std::nullopt;
}

// The wear request of a piece's kind: the owning feature's entry and the piece's level code.
struct Kind {
    bool (*test)(int64_t bid);
    const char* request;
    int64_t levelCode;
};

// Rows are tried in order and the first whose test accepts the bid wins; null means the piece
// belongs to none of these kinds. A row added here serves levelCodeOf and choose alike.
const Kind* kindOf(int64_t bid) {
    static const Kind kKinds[] = {
        {kinds::isRideEquip, "HorseModel.requestDressEquip", GoodsVo::AttrExt::ride_lev},
        {kinds::isMonsterEquip, "BeastModel.requestDressEquip", GoodsVo::AttrExt::beast_lev},
        {kinds::isHaloEquip, "HaloCtrl.send19103", GoodsVo::AttrExt::halo_eqm_lev},
        {kinds::isChairEquip, "ChairCtrl.send20803", GoodsVo::AttrExt::item_ex_type_chair_eqm_lev},
        {kinds::isAnimaEquip, "AnimaEquipCtrl.send21603",
         GoodsVo::AttrExt::item_ex_type_anima_eqm_lev},
        {kinds::isFootMarkEquip, "FootMarkCtrl.send22103",
         GoodsVo::AttrExt::item_ex_footmark_eqm_lev},
    };
    for (const Kind& k : kKinds) {
        if (k.test(bid)) return &k;
    }
    return nullptr;
}

}  // namespace

std::optional<int64_t> ShortcutEquipPanel::levelCodeOf(int64_t bid) {
    const Kind* k = kindOf(bid);
    if (!k) return std::nullopt;
    return k->levelCode;
}

bool ShortcutEquipPanel::fitsSlot(int64_t pieceType, int64_t slotType) {
    if (pieceType == slotType) return true;
    // The mount feature keeps its own pairing; a type it gives no number for falls through to the
    // beast pairing.
    const Value mountPair = base::FeatureLinks::call("HorseModel.equipTypes")[pieceType];
    if (mountPair.isNumber() && mountPair.toInt() == slotType) return true;
    return beastPairOf(pieceType) == slotType;
}

std::shared_ptr<ShortcutEquipPanel> ShortcutEquipPanel::create(
    int64_t slotType, std::optional<engine::Vec2> position) {
    auto chooser = engine::Node::make<ShortcutEquipPanel>();
    const GlobalConstants& k = GlobalConstants::getInstance();
    // build uses shared_from_this, so it has to run after make has handed the object to a shared
    // pointer. On a screen 720 wide the default x is (720 - 340) / 2 = 190.
    chooser->build(slotType,
                   position.value_or(engine::Vec2{(k.SCREEN_WIDTH - kPanelWidth) / 2.0,
                                                  (k.SCREEN_HEIGHT - kPanelHeight) / 2.0}));
    return chooser;
}

std::shared_ptr<ShortcutEquipPanel> ShortcutEquipPanel::show(int64_t slotType,
                                                             std::optional<engine::Vec2> position) {
    if (auto before = Ins.lock(); before && engine::isLive(before) && before->getParent()) {
        before->close();
    }
    auto chooser = create(slotType, position);
    Ins = chooser;
    return chooser;
}

void ShortcutEquipPanel::build(int64_t slotType, engine::Vec2 position) {
    equip_type = slotType;
    const GlobalConstants& k = GlobalConstants::getInstance();
    setContentSize(k.SCREEN_WIDTH, k.SCREEN_HEIGHT);
    setTouchEnabled(true);
    setSwallowTouches(false);
    // The chooser stores this listener itself, so a strong pointer in it would keep the chooser
    // alive.
    const std::weak_ptr<ShortcutEquipPanel> weak =
        std::static_pointer_cast<ShortcutEquipPanel>(shared_from_this());
    addTouchEventListener([weak](engine::Widget*, TouchEventType type) {
        if (type != TouchEventType::ENDED) return;
        if (auto self = weak.lock()) self->close();
    });

    panel = engine::Widget::create();
    panel->setContentSize(kPanelWidth, kPanelHeight);
    panel->setAnchorPoint(0, 0);
    panel->setPosition(position);
    addChild(panel);
    auto back = createScale9Sprite(PathTool::getBgRes("bg_31"), kPanelWidth / 2, kPanelHeight / 2);
    back->setContentSize(kPanelWidth, kPanelHeight);
    panel->addChild(back);
    auto line = createSprite(PathTool::getCommonRes("line3"), 0, 64, panel, engine::Vec2{0, 0.5});
    line->setScaleX(0.8);
    desc_label =
        createLabel(18, config::ConfigColor::labelColor(301), {}, 10, 15, "", nullptr, 2, {0, 0});
    desc_label->setDimensions(315, 0);
    std::string text = "以上是你背包中符合当前的【{0}】 选择后即可佩戴";
    text.replace(text.find("{0}"), 3, GoodsVo::getEquipTypeName(slotType));
    desc_label->setString(text);
    panel->addChild(desc_label);
    list = createScrollView(316, 81, 10, 69, nullptr, engine::ScrollView::Direction::HORIZONTAL);
    panel->addChild(list);

    // Over everything the top layer shows, as the windows opened before it.
    openAbove(shared_from_this(), nullptr, services::ViewMgrTag::TOP_TAG);
    fill();
}

void ShortcutEquipPanel::fill() {
    std::vector<Value> pieces;
    const Value bag = base::FeatureLinks::call("BackPackCtrl.getBagItemList", {Value(1)});
    bag.forEach([&](const engine::Key&, const Value& vo) {
        const int64_t bid = itemBidOf(vo);
        const auto type = kinds::typeOf(bid);
        if (type && fitsSlot(*type, equip_type)) pieces.push_back(vo);
    });
    // With no fitting piece the list stays empty and a text from getEquipFrom takes its place.
    if (pieces.empty()) {
        empty_label = createLabel(24, config::ConfigColor::labelColor(301), {}, kPanelWidth / 2,
                                  112, GoodsVo::getEquipFrom(equip_type), panel, 2, {0.5, 0.5});
        return;
    }
    // Five pieces make a row 5 * 81 = 405 wide, more than the 316 of the view, so it scrolls; the
    // height equals the view's 81.
    list->setInnerContainerSize({kStep * static_cast<double>(pieces.size()), kStep});
    const std::weak_ptr<ShortcutEquipPanel> weak =
        std::static_pointer_cast<ShortcutEquipPanel>(shared_from_this());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Value& vo = pieces[i];
        auto cell = GoodsItem::New();
        cell->setPosition(kStep * static_cast<double>(i), 3);
        list->addChild(cell->getRootWnd());
        cell->setData(vo);
        const int64_t bid = itemBidOf(vo);
        const GoodsVo* record = GoodsVo::of(vo);
        const auto code = levelCodeOf(bid);
        // Zero covers a piece with no record or no known kind and leaves the text empty; level 3
        // gives "Lv.3".
        const int64_t level = record && code ? record->getAttrExtByCode(*code) : 0;
        cell->setNum(Value(level > 0 ? "Lv." + std::to_string(level) : std::string()));
        const int64_t itemId = record ? record->id : vo["id"].toInt();
        // The callback outlives this loop and its pieces, so it carries the ids by value.
        cell->addCallBack([weak, itemId, bid](const Value&, GoodsItem&) {
            if (auto self = weak.lock()) self->choose(itemId, bid);
        });
        cells.push_back(std::move(cell));
    }
}

void ShortcutEquipPanel::choose(int64_t itemId, int64_t bid) {
    // The piece's own kind decides the request, not the slot's.
    if (const Kind* k = kindOf(bid)) base::FeatureLinks::call(k->request, {Value(itemId)});
    close();
}

void ShortcutEquipPanel::close() {
    // The flag lets the first of several calls queue the removal, as both a cell's choice and the
    // layer's touch listener end here. Without a parent the flag stays clear, so a chooser
    // attached later can still be closed.
    if (closing_ || !getParent()) return;
    closing_ = true;
    runAction(engine::RemoveSelf::create());
}

}  // namespace common
