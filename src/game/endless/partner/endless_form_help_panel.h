#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/label_sizing.h"
#include "common/hero_photo_cell.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "services/global_event.h"

namespace game {

// One assist slot of the endless assist page: locked (1) or open (2), and the partner assisting
// from it.
class EndlessFormHelpItem : public std::enable_shared_from_this<EndlessFormHelpItem> {
  public:
    static constexpr double kSize = 120;

    static std::shared_ptr<EndlessFormHelpItem> New(const engine::NodePtr& parent, int64_t index);
    explicit EndlessFormHelpItem(int64_t index) : pos(index) {}

    void setPosStatus(int s);
    void setData(const engine::Value& designRow, const engine::Value& partner);
    const engine::LayoutPtr& getRoot() const { return root; }
    const engine::Value& getPartner() const { return partner_; }

    int status = 0;
    const int64_t pos;

  private:
    void build();

    engine::LayoutPtr root;
    std::shared_ptr<common::HeroPhotoCell> head;
    std::shared_ptr<base::SizedLabel> name_label;
    engine::Value partner_;
};

// The assist page of the endless formation panel, 836 x 532: the slots "天位", "地位" and
// "人位", the power each assisting partner adds (5% of its own, rounded up) and the rules.
class EndlessFormHelpPanel : public std::enable_shared_from_this<EndlessFormHelpPanel> {
  public:
    static constexpr double kWidth = 836;
    static constexpr double kHeight = 532;

    static std::shared_ptr<EndlessFormHelpPanel> New(const engine::NodePtr& parent = nullptr);
    EndlessFormHelpPanel() = default;
    ~EndlessFormHelpPanel();

    void updateData();
    const engine::LayoutPtr& getRootWnd() const { return root; }
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    void setParent(const engine::NodePtr& node);
    void DeleteMe();

    const std::array<std::shared_ptr<EndlessFormHelpItem>, 3>& getSlots() const {
        return cheer_pos_list;
    }
    // The power shown for slot 1..3.
    std::string powerText(int slot) const;

  private:
    void build();

    engine::LayoutPtr root;
    std::array<std::shared_ptr<EndlessFormHelpItem>, 3> cheer_pos_list;
    std::array<std::shared_ptr<engine::TextAtlas>, 3> powers;  // tian, di, ren
    services::GlobalEvent::Handle help_event = 0;
};

}  // namespace game
