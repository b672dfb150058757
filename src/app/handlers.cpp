#include "app/handlers.h"

#include "app/library_commands.h"
#include "app/main_window_handlers.h"

namespace app {

void RegisterAllHandlers()
{
    // One line a module; each registers its own numbers.
    RegisterMainWindowHandlers();
    RegisterLibraryCommandHandlers();
}

}  // namespace app
