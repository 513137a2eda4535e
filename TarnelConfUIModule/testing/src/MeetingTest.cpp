#include "confui/test/MeetingTest.h"

#include "TNConfUI/module/CTNConfUIModuleClient.h"
#include "TNConfUI/module/TNConfUIModule.h"
#include "confui/test/MissingManagers.h"
#include "core/MeetingManagers.h"

namespace confui::test {

std::vector<sim::ModuleBringUp::Module> MeetingTest::modules() const
{
    return { { kModuleLabel, &InitModule, &TermModule } };
}

void MeetingTest::beforeStartUp()
{
    m_allowedMissing.clear();
    managers::setMissingReporter([this](std::string_view name) {
        if (!m_allowedMissing.contains(name))
            failOnMissingManager(name);
    });
}

void MeetingTest::SetUp()
{
    ModuleTest::SetUp();
    if (HasFatalFailure())
        return;
    // A case table may bring the fixture down and up again between cases:
    // the same scenes are set up again.
    if (m_scenes.empty())
        m_scenes = MeetingScene::constructed();
    MeetingScene::setUpAll(m_scenes, confApp());
}

void MeetingTest::TearDown()
{
    MeetingScene::tearDownAll(m_scenes);
    ModuleTest::TearDown();
}

CTNConfUIModuleClient* MeetingTest::client()
{
    return static_cast<CTNConfUIModuleClient*>(bringUp().client(kModuleLabel));
}

} // namespace confui::test
