/*
 * Shows one piece on sale for an empty forge slot and sends the purchase when its button is
 * touched. setShopEquip stores the offer and its shop entry, fills the cell, name, power and
 * attribute rows, sets the price and only then arms the button through btn_state; onBuy later
 * reads the same stored values. Item figures come from the config row, from the record itself and
 * from formulas reached through FeatureLinks. The nodes hang under root_wnd, which also tells
 * whether the view is alive: DeleteMe nulls it, and setShopEquip, setVisible and isVisible test
 * it.
 */
#include "game/equipforge/view/equipforge_off_view.h"

#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/title_strips.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "game/equip/equip_calculate.h"
#include "game/equipforge/view/equipforge_cost_view_parts.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

using forge_cost::kCoin;
constexpr int64_t kPowerColour = 309;
constexpr int64_t kAttrColour = 308;
using forge_cost::kButtonColour;
// Attribute rows go down from the container's origin by this step: the first at y 0, the second at
// -22, the third at -44.
constexpr double kRowStep = 22;
constexpr double kValueGap = 10;
// A heading strip of the forge: 246 x 30, placed by its top left corner.
constexpr double kTitleW = 246, kTitleH = 30;
// The NPC shop in the shop's type table.
constexpr int64_t kNpcShopType = 1;
constexpr const char* kOnBuy = "on_buy";

using common::module_helpers::palette;

// A record field of an offer that may be a plain table or a wrapped item record.
Value field(const Value& vo, const char* key) {
    // For a wrapped item, bid and intensify_lev are read from the record's members, and another
    // key, such as lev, goes through getGoodsAttr.
    if (const common::GoodsVo* item = common::GoodsVo::of(vo)) {
        const std::string_view k(key);
        if (k == "bid") return Value(item->bid);
        if (k == "intensify_lev") return Value(item->intensify_lev);
        return item->getGoodsAttr(k);
    }
    return vo[key];
}

// The power the record carries in its extended values, or nothing without one. A plain offer
// carries them as the wire does, in `attrs_ext`.
std::optional<int64_t> carriedPower(const Value& vo) {
    // Declared outside the branch so that a record parsed from a plain table lives until its power
    // has been read through item below.
    common::GoodsVoPtr parsed;
    const common::GoodsVo* item = common::GoodsVo::of(vo);
    if (!item && vo.isTable()) {
        parsed = common::GoodsVo::New();
        parsed->initAttrData(vo);
        item = parsed.get();
    }
    // A power of 0 counts as absent, and setEquipVo then asks the formula instead; a carried 1200
    // is returned as it is.
    const int64_t power = item ? item->getAttrExtByCode(common::GoodsVo::AttrExt::power) : 0;
    if (power > 0) return power;
    return std::nullopt;
}

}  // namespace

EquipForgeOffView::EquipForgeOffView(EquipForgeCtrl* ctrl, const engine::NodePtr& parent)
    : ctrl(ctrl) {
    // Without a live parent the view is laid out for 700 x 560 and stays detached. The positions
    // below are shares of this size or offsets from it: at 700 x 560 the cell's centre is at (196,
    // 380.8).
    const engine::Size size =
        engine::isLive(parent) ? parent->getContentSize() : engine::Size{700, 560};
    root_wnd = engine::Node::create();
    root_wnd->setName("takeoff_view");
    root_wnd->setContentSize(size);
    if (engine::isLive(parent)) parent->addChild(root_wnd);
    const double w = size.width;
    const double h = size.height;

    auto backdrop =
        common::createSprite(common::PathTool::getBgRes("bg_equip"), w * 0.28, h * 0.68, root_wnd);
    // The cells hang from their corners: centred on what they stand on.
    equip_cell = common::GoodsItem::New(root_wnd);
    equip_cell->setAnchorPoint(0.5, 0.5);
    equip_cell->setPosition(w * 0.28, h * 0.68);
    equip_cell->setDefaultTip();
    equip_name = common::createLabel(20, palette(302), {}, w * 0.28, h * 0.68 + 70, "", root_wnd, 2,
                                     {0.5, 0.5});
    equip_name->setName("equip_name");
    power_label = common::createLabel(20, palette(kPowerColour), {}, w * 0.28, h * 0.68 - 70, "",
                                      root_wnd, 2, {0.5, 0.5});
    power_label->setName("power_label");

    // The forge's heading strips over the attributes and the materials.
    common::headingBar("属性", kTitleW, w * 0.55, h - 40 + kTitleH / 2, root_wnd)
        ->setName("attr_title");
    // The rows have a container of their own, so a new offer can clear them with removeAllChildren
    // and leave the heading strip, a child of root_wnd, in place.
    attr_container = engine::Node::create();
    attr_container->setName("attr_container");
    attr_container->setPosition(w * 0.55, h - 70);
    root_wnd->addChild(attr_container);

    auto line =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian10"), w / 2, h * 0.36);
    line->setContentSize(w, 16);
    root_wnd->addChild(line);
    common::headingBar("所需材料", kTitleW, w / 2 - kTitleW / 2, h * 0.36 - 24 + kTitleH / 2,
                       root_wnd)
        ->setName("need_title");

    assets_item = common::AwardItem::New(root_wnd);
    assets_item->setData(kCoin);
    assets_item->addDefaultTip();
    assets_item->setAnchorPoint(0.5, 0.5);
    assets_item->setPosition(w / 2, h * 0.2);
    common::createLabel(18, palette(302), {}, w / 2, h * 0.2 - 50, std::string("铜钱"), root_wnd, 2,
                        {0.5, 0.5})
        ->setName("coin_label");

    make_btn = common::CustomButton::New(root_wnd, common::PathTool::getBtnRes("btn1"));
    make_btn->setSize(174, 56);
    make_btn->setBtnLabel("立即购买");
    make_btn->setLabelSize(24);
    make_btn->setBtnLableColor(palette(kButtonColour));
    make_btn->setPosition(w - 120, 50);
    make_btn->getRoot()->setName("make_btn");
}

