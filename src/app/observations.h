// The program's warning box and the box that lists the observations of a
// batch check (an import, a copy, a conversion, an editor's check).
#pragma once

#include <string>

namespace app {

// The message of the observations box: "The following observations has
// occured:", a line feed, then the observations (each beginning with its own
// line feed).
std::string ObservationsMessage(const std::string& observations);

// Shows the observations box titled "OBS!"; nothing when there are no observations.
void ShowObservations(const std::string& observations);

}  // namespace app
