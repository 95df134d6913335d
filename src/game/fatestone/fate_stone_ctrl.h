#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/goods_vo.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "game/pending_requests.h"
#include "services/global_event.h"

namespace game {

class FateStoneData;
class FateStoneMainPanel;
class FateStoneResolvePanel;
class FateStoneStrengthPanel;

// The fate stones: fetches the worn stones 1.5 s after the first scene start and after every
// relink, sends the put-on, take-off, resolve and strengthen requests (21430-21434), applies
// their answers to the state, asks the golden cicada for its summary at start and sets the
// navigation red dot from the first summary.
class FateStoneCtrl : public base::Controller<FateStoneCtrl> {
  public:
    // Name of the one-shot timer of the fetch; a new fetch replaces a waiting one.
    static constexpr const char* kFetchTimer = "fatestone_fetch_21430";
    static constexpr double kFetchDelay = 1.5;

    FateStoneData& getData();

    void sender21430() const;
    // The put-on: one at a time for a stone and for a wearer's slot, until its answer; a second
    // one is refused with the reason shown. True when the request went out.
    bool sender21431(int64_t bagItemId, int64_t eqmItemId, int64_t slot, int64_t partnerId);
    // Note the order: the worn stone first.
    void sender21432(int64_t eqmItemId, int64_t bagItemId, int64_t bagPos, int64_t partnerId) const;
    // {id} entries.
    void sender21433(const engine::Value& list) const;
    // True when the request went out.
    bool sender21434(int64_t bagCode, int64_t itemId) const;

    void hander21430(const engine::Value& msg);
    void hander21431(const engine::Value& msg);
    void hander21432(const engine::Value& msg);
    void hander21433(const engine::Value& msg);
    void hander21434(const engine::Value& msg);

    // The main window, made on first call.
    FateStoneMainPanel& getMainPanel();
    bool hasMainPanel() const { return mainPanel != nullptr; }
    // The tab of the main window while it is open with a tag (a window over it returns there).
    std::optional<engine::Value> taggedTab() const;
    // tab: a PanelConst name, or nil for the stones tab. Refused with a toast below the
    // opening level.
    void openMainPanel(const engine::Value& tab = {}, std::optional<int64_t> partnerId = {});
    void closeMainPanel();
    // The strengthening and resolving windows.
    void openStrengthPanel(const common::GoodsVoPtr& vo, bool isRole, const engine::Value& wearer,
                           std::optional<int64_t> bagCode);
    void closeStrengthPanel();
    void openResolvePanel();
    void closeResolvePanel();
    // The windows themselves, one each for the run; their links open and close them.
    const std::shared_ptr<FateStoneStrengthPanel>& getStrengthPanel();
    const std::shared_ptr<FateStoneResolvePanel>& getResolvePanel();

    // The new-player guide: while its lead mission runs, onto the first bag stone and its tips
    // first button, then the zodiac-map tab and its first fight, then the first guard and the
    // challenge button. Each step ends silently when a node it needs is missing.
    void analyFateStoneGuider();
    void secondGuiderStep();
    void thirdGuiderStep();

    // The worn-stone fetch: from one level below the opening level, 21430 after 1.5 s.
    void initAllBackPackData();

    ~FateStoneCtrl() override;

  private:
    friend class base::Controller<FateStoneCtrl>;
    FateStoneCtrl();
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void onFirstSceneStart();
    void onFirstCicadaSummary();

    // A put-on waiting for its answer: the bag stone, the slot and the partner (0: the role).
    struct PutOn {
        int64_t bagItemId = 0;
        int64_t slot = 0;
        int64_t partnerId = 0;
    };

    std::unique_ptr<FateStoneData> data;
    PendingRequests<PutOn> put_on_waits{21431};
    HeldScreen<FateStoneMainPanel> mainPanel;
    HeldScreen<FateStoneStrengthPanel> strength_panel;
    HeldScreen<FateStoneResolvePanel> resolve_panel;
    services::GlobalEvent::Handle scene_start_evt = 0;
    services::GlobalEvent::Handle relink_evt = 0;
    services::GlobalEvent::Handle cicada_info_evt = 0;
};

// The golden cicada's summary event, which the golden cicada controller fires.
inline constexpr const char* GOLDEN_CICADA_MAININFO = "GoldenCicadeCtrl.MAININFO";

}  // namespace game
