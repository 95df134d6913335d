/*
 * Pins down the text pipeline of chat: splitting bytes into characters, masking listed words
 * through a trie, and turning face codes and icon tags into image markup. The masking cases run
 * against the word list that the shared WordCensor instance holds, while the splitting and face
 * helpers are static and need no list. Icon tags depend on picture files, which the fixture
 * creates in the writable directory before each test. The last test chains the steps in order:
 * escape, faces, assets, icons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/richlabel/rich_text_escape.h"
#include "common/word_censor.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using common::WordCensor;

namespace {

class WordCensorTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // The files hold just the bytes "png", so they serve for lookups by path and not for
        // decoding. The name "nope" is left out on purpose for the missing-picture case below.
        for (const char* name : {"equip_star", "chat_vip"}) {
            const auto path = writableDir() / "resource/chat" / (std::string(name) + ".png");
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << "png";
        }
    }
    static WordCensor& censor() { return WordCensor::getInstance(); }
};

TEST_F(WordCensorTest, CharactersFollowTheLeadByte) {
    const struct {
        std::string in;
        std::vector<std::string> chars;
    } cases[] = {
        {"", {}},
        {"a你b", {"a", "你", "b"}},
        {"\xF0\x9F\x98\x80!", {"\xF0\x9F\x98\x80", "!"}},
        // Stray continuation and invalid lead bytes are characters of their own.
        {"\x80\xFF"
         "a",
         {"\x80", "\xFF", "a"}},
        // Cut off by the end: taken as far as it goes.
        {"a\xE4\xBD", {"a", "\xE4\xBD"}},
    };
    for (const auto& c : cases) {
        const auto [chars, bytes] = WordCensor::stringToChars(c.in);
        EXPECT_EQ(chars, c.chars) << c.in;
        // The byte total must match the input length even for malformed text, so no byte is
        // dropped or counted twice.
        EXPECT_EQ(bytes, c.in.size()) << c.in;
    }
}

TEST_F(WordCensorTest, TrieHoldsTheWordList) {
    const WordCensor::TreeNode& root = censor().getRootNode();
    EXPECT_EQ(root.value, "");
    EXPECT_EQ(root.parent, nullptr);
    const WordCensor::TreeNode* ni = root.getChild("你");
    ASSERT_NE(ni, nullptr);
    EXPECT_EQ(ni->data.size(), 3u);  // 妹 大 s
    const WordCensor::TreeNode* end = ni->getChild("s")->getChild("b")->getChild("啊");
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->isEnd);
    EXPECT_FALSE(ni->isEnd);
    EXPECT_EQ(end->getFullWord(), "你sb啊");
    // "ab" is both a word and the start of "abc", so its b node is an end without being a leaf.
    // Code that treats isEnd and isLeaf as the same would lose the longer word.
    auto fresh = WordCensor::createRootNode({"ab", "abc"});
    WordCensor::TreeNode& b = *fresh->getChild("a")->getChild("b");
    EXPECT_TRUE(b.isEnd);
    EXPECT_FALSE(b.isLeaf());
    EXPECT_TRUE(b.getChild("c")->isLeaf());
}

// A mask has one asterisk per character, not per byte: "你sb啊" is eight bytes but gives four. In
// "你大你妹啊" the path 你, 大 breaks at the second 你, matching starts again there, and 你妹啊 becomes three
// asterisks. Bytes that are not valid UTF-8 pass through unchanged.
TEST_F(WordCensorTest, RudeWordsAreMasked) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"你sb啊", "****"},
        {"说傻逼", "说**"},
        {"傻逼你好傻逼", "**你好**"},
        // The broken path restarts at the breaking character.
        {"你大你妹啊", "你大***"},
        {"你大爷", "你大爷"},
        {"我擦我擦!", "****!"},
        {"2b青年们", "****们"},
        {"nothing here", "nothing here"},
        {"", ""},
        {"\xFF\x80傻逼", "\xFF\x80**"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(censor().replaceWordCensor(c.in), c.out) << c.in;
    EXPECT_EQ(WordCensor::getReplaceWord(3), "***");
    EXPECT_EQ(WordCensor::getReplaceWord(0), "");
}

// Numbers 1 to 53 are faces, with a leading zero allowed. "#5" gives E61504 and "#12" gives
// E61511, yet "#53" gives E61555, so the id is not simply 61499 plus the number. The digits are
// read as one run: "#123" stays text instead of becoming face 12 and a 3. The colour after "="
// stays too, although "#1b" shows that a following letter does not block a face. A number too long
// for 64 bits must also come through untouched.
TEST_F(WordCensorTest, FaceCodesBecomeFaces) {
    const struct {
        const char* in;
        int64_t count;
        const char* out;
    } cases[] = {
        {"#5", 1, "<img src='E61504'/>"},
        {"#05", 1, "<img src='E61504'/>"},
        {"#54", 0, "#54"},
        {"#0", 0, "#0"},
        {"#123#12", 1, "#123<img src='E61511'/>"},
        {"<div fontcolor=#12ff00>x</div>", 0, "<div fontcolor=#12ff00>x</div>"},
        {"a#1b#53", 2, "a<img src='E61500'/>b<img src='E61555'/>"},
        {"##1#", 1, "#<img src='E61500'/>#"},
        {"#99999999999999999999", 0, "#99999999999999999999"},
        {"no faces", 0, "no faces"},
    };
    for (const auto& c : cases) {
        const auto [count, text] = WordCensor::relapceFaceIconTag(c.in);
        EXPECT_EQ(count, c.count) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
    // With true as the second argument the faces are counted but the text comes back as it went
    // in.
    const auto [count, text] = WordCensor::relapceFaceIconTag("#1 and #2", true);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(text, "#1 and #2");
}

// One face above the limit replaces the whole line with a single "*", as "#1#27" does at 26, while
// the limit itself still passes. "#60" is no face and "=#30" follows an equals sign, so neither
// trips the limit.
TEST_F(WordCensorTest, VipFaceLimit) {
    const struct {
        const char* in;
        int64_t highest;
        const char* out;
    } cases[] = {
        {"hi #30", 26, "*"},  {"hi #26", 26, "hi #26"}, {"#60", 26, "#60"},     {"#1#27", 26, "*"},
        {"=#30", 26, "=#30"}, {"#53", 53, "#53"},       {"plain", 26, "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordCensor::relapceFaceIconTag2(c.in, c.highest), c.out) << c.in;
}

TEST_F(WordCensorTest, IconTagsBecomeChatImages) {
    testing_support::LogCapture log;
    const std::string star = "<img src='resource/chat/equip_star.png' />";
    EXPECT_EQ(censor().relapceChatIconTag("x<icon=equip_star/><icon=equip_star/>y"),
              "x" + star + star + "y");
    EXPECT_EQ(censor().relapceChatIconTag("<icon=equip_star"), "<icon=equip_star");
    // Checked before the missing icon below is tried, since that one does log; the unclosed tag
    // above must stay silent.
    EXPECT_TRUE(log.errors().empty());

    // Expansion stops at the first missing picture: chat_vip exists on disk, yet its tag after
    // "nope" stays as text, while the star before it is already replaced.
    EXPECT_EQ(censor().relapceChatIconTag("<icon=equip_star/>a<icon=nope/>b<icon=chat_vip/>"),
              star + "a<icon=nope/>b<icon=chat_vip/>");
    EXPECT_TRUE(log.contains("不存在图片资源:resource/chat/nope.png"));
    // A name that is no plain name never becomes a path.
    EXPECT_EQ(censor().relapceChatIconTag("<icon=../../secret/>"), "<icon=../../secret/>");
}

TEST_F(WordCensorTest, TypedInputLosesAngleBrackets) {
    EXPECT_EQ(WordCensor::relpaceChatTag("a<b>c"), "abc");
    EXPECT_EQ(WordCensor::relpaceChatTag("<<>><"), "");
    EXPECT_EQ(WordCensor::relpaceChatTag("<img src='x'/>你"), "img src='x'/你");
}

// What another player writes is escaped before the tags are expanded: faces still show, but
// no tag of theirs opens an element.
TEST_F(WordCensorTest, EscapedLinesKeepOnlyFaces) {
    const std::string line =
        common::escapeRichText("#1<img src='x.png'/><icon=equip_star/><assets=1/><a href=1>go</a>");
    const std::string shown = censor().relapceChatIconTag(
        censor().relapceAssetsTag(WordCensor::relapceFaceIconTag(line).second));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The next check starts at 1 to step over that face's own bracket and expects no other.
    EXPECT_EQ(shown.rfind("<img src='E61500'/>", 0), 0u) << shown;
    EXPECT_EQ(shown.find('<', 1), std::string::npos) << shown;
}

}  // namespace
