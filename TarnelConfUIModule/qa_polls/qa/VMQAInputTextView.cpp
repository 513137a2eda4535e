/*
 * Provides the text field of the Q&A inputs, which paints its own placeholder, and the scroll
 * views that wrap it. The placeholder is drawn over the normal text view output on each pass while
 * the text is empty, so it never becomes part of the field's string.
 */
#include "qa_polls/qa/VMQAInputTextView.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/ClipView.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"

std::shared_ptr<VMQAInputTextView> VMQAInputTextView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMQAInputTextView>(new VMQAInputTextView(frame));
}

VMQAInputTextView::~VMQAInputTextView()
{
    // Runs before the base destructor, so no delegate is set while the text view itself is torn
    // down.
    setDelegate(nullptr);
}

void VMQAInputTextView::resetplaceHolderString(const std::string& key)
{
    m_placeHolderString = VPBundleHelper::localizedString(key);
    // The new text appears only with a redraw, so one is requested here; setPlaceHolderString()
    // merely stores its value.
    setNeedsDisplay(true);
}

void VMQAInputTextView::awakeFromNib()
{
    m_placeHolderString = VPBundleHelper::localizedString("Please input your question");
}

// The placeholder sits at (5, 0) of the flipped view, in grey.
void VMQAInputTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::TextView::drawRect(dirtyRect);
    auto* context = ui::GraphicsContext::current();
    // showsPlaceHolder() also confirms that the optional holds a value, which the dereference
    // below relies on.
    if (!context || !showsPlaceHolder())
        return;
    ui::TextDrawingAttributes drawing;
    drawing.font = ui::Font::systemFontOfSize(13);
    drawing.wraps = false;
    context->setFillColor(ui::Color::grayColor());
    const ui::Rect b = bounds();
    context->drawText(*m_placeHolderString, ui::Rect(5, 0, b.size.width - 5, b.size.height), drawing.toDictionary());
}

void VMQAInputTextView::cleanUp()
{
    const auto views = subviews();
    for (const auto& view : views)
        view->removeFromSuperview();
}

namespace {

// A scroll view made in its subclass gets its clip view as the platform's
// maker gives one, and no focus ring.
template <class Scroll>
std::shared_ptr<Scroll> qaInputScrollViewSetUp(std::shared_ptr<Scroll> view)
{
    // Being a template, the helper hands back the concrete scroll view type, so both create()
    // methods can share it without a cast.
    view->setContentView(ui::ClipView::create());
    view->setFocusRingType(ui::FocusRingType::None);
    return view;
}

} // namespace

std::shared_ptr<InputScrollView> InputScrollView::create(const ui::Rect& frame)
{
    return qaInputScrollViewSetUp(std::shared_ptr<InputScrollView>(new InputScrollView(frame)));
}

std::shared_ptr<VMAnswerInputScrollView> VMAnswerInputScrollView::create(const ui::Rect& frame)
{
    return qaInputScrollViewSetUp(std::shared_ptr<VMAnswerInputScrollView>(new VMAnswerInputScrollView(frame)));
}
