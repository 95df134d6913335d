/*
 * Writes the server's answers into the bag store's item records and tells the screens about it.
 * Each update method finds the item by the bag and id in the answer, sets the changed attributes
 * and then fires its event, so listeners can read the new values from the record.
 */
#include "game/equip/equip_data.h"

#include "base/event_bus.h"
#include "common/goods_vo.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_events.h"
#include "services/global_event.h"
#include "services/render_mgr.h"

namespace game {

using common::GoodsVo;
using engine::Value;

namespace {

// The guide's data-change event and the step a role item's strengthen reports.
constexpr const char* kGuideDataChange = "GuiderConst.DATA_CHANGE";
constexpr int64_t kGuideStrengthStep = 6;

using base::event_bus::fire;

common::GoodsVoPtr findItem(int64_t bag, int64_t id) {
    auto& ctrl = BackPackCtrl::getInstance();
    // Before the bag store has data there is nothing to search, so the result is null, the same as
    // for an unknown item; callers must test it before writing.
    if (!ctrl.hasData()) return nullptr;
    return ctrl.getData().getBagItemById(bag, id);
}

}  // namespace

void EquipData::updateEquipStrengtnLev(const Value& reply) {
    const int64_t bag = reply["bag_code"].toInt();
    const int64_t id = reply["eqm_item_id"].toInt();
    const auto item = findItem(bag, id);
    // An unknown item ends the update here, with no event. The refine, wash and lianshen updates
    // differ: they fire theirs even when no record was found.
    if (!item) return;
    const int64_t lev = reply["lev"].toInt();
    item->setGoodsAttr("intensify_lev", Value(lev));
    item->setAttrExtByCode(GoodsVo::AttrExt::power, reply["power"].toInt());
    recountHeroAttribute(bag, id);
    fire(EquipEvents::UPDATE_EQUIP_STRENGTH, {Value(bag), Value(id), Value(lev)});
    // The guide is told only about the role's worn items, and a frame later than the event above.
    // The lambda captures nothing, so it doesn't depend on the answer or this object still
    // existing by then.
    if (bag == BackPackConst::Bag_Code::ROLE_EQUIP) {
        services::RenderMgr::getInstance().doNextFrame(
            [] { fire(kGuideDataChange, {Value(kGuideStrengthStep)}); });
    }
}

void EquipData::updateEquipRefine(const Value& reply) {
    const int64_t bag = reply["bag_code"].toInt();
    const int64_t id = reply["eqm_item_id"].toInt();
    if (const auto item = findItem(bag, id)) {
        item->setAttrExtByCode(GoodsVo::AttrExt::refine_quality, reply["color"].toInt());
        item->setAttrExtByCode(GoodsVo::AttrExt::refine_lev, reply["lev"].toInt());
        item->setAttrExtByCode(GoodsVo::AttrExt::refine_exp, reply["exp"].toInt());
        item->setAttrExtByCode(GoodsVo::AttrExt::power, reply["power"].toInt());
        recountHeroAttribute(bag, id);
    }
    fire(EquipEvents::UPDATE_EQUIP_REFINE, {Value(bag), Value(id)});
}

void EquipData::updateEquipXilian(const Value& reply) {
    const int64_t bag = reply["code_bag"].toInt();
    const int64_t id = reply["eqm_item_id"].toInt();
    if (const auto item = findItem(bag, id)) {
        item->setAttrExtByCode(GoodsVo::AttrExt::skill_score, reply["score"].toInt());
        item->setAttrExtByCode(GoodsVo::AttrExt::power, reply["power"].toInt());
        item->setAttrExtByCode(GoodsVo::AttrExt::xilian_skill, reply["refine"].toInt());
        const Value attr = reply["attr"];
        // An answer without an attribute table stores an empty one, so the record is never handed
        // a value of another kind.
        item->setAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr,
                                   attr.isTable() ? attr : Value::table());
        recountHeroAttribute(bag, id);
    }
    fire(EquipEvents::EQUIP_XILIAN_SUCCESS, {Value(bag), Value(id)});
}

void EquipData::updateEquipLianshen(const Value& reply) {
    const int64_t bag = reply["bag_code"].toInt();
    const int64_t id = reply["eqm_item_id"].toInt();
    if (const auto item = findItem(bag, id)) {
        // The level arrives under the name grade, while the record keeps it as lianshen_lev.
        item->setAttrExtByCode(GoodsVo::AttrExt::lianshen_lev, reply["grade"].toInt());
        item->setAttrExtByCode(GoodsVo::AttrExt::power, reply["power"].toInt());
        recountHeroAttribute(bag, id);
    }
    fire(EquipEvents::EQUIP_LIANSHEN_SUCCESS, {Value(bag), Value(id)});
}

void EquipData::recountHeroAttribute(int64_t, int64_t) const {}

}  // namespace game
