"""The four colouring pages of every pack (see pages.py for the entry format)."""

SUNNY = [("ground", dict(y=0.82, amp=0.015, n=1.0))]
HILLS = [("hill", dict(x=0.2, y=0.74, w=0.6, h=0.1)), ("hill", dict(x=0.85, y=0.74, w=0.5, h=0.08)),
         ("ground", dict(y=0.8, amp=0.012, n=1.2))]
STARS = [("stars", dict(pts=[(0.1, 0.1, 0.04), (0.3, 0.22, 0.035), (0.62, 0.07, 0.035), (0.92, 0.32, 0.035),
                             (0.08, 0.4, 0.035)]))]
ROOM = [("wall", dict(y=0.76))]
CLOTH = [("table", dict(y=0.74, cloth=True, panels=6))]

PAGES = {
    "natal": [
        # a big decorated tree with gifts under it
        dict(set=ROOM + [("garland", dict(y=0.03, sag=0.04, n=7)), ("window", dict(x=0.04, y=0.2, w=0.18, h=0.26))],
             items=[("xmas_tree", 0.52, 0.45, 0.8), ("gift", 0.16, 0.8, 0.28), ("gift", 0.85, 0.8, 0.28)],
             extra=[("bell", 0.88, 0.3, 0.18)]),
        # a snowman with hat and scarf on a snowy night
        dict(set=[("hill", dict(x=0.15, y=0.7, w=0.5, h=0.1)), ("hill", dict(x=0.88, y=0.72, w=0.5, h=0.08)),
                  ("ground", dict(y=0.8, amp=0.012, n=1.3))] + STARS,
             items=[("snowman", 0.5, 0.47, 0.84), ("xmas_tree", 0.13, 0.64, 0.32), ("xmas_tree", 0.88, 0.66, 0.28),
                    ("moon", 0.84, 0.13, 0.2)],
             extra=[("gift", 0.2, 0.9, 0.16), ("gift", 0.8, 0.9, 0.16)]),
        # Santa's sleigh flying over the roofs
        dict(set=[("rooftops", dict(y=0.86))] + STARS,
             items=[("sleigh", 0.4, 0.46, 0.8, dict(angle=-0.06)), ("reindeer", 0.84, 0.32, 0.3, dict(angle=-0.12)),
                    ("moon", 0.88, 0.09, 0.15)],
             extra=[("star", 0.2, 0.12, 0.14), ("star", 0.6, 0.14, 0.1)]),
        # a gingerbread house with a gingerbread friend
        dict(set=[("ground", dict(y=0.82, amp=0.02, n=1.5))] + STARS,
             items=[("gingerbread_house", 0.54, 0.44, 0.78), ("gingerbread", 0.14, 0.74, 0.3),
                    ("candy_cane", 0.92, 0.72, 0.3)],
             extra=[("star", 0.84, 0.12, 0.14), ("cookie", 0.5, 0.9, 0.16)]),
    ],
    "verao": [
        # a palm tree on the beach
        dict(set=[("sea", dict(y=0.6, waves=[(0.75, 0.66), (0.9, 0.64)])), ("ground", dict(y=0.74, amp=0.02, n=0.8))],
             items=[("palm", 0.34, 0.42, 0.84), ("sun", 0.84, 0.15, 0.24), ("crab", 0.76, 0.84, 0.3)],
             extra=[("pail", 0.13, 0.85, 0.22), ("starfish", 0.5, 0.9, 0.14), ("cloud", 0.62, 0.12, 0.2)]),
        # a big ice cream on a hot day
        dict(set=[("sea", dict(y=0.6, waves=[(0.1, 0.66)])), ("ground", dict(y=0.76, amp=0.02, n=0.8))],
             items=[("ice_cream", 0.5, 0.47, 0.8), ("ice_lolly", 0.14, 0.56, 0.3, dict(angle=-0.2)),
                    ("sun", 0.85, 0.14, 0.24), ("parasol", 0.86, 0.64, 0.36)],
             extra=[("cloud", 0.16, 0.13, 0.22), ("watermelon", 0.14, 0.9, 0.2), ("starfish", 0.5, 0.93, 0.12)]),
        # a sailing boat on the sea, fish below
        dict(set=[("sea", dict(y=0.64, amp=0.015, n=4.0, waves=[(0.12, 0.72), (0.5, 0.94)])),
                  ("dots", dict(pts=[(0.08, 0.72), (0.38, 0.76), (0.6, 0.94), (0.92, 0.74)], r=0.035)),
                  ("hill", dict(x=0.92, y=0.64, w=0.3, h=0.08))],
             items=[("sailboat", 0.46, 0.42, 0.74), ("fish", 0.22, 0.84, 0.26), ("fish", 0.74, 0.84, 0.24, dict(flip=True)),
                    ("sun", 0.86, 0.13, 0.22), ("palm", 0.92, 0.44, 0.3)],
             extra=[("fish", 0.5, 0.8, 0.16), ("cloud", 0.3, 0.22, 0.14), ("cloud", 0.14, 0.13, 0.22), ("cloud", 0.56, 0.1, 0.16), ("starfish", 0.48, 0.92, 0.12)]),
        # a sand castle with bucket and ball
        dict(set=[("sea", dict(y=0.5, waves=[(0.1, 0.56), (0.86, 0.55)])), ("ground", dict(y=0.62, amp=0.015, n=1.0))],
             items=[("sandcastle", 0.5, 0.55, 0.7), ("pail", 0.12, 0.78, 0.24), ("sun", 0.16, 0.15, 0.24),
                    ("beach_ball", 0.87, 0.8, 0.22)],
             extra=[("shell", 0.28, 0.92, 0.14), ("cloud", 0.78, 0.14, 0.22), ("starfish", 0.72, 0.92, 0.14)]),
    ],
    "amigos": [
        # two friends in the park with their dog
        dict(set=HILLS,
             items=[("kid_a", 0.29, 0.5, 0.66), ("kid_b", 0.71, 0.5, 0.66), ("dog", 0.5, 0.84, 0.26)],
             extra=[("sun", 0.88, 0.12, 0.2), ("cloud", 0.14, 0.12, 0.2), ("balloon", 0.5, 0.16, 0.22)]),
        # a swing between two posts
        dict(set=HILLS,
             items=[("swing", 0.46, 0.45, 0.84), ("cat", 0.86, 0.82, 0.26), ("kite", 0.86, 0.28, 0.24)],
             extra=[("sun", 0.12, 0.12, 0.2), ("cloud", 0.52, 0.1, 0.18), ("heart", 0.12, 0.9, 0.12)]),
        # a happy dog with the cat and a ball
        dict(set=HILLS,
             items=[("dog", 0.5, 0.52, 0.74), ("cat", 0.14, 0.78, 0.28), ("soccer_ball", 0.86, 0.86, 0.18)],
             extra=[("sun", 0.85, 0.13, 0.22), ("cloud", 0.16, 0.14, 0.22), ("heart", 0.52, 0.1, 0.12),
                    ("kite", 0.86, 0.42, 0.2)]),
        # a teddy with toy blocks in the playroom
        dict(set=ROOM + [("window", dict(x=0.06, y=0.1, w=0.26, h=0.28)), ("rug", dict(y=0.9, w=0.8, h=0.1))],
             items=[("teddy", 0.46, 0.5, 0.68), ("toy_blocks", 0.83, 0.73, 0.32), ("balloon", 0.84, 0.24, 0.28)],
             extra=[("beach_ball", 0.13, 0.8, 0.2), ("star", 0.6, 0.1, 0.12)]),
    ],
    "aniversario": [
        # a birthday cake on the table
        dict(set=[("bunting", dict(y=0.04, sag=0.05))] + CLOTH,
             items=[("cake", 0.5, 0.48, 0.64), ("balloon", 0.13, 0.36, 0.26), ("balloon", 0.87, 0.36, 0.26)],
             extra=[("gift", 0.14, 0.66, 0.2), ("party_hat", 0.86, 0.65, 0.2)]),
        # a big cupcake with balloons
        dict(set=[("bunting", dict(y=0.04, sag=0.04))] + CLOTH,
             items=[("cupcake", 0.44, 0.46, 0.7), ("balloon", 0.86, 0.36, 0.3), ("gift", 0.12, 0.64, 0.22)],
             extra=[("party_hat", 0.86, 0.66, 0.18), ("star", 0.12, 0.3, 0.12)]),
        # a teddy in a party hat
        dict(set=[("bunting", dict(y=0.04, sag=0.04))] + ROOM,
             items=[("teddy", 0.46, 0.56, 0.64), ("party_hat", 0.46, 0.2, 0.22), ("gift", 0.84, 0.8, 0.26),
                    ("lollipop", 0.12, 0.7, 0.3)],
             extra=[("balloon", 0.86, 0.36, 0.26), ("candy", 0.3, 0.9, 0.14)]),
        # a pile of presents
        dict(set=[("bunting", dict(y=0.04, sag=0.05))] + SUNNY,
             items=[("present_stack", 0.5, 0.5, 0.72), ("balloon", 0.12, 0.38, 0.26), ("party_horn", 0.86, 0.32, 0.26)],
             extra=[("donut", 0.14, 0.86, 0.18), ("party_hat", 0.86, 0.84, 0.2)]),
    ],
    "arcoiris": [
        # a rainbow over the hills
        dict(set=HILLS,
             items=[("rainbow", 0.5, 0.4, 0.98), ("sun", 0.86, 0.12, 0.22), ("umbrella", 0.5, 0.78, 0.3)],
             extra=[("tulip", 0.13, 0.84, 0.24), ("cloud", 0.14, 0.13, 0.2), ("tulip", 0.87, 0.84, 0.24),
                    ("cloud", 0.5, 0.08, 0.16)]),
        # an umbrella in the rain
        dict(set=[("ground", dict(y=0.84, amp=0.01)), ("puddle", dict(x=0.2, y=0.92, w=0.3, h=0.06)),
                  ("puddle", dict(x=0.8, y=0.92, w=0.26, h=0.06))],
             items=[("umbrella", 0.5, 0.5, 0.76), ("cloud", 0.18, 0.12, 0.3), ("cloud", 0.8, 0.1, 0.28, dict(flip=True)),
                    ("raindrop", 0.1, 0.4, 0.16), ("raindrop", 0.9, 0.36, 0.16), ("raindrop", 0.88, 0.64, 0.14),
                    ("raindrop", 0.12, 0.66, 0.14), ("duck", 0.5, 0.9, 0.16)],
             extra=[("cloud", 0.5, 0.08, 0.16), ("raindrop", 0.34, 0.86, 0.1), ("raindrop", 0.66, 0.86, 0.1)]),
        # a kite flying over the flowers
        dict(set=HILLS,
             items=[("kite", 0.5, 0.4, 0.72), ("cloud", 0.16, 0.14, 0.24), ("tulip", 0.14, 0.82, 0.26),
                    ("tulip", 0.86, 0.84, 0.24), ("sun", 0.86, 0.13, 0.22), ("heart", 0.14, 0.42, 0.14),
                    ("cloud", 0.84, 0.36, 0.18)],
             extra=[("heart", 0.86, 0.58, 0.12), ("star", 0.5, 0.92, 0.1), ("cloud", 0.2, 0.6, 0.14)]),
        # the smiling moon and the stars
        dict(set=STARS + [("rooftops", dict(y=0.86))],
             items=[("moon", 0.48, 0.4, 0.66), ("cloud", 0.82, 0.58, 0.3), ("star", 0.84, 0.14, 0.18),
                    ("cloud", 0.18, 0.64, 0.24)],
             extra=[("star", 0.5, 0.76, 0.1)]),
    ],
    "comidinhas": [
        # a big apple with fruit friends
        dict(set=[("window", dict(x=0.36, y=0.04, w=0.28, h=0.2))] + CLOTH,
             items=[("apple", 0.5, 0.46, 0.6), ("banana", 0.14, 0.64, 0.26), ("pear", 0.86, 0.62, 0.28)],
             extra=[("cherries", 0.14, 0.3, 0.2), ("strawberry", 0.86, 0.28, 0.2), ("orange", 0.3, 0.9, 0.12)]),
        # a pizza with cheese, milk and a carrot
        dict(set=CLOTH,
             items=[("pizza", 0.5, 0.42, 0.7), ("milk", 0.14, 0.6, 0.3), ("cheese", 0.86, 0.66, 0.24)],
             extra=[("carrot", 0.86, 0.24, 0.24), ("apple", 0.14, 0.2, 0.2)]),
        # a big strawberry
        dict(set=[("window", dict(x=0.36, y=0.04, w=0.28, h=0.18))] + CLOTH,
             items=[("strawberry", 0.5, 0.46, 0.6), ("grapes", 0.14, 0.62, 0.28), ("orange", 0.86, 0.64, 0.26)],
             extra=[("broccoli", 0.86, 0.26, 0.24), ("cherries", 0.14, 0.26, 0.22)]),
        # breakfast: bread, milk and a donut
        dict(set=ROOM + [("window", dict(x=0.36, y=0.06, w=0.28, h=0.24))] + CLOTH,
             items=[("bread", 0.36, 0.54, 0.5), ("milk", 0.78, 0.48, 0.4), ("mug", 0.12, 0.64, 0.2)],
             extra=[("donut", 0.14, 0.22, 0.18), ("apple", 0.86, 0.16, 0.18)]),
    ],
    "diadia": [
        # our house on a sunny day
        dict(set=HILLS,
             items=[("house", 0.5, 0.47, 0.76), ("sun", 0.86, 0.12, 0.22), ("cloud", 0.14, 0.12, 0.24),
                    ("tulip", 0.12, 0.8, 0.24), ("tulip", 0.88, 0.8, 0.24)],
             extra=[("cloud", 0.5, 0.06, 0.12), ("duck", 0.5, 0.9, 0.14)]),
        # bedtime: the bed, the teddy and the lamp
        dict(set=ROOM + [("window", dict(x=0.06, y=0.08, w=0.26, h=0.28)), ("rug", dict(y=0.92, w=0.6, h=0.08))],
             items=[("bed", 0.48, 0.58, 0.76), ("lamp", 0.88, 0.58, 0.3), ("clock", 0.62, 0.14, 0.22),
                    ("teddy", 0.36, 0.45, 0.22)],
             extra=[("moon", 0.19, 0.22, 0.12), ("book", 0.88, 0.2, 0.14)]),
        # a duck in the bath
        dict(set=[("wall", dict(y=0.8)), ("dots", dict(pts=[(0.3, 0.1), (0.7, 0.08), (0.14, 0.3), (0.88, 0.34)], r=0.04))],
             items=[("duck", 0.5, 0.46, 0.68), ("toothbrush", 0.14, 0.56, 0.3, dict(angle=0.3)),
                    ("mug", 0.86, 0.62, 0.24)],
             extra=[("toothpaste", 0.86, 0.16, 0.2), ("sock", 0.16, 0.88, 0.16), ("book", 0.84, 0.9, 0.14)]),
        # the school bus
        dict(set=[("road", dict(y=0.8, h=0.12)), ("hill", dict(x=0.8, y=0.62, w=0.6, h=0.1)), ("ground", dict(y=0.66, amp=0.01))],
             items=[("bus", 0.48, 0.54, 0.84), ("sun", 0.14, 0.12, 0.22), ("backpack", 0.88, 0.15, 0.22)],
             extra=[("cloud", 0.5, 0.12, 0.22), ("tulip", 0.08, 0.68, 0.12)]),
    ],
    "flores": [
        # a tall sunflower
        dict(set=HILLS,
             items=[("sunflower", 0.5, 0.45, 0.86), ("tulip", 0.14, 0.68, 0.3), ("butterfly", 0.84, 0.3, 0.24)],
             extra=[("sun", 0.14, 0.12, 0.2), ("tulip", 0.86, 0.72, 0.24), ("cloud", 0.62, 0.08, 0.14)]),
        # a flowerpot and the watering can
        dict(set=[("wall", dict(y=0.78)), ("window", dict(x=0.06, y=0.08, w=0.26, h=0.26))],
             items=[("flowerpot", 0.42, 0.5, 0.66), ("watering_can", 0.82, 0.66, 0.34), ("bee", 0.82, 0.22, 0.22)],
             extra=[("heart", 0.6, 0.1, 0.12), ("sun", 0.86, 0.06, 0.1)]),
        # a rose and a daisy with a snail
        dict(set=HILLS,
             items=[("rose", 0.32, 0.44, 0.76), ("daisy", 0.76, 0.52, 0.58), ("snail", 0.6, 0.86, 0.22)],
             extra=[("butterfly", 0.84, 0.14, 0.26), ("sun", 0.12, 0.12, 0.2), ("cloud", 0.56, 0.1, 0.16)]),
        # a toadstool with its friends
        dict(set=HILLS,
             items=[("mushroom", 0.48, 0.5, 0.74), ("snail", 0.15, 0.82, 0.24), ("leaf", 0.86, 0.8, 0.26, dict(angle=0.4))],
             extra=[("butterfly", 0.16, 0.2, 0.26), ("sun", 0.86, 0.12, 0.2), ("cloud", 0.5, 0.08, 0.16)]),
    ],
    "ginastica": [
        # the winner's cup on the podium
        dict(set=[("bunting", dict(y=0.04, sag=0.04)), ("podium", dict(y=0.86))],
             items=[("trophy", 0.5, 0.42, 0.52), ("medal", 0.22, 0.56, 0.24), ("medal", 0.78, 0.6, 0.24)],
             extra=[("star", 0.12, 0.3, 0.14), ("star", 0.88, 0.3, 0.14)]),
        # a running shoe on the track
        dict(set=[("bunting", dict(y=0.04, sag=0.04)), ("ground", dict(y=0.78, amp=0.0)), ("ground", dict(y=0.88, amp=0.0))],
             items=[("sneaker", 0.48, 0.5, 0.82), ("stopwatch", 0.14, 0.3, 0.24), ("cone", 0.88, 0.7, 0.26)],
             extra=[("dumbbell", 0.84, 0.28, 0.26), ("soccer_ball", 0.14, 0.84, 0.16)]),
        # a basketball flying to the hoop
        dict(set=[("backboard", dict(x=0.68, y=0.08, w=0.44, h=0.3)), ("ground", dict(y=0.86, amp=0.0))],
             items=[("basketball", 0.32, 0.6, 0.52), ("whistle", 0.16, 0.16, 0.22), ("soccer_ball", 0.84, 0.78, 0.2)],
             extra=[("star", 0.36, 0.2, 0.12), ("cone", 0.12, 0.9, 0.12)]),
        # a football in front of the goal
        dict(set=[("ground", dict(y=0.8, amp=0.0)), ("goal", dict(x=0.5, y=0.82, w=0.84, h=0.5))],
             items=[("soccer_ball", 0.5, 0.7, 0.4), ("cone", 0.12, 0.86, 0.2), ("cone", 0.88, 0.86, 0.2),
                    ("sun", 0.86, 0.12, 0.2)],
             extra=[("cloud", 0.16, 0.12, 0.22), ("medal", 0.5, 0.12, 0.16)]),
    ],
    "princesa": [
        # the castle on the hill
        dict(set=HILLS,
             items=[("castle", 0.5, 0.47, 0.78), ("heart", 0.1, 0.1, 0.14), ("star", 0.9, 0.1, 0.14)],
             extra=[("rose", 0.1, 0.84, 0.22), ("rose", 0.9, 0.86, 0.2), ("heart", 0.9, 0.34, 0.1)]),
        # a unicorn
        dict(set=HILLS,
             items=[("unicorn", 0.48, 0.5, 0.78), ("cloud", 0.84, 0.14, 0.24), ("heart", 0.14, 0.14, 0.16)],
             extra=[("star", 0.14, 0.36, 0.14), ("wand", 0.12, 0.84, 0.22), ("star", 0.88, 0.84, 0.14)]),
        # the royal carriage
        dict(set=STARS + [("hill", dict(x=0.2, y=0.74, w=0.6, h=0.1)), ("hill", dict(x=0.85, y=0.74, w=0.5, h=0.08)),
                          ("road", dict(y=0.8, h=0.1))],
             items=[("carriage", 0.5, 0.5, 0.84), ("crown", 0.86, 0.12, 0.2), ("heart", 0.14, 0.28, 0.14)],
             extra=[("moon", 0.5, 0.1, 0.14), ("star", 0.86, 0.36, 0.12), ("heart", 0.5, 0.94, 0.08)]),
        # the crown on a cushion with jewels
        dict(set=[("wall", dict(y=0.78)), ("rug", dict(x=0.5, y=0.9, w=0.7, h=0.12))],
             items=[("crown", 0.5, 0.47, 0.66), ("gem", 0.13, 0.7, 0.22), ("mirror", 0.88, 0.62, 0.24)],
             extra=[("heart", 0.13, 0.14, 0.16), ("star", 0.87, 0.14, 0.16), ("heart", 0.5, 0.92, 0.08)]),
    ],
    "viagem": [
        # an aeroplane in the sky
        dict(set=HILLS,
             items=[("plane", 0.5, 0.42, 0.84), ("cloud", 0.16, 0.16, 0.26), ("sun", 0.86, 0.13, 0.22),
                    ("house", 0.84, 0.8, 0.22)],
             extra=[("cloud", 0.2, 0.62, 0.2), ("car", 0.44, 0.88, 0.18), ("cloud", 0.6, 0.1, 0.16)]),
        # a train with a mountain behind it
        dict(set=[("hill", dict(x=0.25, y=0.7, w=0.6, h=0.12)), ("ground", dict(y=0.72, amp=0.005)), ("rails", dict(y=0.84))],
             items=[("mountain", 0.72, 0.5, 0.54), ("train", 0.48, 0.64, 0.84), ("hot_air_balloon", 0.18, 0.2, 0.28)],
             extra=[("sun", 0.88, 0.1, 0.18), ("cloud", 0.5, 0.12, 0.22)]),
        # a hot air balloon over the mountains
        dict(set=HILLS,
             items=[("mountain", 0.2, 0.72, 0.44), ("mountain", 0.8, 0.72, 0.46), ("hot_air_balloon", 0.5, 0.42, 0.76),
                    ("cloud", 0.14, 0.16, 0.24)],
             extra=[("sun", 0.86, 0.12, 0.2), ("plane", 0.84, 0.4, 0.18), ("cloud", 0.16, 0.44, 0.16)]),
        # a car on the road with a suitcase
        dict(set=[("road", dict(y=0.8, h=0.12)), ("hill", dict(x=0.3, y=0.62, w=0.7, h=0.12)), ("ground", dict(y=0.66, amp=0.01))],
             items=[("car", 0.46, 0.56, 0.8), ("suitcase", 0.85, 0.58, 0.22), ("sun", 0.86, 0.13, 0.22)],
             extra=[("cloud", 0.16, 0.14, 0.24), ("cloud", 0.52, 0.12, 0.16)]),
    ],
}
