#include "ptui/test/PreMeetingTest.h"

#include "TNPTUI/CTNPTUIModuleClient.h"
#include "TNPTUI/TNPTUIModule.h"

namespace ptui::test {

std::vector<sim::ModuleBringUp::Module> PreMeetingTest::modules() const
{
    return { { kModuleLabel, &InitModule, &TermModule } };
}

CTNPTUIModuleClient* PreMeetingTest::client()
{
    return static_cast<CTNPTUIModuleClient*>(bringUp().client(kModuleLabel));
}

} // namespace ptui::test
