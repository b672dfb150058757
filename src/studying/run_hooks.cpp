#include "studying/run_hooks.h"

namespace studying {

ShowScoreHook gShowScoreWindow = nullptr;
ShowOverviewHook gShowOverview = nullptr;

}  // namespace studying
