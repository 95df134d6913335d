#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/item_cell_parts.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/source_location.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {
class Sprite;
}

namespace base {
class SizedLabel;
}

namespace common {

// The reward cell: one item or currency named by its id, with a count. It reads only design
// rows: an id with an item row shows the item, else an asset code shows the currency. Reused by
// calling setData again; every decoration is made at first use.
//
// An id of 0 (what a missing field reads as), or one with neither an item row nor an asset code,
// names nothing the cell can show: it keeps an empty frame, so `where` is reported
// (engine/core/cell_check.h).
//
// The root holds the cell (keepAliveWith): a caller may drop its pointer, and handlers hold the
// cell weakly. A cell made without a parent waits for its owner to add it.
class AwardItem : public std::enable_shared_from_this<AwardItem> {
  public:
    static constexpr double kWidth = 74;
    static constexpr double kHeight = 74;
    using TouchType = engine::Widget::TouchEventType;
    using Callback = std::function<void(int64_t bid, std::optional<int64_t> num, AwardItem& cell)>;

    // `made` names the call for the place check (engine/widgets/place_check.h).
    static std::shared_ptr<AwardItem> New(
        const engine::NodePtr& parent = nullptr, const std::string& frameImage = "",
        engine::SourceLocation made = engine::SourceLocation::current());
    AwardItem() = default;
    AwardItem(const AwardItem&) = delete;
    AwardItem& operator=(const AwardItem&) = delete;

    // Whether an id names what a cell shows: an item row or an asset code. A server list's entry
    // that names neither (a zero-filled record, another field's number) is skipped by the screen
    // it feeds: this logs it as an error of `list` and answers false.
    static bool canShow(int64_t id, std::string_view list);

    void setData(int64_t bid, std::optional<int64_t> num = {}, const std::string& frameImage = "",
                 engine::SourceLocation where = engine::SourceLocation::current());
    // An empty image shows no icon, so `where` is reported.
    void setCustomData(const std::string& iconImage, std::optional<int64_t> num = {},
                       engine::SourceLocation where = engine::SourceLocation::current());
    void setLabel(const engine::Value& value);
    void setNumLabelColor(const engine::Color4B& color);
    void setNumScale(double scale);
    void setName(const std::string& text, std::optional<double> width = {},
                 std::optional<engine::Color4B> color = {});
    void setSelected(bool selected);
    void addCallBack(Callback fn, TouchType kind = TouchType::ENDED);
    void addDefaultTip(bool atTouch = false);
    void showMark(bool show, const std::string& image = "", const std::string& text = "",
                  std::optional<double> fontSize = {}, std::optional<int64_t> colorIndex = {},
                  std::optional<double> rotation = {}, double dx = 0, double dy = 0);
    void addItemTag(const std::string& image = "", std::optional<double> x = {},
                    std::optional<double> y = {});
    void addItemTag2(const std::string& image = "", std::optional<double> x = {},
                     std::optional<double> y = {}, const std::string& text = "");
    void addTitleName(const std::string& text);
    using Placement = CellIconPlacement;
    void showSmallIcon(const engine::Value& spec, const std::optional<Placement>& placement = {});
    void setFateStoneStarLev(std::optional<int64_t> count);
    void addItemEffect(const std::string& name = "E60542", bool loop = false,
                       std::function<void()> onDone = {}, int z = 0, double dx = 0, double dy = 0);
    void showCliExtEffect(const engine::Value& spec);
    void setEffectScale(double scale);
    void removeItemEffect();
    void removeTFCardMask();
    void useRoundQualityBg(double iconScale = 0.88);
    void playAction(double seconds, double angle);
    void setContentSize(const engine::Size& size);
    void setScale(double scale);
    // `where` names the placing call for the place check.
    void setPosition(double x, double y,
                     engine::SourceLocation where = engine::SourceLocation::current());
    void setAnchorPoint(double x, double y,
                        engine::SourceLocation where = engine::SourceLocation::current());
    void setVisible(bool visible);
    void setSwallowTouches(bool swallow);
    engine::Vec2 getPosition() const;
    void setBgVisible(bool visible);
    void DeleteMe();

    const engine::LayoutPtr& getRoot() const { return root; }

    // What the cell shows.
    int64_t bid = 0;
    std::optional<int64_t> num;
    std::string name;
    std::string pz_color;
    std::string bg_asset;
    double width = kWidth;
    double height = kHeight;

    // Parts (made at first use, else null).
    engine::LayoutPtr root;
    std::shared_ptr<engine::Sprite> frame;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> selected_bg;
    std::shared_ptr<base::SizedLabel> num_label;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<engine::Sprite> mask;
    std::shared_ptr<engine::Sprite> small_icon;
    std::vector<std::shared_ptr<engine::Sprite>> stars;
    engine::NodePtr effect;
    std::shared_ptr<engine::Sprite> tag;
    std::shared_ptr<base::SizedLabel> tag_text;
    std::shared_ptr<engine::Sprite> mark;
    std::shared_ptr<base::SizedLabel> mark_text;
    std::vector<std::shared_ptr<base::SizedLabel>> title_names;

  private:
    void build(const engine::NodePtr& parent, engine::SourceLocation made);
    void makeMask(const std::string& image);
    void raiseCount();
    void hideSmallIcon();
};

using AwardItemPtr = std::shared_ptr<AwardItem>;

}  // namespace common
