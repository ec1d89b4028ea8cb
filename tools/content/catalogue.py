"""Fixed game tables that the content must fit: the ingredient catalogue,
station suffixes, visitor gift keys, residents' request table, moods, pies.
Shared by the content generator and the content checker."""

STATIONS = ("SpiceMortar", "DoubleBoiler", "Drying", "CoffeeGrinder")

# group -> (raw identifiers in catalogue order, station suffix or None)
GROUPS = {
    "mortarHerbs": (["periwinkle", "barosma", "whitetail", "boldo", "buranchik", "valerian",
                     "verbena", "heather", "mastitis", "liverwort"], "SpiceMortar"),
    "mushrooms": (["honey", "volnushka", "flyagaric", "stropharia", "morels", "cobweb",
                   "matsutake", "hole", "marine", "calyx", "oyster", "shiitake"], "SpiceMortar"),
    "boilerHerbs": (["hypoxia", "gentian", "elecampane", "loosestrife", "dioscorea", "oregano",
                     "goldenrod", "willow", "hyssop", "calendula"], "DoubleBoiler"),
    "berries": (["barberry", "cowberry", "ravenEye", "figs", "blueberry", "dropsy",
                 "honeysuckle", "cranberry", "nightshade"], "DoubleBoiler"),
    "dryingHerbs": (["hibiscus", "fireweed", "nettle", "hemanthus", "lavender", "lespedeza",
                     "pancration", "saxifrage", "broom", "chamomile"], "Drying"),
    "spices": (["turmeric", "coriander", "blackPepper", "thyme", "caraway", "cinnamon",
                "carnation", "basil", "saffron", "dill"], "CoffeeGrinder"),
    "nuts": (["Muscat", "Acorn", "Cocoa", "Tamarind"], "CoffeeGrinder"),
    "cones": (["Cypresses", "Pine", "Yew", "Agatis"], None),
}

# Greenhouse vegetables used by this game's content.
VEGETABLES = ["pumpkin", "carrot", "paprika", "radish", "cauliflower", "artichoke", "brusselsSprouts"]


def tally_key(veg):
    """The tally the greenhouse writes: "Veg" + title-cased name + "Empty"."""
    return "Veg" + veg[:1].upper() + veg[1:].lower() + "Empty"


def recipe_spelling(veg):
    """How recipes spell a vegetable (upper first letter, rest unchanged)."""
    return "Veg" + veg[:1].upper() + veg[1:] + "Empty"


CATALOGUE_PREFIX = {"nuts": "nut", "cones": "cones"}

# The potions known from the first day (besides the five pies).
KNOWN_AT_START = ["PotionTired", "SerenityPotion", "ThePowerOfThought", "PotionOfPurity",
                  "EuphoricElixir", "Ariel"]

# What the tutorial hands out for its first brew.
TUTORIAL_INGREDIENTS = ["nettleDrying", "turmericCoffeeGrinder", "Pine"]

PIES = {
    "pumpkinPie": ["Pumpkin", "Carrot", "Basil", "Paprika"],
    "favoriteTreatOfFrogs": ["Radish", "BrusselsSprouts", "Dill", "Cauliflower"],
    "brusselsMystery": ["BrusselsSprouts", "Artichoke", "Dill", "Radish"],
    "theMagicOfFire": ["Paprika", "BlackPepper", "Carrot", "Basil"],
    "witchCabbage": ["BrusselsSprouts", "Cauliflower", "Saffron", "Artichoke"],
}

# Pie vegetables as the potions book lists them: greenhouse vegetables by their recipe
# spelling (the book reads "VegBrusselsSproutsEmpty" from "brusselsSprouts"), the four
# spices of the pie game by their garden identifiers, so the book shows real stock.
PIE_SPICES = {"Basil": "basil", "Dill": "dill", "BlackPepper": "blackPepper", "Saffron": "saffron"}


def pie_ingredient(veg_type):
    if veg_type in PIE_SPICES:
        return PIE_SPICES[veg_type]
    return recipe_spelling(veg_type[:1].lower() + veg_type[1:])


