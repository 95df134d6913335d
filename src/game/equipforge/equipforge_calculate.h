#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace game {

// What a forge check answers. `state` is true when the operation can be done now; otherwise
// false, nil (nothing: a missing cost row) or a member of EquipForgeStateConst. `extra` is the
// second result: the missing item id (ITEMS_LESS), the text picture of a failed lookup
// ("equip_ymj", "equip_qzz"), false or "", the level of a next item above the role (LEV_DOWN
// of isUpdateLevByVo), or the design id of the jewel isInlayJewelByVo found. `preview` is the
// copy a successful next-step lookup built; the item asked about is never changed.
struct ForgeResult {
    engine::Value state;
    engine::Value extra;
    common::GoodsVoPtr preview;

    bool ok() const { return state.isBool() && state.toBool(); }
    bool is(int64_t member) const { return state.isInt() && state.toInt() == member; }
    bool is(const char* member) const { return state.isText() && state.toText() == member; }
};

// The forge's rules: the attribute and power formula of equipment and partner artifacts, the
// gates and cost checks of every forge operation, the red-dot scans, the pickers, names and
// jewel lookups. Stateless; reads the design tables, the own role record and the bag store.
//
// An item is a bag record. A record that carries no extension value at all stands for a bare
// item description (a design id shown for display): its extract rate is 100 percent and it has
// no breach, lianshen, wash, jewel or star part.
class EquipForgeCalculate {
  public:
    using GoodsVo = common::GoodsVo;
    using GoodsVoPtr = common::GoodsVoPtr;

    EquipForgeCalculate() = delete;

    // ---------------- attribute and power formula
    static int64_t countEquipPower(const GoodsVo& item);
    static double countRoleEquipAttrs(const GoodsVo& item, const std::string& key);
    static double countPartnerArtifactAttrs(const GoodsVo& item, const std::string& key);
    static double getEquipRealBaseAttrs(const GoodsVo& item, const std::string& key);
    // Real base × the strengthen rate (the breach rate included).
    static double getEquipStrengthAttrs(const GoodsVo& item, const std::string& key);
    // Fractions (attr_rate / 1000); 0 without a row.
    static double getEquipBreachRate(const GoodsVo& item);
    static double getArtifactBreachRate(const GoodsVo& item);
    static double getEquipStarAttr(const GoodsVo& item, const std::string& key);
    static double getPartnerEquipStarAttr(const GoodsVo& item, const std::string& key);
    static double countEquipQualityAttr(const GoodsVo& item, const std::string& key);
    static double countXilianAttr(const GoodsVo& item, const std::string& key);
    // The entry of `table` for a career by decimal prefix (12: entry 12, else entry 1); nil
    // when none matches.
    static engine::Value careerCompatible(int64_t career, const engine::Value& table);
    static int64_t getEquipIntensifyLev(const GoodsVo& item);

    struct StrengthSuit {
        int64_t suitLev = 0;
        int64_t lowest = 0;
        int64_t highest = 0;
        int64_t count = 0;
    };
    // owner 0: the role's worn items, else partner `owner`'s; `items` replaces them when given.
    static StrengthSuit countEquipStrengthSuit(
        int64_t owner, const std::optional<std::vector<GoodsVoPtr>>& items = std::nullopt);

    // The lowest and highest extract-rate fractions a level-up or recast can give the item;
    // nothing when LevUpAttrConfig has no row for its type and exact level.
    static std::optional<std::pair<double, double>> getUpdateLevRate(const GoodsVo& item);

    // The strengthen level the item keeps when it becomes `nextItem` without the inheritance
    // charm: LevUpDropIntensifyConfig[band of nextItem's level][current level, 1 when none],
    // raised to the breach floor of the item's breach stage; the current level itself when
    // the table has no entry. Below getEquipIntensifyLev(item): the level-up lowers it.
    static int64_t getIntensifyLevAfterLevUp(const GoodsVo& item, const GoodsVo& nextItem);

    // ---------------- eligibility and cost checks
    static bool isOpenTabByLev(std::string_view kind);
    struct OpenLevel {
        bool reached = false;
        double level = 1000;
    };
    // The forge opens at the smallest val above 1 of every EqmMiscConstant row (1000 at most).
    static OpenLevel isUpToOpenEquipLev();

    static ForgeResult getEquipNextStrengthVo(const GoodsVo& item);
    static ForgeResult isAssetsEnoughStrength(const GoodsVo& item);
    // Percent: (rate_cli of the next level + extraRate per mille) / 10.
    static double countSuccessRate(const GoodsVo& item, double extraRate);
    static ForgeResult isUpdateStrengthByVo(const GoodsVo& item);

