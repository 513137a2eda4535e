#pragma once

#include <optional>
#include <string>
#include <string_view>

class VMMessengerAdapter;
class VMPTSendFileCell;

// Downloads of received files into the user's Downloads folder, shared by the
// message list's download command and the pane's click on a file cell.
namespace file_downloads {

// The name a sender gave a file, made safe to save: its last path component
// (up to a NUL), without leading dots, so that "..", "../x" or "a/.." cannot
// lead out of the folder and no hidden file is made. Empty when nothing is left.
std::string savableName(std::string_view chosen);

// What the cells reset when a download starts, besides their status: the list's
// command clears the speed, the size received and the ratio; the click on a
// file's body clears the error and the size received.
enum class StartZeros { Progress, ErrorAndSize };

// Asks the messenger to download the cell's file (its name, else the last
// component of its path) into the Downloads folder under a free name; without
// a name or a known Downloads folder the request names no path and the
// messenger chooses one. On the messenger's YES the cell, and the twin when
// given, turn to downloading (status 4), show the name chosen and reset what
// `zeros` names; on NO nothing changes. The messenger's answer.
bool startDownload(VMMessengerAdapter& messenger, const std::optional<std::string>& sessionID,
                   VMPTSendFileCell& cell, VMPTSendFileCell* twin, StartZeros zeros);

} // namespace file_downloads
