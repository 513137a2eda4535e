#include "confui/test/MeetingTest.h"

#include "TNConfUI/module/CTNConfUIModuleClient.h"
#include "TNConfUI/module/TNConfUIModule.h"

namespace confui::test {

std::vector<sim::ModuleBringUp::Module> MeetingTest::modules() const
{
    return { { kModuleLabel, &InitModule, &TermModule } };
}

CTNConfUIModuleClient* MeetingTest::client()
{
    return static_cast<CTNConfUIModuleClient*>(bringUp().client(kModuleLabel));
}

} // namespace confui::test
