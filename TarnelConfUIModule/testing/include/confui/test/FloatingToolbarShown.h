#pragma once

// What the floating toolbar of a share shows, read by tests outside the
// sharing folder.

namespace confui::test {

// Whether the floating toolbar shows its Broadcast button (false without a
// floating toolbar).
bool floatingToolbarBroadcastShows();

} // namespace confui::test
