#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "game/paid_requests.h"
#include "services/global_event.h"

namespace game {

// One own artifact as the list 15700 reports it.
struct ArtifactRecord {
    int64_t id = 0;
    int64_t lev = 0;     // current layer
    int64_t star = 0;    // star positions lit in the current layer, 0 to S
    int64_t status = 0;  // 1 activated
    int64_t mark = 0;    // marks engraved
};

// The own artifact list: which artifacts the player owns, at which layer and star each stands,
// their marks and the one in use; and every rule that turns these and the Shenqi tables into
// what the artifact pages show. The tables ship without rows: a missing row reads as 0, an
// empty list or nothing.
class ArtifactModel : public base::Controller<ArtifactModel> {
  public:
    // The eleven attribute kinds, in the order of every attribute list; `red_def` stands for
    // the table keys red_def_s and red_def_p.
    static constexpr std::array<const char*, 11> kKinds = {"hp_max", "atk_s", "atk_p",    "def_s",
                                                           "def_p",  "crit",  "tenacity", "red_def",
                                                           "hit",    "dodge", "atk_speed"};

    struct Info {
        int64_t use_id = 0;
        std::vector<ArtifactRecord> shenqi_list;
    };
    // calculateAttr: per kind (kKinds order) the row's base value and the lit stars' value.
    struct Attrs {
        std::array<double, 11> base{};
        std::array<double, 11> star{};
        int64_t power = 0;
    };
    // The upgrade that lights the next star: layer and position, 1-based.
    struct Step {
        int64_t layer = 1;
        int64_t pos = 1;
    };

    // The role-ready binding of the controller.
    services::GlobalEvent::Handle request_info_evt = 0;
    void clearEvent(services::GlobalEvent::Handle& handle);

    // The most own records held without design rows to count them by.
    static constexpr size_t kMaxOwnArtifacts = 255;

    // ---- the held list
    // 15700: keeps the list (at most one record per artifact of the design) and fires
    // MY_INFO_CHANGE; a malformed answer is dropped.
    void setMySqInfo(const engine::Value& msg);
    const std::optional<Info>& getMySqInfo() const { return mySqInfo; }
    // With a list: sets use_id and fires MY_USE_SUC; without one: nothing.
    void setMyUseId(int64_t id);
    int64_t getMyUseId() const { return mySqInfo ? mySqInfo->use_id : 0; }
    // 15703 success: the record of `id` takes new_lev and new_star, then MY_UP_SUC fires.
    void setStarInfo(const engine::Value& msg);
    const ArtifactRecord* getShenQiById(int64_t id) const;
    bool isGain(int64_t id) const;

    // ---- tables
    // The career's Shenqi rows in display order, released ones (open 1) first.
    std::vector<engine::Value> getShenQiList(int64_t career) const;
    // The id at the same list position in the career's list (own career when none).
    int64_t getOwnSimilar(int64_t id, std::optional<int64_t> career = {}) const;
    // {show_res, row} of the first artifact of the career's list, or nil.
    engine::Value getShenQiInfo(std::optional<int64_t> career = {}) const;
    // S, the star positions of a layer, and L, the layers: read once and kept.
    int64_t getStarNum();
    int64_t getStarMaxLev();
    // The layers this artifact's upgrade rows hold.
    static int64_t layerCount(int64_t id);
    static engine::Value getShenQiStarAttr(int64_t id, int64_t layer, int64_t pos);
    static double getShenQiStarVal(int64_t id, int64_t layer, int64_t pos);
    static engine::Value upgradeRow(int64_t id, int64_t layer, int64_t pos);
    engine::Value getShenQiByBadge(int64_t medalId, int64_t career) const;

    // ---- rules
    bool isFull(const ArtifactRecord& rec);
    Step nextStep(const ArtifactRecord& rec);
    // The layer a record shows: lev, or lev + 1 (capped at its layers) once its layer is lit.
    int64_t shownLayer(const ArtifactRecord& rec);
    static bool medalEarned(const engine::Value& row, const ArtifactRecord& rec);
    Attrs calculateAttr(const engine::Value& row, const ArtifactRecord* rec) const;
    // Total power of every held artifact, whatever its status; 0 without a list.
    int64_t getTotalPower() const;
    // An activated artifact whose next upgrade the player can pay now.
    std::optional<int64_t> analyseIsUpgrade();
    static int64_t flyUpMarkBonus(int64_t flyUpLev);
    static int64_t getKYCount(int64_t id, int64_t layer, int64_t star, int64_t flyUpLev);
    static int64_t getSqMaxCeng(int64_t id, int64_t flyUpLev);

    // ---- tips (shown on the end of a touch, at its start)
    std::string badgeTipsText(int64_t medalId, int64_t career, bool activated) const;
    void showBadgeTips(int64_t medalId, engine::Widget* sender, engine::Widget::TouchEventType type,
                       std::optional<int64_t> career, bool activated) const;
    static std::string keYinTipsText(int64_t id, int64_t layer, int64_t star, int64_t marks,
                                     int64_t flyUpLev);
    void showKeYinTips(engine::Widget* sender, engine::Widget::TouchEventType type, int64_t id,
                       int64_t layer, int64_t star, int64_t marks, int64_t flyUpLev) const;

    static int64_t ownCareer();

  private:
    friend class base::Controller<ArtifactModel>;
    ArtifactModel() = default;
    void config() override;
    void readShape();

    std::optional<Info> mySqInfo;
    std::optional<int64_t> maxNum;  // S
    std::optional<int64_t> maxLev;  // L
};

}  // namespace game
