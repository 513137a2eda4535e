// The share-select window built in code and set up once.
#include "sharing/VPShareSelectWindowController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMSegmentedControl.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "sharing/select/VMShareSelectWindow.h"
#include "sharing/select/VPShareSelectCollectionView.h"
#include "sharing/select/VPShareSelectCollectionViewItem.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/ScrollView.h"
#include "ui/SystemInfo.h"
#include "ui/TextField.h"

namespace {

// Moves to the active space and may sit beside a full-screen window.
constexpr uint32_t kSelectCollectionBehavior = 258;
// Newer frameworks than this make the grid's items through its data source.
constexpr double kDataSourceFrameworkVersion = 1561;
// Coordinates count upwards from the bottom edge. From the top of the 520-point height come the
// title strip from 492, the tabs at 466 to 490, the grid at 60 to 460 and the options at 8 to 52.
// A change to one frame has to leave these bands apart.
const ui::Rect kSelectContentRect(0, 0, 740, 520);
// The title-bar buttons' strip, along the top edge.
const ui::Point kWidgesOrigin(4, 492);
// Centred in the width: 270 + 200 + 270 = 740.
const ui::Rect kTabFrame(270, 466, 200, 24);
// The window's own title, across its top beside the widgets.
const ui::Rect kTitleFrame(80, 494, 580, 20);
// A margin of 10 on both sides, 10 + 720 + 10 = 740. The width also decides how many columns
// reloadGrid counts.
const ui::Rect kGridFrame(10, 60, 720, 400);
const ui::Rect kCheckBoxContainerFrame(10, 8, 480, 44);
// Lies over the check boxes' area on purpose, since updateUI shows either this text or the boxes.
const ui::Rect kDisableTextFrame(10, 20, 480, 20);
// Ends at 620 + 110 = 730, in line with the right edge of the grid.
const ui::Rect kShareButtonFrame(620, 14, 110, 32);

} // namespace

void VPShareSelectWindowController::loadWindow()
{
    // The content is built before the window is handed over, because windowDidLoad and its set-up
    // steps use the controls without creating them.
    auto window = VMShareSelectWindow::create(kSelectContentRect);
    buildContent(*window);
    setWindow(window);
}

// The views of the window, placed in code: the title-bar widgets, the tab
// control, the grid in its scroll view, the two check boxes (or the text
// shown in their place) and the Share button.
void VPShareSelectWindowController::buildContent(VMShareSelectWindow& window)
{
    auto content = window.contentView();
    // The borderless window's face: white with rounded corners (the window
    // itself is clear), and its title where a title bar would show it.
    content->setWantsLayer(true);
    // The layer is available only once the view has been asked to be layer-backed, so
    // setWantsLayer has to stay ahead of these two lines.
    content->layer()->backgroundColor = ui::Color::whiteColor();
    content->layer()->cornerRadius = 6;
    m_titleLabel = ui::TextField::labelWithString(
        VPBundleHelper::localizedString("Select a window or an application that you want to share"));
    m_titleLabel->setFrame(kTitleFrame);
    m_titleLabel->setAlignment(ui::TextAlignment::Center);
    // The title stretches with the window and keeps its distance from the top edge, as the
    // flexible margin is the one below it.
    m_titleLabel->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    content->addSubview(m_titleLabel);
    auto widges = VMWindowWidges::create(kWidgesOrigin);
    // The window is given the widgets as well as the content view. windowDidLoad later asks the
    // window, not the view, for its Close button.
    window.setWidges(widges);
    content->addSubview(widges);
    m_selectTypeButton = VMSegmentedControl::create(kTabFrame);
    m_selectTypeButton->setSegmentCount(2);
    content->addSubview(m_selectTypeButton);
    // The origin is 0, 0 because the grid lies in its scroll view's own coordinates. The height is
    // only a start, as reloadGrid sets it from the number of rows.
    m_collectionView = VPShareSelectCollectionView::create(ui::Rect(0, 0, kGridFrame.size.width, kGridFrame.size.height));
    auto scroll = ui::ScrollView::create(kGridFrame);
    scroll->setHasVerticalScroller(true);
    scroll->setDocumentView(m_collectionView);
    content->addSubview(scroll);
    m_checkBoxContainer = ui::View::create(kCheckBoxContainerFrame);
    m_audioShareCheckBox = ui::Button::checkboxWithTitle("");
    // In the 44-point container the sound box takes 24 to 42 and the video box 0 to 18, which
    // leaves 6 points between them. Their titles stay empty until setUpTexts.
    m_audioShareCheckBox->setFrame(ui::Rect(0, 24, kCheckBoxContainerFrame.size.width, 18));
    m_videoShareCheckBox = ui::Button::checkboxWithTitle("");
    m_videoShareCheckBox->setFrame(ui::Rect(0, 0, kCheckBoxContainerFrame.size.width, 18));
    m_checkBoxContainer->addSubview(m_audioShareCheckBox);
    m_checkBoxContainer->addSubview(m_videoShareCheckBox);
    content->addSubview(m_checkBoxContainer);
    m_disableVideoShareTextField = ui::TextField::labelWithString("");
    m_disableVideoShareTextField->setFrame(kDisableTextFrame);
    // Hidden until updateUI finds that several people may share at once.
    m_disableVideoShareTextField->setHidden(true);
    content->addSubview(m_disableVideoShareTextField);
    m_screenShareButton = ui::Button::buttonWithTitle("");
    m_screenShareButton->setFrame(kShareButtonFrame);
    content->addSubview(m_screenShareButton);
}

