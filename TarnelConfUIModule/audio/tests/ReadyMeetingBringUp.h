#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "dialogs/VPAlertManager.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimMeetingRoster.h"

namespace confui::test {

// The local user `myId` in a meeting of three, the meeting's UI made by the
// loader with the real factories on stand-in UI managers (the given alert
// manager in place of the real one; none given: the real one), made ready.
inline void bringUpReadyMeeting(sim::SimBusinessLayer& layer, uint32_t myId, const std::shared_ptr<VPAlertManager>& alerts,
                                std::shared_ptr<MainUIMgrStandIn>& main, std::shared_ptr<UIMgrStandIn>& ui)
{
    ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer, myId, 3));
    main = MainUIMgrStandIn::create();
    auto factory = UIMgrFactoryStandIn::create();
    factory->swap(&VPConfUIMgrFactory::createMainUIMgr, main);
    if (alerts)
        factory->swap(&VPConfUIMgrFactory::createAlertManager, alerts);
    ui = UIMgrStandIn::takeOver(factory);
    ui->onConfReady();
}

} // namespace confui::test
