#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Scale9Sprite;
class Sprite;
class TextAtlas;
}  // namespace engine

namespace common {

class MenuItem;

// A player's card (head, level, name, sex, VIP, career, guild) with a list of entries under
// it on the message layer. A click on an entry fires "CLICK_MENU_ITEM" with its id; the opener
// binds that event. A tap anywhere else closes the popup.
class MenuMgr {
  public:
    static constexpr double baseW = 230;
    static constexpr double baseH = 176;

    static MenuMgr& getInstance();
    // Drops the one instance (its nodes and its binding); the next getInstance makes another.
    static void DeleteMe();
    ~MenuMgr();

    // Entries {id, name}; a card record {career, sex, lev, name, gname, vip_lev}; the card's
    // top-left corner in screen coordinates (kept inside x 0..1000, y 0..720), or the default
    // place. Neither the record nor the point of the caller is changed.
    void show(const engine::Value& list, const engine::Value& data,
              std::optional<engine::Vec2> position = {});
    void close();
    bool isShow() const { return isShow_; }
    // The card record shown last (a copy; its career is one the careers table has).
    const engine::Value& getData() const { return data; }
    void handler(const engine::Value& id);
    // The developer's sample: 18 entries for the own role.
    void test();

    bool isLayoutBase_ = false;
    bool isShow_ = false;
    engine::Size size{baseW, baseH};
    std::vector<std::shared_ptr<MenuItem>> items;
    engine::Value list;
    engine::Value data;
    services::GlobalEvent::Handle item_click = 0;

    std::shared_ptr<engine::Layout> panel;
    std::shared_ptr<engine::Layout> topLayer;
    std::shared_ptr<engine::Scale9Sprite> bg;
    std::shared_ptr<engine::Layout> card;
    std::shared_ptr<engine::ScrollView> scrollView;
    std::shared_ptr<engine::Sprite> head_bg;
    std::shared_ptr<engine::Sprite> head;
    std::shared_ptr<base::SizedLabel> lev_label;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<engine::Sprite> sex_icon;
    std::shared_ptr<engine::Sprite> vip_icon;
    std::shared_ptr<engine::TextAtlas> vip_num;
    std::shared_ptr<base::SizedLabel> career_label;
    std::shared_ptr<engine::Sprite> career_icon;
    std::shared_ptr<base::SizedLabel> guild_label;

  private:
    MenuMgr() = default;
    bool layoutBase();
    double layoutItem();
    void update();
    void clearItems();
};

}  // namespace common
