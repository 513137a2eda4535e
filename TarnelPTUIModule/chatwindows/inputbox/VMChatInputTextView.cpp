/*
 * Extends the base text view with file drops, slash-command chips, two key shortcuts and a
 * placeholder. Dropped files are sorted into folders, oversized files and acceptable ones; the
 * last go to the delegate one by one, while the refused names are reported together at the end.
 * Delayed notices run on m_delayed, which belongs to the view.
 */
#include "chatwindows/VMChatInputTextView.h"

#include <functional>
#include <system_error>
#include <utility>

#include "VCommonUI/VMPTTokenCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Strings.h"
#include "chatview/VMChatInputTextViewDelegate.h"
#include "chatwindows/RefusedFilesNotice.h"
#include "chatwindows/views/ChatWindowViewDrawing.h"
#include "ui/DraggingInfo.h"
#include "ui/Event.h"
#include "ui/Pasteboard.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

std::shared_ptr<VMChatInputTextView> VMChatInputTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatInputTextView> view(new VMChatInputTextView(frame));
    // Set-up waits until construction is over, when the shared pointer already owns the view and
    // virtual calls reach this class.
    view->didCreate();
    view->awakeFromNib();
    return view;
}

// A second notice still waiting must not fire once the view is gone.
VMChatInputTextView::~VMChatInputTextView() { m_delayed.cancelAll(); }

void VMChatInputTextView::setPlaceholderType(int64_t type)
{
    m_placeholderType = type;
    setNeedsDisplay(true);
}

void VMChatInputTextView::setMyPlaceholderString(std::string text)
{
    m_myPlaceholderString = std::move(text);
    setNeedsDisplay(true);
}

// ---- Drops ----

bool VMChatInputTextView::prepareForDragOperation(const ui::DraggingInfo& /*info*/)
{
    setSendImmediately(false);
    return true;
}

bool VMChatInputTextView::performDragOperation(const ui::DraggingInfo& info)
{
    const std::vector<ui::PasteboardItem> items = info.pasteboard ? info.pasteboard->pasteboardItems()
                                                                  : std::vector<ui::PasteboardItem>();
    const std::vector<std::filesystem::path> files = info.pasteboard ? info.pasteboard->readFilePaths()
                                                                     : std::vector<std::filesystem::path>();
    // Handled as files only if each pasteboard item yielded a path: three items with two paths go
    // to the base class instead.
    if (!files.empty() && files.size() == items.size()) {
        // Too many files refuse the whole drop; none of them is sent.
        if (files.size() > kMaxPastedFiles)
            return false;
        dropFiles(files);
        return true;
    }
    // Both flags are set ahead of the base class call, so they are in force while it inserts the
    // content.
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
        if (!std::filesystem::exists(file, error))
            continue;
        if (std::filesystem::is_directory(file, error)) {
            folders.push_back(file.filename().string());
            continue;
        }
        const uintmax_t size = std::filesystem::file_size(file, error);
        // The error is tested first because a failed file_size returns the largest possible value,
        // which would pass for a huge file.
        if (!error && size >= kTooLargeFileBytes) {
            tooLarge.push_back(file.filename().string());
            continue;
        }
        if (!owner)
            continue;
        // Pictures take the image route only while sendImmediately is off; otherwise they go as
        // plain files.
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

// ---- Slash commands ----

base::Range VMChatInputTextView::rangeForUserCompletion()
{
    const auto& text = textStorage()->characters();
    // A leading slash makes the whole text the word to complete, so "/he" gives location 0 and
    // length 3.
    if (!text.empty() && text.front() == u'/')
        return { 0, text.size() };
    return VMChatInputBaseTextView::rangeForUserCompletion();
}

void VMChatInputTextView::insertCompletion(const std::string& completion, base::Range partialWord,
                                           ui::TextMovement movement, bool isFinal)
{
    // The base class inserts the plain text first; only a final choice made with one of the four
    // keys below is then swapped for a chip.
    VMChatInputBaseTextView::insertCompletion(completion, partialWord, movement, isFinal);
    const bool chooses = movement == ui::TextMovement::Return || movement == ui::TextMovement::Tab
        || movement == ui::TextMovement::Left || movement == ui::TextMovement::Right;
    if (!isFinal || !chooses)
        return;
    auto command = VMPTCommandCell::create();
    command->setCommand(completion);
    ui::AttributedString chip = command->attachmentString();
    chip.append(" ");
    // Measured on the completed text, not on what was typed: "/he" completed to "/help" gives
    // length 5.
    const base::Range inserted { partialWord.location, base::utf16Length(completion) };
    // Permission is asked with two plain characters in place of the chip and its trailing space. A
    // refusal leaves the completed text as it is.
    if (!shouldChangeTextInRange(inserted, std::string("  ")))
        return;
    replaceAsked(inserted, chip);
    didChangeText();
}

// ---- Keys and drawing ----

void VMChatInputTextView::keyDown(const ui::Event& event)
{
    if (event.keyCode() == ui::KeyCode::Tab && event.hasModifiers(ui::Modifier::Shift)) {
        if (auto shown = window())
            shown->selectPreviousKeyView();
        return;
    }
    if (event.hasModifiers(ui::Modifier::Command) && base::caseInsensitiveEquals(event.characters(), "w")) {
        // Command-W closes the current session if there is a delegate; without one the key goes on
        // to the base class.
        if (auto owner = inputDelegate()) {
            owner->onCloseCurrentSession();
            return;
        }
    }
    VMChatInputBaseTextView::keyDown(event);
}

void VMChatInputTextView::drawRect(const ui::Rect& dirtyRect)
{
    VMChatInputBaseTextView::drawRect(dirtyRect);
    if (m_placeholderType == 0 || textStorage()->length() != 0)
        return;
    // The default is looked up on first drawing and then kept, so setting an empty string brings
    // it back.
    if (m_myPlaceholderString.empty())
        m_myPlaceholderString = VPBundleHelper::localizedString(kDefaultPlaceholder);
    chat_view_drawing::textAt(m_myPlaceholderString, { 10, 4 }, 12, chat_view_drawing::grey(0.7 * 255));
}
