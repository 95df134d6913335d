#include "common/word_censor.h"

#include <cmath>
#include <limits>
#include <optional>

#include "common/path_tool.h"
#include "config/enums_tables.h"
#include "engine/core/log.h"
#include "engine/core/value.h"

namespace common {
namespace {

constexpr std::string_view kAssetsOpen = "<assets=";
constexpr std::string_view kTagClose = "/>";

// A whole number written as text; nothing for anything else.
std::optional<int64_t> assetCodeOf(std::string_view run) {
    const double n = engine::Value(run).toNumber(std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(n) || n != std::floor(n) || std::fabs(n) > 1e15) return std::nullopt;
    return static_cast<int64_t>(n);
}

}  // namespace

WordCensor& WordCensor::getInstance() {
    static WordCensor instance;
    return instance;
}

std::string WordCensor::relapceAssetsTag(std::string_view text) const {
    std::string out;
    size_t pos = 0;  // first character not yet copied
    while (true) {
        const size_t open = text.find(kAssetsOpen, pos);
        if (open == std::string_view::npos) break;
        const size_t runStart = open + kAssetsOpen.size();
        const size_t close = text.find(kTagClose, runStart);
        if (close == std::string_view::npos) break;
        const std::string_view run = text.substr(runStart, close - runStart);

        const std::optional<int64_t> code = assetCodeOf(run);
        const std::string key = code ? config::EnumsTables::assetKey(*code) : std::string();
        if (key.empty()) {
            engine::logError("不存在资产代号:%.*s", static_cast<int>(run.size()), run.data());
            break;
        }
        const std::string path = PathTool::getCommonRes(key);
        if (path.empty()) {
            engine::logError("不存在图片资源:%s", PathTool::imagePath("common", key).c_str());
            break;
        }
        out.append(text.substr(pos, open - pos));
        out.append("<img src='").append(path).append("' scale=0.3 />");
        pos = close + kTagClose.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace common
