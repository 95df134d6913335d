/*
 * Holds helpers the equipment views share: attribute and label lookups, the pair of before and
 * after cards, and the rules behind a tab's operation. The card pair is built under one root,
 * which the caller keeps and later hands back for deletion. preview and ruleCheck choose an
 * EquipCalculate function by tab and pass its answer through toPreview, so views read one result
 * form whatever the operation. No state is kept here between calls.
 */
#include "game/equip/ui/equip_view_parts.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/ui/equip_attr_view.h"

namespace game::equip_view {

using engine::Value;

std::vector<std::string> baseAttrKeys(const Value& itemRow) {
    std::vector<std::string> keys;
    const Value attr = itemRow["attr"];
    if (attr.has("atk_speed")) keys.emplace_back("atk_speed");
    attr.forEach([&](const engine::Key& k, const Value&) {
        // Already placed in front above; without this test it would be listed twice.
        const std::string key = k.toString();
        if (key != "atk_speed") keys.push_back(key);
    });
    return keys;
}

std::string equipAttrText(const Value& record, const std::string& key) {
    // The link's answer wins whenever it is not nil. The fallback looks up the design row by the
    // record's item id alone, so nothing else in the record affects the text.
    const Value shown = base::FeatureLinks::call("HeroMathFormula.countEquipAttr", {record, key});
    if (!shown.isNil()) return shown.toText();
    const Value row = config::ItemTable::get(common::itemBidOf(record));
    return row["attr"][key].toText();
}

// Goes from id to key and from key to name; an unknown id stops at the first step, before the name
// lookup.
std::string attrNameOfId(int64_t id) {
    const Value key = config::attrKeyOfId(id);
    return key.isNil() ? std::string() : config::attrNameOfKey(key.toText()).toText();
}

void openEquipTips(const Value& record) {
    // Arguments are positional: the nils hold the second and third places, so that true stays
    // fourth and the role fifth.
    base::FeatureLinks::call(
        "RoleEquipTips.openByVo",
        {record, Value(), Value(), Value(true), common::GameData::getInstance().getRoleVo()});
}

std::shared_ptr<base::SizedLabel> label(double size, int64_t colorIndex, const std::string& text,
                                        double x, double y, const engine::NodePtr& parent,
                                        const std::string& name) {
    auto made = common::createLabel2(size, colorIndex, {}, x, y, text, parent);
    made->setName(name);
    return made;
}

void setQualityColor(const std::shared_ptr<base::SizedLabel>& l, int64_t quality) {
    if (!l) return;
    // A quality without a colour of its own falls back to palette entry 302, so the label never
    // keeps the colour of an earlier item.
    l->setTextColor(config::ConfigColor::quality4BColor(quality).value_or(
        config::ConfigColor::labelColor(302)));
}

void setPaletteColor(const std::shared_ptr<base::SizedLabel>& l, int64_t index) {
    if (l) l->setTextColor(config::ConfigColor::labelColor(index));
}

// The root takes the parent's size, or 723 x 310 without a live parent; in that case it is
// attached nowhere and only the returned pair holds it. At 723 x 310 the centre is (361.5, 155).
CardPair makeCardPair(EquipCtrl& ctrl, const engine::NodePtr& parent, const std::string& tab,
                      const char* rootName, const char* arrowImage) {
    constexpr double kCardGap = 60;  // from the top's centre to each card's inner edge
    const engine::Size size =
        engine::isLive(parent) ? parent->getContentSize() : engine::Size{723, 310};
    CardPair pair;
    pair.root = engine::Widget::create();
    pair.root->setName(rootName);
    pair.root->setContentSize(size);
    pair.root->setAnchorPoint(0, 0);
    if (engine::isLive(parent)) parent->addChild(pair.root);
    const double cx = size.width / 2;
    const double cy = size.height / 2;  // the arrow stands at the top's centre
    pair.cur = EquipAttrView::New(ctrl, pair.root, tab);
    pair.cur->getRootWnd()->setName("cur_equip");
    // Anchored at its right edge, so the card grows away from the arrow whatever its width. In a
    // root 723 wide that edge is at 301.5 and the next card's left edge at 421.5, leaving 120
    // between them for the arrow.
    pair.cur->setAnchorPoint(1, 0.5);
    pair.cur->setPosition(cx - kCardGap, cy);
    pair.next = EquipAttrView::New(ctrl, pair.root, tab);
    pair.next->getRootWnd()->setName("next_equip");
    pair.next->setAnchorPoint(0, 0.5);
    pair.next->setPosition(cx + kCardGap, cy);
    common::createSprite(common::PathTool::getCommonRes(arrowImage), cx, cy, pair.root)
        ->setName("arrow");
    return pair;
}

// Takes the caller's own pointers by reference and leaves them null. The cards are deleted first,
// while the root they were built in is still in place.
void deleteCardPair(std::shared_ptr<engine::Widget>& root, std::shared_ptr<EquipAttrView>& cur,
                    std::shared_ptr<EquipAttrView>& next) {
    if (cur) cur->DeleteMe();
    if (next) next->DeleteMe();
    cur.reset();
    next.reset();
    common::doRemoveFromParent(root);
    root.reset();
}

namespace {

// Folds the outcomes into one pair. Success gives the wrapped item, or plain true when there is
// none, and its detail is replaced by true. A failure with code 0 becomes false, while another
// code, say 3, is passed on as the number 3; both keep their detail.
Preview toPreview(const EquipResult& r) {
    if (r.ok) return {r.vo ? common::GoodsVo::wrap(r.vo) : Value(true), Value(true)};
    if (r.code == 0) return {Value(false), r.detail};
    return {Value(r.code), r.detail};
}

}  // namespace

// Computes the item as it would be after the operation. XI_LIAN has no branch here, though
// ruleCheck has one, so it gives two nils, just as a null item does.
Preview preview(const std::string& tab, const common::GoodsVoPtr& vo) {
    if (!vo) return {};
    if (tab == EQUIP_OPEN_TYPE::UPDATE_LEV) return toPreview(EquipCalculate::getEquipNextLevVo(vo));
    if (tab == EQUIP_OPEN_TYPE::STRENGTHEN)
        return toPreview(EquipCalculate::getEquipNextStrengthVo(vo));
    if (tab == EQUIP_OPEN_TYPE::REFINE) return toPreview(EquipCalculate::getEquipRefineVo(vo));
    if (tab == EQUIP_OPEN_TYPE::QUALITY)
        return toPreview(EquipCalculate::getEquipNextQualityVo(vo));
    return {};
}

// Asks whether the operation is allowed now, where preview asks for its outcome. A nil result
// means no item or no rule for the tab, which differs from false, a refusal with code 0.
Preview ruleCheck(const std::string& tab, const common::GoodsVoPtr& vo) {
    if (!vo) return {};
    if (tab == EQUIP_OPEN_TYPE::UPDATE_LEV) return toPreview(EquipCalculate::isUpdateLevByVo(vo));
    if (tab == EQUIP_OPEN_TYPE::STRENGTHEN)
        return toPreview(EquipCalculate::isUpdateStrengthByVo(vo));
    if (tab == EQUIP_OPEN_TYPE::REFINE) return toPreview(EquipCalculate::isUpdateRefineByVo(vo));
    if (tab == EQUIP_OPEN_TYPE::XI_LIAN) return toPreview(EquipCalculate::isUpdateXilianByVo(vo));
    if (tab == EQUIP_OPEN_TYPE::QUALITY)
        return toPreview(EquipCalculate::isUpdateEquipLianshen(vo));
    return {};
}

}  // namespace game::equip_view
