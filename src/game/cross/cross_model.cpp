#include "game/cross/cross_model.h"

#include <vector>

#include "base/feature_links.h"
#include "game/message_fields.h"

namespace game {

using engine::Value;

namespace {

std::string afterLastUnderscore(const std::string& srvId) {
    const size_t cut = srvId.rfind('_');
    return cut == std::string::npos ? srvId : srvId.substr(cut + 1);
}

std::optional<std::string> optText(const std::vector<Value>& a, size_t i) {
    if (i >= a.size() || !a[i].isText()) return std::nullopt;
    return a[i].toText();
}

}  // namespace

void CrossModel::config() {
    servers_.reset();
    using base::FeatureLinks;
    FeatureLinks::fill("CrossModel.isTheSame", [this](const std::vector<Value>& a) {
        return Value(isTheSame(optText(a, 0)));
    });
    FeatureLinks::fill("CrossModel.getTorvakName", [](const std::vector<Value>& a) {
        const auto tag = getTorvakName(optText(a, 0).value_or(""));
        return tag ? Value(*tag) : Value();
    });
    FeatureLinks::fill("CrossModel.getSrvRoleName", [](const std::vector<Value>& a) {
        return Value(getSrvRoleName(optText(a, 0).value_or(""), optText(a, 1).value_or("")));
    });
    FeatureLinks::fill("CrossModel.getSrvNo",
                       [](const std::vector<Value>& a) { return Value(getSrvNo(optText(a, 0))); });
}

void CrossModel::registerProtocals() {
    RegisterProtocal(10995);
    defineHandler("handle_10995", [this](const Value& msg) {
        const MessageFields fields(10995, msg);
        if (const Value* list = fields.find("srv_list")) setServerList(*list);
    });
}

void CrossModel::setServerList(const Value& list) {
    std::unordered_set<std::string> set;
    for (int64_t i = 1; i <= list.size(); ++i) {
        if (list[i]["srv_id"].isText()) set.insert(list[i]["srv_id"].toText());
    }
    servers_ = std::move(set);
}

bool CrossModel::isTheSame(const std::optional<std::string>& srvId) const {
    if (!servers_ || !srvId) return true;
    return servers_->contains(*srvId);
}

std::string CrossModel::getSrvRoleName(const std::string& name, const std::string& srvId) {
    return "[S" + afterLastUnderscore(srvId) + "]" + name;
}

std::string CrossModel::getRoleName(const std::string& name, const std::string& srvId) const {
    return isTheSame(srvId) ? name : getSrvRoleName(name, srvId);
}

std::string CrossModel::getSrvNo(const std::optional<std::string>& srvId) {
    return srvId ? afterLastUnderscore(*srvId) : "1";
}

std::optional<std::string> CrossModel::getTorvakName(const std::string& platformCode) {
    if (platformCode == "torvak") return "S";
    if (platformCode == "torvakios") return "F";
    if (platformCode == "torvakm") return "M";
    if (platformCode == "torvakn") return "N";
    return std::nullopt;
}

}  // namespace game
