#include "messaging/ChatIMOpenPanel.h"

#include "ui/Button.h"

void ChatIMOpenPanel::enableOKButton(ui::OpenPanel& panel, bool flag)
{
    if (ui::ButtonRef button = panel.okButton())
        button->setEnabled(flag);
}
