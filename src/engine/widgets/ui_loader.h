#pragma once

#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace engine {

// Builds node trees from editor layouts: JSON files of this client's own format (described
// in docs/layouts.md), found through FileUtils, so patched layouts in the writable path win.
//
// Bad input never throws: a missing or malformed file, or a document without a root node,
// is a logged error (naming the file) and gives nullptr. Inside a document, a node of an
// unknown type (or none) is a logged error and becomes a plain Node with the common
// properties and children; a property of the wrong type is a logged error and keeps the
// kind's default; an unknown property is a logged warning.
//
// Cloning: every node the loader makes keeps a record of the document node it came from, so
// cloneNode builds the same subtree again from it. A clone is the tree as it was loaded:
// changes made to the original after loading, and nodes added to it by code, are not copied.
// The records live as long as their nodes and are dropped on a director reset.
class UiLoader {
  public:
    // `path` is looked up like any file (writable path first, then the search paths).
    static NodePtr createNodeWithFile(const std::string& path);
    static NodePtr createNodeFromJson(std::string_view json);
    // A new, unattached copy of a node the loader made, with its loaded subtree; nullptr
    // (logged) for a node the loader did not make.
    static NodePtr cloneNode(const NodePtr& node);
    static bool isLoadedNode(const Node* node);

    // The first node named `name`, depth-first in child order, the root itself included;
    // nullptr when none. Scroll views are searched through their inner container.
    static NodePtr findChildByName(const NodePtr& root, std::string_view name);
    static NodePtr seekNodeByName(const NodePtr& root, std::string_view name) {
        return findChildByName(root, name);
    }

    UiLoader() = delete;
};

}  // namespace engine
