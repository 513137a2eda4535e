// An entry of the chat search drop-down: its controller, its view and the
// texts that turn white on the highlighted entry.
#include "chatwindows/VMChatSearchMenuViewController.h"

#include "chatwindows/VMChatMenuTextFieldCell.h"
#include "chatwindows/VMChatSearchMenuView.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"

namespace {

// The name starts 10 points in and keeps the same margin at the right end.
constexpr double kEntryNameX = 10;
constexpr double kEntryTextHeight = 17;
// A header entry's name sits this much further left.
constexpr double kEntryHeaderShift = 2;

// Makes a plain label: with no border, bezel or background of its own, the highlight that
// VMChatSearchMenuView fills shows behind the text.
std::shared_ptr<VMChatMenuTextFieldCell> menuEntryText(const ui::Rect& frame)
{
    auto text = VMChatMenuTextFieldCell::create(frame);
    text->setBordered(false);
    text->setBezeled(false);
    text->setDrawsBackground(false);
    text->setEditable(false);
    text->setSelectable(false);
    text->setFont(ui::Font::systemFontOfSize(13));
    return text;
}

} // namespace

// ---- Entry ----

std::shared_ptr<VMChatSearchMenuViewController> VMChatSearchMenuViewController::init()
{
    std::shared_ptr<VMChatSearchMenuViewController> entry(new VMChatSearchMenuViewController());
    // Called for its effect: asking for the view gets loadView to run, and name(), setName(),
    // setSelectable() and setIsPublic() all use the name field it creates.
    entry->view();
    entry->m_selectable = true;
    return entry;
}

void VMChatSearchMenuViewController::loadView()
{
    auto root = VMChatSearchMenuView::create(ui::Rect(0, 0, kEntryWidth, kEntryHeight));
    // Centres a text line of 17 points in the height of the entry.
    const double y = (kEntryHeight - kEntryTextHeight) / 2;
    m_nameField = menuEntryText(ui::Rect(kEntryNameX, y, kEntryWidth - 2 * kEntryNameX, kEntryTextHeight));
    m_nameField->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    root->addSubview(m_nameField);
    // The second text takes the last kPublicRoom points of the entry, less the margins. Its
    // flexible left margin keeps it at the right edge while the name field stretches with the
    // width.
    m_publicField = menuEntryText(ui::Rect(kEntryWidth - kPublicRoom + kEntryNameX, y, kPublicRoom - 2 * kEntryNameX, kEntryTextHeight));
    m_publicField->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    m_publicField->setTextColor(ui::Color::systemGrayColor());
    root->addSubview(m_publicField);
    setView(root);
    // Called by hand, and last, because it uses m_publicField.
    awakeFromNib();
}

void VMChatSearchMenuViewController::awakeFromNib() { m_publicField->setHidden(true); }

std::shared_ptr<VMChatSearchMenuView> VMChatSearchMenuViewController::menuView() const
{
    // The cast drops const because view() is not a const method. The result is null if the view is
    // of another type.
    return std::dynamic_pointer_cast<VMChatSearchMenuView>(const_cast<VMChatSearchMenuViewController*>(this)->view());
}

std::string VMChatSearchMenuViewController::name() const { return m_nameField->stringValue(); }

void VMChatSearchMenuViewController::setName(const std::string& name) { m_nameField->setStringValue(name); }

void VMChatSearchMenuViewController::setSelectable(bool selectable)
{
    m_selectable = selectable;
    if (selectable)
        return;
    // An entry that cannot be selected serves as a header: grey, with its name moved from x 10 to
    // 8. The shift starts from the current frame and passing true does not undo it, so pass false
    // once per entry.
    m_nameField->setTextColor(ui::Color::grayColor());
    ui::Rect frame = m_nameField->frame();
    frame.origin.x -= kEntryHeaderShift;
    m_nameField->setFrame(frame);
}

void VMChatSearchMenuViewController::setIsPublic(bool isPublic)
{
    m_isPublic = isPublic;
    if (!isPublic)
        return;
    ui::Rect frame = m_nameField->frame();
    // Ends the name where the second text begins: from x 10 with width W - kPublicRoom it reaches
    // W - kPublicRoom + 10, the left edge loadView gave m_publicField.
    frame.size.width = view()->frame().size.width - kPublicRoom;
    m_nameField->setFrame(frame);
}

// ---- Its view ----

std::shared_ptr<VMChatSearchMenuView> VMChatSearchMenuView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatSearchMenuView>(new VMChatSearchMenuView(frame));
}

void VMChatSearchMenuView::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    // The view draws the highlight itself but the texts choose their own colour, so each text of
    // the entry's own class is told the new style.
    for (const auto& subview : subviews())
        if (auto* text = dynamic_cast<VMChatMenuTextFieldCell*>(subview.get()))
            text->setBackgroundStyle(highlighted ? ui::BackgroundStyle::Emphasized : ui::BackgroundStyle::Normal);
    setNeedsDisplay(true);
}

void VMChatSearchMenuView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setCompositingOperation(ui::CompositingOperation::SourceOver);
    // The clear colour drawn with SourceOver leaves what lies behind an entry without highlight
    // visible.
    context->setFillColor(m_highlighted ? ui::Color::colorWithCalibratedRed(100 / 255.0, 160 / 255.0, 225 / 255.0, 1)
                                        : ui::Color::clearColor());
    context->fillRect(dirtyRect);
}

ui::ViewRef VMChatSearchMenuView::hitTest(ui::Point pointInSuperview)
{
    // A hit on one of the texts is reported as a hit on the entry, so the mouse deals with one
    // view over the whole row.
    return ui::View::hitTest(pointInSuperview) ? self<VMChatSearchMenuView>() : nullptr;
}

// ---- Its texts ----

std::shared_ptr<VMChatMenuTextFieldCell> VMChatMenuTextFieldCell::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatMenuTextFieldCell>(new VMChatMenuTextFieldCell(frame));
}

void VMChatMenuTextFieldCell::setBackgroundStyle(ui::BackgroundStyle style)
{
    m_backgroundStyle = style;
    setNeedsDisplay(true);
}

void VMChatMenuTextFieldCell::drawContent(ui::GraphicsContext& context, const ui::Rect& textRect)
{
    if (m_backgroundStyle != ui::BackgroundStyle::Emphasized) {
        ui::TextField::drawContent(context, textRect);
        return;
    }
    // The white is put in for this one drawing and the old colour is restored after it, so a grey
    // header or second text gets its own colour back when the highlight goes.
    const auto previous = textColor();
    setTextColor(ui::Color::whiteColor());
    ui::TextField::drawContent(context, textRect);
    setTextColor(previous);
}
