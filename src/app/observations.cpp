/*
 * Builds the observations text from the translated heading and the given observations, and shows
 * it in a box with one Ok button unless there are none.
 */
#include "app/observations.h"

#include "app/language_texts.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/requesters.h"

namespace app {

std::string ObservationsMessage(const std::string& observations)
{
    return ui::Text(Txt::Observations) + "\n" + observations;
}

void ShowObservations(const std::string& observations)
{
    if (observations.empty()) return;
    ui::AskMessage(ui::ObsTitle, ObservationsMessage(observations), ui::MessageButtons::Ok);
}

}  // namespace app
