#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/widgets/layout.h"

namespace engine {
class Button;
class LoadingBar;
class Text;
}  // namespace engine

namespace file_update {

// The update screen's panel: the main text line, the progress bar, the small text line, the
// animation, and the notice asked before a download away from Wi-Fi. Anchored at its bottom
// centre.
class VersionView : public engine::Layout {
  public:
    static constexpr double kWidth = 900;
    static constexpr double kHeight = 200;

    static std::shared_ptr<VersionView> create();
    VersionView();
    const char* kind() const override { return "VersionView"; }

    // The small line.
    void setVersionTips(const std::string& text);
    // The main line.
    void setTips(const std::string& text);
    // The bar, 0 to 100.
    void update(double percent);
    // Shows the notice; `onContinue` runs once when the player accepts it.
    void showNotice(std::function<void()> onContinue, int64_t sizeKB);
    // What the notice's button does.
    void acceptNotice();
    void setSpineVisible(bool visible);

    const std::string& getVersionTips() const;
    const std::string& getTips() const;
    double getPercent() const;
    bool isNoticeShown() const;
    bool isSpineVisible() const;
    const std::string& getNoticeText() const;

  private:
    void build();

    std::shared_ptr<engine::Text> tips_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<engine::Text> versionTips_;
    engine::NodePtr spine_;
    engine::LayoutPtr notice_;
    std::shared_ptr<engine::Text> noticeText_;
    std::shared_ptr<engine::Button> noticeButton_;
    std::function<void()> onContinue_;
};

using VersionViewPtr = std::shared_ptr<VersionView>;

}  // namespace file_update
