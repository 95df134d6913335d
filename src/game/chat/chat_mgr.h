#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace game {

// The chat rules and small services several chat screens share: whether the player may speak
// on a channel now, the player menu of a touched head, team-call and red-packet lines, joining
// a called team and read marks. It keeps no server state.
class ChatMgr {
    struct Key {};

  public:
    explicit ChatMgr(Key) {}
    static ChatMgr& getInstance();
    static bool hasInstance();
    static void deleteInstance();

    ChatMgr(const ChatMgr&) = delete;
    ChatMgr& operator=(const ChatMgr&) = delete;
    ~ChatMgr();

    // The level, membership and cooldown gates of a channel send; a refusal is a toast.
    bool canSpeak(int64_t channel);
    // Records a send at `time` (default the server time); nothing before the channel's first
    // speaking check.
    void setSpeakTime(int64_t channel, std::optional<double> time = std::nullopt);
    // The channel's cooldown in seconds.
    static int64_t speakTime(int64_t channel);

    // Asks for the touched player's team (12771) and opens the player menu on the answer,
    // unless the node is gone by then. The own head opens nothing.
    void onTouchHead(const engine::NodePtr& node, int64_t rid, const std::string& srvId,
                     const std::string& name, const std::vector<int64_t>& extraIds = {},
                     const engine::Value& extraFields = {});
    // The menu's option ids for a target (teamId 0: no team), before the extra ids.
    static std::vector<int64_t> menuOptions(int64_t rid, const std::string& srvId, int64_t teamId);

    // The record of a team-call or red-packet line (fields `len` and `msg`), nil for any other
    // line or a wrong number of fields.
    static engine::Value analyseTeamHelp(const engine::Value& line);
    // Asks to join a called team, unless the own role is in a team already.
    static void joinTeam(int64_t purpose, int64_t arg, int64_t teamId,
                         const std::string& teamSrvId);

    // ---- the copy-and-report pop-up of a pressed bubble
    // The pop-up itself is the input bar's; it hands its factory over when it lands.
    class CopyPopup {
      public:
        virtual ~CopyPopup() = default;
        virtual engine::NodePtr node() = 0;
        virtual void setContent(const std::string& text) = 0;
    };
    using CopyPopupFactory = std::function<std::shared_ptr<CopyPopup>()>;
    static void setCopyPopupFactory(CopyPopupFactory factory);
    // Shows the pop-up over a full-screen layer at point (x, y) of the node, or hides it.
    void showReportUI(bool show, const std::string& text = "",
                      const engine::NodePtr& node = nullptr, double x = 0, double y = 0);
    bool isReportShown() const { return maskUi != nullptr; }
    const std::string& reportText() const { return reportText_; }

    // ---- voice on a bubble's icon
    void playVoice(const engine::NodePtr& icon, double seconds, std::function<void()> onFinish = {},
                   double dx = 0, double dy = 0);
    void stopVoice();
    bool isPlaying() const { return __playing; }
    // 1 when the recording must be fetched first, else 0.
    int touchVoice(const std::string& voiceName);

    std::optional<int64_t> isChatRead(const std::string& key) const;
    void setChatRead(const std::string& key);

  private:
    void openMenu(const engine::NodePtr& node, const engine::Value& target,
                  const std::vector<int64_t>& extraIds);

    std::map<int64_t, double> lastSpeak_;  // "sec_<channel>": set by the first check
    std::map<std::string, int64_t> stack_read;
    uint64_t chat_teamid_call = 0;  // the pending binding of CHAT_TEAMID_CALL
    HeldScreen<engine::Node> maskUi;
    std::shared_ptr<CopyPopup> copyUi;
    std::string reportText_;
    bool __playing = false;
    std::weak_ptr<engine::Node> voice_icon;
    HeldScreen<engine::Node> sound_effect;
    std::function<void()> finish_func;
};

}  // namespace game
