#include <memory>
#include <string>

#include "base/Log.h"
#include "business/IQorConfMgrAPI.h"
#include "media/MovieFiles.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimTemporaryFolder.h"
#include "sim/SimWorkingDay.h"

namespace sim {

namespace {

// What a stopped local recording recorded, as a movie in its folder: the
// format the recording converter reads, as long as the recording ran less
// its pauses. A recording of no time leaves its folder empty.
void writeRecordedMovie(const SimLocalRecording& recording)
{
    const double seconds = recording.recordedSeconds();
    if (seconds <= 0)
        return;
    std::string error;
    const media::TestPatternOptions movie { .seconds = seconds };
    if (!media::writeTestPatternMovie(recording.folder / SimWorkingDay::kOwnRecordingFile, movie, &error))
        base::Log::error("sim", "cannot write the recording in " + recording.folder.string() + ": " + error);
}

} // namespace

void SimWorkingDay::seedRecordingAndCaptions(SimBusinessLayer& business)
{
    SimConfApp& conference = business.confApp();
    conference.serveLocalRecordings({ kOwnMeetingNumber, kOwnMeetingTopic }, std::make_unique<SimTemporaryFolder>(kRecordPathPrefix));
    conference.record().setRecordingWriter(writeRecordedMovie);
    // The meeting has closed captions on: the toolbar offers its caption button.
    conference.answers().set(&IQorConfMgrAPI::CanShowCCButton, true);
    conference.serveCaptions();
}

} // namespace sim
