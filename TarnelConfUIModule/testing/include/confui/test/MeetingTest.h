#pragma once

#include <vector>

#include "confui/test/MeetingScene.h"
#include "sim/test/ModuleTest.h"

class CTNConfUIModuleClient;

namespace confui::test {

// The fixture of in-meeting feature tests: the in-meeting module (its entry
// points linked in) brought up in SetUp as the host brings it up, on the
// simulated business layer (its sink handed to the layer, its UI created),
// and brought down in TearDown. The fixture's scenes (MeetingScene) are set up
// right after the bring-up and torn down right before the bring-down.
class MeetingTest : public sim::test::ModuleTest {
protected:
    static constexpr const char* kModuleLabel = "in-meeting";

    void SetUp() override;
    void TearDown() override;

    std::vector<sim::ModuleBringUp::Module> modules() const override;
    // The module's client; null once the module is down.
    CTNConfUIModuleClient* client();

private:
    std::vector<MeetingScene*> m_scenes;
};

} // namespace confui::test
