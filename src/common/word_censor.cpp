/*
 * Masks listed words in text and rewrites chat codes as image tags. The word part splits words
 * into characters, stores them in a tree with one character per node, and walks the text along
 * that tree to find matches. The tag part scans for face codes, icon tags and asset tags, looks up
 * a picture for each and copies the text between them unchanged. The tree is built once with the
 * single instance and is only read by the masking, while the face functions keep no state between
 * calls.
 */
#include "common/word_censor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/module_helpers.h"
#include "common/path_tool.h"
#include "config/chat_face_tables.h"
#include "config/enums_tables.h"
#include "engine/core/log.h"
#include "engine/core/value.h"

namespace common {
namespace {

constexpr std::string_view kAssetsOpen = "<assets=";
constexpr std::string_view kIconOpen = "<icon=";
constexpr std::string_view kTagClose = "/>";

// A digit run longer than this is no face number (and cannot overflow).
constexpr size_t kMaxFaceDigits = 9;

using module_helpers::isDigit;

// Calls `onCode(start, end, face)` for each face code "#digits" in the text, left to right:
// `face` is the number when it names a face row, else 0. A "#" right after "=" is a colour.
template <typename F>
void scanFaceCodes(std::string_view text, F&& onCode) {
    const int64_t count = config::chatFaceCount();
    size_t i = 0;
    while (i < text.size()) {
        // In "=#5" the "#" is passed over and the 5 is then read as plain text.
        if (text[i] != '#' || (i > 0 && text[i - 1] == '=')) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        const size_t digits = end - i - 1;
        // A bare "#" moves on by one character only, so in "##3" the second "#" still starts face
        // code 3.
        if (digits == 0) {
            ++i;
            continue;
        }
        int64_t n = 0;
        // For a longer run n stays 0, so it is reported as a code that names no face, just like
        // "#0".
        if (digits <= kMaxFaceDigits) {
            for (size_t k = i + 1; k < end; ++k)
                n = n * 10 + (text[k] - '0');
        }
        onCode(i, end, n >= 1 && n <= count ? n : 0);
        i = end;
    }
}

// A whole number written as text; nothing for anything else.
std::optional<int64_t> assetCodeOf(std::string_view run) {
    // Text that is no number yields NaN, which the finite check below turns away.
    const double n = engine::Value(run).toNumber(std::numeric_limits<double>::quiet_NaN());
    // The floor test refuses values such as 3.5. The limit of 1e15 keeps to whole numbers a double
    // holds exactly and makes the cast below well defined.
    if (!std::isfinite(n) || n != std::floor(n) || std::fabs(n) > 1e15) return std::nullopt;
    return static_cast<int64_t>(n);
}

}  // namespace

WordCensor::TreeNode* WordCensor::TreeNode::getChild(const std::string& c) const {
    const auto it = data.find(c);
    return it == data.end() ? nullptr : it->second.get();
}

WordCensor::TreeNode& WordCensor::TreeNode::addChild(const std::string& c) {
    auto& slot = data[c];
    // Replaces a child already stored under c together with everything below it, so callers check
    // getChild first, as createRootNode does.
    slot = std::make_unique<TreeNode>(c, this);
    return *slot;
}

std::string WordCensor::TreeNode::getFullWord() const {
    std::vector<const TreeNode*> path;
    // Climbs from this node to the root, which gives the characters last to first; the loop below
    // joins them in reverse.
    for (const TreeNode* n = this; n != nullptr; n = n->parent)
        path.push_back(n);
    std::string word;
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        word += (*it)->value;
    return word;
}

bool WordCensor::TreeNode::isLeaf() {
    _isLeaf = data.empty();
    return _isLeaf;
}

WordCensor& WordCensor::getInstance() {
    static WordCensor instance;
    return instance;
}

// The tree is built from word_config, so word_config has to be declared before treeRoot: members
// are initialised in the order of their declaration, not of this list.
WordCensor::WordCensor()
    : word_config{"你妹啊", "你大爷啊", "我擦", "你sb啊", "傻逼", "顶你的肺啊", "2b青年", "两百五"},
      treeRoot(createRootNode(word_config)) {}

std::pair<std::vector<std::string>, size_t> WordCensor::stringToChars(std::string_view text) {
    std::vector<std::string> chars;
    size_t i = 0;
    while (i < text.size()) {
        // The first byte of a UTF-8 character tells its length: 228 lies in 224 to 239, so three
        // bytes are taken. A byte outside the ranges below is taken alone.
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t len = 1;
        if (lead >= 192 && lead <= 223) {
            len = 2;
        } else if (lead >= 224 && lead <= 239) {
            len = 3;
        } else if (lead >= 240 && lead <= 247) {
            len = 4;
        }
        // A character cut off at the end of the text yields the bytes that are left instead of
        // reading past them.
        len = std::min(len, text.size() - i);
        chars.emplace_back(text.substr(i, len));
        i += len;
    }
    return {std::move(chars), text.size()};
}

std::unique_ptr<WordCensor::TreeNode> WordCensor::createRootNode(
    const std::vector<std::string>& words) {
    auto root = std::make_unique<TreeNode>();
    for (const std::string& word : words) {
        TreeNode* node = root.get();
        for (const std::string& c : stringToChars(word).first) {
            // Words with the same beginning share nodes: "ab" and "abc" make one path a, b, c with
            // an end mark on both b and c.
            TreeNode* child = node->getChild(c);
            node = child != nullptr ? child : &node->addChild(c);
        }
        // An empty word adds no nodes and must not mark the root as the end of a word.
        if (node != root.get()) node->isEnd = true;
    }
    return root;
}

std::string WordCensor::getReplaceWord(size_t n) {
    return std::string(n, '*');
}

std::string WordCensor::replaceWordCensor(std::string_view text) const {
    std::string result(text);
    // The walk uses characters of the original text. Masking can shorten result, as a three-byte
    // character becomes one "*", and that must not move the positions used here.
    const std::vector<std::string> chars = stringToChars(text).first;

    // Every occurrence of the matched word, one "*" per character.
    const auto mask = [&result](const TreeNode& match) {
        const std::string word = match.getFullWord();
        const std::string stars = getReplaceWord(stringToChars(word).first.size());
        // The search goes on behind the inserted stars, so it ends even if a listed word itself
        // contains "*".
        for (size_t at = result.find(word); at != std::string::npos;
             at = result.find(word, at + stars.size()))
            result.replace(at, word.size(), stars);
    };

    const TreeNode* node = treeRoot.get();
    const TreeNode* match = nullptr;  // the longest whole word on the current path
    size_t matchEnd = 0;
    size_t lastFollowed = 0;
    size_t i = 0;
    while (i < chars.size()) {
        if (const TreeNode* child = node->getChild(chars[i])) {
            node = child;
            if (child->isEnd) {
                match = child;
                matchEnd = i;
            }
            lastFollowed = i;
            ++i;
            continue;
        }
        // With "ab" and "abcd" listed, the text "abcx" matches at b, follows c and breaks at x.
        // "ab" is masked and the walk goes back to c, since c belonged only to the longer word
        // that failed. The result is "**cx".
        if (match != nullptr) {
            mask(*match);
            i = matchEnd + 1;
        } else if (node != treeRoot.get()) {
            // The breaking character may begin a word of its own.
            i = lastFollowed + 1;
        } else {
            ++i;
        }
        // Each break starts again at the root. There a character is either followed or skipped, so
        // the loop can't stall.
        node = treeRoot.get();
        match = nullptr;
    }
    // A word that runs up to the end of the text has no breaking character after it, so it is
    // masked here.
    if (match != nullptr) mask(*match);
    return result;
}

std::string WordCensor::relpaceChatTag(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Only the brackets go and what stood between them stays: "a<b>c" becomes "abc".
    for (const char c : text)
        if (c != '<' && c != '>') out += c;
    return out;
}

std::pair<int64_t, std::string> WordCensor::relapceFaceIconTag(std::string_view text,
                                                               bool countOnly, int64_t maxFaces) {
    int64_t count = 0;
    std::string out;
    size_t copied = 0;
    scanFaceCodes(text, [&](size_t start, size_t end, int64_t face) {
        if (face == 0) return;
        ++count;
        // Codes past the limit are still counted but stay as text. With maxFaces 2 and five valid
        // codes the result is 5 and two images; copied doesn't move for the rest, so a later
        // append carries them over.
        if (countOnly || count > maxFaces) return;
        out.append(text.substr(copied, start - copied));
        out.append("<img src='").append(config::chatFaceFile(face)).append("'/>");
        copied = end;
    });
    if (countOnly) return {count, std::string(text)};
    out.append(text.substr(copied));
    return {count, std::move(out)};
}

std::string WordCensor::relapceFaceIconTag2(std::string_view text, int64_t highest) {
    bool above = false;
    scanFaceCodes(text, [&](size_t, size_t, int64_t face) {
        // One code above the limit replaces the whole text, not just that code. Codes that name no
        // face arrive as 0.
        if (face > highest) above = true;
    });
    return above ? std::string("*") : std::string(text);
}

std::string WordCensor::relapceChatIconTag(std::string_view text) const {
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t open = text.find(kIconOpen, pos);
        if (open == std::string_view::npos) break;
        const size_t runStart = open + kIconOpen.size();
        const size_t close = text.find(kTagClose, runStart);
        // Each break leaves pos behind the last replaced tag, so the failed tag and all that
        // follows, later good tags included, are copied unchanged after the loop.
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(runStart, close - runStart);
        // A name that is not plain is refused (and logged) by the path service.
        const std::string path = PathTool::getChatRes(name);
        if (path.empty()) {
            engine::logError("不存在图片资源:%s", PathTool::imagePath("chat", name).c_str());
            break;
        }
        out.append(text.substr(pos, open - pos));
        out.append("<img src='").append(path).append("' />");
        pos = close + kTagClose.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string WordCensor::relapceAssetsTag(std::string_view text) const {
    std::string out;
    size_t pos = 0;  // first character not yet copied
    while (true) {
        const size_t open = text.find(kAssetsOpen, pos);
        if (open == std::string_view::npos) break;
        const size_t runStart = open + kAssetsOpen.size();
        const size_t close = text.find(kTagClose, runStart);
        if (close == std::string_view::npos) break;
        const std::string_view run = text.substr(runStart, close - runStart);

        // The picture is found in two steps, from number to key and from key to path. Output is
        // written only after both succeed, so a failed tag is never half replaced.
        const std::optional<int64_t> code = assetCodeOf(run);
        const std::string key = code ? config::EnumsTables::assetKey(*code) : std::string();
        if (key.empty()) {
            // Printed with its length because a string_view into the text doesn't end in a null
            // character.
            engine::logError("不存在资产代号:%.*s", static_cast<int>(run.size()), run.data());
            break;
        }
        const std::string path = PathTool::getCommonRes(key);
        if (path.empty()) {
            engine::logError("不存在图片资源:%s", PathTool::imagePath("common", key).c_str());
            break;
        }
        out.append(text.substr(pos, open - pos));
        out.append("<img src='").append(path).append("' scale=0.3 />");
        pos = close + kTagClose.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace common
