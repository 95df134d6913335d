#pragma once

#include <memory>

#include "common/tips_box.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace common {
class RichLabel;
}
namespace engine {
class Layout;
}

namespace game {

// The tips of an achievement link from chat: who got it and when, its description and rate,
// and for another player's link the viewer's own standing with a share button.
class AchieveDescTips : public common::TipsBox,
                        public std::enable_shared_from_this<AchieveDescTips> {
  public:
    static constexpr double WIDTH = 350;
    static constexpr double HEIGHT = 300;
    static constexpr double title_space = 15;

    static std::shared_ptr<AchieveDescTips> New(double delay = 10);

    void open(const engine::Node* opener = nullptr);
    void updateAchieveData(const engine::Value& record);
    void close() override;
    void setPosition(double x, double y) override;
    void setPos(double x, double y) { setPosition(x, y); }
    engine::Size getContentSize() const override;
    void addToParent(const engine::NodePtr& parent, int z);

    const std::shared_ptr<engine::Layout>& getRoot() const { return root_wnd; }
    void share();

  private:
    void createRootWnd();
    void registerEvents();
    double fillHalf(double x, const engine::Value& row, const std::string& who,
                    const std::string& rateText, bool left);

    double delay = 10;
    std::shared_ptr<engine::Layout> bg_root;
    std::shared_ptr<engine::Layout> root_wnd;
    std::shared_ptr<common::RichLabel> otherRateLabel;
    engine::Value link;
    engine::Value share_record;
};

}  // namespace game
