// The buddy, setting, web authorisation and IM helper adapters on the module
// brought up over the simulated business layer.
#include <gtest/gtest.h>

#include "ptui/test/PTUIModuleTestSupport.h"
#include "business/IFBAuthHelper.h"
#include "business/ITNPTSettingHelper.h"
#include "business/ITTNIMHelper.h"
#include "business/ITTNPTBuddyHelper.h"
#include "core/VPBuddyHelperAdapter.h"
#include "core/VPFBAuthHelperAdapter.h"
#include "core/adapters/VPIMHelperAdapter.h"
#include "core/VPIMMessageAdapter.h"
#include "core/adapters/VPIMSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTBuddyItemAdapter.h"
#include "core/VPSettingHelperAdapter.h"
#include "messaging/VPIMSubscriptionAdapter.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;

// Checks the helper adapters that the application interface adapter hands out, with the module
// running over a simulated business layer. A test scripts the simulated helper, calls the adapter
// and compares the result, or the logged call, with what was scripted. The adapters look up their
// helper at the time of the call, so one that is missing or not yet bound leads to fallback
// values. Empty texts and lists mostly come back as absent values.
class PTHelperAdaptersTest : public PreMeetingTest { };

TEST_F(PTHelperAdaptersTest, TheOwnerCreatesTheFourHelpers)
{
    EXPECT_NE(VPPTAppInterfaceAdapter::sharedBuddyHelperInstance(), nullptr);
    EXPECT_NE(VPPTAppInterfaceAdapter::sharedSettingHelperInstance(), nullptr);
    EXPECT_NE(VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance(), nullptr);
    EXPECT_NE(VPPTAppInterfaceAdapter::sharedIMHelperInstance(), nullptr);
}

// Both separators count alike and may be mixed. Nothing is merged or trimmed: two in a row give an
// empty entry between them, and one at the end gives an empty last entry. Only a wholly empty text
// gives no list at all.
TEST_F(PTHelperAdaptersTest, RestrictedDomainsSplitAtEveryAmpersandAndSemicolon)
{
    const struct {
        const char* text;
        std::optional<std::vector<std::string>> domains;
    } cases[] = {
        { "a.com;b.org&c.net", std::vector<std::string> { "a.com", "b.org", "c.net" } },
        { "a.com;;b.org", std::vector<std::string> { "a.com", "", "b.org" } },
        { "a.com", std::vector<std::string> { "a.com" } },
        { "a.com;", std::vector<std::string> { "a.com", "" } },
        { "", std::nullopt },
    };
    auto* settings = VPPTAppInterfaceAdapter::sharedSettingHelperInstance();
    for (const auto& c : cases) {
        // The answer is scripted anew for each case while the adapter stays the same, so the
        // adapter has to ask again on each call.
        ptApp().settingHelper().setAnswer(&ITNPTSettingHelper::GetRestrictedLoginDomains, QorString(c.text));
        EXPECT_EQ(settings->getRestrctedLoginDomainArray(), c.domains) << c.text;
    }
}

TEST_F(PTHelperAdaptersTest, SettingsWriteThroughAndIdleTimeHasItsOwnFallback)
{
    auto* settings = VPPTAppInterfaceAdapter::sharedSettingHelperInstance();
    settings->setMessengerGoIdleInMinutes(15);
    settings->setGeneralSettings(0x21);
    EXPECT_EQ(settings->getMessengerGoIdleInMinutes(), 15);
    EXPECT_EQ(settings->getGeneralSettings(), 0x21u);

    // The adapter pointer obtained earlier stays usable after the helper goes away. Idle time then
    // answers -1, which cannot be mistaken for a number of minutes, while the general settings
    // answer 0.
    ptApp().setHelperAvailable(sim::PTAppHelper::SettingHelper, false);
    EXPECT_EQ(settings->getMessengerGoIdleInMinutes(), -1);
    EXPECT_EQ(settings->getGeneralSettings(), 0u);
    EXPECT_EQ(settings->getRestrctedLoginDomainArray(), std::nullopt);
}

TEST_F(PTHelperAdaptersTest, UnhandledSubscriptionsSkipNullRequests)
{
    auto& im = ptApp().imHelper();
    auto* adapter = VPPTAppInterfaceAdapter::sharedIMHelperInstance();
    EXPECT_EQ(adapter->getUnhandledSubscriptions(), std::nullopt) << "the helper answers NO";

    // Here the helper does answer, but with an empty list. The caller sees the same result as for
    // no answer and cannot tell the two apart.
    im.setUnhandledSubscriptions(std::vector<ITNIMSubscription*> {});
    EXPECT_EQ(adapter->getUnhandledSubscriptions(), std::nullopt) << "none: nil, not an empty list";

    ITNIMSubscription* p = im.makeSubscription();
    ITNIMSubscription* q = im.makeSubscription();
    // The null in the middle is dropped and the order of the rest is kept, so positions in the
    // result need not match positions in the host's list.
    im.setUnhandledSubscriptions(std::vector<ITNIMSubscription*> { p, nullptr, q });
    const auto subscriptions = adapter->getUnhandledSubscriptions();
    ASSERT_TRUE(subscriptions.has_value());
    ASSERT_EQ(subscriptions->size(), 2u);
    EXPECT_EQ((*subscriptions)[0]->getIMSubscription(), p);
    EXPECT_EQ((*subscriptions)[1]->getIMSubscription(), q);
}

