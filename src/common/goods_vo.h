#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace common {

// Who wears or may wear an item. The role's own items carry hero_bid 0.
struct RoleConstants {
    static constexpr int64_t HERO_BID = 0;
    // The equipment positions the forge lists (weapon to array).
    static constexpr int64_t EQUIPS_NUM = 8;
    struct Object {
        static constexpr int64_t All = 0;
        static constexpr int64_t Role = 1;
        static constexpr int64_t Hero = 2;
    };
};

// Number list codes of attrs_ext_one_list.
struct AttrsExtOneList {
    static constexpr int64_t WeaponSkill = 1;
    static constexpr int64_t hunjieSkill = 2;
};

class GoodsVo;
using GoodsVoPtr = std::shared_ptr<GoodsVo>;

// One item instance of a bag, a wearer or a view, filled from the item element of the server's
// messages. The element's scalar fields are typed; its five lists stay the lists the server
// sent (element records) and are searched on each question. Any further key an element carries
// or a holder sets is kept by name. Holders share a record through GoodsVoPtr; cells and tips
// take it wrapped in a Value (wrap()), beside plain tables with bid and quantity.
class GoodsVo {
  public:
    static constexpr const char* UPDATE_GOODS_ATTR = "goodsVo_update_attr";

    // Extension number codes of attrs_ext (19, 44, 45, 48 and 64 have no name).
    struct AttrExt {
        static constexpr int64_t power = 1, refine_quality = 2, refine_lev = 3, refine_exp = 4,
                                 xilian_skill = 5, skill_score = 6, lianshen_lev = 7, is_shop = 8,
                                 weapon_score = 9, silver_coin = 10, give_gift = 11, map_bid = 12,
                                 map_x = 13, map_y = 14, ride_power = 15, ride_grade = 16,
                                 mon_power = 17, mon_grade = 18, ride_lev = 20, ride_exp = 21,
                                 beast_lev = 22, beast_exp = 23, extract_rate = 24,
                                 intensify_fail = 25, extract_rate_cache = 26,
                                 xilian_skill_cache = 27, equip_star_jie = 28, equip_star_num = 29,
                                 marray_time = 30, hunjie_jie = 31, hunjie_star = 32,
                                 fashion_perfect = 33, fashion_fail_num = 34, fashion_jie = 35,
                                 fashion_count = 36, cur_red_effectId = 37, cur_red_prefixId = 38,
                                 cur_red_effectArgs = 39, cur_red_isActivate = 40,
                                 unsave_red_effectId = 41, unsave_red_prefixId = 42,
                                 unsave_red_effectArgs = 43, equip_breach_lev = 46,
                                 hero_artifact_lev = 47, halo_power = 49, halo_eqm_lev = 50,
                                 halo_eqm_exp = 51, artifact_breach_lev = 52,
                                 item_ex_type_chair_power = 53, item_ex_type_chair_eqm_lev = 54,
                                 item_ex_type_chair_eqm_exp = 55, fetter_power = 56,
                                 fetter_lev = 57, fetter_exp = 58, soulStar_lev = 59,
                                 item_ex_type_anima_power = 60, item_ex_type_anima_eqm_lev = 61,
                                 item_ex_type_anima_eqm_exp = 62, role_artifact_isActivate = 63,
                                 role_artifact_attr_per = 65, fateStoneStarLev = 66,
                                 fateStoneQuality = 67, fateStoneStrengthFail = 68,
                                 item_ex_footmark_power = 69, item_ex_footmark_eqm_lev = 70,
                                 item_ex_footmark_eqm_exp = 71;
    };
    // Attribute list codes of attrs_ext_list.
    struct AttrExtList {
        static constexpr int64_t xilian_attr = 1, weapon_attr = 2, ride_attr = 3, monster_attr = 4,
                                 xilian_attr_cache = 5, halo_attr = 6, chair_attr = 7,
                                 anima_attr = 8, FateStoneMajorAttr = 9, FateStoneAssistAttr = 10,
                                 FateStoneStrengthMajor = 11, FateStoneStrengthAssist = 12,
                                 footmark_attr = 13;
    };
    // Extension text codes of str_ext_list.
    struct StringExt {
        static constexpr int64_t marryName1 = 1, marryName2 = 2;
    };
    // The names of the code tables; "" for a code without one.
    static std::string_view attrExtName(int64_t code);
    static std::string_view attrExtListName(int64_t code);

    GoodsVo() = default;
    virtual ~GoodsVo() = default;
    // Holders share one record (GoodsVoPtr); a copy would split it from the others.
    GoodsVo(const GoodsVo&) = delete;
    GoodsVo& operator=(const GoodsVo&) = delete;
    // A fresh record: numbers 0, lists empty.
    static GoodsVoPtr New() { return std::make_shared<GoodsVo>(); }
    // A new record with every field of this one; its lists and further keys are copies, so
    // changing the copy leaves this record as it is.
    GoodsVoPtr clone() const;
    // Takes every field of `other` (copies of its lists) without calling the update hook.
    void assignFrom(const GoodsVo& other);

