#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/ReadyMeeting.h"
#include "sim/SimConfApp.h"
#include "sim/SimShare.h"

namespace confui::test {

// The query helpers in a meeting the conference made ready, its local user
// 1: the module's own UI manager, meeting window and managers answer what
// the helpers ask them.
class ReadyQueryHelperTest : public MeetingTest, public QueryHelpers {
public:
    static constexpr uint32_t kMe = 1;

    // Open to the arrange steps of case tables.
    using MeetingTest::confApp;

    // The conference says that the local user's share is being sent.
    void sendShare() { confApp().share().setShareStatus(2); }
    // The conference says that a share is being received.
    void receiveShare() { confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, 1); }
    void setViewOnly() { confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true); }
    void setOrderLevel(uint32_t userId, uint32_t level)
    {
        confApp().user(userId)->answers().set(&IQorUser::GetVideoOrderLevel, level);
    }
    // The users 2 .. count + 1, all sending video.
    void addOthers(uint32_t count)
    {
        for (uint32_t id = 2; id < 2 + count; ++id)
            participant(id, { sendingVideo });
    }
    static std::vector<uint32_t> ids(const VPConfHelper::UserIdList& list) { return list.value_or(std::vector<uint32_t> {}); }

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp(), kMe);
        ASSERT_TRUE(makeMeetingReady(layer()));
    }
};

} // namespace confui::test
