#pragma once

#include "engine/core/value.h"

namespace game {

// The ways-to-obtain router: takes the player to one way of obtaining an item (a `SourceData`
// row): a shop, the market, a feature window, a walk to an NPC or a point, idle hunting, an
// event scene, or a toast saying why not. It keeps no state; the screens of features not built
// are reached through feature links "<Owner>.<operation>".
class SourceCalculate {
  public:
    // sourceId: key of SourceData (nothing happens without a row). gainFlag: read by
    // "partner_gain" only (1 = claim). itemBid: the item whose ways are shown (shops preselect
    // it). marketArg: handed on to the market window. closeAll: the close event is
    // CLOSE_OTHER_VIEW (nothing kept for re-opening) instead of CloseOtherPanel.
    static void clickLinkToFunc(const engine::Value& sourceId, const engine::Value& gainFlag = {},
                                const engine::Value& itemBid = {},
                                const engine::Value& marketArg = {}, bool closeAll = false);

    // Whether the regional function limit hides the way (its id is in
    // OPEN_LIMITFUNC_SOURCELIST while isPlatformLimitConditionOpen answers false): such ways
    // are listed nowhere.
    static bool isRegionHidden(const engine::Value& sourceId);
};

}  // namespace game
