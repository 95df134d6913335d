/*
 * Collects and reports nodes whose set size is not the size they draw. A node queued by defer gets
 * its checkDrawnSize call at the next flush, and report logs a fault before handing it to the
 * listener. The listener and the queue sit in one function-local static, created on first use.
 */
#include "engine/core/size_check.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

namespace {

struct SizeCheckState {
    SizeCheck::Listener listener;
    // Weak, so waiting for a check does not keep a node in memory; flush skips those that are
    // gone.
    std::vector<std::weak_ptr<Node>> pending;
};

SizeCheckState& sizeCheckState() {
    static SizeCheckState s;
    return s;
}

}  // namespace

SizeCheck::Listener SizeCheck::setListener(Listener listener) {
    // Hands back the previous listener, so a caller can put it back later.
    return std::exchange(sizeCheckState().listener, std::move(listener));
}

void SizeCheck::report(const Node& node, const SourceLocation& where, const std::string& what) {
    SizeFault fault{where.file_name(), static_cast<unsigned>(where.line()), sizeCheckNodePath(node),
                    what};
    logError("size not drawn: %s at %s:%u: %s", fault.node.c_str(), fault.file.c_str(), fault.line,
             fault.what.c_str());
    if (sizeCheckState().listener) {
        // A copy: the listener may install another.
        const Listener listener = sizeCheckState().listener;
        listener(fault);
    }
}

void SizeCheck::defer(const std::shared_ptr<Node>& node) {
    if (node) sizeCheckState().pending.push_back(node);
}

void SizeCheck::flush() {
    // A check may ask for more (a node made while another checks): taken in rounds.
    while (!sizeCheckState().pending.empty()) {
        // Emptying the queue first lets a check call defer without touching the vector being
        // walked.
        std::vector<std::weak_ptr<Node>> round = std::exchange(sizeCheckState().pending, {});
        for (const std::weak_ptr<Node>& weak : round) {
            if (const std::shared_ptr<Node> node = weak.lock()) node->checkDrawnSize();
        }
    }
}

bool SizeCheck::differs(const Size& a, const Size& b) {
    // Either dimension alone is enough: widths 100 and 100.4 count as equal, 100 and 100.5 as
    // different.
    return std::abs(a.width - b.width) >= 0.5 || std::abs(a.height - b.height) >= 0.5;
}

std::string sizeCheckNodePath(const Node& node) {
    std::vector<const Node*> chain;
    // Climbs from the node to its root; the loop below reads the chain backwards, giving for
    // example "(Scene)/menu(Node)" for a node named menu under an unnamed scene.
    for (const Node* n = &node; n != nullptr; n = n->getParent())
        chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        const std::string& name = (*it)->getName();
        out += name.empty() ? std::string("(") + (*it)->kind() + ")"
                            : name + "(" + (*it)->kind() + ")";
    }
    return out;
}

}  // namespace engine
