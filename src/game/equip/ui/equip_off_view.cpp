/*
 * Shows one item with its name, power and attributes, and a button that either buys it or puts it
 * on. setShopEquip and canPutEquip are the two ways in: each stores its record, has setEquipVo
 * fill the upper half, and sets btn_state, which onMakeBtn reads to choose the action. The
 * attribute blocks share attr_bottom_, the height reached so far, counted down from 0: each block
 * draws below it and then lowers it, so they stack in the order of the calls.
 */
#include "game/equip/ui/equip_off_view.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/title_strips.h"
#include "config/attr_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/ui/equip_view_parts.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;

using equip_view::kCoin;
constexpr const char* kNpcShop = "NPC";  // the NPC shop's kind for the shop model
constexpr double kUpperLine = 253;       // the shade between the two halves, from the bottom
// Left edge of the attribute container. The pitches, columns and widths below are measured inside
// that container, not from the view's edge.
constexpr double kAttrX = 300;
constexpr double kLinePitch = 22;
constexpr double kWashPitch = 160;
constexpr double kSkillWidth = 540;
constexpr double kJewelColumn = 310;
constexpr double kJewelLinePitch = 30;

double labelWidth(const std::shared_ptr<base::SizedLabel>& l) {
    return l ? l->getContentSize().width : 0;
}

// An offer is a plain record with bid and lev, or an item record (whose level is its row's).
int64_t offerLevel(const Value& offer) {
    if (GoodsVo::of(offer)) return config::ItemTable::get(common::itemBidOf(offer))["lev"].toInt(0);
    return offer["lev"].toInt(0);
}

}  // namespace

std::shared_ptr<EquipOffView> EquipOffView::New(EquipCtrl& ctrl, const engine::NodePtr& parent) {
    auto view = std::make_shared<EquipOffView>(ctrl, parent);
    view->build();
    return view;
}

EquipOffView::EquipOffView(EquipCtrl& c, const engine::NodePtr& parent)
    : ctrl(&c), parent_wnd(parent) {}

EquipOffView::~EquipOffView() {
    DeleteMe();
}

void EquipOffView::build() {
    const engine::NodePtr parent = parent_wnd.lock();
    // Without a live parent nothing is built and the node members stay null, which is why the
    // methods that fill them check first.
    if (!engine::isLive(parent)) return;
    const engine::Size size = parent->getContentSize();
    root_wnd = engine::Widget::create();
    root_wnd->setName("equip_off_view");
    root_wnd->setContentSize(size);
    root_wnd->setAnchorPoint(0, 0);
    parent->addChild(root_wnd);

    // Upper parts hang from the top edge, lower ones stand on fixed heights. In a parent 564 high
    // the item's centre is at 414 and the power line at 294, both above the shade at 253.
    const double top = size.height;
    common::createSprite(common::PathTool::getBgRes("bg_equip"), 130, top - 150, root_wnd);
    equip_cell = common::GoodsItem::New(root_wnd);
    equip_cell->setAnchorPoint(0.5, 0.5);
    equip_cell->setPosition(130, top - 150);
    equip_cell->addCallBack([](const Value& vo, common::GoodsItem&) {
        BackPackCtrl::openTipsByBid(common::itemBidOf(vo));
    });
    equip_name = equip_view::label(22, 302, "", 130, top - 40, root_wnd, "equip_name");
    equip_name->setAnchorPoint(0.5, 0.5);
    power_label = equip_view::label(22, 309, "", 130, top - 270, root_wnd, "power_label");
    power_label->setAnchorPoint(0.5, 0.5);

    createTitle("属性", kAttrX - 20, top - 10);
    attr_container = engine::Widget::create();
    attr_container->setName("attr_container");
    attr_container->setAnchorPoint(0, 1);
    attr_container->setPosition(kAttrX, top - 50);
    root_wnd->addChild(attr_container);

    auto shade = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian10"));
    shade->setAnchorPoint(0, 1);
    shade->setContentSize({size.width, 40});
    shade->setPosition(0, kUpperLine);
    root_wnd->addChild(shade);
    auto bar = createTitleTxt("所需材料", 20, kUpperLine - 10);
    root_wnd->addChild(bar);
    // The caption is looked up by name inside the bar so that canPutEquip can reword it. If the
    // child is absent or of another type this is null, and the caption stays as it is.
    material_title = std::dynamic_pointer_cast<base::SizedLabel>(bar->getChildByName("text"));

    assets_item = common::AwardItem::New(root_wnd);
    assets_item->setData(kCoin);
    assets_item->addDefaultTip();
    assets_item->setPosition(size.width / 2 - 37, 120);
    assets_label = equip_view::label(18, 302, "铜钱", size.width / 2, 100, root_wnd, "coin_name");
    assets_label->setAnchorPoint(0.5, 1);

    make_btn = common::createButton2(common::PathTool::getBtnRes("btn1"), root_wnd, 174, 56, 24,
                                     304, "立即购买", size.width - 220, 30);
    make_btn->getRoot()->setName("make_btn");
    make_btn->addTouchEventListener(common::bindAlive(
        this, [](EquipOffView& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) self.onMakeBtn();
        }));
}