    // The record as a dynamic value (cells, tips), and back; nullptr for anything else.
    static engine::Value wrap(const GoodsVoPtr& vo) { return engine::Value::object(vo); }
    static GoodsVo* of(const engine::Value& value) { return value.objectPtr<GoodsVo>(); }
    static GoodsVoPtr ptrOf(const engine::Value& value) { return value.toObject<GoodsVo>(); }

    // setGoodsAttr for every key of the element; the lists are kept as they arrive. Nothing
    // for nil. Keys the element lacks keep their values.
    void initAttrData(const engine::Value& element);
    // Stores a value that differs from the current one and calls the hook; an equal value
    // changes nothing. The typed fields take numbers only (nil sets 0; other kinds are logged
    // and dropped); a list field takes a table or nil (nil: the list is absent).
    void setGoodsAttr(std::string_view key, const engine::Value& value);
    engine::Value getGoodsAttr(std::string_view key) const;

    // ---- lookups by code: the first entry of the list whose code matches
    int64_t getAttrExtByCode(int64_t code) const;
    void setAttrExtByCode(int64_t code, int64_t value);
    std::string getStringExtByCode(int64_t code) const;
    void setStringExtByCode(int64_t code, const std::string& text);
    // The stored list itself (changes to it change the record); a new empty list when absent.
    engine::Value getAttrExtListByCode(int64_t code) const;
    // Stores a deep copy of the list.
    void setAttrExtListByCode(int64_t code, const engine::Value& list);
    engine::Value getAttrsExtOneListByCode(int64_t code) const;
    void setAttrsExtOneListByCode(int64_t code, const engine::Value& list);

    // ---- jewels
    engine::Value getJewelbyPos(int64_t pos) const;  // the entry, or nil
    engine::Value getJewelLsit() const { return list(kJewels); }
    int64_t getJewelsNum() const { return list(kJewels).size(); }
    bool isInlayJewel() const { return getJewelsNum() > 0; }
    // Attribute key → the sum of the attr maps of the inlaid jewels' item rows.
    engine::Value getJewelsAttrs() const;

    // ---- design row, trade and ownership
    int64_t getType() const;     // -1 without a row
    int64_t getQuality() const;  // design quality; 1 without a row
    bool isBind() const { return bind >= 1; }
    bool isShopGoods() const { return getAttrExtByCode(AttrExt::is_shop) == 1; }
    bool isCanSale() const;
    bool isActivateRedEffect() const { return getAttrExtByCode(AttrExt::cur_red_isActivate) == 1; }
    bool isRoleEquip() const { return object == RoleConstants::Object::Role; }
    bool isPartnerEquip() const { return object == RoleConstants::Object::Hero; }
    bool isAllEquip() const { return object == RoleConstants::Object::All; }

    // ---- equipment types of the mount-style systems
    static std::string getEquipTypeName(int64_t type);
    static std::string getEquipFrom(int64_t type);
    static int64_t getEquipFromBid(int64_t type);

    // The element's scalar fields.
    int64_t id = 0;
    int64_t bid = 0;
    int64_t hero_bid = 0;
    int64_t bind = 0;
    int64_t intensify_lev = 0;
    int64_t pos = 0;
    int64_t quantity = 0;
    int64_t ctime = 0;
    int64_t expire_ts = 0;
    int64_t durable = 0;
    int64_t object = 0;

  protected:
    // Called after a key took a new value; nothing by default.
    virtual void dispatchUpdateAttrByKey(std::string_view key, const engine::Value& value);

  private:
    enum ListIndex { kAttrsExt, kAttrsExtList, kAttrsExtOneList, kJewels, kStrExt, kListCount };
    // The list, made empty on first use unless a holder set it absent; nil when absent.
    const engine::Value& list(int index) const;
    int64_t* scalar(int field);
    const int64_t* scalar(int field) const;
    bool setField(int field, std::string_view key, const engine::Value& value);
    // field: the index of an element field, or -1 for a further key.
    void setByField(int field, std::string_view key, const engine::Value& value);

    mutable engine::Value lists_[kListCount];
    uint8_t absent_ = 0;   // bit per list: a holder set it to nil
    engine::Value extra_;  // further keys, made on first use
};

// The bid and quantity of an item-like value: a wrapped record or a plain table.
int64_t itemBidOf(const engine::Value& value);
int64_t itemQuantityOf(const engine::Value& value);

// The plain table {bid, quantity} of an item known by its bid alone: what a screen holding a
// bare bid hands an item cell or the tips. A bare number names no item there.
engine::Value plainItem(int64_t bid, std::optional<int64_t> quantity = {});

}  // namespace common
