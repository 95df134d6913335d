#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/size_check.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {

class Scale9Sprite;

// A widget showing one image, a file or a sprite frame.
//
// Size: while it adapts to its content (the default), the content size is the image's (or the
// texture rect's); setContentSize is remembered but does not change it, and a size so set that
// differs from the picture's is reported at the frame's end (engine/core/size_check.h). With
// adaptation off the size set is kept, also across a change of image. Nine-slice turns
// adaptation off and turning it off again restores the earlier choice. setLayoutSize gives
// the view a box for layout and touch while the picture draws at its own size, centred.
//
// A missing image is logged (a file once per path, by the texture cache) and leaves size 0;
// the name is kept and describe() shows it marked "(missing)". The image renderer (a
// Scale9Sprite, stretched whole while nine-slice is off) is no child: getChildren() lists only
// what callers added.
class ImageView : public Widget {
  public:
    static std::shared_ptr<ImageView> create(const std::string& path = "",
                                             TextureResType type = TextureResType::LOCAL);
    ImageView();
    ~ImageView() override;
    const char* kind() const override { return "ImageView"; }
    // The image's name, then "scale9" when on.
    std::string describe() const override;

    // An empty path clears the image.
    void loadTexture(const std::string& path, TextureResType type = TextureResType::LOCAL);
    const std::string& getRenderFile() const { return file_; }
    TextureResType getRenderFileType() const { return fileType_; }
    bool hasImage() const;
    // Shows a rectangle of the loaded image; the image size becomes the rect's.
    void setTextureRect(const Rect& rect);

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }

    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;
    void setLayoutSize(const Size& size) override;
    void checkDrawnSize() override;

    // The image's own size; (0, 0) without an image.
    Size getVirtualRendererSize() const { return imageSize_; }
    Scale9Sprite* getVirtualRenderer() const { return renderer_.get(); }

  protected:
    void onRelease() override;

  private:
    void imageChanged();
    void applySize();
    Size drawnSize() const;
    void fitRenderer();
    void dropRenderer();

    std::shared_ptr<Scale9Sprite> renderer_;
    std::string file_;
    TextureResType fileType_ = TextureResType::LOCAL;
    Size imageSize_;
    Size customSize_;
    Rect capInsets_;
    bool scale9_ = false;
    bool ignoreSize_ = true;
    bool ignoreBeforeScale9_ = true;
    bool layoutOnly_ = false;
    bool checkQueued_ = false;
    std::optional<AskedSize> asked_;
};

using ImageViewPtr = std::shared_ptr<ImageView>;

}  // namespace engine
