// EditorMenu, the same in every editor: choosing, removing and viewing the
// picture of what is being composed, and "Save study", which writes the
// unfinished study as a draft offered again at the next start.
#pragma once

#include <cstdint>

namespace editor {

// Whether a picture of this size can be attached: both sides below 8000 pixels.
bool PictureSizeAccepted(int64_t width, int64_t height);

// "Upload image" and "Change image": a picture file chosen in the requester
// becomes the picture being composed. It is decoded once, here, and the
// editor holds the picture under the file's path for "View image" and for
// writing the study. A file that is no picture changes nothing; one too large
// is refused with a message, as its header tells, before it is decoded. The
// busy cursor shows while the file is read and decoded.
void ChooseImage(bool change);
// "Remove image".
void RemoveImage();
// "View image": the picture held in ImageWindow over the disabled editor
// until Close or Escape.
void ViewImage();
// "Save study": the study as Finish would build it, unchecked, written as the
// draft; the editor stays open and unchanged. A draft that cannot be written
// leaves the last one in place, after a message.
void SaveDraft();

// The menu's handlers on the editor window `window`, "Save study" by `save`.
void RegisterEditorMenu(int window, void (*save)() = SaveDraft);

}  // namespace editor
