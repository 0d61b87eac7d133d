/*
 * Checks an address against a strict http or https pattern, and only then hands it to the world's
 * LinkOpener or to SDL. OpenLink leaves all filtering to IsWebAddress, so both routes get the same
 * check.
 */
#include "engine/platform/links.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr std::size_t kMaxAddress = 2048;

// The prefix must be given in lower case, as only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The characters a store or web page address needs; the rarer ones that shells and scripts treat specially
// ("!$'()*;") are refused, though nothing here goes through a shell.
bool IsAddressChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@&=+,%").find(c) != std::string_view::npos;
}

bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }
}  // namespace

bool IsWebAddress(std::string_view address) {
    if (address.empty() || address.size() > kMaxAddress) return false;
    if (!std::all_of(address.begin(), address.end(), IsAddressChar)) return false;
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    // A rest of host:8080/a?b gives the authority host:8080; with no '/', '?' or '#' the authority
    // is the whole rest.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string_view host = authority;
    // What follows the first colon must be one to five digits, which also refuses a name and
    // password before an '@'. A lone name before '@' fails the host check below.
    if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return false;
        host = authority.substr(0, colon);
    }
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    return std::all_of(host.begin(), host.end(), IsHostChar);
}

bool OpenLink(World* world, std::string_view address) {
    if (!IsWebAddress(address)) return false;
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string text(address);
    // An opener's failure is returned as it is; the system browser is not tried after it.
    if (world)
        if (auto* opener = world->GetSystem<LinkOpener>()) return opener->Open(text);
    return SDL_OpenURL(text.c_str()) == 0;
}

}  // namespace engine
