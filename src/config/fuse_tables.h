#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Readers of the fusion tables: recipes by product (ItemRoleFuse), products by main material
// (ItemIsFuse) and the compose categories (FuseType).
class FuseTables {
  public:
    enum class RecipeKind { Compose = 1, Decompose = 2 };

    static engine::Value recipe(int64_t product, RecipeKind kind = RecipeKind::Compose);
    // The products whose compose recipe takes `material` as main material, in design order.
    static std::vector<int64_t> productsOf(int64_t material);
    // The tips' compose button: a product of the item has a compose recipe with is_show 1.
    static bool offersCompose(int64_t item);
    // Materials of category 3 are counted in the role-artifact bag, all others in the backpack.
    static bool countsInArtifactBag(const engine::Value& recipe);

    // One level-up of a jewel: the next jewel and what it takes.
    struct JewelStep {
        int64_t next = 0;
        int64_t material = 0;
        int64_t count = 0;
    };
    // Nothing when the jewel cannot be levelled up.
    static std::optional<JewelStep> nextJewel(int64_t jewel);

    // The compose tree: each shown category in FuseType order with the products of all its
    // compose records in ascending id order.
    struct Category {
        int64_t sortType = 0;
        std::string name;
        std::vector<int64_t> products;
    };
    static std::vector<Category> composeTree();
};

}  // namespace config
