// A window's first moments on the screen (window_exposure.cpp): the picture
// the window system shows the moment it maps a window, and whether the window
// system has exposed it. Only src/ui/ includes this.
#pragma once

class QEvent;
class QObject;

namespace ui::detail {

// Called by the layer's event filter for every show and hide. A top-level
// window that the program shows (ours, a message box, a file dialog) is drawn
// whole before the window system maps it and, on X11, that drawing becomes
// its background, so that its first frame on the screen is its content
// rather than black; from then on its exposure is watched.
void NoteShowOrHide(QObject* watched, QEvent* event);
// Ends what test mode set for exposures (ResetForTest).
void ResetExposureForTest();

}  // namespace ui::detail
