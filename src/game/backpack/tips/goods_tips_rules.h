#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

// The item questions the tips ask of the bags, the design tables and the events: owned counts,
// instance records, the event-bound potions and the gates of the use button.
namespace game::goods_tips_rules {

// A call into a feature not built yet (nil until its owner fills it).
engine::Value link(const char* name, std::vector<engine::Value> args = {});

// An owned item instance: a wrapped GoodsVo, or a record with an id above 0.
bool isInstance(const engine::Value& vo);

// The events during which an event-bound timed potion stays valid; nothing for other items.
std::optional<std::vector<int64_t>> potionEvents(int64_t bid);
// Whether any of the events is running (state record exists, before its end).
bool anyEventRunning(const std::vector<int64_t>& events);
// Whether the timed event is open (its state code is 1).
bool eventOpen(int64_t eventId);
// Whether a main-screen activity icon exists.
bool hasActivityIcon(const char* name);

// The count the header shows from the bags: the bag the item's kind lives in.
int64_t ownedCount(int64_t bid, int64_t type);
int64_t mainBagCount(int64_t bid);
// The main bag's instance of an item id, nil when there is none.
engine::Value mainBagItem(int64_t id);

// The description of a "market" item with a market value filled in.
std::string marketDesc(const engine::Value& row, int64_t value);
void askMarketValue(int64_t bid);
// The bag code of the partner artifacts.
int64_t partnerArtifactBag();
// Asks the server to discard a main-bag item.
void discard(int64_t id);
// The count dialog of a weapon material's decompose ("分 解"); 0 is refused with a toast.
void openDecomposeCount(const engine::Value& goodsVo, bool isRole, const engine::Value& targetVo);
// The description of a rune at its level: the skill of its level's effect; "" without one.
std::string runeDesc(int64_t bid, int64_t lev);
// A skill description with its placeholders filled by the skill service (`extra` after the
// text: colour, size); the design text as it stands while that service is absent.
std::string analyzeDesc(const std::string& desc, std::vector<engine::Value> extra = {});

// The use gates of the use button: exchange items while their event runs, "jubaopen" items
// where the device allows, limited-time pills while their event runs, transformation cards
// while the player holds one.
bool useGatesPass(const engine::Value& vo);
// A transformation card's counts: (first, unbound, bound) as the card model gives them.
std::vector<int64_t> cardNum(int64_t bid);

}  // namespace game::goods_tips_rules
