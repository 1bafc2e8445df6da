#pragma once

#include <string>

/// Opens a web address, or a page among the assets ("pages/terms.html"), in the user's browser. An empty link does
/// nothing.
void OpenLink(const std::string& a_link);
