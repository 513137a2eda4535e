/*
 * Builds a white window that shows in two numbered steps how to connect an iPhone or iPad and
 * trust the computer. create() makes the views first and then places them, since the layout reads
 * the sizes that the views got when they were made. The layout runs from top to bottom, the second
 * step hanging below the first one's picture. The window holds its views in members until
 * cleanUp() takes them out and clears them, at the latest on destruction.
 */
#include "sharing/VMTrustComputerIndication.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/TextStorage.h"
#include "ui/WindowConstants.h"

namespace {

const ui::Rect kTrustContentRect(0, 0, 640, 480);
const ui::Size kTrustMarkSize { 32, 32 };
const ui::Size kTrustDescribeSize { 400, 21 };
const ui::Size kTrustStepOneImageSize { 226, 114 };
const ui::Size kTrustStepTwoImageSize { 192, 114 };
constexpr double kTrustMarkX = 115;
// Nearly in line with the descriptions, which begin at 115 + 32 + 20 = 167.
constexpr double kTrustPictureX = 168;
constexpr double kTrustFirstMarkTop = 49;
constexpr double kTrustDescribeGap = 20;
constexpr double kTrustPictureGap = 35;
constexpr double kTrustStepGap = 27;
constexpr double kTrustFontSize = 14;

VMButtonRef makeStepMark(const char* title)
{
    auto mark = VMButton::create(ui::Rect(ui::Point(), kTrustMarkSize));
    mark->setTitle(title);
    mark->setFont(ui::Font::fontWithNameOrSystemFont("SFUIText-Semibold", kTrustFontSize));
    mark->setNormalTitleColor(ui::Color::colorWithSRGBRed(83 / 255.0, 83 / 255.0, 0.4, 1));
    mark->setImagePosition(ui::ImagePosition::NoImage);
    mark->setButtonStyle(2);
    mark->setBackgroundColor(ui::Color::colorWithSRGBRed(243 / 255.0, 243 / 255.0, 248 / 255.0, 1));
    mark->setHorizontalAdjust(-1);
    mark->setVerticalAdjust(-1);
    return mark;
}

std::shared_ptr<ui::TextView> makeStepDescribe(const std::string& text)
{
    auto describe = ui::TextView::create(ui::Rect(ui::Point(), kTrustDescribeSize));
    describe->setEditable(false);
    describe->setSelectable(false);
    describe->setDrawsBackground(false);
    describe->setRichText(false);
    describe->setString(text);
    // The font is applied over the whole length of the text, so the string has to be set before
    // this.
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("SFUIText-Regular", kTrustFontSize);
    describe->textStorage()->setAttributes(attributes, { 0, describe->textStorage()->length() });
    // The width stays at 400 and a longer translation wraps and grows in height. sizeToFit comes
    // after the font, as the height it finds is what placeStep centres.
    describe->setVerticallyResizable(true);
    describe->sizeToFit();
    return describe;
}

VMImageViewRef makeStepImage(const char* name, ui::Size size)
{
    auto image = VMImageView::create(ui::Rect(ui::Point(), size));
    image->setImage(ui::Image::imageNamed(name));
    return image;
}

// A missing view counts as having no size, so the layout can run before the views are made or
// after they are dropped.
ui::Size sizeOf(const ui::ViewRef& view) { return view ? view->frame().size : ui::Size {}; }

void placeAt(const ui::ViewRef& view, double x, double y)
{
    if (view)
        view->setFrameOrigin(ui::Point { x, y });
}

// One step below a mark's top edge: the description beside the mark,
// centred on it (never above it), and the picture under the mark; answers
// the picture's bottom edge.
double placeStep(const ui::ViewRef& mark, const ui::ViewRef& describe, const ui::ViewRef& picture, double markTop)
{
    const ui::Size markSize = sizeOf(mark);
    const double markY = markTop - markSize.height;
    placeAt(mark, kTrustMarkX, markY);
    const double textHeight = sizeOf(describe).height;
    // With a mark from 399 to 431, a text 21 high goes to 404.5, the centre. A text 60 high would
    // be centred at 385 and stick out above the mark, so the smaller value 371 is taken: its top
    // is then level with the mark at 431 and it grows downwards.
    const double centred = markY + (markSize.height - textHeight) / 2;
    placeAt(describe, kTrustMarkX + markSize.width + kTrustDescribeGap, std::min(centred, markY + markSize.height - textHeight));
    const double pictureY = markY - kTrustPictureGap - sizeOf(picture).height;
    placeAt(picture, kTrustPictureX, pictureY);
    return pictureY;
}

template <class V>
void dropView(V& view)
{
    if (view)
        view->removeFromSuperview();
    // The parameter is a reference, so this empties the caller's own member and a second call does
    // nothing.
    view = nullptr;
}

} // namespace

