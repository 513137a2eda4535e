#pragma once

// The module's own manager factory, for tests that want a neighbour made the
// way the running module makes it (a real audio, record or share manager)
// rather than a stand-in of it.

#include <memory>

#include "core/uimgr/VPConfUIMgrFactory.h"

namespace confui::test {

inline std::shared_ptr<VPConfUIMgrFactory> moduleFactory() { return VPConfUIMgrFactory::create(); }

// Whether the meeting's join-audio window shows the other provider's dial-in.
bool joinAudioShowsOtherProvidersDialIn();

} // namespace confui::test
