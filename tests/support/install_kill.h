#pragma once

#include <filesystem>
#include <functional>

#include "engine/platform/patch_downloader.h"

namespace testing_support {

// A child process downloads and installs `package`, running `frame` once a loop, and is killed
// with SIGKILL on the `installFrame`th frame that finds `journal` written (1: the journal is
// written, nothing moved yet; each later frame moves a slice). True when the kill came then.
bool killDuringInstall(const engine::PatchDownloader::Package& package,
                       const std::filesystem::path& journal, int installFrame,
                       const std::function<void()>& frame);

}  // namespace testing_support
