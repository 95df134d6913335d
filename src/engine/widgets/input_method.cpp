/*
 * Routes typed text, deletes and the return key to the one attached node, and moves that
 * attachment between nodes. The node is held weakly and looked up again for each key action, so a
 * released one counts as none. Handlers may attach, detach or release nodes while they run, so
 * attached_ is updated before a field is told, and attach() tests again after its detach loop. The
 * UTF-8 helpers at the end step by whole characters and return views into the caller's text.
 */
#include "engine/widgets/input_method.h"

#include <algorithm>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/error_boundary.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {

void InputMethodClient::keyboardReturn() {
    InputMethod::getInstance().detach();
}

InputMethod& InputMethod::getInstance() {
    static InputMethod instance;
    return instance;
}

InputMethod::InputMethod() {
    Director::getInstance().addResetHook("InputMethod", [this] { reset(); });
}

InputMethodClient* InputMethod::client() const {
    const NodePtr node = attached_.lock();
    if (!isLive(node)) return nullptr;
    // A cast across to the other base class: a field is both a Node and an InputMethodClient. The
    // result is a raw pointer, so callers that run handlers hold the node themselves.
    return dynamic_cast<InputMethodClient*>(node.get());
}

Node* InputMethod::getAttached() const {
    const NodePtr node = attached_.lock();
    return isLive(node) ? node.get() : nullptr;
}

bool InputMethod::isAttached(const Node* field) const {
    return field != nullptr && getAttached() == field;
}

bool InputMethod::attach(const NodePtr& field) {
    if (!isLive(field)) {
        logError("InputMethod: cannot attach a released or missing node");
        return false;
    }
    auto* target = dynamic_cast<InputMethodClient*>(field.get());
    if (target == nullptr) {
        logError("InputMethod: a %s node takes no text input", field->kind());
        return false;
    }
    if (isAttached(field.get())) return true;
    // A detach handler may attach yet another field; keep detaching until the way is clear.
    // A field that takes the keyboard back from its own detach handler keeps it, or the two
    // would take it from each other for ever.
    std::vector<const Node*> detached;
    // With A attached and B asking, A's handler may attach C, which is then detached in turn. If
    // C's handler attaches A again, A is already in the list and B is refused.
    while (Node* other = getAttached()) {
        if (other == field.get()) break;
        if (std::find(detached.begin(), detached.end(), other) != detached.end()) {
            logWarning(
                "InputMethod: a %s took the keyboard back while detaching; the %s stays "
                "without it",
                other->kind(), field->kind());
            return false;
        }
        // The addresses are only compared, never followed, as a node may be gone after its
        // handler.
        detached.push_back(other);
        detach();
    }
    // A handler in the loop may have attached this field, which then already had its event, or
    // released it.
    if (isAttached(field.get()) || !isLive(field)) return isAttached(field.get());
    // Set before the call, so the field sees itself as attached in its own handler.
    attached_ = field;
    guarded("text input attach", [&] { target->didAttachWithIME(); });
    return true;
}

bool InputMethod::detach() {
    const NodePtr node = attached_.lock();
    // Cleared before the handler runs: the field then sees itself as detached, and an attachment
    // the handler makes is not wiped out afterwards.
    attached_.reset();
    if (!isLive(node)) return false;
    if (auto* c = dynamic_cast<InputMethodClient*>(node.get()))
        guarded("text input detach", [&] { c->didDetachWithIME(); });
    return true;
}

bool InputMethod::detach(const Node* field) {
    if (!isAttached(field)) return false;
    return detach();
}

bool InputMethod::typeText(std::string_view utf8) {
    // Empty text sends nothing and counts as delivered if a field is attached.
    bool delivered = utf8.empty() && client() != nullptr;
    while (true) {
        // "ab\ncd" inserts "ab", presses return, then offers "cd" to whatever is attached by then.
        // If return closed the keyboard, "cd" is logged and dropped, yet the result is true
        // because "ab" arrived.
        const size_t nl = utf8.find('\n');
        const std::string_view part = utf8.substr(0, nl);
        if (!part.empty()) {
            const NodePtr keep = attached_.lock();
            if (InputMethodClient* c = client()) {
                guarded("text input insert", [&] { c->insertText(part); });
                delivered = true;
            } else {
                logWarning("InputMethod: %zu bytes typed with no text input attached", part.size());
            }
        }
        if (nl == std::string_view::npos) break;
        // pressReturn() stands first so that it runs even when delivered is already true.
        delivered = pressReturn() || delivered;
        utf8.remove_prefix(nl + 1);
    }
    return delivered;
}

bool InputMethod::deleteBackward() {
    // Holds the node through the call, since its handler may drop the last other reference.
    const NodePtr keep = attached_.lock();
    InputMethodClient* c = client();
    if (c == nullptr) return false;
    guarded("text input delete", [&] { c->deleteBackward(); });
    return true;
}

bool InputMethod::pressReturn() {
    const NodePtr keep = attached_.lock();
    InputMethodClient* c = client();
    if (c == nullptr) return false;
    guarded("text input return", [&] { c->keyboardReturn(); });
    return true;
}

void InputMethod::reset() {
    attached_.reset();
}

std::string_view utf8Prefix(std::string_view text, size_t count) {
    size_t pos = 0;
    for (size_t i = 0; i < count && pos < text.size(); ++i) {
        // Advancing by at least one byte ends the loop even if a decode reports length 0. For
        // "né!" and count 2, pos goes 0, 1, 3.
        pos += std::max<size_t>(1, decodeUtf8At(text, pos).length);
    }
    return text.substr(0, pos);
}

std::string_view utf8DropLast(std::string_view text) {
    size_t pos = 0, last = 0;
    while (pos < text.size()) {
        // last trails pos by one character: for "né" it ends at 1, leaving "n". Empty text stays
        // empty.
        last = pos;
        pos += std::max<size_t>(1, decodeUtf8At(text, pos).length);
    }
    return text.substr(0, last);
}

}  // namespace engine
