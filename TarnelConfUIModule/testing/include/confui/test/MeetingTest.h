#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "confui/test/MeetingScene.h"
#include "sim/test/ModuleTest.h"

class CTNConfUIModuleClient;

namespace confui::test {

// The fixture of in-meeting feature tests: the in-meeting module (its entry
// points linked in) brought up in SetUp as the host brings it up, on the
// simulated business layer (its sink handed to the layer, its UI created),
// and brought down in TearDown. The fixture's scenes (MeetingScene) are set up
// right after the bring-up and torn down right before the bring-down. From
// the bring-up on, a held manager that the live meeting is missing fails the
// test (failOnMissingManager), unless the test took it away on purpose and
// said so (allowMissingManager).
class MeetingTest : public sim::test::ModuleTest {
protected:
    static constexpr const char* kModuleLabel = "in-meeting";

    void SetUp() override;
    void TearDown() override;

    std::vector<sim::ModuleBringUp::Module> modules() const override;
    void beforeStartUp() override;
    // The module's client; null once the module is down.
    CTNConfUIModuleClient* client();
    // The test takes the held manager `name` (a doorway accessor's name) away
    // from the live meeting to see what goes on without it: its absence does
    // not fail the test, until the end of the test.
    void allowMissingManager(std::string_view name) { m_allowedMissing.emplace(name); }

private:
    std::vector<MeetingScene*> m_scenes;
    std::set<std::string, std::less<>> m_allowedMissing;
};

} // namespace confui::test
