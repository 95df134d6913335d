#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/value.h"

namespace common {
class CustomButton;
}

namespace game {

// What the use and sale flow needs of the item tips that started it. The tips fill it with
// callbacks that hold the tips weakly: a confirm dialog may use the item after the tips closed,
// and then the buttons read as nullptr and `close` does nothing. An empty callback reads as
// "the tips have no such operation".
struct GoodsUseHost {
    // Closes the tips; closing twice does nothing.
    std::function<void()> close;
    // The tips' own `is_role` and `roleVo` at the time of the touch.
    bool is_role = true;
    engine::Value roleVo;
    // The tips' use and sell buttons while the tips still hold them, else nullptr.
    std::function<std::shared_ptr<common::CustomButton>()> useButton;
    std::function<std::shared_ptr<common::CustomButton>()> sellButton;
};

// The item use dispatch and the use and sale steps of the item tips' buttons. `goodsVo` is the
// item the tips show (a wrapped GoodsVo or a plain record with id, bid, quantity, ctime),
// `isRole` whether the use targets the own role, `targetVo` the role record or the partner the
// item is used on.
class GoodsUse {
  public:
    // The "使用" button: runs the kind of the item's client effect, or the default use path for
    // an item without one (or with a kind this client does not know).
    static void useGoodsFunc(const engine::Value& goodsVo, bool isRole,
                             const engine::Value& targetVo, const GoodsUseHost& host);
    // The default use path: gift-pack time and cost checks, the two special item groups, then
    // useGoods.
    static void useDefault(const engine::Value& goodsVo, bool isRole, const engine::Value& targetVo,
                           const GoodsUseHost& host);
    // The count dialog for a stack of a batch-usable item, otherwise useGoodsNext; true when
    // the use request went out now.
    static bool useGoods(const engine::Value& goodsVo, bool isRole, const engine::Value& targetVo,
                         const GoodsUseHost& host);
    // Sends the use request for one item and locks the use button for a moment.
    static void useGoodsNext(const engine::Value& goodsVo, bool isRole,
                             const engine::Value& targetVo, const GoodsUseHost& host);
    // The "出售" button for one item: sends the sale request and locks the sell button.
    static void requestSellGoods(const engine::Value& goodsVo, bool isRole,
                                 const engine::Value& targetVo, const GoodsUseHost& host);

    // Whether the text names a use kind of the dispatch.
    static bool isKnownKind(const std::string& kind);

    // The item use code of a batch-usable item (a stack opens the count dialog).
    static constexpr int64_t kBatchUseCode = 3;
    // How long the use and sell buttons stay locked after a request.
    static constexpr double kButtonLockSeconds = 0.2;
};

}  // namespace game
