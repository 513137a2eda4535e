#include "chatlists/VMTokenView.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/tokens/VMTokenInputField.h"
#include "ui/ClipView.h"
#include "ui/Font.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

// An object entry is its token's by identity; other entries by value.
bool isSameEntry(const base::Value& a, const base::Value& b)
{
    const void* identity = a.identity();
    return identity ? identity == b.identity() : a == b;
}

} // namespace

std::shared_ptr<VMTokenView> VMTokenView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMTokenView> view(new VMTokenView(frame));
    view->initial();
    return view;
}

VMTokenView::VMTokenView(const ui::Rect& frame)
    : ui::View(frame)
{
}

VMTokenView::~VMTokenView()
{
    m_arrangedObjects.clear();
    for (const auto& item : m_arrangedItems)
        item->setActionDelegate(nullptr);
    m_arrangedItems.clear();
    if (m_textField)
        m_textField->setDelegate(nullptr);
}

void VMTokenView::initial()
{
    m_textField = VMTokenInputField::create();
    m_textField->setBordered(false);
    m_textField->setBezeled(false);
    m_textField->setDrawsBackground(false);
    m_textField->setFont(ui::Font::systemFontOfSize(kInputFontSize));
    m_textField->setUsesSingleLineMode(true);
    m_textField->setPlaceholderString(VPBundleHelper::localizedString(kPlaceholder));
    m_textField->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(self<VMTokenView>()));
    m_textField->sizeToFit();
    m_textField->setFrameSize(ui::Size(kInputWidth, m_textField->frame().height()));
    addSubview(m_textField);
    reflect();
}

ui::TextFieldRef VMTokenView::textField() const { return m_textField; }

// The width of the scroll view around, less its border; none outside one.
double VMTokenView::availableWidth() const
{
    auto scroll = enclosingScrollView();
    return std::max(0.0, (scroll ? scroll->frame().width() : 0) - 2);
}

void VMTokenView::reflect()
{
    const double width = availableWidth();
    rebuildTokens(width);
    m_textField->setFrameSize(ui::Size(kInputWidth, m_textField->frame().height()));
    const uint64_t rows = layOut(width);
    if (rows != m_rows) {
        m_rows = rows;
        if (auto owner = delegate())
            owner->tokenViewRowsDidChanged(*this);
    }
    showBottomAndFocusInput();
}

std::shared_ptr<VMTokenItem> VMTokenView::tokenOf(const base::Value& object) const
{
    auto found = std::find_if(m_arrangedItems.begin(), m_arrangedItems.end(),
                              [&](const auto& item) { return isSameEntry(item->representedObject(), object); });
    return found == m_arrangedItems.end() ? nullptr : *found;
}

void VMTokenView::rebuildTokens(double width)
{
    std::vector<std::shared_ptr<VMTokenItem>> items;
    items.reserve(m_arrangedObjects.size());
    auto self = std::static_pointer_cast<VMTokenItemDelegate>(this->self<VMTokenView>());
    for (const base::Value& object : m_arrangedObjects) {
        std::shared_ptr<VMTokenItem> item = tokenOf(object);
        if (!item) {
            item = VMTokenItem::initWithRepresentedObject(object, width - 4);
            item->setActionDelegate(self);
            item->update();
            addSubview(item);
        }
        items.push_back(item);
    }
    for (const auto& old : m_arrangedItems) {
        if (std::find(items.begin(), items.end(), old) == items.end())
            old->removeFromSuperview();
    }
    m_arrangedItems = std::move(items);
}

uint64_t VMTokenView::layOut(double width)
{
    const double rowHeight = VMTokenItem::standardHeight();
    double x = kMargin;
    double y = kFirstRowY;
    uint64_t rows = 1;
    auto place = [&](ui::View& view) {
        const ui::Size size = view.frame().size;
        // A view that does not fit moves to a new row, unless it is the first
        // of its row: that would leave an empty row (as a field still outside
        // its scroll view, with no width, would have).
        if (x > kMargin && x + size.width + kMargin > width) {
            x = kMargin;
            y += rowHeight;
            ++rows;
        }
        view.setFrameOrigin(ui::Point(x, y + (kBandHeight - size.height) / 2));
    };
    for (const auto& item : m_arrangedItems) {
        place(*item);
        x += item->frame().width() + kTokenGap;
    }
    place(*m_textField);
    // The input takes the rest of its row (nothing at all in a view too narrow for it).
    m_textField->setFrameSize(ui::Size(std::max(0.0, width - x - kTokenGap), m_textField->frame().height()));
    setFrame(ui::Rect(0, 0, width, rowHeight + y + kBottomSpace));
    return rows;
}

void VMTokenView::showBottomAndFocusInput()
{
    auto scroll = enclosingScrollView();
    if (auto clip = scroll ? scroll->contentView() : nullptr) {
        clip->scrollToPoint(ui::Point(0, frame().height() - clip->frame().height()));
        scroll->reflectScrolledClipView(*clip);
    }
    focusInput();
}

void VMTokenView::focusInput()
{
    if (auto host = window())
        host->makeFirstResponder(m_textField);
}

void VMTokenView::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    focusInput();
}

void VMTokenView::endEditing() { m_textField->setStringValue(std::string()); }

void VMTokenView::tokenItemPerformRemove(VMTokenItem& item)
{
    const base::Value object = item.representedObject();
    if (object.isNull())
        return;
    // The layout drops the token: it stays alive until its own call returns.
    auto keepAlive = item.self<VMTokenItem>();
    std::erase(m_arrangedObjects, object);
    reflect();
    if (auto owner = delegate())
        owner->tokenViewRemoveItemWithRepresentedObject(*this, object);
}

void VMTokenView::controlTextDidChange(ui::TextField& field)
{
    if (auto owner = delegate())
        owner->tokenViewFilterWithString(*this, field.stringValue());
}

// Backspace in the empty input removes the last token; with none it is
// still taken, so that the field does not beep.
bool VMTokenView::doCommandBySelector(ui::TextField& field, std::string_view selector)
{
    if (selector != "deleteBackward:" || !field.stringValue().empty())
        return false;
    if (auto last = m_arrangedItems.empty() ? nullptr : m_arrangedItems.back())
        tokenItemPerformRemove(*last);
    return true;
}
