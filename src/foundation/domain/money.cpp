/*
 * Does the arithmetic, comparison, parsing and printing of exact amounts held as dollars and
 * cents. Text becomes a float, the float becomes a rounded count of cents, and the count is split
 * at 100 into the two parts. Sums and bonuses carry whole hundreds of cents into dollars, and
 * subtraction borrows one dollar. Conversions from floating point pass through one helper that
 * saturates, since an out-of-range cast to int is undefined.
 */
#include "foundation/domain/money.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Game::Domain {

namespace {
// Float to 32-bit int without overflow: out-of-range amounts saturate, NaN is 0.
std::int32_t ToInt(double value) {
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return std::int32_t(value);
}

// The bonus of `ratio` on `cents`, rounded up to a whole cent in single precision.
std::int32_t BonusCents(std::int32_t cents, float ratio) {
    // Written as a negation so that a NaN ratio gives no bonus either.
    if (!(ratio > 0)) return 0;
    float product = float(cents) * ratio;
    // 255 cents at 0.1 is 25.5, which becomes 26.
    return ToInt(double(std::ceil(product)));
}
}  // namespace

void Money::AddMoney(std::int32_t dollar, std::int32_t cent) {
    // Adding 2.50 to 1.70 gives 120 cents: 20 stay and 1 carries, for 4.20. `cent` may itself be
    // 100 or more.
    std::int32_t sum = cent + _cent;
    _cent = sum % 100;
    _dollar = dollar + _dollar + sum / 100;
}

void Money::AddBonusValue(float ratio) {
    if (!(ratio > 0)) return;
    // The bonus is worked out on the whole amount before either part changes. 10.50 at 0.1 earns
    // 105 cents; with the 50 present that is 155, so the result is 11.55.
    std::int32_t sum = BonusCents(GetCentFromMoney(), ratio) + _cent;
    _cent = sum % 100;
    _dollar += sum / 100;
}

float Money::GetMoneyFloatValue() const { return float(GetCentFromMoney()) / 100.f; }

Money Money::CloneNewMoney() const {
    Money copy;
    copy.AddMoney(*this);
    return copy;
}

Money Money::SubMoney(const Money& moneySub) const {
    Money out;
    std::int32_t d = _cent - moneySub._cent;
    if (d < 0) {
        // Borrows one dollar: 5.20 less 1.50 has -30 cents, which become 70, and the dollars are 5
        // - 1 - 1 = 3.
        out._cent = d + 100;
        out._dollar = _dollar - moneySub._dollar - 1;
    } else {
        out._cent = d;
        out._dollar = _dollar - moneySub._dollar;
    }
    return out;
}

std::string Money::GetInfoMoneyShow() const {
    // The sign is written once and both parts without theirs, so 0 dollars and -5 cents reads
    // "-0.05". They are widened first because the lowest 32-bit value has no positive counterpart.
    if (_dollar < 0 || _cent < 0)
        return fmt::format("-{}.{:02}", std::abs(std::int64_t(_dollar)), std::abs(std::int64_t(_cent)));
    return fmt::format("{}.{:02}", _dollar, _cent);
}

Money Money::GetMoneyWithBonus(float ratio) const {
    Money bonus;
    bonus.AddMoney(0, BonusCents(GetCentFromMoney(), ratio));
    return bonus;
}

int Money::CompareMoney(const Money& a, const Money& b) {
    // Cents matter only between equal dollars, which relies on both amounts being carried at 100.
    if (a._dollar != b._dollar) return a._dollar > b._dollar ? 1 : -1;
    if (a._cent != b._cent) return a._cent > b._cent ? 1 : -1;
    return 0;
}

Money Money::Money100() {
    Money m;
    m._dollar = 100;
    return m;
}

Money Money::AccumulationMoney(const Money& money, std::int32_t accumulation) {
    Money m;
    // Three times 1.50 is 150 cents, so 50 stay, 1 carries to the 3 dollars, and the result is
    // 4.50.
    std::int32_t cents = accumulation * money._cent;
    m._cent = cents % 100;
    m._dollar = cents / 100 + accumulation * money._dollar;
    return m;
}

Money Money::ConvertToMoney(float value) {
    float product = value * 100.f;                                      // single precision, as the amount was stored
    // 0.125 gives 12.5 and so 12 cents.
    return ConvertCentToMoney(ToInt(std::nearbyint(double(product))));  // default rounding: half to even
}

Money Money::ConvertToMoney(std::string_view value) { return ConvertToMoney(ConvertToFloarMoney(value)); }

float Money::ConvertToFloarMoney(std::string_view value) {
    // The cast is needed because isspace is undefined for negative char values, which bytes beyond
    // ASCII can be.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!value.empty() && space(value.front())) value.remove_prefix(1);
    while (!value.empty() && space(value.back())) value.remove_suffix(1);
    // from_chars does not accept a leading plus, so one is removed here; a second makes the text
    // no number.
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    if (value.empty() || value.front() == '+') return 0;
    float out = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
    // The whole text must be used up, so "12abc" gives 0 and not 12.
    if (error != std::errc() || end != value.data() + value.size()) return 0;
    return out;
}

Money Money::ConvertCentToMoney(std::int32_t cent) {
    Money m;
    m._cent = cent % 100;
    m._dollar = cent / 100;
    return m;
}

Money Money::FromParts(std::int32_t dollar, std::int32_t cent) {
    constexpr std::int64_t kMaxDollar = 2147483647, kMinDollar = -kMaxDollar - 1;
    // Joining the parts in 64 bits lets them be split again with matching signs: 5 dollars and -30
    // cents is 470, or 4.70.
    std::int64_t total = std::int64_t(dollar) * 100 + cent;
    Money m;
    // The carry can leave the range even when both parts fit: 2147483647 dollars and 100 cents
    // would need one dollar more, and becomes the largest amount instead.
    if (total / 100 > kMaxDollar || total / 100 < kMinDollar) {
        m._dollar = std::int32_t(total > 0 ? kMaxDollar : kMinDollar);
        m._cent = total > 0 ? 99 : -99;
        return m;
    }
    m._dollar = std::int32_t(total / 100);
    m._cent = std::int32_t(total % 100);
    return m;
}

}  // namespace Game::Domain
