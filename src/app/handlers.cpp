#include "app/handlers.h"

#include "app/main_window_handlers.h"

namespace app {

void RegisterAllHandlers()
{
    // One line a module; each registers its own numbers.
    RegisterMainWindowHandlers();
}

}  // namespace app
