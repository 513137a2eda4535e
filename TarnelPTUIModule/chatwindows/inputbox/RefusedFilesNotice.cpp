/*
 * Tells the owner which folders and oversized files were refused, in at most one notice per kind
 * with the names joined by commas. If both kinds occur, folders are reported at once and the files
 * after a delay, through the caller's timer.
 */
#include "chatwindows/RefusedFilesNotice.h"

#include "base/Strings.h"
#include "base/Value.h"
#include "chatview/VMChatInputTextViewDelegate.h"
#include "chatwindows/VMChatInputTextView.h"

namespace refused_files {

void report(const std::shared_ptr<VMChatInputTextViewDelegate>& owner, const std::vector<std::string>& folders,
            const std::vector<std::string>& tooLarge, const Later& later)
{
    if (!owner)
        return;
    if (!folders.empty())
        owner->showSendFoldErrorInfo({ { "isDirectory", base::Value(true) },
                                       { "fileName", base::Value(base::componentsJoinedByString(folders, ", ")) } });
    if (tooLarge.empty())
        return;
    base::Dictionary info { { "isDirectory", base::Value(false) },
                            { "fileName", base::Value(base::componentsJoinedByString(tooLarge, ", ")) } };
    if (folders.empty()) {
        owner->showSendFoldErrorInfo(info);
        return;
    }
    // The delayed step must not keep the owner alive, so the notice is dropped if the owner has
    // gone by then.
    std::weak_ptr<VMChatInputTextViewDelegate> weakOwner = owner;
    later(VMChatInputTextView::kSecondNoticeDelay, [weakOwner, info] {
        if (auto shown = weakOwner.lock())
            shown->showSendFoldErrorInfo(info);
    });
}

} // namespace refused_files
