// The UI manager's part in the keyboard shortcuts: made with the meeting's
// UI, told when the meeting is ready, cleaned up at teardown.
#include <utility>

#include "toolbar/VMShortcuts.h"
#include "core/VPConfUIMgr.h"
#include "core/uimgr/VPConfUIMgrFactory.h"

std::shared_ptr<VMShortcuts> VPConfUIMgrFactory::createShortcuts() { return VMShortcuts::create(); }

void VPConfUIMgr::createShortcuts() { m_shortCutsMgr = m_factory->createShortcuts(); }

void VPConfUIMgr::shortcutsConfReady()
{
    if (auto shortcuts = shortCutsMgr())
        shortcuts->onConfReady();
}

void VPConfUIMgr::cleanUpShortcuts()
{
    if (auto shortcuts = std::exchange(m_shortCutsMgr, nullptr))
        shortcuts->cleanUp();
}
