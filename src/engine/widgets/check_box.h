#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {

class Sprite;

// A box that a touch toggles: a background (its "selected" look while pressed, its disabled
// look while disabled or not bright) with a cross shown while selected.
//
// A touch that ends inside toggles the box: the owner's touch callback gets ENDED first, then
// the box flips and the event listener gets SELECTED or UNSELECTED. setSelected changes the
// state without an event. A touch that ends outside, or on a disabled box, changes nothing.
// Size: the background image's. The images are no children. The create() functions make the
// box touch-enabled.
class CheckBox : public Widget {
  public:
    enum class EventType { SELECTED, UNSELECTED };
    using Callback = std::function<void(CheckBox* sender, EventType type)>;

    static std::shared_ptr<CheckBox> create();
    static std::shared_ptr<CheckBox> create(const std::string& background,
                                            const std::string& backgroundSelected,
                                            const std::string& cross,
                                            const std::string& backgroundDisabled,
                                            const std::string& crossDisabled,
                                            TextureResType type = TextureResType::LOCAL);
    static std::shared_ptr<CheckBox> create(const std::string& background, const std::string& cross,
                                            TextureResType type = TextureResType::LOCAL);
    CheckBox();
    ~CheckBox() override;
    const char* kind() const override { return "CheckBox"; }
    // The background and cross shown now, then the state: `bg=a cross=c [selected]`.
    std::string describe() const override;

    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& path,
                               TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& path,
                                       TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& path,
                               TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& path,
                                       TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& path,
                                       TextureResType type = TextureResType::LOCAL);

    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    // One listener; a new one replaces it.
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    // The files shown now ("" for none): the background for the state, and the cross while
    // selected.
    const std::string& getShownBackGround() const;
    const std::string& getShownCross() const;

  protected:
    void onTouchEnded(Touch& touch, Event& event) override;
    void onPressStateChanged(bool highlighted) override;
    void onRelease() override;

  private:
    enum Slot { kBackGround, kBackGroundSelected, kCross, kBackGroundDisabled, kCrossDisabled };
    struct Image {
        std::shared_ptr<Sprite> renderer;
        std::string file;
    };

    void loadImage(Slot slot, const std::string& path, TextureResType type);
    bool shows(Slot slot) const;
    void dropImages();

    Image images_[5];
    Callback callback_;
    bool selected_ = false;
    bool ending_ = false;
    bool endedInside_ = false;
};

using CheckBoxPtr = std::shared_ptr<CheckBox>;

}  // namespace engine
