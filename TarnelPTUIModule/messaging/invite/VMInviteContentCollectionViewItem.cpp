#include "messaging/invite/VMInviteContentCollectionViewItem.h"

#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VMBuddyAdapter.h"
#include "messaging/invite/InviteEntry.h"
#include "messaging/invite/VMInviteStatusImageView.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Font.h"

namespace {

// The card as the "InviteCollectionViewItem" nib lays it out.
constexpr double kCardWidth = 340;
constexpr double kTitleHeight = 20;
const ui::Rect kStatusFrame(36, 7, 12, 12);

ui::ColorRef srgb(double red, double green, double blue, double alpha = 1)
{
    return ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

ui::ColorRef idleFill() { return srgb(243, 245, 249, 0.85); }

// The presence dot: the shared framework's icon 1001 in the colour.
ui::ImageRef dot(double red, double green, double blue)
{
    return imageWithIndentifier("1001", srgb(red, green, blue), ui::Size(8, 8));
}

// A named image of the bundle at 8 by 8 points.
ui::ImageRef smallImage(const char* name)
{
    ui::ImageRef image = VPBundleHelper::getImageByName(name);
    if (!image)
        return nullptr;
    // A placeholder's copy is the shared placeholder itself: size a new one instead.
    ui::ImageRef sized = image->isPlaceholder() ? ui::Image::placeholderNamed(image->name(), ui::Size(8, 8)) : image->copy();
    sized->setSize(ui::Size(8, 8));
    return sized;
}

ui::TextFieldRef cardLabel(const ui::Rect& frame)
{
    auto field = ui::TextField::create(frame);
    field->setEditable(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setDrawsBackground(false);
    return field;
}

} // namespace

VMInviteContentCollectionViewItem::VMInviteContentCollectionViewItem()
    : ui::CollectionViewItem(nullptr)
{
}

std::shared_ptr<VMInviteContentCollectionViewItem> VMInviteContentCollectionViewItem::initWithRepresentedObject(
    const base::Value& object, uint32_t type)
{
    std::shared_ptr<VMInviteContentCollectionViewItem> item(new VMInviteContentCollectionViewItem());
    item->m_type = type;
    item->setRepresentedObject(object);
    item->loadView();
    item->initial();
    return item;
}

VMInviteContentCollectionViewItem::~VMInviteContentCollectionViewItem()
{
    if (m_box)
        m_box->setDelegate(nullptr);
}

void VMInviteContentCollectionViewItem::loadView()
{
    auto card = ui::View::create(ui::Rect(0, 0, kCardWidth, kStandardHeight));
    m_box = VMMouseDetectBox::create(card->bounds());
    m_box->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    card->addSubview(m_box);
    m_avatarView = VMPTRoundImageView::create(ui::Rect(8, 12, 40, 40));
    m_imageView = VMInviteStatusImageView::create(kStatusFrame);
    m_txtTitle = cardLabel(ui::Rect(54, 18, kCardWidth - 58, kTitleHeight));
    m_txtDescription = cardLabel(ui::Rect(54, 4, kCardWidth - 58, 14));
    // Inside the box, so that a click anywhere on the card is the box's.
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_avatarView, m_imageView, m_txtTitle, m_txtDescription })
        m_box->addSubview(view);
    setView(card);
}

std::string VMInviteContentCollectionViewItem::identifier() const
{
    return invite_entry::identifierOf(representedObject());
}

void VMInviteContentCollectionViewItem::initial()
{
    auto entry = invite_entry::buddyOf(representedObject());
    m_txtDescription->setHidden(true);
    const double boxWidth = m_box ? m_box->frame().width() : view()->frame().width();
    if (m_type == 1) {
        m_txtTitle->setFrame(ui::Rect(54, 18, 80, m_txtTitle->frame().height()));
    } else if (m_type == 0) {
        m_txtTitle->setFrame(ui::Rect(54, 18, boxWidth - 58, m_txtTitle->frame().height()));
        m_txtTitle->setFont(ui::Font::systemFontOfSize(14));
    }
    m_imageView->setFrame(kStatusFrame);
    if (entry && (m_type == 0 || m_type == 1))
        m_avatarView->setImage(entry->image());
    m_txtTitle->setStringValue(entry ? entry->title() : std::string());
    m_txtTitle->setTextColor(ui::Color::textColor());
    styleBox();
    m_txtDescription->setTextColor(isSelected() ? ui::Color::whiteColor() : ui::Color::grayColor());
    showStatus(entry ? entry->status() : 0);
}

void VMInviteContentCollectionViewItem::styleBox()
{
    if (!m_box)
        return;
    m_box->setDelegate(std::dynamic_pointer_cast<VMMouseDetectBoxDelegate>(shared_from_this()));
    m_box->setCursor(ui::Cursor::pointingHandCursor());
    m_box->setFillColor(idleFill());
    std::weak_ptr<VMMouseDetectBox> weakBox = m_box;
    m_box->setUpdateHandle([weakBox](bool selected, bool hovered) {
        auto box = weakBox.lock();
        if (!box)
            return;
        box->setFillColor(selected ? srgb(195, 215, 255, 0.85) : idleFill());
        box->setBorderColor(hovered ? srgb(191, 214, 255) : ui::Color::clearColor());
    });
    m_box->setSelected(m_needSelected);
}

void VMInviteContentCollectionViewItem::showStatus(uint32_t status)
{
    ui::ImageRef image;
    switch (status) {
    case 0:
        image = dot(120, 180, 115);
        break;
    case 1:
        image = VPBundleHelper::getImageByName("MobileInList");
        break;
    case 2:
        image = dot(155, 155, 155);
        break;
    case 3:
    case 4:
        image = smallImage("busyMyPresence");
        break;
    case 5:
        image = smallImage("presence_away");
        break;
    default:
        return;
    }
    m_imageView->setImage(image);
}

bool VMInviteContentCollectionViewItem::isSelected() const { return m_box ? m_box->selected() : m_needSelected; }

void VMInviteContentCollectionViewItem::setSelected(bool selected)
{
    if (m_box)
        m_box->setSelected(selected);
    else
        m_needSelected = selected;
}

void VMInviteContentCollectionViewItem::updateState(int64_t presence, bool isDesketop)
{
    ui::ImageRef image;
    if (presence == 0)
        image = dot(155, 155, 155);
    else if (presence == 1)
        image = smallImage("presence_away");
    else if (presence == 2 || presence == 4)
        image = smallImage("busyMyPresence");
    else
        image = isDesketop ? dot(120, 180, 115) : VPBundleHelper::getImageByName("MobileInList");
    m_imageView->setImage(image);
}

void VMInviteContentCollectionViewItem::mouseDetectBoxSelectionDidChange(VMMouseDetectBox& box)
{
    m_txtDescription->setTextColor(box.selected() ? ui::Color::colorWithCalibratedWhite(0.95, 1)
                                                  : ui::Color::lightGrayColor());
    if (auto delegate = m_delegate.lock())
        delegate->collectionViewItemSelectionDidChanged(*this);
}
