// The Document tab: the HTML test sheet of the open study and its preview.
#pragma once

#include "quiz/test_sheet.h"

namespace exporting {

// The choices of the Document tab: the boxes 246 to 255 (a box the window
// lacks counts as cleared), the title and the seven font labels.
quiz::TestSheetSettings SheetSettingsFromWindow();

// DocumentPreviewButton (274): writes "Preview.html" into the program's
// folder and opens it; one that cannot be written is reported and not opened.
void PreviewTestSheet();

// DocumentExportButton (275): checks the title, asks for the path (".html"
// added or put in place of another extension), writes the sheet and its
// pictures with the progress window, then offers to open it. A sheet or
// picture that cannot be written is reported with its path and nothing is
// offered. The window stays open.
void ExportTestSheet();

}  // namespace exporting
