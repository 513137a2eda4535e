/*
 * Answers breakout queries from the business layer, creates the breakout dialogs on demand and
 * ties the manager to the layer's events. Each query fetches the interfaces it needs again and
 * falls back to false, an empty result or a default when one is null, so no interface pointer is
 * kept in a member. init registers the sink that the manager owns; cleanUp hides the dialogs,
 * unregisters the sink and cancels the delayed calls, in that order.
 */
#include "breakout/VMBreakoutSessionMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "breakout/BOQueries.h"
#include "breakout/VMBOInfomationDlg.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "breakout/attendee/VMBOAttendeeAskHelpDlg.h"
#include "breakout/attendee/VMBOAttendeeDlg.h"
#include "breakout/attendee/VMBORequestDlg.h"
#include "breakout/sink/VMBreakoutSessionMgrSink.h"
#include "business/IQorBOMgrAPI.h"
#include "business/IQorBOObject.h"
#include "business/IQorBOUser.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "toolbar/VPConfToolbarController.h"

namespace boquery {

IQorBOMgrAPI* api() { return VMConfHelper::getBOMgrApi(); }

// Passing null through lets callers chain this with api() and test only the final list.
IQorUserList* masterList(IQorBOMgrAPI* api) { return api ? api->GetMasterConfUserList() : nullptr; }

std::string localized(const char* key) { return VPBundleHelper::localizedString(key); }

VMBOUserInfoRef userInfo(IQorUser& user)
{
    std::string guid = text(user.GetUserGUID());
    // The GUID is checked before the record is made, so a user without one costs nothing; callers
    // must test the result for null.
    if (guid.empty())
        return nullptr;
    auto info = VMBOUserInfo::create();
    info->setUserName(text(user.GetScreenName()));
    info->setGUID(std::move(guid));
    return info;
}

} // namespace boquery

namespace {

// Client capability bits of a participant.
constexpr uint32_t kBOCapabilityBreakout = 0x800;
constexpr uint32_t kBOCapabilitySwitch = 0x40000;

} // namespace

std::shared_ptr<VMBreakoutSessionMgr> VMBreakoutSessionMgr::create()
{
    std::shared_ptr<VMBreakoutSessionMgr> manager(new VMBreakoutSessionMgr());
    manager->init();
    return manager;
}

VMBreakoutSessionMgr::VMBreakoutSessionMgr() = default;

void VMBreakoutSessionMgr::init()
{
    // The manager owns the sink and the layer gets only a raw pointer, so the sink must be
    // unregistered before it is destroyed.
    m_sink = std::make_unique<VMBreakoutSessionMgrSink>();
    if (auto* api = boquery::api())
        api->SetEventSink(m_sink.get());
}

VMBreakoutSessionMgr::~VMBreakoutSessionMgr()
{
    // A live m_sink means cleanUp has not run yet. Called from the destructor, the virtual cleanUp
    // resolves to this class's version, not to an override in a subclass.
    if (m_sink)
        cleanUp();
}

void VMBreakoutSessionMgr::cleanUp()
{
    hideDialogs(true);
    // hideDialogs leaves this panel alone, so it is hidden here, which also cancels its pending
    // automatic hide.
    if (m_infomationDlg)
        m_infomationDlg->orderOut();
    // Once only: a manager cleaned up before it goes must not, when it goes,
    // take away the sink of the manager that followed it.
    if (auto* api = boquery::api(); api && m_sink)
        api->SetEventSink(nullptr);
    // Resetting comes after SetEventSink(nullptr), or the layer would be left with a dangling
    // pointer. It also makes a second cleanUp skip the unregistering.
    m_sink.reset();
    // No key is given, unlike in the information panel, so the cancel is not limited to one kind
    // of delayed call.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(bopanel::performTarget(this));
}

// ---- Queries ----

bool VMBreakoutSessionMgr::isBOHost() const
{
    auto* api = boquery::api();
    return api && api->IsBOHost();
}

bool VMBreakoutSessionMgr::isBOModerator() const
{
    auto* api = boquery::api();
    return api && api->IsBOModerator();
}

bool VMBreakoutSessionMgr::isBOSession() const
{
    auto* api = boquery::api();
    return api && api->IsInBOMeeting() != 0;
}

bool VMBreakoutSessionMgr::isBOInStopping() const
{
    auto* api = boquery::api();
    return api && api->GetBOStatus() == 3;
}

