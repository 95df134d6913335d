#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace engine {
class Layout;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// The gain and change toasts that share the toast manager's stack: the asset-gain row, the
// goods-gain box, and the lists of attribute and fetter changes (global_message_mgr.h).

namespace common {

// One amount of an asset-gain toast: the count, then the asset's icon.
class AssetTipItem {
  public:
    // COLOR_CODE: Color4 palette numbers by asset code (others: 5).
    static int64_t colorCode(int64_t bid);
    static constexpr int64_t kPartnerExpBid = 99;

    // A widget root added to the parent (when live).
    static std::shared_ptr<AssetTipItem> New(const engine::NodePtr& parent);
    // entry {bid, count}: the count unchanged, coloured by its code; the icon right after it.
    void setData(const engine::Value& entry);
    void setPosition(const engine::Vec2& point);
    // (label width + 40, 30).
    engine::Size getContentSize() const;

    const engine::NodePtr& root() const { return root_; }
    const std::shared_ptr<engine::Sprite>& icon() const { return icon_; }
    const base::SizedLabelPtr& label() const { return label_; }

  private:
    engine::NodePtr root_;
    std::shared_ptr<engine::Sprite> icon_;
    base::SizedLabelPtr label_;
};

// "获得" and a row of asset amounts, 470 x 57 or wider for a long row.
class GlobalAssetsMsg : public engine::Widget {
  public:
    static constexpr double kWidth = 470;
    static constexpr double kHeight = 57;

    static std::shared_ptr<GlobalAssetsMsg> create();
    GlobalAssetsMsg();
    const char* kind() const override { return "GlobalAssetsMsg"; }
    void setData(const engine::Value& list);

    const std::shared_ptr<engine::Layout>& container() const { return container_; }
    const std::vector<std::shared_ptr<AssetTipItem>>& items() const { return items_; }

  private:
    void build();

    std::shared_ptr<engine::Scale9Sprite> back_;
    std::shared_ptr<engine::Layout> container_;
    std::vector<std::shared_ptr<AssetTipItem>> items_;
};

// One asset (kind 1) or item (kind 2) with its icon, name and count.
class GlobalGoodsMsg : public engine::Widget {
  public:
    static constexpr int64_t kAsset = 1;
    static constexpr int64_t kItem = 2;

    static std::shared_ptr<GlobalGoodsMsg> create();
    GlobalGoodsMsg();
    const char* kind() const override { return "GlobalGoodsMsg"; }
    // An item id missing from the item table leaves the empty frame and labels.
    void setData(int64_t kind, int64_t bid, const engine::Value& count);
    // DEFAULT_FONT, anchor (0, 1), an outline of width 2 when an outline colour is given.
    static base::SizedLabelPtr createLabel(const engine::Color4B& colour,
                                           std::optional<engine::Color4B> outlineColour,
                                           double size);

    const std::shared_ptr<engine::Sprite>& icon() const { return icon_; }
    const std::shared_ptr<engine::Sprite>& frame() const { return frame_; }
    const base::SizedLabelPtr& nameLabel() const { return name_; }
    const base::SizedLabelPtr& countLabel() const { return count_; }

  private:
    void build();

    std::shared_ptr<engine::Sprite> frame_;
    std::shared_ptr<engine::Sprite> icon_;
    base::SizedLabelPtr name_;
    base::SizedLabelPtr count_;
};

// Tuning of a list of change toasts (Attr_Config, Fetter_Exp_Config).
struct ChangeToastConfig {
    size_t SaveAttrLength = 10;  // changes waiting at most; a further one drops the oldest
    double delay = 3;            // life of a toast
    double delay_time = 0.5;     // period of the release timer
    double fade_time = 1;
    double hide_time = 0.5;
    double speed = 85;  // rise per second
    double start_height = 250;
    double start_width = 0;
};

// The box of a change toast: the word image, then "/" and the absolute value in the digit
// image's glyphs (19 x 24, "/" first). Nothing without a word image path.
engine::NodePtr makeChangeToastBox(const std::string& wordImage, const std::string& digitImage,
                                   const engine::Value& value);

// Whether waiting changes may show now: no battle on screen, the scene loaded, no account
// switch and no story black screen. Otherwise the release timer discards them.
bool changeToastsMayShow();

// A list of change toasts: the changes waiting (as the argument lists of the method that shows
// them), the release timer that lets one out per period, and the boxes shown, which rise and
// fade. The toast manager holds it; its timer and the boxes' last steps reach it while it lives.
class ChangeToastList : public std::enable_shared_from_this<ChangeToastList> {
  public:
    using Args = std::vector<engine::Value>;
    using ShowFn = std::function<void(const Args& args)>;

    ChangeToastList(ChangeToastConfig config, ShowFn show);
    ~ChangeToastList();
    ChangeToastList(const ChangeToastList&) = delete;
    ChangeToastList& operator=(const ChangeToastList&) = delete;

    const ChangeToastConfig& config() const { return config_; }

    // Queues a change, dropping the oldest when SaveAttrLength wait.
    void push(Args change);
    // Starts the release timer when changes wait and none runs.
    void startRelease();
    void stopRelease();
    bool isReleasing() const;
    size_t waitingCount() const { return waiting_.size(); }

    // Shows a box made for a change: set at `start` (older boxes pushed above it), rising
    // speed x delay, fading, removed after `delay` seconds; then onLeave runs.
    void addShown(const engine::NodePtr& box, engine::Vec2 start, std::function<void()> onLeave);
    size_t shownCount() const { return shown_.size(); }
    const std::vector<engine::NodePtr>& shown() const { return shown_; }

  private:
    void tick();
    void layout(engine::Vec2 start);
    void leave(const engine::Node* box);

    ChangeToastConfig config_;
    ShowFn show_;
    std::deque<Args> waiting_;
    std::vector<engine::NodePtr> shown_;  // oldest first
    uint64_t timer_ = 0;
};

}  // namespace common
