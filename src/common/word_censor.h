#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

// The text service of chat: turns the shorthands chat texts carry (faces "#n", asset tags
// "<assets=code/>", icon tags "<icon=name/>") into rich-text images, counts faces for the
// sending limits, strips angle brackets from typed input and masks a built-in list of rude
// words with a character trie. Its only state is the trie, built on first use.
//
// These functions produce markup: text another player controls goes through escapeRichText
// before it reaches them, so its own "<" never opens a tag here (face codes carry no "<" and
// are still expanded after escaping).
class WordCensor {
  public:
    // One node of the word trie; the edge into it carries one UTF-8 character.
    class TreeNode {
      public:
        TreeNode() = default;
        TreeNode(std::string value, TreeNode* parent) : value(std::move(value)), parent(parent) {}

        TreeNode* getChild(const std::string& c) const;
        // A new child for the character (replacing any child there).
        TreeNode& addChild(const std::string& c);
        // The characters from the root down to this node.
        std::string getFullWord() const;
        bool isLeaf();

        std::string value;  // "" at the root
        std::map<std::string, std::unique_ptr<TreeNode>> data;
        bool isEnd = false;
        TreeNode* parent = nullptr;  // the owner; null at the root
        bool _isLeaf = false;        // the last answer of isLeaf()
    };

    static WordCensor& getInstance();

    WordCensor(const WordCensor&) = delete;
    WordCensor& operator=(const WordCensor&) = delete;

    // The characters of a UTF-8 text and its byte length. The lead byte gives a character's
    // length; a byte that cannot lead counts as a character of its own, and a character cut off
    // by the end is taken as far as it goes.
    static std::pair<std::vector<std::string>, size_t> stringToChars(std::string_view text);

    static std::unique_ptr<TreeNode> createRootNode(const std::vector<std::string>& words);
    const TreeNode& getRootNode() const { return *treeRoot; }
    const std::vector<std::string>& wordConfig() const { return word_config; }

    // The text with every listed word masked by one "*" per character.
    std::string replaceWordCensor(std::string_view text) const;
    static std::string getReplaceWord(size_t n);

    // Typed input without any "<" or ">", so a player cannot write markup.
    static std::string relpaceChatTag(std::string_view text);

    // Each asset tag "<assets=" code "/>" becomes "<img src='<icon path>' scale=0.3 />", the
    // icon being the common image of the code's asset key (CodeToAssets). A code without a key
    // or an icon without a file ends the replacement there (logged): that tag and the rest of
    // the text stay as written. A text without tags comes back unchanged.
    std::string relapceAssetsTag(std::string_view text) const;
    // Each icon tag "<icon=" name "/>" becomes "<img src='<chat image path>' />"; a name that
    // is not a plain name or has no file ends the replacement the same way.
    std::string relapceChatIconTag(std::string_view text) const;

    // The number of face codes in the text and, unless countOnly, the text with each of them
    // turned into "<img src='<face file>'/>" (else the text unchanged). A face code is "#" and
    // its whole digit run naming a face row; a "#" right after "=" (fontcolor=#00ff00) and any
    // other number stay as typed. Codes after the first `maxFaces` faces stay as typed too
    // (the count still counts them).
    static std::pair<int64_t, std::string> relapceFaceIconTag(
        std::string_view text, bool countOnly = false,
        int64_t maxFaces = std::numeric_limits<int64_t>::max());
    // "*" when the text holds a face above `highest` (the VIP face limit), else the text.
    static std::string relapceFaceIconTag2(std::string_view text, int64_t highest);

  private:
    WordCensor();

    std::vector<std::string> word_config;
    std::unique_ptr<TreeNode> treeRoot;
};

}  // namespace common
