// Only web pages are opened, and a world's own opener sees them instead of the desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/scene/world.h"

namespace {

TEST(Links, OnlyWebAddressesWithAHostCount) {
    // Accepted rows cover both schemes, an upper-case scheme, a port, a query, a fragment and a
    // percent escape. Rejected rows cover a missing or foreign scheme, an empty host, a user name
    // before the host, an empty or oversized port, a host that starts with a hyphen, and spaces,
    // line breaks, quotes or shell characters in the path.
    const std::pair<const char*, bool> cases[] = {
        {"https://quorvel.example/market", true},
        {"http://quorvel.example", true},
        {"HTTPS://Quorvel.Example:8443/app?id=qv&ref=update#top", true},
        {"https://quorvel.example/a%20b", true},
        {"", false},
        {"quorvel.example", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=quorvel", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example", false},
        {"https://quorvel.example:/x", false},
        {"https://quorvel.example:99999999/x", false},
        {"https://quorvel.example/$(reboot)", false},
        {"https://quorvel.example/ a", false},
        {"https://quorvel.example/\"; rm -rf ~", false},
        {"https://quorvel.example/'x'", false},
        {"https://quorvel.example/\nx", false},
        {"https://quorvel.example/`id`", false},
        {"https://-quorvel.example", false},
    };
    for (auto [address, expected] : cases) EXPECT_EQ(engine::IsWebAddress(address), expected) << address;
    // The prefix has 24 characters and the rest is plain letters, so only the total length of 3024
    // can make this one fail.
    EXPECT_FALSE(engine::IsWebAddress("https://quorvel.example/" + std::string(3000, 'a')));
}

// Keeps each address it is handed and reports success, which lets a test tell a refused address
// from one that was passed on.
struct Recorder final : engine::LinkOpener {
    std::vector<std::string> opened;
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

TEST(Links, TheWorldsOpenerSeesOnlyWebAddresses) {
    engine::Log log;
    engine::World world(log);
    Recorder recorder;
    world.SetSystem<engine::LinkOpener>(&recorder);
    EXPECT_TRUE(engine::OpenLink(&world, "https://quorvel.example/update"));
    EXPECT_FALSE(engine::OpenLink(&world, "file:///etc/passwd"));
    // Without a world the recorder cannot see this call, so the return value alone shows the
    // refusal.
    EXPECT_FALSE(engine::OpenLink(nullptr, "sh -c reboot"));
    EXPECT_EQ(recorder.opened, std::vector<std::string>{"https://quorvel.example/update"});
}

}  // namespace
