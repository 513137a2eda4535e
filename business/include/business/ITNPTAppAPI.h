#pragma once

#include "business/ITNPTAppAccountAPI.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTAppScheduleAPI.h"
#include "business/ITNPTAppUICommandLogAPI.h"
#include "business/ITNPTAppUnusedAPI.h"
#include "qorlib/QorString.h"

// The pre-meeting application interface of the business layer, found as
// "velaus.class.ITNPTAppAPI" of "com.velaus.module.PTApp". One object with six
// tables, in this order; a call on a table other than the first goes to that
// part of the same object (a static_cast from this type finds it). The
// business layer keeps the object; never deleted through it.
class ITNPTAppAPI
    : public ITNPTAppPrimaryAPI,
      public ITNPTAppUICommandLogAPI,
      public ITNPTAppMeetingAPI,
      public ITNPTAppUnusedAPI,
      public ITNPTAppAccountAPI,
      public ITNPTAppScheduleAPI {
public:
    using QorString = Qor::CStringT<char>;

    ITNPTAppUICommandLogAPI* uiCommandLog() { return this; }
    ITNPTAppMeetingAPI* meetingOperations() { return this; }
    ITNPTAppAccountAPI* accountOperations() { return this; }
    ITNPTAppScheduleAPI* schedulingOperations() { return this; }

protected:
    ITNPTAppAPI() = default;
    ITNPTAppAPI(const ITNPTAppAPI&) = default;
    ITNPTAppAPI& operator=(const ITNPTAppAPI&) = default;
    ~ITNPTAppAPI() = default;
};
