/*
 * Serves chat faces from Biaoqing, by row number or by resource name, and bubble styles from
 * FriendZoneSayBorder. Message text passes through replaceChatFaceTags, which swaps face tags for
 * image markup; the size and skeleton helpers work on such an image's source name. Bubble lookups
 * go through sayBorder, where an absent style gives nil and each caller picks its own fallback.
 */
#include "config/chat_face_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

Value faces() {
    return base::Config::get("Biaoqing");
}

// Code points of a UTF-8 text (continuation bytes are not counted).
size_t codePoints(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

int64_t chatFaceCount() {
    return faces().size();
}

int64_t chatFaceLimit(int64_t vipLev, int64_t vipFaceMinLev) {
    const int64_t count = chatFaceCount();
    return vipLev >= vipFaceMinLev ? count : std::min(kChatFaceFirstPage, count);
}

std::string chatFaceFile(int64_t face) {
    if (face < 1) return {};
    return faces()[face]["file"].toText();
}

std::string replaceChatFaceTags(const std::string& text) {
    const int64_t count = chatFaceCount();
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // The look-behind reads the source text, not the output built so far.
        if (c != '#' || (i > 0 && text[i - 1] == '=')) {
            out += c;
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        const std::string digits = text.substr(i + 1, end - i - 1);
        int64_t face = 0;
        // Longer runs than any face count are text; this also keeps the number in range.
        if (!digits.empty() && digits.size() <= 9) face = std::stoll(digits);
        // The number decides, not its spelling, so "#007" shows face 7.
        const std::string file = face >= 1 && face <= count ? chatFaceFile(face) : std::string();
        if (file.empty()) {
            // The whole run is copied, so with 50 faces "#123" stays text and is not read as face
            // 12 followed by a 3. A lone "#" is copied as one character, which keeps the loop
            // moving.
            out.append(text, i, end - i);
        } else {
            out += "<img src='" + file + "'/>";
        }
        i = end;
    }
    return out;
}

FaceSize chatFaceSpineSize(const std::string& file) {
    const Value rows = faces();
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        if (row["file"].textRef() == file)
            return FaceSize{row["width"].toInt(50), row["heigh"].toInt(50)};
    }
    return FaceSize{};
}

bool isSkeletonFaceSource(const std::string& src) {
    // The ending outranks the letters: "HE.png" is a plain image, while "H30" is a skeleton. The
    // length test comes first because size() - 4 would wrap for shorter names.
    if (src.size() >= 4 && src.compare(src.size() - 4, 4, ".png") == 0) return false;
    return src.find_first_of("RHE") != std::string::npos;
}

Value sayBorder(int64_t borderBid) {
    if (borderBid <= 0) return Value();
    const Value& record = base::Config::get("FriendZoneSayBorder")[borderBid];
    return record.isTable() ? record : Value();
}

std::string chatBubbleBackground(int64_t borderBid, bool ownMessage) {
    if (borderBid <= 0) return ownMessage ? "bg_chat1" : "bg_chat2";
    const std::string res = sayBorder(borderBid)["res_id"].toText();
    return res.empty() ? "bg_chat1" : res;
}

std::string battleBubbleBackground(int64_t borderBid) {
    return sayBorder(borderBid)["combat_res_id"].toText();
}

BubbleAdorn bubbleAdorn(const std::string& image) {
    if (image.empty()) return BubbleAdorn::None;
    // Counts characters, not bytes, so a single Chinese character of three bytes is still Hidden.
    return codePoints(image) == 1 ? BubbleAdorn::Hidden : BubbleAdorn::Shown;
}

Value sayBorderForCostItem(int64_t itemId) {
    Value found;
    int64_t foundBid = 0;
    base::Config::get("FriendZoneSayBorder").forEach([&](const Key& k, const Value& v) {
        // A style without a cost compares as -1 and so matches no positive item id.
        if (!v.isTable() || v["cost"][1].toInt(-1) != itemId) return;
        const int64_t bid = k.isInt() ? k.asInt() : v["bid"].toInt();
        // Keeping the lowest bid makes the result independent of the order in which the table is
        // walked, as long as bids are distinct.
        if (found.isNil() || bid < foundBid) {
            found = v;
            foundBid = bid;
        }
    });
    return found;
}

}  // namespace config
