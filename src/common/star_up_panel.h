#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Layout;
class LoadingBar;
class SkeletonAnimation;
class TextAtlas;
class Widget;
}  // namespace engine

namespace common {

class CustomButton;
class GoodsItem;
class RichLabel;

// Where the parts of a star-up window stand; the growth features that show one (the seat, the
// spirit artifact, the spirit beast's skins) differ only in these.
struct StarUpGeometry {
    double width = 0, height = 0;
    std::string background;  // a nine-slice image over the panel; empty: none
    std::string title;
    engine::Vec2 titleAt, titleAnchor{0.5, 0.5};
    std::string closeImage;
    engine::Vec2 closeAt;
    std::string namePlate;  // under the name image; empty: none
    double nameY = 0;
    std::string iconFrame;
    engine::Vec2 iconAt;
    int effectZ = 2;        // against the icon's 0: above or beneath it
    engine::Vec2 starAt;    // "当前星级:"; the star follows 100 to the right
    engine::Vec2 powerAt;   // the power image; its digits 60 to the right
    double gainArrowX = 0;  // the gain's arrow; the gain 20 to its right
    double headingY = 0, columnTop = 0;
    double curX = 0, nextX = 0, middleX = 0;  // middleX: the current column alone
    double costHeadingY = 0, maxLevelY = 0;
    double costY = 0, costH = 0;
    engine::Vec2 itemAt;
    double barX = 0, barY = 0, barW = 0, barH = 0;
    engine::Vec2 buttonAt;
};

// The star-up window's panel, built once for every feature that shows one: the look's name
// image and icon (the effect "E63093" with it, shown 3 s after a success), "当前星级:" with the
// star in green and the star image, the power image "zhandouli" with the power in the digits
// "num2" and the gain of the next star, the current and next attribute columns, and the cost of
// the next star (the piece cell, its name, the owned-against-needed bar and "升星") or the top
// star's text. The feature opens and closes the window and follows its own events; it hands the
// panel the look's star rows (star -> {attr, item_bid, item_num}: row s holds what star s adds
// and what raising s costs) and base attributes.
class StarUpPanel : public std::enable_shared_from_this<StarUpPanel> {
  public:
    static constexpr int kRowsPerColumn = 6;
    static constexpr double kColumnStep = 276;
    static constexpr double kRowStep = 32;
    static constexpr double kEffectSeconds = 3;

    struct Hooks {
        std::function<void()> close;
        std::function<void()> starUp;               // "升星" with the pieces owned
        std::function<int64_t(int64_t bid)> owned;  // the bag's count of an item
    };

    // The window's root: a full-screen layer that takes every touch and dims the screen at half
    // opacity; a touch on it does not close the window.
    static std::shared_ptr<engine::Layout> createRootLayer();
    // Builds the panel, centred on `layer`.
    static std::shared_ptr<StarUpPanel> New(const engine::NodePtr& layer,
                                            const StarUpGeometry& geometry, Hooks hooks);
    struct Token {
      private:
        Token() = default;
        friend class StarUpPanel;
    };
    StarUpPanel(Token, const StarUpGeometry& geometry, Hooks hooks);

    // The look's name image (empty: kept) and icon, its star, its star rows and base attributes.
    void show(const std::string& nameImage, const std::string& icon, int64_t star,
              const engine::Value& rows, const engine::Value& base);
    void setCurAttr(const engine::Value& attrs);
    void setNextAttr(const engine::Value& lower, const engine::Value& upper);
    void updateItem(int64_t bid, int64_t num);
    // A name label (308) and, 12 after it, its value (310), size 20; gives the value label.
    std::shared_ptr<base::SizedLabel> createLabel(const engine::NodePtr& parent,
                                                  const std::string& name, const std::string& value,
                                                  double x, double y);
    void playEffect();
    // "升星": too few pieces opens their tips with the sources; else the feature's star-up.
    void pressStar();

    const std::shared_ptr<engine::Widget>& panel() const { return panel_; }
    bool showItemSource() const { return show_item_source; }
    int64_t needItem() const { return need_item; }

  private:
    void build(const engine::NodePtr& layer);
    void layoutColumns(bool twoColumns);

    StarUpGeometry g_;
    Hooks hooks_;
    int64_t need_item = 0;
    bool show_item_source = false;
    std::shared_ptr<engine::Widget> panel_;
    std::shared_ptr<engine::ImageView> rideName;
    std::shared_ptr<engine::ImageView> horse_icon;
    std::shared_ptr<engine::SkeletonAnimation> effect;
    std::shared_ptr<RichLabel> cur_star;
    engine::NodePtr cur_attr;
    engine::NodePtr next_attr;
    std::shared_ptr<base::SizedLabel> cur_attr_title;
    std::shared_ptr<base::SizedLabel> next_attr_title;
    std::shared_ptr<engine::ImageView> power_image;
    std::shared_ptr<engine::TextAtlas> power_value;
    std::shared_ptr<engine::ImageView> zhanli_arrow;
    std::shared_ptr<base::SizedLabel> zhanli_up;
    std::shared_ptr<base::SizedLabel> max_level;
    std::shared_ptr<engine::Widget> cost_layout;
    std::shared_ptr<GoodsItem> item;
    std::shared_ptr<base::SizedLabel> item_name;
    std::shared_ptr<engine::LoadingBar> progress;
    std::shared_ptr<base::SizedLabel> itemNum;
    std::shared_ptr<CustomButton> btn_add_star;
};

}  // namespace common
