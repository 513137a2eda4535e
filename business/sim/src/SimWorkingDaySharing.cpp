/*
 * Switches on the share component's answers to sending for the working day.
 */
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimShare.h"
#include "sim/SimWorkingDay.h"

namespace sim {

void SimWorkingDay::seedSharing(SimBusinessLayer& business) { business.confApp().share().setAnswersSending(true); }

} // namespace sim
