#pragma once

class VMClosedCaptionMgr;

// What a caption control does for a user who does not pick the typist: one
// who cannot type switches caption viewing over; then the caption window
// closes when it (or the viewer) shows, else opens, except for a viewer who
// has just switched viewing off. The meeting toolbar's caption button, the
// status-bar menu and the floating toolbar's More menu share it.
void toggleClosedCaptionWindow(VMClosedCaptionMgr& captions);
