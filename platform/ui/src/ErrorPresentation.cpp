/*
 * Shows an error as a warning alert with a single OK button and returns the modal response once
 * the alert has been closed.
 */
#include "ui/ErrorPresentation.h"

#include "ui/Alert.h"

namespace ui {

ModalResponse presentError(const base::Error& error)
{
    auto alert = Alert::create();
    alert->setAlertStyle(AlertStyle::Warning);
    alert->setMessageText(error.localizedDescription());
    alert->setInformativeText(error.localizedRecoverySuggestion());
    alert->addButtonWithTitle("OK");
    return alert->runModal();
}

} // namespace ui
