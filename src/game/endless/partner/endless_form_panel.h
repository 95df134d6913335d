#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/tab_select_bar.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "game/endless/partner/endless_form_partner_list.h"
#include "game/endless/partner/endless_form_pos_attr.h"
#include "game/endless/partner/endless_form_type_list.h"

namespace game {

class EndlessFormHelpPanel;

// The formation page of the endless partner window: the partner column at the left and, under
// the one tab "阵 型", the formation area with the grid and the type column; the line-up shown
// is the hire form (flag 3), asked again each time the tab opens.
class EndlessFormPanel : public std::enable_shared_from_this<EndlessFormPanel> {
  public:
    static constexpr double kWidth = 1046;
    static constexpr double kHeight = 575;

    static std::shared_ptr<EndlessFormPanel> New(const engine::NodePtr& parent);
    EndlessFormPanel() = default;
    ~EndlessFormPanel();

    void setDataVo(const std::string& tabName);
    void openTabByName(const std::string& tabName);
    std::shared_ptr<EndlessHeroPhotoItem> getItemByBid(int64_t bid) const;
    void requirePartnerForm(EndlessHeroPhotoItem& cell);
    void setVisible(bool shown);
    void DeleteMe();
    // The assist page in place of the formation area, from role level 40.
    void openHelpPage();
    const std::shared_ptr<EndlessFormHelpPanel>& getHelpPanel() const { return help_panel; }

    const engine::LayoutPtr& getRoot() const { return root; }
    const std::shared_ptr<EndlessFormPartnerList>& getPartnerList() const { return partner_list; }
    const std::shared_ptr<EndlessFormPosAttr>& getPosAttr() const { return pos_attr; }
    const std::shared_ptr<EndlessFormTypeList>& getTypeList() const { return type_list; }
    const std::string& getSecondName() const { return second_name; }

  private:
    void build();
    void changeTab(int index);
    void openEndlessFormPanel();

    engine::LayoutPtr root;
    engine::LayoutPtr right_area;
    engine::LayoutPtr form_area;
    std::shared_ptr<EndlessFormPartnerList> partner_list;
    std::shared_ptr<common::TabSelectBar> tab_bar;
    std::shared_ptr<EndlessFormPosAttr> pos_attr;
    std::shared_ptr<EndlessFormTypeList> type_list;
    std::shared_ptr<EndlessFormHelpPanel> help_panel;
    std::string second_name;
};

}  // namespace game
