#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/hero_photo_cell.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/endless/endless_model.h"

namespace game {

// A row of the endless hire market (kind "hire": an offered partner with its owner's name) or
// of the dispatch window (kind "send": an own partner), 332 x 105: head, name, power after the
// attack icon, a button ("雇佣" or "派出") and a selection frame.
class EndlessHireUnit : public std::enable_shared_from_this<EndlessHireUnit> {
  public:
    static constexpr double kWidth = 332;
    static constexpr double kHeight = 105;

    static std::shared_ptr<EndlessHireUnit> create(const std::string& viewTag = "hire");
    explicit EndlessHireUnit(std::string viewTag) : viewTag(std::move(viewTag)) {}

    void setData(int64_t position, const EndlessHirePartner& offer);
    void setPartnerData(int64_t position, const engine::Value& partner);
    void onPartnerUpdate();
    void selectUnit(bool on);
    void setTouchFunc(std::function<void(int64_t)> fn) { touchFunc = std::move(fn); }
    int64_t getNo() const { return no; }
    engine::Size getContentSize() const { return {kWidth, kHeight}; }

    const engine::LayoutPtr& getRoot() const { return root; }
    const std::shared_ptr<common::CustomButton>& getButton() const { return button; }
    const std::shared_ptr<common::HeroPhotoCell>& getHead() const { return head; }
    const std::optional<EndlessHirePartner>& getOffer() const { return offer; }
    const engine::Value& getPartner() const { return partner; }
    bool isSelected() const { return selected; }

    const std::string viewTag;

  private:
    void build();
    void onButton();
    void onHead();

    engine::LayoutPtr root;
    std::shared_ptr<common::HeroPhotoCell> head;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> power_label;
    std::shared_ptr<common::CustomButton> button;
    std::shared_ptr<engine::ImageView> select_bg;
    int64_t no = 0;
    std::optional<EndlessHirePartner> offer;
    engine::Value partner;
    bool selected = false;
    std::function<void(int64_t)> touchFunc;
};

}  // namespace game
