#include "game/backpack/backpack_modules.h"

#include "base/base_controller.h"
#include "base/feature_links.h"
#include "engine/core/value.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/source_links.h"
#include "game/backpack/tips/gift_choose_view.h"
#include "game/backpack/tips/goods_tips.h"

namespace game {

namespace {

// The item dialogs that other modules open by name.
engine::Value defineItemDialogs() {
    base::FeatureLinks::fill("GiftChooseView.show", [](const std::vector<engine::Value>& a) {
        const auto at = [&a](size_t i) { return i < a.size() ? a[i] : engine::Value(); };
        GiftChooseView::show(at(0).toInt(), at(1).toInt(), at(2), at(3));
        return engine::Value();
    });
    return {};
}

}  // namespace

std::vector<base::ModuleEntry> backpackModules() {
    return {{"game/backpack/back_pack_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(BackPackCtrl);
                 return engine::Value();
             }},
            {"game/backpack/source_calculate", defineSourceModule},
            {"game/backpack/tips/item_dialogs", defineItemDialogs},
            {"game/backpack/tips/goods_tips", [] {
                 GoodsTips::fillLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
