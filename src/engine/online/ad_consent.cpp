/*
 * Gives each consent enum value a fixed English name; the returned pointers are string literals,
 * so the caller frees nothing.
 */
#include "engine/online/ad_consent.h"

namespace engine::online {

const char* ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Obtained:
            return "Obtained";
        // Breaks out instead of returning, so a value outside the enumerators also reaches the
        // final return and the result is never null.
        case ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

const char* ToString(PrivacyOptionsRequirement requirement) {
    switch (requirement) {
        case PrivacyOptionsRequirement::Required:
            return "Required";
        case PrivacyOptionsRequirement::NotRequired:
            return "NotRequired";
        case PrivacyOptionsRequirement::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace engine::online