    static ForgeResult getEquipNextLevVo(const GoodsVo& item);
    static ForgeResult getNextLevEquipVo(const GoodsVo& item);
    static ForgeResult isAssetsEnoughLev(const GoodsVo& item);
    static ForgeResult isUpdateLevByVo(const GoodsVo& item);

    static ForgeResult isEquipForgeChongzhi(const GoodsVo& item);
    static ForgeResult isAssetsEnoughChongzhi(const GoodsVo& item);
    static ForgeResult isEquipXilianByVo(const GoodsVo& item);

    static int64_t getStarGrooveByJie(const GoodsVo& item);
    static int64_t getEquipStarJieLimit(const GoodsVo& item) { return getStarGrooveByJie(item); }
    struct StarShow {
        int64_t stage = 0;
        int64_t grid = 0;
        engine::Value state;  // FULL_LEV, LEV_LIMIT, UPDATE_STARNUM; "" for a bare description
    };
    static StarShow getShowStarJieAndNum(const GoodsVo& item);
    static ForgeResult isEquipForgeUpdateStar(const GoodsVo& item);
    static ForgeResult isEnoughAssetsStar(const GoodsVo& item);
    static ForgeResult isEquipUpdateStarByVo(const GoodsVo& item);

    static bool checkIsEquipBreach(const GoodsVo& item);
    static bool checkIsArtifactBreach(const GoodsVo& item);

    static ForgeResult getPartnerNextStrengthVo(const GoodsVo& item);
    static ForgeResult getPartnerArtifactNextLev(const GoodsVo& item);

    // ---------------- red-dot scans (owner 0: the role, else a partner id)
    static bool checkIsUpdateStrength(int64_t owner);
    static bool checkIsUpdateLev(int64_t owner);
    static bool checkIsUpdateXilian(int64_t owner);
    static bool checkIsUpdateStar(int64_t owner);
    static bool checkAllEquip(int64_t owner = 0);

    // ---------------- extremes over the role's worn items
    struct StrengthExtremes {
        int64_t highest = 0;
        int64_t lowest = 1000;
        GoodsVoPtr highItem;
        GoodsVoPtr lowItem;
    };
    static StrengthExtremes getMaxMinEquipStrengthLev();
    struct InlayExtremes {
        int64_t highest = 0;
        int64_t lowest = 1000;
        GoodsVoPtr highItem;
        GoodsVoPtr lowItem;
        int64_t highJewel = 0;
        int64_t lowJewel = 0;
    };
    static InlayExtremes getMaxMinInlayLev();

    // ---------------- item pickers
    static GoodsVoPtr getEquipVoByType(int64_t type);
    struct ItemPick {
        bool found = false;
        GoodsVoPtr item;
    };
    static ItemPick isGuideShengXing(int64_t leastItemLev);
    static ItemPick isRoleEquipUpToBreakUp();

    // ---------------- glow and names
    // "" when the item does not glow.
    static std::string getStrengthEffectName(const GoodsVo& item);
    struct EquipName {
        std::string name;
        engine::Color4B color;
    };
    // Without a prefix id and name the item's own active prefix is used.
    static EquipName getEquipNameByVo(const GoodsVoPtr& item,
                                      std::optional<int64_t> prefixId = std::nullopt,
                                      std::optional<std::string> prefixName = std::nullopt);
    static EquipName getEquipNameStrengthByVo(const GoodsVoPtr& item);
    static std::string getPrefixTypeName(int64_t type);
    static std::string getGongMingPrefixName(int64_t prefixId);
    static std::vector<int64_t> getTaoTypeList(int64_t type);

    // ---------------- jewels
    struct InlayNum {
        int64_t groove = 0;
        int64_t jewelLev = 0;
    };
    static InlayNum getInlayNumByVo(const GoodsVo& item);
    // The (material id, count) of a jewel's upgrade.
    static std::optional<std::pair<int64_t, int64_t>> calcJewelLevelUpNum(int64_t jewelId);
    // `jewel`: an inlaid entry with bid.
    static ForgeResult isJewelUpLev(const GoodsVo& item, const engine::Value& jewel);
    static bool isEquipJewelUpLev(const GoodsVo& item);
    static bool checkIsEquipList(const GoodsVo& item, std::string_view kind);
    static ForgeResult isInlayJewelByVo(const GoodsVo& item);

    // The feature links other features reach these rules through.
    static void fillLinks();
    // Sets the equipment feature's hook on these rules and the forge window, and the item cells'
    // strength glow; the boot calls it.
    static void setEquipHooks();
};

}  // namespace game
