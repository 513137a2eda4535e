// What tests read of the module's own managers beyond their public faces.
#include "confui/test/ModuleFactory.h"

#include "audio/VMAudioMgr.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "core/MeetingManagers.h"

namespace confui::test {

bool joinAudioShowsOtherProvidersDialIn()
{
    auto audio = managers::audioMgr();
    auto window = audio ? audio->audioInfoWindowController() : nullptr;
    return window && window->is3rdPartyTeleViewShowing();
}

} // namespace confui::test
