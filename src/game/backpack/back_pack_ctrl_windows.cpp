#include "game/backpack/back_pack_ctrl.h"

#include "game/backpack/tips/assets_less_view.h"
#include "game/backpack/tips/goods_less_view.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/ui/shortcut_alert.h"

namespace game {

void BackPackCtrl::showAssetsLess(int64_t assetCode) {
    AssetsLessView::show(assetCode);
}

std::shared_ptr<GoodsLessView> BackPackCtrl::showGoodsLess(const engine::Value& items,
                                                           const engine::Value& price,
                                                           const std::string& assetKey,
                                                           std::function<void()> onConfirm,
                                                           const std::string& remindKey,
                                                           const engine::Value& extraCosts) {
    return GoodsLessView::show(items, price, assetKey, std::move(onConfirm), remindKey, extraCosts);
}

void BackPackCtrl::openGoodsSource(int64_t bid) {
    const auto tips = GoodsTips::New();
    tips->setDataByBid(bid, 1);
    if (tips->isOpen()) tips->openGoodsSource();
}

void BackPackCtrl::openGoodsTips(const engine::Value& vo, bool isTabBar, bool isRole,
                                 const engine::Value& roleVo) {
    GoodsTips::New()->setDataVo(vo, isTabBar, isRole, roleVo);
}

void BackPackCtrl::hideShortcutAlert() {
    if (ShortcutAlert::hasInstance() && ShortcutAlert::getInstance().isOpen())
        ShortcutAlert::getInstance().hide(true);
}

}  // namespace game
