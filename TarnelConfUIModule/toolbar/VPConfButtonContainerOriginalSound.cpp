// The strip's original-sound control: a switch and a menu of microphones that
// always use original sound.
#include "toolbar/VPConfButtonContainer.h"

#include <vector>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/topbar/VMSegmentItem.h"
#include "toolbar/topbar/VMSegmentView.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace {

// Offers original sound as a two-part segment: one half switches it on or off, the other opens a
// list of microphones. The strip keeps no copy of the setting; each click reads the audio API,
// writes the change back and then calls updateOriginalSoundButton to redraw from the API. The
// audio manager decides whether the segment is visible at all. The microphone menu is built anew
// for each click, so it shows the devices and the choice of that moment.
constexpr long kOriginalSoundSwitchTag = 1017;
constexpr long kOriginalSoundMenuTag = 1018;

// Gives both halves the same height and background colours; the caller adds the title or image and
// the action.
std::shared_ptr<VMSegmentItem> makeOriginalSoundItem(long tag, double width)
{
    auto item = VMSegmentItem::create(ui::Rect(0, 0, width, 27));
    item->setTag(tag);
    item->setNormalBackgroundColor(VMColor::colorWithRGBString("39394D99"));
    item->setHoverBackgroundColor(ui::Color::colorWithCalibratedWhite(0.4, 1));
    item->setPressBackgoundColor(ui::Color::colorWithCalibratedWhite(68.0 / 255.0, 1));
    return item;
}

// The title names what a click will do, not the present state: while the sound is on it offers to
// turn it off.
const char* originalSoundTitle(bool on) { return on ? "LN_TurnOff_OriginalSound_30742" : "LN_TurnOn_OriginalSound_30742"; }

} // namespace

std::shared_ptr<VMSegmentView> VPConfButtonContainer::originalSoundView()
{
    return std::dynamic_pointer_cast<VMSegmentView>(viewWithTag(kOriginalSoundTag));
}

void VPConfButtonContainer::addOriginalSoundView()
{
    // 60 is the sum of the starting widths of the two halves, 45 for the switch and 15 for the
    // menu.
    auto segment = VMSegmentView::create(ui::Rect(0, 0, 60, 27));
    segment->setTag(kOriginalSoundTag);
    auto owner = self<VPConfButtonContainer>();
    auto onOff = makeOriginalSoundItem(kOriginalSoundSwitchTag, 45);
    onOff->setNormalTitleColor(ui::Color::whiteColor());
    // Shown while the switch is selected, which updateOriginalSoundButton ties to original sound
    // being on.
    onOff->setSelectBackgroundColor(ui::Color::colorWithCalibratedRed(45 / 255.0, 140 / 255.0, 1.0, 1));
    // Starts with the wording for "off"; updateOriginalSoundButton sets the real one as soon as
    // the API can be asked.
    onOff->setTitle(VPBundleHelper::localizedString(originalSoundTitle(false)));
    onOff->widthToFit();
    ui::bindAction(onOff, owner, &VPConfButtonContainer::onOriginalSoundButtonClicked, "onOriginalSoundButtonClicked:");
    auto menu = makeOriginalSoundItem(kOriginalSoundMenuTag, 15);
    menu->setNormalImage(imageWithIndentifier("1006", ui::Color::whiteColor(), ui::Size(7, 7)));
    menu->setImagePosition(ui::ImagePosition::ImageOnly);
    ui::bindAction(menu, owner, &VPConfButtonContainer::onOriginalSoundMenuClicked, "onOriginalSoundMenuClicked:");
    segment->addItem(onOff);
    segment->addItem(menu);
    // Added hidden, so showOriginalSoundButton sees a change to make and lays the strip out, while
    // hideOriginalSoundButton can return at once.
    segment->setHidden(true);
    addSubview(segment);
}

void VPConfButtonContainer::showOriginalSoundButton()
{
    if (!originalSoundView())
        addOriginalSoundView();
    // Returning here spares a layout pass when the segment is already visible, as this runs on
    // every update.
    if (!originalSoundView()->isHidden())
        return;
    originalSoundView()->setHidden(false);
    relayoutUI();
}

void VPConfButtonContainer::hideOriginalSoundButton()
{
    if (!originalSoundView())
        addOriginalSoundView();
    if (originalSoundView()->isHidden())
        return;
    originalSoundView()->setHidden(true);
    relayoutUI();
}

