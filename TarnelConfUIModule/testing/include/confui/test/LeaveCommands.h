#pragma once

#include <cstddef>
#include <cstdint>

#include "business/IQorConfMgrAPI.h"
#include "sim/test/TypedCallLog.h"

namespace confui::test {

// The conference commands that leave the meeting: plain, and keeping the
// telephone connected.
constexpr int32_t kConfCmdLeave = 0;
constexpr int32_t kConfCmdLeaveKeepingTelephone = 51;

// How many times the module told the conference to leave the meeting.
inline size_t leaveCommandsIn(const sim::test::TypedCallLog& calls)
{
    size_t count = 0;
    for (const auto& call : calls.calls(&IQorConfMgrAPI::HandleConfCmd))
        if (call.arg<0>() == kConfCmdLeave || call.arg<0>() == kConfCmdLeaveKeepingTelephone)
            ++count;
    return count;
}

} // namespace confui::test
