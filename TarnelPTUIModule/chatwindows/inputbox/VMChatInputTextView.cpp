#include "chatwindows/VMChatInputTextView.h"

#include <functional>
#include <system_error>
#include <utility>

#include "chatview/VMChatInputTextViewDelegate.h"
#include "chatwindows/RefusedFilesNotice.h"
#include "chatwindows/inputbox/InputDraft.h"
#include "ui/DraggingInfo.h"
#include "ui/Pasteboard.h"
#include "ui/TextStorage.h"

std::shared_ptr<VMChatInputTextView> VMChatInputTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatInputTextView> view(new VMChatInputTextView(frame));
    view->didCreate();
    view->awakeFromNib();
    return view;
}

void VMChatInputTextView::setSavedString(const std::string& draft)
{
    auto text = input_draft::read(draft);
    textStorage()->setAttributedString(text.value_or(ui::AttributedString()));
    if (auto owner = inputDelegate())
        owner->changeEmojiStringFontOnEditor(*textStorage());
    setSelectedRange({ textStorage()->length(), 0 });
}

std::string VMChatInputTextView::getSavedString() { return input_draft::write(textStorage()->attributedString()); }

bool VMChatInputTextView::performDragOperation(const ui::DraggingInfo& info)
{
    const std::vector<ui::PasteboardItem> items = info.pasteboard ? info.pasteboard->pasteboardItems()
                                                                  : std::vector<ui::PasteboardItem>();
    const std::vector<std::filesystem::path> files = info.pasteboard ? info.pasteboard->readFilePaths()
                                                                     : std::vector<std::filesystem::path>();
    if (!files.empty() && files.size() == items.size()) {
        if (files.size() > kMaxPastedFiles)
            return false;
        dropFiles(files);
        return true;
    }
    setSendImmediately(false);
    setIsPaste(true);
    return VMChatInputBaseTextView::performDragOperation(info);
}

void VMChatInputTextView::dropFiles(const std::vector<std::filesystem::path>& files)
{
    auto owner = inputDelegate();
    std::vector<std::string> folders, tooLarge;
    for (const auto& file : files) {
        std::error_code error;
        if (std::filesystem::is_directory(file, error)) {
            folders.push_back(file.filename().string());
            continue;
        }
        const uintmax_t size = std::filesystem::file_size(file, error);
        if (!error && size >= kTooLargeFileBytes) {
            tooLarge.push_back(file.filename().string());
            continue;
        }
        if (!owner)
            continue;
        if (!sendImmediately() && isPictureFile(file))
            owner->dragImageWithPath(file.string());
        else
            owner->dragFileWithPath(file.string());
    }
    reportRefusedFiles(folders, tooLarge);
}

void VMChatInputTextView::reportRefusedFiles(const std::vector<std::string>& folders,
                                             const std::vector<std::string>& tooLarge)
{
    refused_files::report(inputDelegate(), folders, tooLarge, [this](double delay, std::function<void()> step) {
        m_delayed.afterDelay(delay, std::move(step));
    });
}
