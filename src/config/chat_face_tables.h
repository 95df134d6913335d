#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace config {

// ---- chat faces (Biaoqing: face n is row n)
int64_t chatFaceCount();
// The highest face number a player may send: every face from the VIP level `vipFaceMinLev` on,
// else the first page of 26 (never beyond the rows that exist).
int64_t chatFaceLimit(int64_t vipLev, int64_t vipFaceMinLev);
constexpr int64_t kChatFaceFirstPage = 26;
// The face's resource name; empty for a number without a row.
std::string chatFaceFile(int64_t face);
// Turns "#n" face tags into "<img src='file'/>" when the whole digit run is a face number; a "#"
// right after "=" (fontcolor=#00ff00) is never a tag, and any other digit run stays text.
std::string replaceChatFaceTags(const std::string& text);

struct FaceSize {
    int64_t width = 50;
    int64_t height = 50;
};
// The rich-text size of a face by its resource name; 50 by 50 for a name no row has.
FaceSize chatFaceSpineSize(const std::string& file);
// A rich-text image source drawn as a skeleton face: holds "R", "H" or "E" and is not a .png.
bool isSkeletonFaceSource(const std::string& src);

// ---- chat bubbles (FriendZoneSayBorder by bid)
engine::Value sayBorder(int64_t borderBid);
// Background of a chat message bubble: the style's res_id; "bg_chat1" for a style without a
// record; with no style "bg_chat1" for the own messages and "bg_chat2" for others'.
std::string chatBubbleBackground(int64_t borderBid, bool ownMessage);
// Background of a speech bubble over a fighter; empty means the default bubble.
std::string battleBubbleBackground(int64_t borderBid);
// A corner decoration: "" places none, a one-character text keeps the node hidden.
enum class BubbleAdorn { None, Hidden, Shown };
BubbleAdorn bubbleAdorn(const std::string& image);
// The style that the unlock item activates (lowest bid among equal items); nil when none.
engine::Value sayBorderForCostItem(int64_t itemId);

}  // namespace config
