#pragma once

#include <string>

#include "ui/AttributedString.h"
#include "ui/Font.h"

namespace chat_giphy {

// The text that goes with a GIF message to the messenger: the GIF's ID in
// the system font of size 10.
inline ui::AttributedString giphyIDText(const std::string& giphyID)
{
    constexpr double kGiphyIDFontSize = 10;
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(kGiphyIDFontSize);
    return ui::AttributedString(giphyID, attributes);
}

} // namespace chat_giphy