void VPShareSelectWindowController::windowDidLoad()
{
    auto window = shareSelectWindow();
    if (!window)
        return;
    // The controls get their texts and actions before the grid is filled. The selection observer
    // is added last, so the first reload of the grid does not reach selectionChanged.
    setUpWindow(*window);
    setUpTabControl();
    setUpTexts();
    // The button runs the controller's own handler, which decides between leaving the meeting and
    // just closing the window.
    if (auto close = window->standardWindowButton(ui::WindowButton::Close))
        ui::bindAction(close, self<VPShareSelectWindowController>(), &VPShareSelectWindowController::onStandardCloseButtonClicked,
                       "onStandardCloseButtonClicked:");
    setUpGrid();
    addSelectionObservers();
}

void VPShareSelectWindowController::setUpWindow(VMShareSelectWindow& window)
{
    window.setCollectionBehavior(kSelectCollectionBehavior);
    window.setLevel(VMUtil::getFloatingWindowLevel());
    // The window must be clear and not opaque, or its square corners would show behind the rounded
    // white content layer.
    window.setBackgroundColor(ui::Color::clearColor());
    window.setOpaque(false);
    // There is no ordinary title bar to drag, so the background serves as the handle.
    window.setMovableByWindowBackground(true);
    // Keeps the window on screen while the user switches to another application, for instance to
    // look for the window to share.
    window.setHidesOnDeactivate(false);
    window.setHasShadow(true);
    window.setAutorecalculatesKeyViewLoop(true);
    window.setTitle(VPBundleHelper::localizedString("Select a window or an application that you want to share"));
    // Makes windowShouldClose and windowWillClose reach this controller. The latter resets the
    // kind and cancels pending captures.
    window.setDelegate(std::static_pointer_cast<ui::WindowDelegate>(self<VPShareSelectWindowController>()));
}

void VPShareSelectWindowController::setUpTabControl()
{
    if (!m_selectTypeButton)
        return;
    m_selectTypeButton->setLabel(VPBundleHelper::localizedString("LN_Share_Basic_Type_21795"), 0);
    m_selectTypeButton->setLabel(VPBundleHelper::localizedString("LN_Share_Advance_Type_21795"), 1);
    // Segment 1 is the advanced list, the same reading as in selectTypeButtonClick. The two must
    // agree, or the first click would be compared with the wrong state.
    m_selectTypeButton->setSelectedSegment(m_shareAdvacedType ? 1 : 0);
    ui::bindAction(m_selectTypeButton, self<VPShareSelectWindowController>(), &VPShareSelectWindowController::selectTypeButtonClick,
                   "selectTypeButtonClick:");
    m_selectTypeButton->relayout();
    // The divisors are floating point, giving about 0.18 and 0.55. With integer division both
    // parts would become 0.
    if (!VMProductBuildMgr::isBuildForVelaUs())
        m_selectTypeButton->setForegroundColor(ui::Color::colorWithDeviceRed(46 / 255.0, 140 / 255.0, 1, 1));
}

