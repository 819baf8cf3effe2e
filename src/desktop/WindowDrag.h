#pragma once
// Captionless windows are moved by dragging their surface: the window system moves the
// window itself (on X11 and Wayland alike), as it would by a title bar.

class QWidget;

namespace tira::desktop {

// Starts moving the top-level window of `widget` with the pointer; call on a left-button
// press on the window's own surface. False when the platform cannot (offscreen).
bool startWindowDrag(QWidget* widget);

} // namespace tira::desktop
