/*
 * Pins down how money moves between floats, text and whole dollars and cents. Most cases build an
 * amount from a float, apply one operation and compare the shown text, so a wrong cent is visible
 * at once. Rounding differs by purpose: conversion goes to the nearest cent, a bonus goes up.
 */
#include <gtest/gtest.h>

#include "foundation/domain/money.h"

namespace {

using Game::Domain::Money;

Money Of(float value) { return Money::ConvertToMoney(value); }

TEST(MoneyTest, FloatsBecomeTheNearestCentHalfToEven) {
    struct Case {
        float value;
        int dollar, cent;
        const char* shown;
    };
    // Ties go to the even cent: 12.5 becomes 12 and 1.5 becomes 2. 2.675f really holds slightly
    // less than 2.675, yet must count as a tie and give 268. Negative amounts carry the sign in
    // both parts.
    const Case cases[] = {
        {0.125f, 0, 12, "0.12"},
        {0.015f, 0, 2, "0.02"},
        {0.025f, 0, 2, "0.02"},
        {2.675f, 2, 68, "2.68"},
        {1.005f, 1, 0, "1.00"},
        {-1.5f, -1, -50, "-1.50"},
        {-0.125f, 0, -12, "-0.12"},
        {123.45f, 123, 45, "123.45"},
        {1e12f, 21474836, 47, "21474836.47"},  // saturates instead of overflowing
    };
    for (const Case& c : cases) {
        Money m = Of(c.value);
        EXPECT_EQ(m.Dollar(), c.dollar) << c.value;
        EXPECT_EQ(m.Cent(), c.cent) << c.value;
        EXPECT_EQ(m.GetInfoMoneyShow(), c.shown) << c.value;
    }
}

TEST(MoneyTest, TextParsesInTheInvariantFormOnly) {
    EXPECT_EQ(Money::ConvertToMoney(" 12.5 ").GetInfoMoneyShow(), "12.50");
    EXPECT_EQ(Money::ConvertToMoney("-3.25").GetInfoMoneyShow(), "-3.25");
    EXPECT_FLOAT_EQ(Money::ConvertToFloarMoney("1e2"), 100.f);
    EXPECT_FLOAT_EQ(Money::ConvertToFloarMoney("+2.5"), 2.5f);
    // Text with anything left over is refused whole, and the result cannot be told from a real
    // zero.
    for (const char* bad : {"", "abc", "1,5", "12.5$", "--1", "+"}) {
        EXPECT_EQ(Money::ConvertToFloarMoney(bad), 0.f) << bad;
        EXPECT_EQ(Money::ConvertToMoney(bad), Money()) << bad;
    }
    EXPECT_EQ(Money::ConvertCentToMoneyStr(7), "0.07");
    EXPECT_EQ(Money::ConvertCentToMoneyStr(12345), "123.45");
}

TEST(MoneyTest, BonusIsRoundedUpToAWholeCent) {
    Money a = Of(3.33f);
    // 10% of 333 cents is 33.3, so 34.
    EXPECT_EQ(a.GetMoneyWithBonus(0.1f).GetInfoMoneyShow(), "0.34");
    EXPECT_EQ(a.GetInfoMoneyShow(), "3.33") << "asking leaves the amount alone";
    a.AddBonusValue(0.1f);
    EXPECT_EQ(a.GetInfoMoneyShow(), "3.67");
    Money b = Of(10.f);
    // 0.15f is slightly above 0.15, but the bonus must stay 150 cents and not be pushed to 151.
    b.AddBonusValue(0.15f);
    EXPECT_EQ(b.GetInfoMoneyShow(), "11.50");
    for (float none : {0.f, -0.5f}) {
        Money c = Of(4.2f);
        c.AddBonusValue(none);
        EXPECT_EQ(c.GetInfoMoneyShow(), "4.20");
        EXPECT_EQ(c.GetMoneyWithBonus(none), Money());
    }
}

TEST(MoneyTest, ArithmeticCarriesAndBorrowsAtAHundred) {
    Money a = Of(1.6f);
    // 60 + 150 = 210 cents: two dollars carried, ten cents left.
    a.AddMoney(0, 150);
    EXPECT_EQ(a.GetInfoMoneyShow(), "3.10");
    EXPECT_EQ(Of(5.2f).SubMoney(Of(0.7f)).GetInfoMoneyShow(), "4.50");
    EXPECT_EQ(Money::AccumulationMoney(Of(1.25f), 3).GetInfoMoneyShow(), "3.75");
    EXPECT_EQ(Money::AccumulationMoney(Of(1.25f), 0), Money());
    // Five cents against fifty: cents compare as numbers.
    EXPECT_EQ(Money::CompareMoney(Of(2.05f), Of(2.5f)), -1);
    EXPECT_EQ(Money::CompareMoney(Of(2.5f), Of(2.05f)), 1);
    EXPECT_EQ(Money::CompareMoney(Of(2.5f), Of(2.5f)), 0);
    EXPECT_EQ(Money::Money100().GetCentFromMoney(), 10000);
    EXPECT_FLOAT_EQ(Of(12.34f).GetMoneyFloatValue(), 12.34f);
    EXPECT_EQ(Of(9.99f).CloneNewMoney(), Of(9.99f));
    Money r = Of(7.f);
    r.ResetData();
    EXPECT_EQ(r, Money());
}

}  // namespace
