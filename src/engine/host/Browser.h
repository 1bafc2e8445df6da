#pragma once

#include <string>

namespace Browser {

/// Hands an address to the desktop's opener as its one argument, with no shell in between. An address that the opener
/// could take for an option, or that holds a control character, is refused. False when no opener could be started.
bool Open(const std::string& a_url);

}  // namespace Browser