bool VMBreakoutSessionMgr::isBOEnable() const
{
    auto* context = VMConfHelper::getConfContext();
    return context && context->IsBOEnabled();
}

// The ID is looked up in the main session's list; one that is not found there gives false.
bool VMBreakoutSessionMgr::isInBo(uint32_t userId) const
{
    auto* list = boquery::masterList(boquery::api());
    auto* user = list ? list->GetUserByID(userId) : nullptr;
    return user && user->IsInBreakoutRoom();
}

bool VMBreakoutSessionMgr::isBOControllerInMasterConf() const
{
    auto* list = boquery::masterList(boquery::api());
    return list && list->GetBOControllerUser();
}

bool VMBreakoutSessionMgr::IsBOControllerInThisBOMeeting() const
{
    auto* api = boquery::api();
    return api && api->IsBOControllerInThisBO() != 0;
}

bool VMBreakoutSessionMgr::isMasterConfHost() const
{
    auto* status = VMConfHelper::getConfStatusObject();
    return status && status->IsMasterHost(0);
}

bool VMBreakoutSessionMgr::IsDisplayAsHost(uint32_t userId) const
{
    if (!VMConfHelper::getConfApi())
        return false;
    auto* status = VMConfHelper::getConfStatusObject();
    return status && status->IsMasterHost(userId);
}

bool VMBreakoutSessionMgr::IsDisplayAsCoHost(uint32_t userId) const
{
    // The host is ruled out first, so a user who is both host and moderator is shown only as host.
    if (IsDisplayAsHost(userId))
        return false;
    auto* conf = VMConfHelper::getConfApi();
    auto* api = boquery::api();
    if (!conf || !conf->GetConfStatusObj() || !api)
        return false;
    auto* list = conf->GetUserList();
    if (!list || api->CanCoHostManageBO() == 0)
        return false;
    // Here 0 is turned into the local user explicitly, and the list is the current conference's,
    // not the master list that isInBo uses.
    auto* user = userId ? list->GetUserByID(userId) : list->GetMySelf();
    return user && (user->IsCoHost() || user->IsModerator());
}

bool VMBreakoutSessionMgr::IsAssignedBOUserSupportSwitch(const std::string& guid) const
{
    auto* list = boquery::masterList(boquery::api());
    auto* user = list ? list->GetUserByGUID(boquery::qor(guid)) : nullptr;
    if (!user)
        return false;
    const uint32_t caps = user->GetClientCapabilities();
    // Both bits are required: capabilities 0x40800 pass, 0x800 alone does not. The local user is
    // excluded by comparing pointers from the same list.
    return (caps & kBOCapabilityBreakout) && (caps & kBOCapabilitySwitch) && user != list->GetMySelf();
}

// Needs only the breakout bit, so a user with 0x800 can be assigned even though
// IsAssignedBOUserSupportSwitch would refuse the switch.
bool VMBreakoutSessionMgr::isUserAssignable(IQorUser* user) const
{
    return user && !user->IsHiddenUser() && (user->GetClientCapabilities() & kBOCapabilityBreakout);
}

bool VMBreakoutSessionMgr::isBOButtonVisible() const
{
    auto* api = boquery::api();
    if (!isBOEnable() || !api)
        return false;
    // The host and anyone inside a room get the button whatever the breakout status is.
    if (api->IsBOHost() || api->IsInBOMeeting())
        return true;
    IQorBOUser* entry = nullptr;
    IQorBOObject* room = api->GetMyBO(entry);
    // For the others, GetMyBO must give both a room and an entry, and the rooms must be open: with
    // status 3 an assigned participant in the main meeting gets no button.
    return room && entry && api->GetBOStatus() == 2;
}

bool VMBreakoutSessionMgr::shouldShowBOUnassignedTip() const
{
    auto* conf = VMConfHelper::getConfApi();
    auto* api = conf ? conf->GetBOMgr() : nullptr;
    // The hint is only for someone who is not the breakout host, is outside the rooms and sees
    // status 2; a missing room then means unassigned.
    if (!api || api->IsInBOMeeting() || api->GetBOStatus() != 2 || api->IsBOHost())
        return false;
    IQorBOUser* entry = nullptr;
    return api->GetMyBO(entry) == nullptr;
}

