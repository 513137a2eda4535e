#include "emoji/VMCodeEditMgr.h"

#include "base/Singleton.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

// No shared editor manager until the editor is built.
base::Singleton<VMCodeEditMgr>& sharedEditManager()
{
    static base::Singleton<VMCodeEditMgr> instance([] { return std::shared_ptr<VMCodeEditMgr>(); });
    return instance;
}

} // namespace

bool VMCodeEditMgr::isCodeEditorEnabled()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    auto messenger = ptmanagers::messengerAdapter();
    return util && util->isMacOSMavericksOrLater() && messenger && messenger->isCodeSnippetOptionEnabled()
        && !messenger->isFileTransferDisabled() && messenger->isShowContentsOption() && !messenger->isIMChatDisabled();
}

VMCodeEditMgr* VMCodeEditMgr::sharedInstance() { return sharedEditManager().get(); }

void VMCodeEditMgr::setSharedInstanceForTesting(std::shared_ptr<VMCodeEditMgr> manager)
{
    sharedEditManager().setForTesting(std::move(manager));
}
