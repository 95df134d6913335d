#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "common/goods_vo.h"
#include "engine/core/value.h"

namespace game {

// The answer of an equipment rule: the value `true` (ok), a plain `false`, or a result code of
// EquipCalculate_const with a detail (a text image name, the first missing material's base id,
// the level to reach; nil where nothing more is said). Previews carry the copy with the step
// applied; it is never stored in a bag.
struct EquipResult {
    bool ok = false;
    int64_t code = 0;  // 0 for ok and for a plain false
    engine::Value detail;
    common::GoodsVoPtr vo;

    // As the event payload: true, false or the code.
    engine::Value value() const;
    bool isCode(int64_t c) const { return !ok && code == c; }

    static EquipResult yes(common::GoodsVoPtr preview = nullptr);
    static EquipResult no();
    static EquipResult fail(int64_t code, engine::Value detail = {});
};

// The equipment rules: previews of one step, whether it can be taken now and what it lacks,
// the red-dot scans over one owner's worn items (0 the role, else a partner id), the compose
// and decompose scans and the guide's questions. Checks never show text; the screens turn their
// codes into toasts and dialogs. Static functions only.
class EquipCalculate {
  public:
    EquipCalculate() = delete;

    // ---- careers and opening levels
    // The value of `map` under the longest decimal prefix of `career` that is a key; nil when
    // none is.
    static engine::Value careerCompatible(int64_t career, const engine::Value& map);
    // The career of the item's owner: the role's for hero_bid 0, else the partner's base record's
    // (the role's when the partner is unknown).
    static int64_t ownerCareer(const common::GoodsVo& item);
    static bool isOpenTabByLev(std::string_view tab);
    // (reached, the smallest `val` above 1 of all EqmMiscConstant rows).
    static std::pair<bool, double> isUpToOpenEquipLev();
    // The strengthen level as shown within the item's band: 0 for none, else lev + 30 - itemLev.
    static int64_t transformIntensifyLev(int64_t itemLevel, int64_t strengthenLevel);
    static bool isEnoughQuality(const common::GoodsVoPtr& item);
    // Whether the older slot list shows the item on that tab.
    static bool checkIsEquipList(const common::GoodsVoPtr& item, std::string_view tab);

    // ---- level-up, strengthen, refine
    static EquipResult getEquipNextLevVo(const common::GoodsVoPtr& item);
    static EquipResult getEquipNextStrengthVo(const common::GoodsVoPtr& item);
    static bool isHasNextStrength(const common::GoodsVoPtr& item);
    static EquipResult getEquipRefineVo(const common::GoodsVoPtr& item);
    // Fire CHECK_EQUIP_UPDAT (tab STRENGTHEN, STRENGTHEN, REFINE) once with their answer.
    static EquipResult isUpdateLevByVo(const common::GoodsVoPtr& item);
    static EquipResult isUpdateStrengthByVo(const common::GoodsVoPtr& item);
    static EquipResult isUpdateRefineByVo(const common::GoodsVoPtr& item);
    // Cost checks; fire nothing. The level-up and refine ones take the preview.
    static EquipResult isAssetsEnoughLev(const common::GoodsVoPtr& preview);
    static EquipResult isAssetsEnoughStrength(const common::GoodsVoPtr& item);
    static EquipResult isAssetsEnoughRefine(const common::GoodsVoPtr& preview);

    // ---- wash
    static EquipResult isUpdateXilianByVo(const common::GoodsVoPtr& item);
    static EquipResult isAssetsEnoughXilian(const common::GoodsVoPtr& item);

    // ---- lianshen
    // (highest band key, lowest band key) of EqmGradeLimitLev.
    static std::pair<int64_t, int64_t> getQualityLimitLev();
    static EquipResult isEnoughLianshenLev(const common::GoodsVoPtr& item);
    static EquipResult getEquipNextQualityVo(const common::GoodsVoPtr& item);
    static EquipResult isAssetsEnoughLianshen(const common::GoodsVoPtr& preview);
    // Fires CHECK_EQUIP_UPDAT(QUALITY, id, whether the answer is true).
    static EquipResult isUpdateEquipLianshen(const common::GoodsVoPtr& item);

    // ---- jewels
    struct InlayNum {
        int64_t groove = 0;    // sockets
        int64_t jewelLev = 0;  // highest jewel level allowed
    };
    static InlayNum getInlayNumByVo(const common::GoodsVoPtr& item);
    // The item level at which socket `pos` opens; 99999 when no row has exactly pos sockets.
    static int64_t getInlayOpenLevByPos(int64_t pos);
    // Fires CHECK_EQUIP_UPDAT(INLAY, id, answer).
    static bool isInlayJewelByVo(const common::GoodsVoPtr& item);
    static bool isEquipJewelUpLev(const common::GoodsVoPtr& item);
    // true, or false with "less_matrial" or "lev_limit" as detail. `jewel` is an entry of the
    // item's jewel list ({bid, pos}).
    static EquipResult isJewelUpLev(const common::GoodsVoPtr& item, const engine::Value& jewel);
    struct JewelLevelUp {
        int64_t material = 0;
        int64_t count = 0;
        std::optional<int64_t> next;  // the next jewel, known when a recipe makes this one
    };
    static std::optional<JewelLevelUp> calcJewelLevelUpNum(int64_t jewelBid);

    // ---- scans over one owner's worn items; each fires CHECK_TABBAR_STATUS once
    static bool checkIsUpdateLev(int64_t owner);
    static bool checkIsUpdateStrength(int64_t owner);
    static bool checkIsUpdateLevOrStrength(int64_t owner);
    static bool checkIsUpdateRefine(int64_t owner);
    static bool checkIsInlayJewel(int64_t owner);
    static bool checkIsUpdateLianshen(int64_t owner);
    // Always false; the forge's scan lights the forge's red dot.
    static bool checkAllEquip(int64_t owner = 0);

    // ---- main-bag scans; they replace EquipFuseCompose's composite_list and decompose_list
    static bool isCompositeOK();
    static bool isDecomposeOK();

    // ---- the guide's questions over the role's worn items (rings skipped)
    static bool isGuideEquipUpdateLev(int64_t minRoleLev);
    static bool isGuideEquipStrength(int64_t minItemLev);
    static bool isGuideEquipInlay(int64_t minItemLev);
    static bool isGuideInlayJewel();
    static bool isGuideXilian();
    static bool isGuideLianshen();

    // ---- formation partners: (found, partner id, item id); the last position found wins
    struct PartnerFind {
        bool found = false;
        int64_t heroBid = 0;
        int64_t itemId = 0;
    };
    static PartnerFind isFormPartnerInlay(int64_t minLev);
    static PartnerFind isFormPartnerXiLian(int64_t minLev);

    // ---- partner tabs: a partner record (lev) and one of its worn items
    static bool checkHeroEqmLevUp(const engine::Value& partner, const common::GoodsVoPtr& item);
    static bool checkHeroEqmLevUp2(const engine::Value& partner, const common::GoodsVoPtr& item);
    static bool checkHeroEqmXilian(const engine::Value& partner, const common::GoodsVoPtr& item);
    static bool checkHeroEqmXiangqian(const engine::Value& partner, const common::GoodsVoPtr& item);
    static bool checkHeroEqmShengxing(const engine::Value& partner, const common::GoodsVoPtr& item);
};

}  // namespace game
