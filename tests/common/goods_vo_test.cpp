// The item record and the item kinds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_goods_type.h"
#include "common/goods_vo.h"
#include "config/item_attr_tables.h"
#include "engine/core/shape.h"
#include "item_rows.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using common::GoodsVo;
using engine::Value;
namespace kinds = common::CommonGoodsType;

namespace {

// Adds no state of its own. Tests that depend on item rows install them first, and every install
// replaces the whole item table.
class GoodsVoTest : public testing_support::ConfigTest {};

// A decoded-style element: an attrs_ext list of (code, value) pairs.
Value attrsExt(std::initializer_list<std::pair<int64_t, int64_t>> pairs) {
    // Each pair becomes a separate table in the order given, so the first pair is at index 1.
    // Codes that repeat stay as separate entries, which the first-match test relies on.
    Value list = Value::table();
    for (auto [code, val] : pairs) {
        Value e = Value::table();
        e.set("attr_code", code);
        e.set("attr_val", val);
        list.append(e);
    }
    return list;
}

// Counts the hook's calls.
class CountingVo : public GoodsVo {
  public:
    std::vector<std::string> keys;

  protected:
    // The base version is not called, so the hook only notes the key here. Keys are kept in the
    // order the fill reports them, and the view is copied into a string because it need not
    // outlive the call.
    void dispatchUpdateAttrByKey(std::string_view key, const Value&) override {
        keys.emplace_back(key);
    }
};

TEST_F(GoodsVoTest, ANewRecordIsZeroAndEmpty) {
    auto vo = GoodsVo::New();
    EXPECT_EQ(vo->bid, 0);
    EXPECT_EQ(vo->getAttrExtByCode(GoodsVo::AttrExt::power), 0);
    EXPECT_EQ(vo->getStringExtByCode(GoodsVo::StringExt::marryName1), "");
    EXPECT_EQ(vo->getAttrExtListByCode(1).size(), 0);
    EXPECT_EQ(vo->getJewelsNum(), 0);
    EXPECT_FALSE(vo->isInlayJewel());
    // The bid is still 0 and no row was installed for it, so these are the fallback answers: -1
    // for the type and 1 for the quality.
    EXPECT_EQ(vo->getType(), -1);
    EXPECT_EQ(vo->getQuality(), 1);
    EXPECT_TRUE(vo->getGoodsAttr("nothing").isNil());
    // The default of -1 would show through if the field came back as nil, so 0 proves that a
    // declared field holds a real zero, unlike the unknown key above.
    EXPECT_EQ(vo->getGoodsAttr("quantity").toInt(-1), 0);
    // Code 19 has no name and gives an empty string. A value can still be stored under it, as the
    // code lookup test does.
    EXPECT_EQ(GoodsVo::attrExtName(19), "");
    EXPECT_EQ(GoodsVo::attrExtName(71), "item_ex_footmark_eqm_exp");
    EXPECT_EQ(GoodsVo::attrExtListName(13), "footmark_attr");
}

TEST_F(GoodsVoTest, FillingKeepsListsAndExtraKeysAndSkipsEqualValues) {
    // Built directly instead of through New, because the record under test has to be the subclass
    // that notes the hook's calls.
    CountingVo vo;
    Value element = Value::table();
    element.set("id", 7001);
    element.set("bid", 10001);
    element.set("quantity", 3);
    element.set("attrs_ext", attrsExt({{1, 500}}));
    element.set("source_tag", "shop");
    vo.initAttrData(element);
    EXPECT_EQ(vo.id, 7001);
    EXPECT_EQ(vo.quantity, 3);
    // The record holds the element's own list and not a copy, so a change made through either one
    // is seen by both.
    EXPECT_TRUE(vo.getGoodsAttr("attrs_ext").sameTable(element["attrs_ext"]));
    EXPECT_EQ(vo.getGoodsAttr("source_tag").toText(), "shop");
    // All five keys differ from the empty record, so each one reaches the hook, including
    // source_tag, which is not a declared field.
    EXPECT_EQ(vo.keys.size(), 5u);

    // A refill of the same id: equal scalars call no hook, lists are replaced whole, missing
    // keys keep their values.
    vo.keys.clear();
    Value newer = Value::table();
    newer.set("id", 7001);
    newer.set("quantity", 5);
    newer.set("attrs_ext", attrsExt({{2, 9}}));
    vo.initAttrData(newer);
    // The id is equal and is skipped, and bid is not in the new element. Quantity went from 3 to 5
    // and the list is a new table, so just these two are reported.
    EXPECT_EQ(vo.keys, (std::vector<std::string>{"quantity", "attrs_ext"}));
    EXPECT_EQ(vo.bid, 10001);
    // The old entry for code 1 is gone: lists are not merged, and the new one holds only code 2.
    EXPECT_EQ(vo.getAttrExtByCode(1), 0);
    EXPECT_EQ(vo.getAttrExtByCode(2), 9);
    EXPECT_EQ(vo.getGoodsAttr("source_tag").toText(), "shop");

    vo.initAttrData(Value());  // nothing
    EXPECT_EQ(vo.quantity, 5);
}

TEST_F(GoodsVoTest, ADecodedRecordFillsByItsSlotsAndItsFurtherKeys) {
    const auto shape = engine::Shape::make({"id", "bid", "quantity", "bind"});
    Value element = Value::record(shape);
    element.set("id", 9);
    element.set("bid", 10001);
    element.set("quantity", 2);  // bind stays nil: not received
    element.set("note", "x");    // beyond the shape
    auto vo = GoodsVo::New();
    // Set before the fill, so that an unreceived slot taken for a zero would show up: bind has to
    // be 1 afterwards.
    vo->bind = 1;
    vo->initAttrData(element);
    EXPECT_EQ(vo->id, 9);
    EXPECT_EQ(vo->quantity, 2);
    EXPECT_EQ(vo->bind, 1);
    EXPECT_EQ(vo->getGoodsAttr("note").toText(), "x");

    // Records of other layouts in turn, one made after the one before it went, each by its own
    // names.
    const std::vector<std::vector<std::string>> layouts = {
        {"quantity", "bid", "id"}, {"id", "bid", "quantity", "bind"}, {"bid", "id", "quantity"}};
    // The id is in the third slot of the first layout, the first of the second and the second of
    // the third. Slot positions carried over from the first layout to the second would put the
    // quantity, 7, into the id.
    for (const auto& names : layouts) {
        const auto layout = engine::Shape::make(names);
        Value record = Value::record(layout);
        record.set("id", 11);
        record.set("bid", 10002);
        record.set("quantity", 7);
        auto other = GoodsVo::New();
        other->initAttrData(record);
        // The first name differs in all three layouts, so it tells which one failed.
        EXPECT_EQ(other->id, 11) << names.front();
        EXPECT_EQ(other->bid, 10002) << names.front();
        EXPECT_EQ(other->quantity, 7) << names.front();
    }
}

TEST_F(GoodsVoTest, BadKindsForTypedFieldsAreLoggedAndDropped) {
    // Has to exist before the two bad values are set, since their errors are counted at the end.
    testing_support::LogCapture log;
    auto vo = GoodsVo::New();
    vo->setGoodsAttr("bid", Value("abc"));
    vo->setGoodsAttr("attrs_ext", Value(3));
    EXPECT_EQ(vo->bid, 0);
    EXPECT_EQ(vo->getAttrExtByCode(1), 0);
    // One error for each refused value: text for the numeric bid, and a number for the attrs_ext
    // list. Both fields still read as they did on the new record.
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(GoodsVoTest, CodeLookupsFindTheFirstEntryAndAppendOnce) {
    auto vo = GoodsVo::New();
    // Two entries share code 5 on purpose: the getter returns the first, and the setter changes
    // the first.
    vo->setGoodsAttr("attrs_ext", attrsExt({{5, 1}, {5, 2}}));
    EXPECT_EQ(vo->getAttrExtByCode(5), 1);
    vo->setAttrExtByCode(5, 10);
    EXPECT_EQ(vo->getAttrExtByCode(5), 10);
    // The second entry with code 5 keeps its value, so the setter stops at the first match.
    EXPECT_EQ(vo->getGoodsAttr("attrs_ext")[2]["attr_val"].toInt(), 2);

    EXPECT_EQ(vo->getAttrExtByCode(19), 0);  // unnamed code
    // The first call finds no entry and appends one, and the second finds that entry and changes
    // it. With the two entries for code 5 the list ends at three.
    vo->setAttrExtByCode(19, 4);
    vo->setAttrExtByCode(19, 6);
    EXPECT_EQ(vo->getAttrExtByCode(19), 6);
    EXPECT_EQ(vo->getGoodsAttr("attrs_ext").size(), 3);

    // No list was set beforehand: a new record starts with an empty string list, not an absent
    // one, so the setter has something to append to.
    vo->setStringExtByCode(GoodsVo::StringExt::marryName2, "阿月");
    EXPECT_EQ(vo->getStringExtByCode(2), "阿月");

    // An absent list: the getter gives its default, the setter does nothing.
    vo->setGoodsAttr("attrs_ext", Value());
    vo->setAttrExtByCode(1, 3);
    EXPECT_EQ(vo->getAttrExtByCode(1), 0);
    // The setter did not create a list for the absent one. Unlike the plain number in the test
    // above, nil is accepted for a list field and clears it.
    EXPECT_TRUE(vo->getGoodsAttr("attrs_ext").isNil());
}

TEST_F(GoodsVoTest, ListSettersCopyAndGettersShare) {
    auto vo = GoodsVo::New();
    Value attrs = Value::table();
    Value one = Value::table();
    one.set("code", 101);
    one.set("value", 30);
    attrs.append(one);
    // The copy has to reach the nested tables as well, because the next line changes an entry and
    // not the list itself.
    vo->setAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr, attrs);
    one.set("value", 99);  // the caller's list
    EXPECT_EQ(vo->getAttrExtListByCode(1)[1]["value"].toInt(), 30);
    // Writing through the getter's result changes the record directly, with no setter and so no
    // comparison with the old value. Callers that want a private list have to copy it.
    vo->getAttrExtListByCode(1)[1].set("value", 40);  // the stored list
    EXPECT_EQ(vo->getAttrExtListByCode(1)[1]["value"].toInt(), 40);

    Value skills = Value::array({Value(7), Value(8)});
    vo->setAttrsExtOneListByCode(common::AttrsExtOneList::WeaponSkill, skills);
    skills.set(1, 0);
    // The same copying rule for a list of bare values: the caller's first entry is now 0, but the
    // record still has 7.
    EXPECT_EQ(vo->getAttrsExtOneListByCode(1)[1].toInt(), 7);
    // A code with nothing stored gives an empty list, so its size can be asked without a nil
    // check.
    EXPECT_EQ(vo->getAttrsExtOneListByCode(2).size(), 0);
}

TEST_F(GoodsVoTest, JewelsAddTheirRowsAttributes) {
    Value attrA = Value::table();
    attrA.set("atk", 10);
    Value attrB = Value::table();
    attrB.set("atk", 5);
    attrB.set("hp", 100);
    item_rows::install({item_rows::Row(30001).withType(11).withAttr(attrA),
                        item_rows::Row(30002).withType(12).withAttr(attrB)});
    auto vo = GoodsVo::New();
    Value jewels = Value::table();
    // The third jewel, 99999, has no item row. It still counts as inlaid, but it adds nothing to
    // the sums.
    for (auto [b, p] : {std::pair{30001, 1}, {30002, 2}, {99999, 3}}) {
        Value j = Value::table();
        j.set("bid", b);
        j.set("pos", p);
        jewels.append(j);
    }
    vo->setGoodsAttr("jewel_list", jewels);
    EXPECT_EQ(vo->getJewelsNum(), 3);
    EXPECT_TRUE(vo->isInlayJewel());
    EXPECT_EQ(vo->getJewelbyPos(2)["bid"].toInt(), 30002);
    EXPECT_TRUE(vo->getJewelbyPos(4).isNil());
    const Value sums = vo->getJewelsAttrs();
    // Equal names are added up over the jewels, 10 + 5 = 15, while hp comes from the second jewel
    // alone.
    EXPECT_EQ(sums["atk"].toInt(), 15);
    EXPECT_EQ(sums["hp"].toInt(), 100);
}

TEST_F(GoodsVoTest, SaleAndOwnership) {
    item_rows::install(
        {item_rows::Row(501).withType(6).withQuality(4), item_rows::Row(502).withType(7)});
    auto gift = GoodsVo::New();
    // Setting the field is enough: type and quality are looked up in the item row by the record's
    // current bid.
    gift->bid = 501;
    EXPECT_EQ(gift->getType(), 6);
    EXPECT_EQ(gift->getQuality(), 4);
    EXPECT_FALSE(gift->isCanSale());  // gift packs are never sold

    auto plain = GoodsVo::New();
    plain->bid = 502;
    EXPECT_TRUE(plain->isCanSale());
    plain->setAttrExtByCode(GoodsVo::AttrExt::give_gift, 1);
    EXPECT_FALSE(plain->isCanSale());
    // Each mark is cleared before the next one is set, so every refusal below has a single cause:
    // first give_gift, then is_shop, then bind.
    plain->setAttrExtByCode(GoodsVo::AttrExt::give_gift, 0);
    plain->setAttrExtByCode(GoodsVo::AttrExt::is_shop, 1);
    EXPECT_TRUE(plain->isShopGoods());
    EXPECT_FALSE(plain->isCanSale());
    plain->setAttrExtByCode(GoodsVo::AttrExt::is_shop, 0);
    plain->bind = 1;
    EXPECT_FALSE(plain->isCanSale());

    // The row's type is still 7, which is not an equipment kind, so the owner stored in the record
    // decides this answer and not the item row.
    plain->object = common::RoleConstants::Object::Hero;
    EXPECT_TRUE(plain->isPartnerEquip());
    EXPECT_FALSE(plain->isRoleEquip());
}

TEST_F(GoodsVoTest, EquipmentTypesOfTheMountStyleSystems) {
    // Different types may share one source item, as 172 and 152 do, and a type without a source
    // gives 0.
    EXPECT_EQ(GoodsVo::getEquipFromBid(172), 26602);
    EXPECT_EQ(GoodsVo::getEquipFromBid(152), 26602);
    EXPECT_EQ(GoodsVo::getEquipFromBid(100), 0);
    EXPECT_EQ(GoodsVo::getEquipFromBid(222), 26654);
    EXPECT_EQ(GoodsVo::getEquipTypeName(181), "兽爪");
    EXPECT_EQ(GoodsVo::getEquipFrom(152), "世界首领产出");
    EXPECT_EQ(GoodsVo::getEquipFrom(153), "");
    // The expected name is read from the config table, so this check follows the data instead of
    // repeating it.
    EXPECT_EQ(GoodsVo::getEquipTypeName(219), config::ItemAttrTables::typeName(219).value_or(""));
}

// ---- item kinds

TEST_F(GoodsVoTest, KindsFollowTheRowsType) {
    // One item type with the predicates that must hold, those that must not, the bag tab and
    // whether it may be discarded. A predicate in neither list is not checked for that type, and
    // an empty tab means that the item belongs to none.
    struct Case {
        int64_t type;
        std::vector<bool (*)(int64_t)> yes;
        std::vector<bool (*)(int64_t)> no;
        std::optional<int64_t> tab;
        bool removable;
    };
    using namespace kinds;
    // Neighbouring types are paired to pin the borders between kinds: 101 is role equipment but
    // 111 is not, 109 is a partner's ring but 110 a role's, and 150 may be discarded while 170 may
    // not.
    const std::vector<Case> cases = {
        {101,
         {isRolePartnerEquip, isOnlyEquip, isRoleEquip},
         {isRoleRingEquip},
         bagItemType::BAG_EQUIP,
         false},
        {111, {}, {isRolePartnerEquip, isRoleEquip}, std::nullopt, true},
        {25,
         {isJewelItem, isPartnerArtifactMatrial, isArtifactBackPackGoods},
         {isRoleEquip},
         std::nullopt,
         true},
        {23, {isJewelItem, isWeaponMatrialGoods, isEpigraphItem}, {}, std::nullopt, true},
        {6, {isGiftItem, isRoleBagGoods}, {isBaseItem}, bagItemType::BAG_MATERIAL, true},
        {7, {isBaseItem, isRoleBagGoods}, {}, bagItemType::BAG_MATERIAL, true},
        {10, {isGivePartnerItem}, {isRoleBagGoods}, std::nullopt, true},
        {15, {isJewelItem}, {}, bagItemType::BAG_PROP, true},
        {150, {isRideEquip, isRoleEquip}, {isMonsterEquip}, bagItemType::BAG_EQUIP, true},
        {170, {isRideEquip}, {}, bagItemType::BAG_EQUIP, false},
        {110, {isRoleRingEquip, isOnlyEquip}, {}, bagItemType::BAG_EQUIP, true},
        {109,
         {isPartnerEquipRing, isRolePartnerEquip},
         {isOnlyEquip},
         bagItemType::BAG_EQUIP,
         false},
        {204,
         {isPartnerArtifact, isArtifactBackPackGoods, isRolePartnerEquip},
         {isOnlyEquip, isRoleFashions},
         bagItemType::BAG_EQUIP,
         false},
        {200, {isRoleFashions, isRoleHeadwear}, {isOnlyEquip}, bagItemType::BAG_EQUIP, false},
        {246,
         {isRoleArtifactEquip, isExtraRoleArtifact, isRoleEquip},
         {},
         bagItemType::BAG_EQUIP,
         false},
        {44, {isSoulStarGoods, isSoulStarMatrialGoods}, {}, std::nullopt, true},
        {131, {isYuanShenGoods, isPartnerYuanShenGoods}, {isRoleYuanShenGoods}, std::nullopt, true},
        {35, {}, {}, bagItemType::BAG_MATERIAL, false},
    };
    for (const Case& c : cases) {
        // All cases share the same check lines, so the type is added to a failure's message.
        SCOPED_TRACE(c.type);
        // Every pass gives the same id, 900, a new type. An answer remembered by id from an
        // earlier pass would fail here.
        item_rows::install({item_rows::Row(900).withType(c.type)});
        for (auto* fn : c.yes)
            EXPECT_TRUE(fn(900));
        for (auto* fn : c.no)
            EXPECT_FALSE(fn(900));
        EXPECT_EQ(getGoodsItemType(900), c.tab);
        EXPECT_EQ(isRemoveItem(900), c.removable);
    }
    // An id without a row is of no kind and may be discarded.
    EXPECT_FALSE(isJewelItem(12345));
    EXPECT_EQ(getGoodsItemType(12345), std::nullopt);
    EXPECT_TRUE(isRemoveItem(12345));
}

TEST_F(GoodsVoTest, AMissionItemIsDiscardableOnceItsMissionIsGone) {
    // The mission list is what makes the difference: the table above expects a type 35 row without
    // one to be kept.
    Value cli = Value::table();
    cli.set("mission", Value::array({Value(10010)}));
    item_rows::install({item_rows::Row(901).withType(35).withCliExt(cli)});
    Value held;
    // The variable is captured by reference, so assigning it later changes what the linked
    // function returns without filling the link again.
    base::FeatureLinks::fill("MissionCtrl.getMissionByBid", [&held](const std::vector<Value>& a) {
        EXPECT_EQ(a.at(0).toInt(), 10010);
        return held;
    });
    EXPECT_TRUE(kinds::isRemoveItem(901));
    // An empty table is enough to count as a held mission, since only nil means that it is gone.
    held = Value::table();
    EXPECT_FALSE(kinds::isRemoveItem(901));
}

TEST_F(GoodsVoTest, ShownQualityReadsTheInstance) {
    item_rows::install({item_rows::Row(801).withType(101).withQuality(3),
                        item_rows::Row(802).withType(120).withQuality(5),
                        item_rows::Row(803).withType(130).withQuality(2)});
    auto vo = GoodsVo::New();
    vo->bid = 801;
    EXPECT_EQ(kinds::getQualityByVo(GoodsVo::wrap(vo)), 3);
    vo->setAttrExtByCode(GoodsVo::AttrExt::lianshen_lev, 3);
    EXPECT_EQ(kinds::getQualityByVo(GoodsVo::wrap(vo)), 5);
    // Cleared first, so that the 6 below comes from the activation mark alone and not from the
    // level that gave 5.
    vo->setAttrExtByCode(GoodsVo::AttrExt::lianshen_lev, 0);
    vo->setAttrExtByCode(GoodsVo::AttrExt::cur_red_isActivate, 1);
    EXPECT_EQ(kinds::getQualityByVo(GoodsVo::wrap(vo)), 6);
    // A plain table with just a bid has no instance attributes to read, so the row's quality of 3
    // is shown.
    Value plain = Value::table();
    plain.set("bid", 801);
    EXPECT_EQ(kinds::getQualityByVo(plain), 3);

    auto weapon = GoodsVo::New();
    weapon->bid = 802;
    // The row says 5 but 3 is shown: for this type the quality follows the instance's level, and
    // level 6 raises it to 4.
    EXPECT_EQ(kinds::getQualityByVo(GoodsVo::wrap(weapon)), 3);
    weapon->setGoodsAttr("level", Value(6));
    EXPECT_EQ(kinds::getQualityByVo(GoodsVo::wrap(weapon)), 4);

    // For type 130 the quality comes from the linked function, so 4 is expected and not the row's
    // 2.
    base::FeatureLinks::fill("YuanShenCalCulate.getYuanQuality",
                             [](const std::vector<Value>&) { return Value(4); });
    plain.set("bid", 803);
    EXPECT_EQ(kinds::getQualityByVo(plain), 4);
    // Nil is accepted and gives the lowest answer seen here, 1.
    EXPECT_EQ(kinds::getQualityByVo(Value()), 1);
}

}  // namespace
