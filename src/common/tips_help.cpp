#include "common/tips_help.h"

#include "base/feature_links.h"
#include "engine/core/log.h"

namespace common {

namespace {

bool validId(int64_t id, const char* what) {
    if (id > 0) return true;
    engine::logError("TipsHelp: no %s tips for id %lld", what, static_cast<long long>(id));
    return false;
}

}  // namespace

void TipsHelp::open(const char* link, std::vector<engine::Value> args,
                    std::optional<engine::Vec2> point) {
    if (point) {
        args.emplace_back(point->x);
        args.emplace_back(point->y);
    }
    TipsHelp& self = getInstance();
    self.tips_ = base::FeatureLinks::call(link, args);
}

void TipsHelp::showGoodsTips(int64_t bid, std::optional<engine::Vec2> point) {
    if (!validId(bid, "item")) return;
    open("GoodsTips.openByBid", {engine::Value(bid)}, point);
}

void TipsHelp::showGoodsTipsByVo(const engine::Value& vo, std::optional<engine::Vec2> point) {
    if (vo.isNil()) {
        engine::logError("TipsHelp: no item record for tips");
        return;
    }
    open("GoodsTips.openByVo", {vo}, point);
}

void TipsHelp::showAssetsTips(int64_t code, std::optional<int64_t> count,
                              std::optional<engine::Vec2> point) {
    if (!validId(code, "asset")) return;
    open("AssetsTips.open", {engine::Value(code), count ? engine::Value(*count) : engine::Value()},
         point);
}

void TipsHelp::showCookItemTips(int64_t outBid, std::optional<engine::Vec2> point) {
    if (!validId(outBid, "dish")) return;
    open("CookTips.openItem", {engine::Value(outBid)}, point);
}

void TipsHelp::showCookTips(int64_t outBid, int64_t learnBid, int64_t kind,
                            std::optional<engine::Vec2> point) {
    if (!validId(outBid, "recipe")) return;
    open("CookTips.openRecipe",
         {engine::Value(outBid), engine::Value(learnBid), engine::Value(kind)}, point);
}

engine::Value TipsHelp::defineModule() {
    KESTRAVA_REGISTER_CONTROLLER(TipsHelp);
    return engine::Value();
}

}  // namespace common
