#pragma once

#include <string>

#include "ui/View.h"

class VMEditPMIWindowController;
struct PMIWindowOutlets;

// The geometry of the personal meeting ID window: the audio rows and box,
// the meeting options stacked for the short or the advanced form, the
// scrolled content as tall as the screen allows, the window fitted to each
// tab with its top edge kept, and the failure page grown for its text.
// Points, origin at the bottom left, y up.
class PMIFormLayout {
public:
    static constexpr double kTelephonyToVoipGap = 21;
    static constexpr double kAudioBoxRemovedHeight = 69;
    static constexpr double kRowHeight = 24;
    static constexpr double kBaseHeight = 44;
    static constexpr double kJoinBeforeHostBaseHeight = 68;
    static constexpr double kDomainsTextHeight = 30;
    static constexpr double kBottomMargin = 10;
    static constexpr double kHiddenY = -200;
    static constexpr double kScreenMargin = 60;
    static constexpr double kSaveRightMargin = 9;
    static constexpr double kSaveToCloseGap = 1;
    static constexpr double kChangeIDRightMargin = 50;
    static constexpr double kFailedTextStandardHeight = 43;
    static constexpr double kFailedPageStandardHeight = 151;

    explicit PMIFormLayout(VMEditPMIWindowController& window);

    // The fixed placements, fonts and colours, once the layout is loaded.
    void setUp();
    void refreshAdvanceOptionsButton();
    void placeAudioButtons();
    void adjustAudioOptionsBox();
    void removeAudioBox();
    double requiredMeetingBoxHeight() const;
    void rearrangeMeetingOptionsSubItems();
    void adjustMeetingOptionBoxForRearrangeSubItems();
    void adjustMainBox();
    double allowedMaxMainBoxHeight() const;
    void updateScrollView();
    void scrollToBeginning();
    void scrollToMeetingOptions();
    void clickAdvanceOptionsButton();
    void updateTabSize();
    void switchTabViewName(const std::string& identifier);
    void resizeUpdateInfoFailedInfo();
    // The ID sized to its text and centred in its box.
    void centreMeetingID();

private:
    const PMIWindowOutlets& outlets() const;
    double contentHeight() const;
    double visibleHeight() const;
    void stackAdvancedItems();
    void stackShortItems();
    void placeAlternateHostField(double top);
    void placeSaveAndClose();
    void setUpLinkButton(const ui::ViewRef& view);
    void setUpColours();
    // Grows the box by `by` keeping its top.
    static void growKeepingTop(const ui::ViewRef& view, double by);

    VMEditPMIWindowController& m_window;
};
