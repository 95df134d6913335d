#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_vo.h"

namespace game {

// The chat controller, receiving side: one bounded history per channel for the run, filled
// from the channel lines (12761, the stored histories of 12766), the system notices (12743),
// the reward lines (12741, 12742) and the client's own lines (welcome line, rotating tips,
// local prompts). The histories are made at the first scene start; lines before it are not
// stored.
//
// Another player's text never becomes markup: a line with a sender is escaped before the
// client expands its faces, and the fields of a shared structured line are escaped inside the
// client's own template.
class ChatCtrl : public base::Controller<ChatCtrl> {
  public:
    using History = std::deque<ChatVo>;

    // One copy per set bit of the message's channel mask, lowest first. `isLocal` keeps a
    // line the client made out of its own channel's list.
    void handle12761(const engine::Value& message, bool isLocal = false);
    void saveChatMsg(const ChatVo& record, int64_t channel);
    bool isChannelOpen(int64_t channel, const engine::Value& roleList) const;
    void clearChatLog(int64_t channel);
    // The channel's list (oldest first); empty for a channel without one.
    History getChannelData(int64_t channel) const;
    const std::map<int64_t, History>& stack_list() const { return stack_list_; }
    bool hasHistories() const { return historiesMade_; }
    int64_t getUniqueId();
    // A structured "<model>" line turned into rich text, its fields escaped; a line of another
    // kind loses its marks (and is escaped with `escapeOther`); other text comes back unchanged.
    static std::string modelMsg(const std::string& text, bool escapeOther = false);
    // A local line without a sender (default System).
    void showMyMsg(const std::string& text, std::optional<int64_t> channel = std::nullopt);
    void pushAssetsMsg(const std::string& text);
    void pushWholeChannelMsg(int64_t channel, const std::string& text);

    ChatData& getData() { return data_; }
    // Set by a guild or team line; the chat window reads and clears them.
    bool _new_from_gang = false;
    bool _new_from_team = false;

    // The most bytes of a received line's content; longer ones are cut.
    static constexpr size_t kMaxLineBytes = 4096;

  private:
    friend class base::Controller<ChatCtrl>;
    ChatCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;

    void handle12761__(const engine::Value& message, const std::string& msg, int64_t channel,
                       bool isLocal);
    // The content of a received line, ready for the face pass.
    static std::optional<std::string> prepareText(const engine::Value& message);
    void initData();
    void showSystemLine(const std::string& text, const engine::Value& flag = {},
                        bool isLocal = false);
    void onHistory(const engine::Value& message);
    void onAssetList(const engine::Value& message);
    void sendRedPacketRequest();

    ChatData data_;
    std::map<int64_t, History> stack_list_;
    std::map<int64_t, size_t> stack_limit_;
    bool historiesMade_ = false;
    int64_t stack_id = 0;
    std::set<int64_t> p12766;
    size_t sys_index = 1;
    size_t sys_total = 0;
    uint64_t sys_ticket = 0;
    uint64_t sceneStart_ = 0;
    uint64_t customMsg_ = 0;
    std::optional<double> lastRedPacket_;
};

}  // namespace game
