// How the panel follows the own user gaining or losing the host or co-host
// role, and the tips when someone becomes co-host.
#include "participants/VPHCWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "dialogs/VPAlertManager.h"
#include "participants/VMRenameWindowController.h"
#include "participants/VPMenuWindowController.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Menu.h"
#include "ui/Window.h"

namespace {

IQorUser* roleMySelf()
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getMySelf() : nullptr;
}

void cancelParticipantMenu()
{
    if (auto* menu = VPMenuWindowController::sharedMenuWindowController())
        menu->cancelMenuEvent();
}

} // namespace

// The toolbar tells the panel the own role on each refresh of every user's
// data: lists that have just followed the roster's named changes are in
// order already, and sorting them again would change nothing.
void VPHCWindowController::refreshAfterRoleChange()
{
    if (!followRosterChanges())
        resortUserArray();
    if (!isPlistViewShowing())
        return;
    reloadData();
    updateUIWithoutReloadTable();
}

void VPHCWindowController::becomeHost() { refreshAfterRoleChange(); }

void VPHCWindowController::loseHost()
{
    auto alerts = managers::alertManager();
    auto* conf = VPConfHelper::sharedConfHelper();
    // A rename of someone else needs the role; renaming oneself does not.
    if (const auto& rename = alerts ? alerts->renameAlert() : nullptr; rename && conf
        && !conf->isMyUserID(static_cast<uint32_t>(rename->userId())))
        rename->close();
    refreshAfterRoleChange();
    auto* users = VMUserHelper::sharedHelper();
    if (alerts && !(users && users->amIHostCoHost()))
        alerts->closeMuteAllAlert();
    if (auto menu = m_moreMenu.lock(); menu && m_isMoreShowing)
        menu->cancelTracking();
}

void VPHCWindowController::hostChangedWithId(uint32_t)
{
    IQorUser* mySelf = roleMySelf();
    if (!mySelf)
        return;
    const bool host = mySelf->IsHost();
    if (!host && m_amIPrevHost)
        cancelParticipantMenu();
    m_amIPrevHost = host ? 1 : 0;
}

void VPHCWindowController::coHostChangedWithId(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* mySelf = roleMySelf();
    IQorUser* changed = users ? users->getQorUserById(userId) : nullptr;
    if (!mySelf || !changed)
        return;
    auto* conf = VPConfHelper::sharedConfHelper();
    const bool coHost = mySelf->IsCoHost();
    if (conf && conf->getVideoUserListCountWithoutMyself() != 0) {
        std::optional<std::string> message;
        if (coHost && conf->isSameUser(userId, mySelf->GetUserId())) {
            message = VPBundleHelper::localizedString("You are the co-host now");
        } else if (changed->IsCoHost()) {
            const auto name = users->getUserNameByQorUser(changed);
            message = base::stringByReplacingOccurrencesOfString(VPBundleHelper::localizedString("%@ is the co-host now"), "%@",
                                                                 name ? *name : "***");
        }
        requestRoleTip(message);
    }
    if (auto toolbar = managers::toolbarController())
        toolbar->updateHost();
    updateAllUserRaiseHandStatus();
    if (!coHost && m_amIPrevCoHost)
        cancelParticipantMenu();
    m_amIPrevCoHost = coHost ? 1 : 0;
}
