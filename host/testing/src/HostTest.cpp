/*
 * Gives the fixture its two modules, pre-meeting first and in-meeting second, each with its build
 * path and failOnFailedStep as the callback.
 */
#include "host/test/HostTest.h"

#include "host/ModuleLibrary.h"
#include "host/ModulePaths.h"

namespace host::test {

std::vector<sim::ModuleBringUp::Module> HostTest::modules() const
{
    const ModulePaths built = ModulePaths::fromBuild();
    return { ModuleLibrary::bringUpModule(kPreMeeting, built.preMeeting, &failOnFailedStep),
             ModuleLibrary::bringUpModule(kInMeeting, built.inMeeting, &failOnFailedStep) };
}

} // namespace host::test
