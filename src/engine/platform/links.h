// Opening web pages in the system's browser. Only http and https addresses with a host are opened, and never
// through a shell: SDL starts the desktop's opener directly, with the address as its one argument. Tests and
// tools put a LinkOpener of their own in the world to see the pages asked for instead.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class World;

// An absolute http or https address: a host (letters, digits, '-' and '.', an optional port), no user part, and
// only letters, digits and "-._~:/?#[]@&=+,%" (no blanks, quotes, control or shell characters); at most 2048.
bool IsWebAddress(std::string_view address);

// Where OpenLink sends addresses when the world has one (a world system).
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Called only with web addresses; false when it could not open the page.
    virtual bool Open(const std::string& address) = 0;
};

// Opens a web address through the world's LinkOpener, or the system's browser when it has none (or no world
// is given). False, with nothing opened, for any other address or when the opener failed.
bool OpenLink(World* world, std::string_view address);

}  // namespace engine
