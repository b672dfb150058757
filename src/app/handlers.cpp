#include "app/handlers.h"

#include "app/convert_window.h"
#include "app/hooks.h"
#include "app/library_commands.h"
#include "app/main_window_handlers.h"

namespace app {

void RegisterAppHandlers()
{
    // One line a module; each registers its own numbers.
    RegisterMainWindowHandlers();
    RegisterLibraryCommandHandlers();
    RegisterConvertAndRenameHandlers();
    RegisterHookHandlers();
}

}  // namespace app
