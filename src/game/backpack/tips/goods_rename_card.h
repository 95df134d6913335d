#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/item_dialog.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace engine {
class Button;
class EditBox;
}  // namespace engine

namespace game {

class GoodsLessView;

// "角色更名": a new name for the own role, filled with a random name for its sex. Free once at
// level 40 or lower; otherwise one rename item in the main bag, which the dialog offers to buy.
// Closes when the role service reports the rename done. Other screens reuse it as a plain name
// prompt: they replace rename_btn's touch and read confirmed_text.
class GoodsRenameCard : public ItemDialog {
  public:
    static constexpr double kWidth = 466;
    static constexpr double kHeight = 302;
    static constexpr int64_t kRenameItem = 20110;  // "改名玉诀"
    static constexpr int64_t kFreeLevel = 40;
    static constexpr int kMaxNameLength = 18;
    static constexpr const char* kRemindKey = "renamecardtishi";
    static constexpr const char* kFullWidthSpace = "\u3000";

    static std::shared_ptr<GoodsRenameCard> show(int64_t sex, const engine::Value& lev,
                                                 const engine::Value& freeNameTimes);
    GoodsRenameCard();

    void initParam(int64_t sexValue, const engine::Value& levValue, const engine::Value& freeTimes);
    void randomName();
    // Free when the level is known and at most 40 and no free rename was used.
    bool isFree() const;
    // The number of full-width spaces put before a name `width` wide.
    static int centringRun(double width);
    // A name's width: narrow characters count one half, the others one.
    static double nameWidth(const std::string& name);

    int64_t sex = 0;
    engine::Value lev;
    engine::Value freeNameTimes;
    int64_t limit_lev = kFreeLevel;
    // The name last confirmed, without the centring run (the edit box's `_text_`): what is
    // sent. Absent until a name is given.
    std::optional<std::string> confirmed_text;

    std::shared_ptr<base::SizedLabel> title;
    std::shared_ptr<engine::EditBox> edit_box;
    std::shared_ptr<common::RichLabel> tips_label;
    std::shared_ptr<engine::Button> tips_btn;
    std::shared_ptr<common::CustomButton> rename_btn;
    std::shared_ptr<common::CustomButton> cancel_btn;
    std::shared_ptr<engine::Button> sizi;
    // The rename item's shortage view while it is offered.
    std::shared_ptr<GoodsLessView> goods_less_view;

  protected:
    void buildPanel() override;

  private:
    void showName(const std::string& name, double width);
    void onEdit(const std::string& eventName);
    void onRename();
    void buyRenameItem();
    void showFreeTips();
};

}  // namespace game