ALBUM = {"Tuk-tuk": 3, "Mel": 8, "PumpkinTom": 13, "Pollok": 28, "Krasnulya": 52, "Safo": 63,
         "Mira": 83, "Martina": 98, "Gribochkin": 132, "Kartulya": 137, "AstrologLilly": 152,
         "Amona": 178, "Kalisa": 230, "MrToad": 235, "Meri": 240, "Olli": 257, "FairyUna": 262,
         "Pero": 290, "Melisa": 307, "GnomeNori": 337}

# Visitor conversations whose gift is handed out when the conversation ends.
GIFT_AT_END = {"FairyUna4", "PumpkinTom4", "Tuk-tuk4", "Safo4", "Pero4", "Olli4", "Meri4", "Mel4",
               "MrToad3", "MrToad4", "Mira4", "Melisa5", "Martina4", "Pollok4", "Krasnulya4",
               "Kalisa4", "Gribockin4", "GnomeNori5", "AstrologLilly4", "Amona4", "Kartulya4"}

# Gift keys of visitors (name + conversation) -> gift.
VISITOR_GIFTS = {
    "FairyUna4": "store ids30", "PumpkinTom4": "basketOfFlowers", "Tuk-tuk4": "chicks",
    "Safo4": "store ids22", "Pero4": "store ids12", "Olli4": "insects", "Meri4": "kitchenware",
    "Mel4": "magicCrystal", "MrToad4": "store ids2", "MrToad2": "MrThoad", "Mira4": "rogHelper0",
    "Melisa5": "kettle", "Martina4": "store ids19", "Pollok4": "store ids11",
    "Krasnulya4": "store ids10", "Kalisa4": "store ids34", "Gribockin4": "flaskInASteamer",
    "GnomeNori5": "store ids14", "AstrologLilly4": "store ids17", "Amona4": "store ids32",
    "Kartulya4": "crystal 1",
}
for _k in ["PumpkinTom1", "Mel2", "Pollok1", "Tuk-tuk2", "Tuk-tuk3", "Krasnulya1", "Mel3", "Pollok2",
           "Safo2", "Pollok3", "Krasnulya2", "Safo3", "Krasnulya3", "Mira1", "Mira2", "Amona1", "Mira3",
           "Martina1", "PumpkinTom3", "Gribochkin1", "Meri1", "AstrologLilly2", "Martina3",
           "Gribochkin2", "AstrologLilly3", "Kartulya1", "Kartulya2", "Kartulya3", "Amona2", "Amona3",
           "GnomeNori2", "GnomeNori3", "Kalisa1", "Kalisa3", "MrToad1", "Meri2", "Meri3", "Olli1",
           "Olli2", "Pero1", "Olli3", "FairyUna1", "FairyUna2", "FairyUna3", "Pero2", "Pero3",
           "Melisa2", "Melisa3"]:
    VISITOR_GIFTS.setdefault(_k, "crystal 1")

# Gift descriptions shown with the gifts.
GIFT_DESCRIPTIONS = ["GiftWaitingKitchen", "GiftWaitingShop", "GiftWaitingStore", "GiftWaitingMain",
                     "GiftWaitingGarden", "GiftWaitingGardenAndTree", "GiftWaitingKitchenDoubleBoiler",
                     "ItsCristal"]

