#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace engine {

// What a text input gets from the input method (the device's on-screen keyboard). Text
// fields and edit boxes implement it; only InputMethod calls it.
class InputMethodClient {
  public:
    virtual ~InputMethodClient() = default;

  protected:
    friend class InputMethod;
    // The keyboard opened for this input / closed.
    virtual void didAttachWithIME() = 0;
    virtual void didDetachWithIME() = 0;
    // Typed text, never holding '\n' (the return key arrives as keyboardReturn).
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    // The keyboard's return key. The default closes the keyboard.
    virtual void keyboardReturn();
};

// The headless input method: at most one text input is attached at a time, and whatever is
// typed goes to it. Tests type through typeText / deleteBackward / pressReturn, the way the
// device's keyboard would deliver text.
//
// Attaching a field while another is attached detaches the other first (its detach event
// fires before the new field's attach event). Attaching the attached field again does nothing.
// A field whose detach handler attaches it again keeps the keyboard and the other attach fails
// (logged). What the fields do on these calls runs inside the error boundary (guarded).
// The input method holds the field weakly: a released field counts as detached and hears
// nothing more. A director reset forgets the attached field without any event.
class InputMethod {
  public:
    static InputMethod& getInstance();
    InputMethod(const InputMethod&) = delete;
    InputMethod& operator=(const InputMethod&) = delete;

    // False (logged) when the node is released or takes no text.
    bool attach(const NodePtr& field);
    // Detaches whatever is attached; false when nothing was.
    bool detach();
    // Detaches only when `field` is the attached one.
    bool detach(const Node* field);
    // The attached field, nullptr when none (or it was released).
    Node* getAttached() const;
    bool isAttached(const Node* field) const;

    // ---- the keyboard, for tests and the desktop backend
    // Sends text to the attached field; a '\n' in it presses the return key, and text after it
    // goes to whatever is attached then. False when nothing was attached to take the text.
    bool typeText(std::string_view utf8);
    bool deleteBackward();
    bool pressReturn();

    // Forgets the attached field without events.
    void reset();

  private:
    InputMethod();
    ~InputMethod() = default;
    InputMethodClient* client() const;

    std::weak_ptr<Node> attached_;
};

// Editing helpers of the text inputs, counting UTF-8 characters as splitUtf8 does.
// The first `count` characters of `text` (all of it when shorter).
std::string_view utf8Prefix(std::string_view text, size_t count);
// `text` without its last character.
std::string_view utf8DropLast(std::string_view text);

}  // namespace engine
