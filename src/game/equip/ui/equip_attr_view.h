#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Sprite;
class Widget;
}  // namespace engine
namespace common {
class GoodsItem;
}

namespace game {

class EquipCtrl;

// The item card of the preview tops: name, cell, power and one row per base attribute with the
// values that matter for the tab, plus a tab line (level, strengthen level or refine stars).
// A preview card marks every value with an up arrow. Given a result code instead of an item it
// shows the text image the rule named, or nothing.
class EquipAttrView {
  public:
    static constexpr double kWidth = 216;
    static constexpr double kHeight = 212;

    static std::shared_ptr<EquipAttrView> New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                              const std::string& tab);
    EquipAttrView(EquipCtrl& ctrl, const engine::NodePtr& parent, const std::string& tab);
    ~EquipAttrView();
    EquipAttrView(const EquipAttrView&) = delete;
    EquipAttrView& operator=(const EquipAttrView&) = delete;

    // item: a wrapped GoodsVo, or a result code. flag: true on a preview card; with a result
    // code, the name of the text image to show (false or "" for none). The tab is kept when
    // none is given.
    void setDataVo(const engine::Value& item, const engine::Value& flag = {},
                   const std::optional<std::string>& tab = {});
    // Writes the values into the rows built for that item.
    void setVo(const engine::Value& item, bool flag);
    // Redraws the refine star row; nothing on a card without one.
    void setStartNum(int64_t step, int64_t colour);
    // A blank card: no rows, name and cell hidden.
    void removeAllChild();
    void setAnchorPoint(double x, double y);
    void setPosition(double x, double y);
    void setVisible(bool visible);
    void DeleteMe();

    const std::string& getType() const { return type; }
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }

    // ---- state (the design's names)
    EquipCtrl* ctrl = nullptr;
    engine::NodeWeak parent_wnd;
    std::string type;
    engine::Value equip_vo;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<base::SizedLabel> equip_name;
    std::shared_ptr<common::GoodsItem> equip_cell;
    std::shared_ptr<engine::Widget> attr_panel;
    std::map<std::string, std::shared_ptr<base::SizedLabel>> attr_labels;
    std::shared_ptr<base::SizedLabel> power_label;
    std::shared_ptr<engine::Widget> start_panel;
    std::shared_ptr<base::SizedLabel> lev_label;
    std::shared_ptr<base::SizedLabel> strength_label;

  private:
    void createView(const engine::Value& item);
    void addUpArrow(const std::shared_ptr<base::SizedLabel>& label);
    std::vector<std::string> attr_keys_;
};

using EquipAttrViewPtr = std::shared_ptr<EquipAttrView>;

}  // namespace game
