// The 52 products as they look. Brands are the catalogue's tags; every name is generic.
#include <array>
#include <stdexcept>

#include "content/models/products_kit.h"

namespace content::models::detail {

namespace {

using engine::Color;
using engine::Vec3;
using F = Form;
using T = ProductType;

// InkOn picks one of these two inks for text. Neither is a pure black or white: red is above blue
// in both (2e over 26, ff over f8), so they lean warm.
constexpr Color kDark = Color::Hex(0x2e2a26);
constexpr Color kWhite = Color::Hex(0xfffdf8);

// Chooses readable text for a coloured surface: dark ink on a light ground, near-white ink on a
// dark one. Pack runs it once for the label and once for the brand strip, so a row in the table
// gives no ink colours and a recoloured pack gets fitting text by itself.
Color InkOn(Color ground) {
    // The weights add up to 1, so a grey's luma equals its channel value and white comes to 1.
    // Green counts most because the eye sees it as brightest.
    const float luma = 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b;
    // With channels as byte / 255, the tea's strip 0x222222 has luma 0.13 and gets the light ink,
    // while a 0xffffff strip has luma 1 and gets the dark one. A luma of exactly 0.62 falls on the
    // light-ink side.
    return luma > 0.62f ? kDark : kWhite;
}

// Produce: no label, a picture for its tray.
Recipe Fresh(T type, F form, Vec3 size, unsigned body, unsigned trim, std::string name, const char* emoji) {
    // The emoji is the one art field set here. Ground, band, inks, brand and word stay at the
    // defaults of PackArtStyle, so code that draws produce must not expect label colours from the
    // table.
    PackArtStyle art;
    art.emoji = emoji;  // printed on its tray
    // The values are matched to Recipe's members by position, so a change in the order of those
    // members must be made here and in Pack too. The egg count is left out and falls to Recipe's
    // default.
    return {type, form, size, Color::Hex(body), Color::Hex(trim), std::move(art), std::move(name)};
}

// A pack: `ground` is the label and usually the body too, `band` the brand strip.
Recipe Pack(T type, F form, Vec3 size, unsigned body, unsigned trim, unsigned ground, unsigned band, const char* emoji,
            const char* brand, const char* word, std::string name, int eggs = 0) {
    PackArtStyle art;
    // Ground and body are separate arguments because they can differ. The pasta carton passes
    // 0x2b62b8 for both, while the water bottle has a pale 0xa9daf2 body under a stronger 0x2a8fd8
    // label.
    art.ground = Color::Hex(ground);
    art.band = Color::Hex(band);
    // Both inks are worked out from the colours stored just above, so ground and band must be set
    // before these two calls.
    art.bandInk = InkOn(art.band);
    // Judged against the label, not the body, since the two can call for opposite inks. For the
    // water bottle the label's luma is about 0.47, which gives light ink; its body, at about 0.81,
    // would have given dark ink that reads poorly on the blue label.
    art.ink = InkOn(art.ground);
    art.emoji = emoji;
    art.brand = brand;
    art.word = word;
    // A trim of 0 gets no special treatment here: it goes through Color::Hex like any other value.
    // The egg count is 0 unless a row gives it, as the two egg packs do with 8 and 4. Nothing ties
    // that number to the printed word or the name, so change all three together.
    return {type, form, size, Color::Hex(body), Color::Hex(trim), std::move(art), std::move(name), eggs};
}

// clang-format off
const std::array kRecipes{
    Fresh(T::Apple, F::Apple, {0.08f, 0.082f, 0.08f}, 0xd8342c, 0x5f9c3a, "Red Apples", "🍎"),
    Fresh(T::Banana, F::Banana, {0.21f, 0.075f, 0.12f}, 0xf5d142, 0x6b4a22, "Bananas", "🍌"),
    Fresh(T::Lemon, F::Lemon, {0.09f, 0.064f, 0.064f}, 0xf7dc3b, 0x8bb640, "Lemons", "🍋"),
    Fresh(T::Green_Apple, F::Apple, {0.08f, 0.082f, 0.08f}, 0x96c93d, 0x4f8a30, "Green Apples", "🍏"),
    Fresh(T::Tomato, F::Tomatoes, {0.13f, 0.07f, 0.12f}, 0xe8452c, 0x3f7f2a, "Vine Tomatoes", "🍅"),
    Fresh(T::Carrot, F::Carrot, {0.24f, 0.05f, 0.07f}, 0xf08a24, 0x4f9a35, "Carrots", "🥕"),
    Fresh(T::Kiwi, F::Kiwi, {0.058f, 0.07f, 0.058f}, 0x8a6a3e, 0x8cc63f, "Kiwis", "🥝"),
    Fresh(T::Avocado, F::Avocado, {0.075f, 0.11f, 0.075f}, 0x3d5c26, 0x6b4a22, "Avocados", "🥑"),
    Fresh(T::Watermelon, F::Watermelon, {0.32f, 0.22f, 0.22f}, 0x4a9a3c, 0x1f5a26, "Watermelons", "🍉"),

    Pack(T::Bread_1, F::Loaf, {0.25f, 0.13f, 0.12f}, 0xd99a52, 0xf6e3c0, 0xfff6e0, 0x2f7fc1, "🍞", "Bakehouse", "Sandwich", "Sandwich Loaf"),
    Pack(T::Pasta_1, F::Carton, {0.11f, 0.21f, 0.05f}, 0x2b62b8, 0, 0x2b62b8, 0xf2b544, "🍝", "Pantry", "Penne", "Penne Pasta"),
    Pack(T::Rice_1, F::Bag, {0.14f, 0.21f, 0.06f}, 0xfaf7ef, 0x3f9a5a, 0xfaf7ef, 0x3f9a5a, "🍚", "Pantry", "Rice", "Long Grain Rice"),
    Pack(T::Flour_1, F::Sack, {0.12f, 0.22f, 0.08f}, 0xf1e6cc, 0, 0xf1e6cc, 0xc0392b, "🌾", "Pantry", "Flour", "Wheat Flour"),
    Pack(T::Cereal_1, F::Carton, {0.2f, 0.29f, 0.07f}, 0xf29a2e, 0, 0xf29a2e, 0x8e3b1e, "🥣", "Morning", "Honey Oats", "Honey Oat Cereal"),
    Pack(T::Water_1, F::WaterBottle, {0.085f, 0.3f, 0.085f}, 0xa9daf2, 0x1f6fc0, 0x2a8fd8, 0xffffff, "💧", "Clearbrook", "Spring", "Spring Water"),
    Pack(T::Soda_1, F::Can, {0.066f, 0.122f, 0.066f}, 0xd8e64a, 0xc9ccd0, 0xd8e64a, 0x2f8f3a, "🍋", "Bubbly", "Lemon Fizz", "Lemon Fizz"),
    Pack(T::Milk_brick, F::Gable, {0.075f, 0.2f, 0.075f}, 0xffffff, 0x3a7bd5, 0xffffff, 0x3a7bd5, "🥛", "Meadow", "Milk", "Whole Milk"),
    Pack(T::Oil_1, F::OilBottle, {0.08f, 0.28f, 0.08f}, 0xf2c233, 0x2f7d32, 0x2f7d32, 0xf2c233, "🌻", "Pantry", "Sunflower", "Sunflower Oil"),
    Pack(T::Egg_8, F::Eggs, {0.22f, 0.1f, 0.11f}, 0xb8c4ad, 0xe6bf94, 0xfff2d6, 0xc86b2a, "🥚", "Henhouse", "8 Eggs", "Eggs, Pack of 8", 8),
    Pack(T::Bread_2, F::Buns, {0.2f, 0.08f, 0.2f}, 0xc8702a, 0xf6e3c0, 0xfff0d0, 0x8e3b1e, "🥯", "Bakehouse", "Brioche", "Brioche Buns"),
    Pack(T::Mash_potatoes, F::Carton, {0.15f, 0.17f, 0.05f}, 0xf7e08a, 0, 0xf7e08a, 0x7a4f2a, "🥔", "Kitchen", "Mash", "Instant Mash"),
    Pack(T::Chips_1, F::Bag, {0.18f, 0.25f, 0.07f}, 0xf5c518, 0xd62d20, 0xf5c518, 0xd62d20, "🥔", "Crunchy", "Salted", "Salted Crisps"),
    Pack(T::Coffee_1, F::Carton, {0.09f, 0.17f, 0.06f}, 0x4a2c1d, 0, 0x4a2c1d, 0xd9a441, "☕", "Roastery", "Coffee", "Ground Coffee"),
    Pack(T::Tea_1, F::Carton, {0.15f, 0.09f, 0.07f}, 0xa3262a, 0, 0xa3262a, 0x222222, "🍵", "Teatime", "Black Tea", "Black Tea"),
    Pack(T::Laundry_1, F::Carton, {0.22f, 0.26f, 0.12f}, 0xff7a1a, 0x1f5fbf, 0xff7a1a, 0x1f5fbf, "👕", "Freshline", "Laundry", "Laundry Powder"),
    Pack(T::Sugar_1, F::Carton, {0.12f, 0.09f, 0.08f}, 0x9cc9ef, 0, 0x9cc9ef, 0xffffff, "🍬", "Pantry", "Sugar", "Cane Sugar"),
    Pack(T::Choco_Powder, F::Canister, {0.1f, 0.16f, 0.1f}, 0x6b3b22, 0xe0a93b, 0x6b3b22, 0xe0a93b, "🍫", "Teatime", "Cocoa", "Cocoa Drink Mix"),
    Pack(T::Toilet_Paper, F::Rolls, {0.22f, 0.11f, 0.22f}, 0xffffff, 0x7fb7e6, 0x7fb7e6, 0xffffff, "🧻", "Softy", "Soft Rolls", "Toilet Rolls"),
    Pack(T::Shampoo_1, F::FlatBottle, {0.08f, 0.22f, 0.045f}, 0x3f8f4a, 0xf4f1e8, 0x3f8f4a, 0xf4f1e8, "🌿", "Freshline", "Herbal", "Herbal Shampoo"),
    Pack(T::Soap_1, F::FlatCarton, {0.09f, 0.032f, 0.06f}, 0xf6a5c0, 0, 0xf6a5c0, 0xffffff, "🧼", "Freshline", "Soap", "Bar Soap"),
    Pack(T::Salt, F::Canister, {0.075f, 0.14f, 0.075f}, 0x2f6fb5, 0xf4f4f4, 0x2f6fb5, 0xffffff, "🧂", "Pantry", "Sea Salt", "Sea Salt"),
    Pack(T::Sauce, F::SauceBottle, {0.07f, 0.2f, 0.07f}, 0xd7261e, 0xf4f1e8, 0xfff6e6, 0xd7261e, "🍅", "Kitchen", "Tomato", "Tomato Sauce"),
    Pack(T::Crab_Sticks, F::Sticks, {0.16f, 0.04f, 0.11f}, 0x2b6fb0, 0xe8472f, 0xdcefff, 0x2b6fb0, "🦀", "Polar", "Seafood", "Seafood Sticks"),
    Pack(T::Shampoo_2, F::PumpBottle, {0.07f, 0.24f, 0.07f}, 0x8fdcb4, 0xffffff, 0x8fdcb4, 0x2f8f6a, "🍃", "Freshline", "Mint", "Mint Shampoo"),
    Pack(T::Juice_1, F::Brick, {0.09f, 0.2f, 0.06f}, 0xf7941d, 0x2f8f3a, 0xf7941d, 0x2f8f3a, "🍊", "Sunny", "Orange", "Orange Juice"),
    Pack(T::Cheese_1, F::Wedge, {0.14f, 0.07f, 0.1f}, 0xf6c945, 0xd9442c, 0xd9442c, 0xfff3c4, "🧀", "Meadow", "Cheddar", "Mild Cheddar"),
    Pack(T::Egg_4, F::Eggs, {0.11f, 0.1f, 0.11f}, 0xb8c4ad, 0xf4eee2, 0xfff2d6, 0xc86b2a, "🥚", "Henhouse", "4 Eggs", "Eggs, Pack of 4", 4),
    Pack(T::Cake_1, F::Cake, {0.19f, 0.1f, 0.19f}, 0xf3cf7a, 0xf28bb0, 0xfff5e6, 0xf28bb0, "🍰", "Bakehouse", "Sponge", "Sponge Cake"),
    Pack(T::Candy_1, F::Bag, {0.13f, 0.18f, 0.05f}, 0x8e44ad, 0xf2b544, 0x8e44ad, 0xf2b544, "🍇", "Sweet Tooth", "Gummies", "Fruit Gummies"),
    Pack(T::Beer_1, F::BeerBottle, {0.065f, 0.25f, 0.065f}, 0x3c7a3a, 0xd9b44a, 0xf2d06b, 0x2f6b34, "🍺", "Hoptown", "Lager", "Pale Lager"),
    Pack(T::Yogurt_1, F::Cup, {0.075f, 0.09f, 0.075f}, 0xf7b6c8, 0xd9dde2, 0xf7b6c8, 0xd63a5a, "🍓", "Meadow", "Strawberry", "Strawberry Yogurt"),
    Pack(T::Butter, F::FlatCarton, {0.12f, 0.045f, 0.065f}, 0xf6d659, 0, 0xf6d659, 0x2f6fb5, "🧈", "Meadow", "Butter", "Salted Butter"),
    Pack(T::Sauce_1, F::HotSauce, {0.045f, 0.18f, 0.045f}, 0xb2161b, 0x2f7d32, 0xfff0d8, 0xb2161b, "🌶", "Kitchen", "Chili", "Chili Sauce"),
    Pack(T::Fries, F::Bag, {0.2f, 0.28f, 0.06f}, 0x2a7fd0, 0xf5c518, 0x2a7fd0, 0xf5c518, "🍟", "Polar", "Fries", "Frozen Fries"),
    Pack(T::Nutella_1, F::Jar, {0.08f, 0.11f, 0.08f}, 0x4a2a17, 0xfafafa, 0xffffff, 0x8a4b22, "🌰", "Sweet Tooth", "Hazelnut", "Hazelnut Spread"),
    Pack(T::Chicken_Wings, F::Carton, {0.18f, 0.22f, 0.06f}, 0xe8762b, 0, 0xe8762b, 0xffffff, "🍗", "Polar", "Wings", "Chicken Wings"),
    Pack(T::Pizza_1, F::FlatCarton, {0.28f, 0.035f, 0.28f}, 0xd62d20, 0, 0xd62d20, 0xffffff, "🍕", "Polar", "Pizza", "Frozen Pizza"),
    Pack(T::Ground_Beef, F::Mince, {0.18f, 0.05f, 0.13f}, 0xf4f4f0, 0xc0392b, 0xffffff, 0x9e2a22, "🥩", "Butcher", "Mince", "Ground Beef"),
    Pack(T::Pure_Beef, F::Steak, {0.2f, 0.045f, 0.14f}, 0x2b2b2b, 0x9e2a22, 0x2b2b2b, 0xf2e2c6, "🥩", "Butcher", "Steak", "Beef Steak"),
    Pack(T::Chips_2, F::Bag, {0.18f, 0.25f, 0.07f}, 0xd62d20, 0x2b2b2b, 0xd62d20, 0x2b2b2b, "🌶", "Crunchy", "Paprika", "Paprika Crisps"),
    Pack(T::Beer_2, F::StubbyBottle, {0.072f, 0.2f, 0.072f}, 0x6b3a12, 0xb8322a, 0xb8322a, 0xf2d06b, "🍺", "Hoptown", "Amber Ale", "Amber Ale"),
    Pack(T::Frozen_1, F::Bag, {0.19f, 0.26f, 0.06f}, 0x2f9a4a, 0xffffff, 0x2f9a4a, 0xffffff, "🥦", "Polar", "Mixed Veg", "Mixed Vegetables"),
};
// clang-format on

}  // namespace

// A view of the table itself, in row order, with no copy made. It stays valid for the rest of the
// run. The table is filled during static initialisation, so a global in another source file must
// not rely on it from its own initialiser.
std::span<const Recipe> Recipes() { return kRecipes; }

const Recipe& RecipeOf(ProductType type) {
    // A plain scan from the top: Kiwi, in the seventh row, is found on the seventh comparison. If
    // two rows shared a type, the first would win and the later one would never be returned from
    // here.
    for (const Recipe& s : kRecipes)
        if (s.type == type) return s;
    // Reached when no row matched. The message carries the enum's number, not its name.
    throw std::invalid_argument("no look for product type " + std::to_string(int(type)));
}

}  // namespace content::models::detail
