/*
 * Lists the framework's modules as pairs of a module path and the function that defines it. Most
 * of those functions stand here and register managers with the registration macro; the last four
 * entries use the defineModule of their own class. Building the list registers nothing, because it
 * holds the functions without calling them. Registration happens when an entry's function is run.
 */
#include "common/framework_modules.h"

#include "base/protocal_catalogue.h"
#include "base/protocal_rules_mgr.h"
#include "common/audio_mgr.h"
#include "common/common_options.h"
#include "common/common_tips_manager.h"
#include "common/effects.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/global_message_mgr.h"
#include "common/idle_mode.h"
#include "common/path_tool.h"
#include "common/queue_manager.h"
#include "common/richlabel/rich_markup.h"
#include "common/save_local_data.h"
#include "common/spine_pool.h"
#include "common/tips_help.h"
#include "common/word_censor.h"

namespace common {

namespace {

using base::ProtocalCatalogue;
using base::ProtocalRulesMgr;
using engine::Value;
using richlabel::LabelSizeCache;

// One define function per module: it registers the module's singletons under their class
// names. LazyLoader and BaseController are left out: the first is the registry itself, the
// second the base that the walk skips.

Value defineProtocalCatalogue() {
    // The using declarations above let the macro take the bare class name, here and for
    // LabelSizeCache, although these classes live in other namespaces.
    KESTRAVA_REGISTER_MANAGER(ProtocalCatalogue);
    // The registration is the whole effect; the returned Value carries nothing.
    return {};
}

Value defineProtocalRulesMgr() {
    KESTRAVA_REGISTER_MANAGER(ProtocalRulesMgr);
    return {};
}

Value defineGlobalConstants() {
    KESTRAVA_REGISTER_MANAGER(GlobalConstants);
    return {};
}

Value defineSaveLocalData() {
    KESTRAVA_REGISTER_MANAGER(SaveLocalData);
    return {};
}

Value defineGameData() {
    KESTRAVA_REGISTER_MANAGER(GameData);
    return {};
}

Value defineWordCensor() {
    KESTRAVA_REGISTER_MANAGER(WordCensor);
    return {};
}

Value defineLabelSizeCache() {
    KESTRAVA_REGISTER_MANAGER(LabelSizeCache);
    return {};
}

Value defineSpinePool() {
    KESTRAVA_REGISTER_MANAGER(SpinePool);
    return {};
}

Value defineEffects() {
    // The class registered is EffectOnceQueue, so lookups go by that name and not by the module's.
    KESTRAVA_REGISTER_MANAGER(EffectOnceQueue);
    return {};
}

Value defineQueueManager() {
    // Three managers share this one module entry, so running it registers all of them together.
    KESTRAVA_REGISTER_MANAGER(QueueManager);
    KESTRAVA_REGISTER_MANAGER(ResPreloader);
    KESTRAVA_REGISTER_MANAGER(SpineManager);
    return {};
}

Value defineAudioMgr() {
    KESTRAVA_REGISTER_MANAGER(AudioMgr);
    return {};
}

Value defineIdleMode() {
    KESTRAVA_REGISTER_MANAGER(IdleMode);
    return {};
}

Value defineErrorMessage() {
    // The module is listed as common/error_handling, while its manager is known as ErrorMessage.
    KESTRAVA_REGISTER_MANAGER(ErrorMessage);
    return {};
}

Value defineGlobalMessageMgr() {
    KESTRAVA_REGISTER_MANAGER(GlobalMessageMgr);
    return {};
}

}  // namespace

// The define functions above are local to this source, so this list is their one way out: a new
// one needs an entry here as well, or it is not run. Each call builds a fresh vector, which the
// caller may change freely.
std::vector<base::ModuleEntry> frameworkModules() {
    return {
        {"base/protocal_catalogue", defineProtocalCatalogue},
        {"base/protocal_rules_mgr", defineProtocalRulesMgr},
        {"common/global_constants", defineGlobalConstants},
        {"common/save_local_data", defineSaveLocalData},
        {"common/game_data", defineGameData},
        {"common/word_censor", defineWordCensor},
        {"common/richlabel/rich_markup", defineLabelSizeCache},
        {"common/spine_pool", defineSpinePool},
        {"common/effects", defineEffects},
        {"common/queue_manager", defineQueueManager},
        {"common/audio_mgr", defineAudioMgr},
        {"common/idle_mode", defineIdleMode},
        {"common/error_handling", defineErrorMessage},
        {"common/global_message_mgr", defineGlobalMessageMgr},
        {"common/path_tool", PathTool::defineModule},
        {"common/tips_help", TipsHelp::defineModule},
        {"common/common_tips_manager", CommonTipsManager::defineModule},
        {"common/common_options", CommonOptions::defineModule},
    };
}

}  // namespace common
