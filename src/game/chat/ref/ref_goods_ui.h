#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/role_pack_view.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/chat/ref/ref_double_tap.h"
#include "game/chat/ref/ref_view.h"

namespace game {

// The item pages of the link window: the player's items of one kind in a grid on the right,
// the chosen item's details on the left; a double tap or the send button shares it. The bag
// page shows fashions, worn equipment, partner items and bag equipment first, then the other
// bag items; the artifact, mingge and star-soul pages show their own bags.
class RefGoodsUI : public RefPage {
  public:
    // The bags the page reads (the bag service's codes).
    static constexpr int64_t BACKPACK = BackPackConst::Bag_Code::BACKPACK;
    static constexpr int64_t ROLE_EQUIP = BackPackConst::Bag_Code::ROLE_EQUIP;
    static constexpr int64_t HERO_PACK = BackPackConst::Bag_Code::HERO_PACK;
    static constexpr int64_t FASHION_PACK = BackPackConst::Bag_Code::FASHION_PACK;
    static constexpr int64_t kFashionType = 201;
    static constexpr int64_t ROLE_ARTIFACT = BackPackConst::Bag_Code::ROLE_ARTIFACT;
    static constexpr int64_t ROLEARTIFACT_BAG = BackPackConst::Bag_Code::ROLEARTIFACT_BAG;
    static constexpr int64_t SOULSTAR_PACK = BackPackConst::Bag_Code::SOULSTAR_PACK;
    // The mingge bags.
    static constexpr int64_t MinggeBagPack = 8;
    // Where every item page places its grid in the right-hand panel.
    static constexpr double kGridX = 650;
    static constexpr double kGridY = 60;
    static constexpr int64_t MinggeRolePack = 9;
    static constexpr int64_t MinggePartnerPack = 10;

    enum class Member { Goods, Artifact, Mingge, Rune };

    // An item and the code of the place it lies in (what the share carries). The items are the
    // bags' shared records, so the code stays with the page rather than on the record.
    struct Entry {
        engine::Value item;
        int64_t from_code = 1;
    };

    static std::shared_ptr<RefGoodsUI> New(Member member = Member::Goods);
    explicit RefGoodsUI(Member member = Member::Goods);
    engine::NodePtr node() override { return root_; }
    void sendHandle() override;
    void onGoodsTouched(int64_t id);
    void showPack(const Entry& entry);
    // The items in grid order.
    const std::vector<Entry>& items() const { return items_; }
    // The parts every item page shares: the detail list of the left-hand panel and the hint,
    // a text between two ornaments centred on (x, y).
    static engine::ListViewPtr makeDetailList(const engine::NodePtr& parent);
    static engine::NodePtr showTips(const engine::NodePtr& parent, const std::string& text,
                                    double x, double y,
                                    engine::Color4B colour = {255, 255, 255, 255});
    // A field of an item, whether a bag record (GoodsVo) or a plain record.
    static engine::Value field(const engine::Value& item, std::string_view key);
    const engine::ListViewPtr& detail() const { return list_view; }
    const std::shared_ptr<RolePackView>& grid() const { return goods; }

  private:
    void gather();
    void makeGrid();
    // The level title and effect texts of the mingge and star-soul pages.
    // The artifact page's block of attributes and skills related to the artifact.
    void relatedAttrs(const engine::Value& item, const engine::Value& row,
                      std::vector<engine::NodePtr>& lines, const engine::NodePtr& block);
    void levelDetails(const engine::Value& row, std::vector<engine::NodePtr>& lines,
                      const engine::NodePtr& block);

    Member member_;
    engine::LayoutPtr root_;
    engine::ListViewPtr list_view;
    std::shared_ptr<RolePackView> goods;
    engine::NodePtr use_tips;
    std::vector<Entry> items_;
    int64_t select_id = 0;
    std::optional<Entry> goods_obj;
    RefDoubleTap doubleTap_;
};

}  // namespace game
