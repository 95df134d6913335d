// The forge's rules and window as the equipment feature and the item cells below reach them.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/goods_item.h"
#include "game/equip/equip_ctrl.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_ctrl.h"

namespace game {

namespace {

// Stateless adapter through which the equipment feature reaches the forge: each call passes
// straight to EquipForgeCalculate or to the forge controller. The yes-or-no checks keep just ok()
// of the result, so a caller cannot learn why a check failed.
class ForgeRules final : public EquipForgeRules {
  public:
    bool isAssetsEnoughLev(const common::GoodsVo& item) const override {
        return EquipForgeCalculate::isAssetsEnoughLev(item).ok();
    }
    bool isAssetsEnoughStrength(const common::GoodsVo& item) const override {
        return EquipForgeCalculate::isAssetsEnoughStrength(item).ok();
    }
    bool canWash(const common::GoodsVo& item) const override {
        // Both checks must pass, and the asset check runs only once the first one has succeeded.
        return EquipForgeCalculate::isEquipForgeChongzhi(item).ok() &&
               EquipForgeCalculate::isAssetsEnoughChongzhi(item).ok();
    }
    int64_t countEquipPower(const common::GoodsVo& item) const override {
        return EquipForgeCalculate::countEquipPower(item);
    }
    double getEquipRealBaseAttrs(const common::GoodsVo& item,
                                 const std::string& key) const override {
        return EquipForgeCalculate::getEquipRealBaseAttrs(item, key);
    }
    double countEquipQualityAttr(const common::GoodsVo& item,
                                 const std::string& key) const override {
        return EquipForgeCalculate::countEquipQualityAttr(item, key);
    }
    void openPanelByName(std::optional<std::string> tab, std::optional<int64_t> itemId) override {
        // The controller is fetched at call time, not when the adapter is built, because the hooks
        // are set before any controller's set-up.
        EquipForgeCtrl::getInstance().openPanelByName(std::move(tab), itemId);
    }
};

}  // namespace

void EquipForgeCalculate::setEquipHooks() {
    // self(): the boot sets the hook before any controller's set-up.
    EquipCtrl::self().setForgeRules(std::make_unique<ForgeRules>());
    // The lambda captures nothing and works the effect name out from the item it is given on each
    // call.
    common::GoodsItem::setStrengthEffect(
        [](const common::GoodsVo& item) { return getStrengthEffectName(item); });
}

}  // namespace game
