#pragma once

#include <memory>

#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

class VMEditCountriesWindowController;
class VPMeetingItemAdapter;

// The audio choices of a meeting's options, as the schedule window and the
// personal meeting ID window both show them: Telephone Only, VoIP Only, Both
// and 3rd Party Audio (their tags are the audio types), the 3rd-party
// description, the dial-in countries row and its summary. It holds the rules
// both windows share; each window keeps its own defaults and layout moves.
class MeetingAudioGroup {
public:
    enum AudioType { kAudioTelephony = 0, kAudioVoip = 1, kAudioBoth = 2, kAudio3rdParty = 3 };
    static constexpr double kButtonsLeft = 16;
    static constexpr double kButtonsRight = 448;
    static constexpr double kSecondColumn = 224;
    static constexpr double kRowStep = 24;
    static constexpr double kFirstRowFromTop = 40;
    static constexpr double kBoxBaseHeight = 58;
    static constexpr double kCountriesRowHeight = 24;
    static constexpr double k3rdPartyTextHeight = 70;
    static constexpr size_t kCountriesSummaryMaxLength = 50;

    struct Parts {
        ui::BoxRef box;
        ui::ButtonRef telephony;
        ui::ButtonRef voip;
        ui::ButtonRef both;
        ui::ButtonRef thirdParty;
        ui::ScrollViewRef thirdPartyScrollView;
        ui::TextViewRef thirdPartyTextView;
        ui::TextFieldRef countriesSummary;
        ui::ButtonRef editCountries;
    };

    // `telephonyToVoipGap`: the room after Telephone Only when VoIP Only follows it.
    MeetingAudioGroup(Parts parts, double telephonyToVoipGap);

    const Parts& parts() const { return m_parts; }

    // The buttons' tags and titles, and the countries button's title.
    void setUpButtons() const;
    // The type of the button that is on; -1 when none is.
    int chosenType() const;
    // That button on, the others off, the 3rd-party text shown for type 3 only.
    void setType(int type) const;
    // With none of VoIP, telephone and 3rd party chosen on an account that
    // disallows "Both", the first visible of 3rd party, telephone and VoIP.
    void updateBothButtonStateByDisable() const;
    // Telephone and Both hidden on an account without dial-in that has a
    // 3rd-party service (VoIP then chosen unless VoIP or 3rd party is);
    // otherwise Both hidden when the account disallows it. Answers the type
    // chosen afterwards.
    int applyAccountVisibility(int type) const;
    // The audio type a meeting item stands for, as this account may offer it.
    int typeOfMeetingItem(const VPMeetingItemAdapter& item) const;
    // The flags of the chosen type; nothing when no button is on.
    void write(VPMeetingItemAdapter& item) const;
    // The countries row shows for telephone and Both.
    void showCountriesOption(int type) const;
    // The visible buttons laid out in one row, or in two columns once a row
    // would pass x = 448, the countries row one row below the last; answers
    // the number of rows added to the first.
    int placeButtons() const;
    // 58 plus the added rows, plus the countries row or the 3rd-party text.
    double requiredBoxHeight(int addedLines) const;
    // The box fitted to `height`, keeping its top and its group there; answers
    // how much it grew.
    double fitBox(double height) const;
    // Whether 3rd party is chosen with a blank description.
    bool thirdPartyTextMissing() const;
    // The summary of the sheet's chosen countries; nothing when none is chosen.
    void updateCountriesSummary(const VMEditCountriesWindowController* sheet) const;

private:
    Parts m_parts;
    double m_telephonyToVoipGap;
};
