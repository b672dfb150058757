/*
 * Defines the three run hooks; each stays empty until RegisterRunWindows sets it.
 */
#include "studying/run_hooks.h"

namespace studying {

ShowScoreHook gShowScoreWindow;
ShowOverviewHook gShowOverview;
ShowAnswerStatusHook gShowAnswerStatus;

}  // namespace studying
