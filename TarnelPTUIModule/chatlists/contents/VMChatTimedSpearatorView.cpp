/*
 * Shows one centreless line of text saying that files or images older than the local storage
 * period were removed. create builds a read-only text view over the whole row, and
 * updateUIWithIsFileType fills it with a cell that carries the localized sentence. The row paints
 * the white ground itself, because the text view draws none.
 */
#include "chatlists/VMChatTimedSpearatorView.h"

#include "VCommonUI/VMPTIMNoticeCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/PTManagers.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"

std::shared_ptr<VMChatTimedSpearatorView> VMChatTimedSpearatorView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatTimedSpearatorView> row(new VMChatTimedSpearatorView(frame));
    row->buildTextView();
    return row;
}

void VMChatTimedSpearatorView::buildTextView()
{
    const ui::Rect frame = this->frame();
    m_textView = ui::TextView::create(ui::Rect(0, 0, frame.size.width, frame.size.height));
    m_textView->setEditable(false);
    m_textView->setDrawsBackground(false);
    m_textView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    addSubview(m_textView);
}

// A reused row is cleared first, so that it never shows two lines.
void VMChatTimedSpearatorView::updateUIWithIsFileType(bool isFile)
{
    if (!m_textView)
        return;
    m_textView->setString("");
    auto messenger = ptmanagers::messengerAdapter();
    const std::string period = messenger ? messenger->localStorageTimeString() : std::string();
    // Without a messenger or a period there is nothing to put into the sentence, and the row stays
    // blank because it was cleared above.
    if (period.empty())
        return;
    const char* key = isFile ? "LN_Older_%@_File_Removed_33477" : "LN_Older_%@_Image_Removed_33477";
    auto cell = VMPTTimedChatSperatorCell::create();
    // The period takes the place of %@ in the localized string.
    cell->updateIconTitle(base::stringWithFormat(VPBundleHelper::localizedString(key), { period }));
    ui::TextAttributes look;
    look.font = ui::Font::systemFontOfSize(13);
    look.foregroundColor = ui::Color::blackColor();
    ui::TextAttachment attachment;
    attachment.cell = cell;
    // The sentence lives in the cell, so the text itself is just the attachment character and a
    // paragraph separator (U+2029).
    ui::AttributedString line = ui::AttributedString::withAttachment(attachment, look);
    line.append("\u2029", look);
    m_textView->textStorage()->appendAttributedString(line);
}

void VMChatTimedSpearatorView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}
