#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "engine/text/label.h"
#include "support/skeleton_files.h"

// Finding, reading and tapping the nodes of the event pages.
namespace action_testing {

inline engine::NodePtr findNode(const engine::NodePtr& root,
                                const std::function<bool(const engine::NodePtr&)>& match) {
    if (!engine::isLive(root)) return nullptr;
    if (match(root)) return root;
    for (const auto& c : root->getChildren())
        if (auto found = findNode(c, match)) return found;
    return nullptr;
}

// Whether the running scene shows a node named `name`.
inline bool showsNode(const std::string& name) {
    return findNode(engine::Director::getInstance().getRunningScene(),
                    [&name](const engine::NodePtr& n) {
                        return n->getName() == name && n->isVisibleInTree();
                    }) != nullptr;
}

// Puts the pictures ("action/star1" for resource/action/star1.png) under the writable path, so
// that the path service names them and the tree dump shows where they stand.
inline void writePictures(const std::filesystem::path& root,
                          std::initializer_list<std::string> pictures) {
    for (const std::string& p : pictures)
        testing_support::writePng(root / "resource" / (p + ".png"));
}

// How many lines of `lines` there are.
inline size_t lineCount(const std::string& lines) {
    size_t n = 0;
    for (const char c : lines)
        n += c == '\n';
    return n;
}

// The running scene's tree dump ("" without a scene).
inline std::string sceneDump() {
    const auto scene = engine::Director::getInstance().getRunningScene();
    return scene ? engine::dumpScreenTree(*scene) : std::string();
}

// The lines of the running scene's dump that hold `part` (a picture's path, an effect's
// skeleton, an atlas or a text), joined.
inline std::string dumpLinesWith(const std::string& part) {
    const std::string dump = sceneDump();
    std::string out;
    size_t start = 0;
    while (start < dump.size()) {
        size_t end = dump.find('\n', start);
        if (end == std::string::npos) end = dump.size();
        const std::string line = dump.substr(start, end - start);
        if (line.find(part) != std::string::npos) out += line + "\n";
        start = end + 1;
    }
    return out;
}

inline engine::NodePtr named(const engine::NodePtr& root, const std::string& name) {
    return findNode(root, [&name](const auto& n) { return n->getName() == name; });
}

// The text of a label or a rich label.
inline std::string text(const engine::NodePtr& node) {
    if (const auto l = std::dynamic_pointer_cast<engine::Label>(node)) return l->getString();
    if (const auto r = std::dynamic_pointer_cast<common::RichLabel>(node)) return r->getString();
    return "<none>";
}

// The text of a plain label only.
inline std::string labelText(const engine::NodePtr& node) {
    const auto l = std::dynamic_pointer_cast<engine::Label>(node);
    return l ? l->getString() : "<none>";
}

inline void tapNode(const engine::NodePtr& node) {
    ASSERT_NE(node, nullptr);
    const engine::Size s = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

// A list row lies on its background, with a strip along its foot, both as wide as the row.
inline void expectRowBackground(const engine::NodePtr& row) {
    ASSERT_NE(row, nullptr);
    const auto bg = named(row, "row_bg"), foot = named(row, "row_foot");
    ASSERT_NE(bg, nullptr) << row->getName();
    ASSERT_NE(foot, nullptr) << row->getName();
    EXPECT_EQ(bg->getContentSize(), row->getContentSize()) << row->getName();
    EXPECT_EQ(foot->getContentSize().width, row->getContentSize().width) << row->getName();
    EXPECT_EQ(foot->getPositionY(), 0) << row->getName();
}

// A list header lies on a bar of its own size.
inline void expectHeaderBar(const engine::NodePtr& root, const std::string& header) {
    const auto h = named(root, header);
    ASSERT_NE(h, nullptr) << header;
    const auto bar = named(h, "header_bar");
    ASSERT_NE(bar, nullptr) << header;
    EXPECT_EQ(bar->getContentSize(), h->getContentSize()) << header;
}

}  // namespace action_testing