std::optional<std::string> VMBreakoutSessionMgr::getMeetingName() const
{
    auto* context = VMConfHelper::getConfContext();
    if (!context)
        return std::nullopt;
    std::string name = boquery::text(context->GetMeetingName());
    // An empty name becomes nullopt, so callers have one case to test instead of two.
    return name.empty() ? std::nullopt : std::optional<std::string>(std::move(name));
}

std::optional<std::string> VMBreakoutSessionMgr::getSelfSessionBID() const
{
    auto* api = boquery::api();
    if (!api)
        return std::nullopt;
    IQorBOUser* entry = nullptr;
    IQorBOObject* room = api->GetMyBOByType(entry, 2);
    if (!room || !entry)
        return std::nullopt;
    std::string bid = boquery::text(room->GetBID());
    return bid.empty() ? std::nullopt : std::optional<std::string>(std::move(bid));
}

std::string VMBreakoutSessionMgr::getSessionName() const
{
    auto* api = boquery::api();
    // With the key itself as the format, index 3 gives "Breakout Room 3"; without the interface
    // the number is 1. A translation must keep the number placeholder.
    return bopanel::formatNumber(boquery::localized("Breakout Room %d"), api ? api->GetNextBOIndex() : 1);
}

// ---- Dialogs ----

VMBORequestDlg& VMBreakoutSessionMgr::ensureRequestDlg()
{
    if (!m_requestDlg)
        m_requestDlg = VMBORequestDlg::create();
    return *m_requestDlg;
}

VMBORequestDlg& VMBreakoutSessionMgr::ensureRequestDlgOfHost()
{
    // A second instance of the same dialog class, so this one and m_requestDlg can be shown and
    // hidden independently.
    if (!m_requestDlgOfHost)
        m_requestDlgOfHost = VMBORequestDlg::create();
    return *m_requestDlgOfHost;
}

VMBOAttendeeDlg& VMBreakoutSessionMgr::ensureAttendeeDlg()
{
    if (!m_attendeeDlg)
        m_attendeeDlg = VMBOAttendeeDlg::create();
    return *m_attendeeDlg;
}

VMBOAttendeeAskHelpDlg& VMBreakoutSessionMgr::ensureAskHelpDlg()
{
    if (!m_askHelpDlg)
        m_askHelpDlg = VMBOAttendeeAskHelpDlg::create();
    return *m_askHelpDlg;
}

VMBOInfomationDlg* VMBreakoutSessionMgr::ensureInfomationDlg()
{
    if (!m_infomationDlg)
        m_infomationDlg = VMBOInfomationDlg::create();
    return m_infomationDlg.get();
}

// These checks test the pointer first, so asking about a dialog not yet made answers false and
// does not create it.
bool VMBreakoutSessionMgr::requestDlgVisible() const { return m_requestDlg && m_requestDlg->isVisible(); }
bool VMBreakoutSessionMgr::requestDlgOfHostVisible() const { return m_requestDlgOfHost && m_requestDlgOfHost->isVisible(); }
bool VMBreakoutSessionMgr::attendeeDlgVisible() const { return m_attendeeDlg && m_attendeeDlg->isVisible(); }
bool VMBreakoutSessionMgr::askHelpDlgVisible() const { return m_askHelpDlg && m_askHelpDlg->isVisible(); }
bool VMBreakoutSessionMgr::mainDlgVisible() const { return m_mainDlg && m_mainDlg->isVisible(); }

// Works on the members rather than the ensure methods, so hiding never builds a dialog just to
// hide it. With false, an open ask-for-help dialog stays up.
void VMBreakoutSessionMgr::hideDialogs(bool includeAskHelp)
{
    if (m_mainDlg)
        m_mainDlg->showWindow(false);
    if (m_requestDlg)
        m_requestDlg->showWindow(false);
    if (m_requestDlgOfHost)
        m_requestDlgOfHost->showWindow(false);
    if (m_attendeeDlg)
        m_attendeeDlg->showWindow(false);
    if (includeAskHelp && m_askHelpDlg)
        m_askHelpDlg->showWindow(false);
}

void VMBreakoutSessionMgr::hideAllDlg() { hideDialogs(true); }

void VMBreakoutSessionMgr::updateToolbarBOButton() const
{
    // The toolbar controller is looked up on each call and may be null, in which case nothing is
    // updated.
    if (auto toolbar = managers::toolbarController())
        toolbar->updateBOButton();
}
