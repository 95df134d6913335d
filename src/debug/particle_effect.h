#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class EditBox;
class LayerColor;
}  // namespace engine

namespace debug {

// A developer panel tuning one single-particle preview of ParticleCreateFunc: the record
// {type, particle_name, bg_name, speed_pixel, type_args} as text and one box per field; each
// confirmed box rebuilds the rows and the effect under the node that holds it.
class ParticleEffect : public std::enable_shared_from_this<ParticleEffect> {
  public:
    static constexpr double kWidth = 280;
    static constexpr double kHeight = 720;

    static std::shared_ptr<ParticleEffect> create(const engine::Value& record);
    engine::NodePtr root() const { return root_; }

    // Replaces the effect node under `parent` with one built from the record.
    void createParticleNode(const engine::NodePtr& parent);
    void setParamAttr(const engine::Value& record);
    engine::Value getDataFromEditbox() const;
    static std::string getDataStr(const engine::Value& record);
    // Confirming a parameter box.
    void apply();

    const engine::Value& data() const { return data_; }
    engine::NodePtr particle_root() const { return particle_root_.lock(); }
    // The box of a field ("type" ... "speed_pixel") or of an argument key ("1", "2" ...).
    std::shared_ptr<engine::EditBox> box(const std::string& label) const;
    std::string dataText() const;

    struct Token {
      private:
        Token() = default;
        friend class ParticleEffect;
    };
    explicit ParticleEffect(Token) {}

  private:
    std::shared_ptr<engine::EditBox> createSingleParam(double y, const std::string& label,
                                                       const engine::Value& value, bool editable);

    engine::NodePtr root_;
    engine::Value data_;
    std::shared_ptr<engine::EditBox> data_node_;
    std::vector<std::shared_ptr<engine::EditBox>> fields_;  // the first four
    std::map<int64_t, std::shared_ptr<engine::EditBox>> args_;
    std::vector<std::shared_ptr<engine::EditBox>> retired_;
    engine::NodeWeak particle_root_;
};

}  // namespace debug
