// The collect window: the user picks questions of several studies, narrows
// them by the type of the new study, by study and by search words, orders
// them, and collects them into a new study.
#pragma once

#include "app/window_numbers.h"
#include "collect/collect_model.h"
#include "collect/source_rows.h"

#include <vector>

namespace collect {

// Controls of the collect window.
inline constexpr int CollectNameField = 230;
inline constexpr int CollectTypeCombo = 231;
inline constexpr int SourceStudyCombo = 232;
inline constexpr int CollectSearchField = 233;
inline constexpr int CollectClearSearchButton = 234;
inline constexpr int SourceQuestionList = 235;
inline constexpr int CollectAddLabel = 236;  // also Return on the window: add the selected questions
inline constexpr int CollectedList = 237;
inline constexpr int CollectUpButton = 238;
inline constexpr int CollectDownButton = 239;
inline constexpr int CollectRemoveLabel = 240;  // also Ctrl+Delete on the window: remove the selected rows
inline constexpr int CollectCancelButton = 241;
inline constexpr int CollectButton = 242;

// Puts the collect window's handlers into the main loop's table and sets the
// shell's hook of the Collect picture and menu entry.
void RegisterCollectHandlers();

// The Collect picture (left click) and menu entry: resets the main search,
// refreshes the library and, when it holds a study, opens the window over the
// disabled main window and reads every study that the access check admits.
void OpenCollectWindow();

// Refills the source question list for the target and the study chosen.
void FillSourceQuestionList();

// The studies read when the window opened (empty while it is closed).
const CollectModel& OpenedCollectModel();

// The records of the rows of SourceQuestionList or CollectedList, from the top.
std::vector<CollectRecord> ListRecords(int list);

}  // namespace collect
