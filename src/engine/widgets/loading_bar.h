#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/size_check.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {

class Scale9Sprite;

// A bar image shown in part: the percent (clamped to 0..100) of its width, from the left edge
// (direction LEFT) or from the right (RIGHT).
//
// Size as ImageView: the image's while adapting to content (the default), the size set
// otherwise; nine-slice turns adaptation off. The bar renderer is no child; its content size is
// the shown part. A missing image is logged (once per file, by the texture cache) and leaves
// size 0. Reported at the frame's end (engine/core/size_check.h): a size set while adapting
// that differs from the picture's, and a bar shown on screen that was never given a picture
// (named by the call that made it).
class LoadingBar : public Widget {
  public:
    enum class Direction { LEFT, RIGHT };

    static std::shared_ptr<LoadingBar> create(SourceLocation where = SourceLocation::current());
    static std::shared_ptr<LoadingBar> create(const std::string& texture, double percent = 0,
                                              SourceLocation where = SourceLocation::current());
    static std::shared_ptr<LoadingBar> create(const std::string& texture, TextureResType type,
                                              double percent = 0,
                                              SourceLocation where = SourceLocation::current());
    LoadingBar();
    ~LoadingBar() override;
    const char* kind() const override { return "LoadingBar"; }
    // `bar.png 40% right`.
    std::string describe() const override;

    void loadTexture(const std::string& path, TextureResType type = TextureResType::LOCAL);
    const std::string& getRenderFile() const { return file_; }
    TextureResType getRenderFileType() const { return fileType_; }

    // Values outside 0..100 are clamped; a value that is not a number is logged and ignored.
    void setPercent(double percent);
    double getPercent() const { return percent_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }

    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;
    void checkDrawnSize() override;
    void onEnter() override;

    // The part of the bar shown, in the bar's own space.
    Rect getShownRect() const;
    Size getVirtualRendererSize() const { return imageSize_; }
    Scale9Sprite* getVirtualRenderer() const { return renderer_.get(); }

  protected:
    void onRelease() override;

  private:
    void applySize();
    void queueCheck();
    void fitRenderer();
    void dropRenderer();

    std::shared_ptr<Scale9Sprite> renderer_;
    std::string file_;
    TextureResType fileType_ = TextureResType::LOCAL;
    Size imageSize_;
    Size customSize_;
    Rect capInsets_;
    double percent_ = 0;
    Direction direction_ = Direction::LEFT;
    bool scale9_ = false;
    bool ignoreSize_ = true;
    bool ignoreBeforeScale9_ = true;
    bool pictureGiven_ = false;
    bool emptyReported_ = false;
    bool checkQueued_ = false;
    std::optional<AskedSize> asked_;
    SourceLocation madeAt_;
};

using LoadingBarPtr = std::shared_ptr<LoadingBar>;

}  // namespace engine
