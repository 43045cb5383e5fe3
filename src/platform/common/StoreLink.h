// Store links: the game links to store pages as market:// addresses. Where the system has no store
// handler (a desktop), the same page opens on the store's web site instead.
#pragma once

#include <string>

/// The web page for a market:// link on the store's web site `webHost` ("https://play.google.com");
/// any other link comes back unchanged.
std::string storeWebLink(const std::string& url, const std::string& webHost);
