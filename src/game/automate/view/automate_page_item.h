/*
 * Declares a card that is created empty, given a row with setDataVo, and can be given new rows
 * later. It keeps the row, the recommended mark and the name of the model shown, so that a refill
 * changes only what it must.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
}

namespace game {

// One hunting band's card (251 x 415): the map, the band, the monster model and the "!" tips.
class AutomatePageItem : public engine::Layout {
  public:
    static constexpr double kWidth = 251;
    static constexpr double kHeight = 415;
    // The wait between asking for a model and creating it.
    static constexpr double kModelDelay = 0.1;

    static std::shared_ptr<AutomatePageItem> create();
    const char* kind() const override { return "AutomatePageItem"; }

    void setDataVo(const engine::Value& row);
    const engine::Value& getMapInfo() const { return map_info; }
    void showTuiJian(bool on);
    bool isRecommended() const { return recommended; }
    void initRpgRoleModel(const std::string& res);
    // Looks up the current row's monster and asks for its model; to be called again when a hidden
    // page becomes visible.
    void autoUpdateModel();
    void addCallBack(std::function<void(const engine::Value& row)> fn);
    // The model shown, "" for none.
    const std::string& modelRes() const { return model_res; }
    void onTipsTouched();

  private:
    void init();
    bool onShownPage() const;

    engine::Value map_info;
    bool recommended = false;
    std::string model_res;
    std::shared_ptr<engine::ImageView> bg;
    // Null until the card is first recommended.
    std::shared_ptr<engine::ImageView> ribbon;
    engine::LayoutPtr model_panel;
    engine::NodePtr model;
    base::SizedLabelPtr name, band;
    std::shared_ptr<engine::ImageView> tips_icon;
};

}  // namespace game
