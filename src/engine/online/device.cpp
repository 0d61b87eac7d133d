/*
 * Hashes the machine's id into the identifier: the first id file with text in it feeds the mixer,
 * whose three passes each start from the result of the one before.
 */
#include "engine/online/device.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/storage/files.h"

namespace engine::online {

namespace {
std::uint64_t Fnv1a(const std::string& text, std::uint64_t basis) {
    std::uint64_t hash = basis;
    // Unsigned, since a negative char would sign-extend into the upper hash bits.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}
}  // namespace

std::string MixDeviceIdentifier(const std::string& seed) {
    const std::string salted = "quorvel:" + seed;
    const std::uint64_t a = Fnv1a(salted, 0xcbf29ce484222325ull);
    const std::uint64_t b = Fnv1a(salted, a ^ 0x9e3779b97f4a7c15ull);
    const std::uint64_t c = Fnv1a(salted, b ^ 0xc2b2ae3d27d4eb4full);
    // Zero padding keeps 16 + 16 + 8 = 40 digits even when a hash starts with zeros.
    return fmt::format("{:016x}{:016x}{:08x}", a, b, std::uint32_t(c >> 32));
}

std::string LocalDeviceIdentifier() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::optional<std::string> text = ReadFile(file);
        if (!text) continue;
        while (!text->empty() && (text->back() == '\n' || text->back() == ' ')) text->pop_back();
        // A file of only newlines or spaces counts as missing.
        if (!text->empty()) return MixDeviceIdentifier(*text);
    }
    return MixDeviceIdentifier("unknown-machine");
}

}  // namespace engine::online
