#include "ptui/test/PreMeetingTest.h"

#include "TNPTUI/CTNPTUIModuleClient.h"
#include "TNPTUI/TNPTUIModule.h"
#include "core/VPLoader.h"

namespace ptui::test {

void PreMeetingTest::SetUp()
{
    ModuleTest::SetUp();
    if (VPLoader* root = VPLoader::sharedInstance())
        root->stopIdleMessageProcessing();
}

std::vector<sim::ModuleBringUp::Module> PreMeetingTest::modules() const
{
    return { { kModuleLabel, &InitModule, &TermModule } };
}

CTNPTUIModuleClient* PreMeetingTest::client()
{
    return static_cast<CTNPTUIModuleClient*>(bringUp().client(kModuleLabel));
}

} // namespace ptui::test
