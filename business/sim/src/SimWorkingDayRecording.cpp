#include <memory>

#include "business/IQorConfMgrAPI.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimTemporaryFolder.h"
#include "sim/SimWorkingDay.h"

namespace sim {

void SimWorkingDay::seedRecordingAndCaptions(SimBusinessLayer& business)
{
    SimConfApp& conference = business.confApp();
    conference.serveLocalRecordings({ kOwnMeetingNumber, kOwnMeetingTopic }, std::make_unique<SimTemporaryFolder>(kRecordPathPrefix));
    // The meeting has closed captions on: the toolbar offers its caption button.
    conference.answers().set(&IQorConfMgrAPI::CanShowCCButton, true);
    conference.serveCaptions();
}

} // namespace sim
