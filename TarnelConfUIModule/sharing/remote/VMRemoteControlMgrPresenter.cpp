// The presenter's side of remote control: granting and revoking the
// privilege, taking control back with a click, the floating panels and the
// remote-control window.
#include "sharing/VMRemoteControlMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "base/StringFormat.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/QorInputInjection.h"
#include "core/VMInvisibleInSharing.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "ui/AccessibilityTrust.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

// The comparison is "at least", so version 13 is not asked and version 14 is.
constexpr int kFirstSystemVersionAskingTrust = 14;
constexpr const char* kRemoteUserNameKey = "VMREMOTE_USERNAME";
constexpr const char* kRemoteUserIdKey = "VMREMOTE_USERID";

bool isSendingShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

bool isMouseDown(ui::EventType type)
{
    return type == ui::EventType::LeftMouseDown || type == ui::EventType::RightMouseDown || type == ui::EventType::OtherMouseDown;
}

// A window opts in by deriving from VMInvisibleInSharing. The cast of a null pointer gives null,
// so an empty reference counts as not invisible.
bool isInvisibleInSharing(const ui::WindowRef& window) { return dynamic_cast<VMInvisibleInSharing*>(window.get()) != nullptr; }

// A participant who may appear in the remote-control window: known, not in
// the waiting room or on hold, with a name.
std::optional<std::string> listedNameOf(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(userId) : nullptr;
    if (!user || user->GetSilentModeState() != 0)
        return std::nullopt;
    auto name = users->getUserNameByQorUser(user);
    // An empty name is turned into no name, so the join and rename handlers have one condition to
    // test.
    return name && !name->empty() ? name : std::nullopt;
}

base::Array remoteControlEntries()
{
    base::Array entries;
    auto* users = VMUserHelper::sharedHelper();
    // Without a user helper the ids are missing and the loop runs over an empty vector, so the
    // helper is not used inside it when null. Users without a name are skipped, which can make the
    // result shorter than the id list.
    const auto ids = users ? users->getCanRemoteControlUserIdArray() : std::nullopt;
    for (uint32_t id : ids.value_or(std::vector<uint32_t> {})) {
        const auto name = users->getUserNameById(id);
        if (!name || name->empty())
            continue;
        base::Dictionary entry;
        entry.set(kRemoteUserNameKey, *name);
        // The signed 64-bit type holds the full range of a 32-bit id: 4294967295 stays positive.
        entry.set(kRemoteUserIdKey, static_cast<int64_t>(id));
        entries.emplace_back(std::move(entry));
    }
    return entries;
}

} // namespace

// ---- Privilege -------------------------------------------------------------------------------------------------------------------

void VMRemoteControlMgr::allowUserRemoteControlById(int32_t userId)
{
    // The local user's id serves as the source id, since the presenter grants control of their own
    // share.
    assignPrivilegeWithShareSourceId(myUserId(), static_cast<uint32_t>(userId), true);
}

void VMRemoteControlMgr::forbidUserRemoteControlById(int32_t userId)
{
    assignPrivilegeWithShareSourceId(myUserId(), static_cast<uint32_t>(userId), false);
}

void VMRemoteControlMgr::presenterStopRemoteControl()
{
    const uint32_t me = myUserId();
    // Revoking needs the holder's id, so it is looked up first. With 0 nobody holds the privilege
    // and no call is made.
    const uint32_t holder = getHasPrivilegeUserForShareSourceId(me);
    if (holder != 0)
        assignPrivilegeWithShareSourceId(me, holder, false);
}

void VMRemoteControlMgr::assignPrivilegeWithShareSourceId(uint32_t sourceId, uint32_t userId, bool allow)
{
    // A remote user's input can act on a macOS machine only with accessibility trust, so the
    // question is raised on a grant and not on a revocation. The grant does not wait for the
    // answer or depend on it.
    if (allow)
        attemptPopupAXTrustedOptionAbove13();
    if (auto* share = getSharingApi())
        share->AssignRemoteControlPrivilege(sourceId, userId, allow);
}

void VMRemoteControlMgr::declineRemoteControlById(int32_t userId)
{
    if (auto* share = getSharingApi())
        share->DeclineRemoteControlRequest(static_cast<uint32_t>(userId));
}

void VMRemoteControlMgr::setIsEnableAutoAcceptRemoteControl(bool enable)
{
    // Turning the option on leads to the same need for trust as a direct grant; turning it off
    // asks nothing.
    if (enable)
        attemptPopupAXTrustedOptionAbove13();
    if (auto* share = getSharingApi())
        share->SetAutoAcceptRemoteControl(enable);
}

void VMRemoteControlMgr::attemptPopupAXTrustedOptionAbove13()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->getSystemVersion() >= kFirstSystemVersionAskingTrust)
        ui::AccessibilityTrust::isProcessTrustedWithOptions(true);
}

// ---- Taking control back ---------------------------------------------------------------------------------------------------------

