/*
 * Shows one of three states in a small panel: loading with a picture, an error with a retry
 * button, or no content. Asking for the view builds the subviews in loadView(), awakeFromNib()
 * then styles them, and setType() picks the text and lays it out. A retry click is handed to the
 * delegate.
 */
#include "chatlists/VMChatLoadingInfoViewCtrl.h"

#include "VCommonUI/VPBundleHelper.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Layer.h"
#include "ui/TextField.h"

namespace {

// One loader is shared by the whole process and is empty until setLoader() is called, in which
// case loadFromInterfaceFile() falls back to init().
VMChatLoadingInfoViewCtrl::Loader& loadingInfoLoader()
{
    static VMChatLoadingInfoViewCtrl::Loader shared;
    return shared;
}

// The picture sits above the middle; "Loading..." goes under it.
ui::Rect loadingInfoPictureFrame()
{
    return ui::Rect(88, 50, 64, 64);
}

} // namespace

std::shared_ptr<VMChatLoadingInfoViewCtrl> VMChatLoadingInfoViewCtrl::init()
{
    std::shared_ptr<VMChatLoadingInfoViewCtrl> placeholder(new VMChatLoadingInfoViewCtrl());
    // Asking for the view here builds the subviews at once, after the shared_ptr exists, because
    // loadView() binds the button's action to self().
    placeholder->view();
    return placeholder;
}

std::shared_ptr<VMChatLoadingInfoViewCtrl> VMChatLoadingInfoViewCtrl::loadFromInterfaceFile()
{
    return loadingInfoLoader() ? loadingInfoLoader()() : init();
}

void VMChatLoadingInfoViewCtrl::setLoader(Loader made)
{
    loadingInfoLoader() = std::move(made);
}

void VMChatLoadingInfoViewCtrl::loadView()
{
    auto root = ui::View::create(ui::Rect(ui::Point(), kViewSize));
    m_imageView = ui::ImageView::create(loadingInfoPictureFrame());
    m_infoField = ui::TextField::labelWithString("");
    m_infoField->setFont(ui::Font::systemFontOfSize(13));
    m_retryButton = ui::Button::create(ui::Rect(0, 0, 60, 20));
    m_retryButton->setBordered(false);
    root->addSubview(m_imageView);
    root->addSubview(m_infoField);
    root->addSubview(m_retryButton);
    // The root must be set before awakeFromNib(), which reads it back through view().
    setView(root);
    ui::bindAction(m_retryButton, self<VMChatLoadingInfoViewCtrl>(), &VMChatLoadingInfoViewCtrl::retry, "retry:");
    awakeFromNib();
}

void VMChatLoadingInfoViewCtrl::awakeFromNib()
{
    ui::ViewRef root = view();
    root->setWantsLayer(true);
    root->layer()->backgroundColor = ui::Color::colorWithCalibratedWhite(1, 0.5);
    root->layer()->cornerRadius = 10;
    m_imageView->setImage(VPBundleHelper::getImageByName("ic_contents"));
    ui::TextAttributes title;
    title.font = ui::Font::systemFontOfSize(15);
    title.foregroundColor = ui::Color::colorWithCalibratedRed(45.0 / 255, 140.0 / 255, 1, 1);
    m_retryButton->setAttributedTitle(ui::AttributedString(VPBundleHelper::localizedString("Retry?"), title));
    m_retryButton->sizeToFit();
    // Applies a type that was set before the subviews existed.
    setType(m_type);
}

void VMChatLoadingInfoViewCtrl::setType(int64_t type)
{
    m_type = type;
    // The type is stored even when this returns. Without subviews it is shown later by
    // awakeFromNib(), and a type out of range leaves the panel as it was.
    if (!m_infoField || type < kLoading || type > kNoContent)
        return;
    // Indexed by type, so the order of the texts must follow the type constants.
    static constexpr const char* kMessages[] = { "Loading...", "Loading error,", "No content." };
    m_infoField->setStringValue(VPBundleHelper::localizedString(kMessages[type]));
    // The layout below reads the label's size, so it has to be fitted to the new text first.
    m_infoField->sizeToFit();
    m_imageView->setHidden(type != kLoading);
    m_retryButton->setHidden(type != kLoadingError);
    const ui::Size area = view()->frame().size;
    const ui::Size message = m_infoField->frame().size;
    if (type == kLoading) {
        m_infoField->setFrameOrigin({ (area.width - message.width) / 2, m_imageView->frame().origin.y - 15 });
    } else if (type == kLoadingError) {
        const ui::Size button = m_retryButton->frame().size;
        // Centres message and button as a pair. In an area 200 wide, a message of 80 and a button
        // of 40 give x = 40, and the button starts at 122, after a gap of 2.
        const double x = (area.width - message.width - button.width) / 2;
        m_infoField->setFrameOrigin({ x, (area.height - message.height) / 2 + 10 });
        m_retryButton->setFrameOrigin({ x + message.width + 2, (area.height - button.height) / 2 + 10 });
    } else {
        m_infoField->setFrameOrigin({ (area.width - message.width) / 2, (area.height - message.height) / 2 + 10 });
    }
}

void VMChatLoadingInfoViewCtrl::retry()
{
    // With no delegate, or one that does not implement the interface, the cast gives null and the
    // click is dropped.
    if (auto* owner = dynamic_cast<VMChatLoadingInfoViewCtrlDelegate*>(delegate().get()))
        owner->onRetryOperation(*this);
}
