// The kinds of interactable object, and how an item takes the player's taps, looks and long holds.
#pragma once

namespace Game::Level::Entity {

enum class EntityType {
    None = 0,
    ProductBox = 1,  // a product, furniture or decoration box
    Product = 2,
    Shelf = 3,  // a placed shelf, fridge, freezer or stand
    Rack = 4,   // one level of a shelf
    CheckoutDesk = 5,
    VisaCard = 6,  // the card a paying customer holds out
    Cash = 7,      // the cash a paying customer holds out
    OpenCloseDoor = 8,
    Computer = 9,  // the laptop that opens the shop window
    TrashCan = 10,
    LightSwitch = 11,
    PriceTag = 12,
    Cashier_Ads_Board = 13,  // the hiring boards
    CheckoutMachine = 14,
    DecorationItem = 15,
};

// A Touchable item passes taps, looks and long holds on; any other kind long holds only (and looks too for a
// decoration).
enum class ItemType { None = 0, Touchable = 1, LongHold = 2 };

}  // namespace Game::Level::Entity
