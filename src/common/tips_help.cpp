/*
 * Turns tips requests into calls of named feature links and keeps what the link returns as the
 * current window. The show functions check their id or record first, so a refused request leaves
 * the stored window as it was. Accepted ones pass their own arguments to open(), which appends the
 * point and the opener and stores the result.
 */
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

// The appended arguments are found by position. An opener without a point still gets two nils
// before it, so an item call becomes {bid, nil, nil, opener} and the opener is at index 3 either
// way.
void TipsHelp::open(const char* link, std::vector<engine::Value> args,
                    std::optional<engine::Vec2> point, const engine::Node* opener) {
    if (point || opener) {
        args.push_back(point ? engine::Value(point->x) : engine::Value());
        args.push_back(point ? engine::Value(point->y) : engine::Value());
    }
    if (opener) {
        // shared_from_this() on a const node gives a pointer to const, hence the cast. The opener
        // must already be owned by a shared_ptr.
        args.push_back(engine::Value::object(
            std::const_pointer_cast<engine::Node>(opener->shared_from_this())));
    }
    TipsHelp& self = getInstance();
    self.tips_ = base::FeatureLinks::call(link, args);
}

engine::NodePtr TipsHelp::openerArg(const std::vector<engine::Value>& args, size_t index) {
    return index < args.size() ? args[index].toObject<engine::Node>() : nullptr;
}

void TipsHelp::showGoodsTips(int64_t bid, std::optional<engine::Vec2> point,
                             const engine::Node* opener) {
    if (!validId(bid, "item")) return;
    open("GoodsTips.openByBid", {engine::Value(bid)}, point, opener);
}

void TipsHelp::showGoodsTipsByVo(const engine::Value& vo, std::optional<engine::Vec2> point,
                                 const engine::Node* opener) {
    if (vo.isNil()) {
        engine::logError("TipsHelp: no item record for tips");
        return;
    }
    open("GoodsTips.openByVo", {vo}, point, opener);
}

void TipsHelp::showAssetsTips(int64_t code, std::optional<int64_t> count,
                              std::optional<engine::Vec2> point, const engine::Node* opener) {
    if (!validId(code, "asset")) return;
    // A missing count is passed as nil to hold its place: x and y stay at indexes 2 and 3, the
    // opener at 4.
    open("AssetsTips.open", {engine::Value(code), count ? engine::Value(*count) : engine::Value()},
         point, opener);
}

void TipsHelp::showCookItemTips(int64_t outBid, std::optional<engine::Vec2> point,
                                const engine::Node* opener) {
    if (!validId(outBid, "dish")) return;
    open("CookTips.openItem", {engine::Value(outBid)}, point, opener);
}

void TipsHelp::showCookTips(int64_t outBid, int64_t learnBid, int64_t kind,
                            std::optional<engine::Vec2> point, const engine::Node* opener) {
    if (!validId(outBid, "recipe")) return;
    open("CookTips.openRecipe",
         {engine::Value(outBid), engine::Value(learnBid), engine::Value(kind)}, point, opener);
}

engine::Value TipsHelp::defineModule() {
    KESTRAVA_REGISTER_CONTROLLER(TipsHelp);
    return engine::Value();
}

}  // namespace common
