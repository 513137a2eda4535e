#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VMChatInputTextViewDelegate;

namespace refused_files {

// Runs a step after a delay in seconds.
using Later = std::function<void(double delay, std::function<void()> step)>;

// Tells `owner` which chosen or dropped files cannot be sent, through its
// showSendFoldErrorInfo ({"isDirectory": BOOL, "fileName": the names joined
// by ", "}): the folders at once; the files too large at once when no folder
// was refused, else the input box's second-notice delay later, so that both
// notices are read. The delayed notice keeps no hold on the owner.
void report(const std::shared_ptr<VMChatInputTextViewDelegate>& owner, const std::vector<std::string>& folders,
            const std::vector<std::string>& tooLarge, const Later& later);

} // namespace refused_files
