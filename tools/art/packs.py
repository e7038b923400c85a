"""The one table of packs: theme colour, background, and which motifs each kind of picture uses.

ground: motifs that stand on the ground (the first is the scene's hero);
sky:    motifs that float in the upper part of a scene;
small:  little motifs scattered over scenes and used for the differences;
memory: the twelve card faces, in order (game_memory_1 .. game_memory_12);
paint:  four colouring pictures, each a hero plus companions.
"""

PACKS = {
    "amigos": dict(
        theme="#ff9f1c", bg="park", icon="hands_heart",
        ground=["swing", "kid_a", "kid_b", "kid_c", "kid_d", "dog", "cat", "teddy", "toy_blocks"],
        sky=["kite", "balloon", "sun", "cloud"],
        small=["heart", "soccer_ball", "balloon", "star", "daisy", "duck", "kite", "beach_ball"],
        memory=["kid_a", "kid_b", "kid_c", "kid_d", "cat", "dog", "teddy", "kite", "hands_heart", "swing",
                "toy_blocks", "balloon"],
        paint=[["kid_a", "kid_b", "dog", "sun"], ["swing", "cat", "teddy", "kite"],
               ["kid_c", "kid_d", "toy_blocks", "balloon"], ["hands_heart", "dog", "cat", "cloud"]]),
    "aniversario": dict(
        theme="#ff4f9a", bg="party", icon="cake",
        ground=["cake", "gift", "teddy", "present_stack", "cupcake", "party_hat", "gift"],
        sky=["balloon", "balloon", "star", "party_horn"],
        small=["cupcake", "lollipop", "candy", "donut", "party_hat", "star", "heart", "balloon"],
        memory=["cake", "balloon", "gift", "party_hat", "cupcake", "candle", "lollipop", "candy", "donut",
                "party_horn", "ice_cream", "teddy"],
        paint=[["cake", "gift", "balloon", "party_hat"], ["cupcake", "present_stack", "balloon", "star"],
               ["teddy", "cake", "lollipop", "balloon"], ["gift", "donut", "party_hat", "balloon"]]),
    "arcoiris": dict(
        theme="#8c52ff", bg="rainbow", icon="rainbow",
        ground=["umbrella", "flower_head", "daisy", "tulip", "butterfly", "raindrop"],
        sky=["rainbow", "cloud", "sun", "kite", "balloon", "star"],
        small=["raindrop", "star", "heart", "butterfly", "flower_head", "balloon", "sparkle", "moon"],
        memory=["rainbow", "cloud", "sun", "star", "heart", "raindrop", "umbrella", "butterfly", "flower_head",
                "kite", "balloon", "moon"],
        paint=[["rainbow", "cloud", "sun", "umbrella"], ["raindrop", "cloud", "butterfly", "star"],
               ["kite", "rainbow", "heart", "flower_head"], ["moon", "star", "cloud", "balloon"]]),
    "comidinhas": dict(
        theme="#ff5a36", bg="kitchen", icon="strawberry",
        ground=["pizza", "bread", "milk", "cheese", "broccoli", "carrot", "apple"],
        sky=["cupcake", "donut"],
        small=["apple", "cherries", "strawberry", "orange", "pear", "banana", "grapes", "carrot"],
        memory=["apple", "banana", "orange", "strawberry", "cherries", "grapes", "carrot", "pizza", "cheese",
                "broccoli", "bread", "pear"],
        paint=[["apple", "banana", "pear", "cherries"], ["pizza", "cheese", "milk", "carrot"],
               ["strawberry", "grapes", "orange", "broccoli"], ["bread", "milk", "apple", "donut"]]),
    "diadia": dict(
        theme="#1fb5c9", bg="room", icon="house",
        ground=["bed", "lamp", "teddy", "backpack", "duck", "clock", "book"],
        sky=["clock", "moon", "sun"],
        small=["mug", "book", "sock", "duck", "toothbrush", "milk", "apple", "beach_ball"],
        memory=["house", "clock", "mug", "book", "bed", "duck", "backpack", "umbrella", "lamp", "sock", "bus",
                "milk"],
        paint=[["house", "bus", "sun", "umbrella"], ["bed", "teddy", "lamp", "clock"],
               ["mug", "book", "milk", "duck"], ["backpack", "sock", "clock", "house"]]),
    "flores": dict(
        theme="#4cc25a", bg="garden", icon="daisy",
        ground=["sunflower", "flowerpot", "tulip", "rose", "daisy", "watering_can", "snail", "mushroom"],
        sky=["butterfly", "bee", "sun", "cloud"],
        small=["ladybug", "bee", "butterfly", "flower_head", "leaf", "mushroom", "snail", "tulip"],
        memory=["daisy", "tulip", "sunflower", "rose", "flowerpot", "butterfly", "bee", "ladybug", "leaf",
                "watering_can", "snail", "mushroom"],
        paint=[["sunflower", "tulip", "butterfly", "sun"], ["flowerpot", "watering_can", "bee", "ladybug"],
               ["rose", "daisy", "snail", "butterfly"], ["mushroom", "leaf", "ladybug", "tulip"]]),
    "ginastica": dict(
        theme="#2f7bef", bg="gym", icon="trophy",
        ground=["trophy", "cone", "dumbbell", "sneaker", "basketball", "soccer_ball", "skateboard"],
        sky=["medal", "stopwatch", "whistle"],
        small=["soccer_ball", "basketball", "medal", "whistle", "star", "cone", "sneaker", "racket"],
        memory=["soccer_ball", "basketball", "dumbbell", "medal", "trophy", "sneaker", "whistle", "racket",
                "stopwatch", "cone", "jump_rope", "hoop"],
        paint=[["trophy", "medal", "soccer_ball", "star"], ["sneaker", "dumbbell", "stopwatch", "cone"],
               ["basketball", "racket", "hoop", "whistle"], ["jump_rope", "skateboard", "trophy", "medal"]]),
    "natal": dict(
        theme="#e0283c", bg="snow", icon="xmas_tree",
        ground=["xmas_tree", "snowman", "present_stack", "gift", "gingerbread", "xmas_tree", "gift"],
        sky=["star", "moon", "snowflake", "bell"],
        small=["ornament", "gift", "star", "bell", "candy_cane", "stocking", "snowflake", "santa_hat"],
        memory=["xmas_tree", "gift", "snowman", "star", "candy_cane", "bell", "stocking", "ornament",
                "gingerbread", "snowflake", "santa_hat", "candle"],
        paint=[["xmas_tree", "gift", "star", "snowman"], ["snowman", "present_stack", "moon", "star"],
               ["gingerbread", "candy_cane", "stocking", "bell"], ["santa_hat", "ornament", "gift", "candle"]]),
    "princesa": dict(
        theme="#c04fd8", bg="royal", icon="crown",
        ground=["castle", "carriage", "unicorn", "rose", "flowerpot"],
        sky=["star", "heart", "sparkle", "moon"],
        small=["crown", "gem", "ring", "heart", "wand", "mirror", "necklace", "slipper"],
        memory=["crown", "castle", "wand", "gem", "mirror", "ring", "slipper", "necklace", "carriage",
                "unicorn", "heart", "rose"],
        paint=[["castle", "crown", "star", "heart"], ["unicorn", "wand", "heart", "star"],
               ["carriage", "gem", "ring", "mirror"], ["crown", "necklace", "slipper", "rose"]]),
    "verao": dict(
        theme="#ffc21a", bg="beach", icon="sun",
        ground=["palm", "parasol", "pail", "beach_ball", "crab", "ice_cream", "sailboat"],
        sky=["sun", "cloud", "cloud"],
        small=["starfish", "shell", "beach_ball", "ice_cream", "fish", "sunglasses", "watermelon", "ice_lolly"],
        memory=["sun", "ice_cream", "parasol", "pail", "starfish", "shell", "sunglasses", "palm", "watermelon",
                "sailboat", "beach_ball", "crab"],
        paint=[["palm", "sun", "parasol", "crab"], ["ice_cream", "ice_lolly", "sunglasses", "sun"],
               ["sailboat", "fish", "starfish", "cloud"], ["pail", "shell", "beach_ball", "watermelon"]]),
    "viagem": dict(
        theme="#25a4f2", bg="travel", icon="plane",
        ground=["car", "bus", "train", "suitcase", "mountain", "camera"],
        sky=["plane", "hot_air_balloon", "cloud", "sun"],
        small=["suitcase", "camera", "compass", "map", "ticket", "globe", "car", "sailboat"],
        memory=["plane", "car", "bus", "train", "suitcase", "globe", "camera", "hot_air_balloon", "map",
                "compass", "sailboat", "mountain"],
        paint=[["plane", "car", "cloud", "sun"], ["train", "mountain", "hot_air_balloon", "cloud"],
               ["suitcase", "camera", "map", "globe"], ["bus", "sailboat", "compass", "sun"]]),
}

IDS = sorted(PACKS)


def theme_hex(pack_id):
    return PACKS[pack_id]["theme"]


def _add_scenes():
    from .pack_scenes import SCENES
    for pid, scenes in SCENES.items():
        PACKS[pid]["scenes"] = scenes


_add_scenes()
