"""Sound recipes to WAV files."""

import io
import math
import wave
from array import array
from functools import cache, partial

import recipe
from product import Product, SourceError
from synthesis import RATE, apply_effects, mix, peak, render_layer, samples, scaled

# The highest peak and the highest mean power of each kind, in dB below full scale, before its own `level`.
CEILINGS = {"clip": (-6.0, -17.0), "loop": (-10.0, -22.0), "music": (-8.0, -23.0)}
HIGHEST_PEAK_DB = -1.0
SILENCE_DB = -54.0
EFFECT_TAIL_SECONDS = 2.0
END_FADE_SECONDS = 0.005


def products(folder):
    common = instruments_of(recipe.read(folder.parent / "instruments.txt"))
    for source in sorted(folder.rglob("*.txt")):
        blocks = recipe.read(source)
        instruments = common | instruments_of(blocks)
        for block in blocks:
            if block.kind != "instrument":
                used = [find_instrument(instruments, track) for track in block.tracks]
                path = source.parent.relative_to(folder) / f"{block.name}.wav"
                yield Product(path, source, repr((block, used)), partial(make, block, used))


def instruments_of(blocks):
    return {block.name: tuple(block.layers) for block in blocks if block.kind == "instrument"}


def find_instrument(instruments, track):
    if track.instrument not in instruments:
        raise SourceError(f'{track.where}: no instrument "{track.instrument}"; there are {", ".join(instruments)}')
    return instruments[track.instrument]


def amplitude(decibels):
    return 10 ** (decibels / 20)


@cache
def render_layers(layers, note_hertz=None, note_seconds=None):
    signal = []
    for layer in layers:
        sound = render_layer(layer, note_hertz, note_seconds if layer.seconds is None else None)
        for turn in range(int(layer.repeat)):
            mix(signal, sound, samples(layer.at + turn * layer.every), layer.gain)
    return signal


def play(signal, track, layers, step_seconds, swing=0.0, turns=1):
    for turn in range(turns):
        for note in track.notes:
            step = turn * track.length + note.step
            start = samples(track.at + (step + swing * (step % 2)) * step_seconds)
            gain = track.gain * note.gain / math.sqrt(len(note.hertz))
            for hertz in note.hertz:
                sound = render_layers(layers, hertz * 2 ** (track.transpose / 12), note.steps * step_seconds)
                mix(signal, sound, start, gain)


def arrange(block, instruments):
    """The dry signal, and the seconds after which it comes round if it loops."""
    signal = list(render_layers(tuple(block.layers)))
    if block.kind != "music":
        for track, layers in zip(block.tracks, instruments):
            play(signal, track, layers, track.step)
        return signal, block.seconds
    step_seconds = 60 / block.tempo / block.steps
    length = max((track.length for track in block.tracks), default=0)
    for track, layers in zip(block.tracks, instruments):
        if track.length == 0 or length % track.length:
            raise SourceError(f"{track.where}: {track.length} steps do not repeat evenly within {length}")
        play(signal, track, layers, step_seconds, block.swing, length // track.length)
    return signal, length * step_seconds


def wrap(signal, length):
    """Folds all that rings past the end over the beginning, which makes the loop seamless."""
    looped = [0.0] * length
    for start in range(0, len(signal), length):
        mix(looped, signal[start : start + length], 0)
    return looped


def trim(signal):
    floor = peak(signal) * amplitude(SILENCE_DB)
    while abs(signal[-1]) < floor:
        signal.pop()
    fade = min(samples(END_FADE_SECONDS), len(signal))
    for index in range(fade):
        signal[-1 - index] *= index / fade
    return signal


def set_level(signal, block):
    peak_db, power_db = CEILINGS[block.kind]
    highest = peak(signal)
    mean = math.sqrt(sum(value * value for value in signal) / len(signal))
    gain = min(amplitude(peak_db) / highest, amplitude(power_db) / mean) * amplitude(block.level)
    return scaled(signal, min(gain, amplitude(HIGHEST_PEAK_DB) / highest))


def make(block, instruments):
    signal, loop_seconds = arrange(block, instruments)
    if peak(signal) == 0:
        raise SourceError(f'{block.where}: "{block.name}" is silent')
    if block.kind == "loop" and loop_seconds <= 0:
        raise SourceError(f'{block.where}: a loop needs "seconds"')
    # The high-pass filter takes out any offset, which would thump when the sound starts.
    effects = ["highpass", 25, "pad", 0, EFFECT_TAIL_SECONDS, *block.effects]
    signal = apply_effects(signal, effects, block.where)
    signal = trim(signal) if block.kind == "clip" else wrap(signal, samples(loop_seconds))
    return as_wav(set_level(signal, block))


def as_wav(signal):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(array("h", [round(value * 32767) for value in signal]).tobytes())
    return buffer.getvalue()
