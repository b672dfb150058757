#include "app/startup_handover.h"

#include "app/hooks.h"

namespace app {

// The drafts belong to the editors; without them there is nothing to offer.
void OfferUnfinishedDrafts() { RunHook(gOfferUnfinishedDrafts); }

}  // namespace app
