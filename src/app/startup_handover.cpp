// Hand-over steps that are not built yet. Until they are, each does nothing,
// so start-up runs through to the main loop. A step moves to its own file
// when it is built.
#include "app/startup_handover.h"

namespace app {

void OfferUnfinishedDrafts() {}

}  // namespace app