void EquipOffView::setShopEquip(const Value& offer, const Value& entry) {
    // Every refusal comes before the first assignment, so shop_vo and mall_config always belong to
    // the same offer when onMakeBtn buys with them.
    if (offer.isNil() || entry.isNil()) return;
    // An offer naming no item would show an empty frame with a price: the view keeps what it
    // showed, as for a missing offer.
    if (common::itemBidOf(offer) <= 0) {
        engine::logError("EquipOffView: a shop offer of bid %lld names no item; kept the last one",
                         static_cast<long long>(common::itemBidOf(offer)));
        return;
    }
    shop_vo = offer;
    mall_config = entry;
    setEquipVo(offer);
    if (assets_item) assets_item->setData(kCoin, entry["price"].toInt(0));
    btn_state = kOnBuy;
}

// The item is kept for its id, which the button sends on a tap. Putting on costs nothing, so the
// coin cell and its label are hidden. A null item changes nothing.
void EquipOffView::canPutEquip(const common::GoodsVoPtr& item) {
    if (!item) return;
    equip_vo = item;
    if (material_title) material_title->setString("快速穿戴装备");
    setEquipVo(GoodsVo::wrap(item));
    if (assets_item) assets_item->setVisible(false);
    if (assets_label) assets_label->setVisible(false);
    if (make_btn) make_btn->setBtnLabel("装备");
    btn_state = kPutOn;
}

void EquipOffView::setEquipVo(const Value& record) {
    if (record.isNil() || !equip_cell) return;
    const int64_t bid = common::itemBidOf(record);
    equip_cell->setData(common::plainItem(bid));

    const Value row = config::ItemTable::get(bid);
    const GoodsVo* vo = GoodsVo::of(record);
    // An item record carries its own strengthening level; a plain record gives it as a field, 0
    // when missing. Only a level above 0 adds the "+" part to the name, after conversion with the
    // level from the item's row.
    const int64_t intensify = vo ? vo->intensify_lev : record["intensify_lev"].toInt(0);
    std::string name = row["name"].toText();
    if (intensify > 0) {
        name = common::StringFormat("{0} +{1}",
                                    {Value(name), Value(EquipCalculate::transformIntensifyLev(
                                                      row["lev"].toInt(0), intensify))});
    }
    equip_name->setString(name);
    equip_view::setQualityColor(equip_name, row["quality"].toInt(1));

    // An item record brings its power with it. For a plain one it is calculated through the
    // feature link, and if that returns nil it is estimated from the row's attributes alone.
    Value power;
    if (vo) {
        power = vo->getAttrExtByCode(GoodsVo::AttrExt::power);
    } else {
        power = base::FeatureLinks::call("HeroMathFormula.countEquipPower", {record});
        if (power.isNil()) power = config::attrPower(row["attr"]);
    }
    power_label->setString(common::StringFormat("战力  {0}", {power}));

    // The lines and the height must be reset together. After three lines attr_bottom_ is -66; if
    // it were kept, the next item's first line would land at -88 instead of -22.
    attr_container->removeAllChildren();
    attr_bottom_ = 0;
    setBaseAttr(record);
}

// One line for each base attribute, at -22, -44 and so on, with the value 10 past the end of its
// name. The last line's height stays in attr_bottom_ for the next block.
void EquipOffView::setBaseAttr(const Value& record) {
    if (!attr_container) return;
    const Value row = config::ItemTable::get(common::itemBidOf(record));
    for (const std::string& key : equip_view::baseAttrKeys(row)) {
        const double y = attr_bottom_ - kLinePitch;
        auto name = equip_view::label(20, 302, config::attrNameOfKey(key).toText(), 0, y,
                                      attr_container, "attr_name_" + key);
        equip_view::label(20, 309, equip_view::equipAttrText(record, key), labelWidth(name) + 10, y,
                          attr_container, "attr_value_" + key);
        attr_bottom_ = y;
    }
}

