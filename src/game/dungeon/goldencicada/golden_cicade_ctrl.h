#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>

#include "base/base_controller.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "game/pending_requests.h"
#include "services/global_event.h"

namespace game {

class GoldenCicadaData;
class GoldenCiadaFbUI;
class GoldenCicadeBuffUI;
class GoldenCicadeResultUI;
class GoldenCicadeMainPanel;
class GoldenCicadaPreviewPanel;
class GoldencicadaStageView;

// The golden cicada team wave dungeon: the summary, in-run record, supply offers, result and
// card flips (19808-19813), the screens that show them and the bar put into every fight of its
// map.
class GoldenCicadeCtrl : public base::Controller<GoldenCicadeCtrl> {
  public:
    GoldenCicadaData& getData();

    GoldenCicadeMainPanel& getMainUI();
    void openMainUI(bool show);
    void openPreviewPanel(bool show);
    void openStageView(bool show);
    void showFbUI();
    void openBuffUI(bool show, const engine::Value& record = {});
    void openResultUI(bool show);
    void gotoRankingList();
    // The lobby page for a window that hosts it as a tab (the fate stone window's "十世金蝉");
    // the host hands it to deleteJoinUI when it is done with it.
    engine::NodePtr newJoinUI();
    void deleteJoinUI(const engine::NodePtr& page);

    GoldenCicadeBuffUI* buffUI() const { return buff_ui.get(); }
    GoldenCicadeResultUI* resultUI() const { return result_ui.get(); }
    std::shared_ptr<GoldenCiadaFbUI> fbUI() const { return fb_ui.lock(); }
    GoldenCicadeMainPanel* mainUI() const { return mainUi.get(); }
    GoldenCicadaPreviewPanel* previewUI() const { return previewUi.get(); }
    GoldencicadaStageView* stageUI() const { return stageView.get(); }

    void sender19808();
    // Paid: the flip of card `id`, asked from the result screen's slot `slot`; false when it did
    // not go out (one waits, or no connection). Its answer's OPENCARD names the slot.
    bool sender19811(int64_t id, size_t slot = 0);
    // Whether a flip of card `id`, or one asked from slot `slot`, waits for its answer.
    bool flipWaits(int64_t id) const;
    bool slotWaits(size_t slot) const;
    // Supply `id`; 0 takes none. A purchase is paid; a dismissal is not.
    bool sender19813(int64_t id);

    void on19808(const engine::Value& msg);
    void on19809(const engine::Value& msg);
    void on19810(const engine::Value& msg);
    void on19811(const engine::Value& msg);
    void on19812(const engine::Value& msg);
    void on19813(const engine::Value& msg);

    // The cards this client asked to flip and the server opened, by id.
    const std::set<int64_t>& openedCards() const { return opened_cards; }

  private:
    friend class base::Controller<GoldenCicadeCtrl>;
    GoldenCicadeCtrl();
    ~GoldenCicadeCtrl() override;

    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void dropScreens();
    void onEnterFight();

    std::unique_ptr<GoldenCicadaData> data;
    HeldScreen<GoldenCicadeMainPanel> mainUi;
    HeldScreen<GoldenCicadaPreviewPanel> previewUi;
    HeldScreen<GoldencicadaStageView> stageView;
    std::weak_ptr<GoldenCiadaFbUI> fb_ui;
    HeldScreen<GoldenCicadeBuffUI> buff_ui;
    HeldScreen<GoldenCicadeResultUI> result_ui;
    services::GlobalEvent::Handle enter_fight_evt = 0;
    struct Flip {
        int64_t id = 0;
        size_t slot = 0;
    };
    PendingRequests<Flip> flip_asked{19811};  // the card each 19811 asked for, and its slot
    std::set<int64_t> opened_cards;
};

}  // namespace game
