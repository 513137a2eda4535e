/*
 * Shows one record in a grid cell, with an image view on top of a spinner and a rounded background
 * for hover and selection. The collection item passes its represented object to the cell, which
 * takes layout, picture and tooltip from the record. A GIF record that has no picture yet shows
 * the spinner until setItemImage receives one. Hover and selection only set flags and ask for a
 * redraw; drawRect then decides what to paint. After cleanUp the subviews are gone, which is why
 * the methods using them test for null.
 */
#include "emoji/VMGridViewItem.h"

#include "core/VMGridViewItemProperty.h"
#include "emoji/VMEmojiItemData.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMAcceptFirstMouseImageView> VMAcceptFirstMouseImageView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAcceptFirstMouseImageView>(new VMAcceptFirstMouseImageView(frame));
}

// ---- The cell ----

std::shared_ptr<VMGridViewItem> VMGridViewItem::create(const ui::Rect& frame)
{
    auto cell = std::shared_ptr<VMGridViewItem>(new VMGridViewItem(frame));
    cell->initProperty();
    return cell;
}

VMGridViewItem::~VMGridViewItem() { cleanUp(); }

// The image view fills the cell, not editable and still; the small spinner
// sits hidden under it in the middle of the cell.
void VMGridViewItem::initProperty()
{
    m_itemData.reset();
    const ui::Rect b = bounds();
    m_imageView = VMAcceptFirstMouseImageView::create(b);
    m_imageView->setEditable(false);
    m_imageView->setAnimates(false);
    addSubview(m_imageView);
    m_loadingSpin = ui::ProgressIndicator::create(ui::Rect((b.size.width - kSpinnerSize) / 2,
                                                           (b.size.height - kSpinnerSize) / 2, kSpinnerSize, kSpinnerSize));
    m_loadingSpin->setControlSize(ui::ProgressIndicatorSize::Small);
    m_loadingSpin->setStyle(ui::ProgressIndicatorStyle::Spinning);
    m_loadingSpin->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    // The image view has to be a subview already, as the spinner is placed relative to it.
    addSubview(m_loadingSpin, ui::WindowOrderingMode::Below, m_imageView.get());
    m_loadingSpin->setHidden(true);
}

// Without a record the cast of a null pointer gives null, so the answer is false.
bool VMGridViewItem::isGifRecord() const { return dynamic_cast<VMGiphyEmojiItemData*>(m_itemData.get()) != nullptr; }

void VMGridViewItem::setFrame(const ui::Rect& frame)
{
    // The base class takes the frame first, because the layout below reads bounds().
    ui::View::setFrame(frame);
    layOutImageView();
}

void VMGridViewItem::layOutImageView()
{
    if (!m_imageView)
        return;
    const double dx = m_itemData ? m_itemData->contentInsetX() : 0;
    const double dy = m_itemData ? m_itemData->contentInsetY() : 0;
    const ui::Rect b = bounds();
    // The inset is taken from both sides: a cell 100 wide with an inset of 4 gets an image view 92
    // wide, starting 4 in.
    m_imageView->setFrame(ui::Rect(b.origin.x + dx, b.origin.y + dy, b.size.width - 2 * dx, b.size.height - 2 * dy));
}

void VMGridViewItem::setItemData(std::shared_ptr<VMEmojiItemData> data)
{
    // The record is stored before anything else, since the layout, the spinner and the animation
    // choice all read m_itemData.
    m_itemData = std::move(data);
    if (!m_itemData)
        return;
    layOutImageView();
    setItemImage(m_itemData->itemImage());
    setTooltip(m_itemData->tooltip());
}

void VMGridViewItem::setItemImage(const ui::ImageRef& image)
{
    if (!m_imageView || !m_loadingSpin)
        return;
    // Without a picture the image view is left as it is, and only a GIF record switches to the
    // spinner. The isHidden test keeps a running spinner from being started again.
    if (!image) {
        if (isGifRecord() && m_loadingSpin->isHidden()) {
            m_loadingSpin->setHidden(false);
            m_loadingSpin->startAnimation();
            setNeedsDisplay(true);
        }
        return;
    }
    if (isGifRecord() && !m_loadingSpin->isHidden()) {
        m_loadingSpin->stopAnimation();
        m_loadingSpin->setHidden(true);
        setNeedsDisplay(true);
    }
    m_imageView->setImage(image);
    // Decided anew with each picture. A GIF record that is not always animated starts still, and
    // setIsHovered sets it moving.
    m_imageView->setAnimates(m_itemData && m_itemData->isGifImage() && m_itemData->isAlwaysAnimate());
}

void VMGridViewItem::setTooltip(const std::optional<std::string>& tooltip)
{
    if (m_imageView)
        m_imageView->setToolTip(tooltip.value_or(std::string()));
}