# Residents: the earliest story step at which a player can usually afford them (crystals from
# visitors' gifts), furnishing category, what the give button accepts (key = name + conversation
# number at the time of giving = pending request's conversation + 1), and the final gift rule.
RESIDENTS = {
    "MysteriousBoy": {"available": 40, "category": "ids2", "give": {2: "UniversalCompass", 3: "EternalFlame", 4: "PotionOfFatigue"},
                      "final": "last"},
    "Magictoad": {"available": 25, "category": "ids4", "give": {}, "final": 4},
    "Capella": {"available": 50, "category": "ids12", "give": {4: "SpaceTrip"}, "final": "last"},
    "Rarashek": {"available": 45, "category": "ids13", "give": {2: "PotionOfRepair", 3: "HeavenlyFlame", 4: "PotionOfHeat"},
                 "final": "last"},
    "Ghost": {"available": 20, "category": "ids14", "give": {}, "final": 4},
    "TalkingTubers": {"available": 30, "category": "ids16", "give": {5: "coins 1200"}, "final": "broom"},
    "Spiders": {"available": 40, "category": "ids17", "give": {2: "RumblingInTheStomach", 3: "MagicThread", 4: "FlightPotion"},
                "final": "last"},
    "Annoyedjacques": {"available": 40, "category": "ids27", "give": {2: "PerfectPurity", 3: "EverythingInItsPlace",
                                                     4: "PotionForInsomnia"}, "final": "last"},
    "Pumpkin": {"available": 30, "category": "ids28", "give": {}, "final": 4},
    "Buk": {"available": 20, "category": "ids29", "give": {4: "PotionOfHeat"}, "final": "last"},
}

# Mood names in the order the residents' panel tries them, with their display-name key.
MOODS = []
for _name, _moods in [
    ("Tavelle", ["Base", "Inspiration", "Astonishment", "Thoughtfulness", "Questioning", "Sadness", "Happy",
                 "Exclamation", "Wiz", "Fright", "Frowning"]),
    ("Buk", ["Base", "Happy", "Bewilderment", "Sadness"]),
    ("Ghost", ["Base", "FunnyAnxiety", "Sadness", "Happy", "Angry"]),
    ("Magictoad", ["Base", "Narcissism", "Happy", "Questioning", "Sadness"]),
    ("Annoyedjacques", ["Base", "Frowning", "Dissatisfied", "Exclamation", "Happy"]),
    ("Capella", ["Base", "Sadness", "Smile", "Happy", "Exclamation"]),
    ("TalkingTubers", ["Base", "Middle", "Right", "Left", "Transformation"]),
    ("Wizard", ["Frowning"]),
    ("Spiders", ["Base", "Dissatisfied", "Sadness", "Happy"]),
    ("Rarashek", ["Base", "Frowning", "Happy", "Questioning", "Sadness"]),
    ("Brownie", ["Base"]), ("Wigt", ["Base"]), ("Tomte", ["Base"]), ("Pumpkin", ["Base"]),
    ("MysteriousBoy", ["Base", "Questioning", "Sadness", "Fright", "Happy", "HappyKroha"]),
    ("Duzadez", ["Base"]),
]:
    for _m in _moods:
        MOODS.append((_name + _m, _name + "Name"))
MOOD_NAMES = [m for m, _ in MOODS]
MOOD_DISPLAY_KEYS = sorted({d for _, d in MOODS}) + ["NoName"]

# The home character who speaks the tutorial's opening lines (resident panel, conversation 0
# with exactly 12 lines, conversation 1 on the first evening).
HOME_CHARACTER = "Brownie"
HOME_OPENING_LINES = 12

TUTORIAL_FAMILIES = {
    "DuzadezTutor4string": list(range(1, 8)),
    "DuzadezTutor5string": list(range(1, 5)),
    "DuzadezTutor6string": list(range(1, 18)),
    "DuzadezTutor7string": list(range(1, 12)),
    "DuzadezTutor11string": list(range(1, 9)),
}

SLEEP_KEYS = ["NumberDayCounter", "GoldenLettersStart"] + ["ClueTavelleDream%d" % i for i in range(10)]

LANGUAGES = ["en_US", "ru_RU", "ua_UA", "be_BY", "es_ES", "de_DE", "fr_FR", "it_IT", "pt_PT", "hu_HU",
             "pl_PL", "nl_NL", "sv_SE", "Ja_JP", "ko_KR", "ZH_CN"]

# The language files this content owns (one set per language folder).
CONTENT_FILES = ["characters", "potions", "ingredients", "letters", "visitors", "residents", "pies",
                 "tutorial", "story", "sleep"]

LAST_STEP = 561
