// The pre-meeting application's operations of the phone: the data handed to
// the meeting side, the call history and the web service's update checks.
#include "sim/SimPTApp.h"

#include "business/ITNPTAppSink.h"
#include "sim/CallFormat.h"

namespace sim {

int32_t SimPTApp::DataOperation(int32_t code, const void* data, uint32_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    DataHandedOver handed { code, bytes ? std::vector<uint8_t>(bytes, bytes + length) : std::vector<uint8_t> {} };
    std::string text = formatArgument(code) + ", {";
    for (size_t i = 0; i < handed.bytes.size(); ++i)
        text += (i ? ", " : "") + std::to_string(handed.bytes[i]);
    text += "}, " + formatArgument(length);
    m_recorder.logWithText<&ITNPTAppPrimaryAPI::DataOperation>(std::move(text), code, data, length);
    m_dataOperations.push_back(std::move(handed));
    return 1;
}

CallHistoryMgr* SimPTApp::GetCallHistoryMgr()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetCallHistoryMgr>();
    return offered<CallHistoryMgr>(PTAppHelper::CallHistoryMgr, &m_callHistoryMgr);
}

IVelaWebService* SimPTApp::GetWebService()
{
    m_recorder.log<&ITNPTAppPrimaryAPI::GetWebService>();
    return offered<IVelaWebService>(PTAppHelper::WebService, &m_webService);
}

// The service answers every add-on check a moment later on the add-on
// update slot with the release set for its code (none: no version, nothing
// to download); a check of the phone's package is answered on the phone's
// own slot too, with the same release (none: the installed package counts
// as the latest).
void SimPTApp::answerAddOnChecks()
{
    m_webService.answerChecksWith([this](int32_t packageCode, const QorString& requestId) {
        const auto found = m_addOnReleases.find(packageCode);
        const AddOnRelease release = found == m_addOnReleases.end() ? AddOnRelease {} : found->second;
        reportLater([requestId, release](ITNPTAppSink& sink) {
            sink.OnCheckUpdateResult(release.version, release.downloadURL, QorString(), requestId, 0);
        });
        if (packageCode == SimWebService::kPhoneAddOnPackage)
            reportLater([requestId, release](ITNPTAppSink& sink) {
                sink.OnSIPSDKCheckUpdate(release.version, release.downloadURL, QorString(), requestId, 0);
            });
    });
}

} // namespace sim