void VMGridViewItem::setIsHovered(bool hovered)
{
    m_isHovered = hovered;
    // isGifRecord is false when there is no record, so it has to be tested before m_itemData is
    // dereferenced.
    if (m_imageView && isGifRecord() && !m_itemData->isAlwaysAnimate())
        m_imageView->setAnimates(hovered);
    setNeedsDisplay(true);
}

void VMGridViewItem::setIsSelected(bool selected)
{
    m_isSelected = selected;
    setNeedsDisplay(true);
}

void VMGridViewItem::prepareForReuse()
{
    // The old record stays attached during these calls. A GIF cell therefore stops its hover
    // animation and, given no picture, turns to the spinner until the next record brings one.
    setIsSelected(false);
    setIsHovered(false);
    setItemImage(nullptr);
}

void VMGridViewItem::cleanUp()
{
    // May run more than once: the item's destructor calls it and the cell's own destructor calls
    // it again, when the pointers are already null and the tests skip them.
    removeFromSuperview();
    if (m_imageView)
        m_imageView->setImage(nullptr);
    if (m_loadingSpin)
        m_loadingSpin->stopAnimation();
    if (m_imageView)
        m_imageView->removeFromSuperview();
    if (m_loadingSpin)
        m_loadingSpin->removeFromSuperview();
    m_imageView.reset();
    m_loadingSpin.reset();
    m_itemData.reset();
}

// ---- Drawing ----

VMGridViewItemProperty* VMGridViewItem::currentLook() const
{
    // Selection wins over hover. A record's own hover look comes next, and the shared hovered look
    // serves records that have none.
    if (m_isSelected)
        return VMGridViewItemProperty::selectedProperty();
    if (m_itemData && m_itemData->hoverProperty())
        return m_itemData->hoverProperty().get();
    return VMGridViewItemProperty::hoveredProperty();
}

void VMGridViewItem::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // While the spinner is visible only its grey backdrop is painted; hover and selection wait
    // until the picture is there.
    if (m_loadingSpin && !m_loadingSpin->isHidden()) {
        const double inset = kSpinnerBackdropInset;
        context->setFillColor(ui::Color::systemGrayColor());
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(
            ui::Rect(b.origin.x + inset, b.origin.y + inset, b.size.width - 2 * inset, b.size.height - 2 * inset), 2, 2));
        return;
    }
    if (!m_isSelected && !m_isHovered)
        return;
    VMGridViewItemProperty* look = currentLook();
    if (!look)
        return;
    // The background shrinks by the record's inset on each side: with { 6, 10 } a 60 by 60 cell
    // gets a shape of 48 by 40 at (6, 10).
    const ui::Size inset = m_itemData ? m_itemData->itemInset() : ui::Size();
    const double radius = static_cast<double>(look->itemBorderRadius());
    auto shape = ui::BezierPath::bezierPathWithRoundedRect(
        ui::Rect(b.origin.x + inset.width, b.origin.y + inset.height, b.size.width - 2 * inset.width,
                 b.size.height - 2 * inset.height),
        radius, radius);
    context->setFillColor(look->backgroundColor());
    context->fillPath(*shape);
    // A line width of 0.5 or less means no ring. The ring is stroked after the fill, which would
    // otherwise cover the inner half of its line.
    if (look->selectedRingLineWidth() <= 0.5)
        return;
    shape->setLineWidth(look->selectedRingLineWidth());
    shape->setLineCapStyle(ui::BezierPath::LineCapStyle::Round);
    context->setStrokeColor(look->selectedRingColor());
    context->strokePath(*shape);
}

// ---- The item ----

std::shared_ptr<VMCollectionViewItem> VMCollectionViewItem::create() { return initWithBound(kDefaultBounds); }

std::shared_ptr<VMCollectionViewItem> VMCollectionViewItem::initWithBound(const ui::Rect& bounds)
{
    return std::shared_ptr<VMCollectionViewItem>(new VMCollectionViewItem(bounds));
}

VMCollectionViewItem::VMCollectionViewItem(const ui::Rect& bounds)
    : ui::CollectionViewItem(nullptr)
    , m_itemView(VMGridViewItem::create(bounds))
{
    loadView();
}

VMCollectionViewItem::~VMCollectionViewItem()
{
    if (m_itemView) {
        m_itemView->removeFromSuperview();
        // Called outright because the cell's destructor would do this only once its last owner
        // lets go.
        m_itemView->cleanUp();
    }
}

void VMCollectionViewItem::setRepresentedObject(base::Value object)
{
    // The base class must store the object first, as the next line reads it back through
    // representedObject(). An object that yields no emoji record leaves the cell as it was.
    ui::CollectionViewItem::setRepresentedObject(object);
    if (auto data = representedObject().objectAs<VMEmojiItemData>(); data && m_itemView)
        m_itemView->setItemData(std::move(data));
}
