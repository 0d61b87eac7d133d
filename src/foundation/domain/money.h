// An exact amount of money: whole dollars and cents, both signed 32-bit, carried and borrowed at 100. Prices in
// the configuration and the player's balance stay floats; they become Money where an amount is shown or must
// be exact to the cent. Integer division truncates toward zero (-150 cents is -1 dollar and -50 cents).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Domain {

class Money {
public:
    Money() = default;

    std::int32_t Dollar() const { return _dollar; }
    std::int32_t Cent() const { return _cent; }

    // ---- in place
    void AddMoney(std::int32_t dollar, std::int32_t cent);
    void AddMoney(const Money& money) { AddMoney(money._dollar, money._cent); }
    void ResetData() { _dollar = _cent = 0; }
    // Adds ceil(cents × ratio) cents, in single precision; nothing when ratio ≤ 0.
    void AddBonusValue(float ratio);

    // ---- new amounts and views
    float GetMoneyFloatValue() const;
    std::int32_t GetCentFromMoney() const { return _cent + _dollar * 100; }
    Money CloneNewMoney() const;
    // This amount less `moneySub`, which must not be larger.
    Money SubMoney(const Money& moneySub) const;
    // "{dollars}.{cents:00}", with a leading "-" for a negative amount; no currency sign.
    std::string GetInfoMoneyShow() const;
    // The bonus of `ratio` alone, rounded up to a whole cent; 0.00 when ratio ≤ 0.
    Money GetMoneyWithBonus(float ratio) const;

    // ---- static
    // 1, -1 or 0, by dollars and then cents.
    static int CompareMoney(const Money& money1, const Money& money2);
    static Money Money100();
    static Money AccumulationMoney(const Money& money, std::int32_t accumulation);
    // The nearest amount: value × 100 in single precision, rounded half to even.
    static Money ConvertToMoney(float value);
    // A text that is no number gives 0.00.
    static Money ConvertToMoney(std::string_view value);
    // Decimal point, optional sign and exponent, white space around; 0 when it does not parse.
    static float ConvertToFloarMoney(std::string_view value);
    static std::string ConvertToMoneyStr(float value) { return ConvertToMoney(value).GetInfoMoneyShow(); }
    static Money ConvertCentToMoney(std::int32_t cent);
    // An amount read back from its two saved parts, carried into the normalised form; one beyond the range of
    // whole dollars saturates.
    static Money FromParts(std::int32_t dollar, std::int32_t cent);
    static std::string ConvertCentToMoneyStr(std::int32_t cent) { return ConvertCentToMoney(cent).GetInfoMoneyShow(); }

    friend bool operator==(const Money&, const Money&) = default;

protected:
    void SetDollar(std::int32_t dollar) { _dollar = dollar; }
    void SetCent(std::int32_t cent) { _cent = cent; }

private:
    std::int32_t _dollar = 0;
    std::int32_t _cent = 0;
};

}  // namespace Game::Domain
