#pragma once

#include <vector>

namespace sim {
class SimConfApp;
}

namespace confui::test {

// A set-up that several fixtures share (the query helpers and their scripted
// participants ...). A fixture derived from MeetingTest that
// has scenes among its bases or members gets each set up once the module is
// up, in the order they were constructed, and torn down in the reverse order
// before the module goes down:
//
//   class VPConfHelperMeetingTest : public MeetingTest, public QueryHelpers { };
//
// A fixture's own SetUp calls MeetingTest::SetUp() first and finds its
// scenes ready.
class MeetingScene {
public:
    MeetingScene(const MeetingScene&) = delete;
    MeetingScene& operator=(const MeetingScene&) = delete;

    // The scenes constructed since the last call, in order of construction
    // (those of the fixture being made).
    static std::vector<MeetingScene*> constructed();
    static void setUpAll(const std::vector<MeetingScene*>& scenes, sim::SimConfApp& app);
    static void tearDownAll(const std::vector<MeetingScene*>& scenes);

protected:
    MeetingScene();
    virtual ~MeetingScene();

    virtual void setUpScene(sim::SimConfApp& app) = 0;
    virtual void tearDownScene() { }
};

} // namespace confui::test
