#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/endless/endless_model.h"
#include "game/held_screen.h"

namespace game {

class EndlessMainPanel;
class EndlessAccPanel;
class EndlessPreviewPanel;
class EndlessBattleUI;
class EndlessDujieView;

// The discounted offer handed to the offer view; every field has the design's default.
struct EndlessOffer {
    int64_t bid = 10000;
    int64_t num = 1;
    int64_t cost = 1;  // former price
    int64_t sale = 1;  // current price
    int64_t wave = 1;
    int64_t pay_type = 1;  // gold
};

// The endless trial ("八十一难"): its messages (13074 to 13078, 18709 to 18718), the state in
// EndlessModel, the events of EndLessConst and every screen of the trial. The dungeon core calls
// enterDungeon on dungeon-scene changes and battleInOrExit on fight changes (its links).
//
// The partner window and the dispatch panel belong to the trial's formation (EndlessFormCtrl).
class EndlessCtrl : public base::Controller<EndlessCtrl> {
  public:
    EndlessModel& getModel() const { return EndlessModel::getInstance(); }

    // ---- requests
    void send13074();
    // type 0 friends, 1 all players.
    void getRankList(int64_t type, int64_t startRank, int64_t endRank);
    void send18709(int64_t partnerId);
    void send18710();
    // The hire market's refresh: the sender PaidRequests runs (paid or free).
    bool send18711();
    void send18712(int64_t rid, const std::string& srvId, int64_t partnerId);
    void send18713(int64_t rid, const std::string& srvId, int64_t partnerId);
    void send18715();
    void send18718();

    // ---- handlers
    void on13074(const engine::Value& msg);
    void on13075(const engine::Value& msg);
    void on13076(const engine::Value& msg);
    void on13077(const engine::Value& msg);
    void on13078(const engine::Value& msg);
    void on18709(const engine::Value& msg);
    void on18710(const engine::Value& msg);
    void on18711(const engine::Value& msg);
    void on18712(const engine::Value& msg);
    void on18713(const engine::Value& msg);
    void on18715(const engine::Value& msg);
    void on18717(const engine::Value& msg);
    void on18718(const engine::Value& msg);

    // ---- screens
    void openMainPanel(bool open);
    void openAccPanel(bool open, const std::optional<EndlessResult>& result = {});
    void openPreviewPanel(bool open);
    // The escort dungeon's rank-reward preview: this window on DungeonEscortRank's bands with
    // their titles. Made into `panel` when it is empty, then opened; the escort keeps it, and
    // `onClose` (the close button, a touch outside) is its close.
    static void openEscortPreview(std::shared_ptr<EndlessPreviewPanel>& panel,
                                  std::function<void()> onClose);
    // Closes a preview made that way, when it is open.
    static void closePreview(const std::shared_ptr<EndlessPreviewPanel>& panel);
    void openSendPanel(bool open);
    // The hire market when no tab is named.
    void openPartnerPanel(bool open, const std::string& tabName = "",
                          const engine::Value& subTabName = {},
                          const engine::Value& partnerBid = {});
    void openDujiePanel(bool open, const std::optional<EndlessOffer>& offer = {});
    // The offer of the player's record as its shop row reads now; none once bought, without a
    // record or without a row.
    std::optional<EndlessOffer> offerNow() const;
    void showBattleUI();

    const std::shared_ptr<EndlessMainPanel>& mainPanel() const { return mainUi; }
    const std::shared_ptr<EndlessAccPanel>& accPanel() const { return accUi; }
    const std::shared_ptr<EndlessPreviewPanel>& previewPanel() const { return previewUi; }
    const std::shared_ptr<EndlessBattleUI>& battleOverlay() const { return battleUi; }
    const std::shared_ptr<EndlessDujieView>& dujieView() const { return dujieUi; }

    // ---- the dungeon core's calls
    void enterDungeon(bool entered);
    void battleInOrExit(bool inFight);

    // The offer bought: the record's goods_flag 1, handled again as a fresh 13074.
    void finishBuyItem();

  private:
    friend class base::Controller<EndlessCtrl>;
    EndlessCtrl() = default;
    ~EndlessCtrl() override;

    void config() override;
    void registerProtocals() override;
    void fillLinks();
    // The record's commission status and MINE_RECORD.
    void recordChanged();
    // The settlement left the screen, however it went.
    void onAccPanelGone();
    // Drops the screens (a director reset took their nodes).
    void dropScreens();

    HeldScreen<EndlessMainPanel> mainUi;
    HeldScreen<EndlessAccPanel> accUi;
    HeldScreen<EndlessPreviewPanel> previewUi;
    HeldScreen<EndlessBattleUI> battleUi;
    HeldScreen<EndlessDujieView> dujieUi;
    // The settlement covers the main layers: it gave setSomeLayerVisible(false) once.
    bool accHidesLayers = false;
};

}  // namespace game
