/*
 * Gathers the helpers the shop screens share for naming goods, reading holdings, leading to
 * sources and wiring taps. A code can mean an item or an asset, and the config tables decide
 * which: goodsName tries the item table first, while holding tries the asset key first.
 */
#include "game/action/shop/shop_view_tool.h"

#include "common/asset_checks.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"

namespace game::shop_view {

using TouchType = engine::Widget::TouchEventType;

void showTipsWithSources(int64_t bid) {
    common::TipsHelp::showGoodsTips(bid);
    // Read after showGoodsTips, so the sources attach to the tips just shown; nil means there are
    // none to attach to.
    const engine::Value tips = common::TipsHelp::tips();
    if (!tips.isNil()) BackPackCtrl::openHeldGoodsSource(tips);
}

void getMoreOf(int64_t assetCode) {
    if (assetCode == ChongZhiConst::YUANBAO) {
        auto& events = services::GlobalEvent::getInstance();
        // The close request goes out before the recharge request, so it is not aimed at the window
        // about to open.
        events.Fire(common::CommonBackground::CloseOtherPanel);
        events.Fire(ChongzhiEvent::OPENVIEW, {engine::Value(ChongZhiConst::YUANBAO)});
        return;
    }
    BackPackCtrl::showAssetsLess(assetCode);
}

bool isAssetCode(int64_t code) {
    return !config::EnumsTables::assetKey(code).empty();
}

GoodsName goodsName(int64_t bid, int64_t assetPalette) {
    GoodsName out;
    const engine::Value item = config::ItemTable::get(bid);
    // An item row wins, and isAsset then stays false even if the code also has an asset key. The
    // palette argument matters only without a row.
    if (item.isTable()) {
        const int64_t quality = item["quality"].toInt(0);
        out.name = item["name"].toText();
        out.colour = config::ConfigColor::qualityColorStr(quality);
        out.colour4 = config::ConfigColor::quality4BColor(quality);
        return out;
    }
    out.isAsset = isAssetCode(bid);
    out.name = config::EnumsTables::assetName(bid);
    out.colour = common::tranformC3bTostr(assetPalette);
    out.colour4 = config::ConfigColor::color4(assetPalette);
    return out;
}

int64_t holding(int64_t code) {
    const std::string field = config::EnumsTables::assetKey(code);
    if (!field.empty()) {
        const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
        // Before a role record exists the holding reads as 0 rather than failing.
        return role ? role->record()[field].toInt(0) : 0;
    }
    return BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(code);
}

// The listener owns fn for as long as it is set, so whatever fn captures lives that long too.
// Other touch phases are ignored.
void onEnded(common::CustomButton& btn, std::function<void()> fn) {
    btn.addTouchEventListener([fn = std::move(fn)](engine::Button*, TouchType t) {
        if (t == TouchType::ENDED) fn();
    });
}

void onEnded(engine::Widget& widget, std::function<void()> fn) {
    widget.addTouchEventListener([fn = std::move(fn)](engine::Widget*, TouchType t) {
        if (t == TouchType::ENDED) fn();
    });
}

int pagesFor(int64_t count, int perPage) {
    if (count <= 0 || perPage <= 0) return 1;
    // Rounds up without a spare page: at 8 per page, 8 entries give 7 / 8 + 1 = 1 and 9 give 8 / 8
    // + 1 = 2.
    return static_cast<int>((count - 1) / perPage + 1);
}

}  // namespace game::shop_view
