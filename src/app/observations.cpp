#include "app/observations.h"

#include "ui/language.h"
#include "ui/requesters.h"

namespace app {

namespace {

constexpr int ObservationsText = 144;  // "The following observations has occured:"

}  // namespace

std::string ObservationsMessage(const std::string& observations)
{
    return ui::Text(ObservationsText) + "\n" + observations;
}

void ShowObservations(const std::string& observations)
{
    if (observations.empty()) return;
    ui::AskMessage(WarningTitle, ObservationsMessage(observations), ui::MessageButtons::Ok);
}

}  // namespace app
