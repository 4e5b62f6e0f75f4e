"""Reads sound recipes; README.md describes the format."""

import re
from dataclasses import dataclass, field

from product import SourceError

TONES = {"sine", "triangle", "square", "saw", "pluck"}
NOISES = {"noise", "pinknoise", "brownnoise"}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# How hard each mark of a drum pattern strikes.
STRIKES = {"X": 1.3, "x": 1.0, "o": 0.5}
STRIKE_HERTZ = 440.0


@dataclass(frozen=True)
class Pitch:
    """Hertz, or a multiple of the note that an instrument plays."""

    value: float
    relative: bool = False

    def hertz(self, note):
        return self.value * note if self.relative else self.value


@dataclass(frozen=True)
class Layer:
    """One oscillator or noise with its envelope. Without `seconds` it lasts as long as the note."""

    wave: str
    pitches: tuple
    seconds: float | None
    effects: tuple
    where: str = field(repr=False, compare=False)
    at: float = 0.0
    gain: float = 1.0
    attack: float = 0.003
    decay: float = 0.0
    sustain: float = 0.0
    release: float = 0.02
    repeat: float = 1
    every: float = 0.1
    vibrato: tuple = ()
    band: tuple = ()


@dataclass
class Note:
    step: int
    steps: int
    hertz: list
    gain: float = 1.0


@dataclass
class Track:
    """Notes for one instrument. A clip's tracks give their own `step` seconds; music's follow its tempo."""

    instrument: str
    where: str = field(repr=False)
    at: float = 0.0
    gain: float = 1.0
    step: float = 0.1
    transpose: float = 0.0
    notes: list = field(default_factory=list)
    length: int = 0
    bar: int = 0


@dataclass
class Block:
    """A clip, a loop, a piece of music or an instrument."""

    kind: str
    name: str
    where: str = field(repr=False)
    level: float = 0.0
    tempo: float = 120.0
    steps: float = 2.0
    swing: float = 0.0
    seconds: float = 0.0
    layers: list = field(default_factory=list)
    tracks: list = field(default_factory=list)
    effects: list = field(default_factory=list)


def read(path):
    """The blocks of a recipe file."""
    blocks = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        where = f"{path}:{number}"
        # A sharp sign is never at the start of a word.
        if text := re.sub(r"(^|\s)#.*", "", line).strip():
            try:
                read_line(text, blocks, where)
            except ValueError as error:
                raise SourceError(f"{where}: {error}") from None
    return blocks


def read_line(text, blocks, where):
    word, *rest = text.split()
    if word in ("clip", "loop", "music", "instrument") and len(rest) == 1:
        blocks.append(Block(word, rest[0], where))
    elif not blocks:
        raise ValueError('begin with "clip NAME", "loop NAME", "music NAME" or "instrument NAME"')
    elif word in ("level", "tempo", "steps", "swing", "seconds") and len(rest) == 1:
        setattr(blocks[-1], word, float(rest[0]))
    elif word == "effect":
        blocks[-1].effects += rest
    elif word == "play":
        blocks[-1].tracks.append(read_track(text, where))
    elif text.startswith("|") and blocks[-1].tracks:
        add_bars(blocks[-1].tracks[-1], text)
    elif word in TONES | NOISES:
        blocks[-1].layers.append(read_layer(text, where))
    else:
        raise ValueError(f'cannot read "{text}"')


def read_options(words, numbers, pairs=()):
    options = {}
    for word in words:
        key, _, value = word.partition("=")
        if key in numbers:
            options[key] = float(value)
        elif key in pairs and len(parts := re.split("[:>]", value)) == 2:
            options[key] = tuple(map(float, parts))
        else:
            raise ValueError(f'cannot read "{word}"; the options are {", ".join([*numbers, *pairs])}')
    return options


def read_layer(text, where):
    head, _, effects = text.partition("|")
    wave, *words = head.split()
    if len(words) < (2 if wave in TONES else 1):
        raise ValueError("a tone needs a pitch and a length, a noise a length")
    pitches = tuple(map(read_pitch, words.pop(0).split(">", 1))) if wave in TONES else ()
    seconds = None if words[0] == "held" else float(words[0])
    numbers = ("at", "gain", "attack", "decay", "sustain", "release", "repeat", "every")
    options = read_options(words[1:], numbers, ("vibrato", "band"))
    return Layer(wave, pitches, seconds, tuple(effects.split()), where, **options)


def read_pitch(word):
    if word.startswith("x"):
        return Pitch(float(word[1:]), relative=True)
    return Pitch(float(word) if word[:1].isdigit() else note_hertz(word))


def note_hertz(word):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", word)
    if not match:
        raise ValueError(f'"{word}" is not a note such as C4, F#3 or Bb5')
    semitone = SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3])
    a4 = SEMITONES["A"] + 12 * 4
    return 440.0 * 2 ** ((semitone - a4) / 12)


def read_track(text, where):
    head, colon, bars = text.partition(":")
    words = head.split()
    if not colon or len(words) < 2:
        raise ValueError('write "play INSTRUMENT [options]: NOTES"')
    track = Track(words[1], where, **read_options(words[2:], ("at", "gain", "step", "transpose")))
    add_bars(track, bars)
    return track


def add_bars(track, text):
    for bar in filter(None, map(str.split, text.split("|"))):
        track.bar = track.bar or len(bar)
        if len(bar) != track.bar:
            raise ValueError(f'the bar "{" ".join(bar)}" has {len(bar)} steps, the first had {track.bar}')
        for word in bar:
            add_step(track, word)


def add_step(track, word):
    last = track.notes[-1] if track.notes else None
    if word == "-":
        if last and last.step + last.steps == track.length:
            last.steps += 1
    elif word in STRIKES:
        track.notes.append(Note(track.length, 1, [STRIKE_HERTZ], STRIKES[word]))
    elif word != ".":
        track.notes.append(Note(track.length, 1, [note_hertz(name) for name in word.split("+")]))
    track.length += 1
