// The phone comes up the way a user brings it up: signing in by e-mail with
// an account whose web configuration has a SIP account.
#include <gtest/gtest.h>

#include "base/Date.h"
#include "business/ITNPTAppSink.h"
#include "business/IVelaWebService.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "phone/tests/SIPCallHelperTestSupport.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimWorkingDay.h"

namespace ptui::test {
namespace {

// The working day's user, the SIP add-on installed and the assistant played
// by the test; the module's own SIP call helper with nothing put in its place.
class SIPSignInTest : public AssistantLinkTest {
protected:
    // The type of the message that the service's Registrar request sends; registrations() picks
    // messages out by it.
    static constexpr int32_t kRegistrarMessage = 40101;

    // The base class goes first, since the steps after it work on what it has set up. The working
    // day is seeded from the current time in whole seconds.
    void SetUp() override
    {
        AssistantLinkTest::SetUp();
        installSIPAddOn();
        sim::SimWorkingDay::seed(layer(), static_cast<int64_t>(base::Date::now().timeIntervalSince1970()));
    }
    void TearDown() override
    {
        // The shared instance outlives a single test, so it is cleared before the base class takes
        // down the rest. Otherwise the next test would begin with this one's loader.
        VPLoader::setSharedInstance(nullptr);
        AssistantLinkTest::TearDown();
    }

    void signIn(const char* email, const char* password)
    {
        ptmanagers::loginController()->showLoginWindow();
        VPPTAppInterfaceAdapter::sharedPTAppHelperInstance()->LoginVelaWithEmail(email, password, true);
        // The login result is not there when the call returns. The clock has to pass the report
        // delay and the queued work has to run before the user counts as signed in.
        advance(sim::SimPTApp::kReportDelay);
        runLoop().runPending();
    }
    // The service answers the add-on check; the assistant then reports its start.
    void serviceAnswersAndAssistantStarts()
    {
        advance(sim::SimPTApp::kReportDelay);
        runLoop().runPending();
        // Without a channel there is no service for the assistant to report to, which is the
        // expected state for a user without a SIP account.
        if (!channels.empty())
            assistantStarted();
        tick();
    }
    // Gives an empty list before any channel exists, so it can be called at any stage. A message
    // that cannot be decoded still counts, as an empty record, and then fails the field checks.
    std::vector<Qor::Archive::ArchiveRecord> registrations() const
    {
        std::vector<Qor::Archive::ArchiveRecord> found;
        if (!channels.empty())
            for (const auto& msg : channels.back()->sent)
                if (msg->GetType() == kRegistrarMessage)
                    found.push_back(Qor::Archive::DecodeArchiveRecord({ msg->GetData(), msg->GetDataLength() }).value_or(Qor::Archive::ArchiveRecord {}));
        return found;
    }
    // An absent field and one that holds no text both come back as "", so comparing with a
    // non-empty text also proves that the field is there.
    static std::string field(const Qor::Archive::ArchiveRecord& record, const std::string& name)
    {
        for (const auto& entry : record.fields)
            if (entry.name == name)
                if (const auto* text = std::get_if<std::string>(&entry.value))
                    return *text;
        return {};
    }
};

TEST_F(SIPSignInTest, TheSignedInUsersPhoneRegistersTheirSIPAccountWithTheAddressTheServiceReported)
{
    signIn(sim::SimWorkingDay::kEmail, sim::SimWorkingDay::kPassword);
    EXPECT_EQ(calls().count(&IVelaWebService::CheckPackageUpdate), 1u) << "signing in checks the phone's add-on";
    EXPECT_EQ(calls().last(&IVelaWebService::CheckPackageUpdate).arg<0>(), VMSIPCallHelper::kSipPackageCode);
    // Must be checked before the next step, which lets the answer arrive and the channel appear.
    EXPECT_TRUE(channels.empty()) << "the service starts once the check is answered";

    serviceAnswersAndAssistantStarts();
    // Fatal unless there is exactly one, because front() below needs a record. It also rules out a
    // second registration.
    ASSERT_EQ(registrations().size(), 1u) << "the assistant's SIP service registers the account";
    const auto registration = registrations().front();
    EXPECT_EQ(field(registration, "UserName"), sim::SimWorkingDay::kSipUserName);
    EXPECT_EQ(field(registration, "LocalIP"), "127.0.0.1");
    EXPECT_EQ(field(registration, "DisplayName"), sim::SimWorkingDay::kName);
    EXPECT_TRUE(ptmanagers::sipCallHelper()->isCallServiceReady());
}

TEST_F(SIPSignInTest, AUserWithoutASIPAccountNeverStartsThePhone)
{
    ptApp().accounts().add({ "sam.okafor@example.com", "Quiet-Harbour-9", "Sam Okafor" });
    signIn("sam.okafor@example.com", "Quiet-Harbour-9");
    // Takes the same steps and the same time as the successful sign-in, so the missing channel is
    // not merely one that had no time to appear.
    serviceAnswersAndAssistantStarts();
    EXPECT_EQ(calls().count(&IVelaWebService::CheckPackageUpdate), 0u);
    EXPECT_TRUE(channels.empty()) << "no SIP service is made";
    EXPECT_FALSE(ptmanagers::sipCallHelper()->isCallServiceReady());
}

} // namespace
} // namespace ptui::test
