#pragma once

#include "ui/TextField.h"

// A line of text of the join-audio window: not editable or selectable,
// without border or background, centred in its frame.
inline ui::TextFieldRef makeAudioWindowLabel(const ui::Rect& frame)
{
    auto field = ui::TextField::create(frame);
    field->setEditable(false);
    field->setSelectable(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setDrawsBackground(false);
    field->setAlignment(ui::TextAlignment::Center);
    return field;
}
