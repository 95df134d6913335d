/*
 * Lists the chat modules for the loader, pairing a module path with a function that registers its
 * class. Building the list registers nothing; that happens when an entry's function is called.
 * ChatCtrl and RefCtrl go through the controller macro and the other three through the manager
 * macro, and each function returns an empty Value.
 */
#include "game/chat/chat_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_mgr.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/voice_mgr.h"

namespace game {

std::vector<base::ModuleEntry> chatModules() {
    return {{"game/chat/chat_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(ChatCtrl);
                 return engine::Value();
             }},
            {"game/chat/chat_mgr",
             [] {
                 KESTRAVA_REGISTER_MANAGER(ChatMgr);
                 return engine::Value();
             }},
            {"game/chat/voice_mgr",
             [] {
                 KESTRAVA_REGISTER_MANAGER(VoiceMgr);
                 return engine::Value();
             }},
            {"game/chat/ref/ref_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(RefCtrl);
                 return engine::Value();
             }},
            {"game/chat/new/chat_windows", [] {
                 KESTRAVA_REGISTER_MANAGER(ChatWindows);
                 return engine::Value();
             }}};
}

}  // namespace game