// Expects setEquipVo to have run for the same item, since it continues from attr_bottom_. From -66
// the heading goes to -76 and the values to -66 - 40 - 22 = -128. A plain record or an empty list
// adds no heading.
void EquipOffView::xilianAttr(const Value& record) {
    const GoodsVo* vo = GoodsVo::of(record);
    if (!vo || !attr_container) return;
    const Value list = vo->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr);
    if (list.size() == 0) return;
    common::headingBar("洗练", 210, -10, attr_bottom_ - 10, attr_container);
    const double y = attr_bottom_ - 40 - kLinePitch;
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& e = list[i];
        const int64_t value = e["value"].toInt(0);
        // State 0, or a missing state, turns the sign: a value of 15 is shown as -15. With any
        // other state it is shown as stored.
        const int64_t shown = e["state"].toInt(0) == 0 ? -value : value;
        const std::string text =
            common::StringFormat("{0}：", {Value(equip_view::attrNameOfId(e["code"].toInt(0)))}) +
            std::to_string(shown);
        equip_view::label(20, 302, text, kWashPitch * static_cast<double>(i - 1), y, attr_container,
                          "xilian_" + std::to_string(i));
    }
    // The entries stand side by side, at x 0, 160, 320, so the block is one line deep however many
    // there are.
    attr_bottom_ = y;
    const Value skill =
        base::Config::get("EqmRefineBase")[vo->getAttrExtByCode(GoodsVo::AttrExt::xilian_skill)];
    if (skill.isTable()) {
        auto desc = common::createLabel2(20, 302, {}, 0, attr_bottom_ - kLinePitch,
                                         skill["desc"].toText(), attr_container);
        desc->setName("xilian_skill");
        // The text is wrapped before its height is read, since the height depends on the number of
        // lines. With its anchor at the top left it grows downwards from 4 below the values: at
        // -128 with a height of 44, attr_bottom_ becomes -176.
        common::setTextMultiLine(desc, skill["desc"].toText(), kSkillWidth);
        desc->setAnchorPoint(0, 1);
        desc->setPosition(0, attr_bottom_ - 4);
        attr_bottom_ -= 4 + desc->getContentSize().height;
    }
}

void EquipOffView::setEquipInlay(const Value& record) {
    const GoodsVo* vo = GoodsVo::of(record);
    if (!vo || !attr_container || !vo->isInlayJewel()) return;
    common::headingBar("宝石", 210, -10, attr_bottom_ - 10, attr_container);
    const double top = attr_bottom_ - 40;
    const int64_t sockets = EquipCalculate::getInlayNumByVo(GoodsVo::ptrOf(record)).groove;
    double lowest = top;
    for (int64_t pos = 1; pos <= sockets; ++pos) {
        // Sockets fill two columns row by row. Position 3 gives x = 310 * (2 % 2) = 0 and row 2 /
        // 2 + 1 = 2, so y = top - 60. The integer division has to happen before the cast, or
        // position 2 would slip half a row down.
        const double x = kJewelColumn * static_cast<double>((pos - 1) % 2);
        const double y = top - kJewelLinePitch * static_cast<double>((pos - 1) / 2 + 1);
        // Taken before the check for a jewel, so empty sockets keep their room: five sockets end
        // at top - 90 even if the last is empty. With no sockets the block ends at top.
        lowest = std::min(lowest, y);
        const Value jewel = vo->getJewelbyPos(pos);
        if (jewel.isNil()) continue;
        const Value row = config::ItemTable::get(jewel["bid"].toInt(0));
        const std::string tag = "jewel_" + std::to_string(pos);
        auto name = equip_view::label(20, 302, row["name"].toText(), x, y, attr_container, tag);
        equip_view::setQualityColor(name, row["quality"].toInt(1));
        double ax = x + 130;
        row["attr"].forEach([&](const engine::Key& k, const Value& v) {
            auto n = equip_view::label(20, 302, config::attrNameOfKey(k.toString()).toText(), ax, y,
                                       attr_container, tag + "_name");
            auto val =
                equip_view::label(20, 302, v.toText(), ax + 70, y, attr_container, tag + "_value");
            equip_view::setQualityColor(n, row["quality"].toInt(1));
            equip_view::setQualityColor(val, row["quality"].toInt(1));
        });
    }
    attr_bottom_ = lowest;
}

std::shared_ptr<engine::Widget> EquipOffView::createTitle(const std::string& text, double x,
                                                          double y) {
    return common::headingBar(text, 210, x, y, root_wnd);
}

std::shared_ptr<engine::Widget> EquipOffView::createTitleTxt(const std::string& text, double x,
                                                             double y) {
    return common::headingBar(text, 246, x, y);
}

void EquipOffView::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

// The put-on state returns even when no item is stored, so it can never fall through to a
// purchase. Buying needs both halves of the offer, and the coin check must pass before the shop is
// called.
void EquipOffView::onMakeBtn() {
    if (btn_state == kPutOn) {
        if (equip_vo) {
            BackPackCtrl::getInstance().send_10511(equip_vo->id, 0,
                                                   common::RoleConstants::HERO_BID);
        }
        return;
    }
    if (shop_vo.isNil() || mall_config.isNil()) return;
    if (!common::isMoneyIn(kCoin, mall_config["price"])) return;
    base::FeatureLinks::call("ShopModel.buyGoodsByBid",
                             {Value(common::itemBidOf(shop_vo)), Value(1), Value(kCoin),
                              Value(kNpcShop), Value(offerLevel(shop_vo))});
}

// Needs no flag against a second run, such as the destructor's: each pointer is reset after its
// release and tested before. With equip_cell null, a later setEquipVo returns at once and leaves
// the removed nodes alone.
void EquipOffView::DeleteMe() {
    if (make_btn) make_btn->DeleteMe();
    make_btn.reset();
    if (equip_cell) equip_cell->DeleteMe();
    equip_cell.reset();
    if (assets_item) assets_item->DeleteMe();
    assets_item.reset();
    common::doRemoveFromParent(root_wnd);
    root_wnd.reset();
}

}  // namespace game
