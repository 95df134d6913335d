#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/activity/activity_const.h"

namespace engine {
class Button;
class Scale9Sprite;
class Sprite;
class SkeletonAnimation;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {
class StoryBubble;
}

namespace game {

// One icon of the activity bar: its image button, the text or countdown under it, the red dot
// and the glow. It keeps the last icon record it was given (a table the sender made) and reads
// its fields when it needs them.
//
// Life: the icon lives as long as its root node (keepAliveWith); the bar holds it too and drops
// it with DeleteMe().
class ActivityItem : public std::enable_shared_from_this<ActivityItem> {
  public:
    using TapFn = std::function<void(const engine::Value& record, const engine::Vec2& point)>;

    static constexpr double kWidth = 80;
    static constexpr double kHeight = 100;
    static constexpr const char* timeOverLabel = "可领取";

    struct Token {
      private:
        Token() = default;
        friend class ActivityItem;
    };
    explicit ActivityItem(Token) {}

    static std::shared_ptr<ActivityItem> New(const engine::NodePtr& parent);

    void setData(const engine::Value& record);
    // Starts or restarts the countdown to the record's timestamp.
    void setLessTime();
    void changeIconRes(const std::string& res);

    // ---- red dot and glow
    void createParticle();
    void removeParticle();
    bool isShowTishi() const;
    void showParticle();
    void cleanParticle();
    bool isShowGlow() const;

    // A speech bubble over the icon that fades in, stays, fades out and goes; one at a time.
    // Absent times take 0.6, 4 and 0.8 s; an empty background the bar's own bubble image.
    void showBubble(const std::string& text, std::optional<double> fadeIn = {},
                    std::optional<double> fadeOut = {}, std::optional<double> stay = {},
                    double offsetX = 0, double offsetY = 0, const std::string& background = "",
                    std::optional<engine::Rect> capInsets = {});
    bool isShowBubble() const { return bubble_ != nullptr; }
    const std::shared_ptr<common::StoryBubble>& bubble() const { return bubble_; }

    void setCallFun(TapFn fn) { callFun_ = std::move(fn); }
    void setPosition(const engine::Vec2& point);
    engine::Vec2 getPosition() const;
    static engine::Size getSize() { return {kWidth, kHeight}; }
    void setVisible(bool show);
    void setOwnPos(double x, double y) { ownPos_ = {x, y}; }
    const engine::Vec2& getOwnPos() const { return ownPos_; }
    void setExtValue(int64_t value) { ext_val = value; }
    void DeleteMe();
    // The tap as the button's release runs it (tests and the menu call it too).
    void onTap();

    std::string name;
    int64_t sort = 0;
    engine::Value data;
    engine::Value status;
    std::optional<int64_t> ext_val;

    engine::NodePtr root_wnd;
    engine::NodePtr parent_wnd;
    std::shared_ptr<engine::Button> button;
    std::shared_ptr<base::SizedLabel> text_label;
    std::shared_ptr<engine::Scale9Sprite> text_back;

  private:
    enum class EndAction { Clear, Hide, Ready, Remove, Glow };
    enum class EndCase { ZeroTime, OverAtStart, RunsOut };

    void build(const engine::NodePtr& parent);
    void applyImage();
    // A bubble icon: its button image, its effect and the repeating bubble.
    void applyBubbleIcon(const ActivityContants::PaoPao& p);
    void endActions(EndCase when);
    // The countdown text for `left` seconds; `sized` when the text background follows the
    // text's height, `centred` when the text is centred.
    std::string countdownText(int64_t left, bool& sized, bool& centred) const;
    void showText(const std::string& text, bool centred, bool sized);
    void stopCountdown();
    void tick(double endAt);
    void removeSelf();

    std::shared_ptr<engine::Sprite> tishi_;
    std::shared_ptr<engine::SkeletonAnimation> glow_;
    std::shared_ptr<common::StoryBubble> bubble_;
    std::shared_ptr<engine::SkeletonAnimation> bubbleEffect_;
    TapFn callFun_;
    engine::Vec2 ownPos_{0, 0};
    double backHeight_ = 0;
    std::string shownRes_;
};

using ActivityItemPtr = std::shared_ptr<ActivityItem>;

}  // namespace game
