/*
 * Passes the list's download command to `file_downloads::startDownload` with the list's own
 * session, clearing the progress figures; without a messenger nothing happens.
 */
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/filecells/FileDownloads.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"

void VMChatMessagesTextView::downloadFileWithCell(VMPTSendFileCell& cell, VMPTSendFileCell* anotherCell)
{
    if (auto messenger = ptmanagers::messengerAdapter())
        file_downloads::startDownload(*messenger, m_sessionID, cell, anotherCell, file_downloads::StartZeros::Progress);
}
