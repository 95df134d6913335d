#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/widgets/widget.h"

namespace engine {
class DrawNode;
class ProgressTimer;
}  // namespace engine
namespace base {
class SizedLabel;
}

namespace common {

// Cooldown overlays on icons: while a cooldown runs the icon takes no touches, a shade sweeps
// away over it and a red label counts the seconds. One icon cooldown (a progress timer) at a
// time; any number of numbered drawn cooldowns (a shrinking sector), with pause and resume.
class CDPlayManager {
  public:
    enum CD_type { circle_type = 0, bar_type = 1, up_bar_type = 1000 };
    static constexpr int kDefaultZ = 1000;
    static constexpr double kLabelSize = 18;

    struct DrawCd {
        int64_t id = 0;
        std::shared_ptr<engine::DrawNode> cd;
        std::weak_ptr<engine::Widget> target;
        bool islabel = false;
        int cd_type = circle_type;
        std::shared_ptr<base::SizedLabel> label;
        uint64_t cd_id = 0;  // the running timer
        double start_per = 0;
        double target_per = 0;
        double cur_per = 0;
        double cd_time = 0;
        bool is_playing = false;
    };

    static CDPlayManager& getInstance();
    CDPlayManager(const CDPlayManager&) = delete;
    CDPlayManager& operator=(const CDPlayManager&) = delete;

    // A running icon cooldown is ended first, so its icon takes touches again. Without an image,
    // with equal ends or with negative seconds nothing starts (the last two logged).
    std::shared_ptr<engine::ProgressTimer> playCdWithIcon(
        const std::shared_ptr<engine::Widget>& icon, double seconds, const std::string& image,
        int kind = circle_type, int z = kDefaultZ, std::optional<double> from = {},
        std::optional<double> to = {});
    void removeCdWithIcon();
    std::shared_ptr<engine::ProgressTimer> createCd(const std::string& image, double percent = 100);
    // Direction 0 fills from the bottom up, 1 from the top down, 2 from the left, 3 from the right.
    std::shared_ptr<engine::ProgressTimer> createProgress(const std::string& image, int direction);

    // The cooldown's number; 0 when nothing started (no icon, equal ends, negative seconds).
    int64_t PlayCDWithDraw(const std::shared_ptr<engine::Widget>& icon, double seconds,
                           bool withLabel = false, int kind = circle_type, int z = kDefaultZ,
                           double from = 0, double to = 100);
    void stopDrawCdById(int64_t id);
    void startDrawCdById(int64_t id);
    void removeCDById(int64_t id);
    void removeAllDrawCd();

    // Fills the part of the rectangle (0, 0)-(w, h) that a clockwise sweep from twelve o'clock
    // has not yet passed at the angle (degrees); nothing at 360 or more, or below 0.
    static void drawPolygon(const std::shared_ptr<engine::DrawNode>& node, const engine::Size& size,
                            double angle);

    const DrawCd* getDrawCd(int64_t id) const;
    size_t drawCdCount() const { return store_cd_list.size(); }
    engine::ProgressTimer* getIconProgress() const { return icon_cd_progress.get(); }
    base::SizedLabel* getIconLabel() const { return icon_label.get(); }
    // Forgets every cooldown without touching nodes (a fresh run; tests).
    void reset();

  private:
    CDPlayManager() = default;
    void playDraw(DrawCd& record, double start, double end, double seconds);

    std::shared_ptr<engine::ProgressTimer> icon_cd_progress;
    std::shared_ptr<base::SizedLabel> icon_label;
    std::weak_ptr<engine::Widget> icon_target;
    uint64_t icon_ticket = 0;
    int64_t playCdId = 0;
    std::map<int64_t, DrawCd> store_cd_list;
};

}  // namespace common
