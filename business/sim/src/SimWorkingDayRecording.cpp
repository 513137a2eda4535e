#include <memory>

#include "sim/SimBusinessLayer.h"
#include "sim/SimTemporaryFolder.h"
#include "sim/SimWorkingDay.h"

namespace sim {

void SimWorkingDay::seedRecordingAndCaptions(SimBusinessLayer& business)
{
    SimConfApp& conference = business.confApp();
    conference.serveLocalRecordings({ kOwnMeetingNumber, kOwnMeetingTopic }, std::make_unique<SimTemporaryFolder>(kRecordPathPrefix));
    conference.serveCaptions();
}

} // namespace sim