// Input the conference module injects for the remote controller passes
// here too; only the local user's own mouse-down takes control back.
void VMRemoteControlMgr::receiveCGEvent(const ui::Event& event)
{
    // Injected input carries a marker in its source data. Without this test the remote
    // controller's first click would end their own control. Events other than button presses, such
    // as mouse moves, are dropped as well.
    if (event.eventSourceUserData() == kQorInjectedInputMarker || !isMouseDown(event.type()))
        return;
    const uint32_t me = myUserId();
    // A click matters just while the local share is running and under someone's control; otherwise
    // there is nothing to take back.
    if (isSendingShare() && isSomeoneControllingShareSource(me))
        onGrabRemoteControlWithShareSourceId(me);
}

void VMRemoteControlMgr::onGrabRemoteControlWithShareSourceId(uint32_t sourceId)
{
    if (auto* share = getSharingApi())
        share->GrabRemoteControl(sourceId, myUserId(), 1);
}

// Local control means that the floating panels accept the mouse; loseControl makes them ignore it.
void VMRemoteControlMgr::gainControl() { setMouseTakenByFloatingPanels(true); }
void VMRemoteControlMgr::loseControl() { setMouseTakenByFloatingPanels(false); }

void VMRemoteControlMgr::setMouseTakenByFloatingPanels(bool taken)
{
    auto* app = ui::Application::sharedApplication();
    if (!app)
        return;
    // The windows are those open at this moment. A panel opened later keeps its own setting until
    // the next gainControl or loseControl.
    for (const auto& window : app->windows())
        if (isInvisibleInSharing(window))
            window->setIgnoresMouseEvents(!taken);
}

// ---- The remote-control window ---------------------------------------------------------------------------------------------------

std::shared_ptr<VMRemoteControlWindowController> VMRemoteControlMgr::createRemoteControlWindow()
{
    // The factory is tested before the old window is closed, so a manager without one leaves
    // things as they are.
    if (!m_makers.remoteControlWindow)
        return nullptr;
    // A window still open is closed first: one presenter window at a time.
    closeRemoteControlWindow();
    m_remoteControlWindow = m_makers.remoteControlWindow();
    if (!m_remoteControlWindow)
        return nullptr;
    // Only the width comes from the controller; the height starts at 0. The participants are not
    // loaded here but by reloadRemoteControlWindowData.
    if (auto window = m_remoteControlWindow->window())
        window->setContentSize({ m_remoteControlWindow->getshowWindowWidth(), 0 });
    return m_remoteControlWindow;
}

void VMRemoteControlMgr::reloadRemoteControlWindowData()
{
    // This local reference keeps the controller alive to the end of the method, even if a call
    // below leads to closeRemoteControlWindow.
    auto window = m_remoteControlWindow;
    if (!window)
        return;
    base::Array entries = remoteControlEntries();
    const uint32_t me = myUserId();
    // True as soon as someone holds the privilege for the local share, whether or not they are
    // controlling right now.
    const bool controlled = isSomeoneHasPrivilegeWithShareSourceId(me);
    // The field is written only with a holder: the name, a space, then the localized phrase. A
    // missing name leaves the part before the space empty.
    if (auto field = window->controllerTextField(); field && controlled)
        field->setStringValue(base::stringWithFormat(
            "%@ %@", { getControllerNameForShareSource(me).value_or(""),
                       VPBundleHelper::localizedString("LN_Metting_RemoteControl_Who_Is_Controlling_28437") }));
    window->setUserlistArray(entries);
    // Must remain the last use of the entries, which are moved away here; setUserlistArray gets
    // them while they are still intact.
    window->setShowUserArray(std::move(entries));
    window->setIsBeingControled(controlled);
    // The table is reloaded after both lists and the flag are set, so it does not reload against
    // the previous state.
    if (auto table = window->userListTableView())
        table->reloadData();
    window->updateUI();
}

void VMRemoteControlMgr::closeRemoteControlWindow()
{
    // The member is emptied before cleanUp and close run. If either leads back here, the second
    // call finds no window and returns.
    auto window = std::move(m_remoteControlWindow);
    m_remoteControlWindow = nullptr;
    if (!window)
        return;
    window->cleanUp();
    window->close();
}

void VMRemoteControlMgr::userJoinById(uint32_t userId)
{
    // A user who is on hold or has no name gives nothing here, so the window is not told about
    // them.
    const auto name = listedNameOf(userId);
    if (name && m_remoteControlWindow)
        m_remoteControlWindow->updateWindowFrameWhileUserJoin(userId, *name);
}

void VMRemoteControlMgr::userNameChangedById(uint32_t userId)
{
    const auto name = listedNameOf(userId);
    if (name && m_remoteControlWindow)
        m_remoteControlWindow->userNameChange(userId, *name);
}

void VMRemoteControlMgr::userLeftById(uint32_t userId)
{
    auto* share = getSharingApi();
    if (!isSendingShare() || !share)
        return;
    if (m_remoteControlWindow) {
        auto* users = VMUserHelper::sharedHelper();
        // The name may be gone once the user has left. Unlike a join, the update then still goes
        // ahead with an empty name, as the id tells the window who left.
        const auto name = users ? users->getUserNameById(userId) : std::nullopt;
        m_remoteControlWindow->updateWindowFrameWhileUserLeft(userId, name.value_or(""));
    }
    if (share->IsSomeoneControllingMyShare() == 0)
        onGrabRemoteControlWithShareSourceId(myUserId());
}
