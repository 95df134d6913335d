#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/item_cell_parts.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/source_location.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace engine {
class Sprite;
class TextAtlas;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {

struct GoodsImageRef;
class GoodsVo;

// The item cell: a 74 × 74 square showing an item record (a wrapped GoodsVo) or a plain table
// with bid and quantity: quality frame, icon, count and the marks of the item's kind. A touch
// calls the owner's callback or opens the item tips. Owners refill a cell with setData as often
// as they like; every decoration is made at its first use and afterwards only shown, hidden or
// changed. Derived cells add their own marks through isShowUpperArrow.
//
// The root holds the cell (keepAliveWith): a caller may drop its pointer, and handlers hold the
// cell weakly. A cell made without a parent waits for its owner to add it.
class GoodsItem : public std::enable_shared_from_this<GoodsItem> {
  public:
    static constexpr double GOODS_WIDTH = 74;
    static constexpr double GOODS_HEIGHT = 74;
    using TouchType = engine::Widget::TouchEventType;
    using Callback = std::function<void(const engine::Value& vo, GoodsItem& cell)>;

    // `made` names the call for the place check (engine/widgets/place_check.h).
    static std::shared_ptr<GoodsItem> New(
        const engine::NodePtr& parent = nullptr,
        engine::SourceLocation made = engine::SourceLocation::current());
    // The looping glow a strengthened item shows, empty for none. The forge's rules answer it;
    // the forge sets the hook at its boot and it stays across resets. Unset, nothing glows.
    using StrengthEffect = std::function<std::string(const GoodsVo& item)>;
    static void setStrengthEffect(StrengthEffect effect);
    GoodsItem();
    virtual ~GoodsItem();
    GoodsItem(const GoodsItem&) = delete;
    GoodsItem& operator=(const GoodsItem&) = delete;

    // ---- content
    // A record or a plain table with a bid (plainItem for a bare bid), or nil for none: an
    // emptied cell shows what a cell shows before its first fill. Anything else names no item:
    // the cell shows an empty frame and `where` is reported (engine/core/cell_check.h).
    void setData(const engine::Value& value,
                 engine::SourceLocation where = engine::SourceLocation::current());
    // Whether a record or plain table names an item of the loaded tables. A server list's entry
    // that names none (a zero-filled record, another field's number) is skipped by the screen it
    // feeds: this logs it as an error of `list` and answers false.
    static bool canShow(const engine::Value& value, std::string_view list);
    // A bare number is no item: plainItem(bid, quantity) says what it is.
    template <class T>
    requires std::is_arithmetic_v<T>
    void setData(T, engine::SourceLocation = engine::SourceLocation::current()) = delete;
    void setNum(const engine::Value& value);
    void setNumLabelPos(double x = 67, double y = 3);
    void setNumLabelFontType(std::optional<double> size = {}, std::optional<int64_t> color = {},
                             std::optional<int64_t> outlineColor = {},
                             std::optional<int> outlineWidth = {});
    void enableOutline(int64_t colorIndex, int width);
    void setItemStatus(bool status);
    virtual void isShowUpperArrow(bool) {}
    void resetToHeroEquipCell();
    void setBackgroundRes(const std::string& image);
    void removeTFCardMask();
    // Forgets the frame and icon shown, so that the next setData loads both again.
    void forgetImages();

    // ---- marks and decorations
    void setStrengthLev(std::optional<int64_t> level);
    void setStarLev(std::optional<int64_t> count);
    void setFateStoneStarLev(std::optional<int64_t> count);
    void setHeadFashionStarLev(std::optional<int64_t> count);
    void checkAndshowFashionStar(const engine::Value& value);
    void showArtifactJie(std::optional<int64_t> grade);
    using Placement = CellIconPlacement;
    // spec: {item id, scale, x, y} of an item row's cli_ext.
    void showSmallIcon(const engine::Value& spec, const std::optional<Placement>& placement = {});
    void showCliExtEffect(const engine::Value& spec);
    void addItemEffect(const std::string& name = "E60542", bool loop = false,
                       std::function<void()> onDone = {});
    void removeItemEffect();
    void setEffectScale(double scale);
    void addItemTag(const std::string& image = "", std::optional<double> x = {},
                    std::optional<double> y = {});
    void showMark(bool show, const std::string& image = "", const std::string& text = "",
                  std::optional<double> fontSize = {}, std::optional<int64_t> colorIndex = {},
                  std::optional<double> rotation = {}, double dx = 0, double dy = 0);