void VPShareSelectWindowController::setUpTexts()
{
    m_disableVideoShareTextField->setStringValue(
        VPBundleHelper::localizedString("Options are not available when multiple people can share at the same time"));
    // A first title only. updateOKButtonTitle sets it again at each showing and uses another for
    // remote support.
    m_screenShareButton->setTitle(VPBundleHelper::localizedString("LN_Share_21795"));
    m_audioShareCheckBox->setTitle(VPBundleHelper::localizedString("Share computer sound"));
    m_audioShareCheckBox->setToolTip(VPBundleHelper::localizedString(
        "Other participants will be able to hear the audio running on your computer as well as see your shared screen."));
    m_videoShareCheckBox->setTitle(VPBundleHelper::localizedString("Optimize for full-screen video clip"));
    m_videoShareCheckBox->setToolTip(
        VPBundleHelper::localizedString("Optimize the screen sharing for the best full-screen video clip viewing experience."));
    auto me = self<VPShareSelectWindowController>();
    // These three bindings are the ones detachControls undoes, so a control added here needs an
    // entry there too.
    ui::bindAction(m_screenShareButton, me, &VPShareSelectWindowController::onScreenShare, "onScreenShare:");
    ui::bindAction(m_audioShareCheckBox, me, &VPShareSelectWindowController::onAudioShareCheckBoxClicked, "onAudioShareCheckBoxClicked:");
    ui::bindAction(m_videoShareCheckBox, me, &VPShareSelectWindowController::onVideoShareCheckBoxClicked, "onVideoShareCheckBoxClicked:");
}

// Newer systems: the controller is the grid's data source, items are made
// from the registered class and placed by a flow layout. Older systems: the
// grid copies its prototype for each model of its content.
void VPShareSelectWindowController::setUpGrid()
{
    m_collectionView->setWindowController(self<VPShareSelectWindowController>());
    m_collectionView->setSelectable(true);
    // selectedModel looks only at the first selected index, so the rest of the code relies on
    // there being at most one.
    m_collectionView->setAllowsMultipleSelection(false);
    // The comparison is strict: version 1561 itself still uses the prototype, while 1561.1 uses
    // the data source. The mode must be settled before reloadGrid, which branches on it.
    m_dataSourceMode = ui::SystemInfo::shared()->appKitVersionNumber() > kDataSourceFrameworkVersion;
    m_collectionView->setDataSourceMode(m_dataSourceMode);
    if (m_dataSourceMode) {
        m_collectionView->setItemPrototype(nullptr);
        m_collectionView->setDataSource(std::static_pointer_cast<ui::CollectionViewDataSource>(self<VPShareSelectWindowController>()));
        m_collectionView->registerItemMaker(VPShareSelectCollectionViewItem::kIdentifier,
                                            [] { return VPShareSelectCollectionViewItem::create(); });
        // reloadGrid divides the grid's width by kItemWidth and multiplies the rows by
        // kItemHeight. Items of another size here would make its height wrong and cut off or pad
        // the last rows.
        m_collectionView->setCollectionViewLayout({ ui::Size { kItemWidth, kItemHeight }, 0, 0 });
    } else {
        m_collectionView->setItemPrototype(VPShareSelectCollectionViewItem::create());
        // Equal minimum and maximum sizes keep the older grid from stretching its items, so the
        // same row count holds in both modes.
        m_collectionView->setMinItemSize(ui::Size { kItemWidth, kItemHeight });
        m_collectionView->setMaxItemSize(ui::Size { kItemWidth, kItemHeight });
    }
    // With an empty list this gives 0 rows, and the grid simply takes the height of its scroll
    // view.
    reloadGrid();
}

void VPShareSelectWindowController::addSelectionObservers()
{
    // The controller owns the grid and the grid keeps this callback. A strong reference inside it
    // would form a cycle and neither would be freed.
    std::weak_ptr<VPShareSelectWindowController> weak = self<VPShareSelectWindowController>();
    m_collectionView->addSelectionObserver(self<VPShareSelectWindowController>(), [weak](ui::CollectionView&) {
        if (auto controller = weak.lock())
            controller->selectionChanged();
    });
    m_hasAddObserver = true;
}

void VPShareSelectWindowController::removeSelectionObservers()
{
    // The flag pairs one removal with one registration, so a second call, or a call before the
    // window was set up, does nothing.
    if (!m_hasAddObserver || !m_collectionView)
        return;
    m_collectionView->removeSelectionObserver(this);
    m_hasAddObserver = false;
}

void VPShareSelectWindowController::detachControls()
{
    // The list holds its own references to the controls during the loop. A control that was never
    // built is null and is skipped.
    for (const auto& control : { m_screenShareButton, m_audioShareCheckBox, m_videoShareCheckBox })
        if (control) {
            // Without action and target a late click can no longer reach a controller that is
            // being cleaned up.
            control->setAction(nullptr);
            control->setTarget(nullptr);
        }
}
