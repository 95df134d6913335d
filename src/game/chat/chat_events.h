#pragma once

#include "game/friend/friend_events.h"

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
// The chat inputs' editing events of the link window; each carries the opening input's name.
inline constexpr const char* CHAT_SELECT_WORD = "EventId.CHAT_SELECT_WORD";
inline constexpr const char* CHAT_SELECT_FACE = "EventId.CHAT_SELECT_FACE";
inline constexpr const char* CHAT_BACKSPACE = "EventId.CHAT_BACKSPACE";
inline constexpr const char* CHAT_QUICK_SEND = "EventId.CHAT_QUICK_SEND";
inline constexpr const char* CHAT_CLEAR_INPUT = "EventId.CHAT_CLEAR_INPUT";
inline constexpr const char* CHAT_UPDATE_WORD = "EventId.CHAT_UPDATE_WORD";
// (enabled): the main screen's chat entry, off while the chat window slides in.
inline constexpr const char* CHAT_MAIN_ENABLE = "EventId.CHAT_MAIN_ENABLE";
inline constexpr const char* CHAT_CLOSEBTN_VISIBLE = "EventId.CHAT_CLOSEBTN_VISIBLE";
inline constexpr const char* CHAT_CHANGE_SELF = "EventId.CHAT_CHANGE_SELF";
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
inline constexpr const char* REQUEST_LIST = "FriendContants.REQUEST_LIST";
// (list of role records): search results; (list of applications): friend applications.
inline constexpr const char* FRIEND_QUERY_RESULT = "FriendContants.FRIEND_QUERY_RESULT";
inline constexpr const char* FRIEND_APPLY = "FriendContants.FRIEND_APPLY";
inline constexpr const char* FRIEND_RECOMMEND = "FriendContants.FRIEND_RECOMMEND";
inline constexpr const char* FRIEND_QUERY_FIND = "FriendContants.FRIEND_QUERY_FIND";
}  // namespace FriendContants

namespace AnswerConstants {
// (state): 1 a lucky-quiz question arrived, 0 it ended.
inline constexpr const char* LuckyAnswerData = "AnswerConstants.LuckyAnswerData";
}  // namespace AnswerConstants

namespace GuildEvents {
inline constexpr const char* JOIN_GUILD_SUCCESS = "GuildEvents.JOIN_GUILD_SUCCESS";
inline constexpr const char* EXIT_GUILD_SUCCESS = "GuildEvents.EXIT_GUILD_SUCCESS";
}  // namespace GuildEvents

}  // namespace game
