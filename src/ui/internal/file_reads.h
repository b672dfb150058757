// What the layer's readers of files share. Only src/ui/ includes this.
#pragma once

#include <cstdint>

namespace ui::detail {

// Adds `bytes` read from files to what FileBytesRead() tells (filesystem.cpp).
void CountFileBytesRead(std::uint64_t bytes);

}  // namespace ui::detail