std::shared_ptr<VMTrustComputerIndication> VMTrustComputerIndication::create()
{
    std::shared_ptr<VMTrustComputerIndication> window(new VMTrustComputerIndication());
    window->initSubViews();
    window->reLayoutUI();
    return window;
}

VMTrustComputerIndication::VMTrustComputerIndication()
    : ui::Window(kTrustContentRect, ui::WindowStyle::TexturedBackground)
{
    // The window is owned by shared pointers, so closing it must not release it as well.
    setReleasedWhenClosed(false);
    setBackgroundColor(ui::Color::colorWithSRGBRed(1, 1, 1, 1));
}

VMTrustComputerIndication::~VMTrustComputerIndication() { cleanUp(); }

void VMTrustComputerIndication::initSubViews()
{
    m_stepOneMark = makeStepMark("1");
    m_stepTwoMark = makeStepMark("2");
    m_stepOneDescribe = makeStepDescribe(VPBundleHelper::localizedString("Connect your iPhone or iPad to this computer"));
    m_stepTwoDescribe = makeStepDescribe(VPBundleHelper::localizedString("When prompted on your iPhone or iPad, select \u201CTrust\u201D"));
    m_stepOneImage = makeStepImage("connectToComputer", kTrustStepOneImageSize);
    m_stepTwoImage = makeStepImage("trustComputer", kTrustStepTwoImageSize);
    auto content = contentView();
    // The views have different types; converting them to ViewRef gives the list one common type.
    for (const ui::ViewRef& view : { ui::ViewRef(m_stepOneMark), ui::ViewRef(m_stepTwoMark), ui::ViewRef(m_stepOneDescribe),
                                     ui::ViewRef(m_stepTwoDescribe), ui::ViewRef(m_stepOneImage), ui::ViewRef(m_stepTwoImage) })
        content->addSubview(view);
}

void VMTrustComputerIndication::reLayoutUI()
{
    auto content = contentView();
    const double height = content ? content->frame().size.height : 0;
    // With a content height of 480 the first mark's top is at 431 and its picture's bottom at 399
    // - 35 - 114 = 250. The second mark's top is then at 223 and its picture ends at 42, still
    // inside the window.
    const double pictureBottom = placeStep(m_stepOneMark, m_stepOneDescribe, m_stepOneImage, height - kTrustFirstMarkTop);
    placeStep(m_stepTwoMark, m_stepTwoDescribe, m_stepTwoImage, pictureBottom - kTrustStepGap);
}

void VMTrustComputerIndication::cleanUp()
{
    // Pointers to the members are used so that dropView clears the members themselves and not
    // copies. A mark's own cleanUp has to run before that, while it can still be reached.
    for (VMButtonRef* mark : { &m_stepOneMark, &m_stepTwoMark }) {
        if (*mark)
            (*mark)->cleanUp();
        dropView(*mark);
    }
    dropView(m_stepOneDescribe);
    dropView(m_stepTwoDescribe);
    dropView(m_stepOneImage);
    dropView(m_stepTwoImage);
}