    // ---- selection
    void setSelected(bool selected);
    bool getSelected() const;
    void setSelectIcon(const std::string& image, std::optional<double> scale = {});

    // ---- touch
    void addCallBack(Callback callback, TouchType kind = TouchType::ENDED);
    void setDefaultTip(bool openSources = false, bool atTouch = false);

    // ---- node forwarding
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    const engine::Value& getGoodsVo() const { return goods_vo; }
    int64_t getGoodsBid() const;
    // `where` names the placing call for the place check.
    void setAnchorPoint(double x, double y,
                        engine::SourceLocation where = engine::SourceLocation::current());
    void setPosition(double x, double y,
                     engine::SourceLocation where = engine::SourceLocation::current());
    void setScale(double scale);
    void setTouchEnabled(bool enabled);
    void setSwallowTouches(bool swallow);
    void setVisible(bool visible);
    bool isVisible() const;
    void setParent(const engine::NodePtr& parent);

    // ---- builders for derived cells
    std::shared_ptr<base::SizedLabel> createTextLabel(int64_t colorIndex, double size, double x,
                                                      double y);
    std::shared_ptr<engine::Sprite> createImage(const std::string& image);

    void DeleteMe();

    // Parts owners and derived cells use (made at first use, else null).
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Sprite> bg;
    std::shared_ptr<engine::Sprite> item_icon;
    std::shared_ptr<engine::Sprite> selected_bg;
    std::shared_ptr<base::SizedLabel> num_label;
    engine::Value goods_vo;
    std::string quality_bg_icon;
    std::string item_icon_path;

    std::shared_ptr<engine::TextAtlas> strength_lev;
    std::shared_ptr<engine::Sprite> star_icon;
    std::shared_ptr<engine::TextAtlas> star_lev;
    std::vector<std::shared_ptr<engine::Sprite>> equipStarList;
    std::shared_ptr<engine::Sprite> head_star_icon;
    std::shared_ptr<engine::TextAtlas> head_star_lev;
    std::shared_ptr<engine::Sprite> smallItemIcon;
    std::shared_ptr<engine::Sprite> tfMaskIcon;
    engine::NodePtr item_effect;
    std::shared_ptr<engine::Sprite> item_tag;
    std::shared_ptr<engine::Sprite> mark_icon;
    std::shared_ptr<base::SizedLabel> mark_text;
    std::shared_ptr<engine::Sprite> artifactJie;
    std::shared_ptr<engine::TextAtlas> artifactLev;
    std::shared_ptr<base::SizedLabel> id_label;

  protected:
    // Derived cells are made with make_shared and then built into their parent.
    void build(const engine::NodePtr& parent,
               engine::SourceLocation made = engine::SourceLocation::current());

  private:
    // A bid without a row: nothing of the previous item may stay under the new id.
    void clearShown();
    // No record: what a cell shows before its first fill.
    void showEmpty();
    void loadFrame(const GoodsImageRef& image);
    void loadIcon(const GoodsImageRef& image);
    std::shared_ptr<engine::TextAtlas> makeAtlas(double scale, engine::Vec2 anchor);
    void showStarWithCount(std::shared_ptr<engine::Sprite>& icon,
                           std::shared_ptr<engine::TextAtlas>& count, int64_t value);
    bool showsFateStone() const;
    void colourNum(int64_t colorIndex);
    // A looping effect by name; the same one already playing stays as it is.
    void showLoopEffect(const std::string& name);

    // Kind and name of the frame and icon now loaded (none after forgetImages).
    struct ShownImage {
        bool set = false;
        std::string_view kind;
        std::string name;
    };
    ShownImage frame_shown_;
    ShownImage icon_shown_;
    std::string loop_effect_;  // the looping effect item_effect plays, if any
    // The palette entry the count was last coloured with, and the colour it gave.
    int64_t num_color_index_ = -1;
    engine::Color4B num_color_;
};

using GoodsItemPtr = std::shared_ptr<GoodsItem>;

}  // namespace common
