"""Library of drawn motifs. Each motif draws into a unit box centred on (0, 0)
(x right, y down) through a Painter and takes an optional main colour `col`."""
MOTIFS = {}


def motif(name):
    def reg(fn):
        MOTIFS[name] = fn
        return fn
    return reg


def get(name):
    return MOTIFS[name]


from . import sky, christmas, summer, party, flowers, food, home, sport, royal, travel, friends  # noqa: E402,F401
