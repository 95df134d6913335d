#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/paid_requests.h"

namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class ScrollView;
}

namespace game::draws {

// A uniform number in [0, 1) for the whole turns of a spin.
double uniform01();
// A whole number from lo to hi, both included.
int64_t uniformInt(int64_t lo, int64_t hi);

// The whole turns of a spin: floor(r * (most - least) + least).
int64_t wholeTurns(int64_t least, int64_t most, double r);

// The lucky turntable's pointer: a clockwise rotation that ends over cell k + 1 (k the cell less
// one) after whole turns within the bounds.
double rotationToCell(int64_t sectors, int64_t least, int64_t most, int64_t k, double r);

// The gold wheel's digit ring, clockwise from the top: 0, 6, 2, 8, 4, 5, 1, 7, 3, 9 (1 and 6,
// 3 and 8 swap places). The sector of a digit.
int64_t digitSector(int64_t digit);
// The dial's rotation that puts the digit under the needle after w whole turns (counter-clockwise).
double digitRotation(int64_t w, int64_t digit);

// The anniversary disc: sector k mirrored (1 and 7, 2 and 6, 3 and 5 swap; others stay), and
// 360 * turns + 45 * mirror(k).
int64_t mirrorSector(int64_t k);
double discRotation(int64_t turns, int64_t k, int64_t pieces = 8);

// An angle brought into [0, 360).
double mod360(double degrees);

// A win line of the draw windows, the winner's name escaped:
// "<div><div fontcolor=..>name</div> 获得 <div fontcolor=..>prize*cnt</div></div>".
std::string winRecordLine(const std::string& name, int64_t bid, int64_t cnt);
// The win lines of a record list: the win line of each of the first n records (name, item_id,
// num), in labels reused by position (size 20, wrapped at the list's width less 40) and the rest
// hidden, stacked from the bottom up with the first on top, each as high as the larger of its
// height and 30; the list scrolls to its top.
void showWinLines(engine::ScrollView& list, std::vector<std::shared_ptr<common::RichLabel>>& lines,
                  const engine::Value& records, int64_t n);
// An item's (or currency's) shown name and colour text (palette 309 for a currency).
std::string prizeName(int64_t bid);
std::string prizeColor(int64_t bid);
bool isItem(int64_t bid);

// "活动剩余时间：<div fontcolor=..>time</div>" (palette `colour`), or "活动已结束" at 0 or less.
std::string remainText(int64_t seconds, int64_t colour = 310);

// A gold price confirmed with the "今日不再提示" box under `key`: pay runs at once when the box
// was ticked today, else from the confirming tap only (once), and only while `now` still quotes
// what the question showed (else `again` runs, to ask anew). A price that cannot be shown (0)
// asks nothing and pays nothing.
void askGold(const std::string& text, const std::string& key, const PaidRequests::Quote& shown,
             PaidRequests::Current now, std::function<void()> pay, std::function<void()> again = {},
             const std::string& confirmLabel = "确认");

// Runs fn on an ended touch of the button.
void onTap(const std::shared_ptr<common::CustomButton>& btn, std::function<void()> fn);

// A repeating one-second countdown on the node: tick(seconds left) now and once a second while
// it stays at or above 0, then tick(-1) once (at once when nothing is left); the node's earlier
// countdown stops. With `byClock`, `endOrSeconds` is the server time it ends at, read again from
// the server clock at every tick.
void runCountdown(const engine::NodePtr& node, int64_t endOrSeconds, bool byClock,
                  std::function<void(int64_t)> tick);

// An effect's end. `then` runs once: when the skeleton reports its animation complete, or
// `longest` seconds on `owner` at the latest, should no end come (a missing skeleton, an
// effect the queue dropped). Nothing runs once the owner is gone.
inline constexpr double kEffectLongest = 1;
// Plays at once on the parent (outside the queue) and removes the effect when it completes.
void playEffectThen(const std::string& name, double x, double y, const engine::NodePtr& parent,
                    std::function<void()> then, double scale = 1, double longest = kEffectLongest);
// Plays through the one-at-a-time effect queue, at once and in fights too.
void queueEffectThen(const std::string& name, double x, double y, const engine::NodePtr& parent,
                     std::function<void()> then, double longest = kEffectLongest);

// The count of an item in the main bag.
int64_t bagCount(int64_t bid);
// The role's gold (0 without a role record).
int64_t roleGold();

// The reward pop of the draw windows on a reward cell: its icon at 1.4 times its size shrinks to
// 0.7 of it in 0.15 s, then the effect E60510 plays once at the icon while the icon grows back in
// 0.2 s; `played` runs once the effect has played. A cell showing an id above 0 fires the flight
// to the bag at once, from the icon.
void rewardPop(common::AwardItem& cell, std::function<void()> played = {});
// Where a reward cell's icon stands on the screen: the flight to the bag starts there.
engine::Vec2 iconOnScreen(const common::AwardItem& cell);

}  // namespace game::draws
