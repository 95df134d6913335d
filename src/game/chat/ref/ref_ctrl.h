#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "game/pending_requests.h"

namespace game {

// Links to things of the player's (an item, a mission, an achievement, a partner) in chat:
// sharing asks the server to keep a copy and returns a share id, from which the link markup is
// built and sent as a link line; a touched link fetches the kept copy and shows it. Also the
// link window's opener (the window is kept by ChatWindows) and the quick phrases.
//
// A link line from another player is never shown as it came: checkLinkLine rebuilds it from
// its checked fields.
class RefCtrl : public base::Controller<RefCtrl> {
  public:
    static constexpr int64_t kShareLevel = 25;

    void openView(const std::string& source, const engine::Value& page = {});
    void closeView();
    void openEditUI(bool on);
    std::string getFrom() const { return where_.empty() ? std::string("chatPanel") : where_; }
    void setFrom(const std::string& source) { where_ = source; }
    int64_t getChannel() const;
    bool open_flag = false;

    // ---- sharing
    void showGoods(int64_t fromCode, int64_t itemId, int64_t bid, int64_t channel,
                   const engine::Value& taken = {});
    void showMission(const engine::Value& mission, int64_t channel);
    void showAchieve(const engine::Value& achievement, int64_t channel);
    void showPartner(int64_t bid, int64_t id, int64_t channel);

    // ---- opening links
    void getGoodsTips(int64_t shareId);
    void clickMission(int64_t shareId, engine::Vec2 position);
    void clickPartner(int64_t shareId, engine::Vec2 position);
    void sender16406(int64_t shareId, const engine::Value& info);

    // ---- phrases
    engine::Value getGreeting();
    void setGreenting(const engine::Value& list);

    // ---- link markup; nullopt when a table row is missing
    static std::optional<std::string> buildItemMsg(int64_t shareId, int64_t bid,
                                                   const engine::Value& taken = {});
    static std::optional<std::string> buildMisMsg(int64_t shareId, const engine::Value& mission);
    static std::optional<std::string> buildAchieveMsg(int64_t shareId, int64_t bid);
    static std::optional<std::string> buildPartnerMsg(int64_t shareId,
                                                      const engine::Value& partner);
    // A received link line rebuilt from checked fields: one link of a code clients build, with
    // number fields that are numbers, plain server ids and the shown name escaped. Anything
    // else comes back escaped, as text that links nowhere.
    static std::string checkLinkLine(const std::string& line);

  private:
    friend class base::Controller<RefCtrl>;
    RefCtrl() = default;
    void config() override;
    void registerProtocals() override;
    bool canShare(int64_t channel) const;
    static void send(const std::optional<std::string>& markup, int64_t channel);

    // Shares and fetches wait for their answers, each with what it was asked for: two shares
    // before their answers link each its own thing, and a reconnect drops them.
    struct ItemShare {
        int64_t from_code = 0;
        int64_t item_id = 0;
        int64_t show_item_bid = 0;
        int64_t show_channel = 0;
        engine::Value taken_obj;
    };
    struct RecordShare {
        engine::Value vo;  // the mission or the achievement
        int64_t show_channel = 0;
    };
    struct PartnerShare {
        int64_t show_partner_bid = 0;
        int64_t show_partner_id = 0;
        int64_t show_channel = 0;
    };
    struct PartnerFetch {
        int64_t cache_id = 0;
        engine::Vec2 show_click_pos;
    };

    std::string where_;
    PendingRequests<ItemShare> itemShares_{10525};
    PendingRequests<RecordShare> missionShares_{12418};
    PendingRequests<RecordShare> achieveShares_{16405};
    PendingRequests<PartnerShare> partnerShares_{11222};
    PendingRequests<int64_t> goodsFetches_{10526};
    PendingRequests<engine::Vec2> missionFetches_{12419};
    PendingRequests<PartnerFetch> partnerFetches_{11221};
    PendingRequests<engine::Value> achieveFetches_{16406};  // showAchieveInfo
    engine::Value greeting_now;
};

}  // namespace game
