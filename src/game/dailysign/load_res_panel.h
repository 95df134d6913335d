#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "common/award_item.h"
#include "common/custom_button.h"
#include "engine/widgets/layout.h"
#include "game/dailysign/daily_sign_page.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class LoadingBar;
}

namespace game {

// The resource download tab of the welfare window: the background download's progress, its
// start, pause and resume (asking first over mobile data), and the reward once every package
// has arrived.
class LoadResPanel : public DailySignPage, public std::enable_shared_from_this<LoadResPanel> {
  public:
    static constexpr double kWidth = 900;
    static constexpr double kHeight = 566;
    static constexpr double kFirstStartDelay = 6;

    static std::shared_ptr<LoadResPanel> New(const engine::NodePtr& parent);

    engine::NodePtr rootWnd() const override;
    void DeleteMe() override;

    void onLoadBtnTouch();
    void showLoadAlert(bool direct);
    void checkStatus();
    void showProgBar();
    void showBar(int64_t done, int64_t total);
    void checkGetBtn();
    void showAssets();
    int64_t getLeftNum() const;
    int64_t getSumNum() const;
    void registerEvents(bool on);

    const common::CustomButtonPtr& loadButton() const { return loadBtn; }
    const common::CustomButtonPtr& getButton() const { return getBtn; }
    std::string progressText() const;
    // The bar's percent, or nothing while it is hidden.
    std::optional<double> barPercent() const;
    const std::map<int64_t, common::AwardItemPtr>& awards() const { return awardSet; }
    const engine::LayoutPtr& assetsStrip() const { return assetsCt; }

    struct Token {
      private:
        Token() = default;
        friend class LoadResPanel;
    };
    explicit LoadResPanel(Token) {}

  private:
    void build(const engine::NodePtr& parent);
    void showFull();
    void gained();

    engine::LayoutPtr root_;
    std::shared_ptr<engine::LoadingBar> loadingBar;
    engine::NodePtr progBarBg;
    std::shared_ptr<base::SizedLabel> lblProg;
    common::CustomButtonPtr loadBtn;
    common::CustomButtonPtr getBtn;
    engine::LayoutPtr assetsCt;
    std::map<int64_t, common::AwardItemPtr> awardSet;
    services::GlobalEvent::Handle prog_evt = 0;
    services::GlobalEvent::Handle award_evt = 0;
};

// Starts the download by the edition's switches; the packages left, 0 when none (then the
// progress event is fired at once).
int64_t startResDownload();

}  // namespace game
