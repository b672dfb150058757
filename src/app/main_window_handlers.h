// The handlers of the main window's own controls: the study list here, the
// search field and its clear button in study_search.h.
#pragma once

namespace app {

// Registers the handlers of this file in the dispatch tables.
void RegisterMainWindowHandlers();

// StudyList (2): a right click shows the popup menu chosen by the number of
// selected rows; the start of a drag drags the selected study files out.
void UseStudyList();

}  // namespace app
