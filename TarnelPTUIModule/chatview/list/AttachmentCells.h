#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Value.h"

class VMMessageAdapter;
class VMPTCodeSnippetCell;
class VMPTFileWrapper;

// Attachment cells that the list builds for a message's run and the pane
// builds again when a transfer brings the message's files.
namespace chat_runs {

// A GIF picture shown from its downloaded file; null when the file cannot be read.
std::shared_ptr<VMPTFileWrapper> pictureFileWrapper(const VMMessageAdapter& message, bool isMySend, int buttonType);

// A code snippet from the files the snippet manager found ("RTFFilePath",
// "CodeFilePath", "CodeFileName", "CodeType", "TotalLine"); null when there
// are none or the rich text cannot be read.
std::shared_ptr<VMPTCodeSnippetCell> codeSnippetCell(const std::optional<base::Dictionary>& files,
                                                     const std::optional<std::string>& messageID,
                                                     bool needShowDownloadUI);

} // namespace chat_runs
