#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_vo.h"
#include "game/pending_requests.h"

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

    // ---- sending
    // On Friend a private line to the current partner; else a channel line (channel 0 as 1).
    void sendMessage(const std::string& text, int64_t channel, int64_t len = 0);
    // False when the speaking rules or the face rule refused: the input keeps its text.
    bool sendChatMsg(int64_t channel, int64_t len, const std::string& text);
    bool sendMsgToServer(int64_t channel, int64_t len, const std::string& text);
    // "*" for a text with a face above the own VIP level's highest one.
    static std::string cutVipFace(const std::string& text);
    void sender12720(const std::string& toSrvId, int64_t toRid, int64_t len,
                     const std::string& text);

    // ---- voice
    // Remembers a recording whose upload has started, under its file name.
    void insertVoiceMsg(const std::string& voiceName, const std::string& content, int64_t channel,
                        const engine::Value& take = {});
    void checkSendVoiceMsg(bool success, const std::string& fileName);
    // Sends the voice line and waits for its recognised text; each send gets the text
    // recognised for it, in the order of the sends.
    void voiceTranslate(const std::string& content, int64_t channel,
                        const engine::Value& take = {});
    void sendVoiceMsg(const std::string& content, int64_t channel, const engine::Value& take = {});
    // The recording through the game connection: the bytes given, else the kept file, at
    // most ChatConst::kVoiceDataCap bytes.
    void require12725(const std::string& fileName,
                      const std::optional<std::string>& bytes = std::nullopt);
    void require12726(const std::string& fileName);
    size_t pendingVoiceSends() const { return voiceCache.size(); }
    size_t pendingTranslations() const { return translations_.size(); }

    // ---- other requests
    void noticeReader(const engine::Value& partner);
    void sender12771(int64_t rid, const std::string& srvId);
    void sender13586();

    // ---- openers and getters (the windows are kept by ChatWindows)
    void openChatPanel(std::optional<int64_t> channel = std::nullopt, bool keepTabs = false,
                       const engine::Value& subArg = {});
    void openMakeFriendsPanel();
    void closeChatUseAction();
    void openPrivateChat(const engine::Value& partner);
    void adjustPrivatePos();
    bool isChatOpen() const;
    bool isPrivateOpen() const;
    void closePrivate();
    void openSettingPanel(bool show);
    void openGangRecordPanel(bool show);
    void openFriendInfo(const engine::Value& record);
    double getPrivateChatPosX() const;
    int64_t getRefChannel(const std::string& where = "") const;
    int64_t getTextInputFace() const;
    engine::Value getFaceSpineSize(const std::string& faceFile);
    int64_t getLastChannel() const { return last_channel.value_or(ChatConst::Channel::Multi); }
    void setLastChannel(int64_t channel);
    const engine::Value& tar_chat_data() const { return tar_chat_data_; }
    const std::map<std::string, std::pair<int64_t, std::string>>& read_list() const {
        return read_list_;
    }

    ChatData& getData() { return data_; }
    // Set by a guild or team line; the chat window reads and clears them.
    bool _new_from_gang = false;
    bool _new_from_team = false;

    // The most bytes of a received line's content; longer ones are cut.
    static constexpr size_t kMaxLineBytes = 4096;
    // The most line breaks of a received line (later ones show as a space), and the most
    // characters of a player's text line (the inputs take 25): so no line makes a bubble
    // taller than a screen.
    static constexpr size_t kMaxLineBreaks = 8;
    static constexpr size_t kMaxPlayerChars = 120;
    // A player's text (a line, a team call's or a link's name) cut to kMaxPlayerChars
    // characters; whether it was longer (logged).
    static bool cutPlayerText(std::string& text);
    // A line of server text held to a received line's bounds: at most kMaxLineBytes bytes
    // (cut at a character), invalid UTF-8 replaced, breaks after kMaxLineBreaks as spaces
    // (each logged). The chat's lines and other features' server lines take the same bounds.
    static void boundServerLine(std::string& text);
    // Face codes of a received text (a line, a red packet's title) as faces, at most
    // ChatConst::kMaxFaces of them: every received text shows its faces through this.
    static std::string showFaces(const std::string& text);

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
    // `structured` turns "<model>" lines into their rich text (offline private lines stay text).
    static std::optional<std::string> prepareLine(std::string text, int64_t len, bool fromPlayer,
                                                  bool structured = true);
    void handle12721(const engine::Value& message);
    void handle12722(const engine::Value& message);
    // Counts a received private line as unread unless its partner's private window shows.
    void countUnread(int64_t rid, const std::string& srvId) const;
    void handle12725(const engine::Value& message);
    void handle12726(const engine::Value& message);
    void hander12799(const engine::Value& message);
    void handle13586(const engine::Value& message);
    void onRecognised(const std::string& text);

    struct PendingVoice {
        std::string file;  // the upload's file name, which its result names
        std::string msg;
        int64_t channel = 0;
        engine::Value take;
    };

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
    engine::Value tar_chat_data_;
    std::map<std::string, std::pair<int64_t, std::string>> read_list_;
    // Recordings whose upload result is awaited (results come in any order), and the voice
    // lines whose recognised text is awaited ((content, channel): the texts come in order).
    // Both pair with device services, not with the connection.
    PendingRequests<PendingVoice> voiceCache{"voice upload", PendingRequestsBase::Lifetime::Run};
    PendingRequests<std::pair<std::string, int64_t>> translations_{
        "voice text", PendingRequestsBase::Lifetime::Run};
    std::string alert_msg;
    bool alertOpen_ = false;
    std::optional<int64_t> last_channel;
    std::map<std::string, engine::Value> face_info;
    std::vector<uint64_t> bindings_;
};

}  // namespace game