std::shared_ptr<EquipForgeOffView> EquipForgeOffView::New(EquipForgeCtrl* ctrl,
                                                          const engine::NodePtr& parent) {
    // The touch handler is bound here and not in the constructor, because it is tied to the shared
    // holder, which exists only once make_shared has returned.
    auto view = std::make_shared<EquipForgeOffView>(ctrl, parent);
    view->make_btn->addTouchEventListener(
        common::bindAlive(view, [](EquipForgeOffView& self, engine::Button*, TouchType type) {
            if (type == TouchType::ENDED) self.onBuy();
        }));
    return view;
}

EquipForgeOffView::~EquipForgeOffView() {
    DeleteMe();
}

void EquipForgeOffView::setShopEquip(const engine::Value& shop_vo,
                                     const engine::Value& mall_config) {
    // Nothing changes unless the view is alive and both halves of the offer are there: onBuy needs
    // the bid and lev of the one and the price of the other.
    if (!root_wnd || shop_vo.isNil() || mall_config.isNil()) return;
    this->shop_vo = shop_vo;
    this->mall_config = mall_config;
    setEquipVo(shop_vo);
    assets_item->setData(kCoin, mall_config["price"].toInt(0));
    btn_state = kOnBuy;
}

// Draws on two sources: the config row found by bid gives name, level, quality and base
// attributes, while the offered record gives the strengthening and, where it carries one, the
// power.
void EquipForgeOffView::setEquipVo(const engine::Value& item) {
    const int64_t bid = field(item, "bid").toInt(0);
    const Value row = config::ItemTable::get(bid);
    equip_cell->setData(common::plainItem(bid));

    std::string name = row["name"].toText();
    const int64_t strengthen = field(item, "intensify_lev").toInt(0);
    // The suffix shows the level as transformIntensifyLev converts it for the piece's own level,
    // not the raw number; at 0 the name stays bare.
    if (strengthen > 0) {
        const int64_t shown =
            EquipCalculate::transformIntensifyLev(row["lev"].toInt(0), strengthen);
        name += " +" + std::to_string(shown);
    }
    equip_name->setString(name);
    if (const auto colour = config::ConfigColor::quality4BColor(row["quality"].toInt(1)))
        equip_name->setTextColor(*colour);

    const auto carried = carriedPower(item);
    const Value power = carried
                            ? Value(*carried)
                            : base::FeatureLinks::call("HeroMathFormula.countEquipPower", {item});
    power_label->setString("战力  " + std::to_string(power.toInt(0)));

    attr_container->removeAllChildren();
    std::vector<std::string> keys;
    const Value attrs = row["attr"];
    // atk_speed is taken out of the table's order and put first; the loop below skips it so that
    // it does not get a second row.
    if (!attrs["atk_speed"].isNil()) keys.emplace_back("atk_speed");
    attrs.forEach([&](const auto& key, const Value&) {
        const std::string k = key.asText();
        if (k != "atk_speed") keys.push_back(k);
        return true;
    });
    const Value names = base::Config::get("AttrKey2Str");
    for (size_t i = 0; i < keys.size(); ++i) {
        const double y = -kRowStep * static_cast<double>(i);
        auto keyLabel = common::createLabel(18, palette(kAttrColour), {}, 0, y,
                                            names[keys[i]].toText(), attr_container, 2, {0, 1});
        keyLabel->setName("attr_key_" + std::to_string(i + 1));
        // The formula's figure for this item is preferred; when it gives nil, the base number of
        // the config row is shown.
        const Value value =
            base::FeatureLinks::call("HeroMathFormula.countEquipAttr", {item, Value(keys[i])});
        // The value starts 10 past the measured width of its own key label, so values follow their
        // keys and need not line up: a key 40 wide puts its value at x 50.
        auto valueLabel = common::createLabel(
            18, palette(kAttrColour), {}, keyLabel->getContentSize().width + kValueGap, y,
            value.isNil() ? std::to_string(attrs[keys[i]].toInt(0)) : value.toText(),
            attr_container, 2, {0, 1});
        valueLabel->setName("attr_val_" + std::to_string(i + 1));
    }
}

void EquipForgeOffView::onBuy() {
    if (btn_state != kOnBuy || shop_vo.isNil() || mall_config.isNil()) return;
    // Tested against the shop entry's price before anything is requested; a failed check ends the
    // touch here.
    if (!common::isMoneyIn(kCoin, mall_config["price"])) return;
    base::FeatureLinks::call("ShopModel.buyGoodsByBid",
                             {field(shop_vo, "bid"), Value(1), Value(kCoin), Value(kNpcShopType),
                              field(shop_vo, "lev")});
}

void EquipForgeOffView::setVisible(bool visible) {
    if (root_wnd) root_wnd->setVisible(visible);
}

bool EquipForgeOffView::isVisible() const {
    return root_wnd && root_wnd->isVisible();
}

void EquipForgeOffView::DeleteMe() {
    // A null root means the work is done, so an explicit call followed by the destructor's runs it
    // once. The cell and the coin item are released before the root they were built under leaves
    // the tree.
    if (!root_wnd) return;
    if (equip_cell) equip_cell->DeleteMe();
    if (assets_item) assets_item->DeleteMe();
    root_wnd->removeFromParent();
    root_wnd = nullptr;
}

}  // namespace game
