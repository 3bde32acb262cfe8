#pragma once

class QWidget;

namespace ui {

// Centres a window on its screen's available area, title bar and frame
// included. The desktop adds the frame only when it first shows the window, so
// the window is centred by its client size first and once more, by its whole
// frame, when that frame is known.
void CentreOnScreen(QWidget* window);

}  // namespace ui
