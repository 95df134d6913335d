#pragma once

// The chat's events, fired and bound through base::GlobalEvent.

namespace game {

namespace EventId {
// The answer to 12771 (a player's online state and team): the message record.
inline constexpr const char* CHAT_TEAMID_CALL = "EventId.CHAT_TEAMID_CALL";
// A channel line was taken (true), or a line was added to the Whole history (no argument).
inline constexpr const char* CHAT_UDMSG_WORLD = "EventId.CHAT_UDMSG_WORLD";
// A reward or asset line was added to the Event history.
inline constexpr const char* CHAT_UDMSG_ASSETS = "EventId.CHAT_UDMSG_ASSETS";
// A guild or team line arrived.
inline constexpr const char* CHAT_NEWMSG_FLAG = "EventId.CHAT_NEWMSG_FLAG";
// (text, channel): a local line without a sender.
inline constexpr const char* CHAT_CUSTOM_MSG = "EventId.CHAT_CUSTOM_MSG";
// (record): a private line was stored; the record as a table.
inline constexpr const char* CHAT_UPDATE_SELF = "EventId.CHAT_UPDATE_SELF";
// ({success, voice file name}): a voice upload ended.
inline constexpr const char* ON_VOICE_UPLOAD_RESULT = "EventId.ON_VOICE_UPLOAD_RESULT";
// (text, channel, x): send a line (shares of the player menu, links).
inline constexpr const char* CHAT_SEND_MSGES = "EventId.CHAT_SEND_MSGES";
// (voice content, channel, private target): send a voice line and ask for its text.
inline constexpr const char* CHAT_SEND_VOICE = "EventId.CHAT_SEND_VOICE";
}  // namespace EventId

namespace ChatEvent {
// A voice line's translated text arrived and its bubble grew; the chat window re-stacks.
inline constexpr const char* Voice_Translate_Panel = "ChatConst.Voice_Translate_Panel";
}  // namespace ChatEvent

namespace FriendContants {
// (chat window root, player record): the friend card over the chat window.
inline constexpr const char* OPEN_FRIEND_INFO = "FriendContants.OPEN_FRIEND_INFO";
// Closes the private chat window.
inline constexpr const char* CLOSE_OTHER = "FriendContants.CLOSE_OTHER";
}  // namespace FriendContants

}  // namespace game
