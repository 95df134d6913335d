#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class StarUpPanel;
}  // namespace common

namespace game {

// The star-up window of an active beast skin: its attributes and power at its star, what the
// next star adds and what it costs (the panel `common::StarUpPanel`, as the seat's); "升星"
// sends 15820.
class BeastStarView : public base::BaseView, public std::enable_shared_from_this<BeastStarView> {
  public:
    static constexpr double WIDTH = 454;
    static constexpr double HEIGHT = 548;

    static std::shared_ptr<BeastStarView> New();
    BeastStarView();
    ~BeastStarView() override;

    // The skins page's entry of the skin: {data = skin row with jie ...}.
    void setBeastInfo(const engine::Value& entry) { beastInfo = entry; }
    void updateBeastInfo();
    void pressStar();

    std::optional<int64_t> needItem() const;
    bool showItemSource() const;

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void registerEvent();
    void sendStar();

    std::string title_assets_;
    engine::Value beastInfo;
    std::shared_ptr<common::StarUpPanel> panel_;
};

}  // namespace game
