/*
 * Starts the download of a received file and turns its cells to the downloading state.
 * `startDownload` builds a target path from the cleaned name, asks the messenger, and changes the
 * cells through `showDownloadStarted` only after a YES. The cell and its twin get the same values,
 * so both lists show the same transfer.
 */
#include "chatview/filecells/FileDownloads.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "VCommonUI/VMPTFileCells.h"
#include "base/FreeFileName.h"
#include "base/StandardPaths.h"
#include "chatview/filecells/FileCellStatus.h"
#include "chatview/transfers/TransferSupport.h"
#include "messaging/VMMessengerAdapter.h"

namespace fs = std::filesystem;

namespace file_downloads {

namespace {

void showDownloadStarted(VMPTSendFileCell& cell, const std::optional<std::string>& shownName, StartZeros zeros)
{
    cell.setStatus(file_cell_status::kDownloading);
    // Without a chosen path there is no new name, and the cell keeps the one it shows.
    if (shownName)
        cell.setFileName(*shownName);
    cell.setReceivedSize(0);
    if (zeros == StartZeros::Progress) {
        cell.setSpeed(0);
        cell.setRatio(0);
    } else {
        cell.setFileErrorID(0);
    }
}

} // namespace

std::string savableName(std::string_view chosen)
{
    return base::plainFileName(chosen);
}

bool startDownload(VMMessengerAdapter& messenger, const std::optional<std::string>& sessionID,
                   VMPTSendFileCell& cell, VMPTSendFileCell* twin, StartZeros zeros)
{
    std::string path;
    std::optional<std::string> shownName;
    const std::string name = savableName(chat_transfers::shownFileName(cell));
    // `path` and `shownName` are filled together or not at all; an empty path leaves the choice to
    // the messenger.
    if (const fs::path folder = base::StandardPaths::downloadsFolder(); !name.empty() && !folder.empty()) {
        const fs::path target = base::freePathInFolder(folder, name);
        path = target.string();
        // Taken from the free path and not from `name`, as the two differ when a file of that name
        // is already in the folder.
        shownName = target.filename().string();
    }
    if (!messenger.ftDownload(sessionID, cell.messageID(), path))
        return false;
    showDownloadStarted(cell, shownName, zeros);
    if (twin)
        showDownloadStarted(*twin, shownName, zeros);
    return true;
}

} // namespace file_downloads