void VPConfButtonContainer::updateOriginalSoundButton(bool relayout)
{
    auto audio = managers::audioMgr();
    if (audio && audio->shouldShowOriginalSoundControl())
        showOriginalSoundButton();
    else
        hideOriginalSoundButton();
    auto segment = originalSoundView();
    IQorAudioAPI* api = VMConfHelper::getAudioApi();
    // Done even while the segment is hidden, so its title and colour are right when it appears.
    if (segment && api) {
        const bool on = api->IsOriginalSoundOn();
        segment->changeTitle(VPBundleHelper::localizedString(originalSoundTitle(on)), kOriginalSoundSwitchTag);
        segment->changeSelectStatus(on, kOriginalSoundSwitchTag);
    }
    // The show and hide calls lay out only when visibility changes. A title that changes on a
    // segment already visible needs this extra pass, which is why the click handlers pass true.
    if (relayout)
        relayoutUI();
}

void VPConfButtonContainer::onOriginalSoundButtonClicked()
{
    IQorAudioAPI* api = VMConfHelper::getAudioApi();
    if (!api)
        return;
    // The new value is the opposite of what the API reports now, not of what the button shows, so
    // a stale button cannot send the wrong value.
    const bool on = !api->IsOriginalSoundOn();
    api->SetOriginalSoundOn(on);
    updateOriginalSoundButton(true);
    VMSpeecher::speakString(VPBundleHelper::localizedString(originalSoundTitle(on)));
}

void VPConfButtonContainer::onOriginalSoundMenuClicked(const ui::Button& sender)
{
    ui::MenuRef menu = getOriginalSoundMenu();
    if (!menu)
        return;
    // A click on the segment opens the menu at the item: bounds at (0, 0) with height 27 give the
    // point (0, 35). With another kind of sender the menu opens at the mouse.
    if (dynamic_cast<const VMSegmentItem*>(&sender)) {
        const ui::Rect bounds = sender.bounds();
        menu->popUpMenuPositioningItem(nullptr, ui::Point(bounds.origin.x, bounds.origin.y + bounds.size.height + 8), &sender);
    } else {
        menu->popUpMenuPositioningItem(nullptr, ui::Event::mouseLocation(), nullptr);
    }
}

ui::MenuRef VPConfButtonContainer::getOriginalSoundMenu()
{
    IQorAudioAPI* api = VMConfHelper::getAudioApi();
    std::vector<QorDeviceInfo_s> mics;
    // A missing API, a negative result and an empty list all give no menu, and the click handler
    // then opens nothing.
    if (!api || api->GetMicList(mics) < 0 || mics.empty())
        return nullptr;
    auto menu = ui::Menu::create();
    auto heading = ui::MenuItem::create(VPBundleHelper::localizedString("Select a microphone to always use original sound"));
    // Disabled, so it serves as a heading and cannot be chosen.
    heading->setEnabled(false);
    menu->addItem(heading);
    auto audio = managers::audioMgr();
    // Weak, so that the menu's items do not keep the strip alive.
    std::weak_ptr<VPConfButtonContainer> weak = self<VPConfButtonContainer>();
    for (const QorDeviceInfo_s& mic : mics) {
        const std::string id = mic.deviceId.c_str();
        auto item = ui::MenuItem::create(mic.deviceName.c_str(), [weak](ui::MenuItem& chosen) {
            if (auto strip = weak.lock())
                strip->onOriginalSoundMenuAction(chosen);
        }, "onOriginalSoundMenuAction:");
        // The item carries the device id because names may repeat; the action works from this id
        // and not from the title.
        item->setRepresentedObject(base::Value(id));
        item->setIndentationLevel(1);
        if (audio && audio->doesMicAlwaysUseOriginalSoundWithDeviceId(id))
            item->setState(ui::ControlState::On);
        menu->addItem(item);
    }
    return menu;
}

void VPConfButtonContainer::onOriginalSoundMenuAction(const ui::MenuItem& item)
{
    // An empty id is refused here because below it is the value that stands for no chosen
    // microphone.
    const std::string* represented = item.representedObject().string();
    if (!represented || represented->empty())
        return;
    IQorAudioAPI* api = VMConfHelper::getAudioApi();
    if (!api)
        return;
    const std::string chosen = *represented;
    const std::string current = api->GetOriginalSoundMicId().c_str();
    // Choosing the current microphone again undoes the choice. With "mic1" current, picking "mic1"
    // sends an empty id, while picking "mic2" sends "mic2".
    const std::string newId = chosen == current ? std::string() : chosen;
    if (VPConfHelper* helper = VPConfHelper::sharedConfHelper())
        helper->writeMonitorLog("VelaUI", "[VPConfButtonContainer onOriginalSoundMenuAction], deviceId:" + newId);
    api->SetOriginalSoundMicId(Qor::CStringT<char>(newId));
    updateOriginalSoundButton(true);
}
