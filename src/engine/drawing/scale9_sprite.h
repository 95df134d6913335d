#pragma once

#include <memory>
#include <string>

#include "engine/drawing/sprite.h"

namespace engine {

// A sprite stretched by nine slices: the corners keep their size, the edges and the centre
// stretch to the preferred size. Cap insets are the centre slice in image points measured from
// the image's top-left corner; an empty rect means the middle third of each side.
//
// The content size is the preferred size; any change of image resets it to the image's size.
// Insets set before any image are kept for the first one; insets that do not fit a new image
// are dropped. The init functions apply the insets they are given.
class Scale9Sprite : public Sprite {
  public:
    enum class RenderingType { SIMPLE, SLICE };
    enum class State { NORMAL, GRAY };

    static std::shared_ptr<Scale9Sprite> create();
    static std::shared_ptr<Scale9Sprite> create(const std::string& path,
                                                const Rect& capInsets = {});
    static std::shared_ptr<Scale9Sprite> createWithSpriteFrameName(const std::string& name,
                                                                   const Rect& capInsets = {});
    static std::shared_ptr<Scale9Sprite> createWithSpriteFrame(const SpriteFramePtr& frame,
                                                               const Rect& capInsets = {});

    const char* kind() const override { return "Scale9Sprite"; }

    // False (logged) when the image cannot be had; the sprite is then empty.
    bool initWithFile(const std::string& path, const Rect& capInsets = {});
    bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets = {});
    bool initWithSpriteFrame(const SpriteFramePtr& frame, const Rect& capInsets = {});

    // Insets reaching outside the image are logged and replaced by the default.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }
    // Widths of the four border slices the insets give.
    double getInsetLeft() const;
    double getInsetRight() const;
    double getInsetBottom() const;
    double getInsetTop() const;

    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // The untrimmed size of the image.
    const Size& getOriginalSize() const { return originalSize_; }

    // Scale-9 on is the SLICE rendering type, off is SIMPLE (the image stretched whole).
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return renderingType_ == RenderingType::SLICE; }
    void setRenderingType(RenderingType type) { renderingType_ = type; }
    RenderingType getRenderingType() const { return renderingType_; }
    void setState(State state) { state_ = state; }
    State getState() const { return state_; }

  protected:
    void onImageChanged() override;
    // Stretched whole or sliced, it draws at the size it is given.
    bool drawsAtOwnSize() const override { return false; }

  private:
    bool finishInit(bool loaded, const Rect& capInsets);
    Rect effectiveInsets() const;
    bool fits(const Rect& insets) const;

    Rect capInsets_;
    Size originalSize_;
    RenderingType renderingType_ = RenderingType::SLICE;
    State state_ = State::NORMAL;
};

using Scale9SpritePtr = std::shared_ptr<Scale9Sprite>;

}  // namespace engine
