#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/widget.h"

namespace engine {

// A bar with a fill and a knob that a finger drags along it: the percent (0..100) places the
// knob's centre at that share of the bar's width and shows the fill up to it.
//
// A touch that begins on the bar or on the knob takes the knob to the finger and it follows the
// finger while it moves, also past the ends (clamped). The press and every move of the finger
// report the percent to the event listener, also a move that leaves it as it was (a knob held
// at an end keeps reporting); the lift reports only a change. setPercent moves the knob without
// an event. The knob shows its pressed
// image while held.
// Size: the bar image's; without one (a missing image) the size set is kept, so the slider can
// still be dragged. The bar, fill and knob are children named "bar", "fill" and "knob". The
// create() functions make the slider touch-enabled. It keeps its touches to itself: a drag on
// it inside a scroll view moves the knob, not the view.
class Slider : public Widget {
  public:
    enum class EventType { ON_PERCENTAGE_CHANGED };
    using Callback = std::function<void(Slider* sender, EventType type)>;

    static std::shared_ptr<Slider> create();
    static std::shared_ptr<Slider> create(const std::string& bar, const std::string& knob,
                                          TextureResType type = TextureResType::LOCAL);
    Slider();
    const char* kind() const override { return "Slider"; }
    // `bar.png 25%`.
    std::string describe() const override;

    void loadBarTexture(const std::string& path, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& path,
                                TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                              TextureResType type = TextureResType::LOCAL);

    // Values outside 0..100 are clamped; a value that is not a number is logged and ignored.
    void setPercent(double percent);
    double getPercent() const { return percent_; }
    // One listener; a new one replaces it.
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;
    // On the bar or on the knob.
    bool hitTest(const Vec2& worldPoint) const override;

    const std::shared_ptr<ImageView>& getBar() const { return bar_; }
    const std::shared_ptr<LoadingBar>& getProgressBar() const { return fill_; }
    const std::shared_ptr<ImageView>& getKnob() const { return knob_; }

  protected:
    bool onTouchBegan(Touch& touch, Event& event) override;
    void onTouchMoved(Touch& touch, Event& event) override;
    void onTouchEnded(Touch& touch, Event& event) override;
    void onTouchCancelled(Touch& touch, Event& event) override;
    void onRelease() override;

  private:
    void layoutParts();
    // The percent of the bar at a world point's x.
    double percentAt(const Vec2& worldPoint) const;
    // Reports the percent at the point: always (a press, a move of the finger), or only when it
    // changed (the lift).
    void dragTo(const Vec2& worldPoint, bool always);
    void hold(bool held);

    std::shared_ptr<ImageView> bar_;
    std::shared_ptr<LoadingBar> fill_;
    std::shared_ptr<ImageView> knob_;
    std::string knobNormal_, knobPressed_;
    TextureResType knobType_ = TextureResType::LOCAL;
    Size customSize_;
    double percent_ = 0;
    bool held_ = false;
    Callback callback_;
};

using SliderPtr = std::shared_ptr<Slider>;

}  // namespace engine
