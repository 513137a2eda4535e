/*
 * Builds module roots in which a test has chosen some of the members. Each install function packs
 * its arguments into a factory derived from VPLoaderFactory and hands it to installRoot, which
 * creates a root from it and puts that in the shared place. Create methods that a factory doesn't
 * override keep their base behaviour, so the rest of the root is made as usual.
 */
#include "ptui/test/PTRootStandIn.h"

#include "core/VMDirectShareMgr.h"
#include "core/VPLoader.h"
#include "core/root/VPLoaderFactory.h"
#include "settings/FeedBackWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMCallHistoryHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "signin/VPNewVersionUpdateWindowController.h"

namespace ptui::test {
namespace {

// The member a test gave, or the one the root's own factory makes.
template <class Member, class Make>
Member givenOr(const Member& given, Make make)
{
    // The base factory's method runs only when nothing was given, so no second object is built
    // beside a test's own. A given member is copied as a shared pointer: asking again yields the
    // same object, and the factory keeps its reference.
    return given ? given : make();
}

class RootWithMembersFactory final : public VPLoaderFactory {
public:
    RootWithMembersFactory(RootMembers members, std::shared_ptr<VMCallHistoryHelper> callHistoryHelper,
                           std::shared_ptr<FeedBackWindowController> feedbackWindow)
        : m_members(std::move(members))
        , m_callHistoryHelper(std::move(callHistoryHelper))
        , m_feedbackWindow(std::move(feedbackWindow))
    {
    }
    std::shared_ptr<FeedBackWindowController> createFeedbackWindowController() override
    {
        return m_feedbackWindow ? m_feedbackWindow : VPLoaderFactory::createFeedbackWindowController();
    }
    std::shared_ptr<VMSIPCallHelper> createSIPCallHelper() override
    {
        return givenOr(m_members.sipCallHelper, [this] { return VPLoaderFactory::createSIPCallHelper(); });
    }
    std::shared_ptr<VPMeetingListHelper> createMeetingListHelper() override
    {
        return givenOr(m_members.meetingListHelper, [this] { return VPLoaderFactory::createMeetingListHelper(); });
    }
    std::shared_ptr<VMChatMgr> createChatMgr() override
    {
        return givenOr(m_members.chatMgr, [this] { return VPLoaderFactory::createChatMgr(); });
    }
    std::shared_ptr<VMChatMgr> createUserNotificationChatMgr() override
    {
        // Uses the same chatMgr as createChatMgr(), so one given manager fills both places. With
        // none given, the two methods fall back to different base methods.
        return givenOr(m_members.chatMgr, [this] { return VPLoaderFactory::createUserNotificationChatMgr(); });
    }
    std::shared_ptr<VMCallHistoryHelper> createCallHistoryHelper() override
    {
        return givenOr(m_callHistoryHelper, [this] { return VPLoaderFactory::createCallHistoryHelper(); });
    }
    std::shared_ptr<VPNewVersionUpdateWindowController> createUpdateWindowController() override
    {
        return givenOr(m_members.updateWindowController, [this] { return VPLoaderFactory::createUpdateWindowController(); });
    }
    std::shared_ptr<VMDirectShareMgr> createDirectShareMgr() override
    {
        return givenOr(m_members.directShareMgr, [this] { return VPLoaderFactory::createDirectShareMgr(); });
    }

private:
    RootMembers m_members;
    std::shared_ptr<VMCallHistoryHelper> m_callHistoryHelper;
    std::shared_ptr<FeedBackWindowController> m_feedbackWindow;
};

class RootWithCallHistoryFactory final : public VPLoaderFactory {
public:
    explicit RootWithCallHistoryFactory(std::shared_ptr<VMCallHistoryHelper> callHistory)
        : m_callHistory(std::move(callHistory))
    {
    }
    std::shared_ptr<VMCallHistoryHelper> createCallHistoryHelper() override
    {
        // A null call history therefore doesn't leave the root without one; the base factory makes
        // it.
        return givenOr(m_callHistory, [this] { return VPLoaderFactory::createCallHistoryHelper(); });
    }

private:
    std::shared_ptr<VMCallHistoryHelper> m_callHistory;
};

class RootWithoutChatMgrFactory final : public VPLoaderFactory {
public:
    // Null is returned directly, because givenOr would take a null as a request for the base
    // factory's manager. Both methods are overridden, or the one for user notifications would
    // still make a manager.
    std::shared_ptr<VMChatMgr> createChatMgr() override { return nullptr; }
    std::shared_ptr<VMChatMgr> createUserNotificationChatMgr() override { return nullptr; }
};

void installRoot(std::shared_ptr<VPLoaderFactory> factory)
{
    // Clears the shared place before the new root is created. Without this step create() would run
    // while the old root was still installed, since the argument of the next call is evaluated
    // before the call replaces anything.
    VPLoader::setSharedInstance(nullptr);
    VPLoader::setSharedInstance(VPLoader::create(std::move(factory)));
}

} // namespace

void installRootWithCallHistory(std::shared_ptr<VMCallHistoryHelper> callHistory)
{
    installRoot(std::make_shared<RootWithCallHistoryFactory>(std::move(callHistory)));
}

void installRootWithoutChatMgr() { installRoot(std::make_shared<RootWithoutChatMgrFactory>()); }

void installRootWith(RootMembers members, std::shared_ptr<VMCallHistoryHelper> callHistoryHelper,
                     std::shared_ptr<FeedBackWindowController> feedbackWindow)
{
    installRoot(std::make_shared<RootWithMembersFactory>(std::move(members), std::move(callHistoryHelper),
                                                         std::move(feedbackWindow)));
}

} // namespace ptui::test
