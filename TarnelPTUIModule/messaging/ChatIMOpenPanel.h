#pragma once

#include "ui/OpenPanel.h"

// What the chat windows add to the platform's open panel: they enable its
// OK button only while the user's selection is one they can take.
class ChatIMOpenPanel {
public:
    static void enableOKButton(ui::OpenPanel& panel, bool flag);
};
