#include "chat/VPChatInMeetingTextView.h"

#include <filesystem>
#include <system_error>

#include "ui/Color.h"
#include "ui/DraggingInfo.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Pasteboard.h"
#include "ui/TextDrawingAttributes.h"

std::shared_ptr<VPChatInMeetingTextView> VPChatInMeetingTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VPChatInMeetingTextView> view(new VPChatInMeetingTextView(frame));
    view->didCreate();
    view->setRichText(false);
    return view;
}

void VPChatInMeetingTextView::setPlaceHolderString(std::optional<std::string> text)
{
    m_placeHolderString = std::move(text);
    setNeedsDisplay(true);
}

bool VPChatInMeetingTextView::showsPlaceHolder() const
{
    return textStorage()->length() == 0 && m_placeHolderString && !m_placeHolderString->empty();
}

bool VPChatInMeetingTextView::handFilesToDelegate(const ui::Pasteboard* pasteboard)
{
    if (!pasteboard)
        return false;
    const auto paths = pasteboard->readFilePaths();
    if (paths.empty() || paths.size() > kMaxFilesAtOnce)
        return false;
    auto* files = dynamic_cast<VPChatInMeetingTextViewFileDelegate*>(delegate().get());
    for (const auto& path : paths) {
        std::error_code error;
        if (!std::filesystem::exists(path, error) || !files)
            continue;
        if (std::filesystem::is_directory(path, error)) {
            if (files->respondsToShowDictionaryErrorInfo())
                files->showDictionaryErrorInfo(path.filename().string());
        } else if (files->respondsToDragFileWithPath()) {
            files->dragFileWithPath(path.string());
        }
    }
    return true;
}

void VPChatInMeetingTextView::paste()
{
    if (!handFilesToDelegate(ui::Pasteboard::generalPasteboard()))
        ui::TextView::paste();
}

bool VPChatInMeetingTextView::performDragOperation(const ui::DraggingInfo& info)
{
    if (handFilesToDelegate(info.pasteboard))
        return true;
    return ui::TextView::performDragOperation(info);
}

void VPChatInMeetingTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::TextView::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    if (!context || !showsPlaceHolder())
        return;
    ui::TextDrawingAttributes drawing;
    drawing.font = ui::Font::systemFontOfSize(13);
    drawing.wraps = false;
    context->setFillColor(ui::Color::colorWithDeviceWhite(135 / 255.0, 1));
    const ui::Rect b = bounds();
    context->drawText(*m_placeHolderString, ui::Rect(20, 1, b.size.width - 20, b.size.height - 1), drawing.toDictionary());
}
