/*
 * Declares a row that its page creates through New, fills with setData and asks to fly its reward
 * after a claim. The row keeps the pack it was last given, and both the claim button and the
 * flight work from that copy.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "common/custom_button.h"
#include "common/goods_item.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class RichLabel;
}

namespace game {

struct FestPack;

// One festival pack on the festival page: its first reward, the greeting, and the claim
// button while it is open or its opening date before.
class FestGiftCell : public std::enable_shared_from_this<FestGiftCell> {
  public:
    static std::shared_ptr<FestGiftCell> New(const engine::NodePtr& parent, double x, double y,
                                             double width, double height, int index);

    void setData(const FestPack& pack, const engine::Value& records);
    void flyToBackPack();

    const engine::LayoutPtr& root() const { return root_; }
    const common::CustomButtonPtr& button() const { return btn; }
    const common::GoodsItemPtr& goods() const { return item; }
    bool dateShown() const;
    std::string dateText() const;
    std::string descText() const;
    const engine::Value& pack() const { return pack_; }

    // make_shared needs a public constructor; taking a Token, whose own constructor is private,
    // marks it as meant for New, which also runs build.
    struct Token {
      private:
        Token() = default;
        friend class FestGiftCell;
    };
    explicit FestGiftCell(Token) {}

  private:
    void build(const engine::NodePtr& parent, double x, double y, double width, double height);

    int index = 1;
    // The row from the last setData; its id goes into the claim request.
    engine::Value pack_;
    engine::LayoutPtr root_;
    common::GoodsItemPtr item;
    std::shared_ptr<common::RichLabel> desc;
    engine::LayoutPtr date_box;
    std::shared_ptr<common::RichLabel> date_label;
    common::CustomButtonPtr btn;
};

using FestGiftCellPtr = std::shared_ptr<FestGiftCell>;

}  // namespace game