TEST_F(PTHelperAdaptersTest, SignedOnAndLoggingInAreOneQuestion)
{
    auto* adapter = VPPTAppInterfaceAdapter::sharedIMHelperInstance();
    for (bool signedOn : { false, true }) {
        ptApp().imHelper().setAnswer(&ITTNIMHelper::IsIMSignedOn, signedOn);
        // The log is cleared in each round, so the count of 2 below covers just these two
        // questions. Both go to the same host call, which means the adapter cannot report a login
        // in progress separately.
        calls().clear();
        EXPECT_EQ(adapter->isIMLoggingIn(), signedOn);
        EXPECT_EQ(adapter->isIMSignedOn(), signedOn);
        EXPECT_EQ(calls().count(&ITTNIMHelper::IsIMSignedOn), 2u);
    }
}

TEST_F(PTHelperAdaptersTest, IMSessionsAndMessagesAreWrapped)
{
    auto& im = ptApp().imHelper();
    im.addSession("chat-1").addMessage();
    auto* adapter = VPPTAppInterfaceAdapter::sharedIMHelperInstance();

    EXPECT_EQ(adapter->getSessionBySessionName("chat-1")->getIMMessageAccount(), 1u);
    // An unknown name still gives an adapter, but one around a null session, so callers must check
    // the wrapped session and not the adapter.
    EXPECT_EQ(adapter->getSessionBySessionName("none")->getIMSesion(), nullptr);
    EXPECT_EQ(adapter->createIMMessage("hello")->getMessage(), "hello");
    EXPECT_EQ(adapter->getJIDMyself(), std::nullopt);
    im.setAnswer(&ITTNIMHelper::GetJIDMyself, QorString("me@x"));
    EXPECT_EQ(adapter->getJIDMyself(), "me@x");
    // The first question found nothing and took one call. The second took two, one to see whether
    // there is a text and one to fetch it, which makes 3.
    EXPECT_EQ(calls().count(&ITTNIMHelper::GetJIDMyself), 3u) << "asked twice when there is one";
}

TEST_F(PTHelperAdaptersTest, BuddyFilterPassesTheItemsInOrderWithoutNulls)
{
    auto& helper = ptApp().buddyHelper();
    auto& first = helper.addBuddyItem("a@x");
    auto& second = helper.addBuddyItem("b@x");
    auto* adapter = VPPTAppInterfaceAdapter::sharedBuddyHelperInstance();
    // The list mixes reversed order, an adapter around a null item and a null pointer. Both kinds
    // of null are left out, and the host receives the second buddy and then the first, in the
    // caller's order and not by index.
    const std::vector<std::shared_ptr<VPPTBuddyItemAdapter>> items {
        adapter->getBuddyItemByIndex(1), VPPTBuddyItemAdapter::initWithBuddyItem(nullptr), nullptr,
        adapter->getBuddyItemByIndex(0),
    };
    helper.setAnswer(&ITTNPTBuddyHelper::FilterBuddyWithInput, true);

    EXPECT_TRUE(adapter->filterBuddyWithInput("an", items));
    const auto call = calls().last(&ITTNPTBuddyHelper::FilterBuddyWithInput);
    EXPECT_EQ(call.arg<0>(), QorString("an"));
    EXPECT_EQ(call.arg<1>(), (std::vector<ITTNBuddyItem*> { &second, &first }));
    EXPECT_EQ(adapter->getBuddyItemAccount(), 2);
    // The index is the host's own: the first entry of the list above is the buddy b@x, which was
    // added second and so has index 1.
    EXPECT_EQ(adapter->getIndexByBuddyItem(items[0]), 1u);
    EXPECT_EQ(adapter->getBuddyItemByJidAndRes("b@x", "")->getJid(), "b@x");
    // With no own buddy set, a bound helper gives an adapter around null. Before binding, as the
    // last test shows, the adapter pointer itself is null.
    EXPECT_EQ(adapter->getBuddyMyself()->getBuddyItem(), nullptr);
}

TEST_F(PTHelperAdaptersTest, AuthorisationAddressesAreNilWhenEmpty)
{
    auto* adapter = VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance();
    EXPECT_EQ(adapter->generateGoogleLoginURL(), std::nullopt);
    // Only the second address, the FB logout one, is left empty, so its missing value appears next
    // to three that are passed on unchanged.
    ptApp().fbAuthHelper().setURLs("https://f/in", "", "https://g/in", "https://g/out");
    EXPECT_EQ(adapter->generateFBLoginURL(), "https://f/in");
    EXPECT_EQ(adapter->generateFBLogoutURL(), std::nullopt);
    EXPECT_EQ(adapter->generateGoogleLoginURL(), "https://g/in");
    EXPECT_EQ(calls().last(&IFBAuthHelper::GenerateGoogleLoginURL).arg<0>(), 1);
    EXPECT_EQ(adapter->generateGoogleLogoutURL(), "https://g/out");
}

using PTHelperAdaptersUnboundTest = PTUIModuleTest;

// The module is started but not bound to the host. The log is cleared after the start, so the
// final count of 0 shows that the fallbacks are given without a single call to the business layer.
TEST_F(PTHelperAdaptersUnboundTest, BeforeBindingTheHelpersAnswerTheirFallbacks)
{
    initModule();
    calls().clear();
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedSettingHelperInstance()->getMessengerGoIdleInMinutes(), -1);
    EXPECT_FALSE(VPPTAppInterfaceAdapter::sharedIMHelperInstance()->isIMSignedOn());
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedBuddyHelperInstance()->getBuddyMyself(), nullptr);
    EXPECT_EQ(VPPTAppInterfaceAdapter::sharedFBAuthHelperInstance()->getUIHandle(), nullptr);
    EXPECT_EQ(calls().size(), 0u);
}

} // namespace
} // namespace ptui::test
