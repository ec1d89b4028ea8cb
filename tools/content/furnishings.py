"""The interior store's catalogue: the 38 furnishing categories of the house.

Each category is one ownership list "ids<N>" of 64 elements. Items 1 and up
are bought with coins; item 62 is the furnishing a gift unlocks (present
exactly for the categories some gift names); item 63 is the category's
resident, bought with crystals. Categories 5, 23 and 24 (the wallpaper, the
floor and the window) are owned and placed from the first day and have no
gift item.

`build(gifts)` returns the table written to data/Content/furnishings.json;
`gifts` maps each gift key that unlocks a store item to its list key."""

# number, English name, kind of furnishing (the art generator draws it),
# number of items for sale, base price in coins. The favourite categories
# (wallpaper, floor, rug, window, lamp) offer five choices, the others three.
CATEGORIES = [
    (0, "Rug", "rug", 5, 250),
    (1, "Armchair", "armchair", 3, 400),
    (2, "Window seat", "bench", 3, 350),
    (3, "Bookcase", "bookcase", 3, 450),
    (4, "Water basin", "basin", 3, 300),
    (5, "Wallpaper", "wallpaper", 5, 300),
    (6, "Ceiling lamp", "ceiling_lamp", 5, 250),
    (7, "Painting", "painting", 3, 300),
    (8, "Clock", "clock", 3, 350),
    (9, "Table", "table", 3, 400),
    (10, "Vase", "vase", 3, 150),
    (11, "Wall shelf", "wall_shelf", 3, 200),
    (12, "Star globe", "globe", 3, 450),
    (13, "Chest", "chest", 3, 300),
    (14, "Candelabra", "candelabra", 3, 250),
    (15, "Mirror", "mirror", 3, 300),
    (16, "Basket", "basket", 3, 150),
    (17, "Spinning wheel", "spinning_wheel", 3, 400),
    (18, "Curtains", "curtains", 3, 250),
    (19, "House plant", "plant", 3, 150),
    (20, "Floor lamp", "floor_lamp", 3, 300),
    (21, "Cushion", "cushion", 3, 100),
    (22, "Side table", "side_table", 3, 250),
    (23, "Floor", "floor", 5, 300),
    (24, "Window", "window", 5, 350),
    (25, "Jar shelf", "jar_shelf", 3, 200),
    (26, "Garland", "garland", 3, 150),
    (27, "Hat stand", "hat_stand", 3, 250),
    (28, "Crate", "crate", 3, 150),
    (29, "Stool", "stool", 3, 150),
    (30, "Hanging stars", "mobile", 3, 200),
    (31, "Toadstool seat", "toadstool", 3, 200),
    (32, "Tea set", "tea_set", 3, 150),
    (33, "Wall plate", "wall_plate", 3, 100),
    (34, "Candle", "candle", 3, 100),
    (35, "Dresser", "dresser", 3, 450),
    (36, "Cat basket", "cat_bed", 3, 200),
    (37, "Wreath", "wreath", 3, 150),
]

STARTS_FURNISHED = [5, 23, 24]

# Residents and the crystals each costs (the category's item 63).
RESIDENTS = {2: ("MysteriousBoy", 5), 4: ("Magictoad", 3), 12: ("Capella", 6), 13: ("Rarashek", 5),
             14: ("Ghost", 3), 16: ("TalkingTubers", 4), 17: ("Spiders", 4), 27: ("Annoyedjacques", 5),
             28: ("Pumpkin", 4), 29: ("Buk", 3)}

# Residents' gifts that unlock a store item (the visitors' are in the catalogue).
RESIDENT_STORE_GIFTS = {"Magictoad4": "ids31", "Annoyedjacques4": "ids16", "Ghost5": "ids20",
                        "MysteriousBoy4": "ids13", "Capella4": "ids7", "Rarashek4": "ids35"}

GIFT_ITEM = 62
RESIDENT_ITEM = 63


def sprite(n, item):
    return "home_ids%d_%d" % (n, item)


def build(gifts):
    gifted = {}
    for key, lst in sorted(gifts.items()):
        gifted.setdefault(lst, []).append(key)
    out = []
    for n, name, kind, count, base in CATEGORIES:
        lst = "ids%d" % n
        items = []
        for i in range(1, count + 1):
            # The first item of a starting category is the one already owned.
            price = 0 if (n in STARTS_FURNISHED and i == 1) else base + (i - 1) * (base // 2)
            items.append({"item": i, "price": price, "sprite": sprite(n, i)})
        entry = {"list": lst, "placed": "id%d" % n, "name": name, "kind": kind, "items": items}
        if lst in gifted:
            entry["gift"] = {"item": GIFT_ITEM, "sprite": sprite(n, GIFT_ITEM), "from": gifted[lst]}
        if n in RESIDENTS:
            who, crystals = RESIDENTS[n]
            entry["resident"] = {"item": RESIDENT_ITEM, "name": who, "crystals": crystals,
                                 "sprite": "home_resident_" + who}
        out.append(entry)
    return {"categories": out, "startsFurnished": ["ids%d" % n for n in STARTS_FURNISHED]}
