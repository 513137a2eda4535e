/*
 * Adds a check for missing objects to the module's bring-up and shutdown, and describes to the
 * base fixture which module to run.
 */
#include "ptui/test/PreMeetingTest.h"

#include <gtest/gtest.h>

#include "TNPTUI/CTNPTUIModuleClient.h"
#include "TNPTUI/TNPTUIModule.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "sim/test/DeclaredList.h"

namespace ptui::test {

void PreMeetingTest::SetUp()
{
    ModuleTest::SetUp();
    // Set after the base SetUp and removed after the base TearDown, so this reporter covers the
    // shutdown but not the bring-up.
    ptmanagers::setMissingReporter(&failUnlessDeclared);
    if (auto root = ptmanagers::loader())
        root->stopIdleMessageProcessing();
}

void PreMeetingTest::TearDown()
{
    ModuleTest::TearDown();
    ptmanagers::setMissingReporter(nullptr);
}

void PreMeetingTest::failUnlessDeclared(std::string_view name)
{
    // ADD_FAILURE marks the test failed but lets it run on, so one test can report several names.
    if (!sim::test::DeclaredList::project().names(name))
        ADD_FAILURE() << name << " answered null while the module is live, and the declared list does not name it";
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
