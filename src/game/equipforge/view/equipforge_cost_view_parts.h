#pragma once

// What the cost strip's modules share: the rules and senders of the forge and equipment
// controllers as the strip asks them, and the small helpers every row uses.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "common/goods_vo.h"
#include "engine/core/value.h"

namespace game::forge_cost {

// Asset codes and the items that stand for an asset in a cell.
inline constexpr int64_t kGold = 1, kCoin = 2, kCoupon = 3, kArtifactPoint = 37;
inline constexpr int64_t kCoinItem = 36090, kCouponItem = 36091, kArtifactPointItem = 36114;
// Palette entries.
inline constexpr int64_t kWhite = 302, kRed = 311, kGreen = 310, kPriceColour = 301,
                         kGoldColour = 309, kButtonColour = 304;

// A next-step lookup of the forge rules: the preview copy when there is a next step, else the
// state that answered.
struct Step {
    common::GoodsVoPtr next;
    std::string state;
    bool ok() const { return next != nullptr; }
};
Step nextStrength(const common::GoodsVoPtr& vo);
Step nextLevel(const common::GoodsVoPtr& vo);
Step nextPartnerStrength(const common::GoodsVoPtr& vo);
Step nextQuality(const common::GoodsVoPtr& vo);
struct StarState {
    int64_t stage = 0;
    int64_t grid = 0;
    std::string state;
};
StarState starState(const common::GoodsVoPtr& vo);
// The strengthen level after levelling `vo` up into `next` without the inherit charm.
int64_t intensifyLevAfterLevUp(const common::GoodsVoPtr& vo, const common::GoodsVoPtr& next);

bool isFullLev(const std::string& state);
bool isLevLimit(const std::string& state);
bool isLevDown(const std::string& state);

// Tab keys.
const char* tabStrengthen();
const char* tabUpdateLev();
const char* tabRecast();
const char* tabQuality();
const char* tabStar();
const char* tabResonance();
const char* tabBreach();
const char* tabArtifactBreach();
const char* tabArtifactUpdateLev();
const char* tabArtifactStrength();
const char* tabArtifactExtends();
const char* tabArtifactResolve();

// The item-level floor of a tab (IntensifyConst "<key>_srv") with the operation's word.
std::optional<std::pair<int64_t, const char*>> levelFloor(const std::string& tab);

// Events.
const char* evtChangeStone();
const char* evtUseJicheng();
const char* evtLevStrength();
const char* evtGoldQuote();
const char* evtPriceQuote();

// The forge window on a tab and item.
void openForge(const std::string& tab, int64_t itemId);
// The kept materials of the forge controller.
engine::Value forgeKeptMaterials();

// Requests. `state` 1 lets the server buy what is short, 0 buys nothing.
void sendStrength(int64_t bag, int64_t id, int64_t charm, int64_t stone, int64_t count,
                  int64_t state);
void sendLevelUp(int64_t bag, int64_t id, int64_t flag, int64_t state);
void sendSaveRecast(int64_t bag, int64_t id);
void sendRecast(int64_t bag, int64_t id, int64_t state);
void sendLianshen(int64_t bag, int64_t id);
void sendStar(int64_t id);
void sendResonance(int64_t id, int64_t stoneBid);
void sendSaveResonance(int64_t id);
void sendBreach(int64_t bag, int64_t id);
void sendArtifactAdvance(int64_t bag, int64_t id);
void sendInherit(int64_t bag1, int64_t id1, int64_t bag2, int64_t id2);
void sendResolve(int64_t bag, int64_t id);
// The quote requests: the ticket their answer's event carries, nothing when not sent.
std::optional<uint64_t> sendGoldQuote(const std::string& tab, int64_t id);
std::optional<uint64_t> sendPriceQuote(const engine::Value& ids);

// The pickers.
using StoneChosen = std::function<void(const engine::Value& stone, int64_t count, int64_t rate)>;
void showLuckyStonePicker(int64_t luckyBid, StoneChosen onChosen);
using ResonanceChosen = std::function<void(const engine::Value& row)>;
void showResonancePicker(const common::GoodsVoPtr& vo, ResonanceChosen onChosen);

// ---- small helpers
engine::Value record(std::initializer_list<std::pair<const char*, engine::Value>> fields);
engine::Value itemRow(int64_t bid);
int64_t roleNumber(const char* field);
// The role's balance of an asset code (CodeToAssets names the field); 0 without one.
int64_t roleAsset(int64_t code);
int64_t itemLev(const common::GoodsVoPtr& vo);
int64_t itemType(const common::GoodsVoPtr& vo);
// The colour of palette index as rich-text colour text.
std::string colourText(int64_t index);
// The name colour of an item's quality (quality 1 without a row), as colour text.
std::string qualityColourText(int64_t bid);
std::string itemName(int64_t bid);
// floor(level / 10) × 10.
int64_t band(int64_t level);
// A number read from a design value that may be text ("36031") or empty ("").
int64_t designNumber(const engine::Value& v);

}  // namespace game::forge_cost
