#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class LoadingBar;
class ImageView;
class Widget;
}  // namespace engine
namespace common {
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

// The star-up window of an active beast skin: its attributes and power at its star, what the
// next star adds and what it costs; "升星" sends 15820.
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

    std::optional<int64_t> needItem() const { return need_item; }
    bool showItemSource() const { return show_item_source; }
    const std::shared_ptr<engine::Widget>& panel() const { return main_panel; }

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void registerEvent();
    void updateItem(int64_t itemId, int64_t count);
    void drawColumn(const engine::NodePtr& column, const engine::Value& attrs,
                    const engine::Value* previous);

    std::string title_assets_;
    engine::Value beastInfo;
    std::optional<int64_t> need_item;
    bool show_item_source = false;
    std::shared_ptr<engine::Widget> main_panel;
    std::shared_ptr<engine::ImageView> nameImage_;
    std::shared_ptr<engine::ImageView> icon_;
    engine::NodePtr effect_;
    std::shared_ptr<base::SizedLabel> starText_;
    std::shared_ptr<base::SizedLabel> power_;
    engine::NodePtr gain_;
    std::shared_ptr<base::SizedLabel> gainText_;
    engine::NodePtr curColumn_;
    engine::NodePtr nextColumn_;
    engine::NodePtr nextTitle_;
    engine::NodePtr costArea_;
    std::shared_ptr<common::GoodsItem> costItem_;
    std::shared_ptr<base::SizedLabel> costName_;
    std::shared_ptr<engine::LoadingBar> costBar_;
    std::shared_ptr<base::SizedLabel> costText_;
    std::shared_ptr<common::CustomButton> starBtn_;
    std::shared_ptr<base::SizedLabel> maxText_;
};

}  // namespace game
