#pragma once

// The centred tips the meeting toolbar's real tips manager shows or queues,
// read the way the user sees them.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/MeetingManagers.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/TextField.h"

namespace confui::test {

// One centred tip: its text, font name and size.
struct CentredTip {
    std::string text;
    std::string font;
    double size { 0 };
    bool operator==(const CentredTip&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const CentredTip& tip)
{
    return out << '"' << tip.text << "\" " << tip.font << ' ' << tip.size;
}

// Every centred tip on screen or queued, oldest first.
inline std::vector<CentredTip> centredTips()
{
    std::vector<CentredTip> shown;
    auto manager = managers::tipsMgr();
    if (!manager)
        return shown;
    for (const auto& running : manager->runningTipWindowArray()) {
        auto field = running->textField();
        auto font = field ? field->font() : nullptr;
        shown.push_back({ field ? field->stringValue() : "", font ? font->fontName() : "", font ? font->pointSize() : 0 });
    }
    for (const auto& queued : manager->newTipWindowArray())
        shown.push_back({ queued.message, queued.font ? queued.font->fontName() : "", queued.font ? queued.font->pointSize() : 0 });
    return shown;
}

inline std::vector<std::string> centredTipTexts()
{
    std::vector<std::string> texts;
    for (const CentredTip& tip : centredTips())
        texts.push_back(tip.text);
    return texts;
}

// Withdraws every centred tip, so that the next step starts with none.
inline void clearCentredTips()
{
    if (auto manager = managers::tipsMgr())
        for (const std::string& text : centredTipTexts())
            manager->closeTipWithString(text);
}

} // namespace confui::test
