#pragma once

#include <memory>
#include <string>

#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {

class Scale9Sprite;

// A touchable image with an optional title.
//
// Images per state: the normal one, the pressed one while highlighted (the normal one when none
// was given), the disabled one while disabled or not bright (setEnabled(false) also takes
// touches away; setBright(false) only changes the look); a state without its own image shows
// the normal one. describe() names the images and the state shown: `normal=a pressed=b [pressed]`.
//
// Press zoom: with the pressed action on, the shown image and the title grow to 1 + zoom
// scale (default 0.1) over 0.05 s on the director's clock while pressed, and shrink back over
// the same time on release. With it off, a button without a pressed image zooms at once (its
// only press feedback) and one with a pressed image does not zoom. The button node keeps its
// own scale, so its touch area does not change.
//
// Size: while adapting to content (the default) it is the normal image's size, or the title's
// when there is no normal image; with adaptation off (also through nine-slice, as ImageView) the
// size set is kept. The title is centred. The renderers are no children.
// The create() functions make the button touch-enabled.
class Button : public Widget {
  public:
    enum class State { NORMAL, PRESSED, DISABLED };
    static constexpr double kZoomDuration = 0.05;

    static std::shared_ptr<Button> create();
    static std::shared_ptr<Button> create(const std::string& normal,
                                          const std::string& pressed = "",
                                          const std::string& disabled = "",
                                          TextureResType type = TextureResType::LOCAL);
    Button();
    ~Button() override;
    const char* kind() const override { return "Button"; }
    std::string describe() const override;

    // ---- images
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled = "",
                      TextureResType type = TextureResType::LOCAL);
    // An empty path clears that image.
    void loadTextureNormal(const std::string& path, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& path, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& path, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return images_[0].file; }
    const std::string& getPressedFile() const { return images_[1].file; }
    const std::string& getDisabledFile() const { return images_[2].file; }
    // The state the look shows now, and the file of the image shown for it.
    State getDisplayState() const;
    const std::string& getShownFile() const;
    Scale9Sprite* getRendererNormal() const { return images_[0].renderer.get(); }
    Scale9Sprite* getRendererClicked() const { return images_[1].renderer.get(); }
    Scale9Sprite* getRendererDisabled() const { return images_[2].renderer.get(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // All three images, or one of them.
    void setCapInsets(const Rect& insets);
    void setCapInsetsNormalRenderer(const Rect& insets) { setInsets(0, insets); }
    void setCapInsetsPressedRenderer(const Rect& insets) { setInsets(1, insets); }
    void setCapInsetsDisabledRenderer(const Rect& insets) { setInsets(2, insets); }
    const Rect& getCapInsetsNormalRenderer() const { return images_[0].insets; }
    const Rect& getCapInsetsPressedRenderer() const { return images_[1].insets; }
    const Rect& getCapInsetsDisabledRenderer() const { return images_[2].insets; }

    // The size the content adapts to: the normal image's, else the title's.
    Size getVirtualRendererSize() const;
    // The normal image's own size; (0, 0) without one.
    Size getNormalTextureSize() const { return images_[0].size; }
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using Node::setContentSize;

    // ---- title
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(double size);
    double getTitleFontSize() const;
    // A font file (".ttf", ".otf", ".ttc") makes the title a TTF label, anything else a system
    // font name.
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const;
    void setTitleAlignment(TextHAlignment h, TextVAlignment v = TextVAlignment::CENTER);
    Label* getTitleRenderer() const { return title_.get(); }
    Label* getTitleLabel() const { return title_.get(); }
    // Replaces the title label (nullptr is logged and ignored).
    void setTitleLabel(const LabelPtr& label);

    // ---- press feedback
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(double scale);
    double getZoomScale() const { return zoomScale_; }
    // The scale the renderers show now (1 at rest, 1 + zoom scale fully pressed).
    double getRendererScale() const { return zoom_; }

    void setEnabled(bool enabled) override;
    void setBright(bool bright) override;
    void cleanup() override;

  protected:
    void onPressStateChanged(bool highlighted) override;
    void onRelease() override;

  private:
    struct Image {
        std::shared_ptr<Scale9Sprite> renderer;
        std::string file;
        TextureResType type = TextureResType::LOCAL;
        Size size;
        Rect insets;
    };

    void loadImage(int index, const std::string& path, TextureResType type);
    void setInsets(int index, const Rect& insets);
    void adaptSize();
    void fitRenderers();
    void zoomTo(double target, bool animated);
    void stepZoom(double dt);
    void applyZoom();
    void stopZoom();

    Image images_[3];
    std::shared_ptr<Label> title_;
    Size customSize_;
    bool scale9_ = false;
    bool ignoreSize_ = true;
    bool ignoreBeforeScale9_ = true;

    bool pressedAction_ = false;
    double zoomScale_ = 0.1;
    double zoom_ = 1;
    double zoomFrom_ = 1;
    double zoomTo_ = 1;
    double zoomElapsed_ = 0;
    ScheduleId zoomSchedule_ = 0;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine
