#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "common/hero_photo_cell.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

// A partner cell of the endless partner list, 204 x 86: head, name, level, the formation state
// (on_pos, help_pos, off_pos of HERO_FORMAT_STATE, or the empty and locked states) and the word
// image "hire" on a hired partner. The root holds the cell.
class EndlessHeroPhotoItem : public std::enable_shared_from_this<EndlessHeroPhotoItem> {
  public:
    static constexpr double kWidth = 204;
    static constexpr double kHeight = 86;

    static std::shared_ptr<EndlessHeroPhotoItem> create();
    EndlessHeroPhotoItem() = default;

    // With its state in the current form; a hired partner's state from the hire positions.
    void setFormDataVo(const engine::Value& partner);
    // With its state in the attack form.
    void setDataVo(const engine::Value& partner);
    void updateFormPos();
    void showHireIcon(const engine::Value& partner);
    void updateHireFormPos();

    void updateDataVo(const engine::Value& partner);
    void showFormState(const std::string& state);
    bool isCurState(const std::string& state) const { return partner_state == state; }
    const engine::Value& getDataVo() const { return partner_vo; }
    // The empty open cell, and the locked cell.
    void openState();
    void lockState();
    void setSelected(bool on);
    void updateLev(const engine::Value& value, const std::string& attrName);
    void addCallBack(std::function<void(EndlessHeroPhotoItem&)> fn) { callback_ = std::move(fn); }

    const engine::LayoutPtr& getRoot() const { return root; }
    bool hasHireIcon() const { return hireIcon != nullptr; }

    engine::Value partner_vo;
    std::string partner_state;
    std::shared_ptr<base::SizedLabel> hero_name;
    std::shared_ptr<base::SizedLabel> lev_label;

  private:
    void build();
    // The state of the shown partner by the attack form (true) or the current form.
    std::string stateOf(int64_t id, bool attack) const;
    void showLabels(bool shown);

    engine::LayoutPtr root;
    std::shared_ptr<common::HeroPhotoCell> head;
    std::shared_ptr<base::SizedLabel> state_label;
    std::shared_ptr<engine::ImageView> select_bg;
    std::shared_ptr<engine::ImageView> hireIcon;
    std::function<void(EndlessHeroPhotoItem&)> callback_;
};

}  // namespace game
