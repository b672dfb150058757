// File names chosen by the user in a save requester.
#pragma once

#include <string>
#include <string_view>

// `path` with the extension `extension` (given without its dot, "qzm",
// "html"). Only the name part, after the last "/", counts (a dot in a folder's
// name is not an extension): a name whose extension, compared in lower case, is already
// `extension` stays as it is; a name with another extension has it replaced,
// with its dot; a name without one gets a dot and `extension` added.
std::string WithExtension(std::string_view path, std::string_view extension);
