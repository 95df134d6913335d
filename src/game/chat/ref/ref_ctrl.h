#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"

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
    void send(const std::optional<std::string>& markup) const;

    std::string where_;
    int64_t show_channel = 0;
    int64_t show_item_bid = 0;
    engine::Value taken_obj;
    engine::Value show_mission_vo;
    engine::Value show_achieveVo;
    int64_t show_partner_bid = 0;
    int64_t show_partner_id = 0;
    std::optional<engine::Vec2> show_click_pos;
    engine::Value showAchieveInfo;
    engine::Value greeting_now;
};

}  // namespace game
