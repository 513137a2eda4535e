// The pre-meeting module's wiring: once the module is up as the host brings
// it up, its root and the root's UI manager hold every member the module
// makes at start, and bringing the module down leaves none of them alive.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/VMDirectShareMgr.h"
#include "core/alerts/VMNormalInfoWindowController.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTNavigatorHelper.h"
#include "core/VMPTUIEventCenter.h"
#include "core/VMPTUIMgr.h"
#include "core/VMSecurityMgr.h"
#include "core/root/VPConfWindowFollower.h"
#include "core/VPConferenceStatusIndicator.h"
#include "core/VPJoinConfHelper.h"
#include "core/VPLoader.h"
#include "core/root/VPModuleInteractionPT.h"
#include "core/root/VPPTEventsHelper.h"
#include "core/VPPTMainMenuMgr.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "core/system/VPPTSystemHelper.h"
#include "core/alerts/VPTNPTUIHelper.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

// One member and how it is reached from the module root.
struct PTWired {
    const char* name;
    std::function<base::Object*(VPLoader&)> get;
};

// Through the root's UI manager.
template <class Get>
std::function<base::Object*(VPLoader&)> viaPTUIMgr(Get get)
{
    return [get](VPLoader& root) -> base::Object* {
        VMPTUIMgr* ui = root.ptUIMgr();
        return ui ? get(*ui) : nullptr;
    };
}

// The root's members in the order it makes them, then the UI manager's in
// the order it makes them, and the security manager, made on first request.
const std::vector<PTWired>& wiredAtStart()
{
    static const std::vector<PTWired> wired {
        { "moduleInteraction", [](VPLoader& r) -> base::Object* { return r.moduleInteraction(); } },
        { "ptMainMenuMgr", [](VPLoader& r) -> base::Object* { return r.ptMainMenuMgr(); } },
        { "confStatus", [](VPLoader& r) -> base::Object* { return r.confStatus(); } },
        { "systemHelper", [](VPLoader& r) -> base::Object* { return r.systemHelper(); } },
        { "ptTNUIHelper", [](VPLoader& r) -> base::Object* { return r.ptTNUIHelper(); } },
        { "joinConfHelper", [](VPLoader& r) -> base::Object* { return r.joinConfHelper(); } },
        { "confWindowFollower", [](VPLoader& r) -> base::Object* { return r.confWindowFollower(); } },
        { "ptEventsHelper", [](VPLoader& r) -> base::Object* { return r.ptEventsHelper(); } },
        { "meetingListController", [](VPLoader& r) -> base::Object* { return r.meetingListController(); } },
        { "navigatorHelper", [](VPLoader& r) -> base::Object* { return r.navigatorHelper(); } },
        { "normalInfoWindow", [](VPLoader& r) -> base::Object* { return r.normalInfoWindow(); } },
        { "ptUIMgr", [](VPLoader& r) -> base::Object* { return r.ptUIMgr(); } },
        { "calendarUtilHelper", [](VPLoader& r) -> base::Object* { return r.calendarUtilHelper(); } },
        { "ptUIMgr.eventCenter", viaPTUIMgr([](VMPTUIMgr& m) -> base::Object* { return m.eventCenter(); }) },
        { "ptUIMgr.directShareMgr", viaPTUIMgr([](VMPTUIMgr& m) -> base::Object* { return m.directShareMgr(); }) },
        { "ptUIMgr.alertMgr", viaPTUIMgr([](VMPTUIMgr& m) -> base::Object* { return m.alertMgr(); }) },
        { "ptUIMgr.getSecurityMgr", viaPTUIMgr([](VMPTUIMgr& m) -> base::Object* { return m.getSecurityMgr(); }) },
    };
    return wired;
}

class PTUIWiringTest : public PreMeetingTest { };

TEST_F(PTUIWiringTest, EveryMemberOfTheStartedModuleExistsAndNoneOutlivesTheModule)
{
    VPLoader* root = VPLoader::sharedInstance();
    ASSERT_NE(root, nullptr);

    std::vector<std::pair<std::string, std::weak_ptr<base::Object>>> held;
    held.emplace_back("VPLoader", root->weak_from_this());
    for (const auto& wired : wiredAtStart()) {
        base::Object* member = wired.get(*root);
        EXPECT_NE(member, nullptr) << wired.name << " is missing once the module is up";
        held.emplace_back(wired.name, member ? member->weak_from_this() : std::weak_ptr<base::Object>());
    }

    for (const auto& [name, weak] : held)
        ASSERT_FALSE(weak.expired()) << name << " is held by the module";

    bringUp().shutDown();
    EXPECT_EQ(VPLoader::sharedInstance(), nullptr);
    for (const auto& [name, weak] : held)
        EXPECT_TRUE(weak.expired()) << name << " is still alive after the module went down";
}

} // namespace
} // namespace ptui::test
