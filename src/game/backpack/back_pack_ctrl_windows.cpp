/*
 * Opens the bag's dialogs and tips on behalf of other features, without touching the controller's
 * bag store or any other member state. Item tips, shortage windows, the name prompt and the
 * quick-use popup are driven directly, while role equipment tips are reached through feature
 * links. Tips handed out by openTipsByBid can be passed back to openHeldGoodsSource, which finds
 * out again which of the two kinds it was given.
 */
#include "game/backpack/back_pack_ctrl.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_goods_type.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "game/backpack/tips/assets_less_view.h"
#include "game/backpack/tips/goods_less_view.h"
#include "game/backpack/tips/goods_rename_card.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/ui/shortcut_alert.h"

namespace game {

void BackPackCtrl::showAssetsLess(int64_t assetCode, const engine::Node* opener) {
    AssetsLessView::show(assetCode, opener);
}

std::shared_ptr<GoodsLessView> BackPackCtrl::showGoodsLess(
    const engine::Value& items, const engine::Value& price, const std::string& assetKey,
    std::function<void()> onConfirm, const std::string& remindKey, int64_t dayPrice,
    const engine::Value& extraCosts) {
    return GoodsLessView::show(items, price, assetKey, std::move(onConfirm), remindKey, dayPrice,
                               extraCosts);
}

common::DayPayment BackPackCtrl::shortagePayment(const std::string& assetKey, int64_t dayPrice,
                                                 const engine::Value& extraCosts) {
    return GoodsLessView::payment(assetKey, dayPrice, extraCosts);
}

void BackPackCtrl::openNamePrompt(const std::string& title, const std::string& placeHolder,
                                  NamePromptConfirm onConfirm) {
    auto card = std::make_shared<GoodsRenameCard>();
    // The card is opened before its widgets are touched, and each widget is checked because it may
    // be absent. Without a confirm button the prompt still shows, but `onConfirm` can never run.
    card->open();
    if (card->title) card->title->setString(title);
    if (card->edit_box) {
        card->edit_box->setPlaceHolder(placeHolder);
        card->edit_box->setMaxLength(GoodsRenameCard::kMaxNameLength);
    }
    if (card->tips_label) card->tips_label->setVisible(false);
    if (card->tips_btn) card->tips_btn->setVisible(false);
    if (!card->rename_btn) return;
    // The listener lives in a button the card holds, so it keeps the card weakly; a strong
    // reference would keep both alive.
    const std::weak_ptr<GoodsRenameCard> weakCard = card;
    card->rename_btn->addTouchEventListener(
        [weakCard, onConfirm = std::move(onConfirm)](engine::Button*,
                                                     common::CustomButton::TouchType t) {
            // A tap reports several touch phases, and acting on the last one alone runs the
            // confirm once per tap.
            if (t != common::CustomButton::TouchType::ENDED) return;
            const auto c = weakCard.lock();
            if (!c || !onConfirm) return;
            // Confirming does not close the prompt. The caller decides by running the closer, so
            // it can refuse a name and leave the card open. A closer run after the card is gone
            // does nothing.
            onConfirm(c->confirmed_text, [weakCard] {
                if (const auto open = weakCard.lock()) open->close();
            });
        });
}

void BackPackCtrl::openGoodsSource(int64_t bid) {
    const auto tips = GoodsTips::New();
    tips->setDataByBid(bid, 1);
    if (tips->isOpen()) tips->openGoodsSource();
}

// The result is the window itself for item tips, or whatever the equipment link returned. It is
// empty when the item tips did not open, so callers must test it.
engine::Value BackPackCtrl::openTipsByBid(int64_t bid) {
    if (common::CommonGoodsType::isRoleEquip(bid)) {
        return base::FeatureLinks::call("RoleEquipTips.openByBid", {engine::Value(bid)});
    }
    const auto tips = GoodsTips::New();
    tips->setDataByBid(bid);
    return tips->isOpen() ? engine::Value::object(tips) : engine::Value();
}

void BackPackCtrl::openHeldGoodsSource(const engine::Value& tips) {
    // The conversion yields null for anything but item tips, and such a value is handed to the
    // equipment tips.
    if (const auto held = tips.toObject<GoodsTips>()) {
        held->openGoodsSource();
        return;
    }
    base::FeatureLinks::call("RoleEquipTips.openGoodsSource", {tips});
}

void BackPackCtrl::updateEquipTipsDurable(const engine::Value& durable) {
    base::FeatureLinks::call("RoleEquipTips.updateDurable", {durable});
}

void BackPackCtrl::openGoodsTips(const engine::Value& vo, bool isTabBar, bool isRole,
                                 const engine::Value& roleVo) {
    GoodsTips::New()->setDataVo(vo, isTabBar, isRole, roleVo);
}

void BackPackCtrl::showShortcutAlert(const engine::Value& offer) {
    ShortcutAlert::getInstance().show(offer);
}

void BackPackCtrl::hideShortcutAlert() {
    // The instance is asked for only if one exists, so hiding does not create a popup that was
    // never shown.
    if (ShortcutAlert::hasInstance() && ShortcutAlert::getInstance().isOpen())
        ShortcutAlert::getInstance().hide(true);
}

}  // namespace game
