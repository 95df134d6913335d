#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"

// The global toast functions every feature calls; GlobalMessageMgr (global_message_mgr.h) draws
// them. Texts are rich-text markup and shown as given: a caller that puts text players control
// (a name, a chat line) into a toast passes it through common::escapeRichText first.

namespace common {

// A stack toast for `duration` seconds (1.5 by default). Nothing for a missing text, during a
// story black screen, while toasts are hidden (setHideMessage) or while a story plays; such a
// request is not kept.
void message(const std::optional<std::string>& text, std::optional<double> duration = {});
// A stack toast of a text the server sent, as message; nothing unless it is a text with
// characters (an answer without one, or with a number, shows nothing).
inline void messageOf(const engine::Value& text) {
    if (text.isText() && !text.textRef().empty()) message(text.toText());
}
// As message, always for 1.5 s; `extra` has no effect.
void message2(const std::optional<std::string>& text, const engine::Value& extra = {});
// A stack toast without the event (the quiz results show theirs for 3 s); no missing-text guard.
void showRichMsg(const std::string& text, std::optional<double> duration = {});
// Asset tags become icons; the text goes to the chat's asset history ("fontcolor=24" taken out)
// and shows as a stack toast.
void showAssetsMsg(const std::string& text, std::optional<double> duration = {});
// A marquee notice; `colour` is a colour record {r, g, b} or a Color3 palette index.
void showHorizontalMsg(const std::string& text, const engine::Value& colour = {});
// Fires "global_attr_message" with (key, value); the toast manager itself does not listen.
void showAttrMessage(const engine::Value& key, const engine::Value& value);

}  // namespace common
