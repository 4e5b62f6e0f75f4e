"""Makes and shapes signals, which are lists of samples in -1..1. Oscillators and effects are sox's."""

import math
from array import array
from functools import cache

from product import SourceError, run_tool

RATE = 22050
RAW = ["-t", "f32", "-r", RATE, "-c", "1", "-"]
SOX = ["sox", "-R", "-V1"]
SOX_WAVES = {"saw": "sawtooth", "noise": "whitenoise"}
# Waves with corners are made at a higher rate, or their overtones would fold back as a buzz.
SYNTHESIS_RATES = {"square": 4 * RATE, "saw": 4 * RATE, "triangle": 4 * RATE, "pluck": 2 * RATE}
# Sox clips at 1, so signals pass through it this much quieter.
HEADROOM = 0.25
BAND_DAMPING = 0.6


def samples(seconds):
    return round(seconds * RATE)


def peak(signal):
    return max(map(abs, signal), default=0.0)


def scaled(signal, gain):
    return [value * gain for value in signal]


def mix(into, signal, start, gain=1.0):
    """Adds `signal` to `into` from the sample `start` on, lengthening it as needed."""
    end = start + len(signal)
    into.extend([0.0] * (end - len(into)))
    into[start:end] = [old + new * gain for old, new in zip(into[start:end], signal)]


def apply_effects(signal, effects, where):
    gain = HEADROOM / (peak(signal) or 1.0)
    output = run_tool([*SOX, *RAW, *RAW, *effects], array("f", scaled(signal, gain)).tobytes(), where)
    return scaled(array("f", output), 1 / gain)


@cache
def render_layer(layer, note_hertz, note_seconds):
    if note_hertz is None and (layer.seconds is None or any(pitch.relative for pitch in layer.pitches)):
        raise SourceError(f'{layer.where}: "held" and pitches such as x2 are for instruments')
    seconds = note_seconds + layer.release if layer.seconds is None else layer.seconds
    hertz = [pitch.hertz(note_hertz) for pitch in layer.pitches]
    if hertz and min(hertz) >= RATE / 2:
        # An overtone of a high note, beyond what the sample rate can carry.
        return []
    signal = oscillate(layer, hertz, seconds)
    if layer.vibrato:
        signal = waver(signal, *layer.vibrato)
    if layer.band:
        signal = sweep_band(signal, *layer.band)
    return shape(signal, layer)


def oscillate(layer, hertz, seconds):
    pitch = ["/".join(f"{value:.3f}" for value in hertz)] if hertz else []
    source = ["-r", SYNTHESIS_RATES.get(layer.wave, RATE), "-n"]
    synth = ["synth", f"{seconds:.5f}", SOX_WAVES.get(layer.wave, layer.wave), *pitch]
    output = run_tool([*SOX, *source, *RAW, *synth, "vol", HEADROOM, "rate", RATE, *layer.effects], b"", layer.where)
    return array("f", output)


def waver(signal, hertz, semitones):
    """Vibrato: reads the signal at a speed that swings about 1."""
    turn = 2 * math.pi * hertz / RATE
    reach = (2 ** (semitones / 12) - 1) / turn
    result = []
    for index in range(len(signal)):
        position = min(max(index + reach * math.sin(turn * index), 0), len(signal) - 2)
        before = int(position)
        result.append(signal[before] + (signal[before + 1] - signal[before]) * (position - before))
    return result


def sweep_band(signal, from_hertz, to_hertz):
    """A band-pass filter whose middle glides; sox has only fixed ones. A trapezoidal state-variable filter."""
    result = []
    band_state = low_state = 0.0
    for index, value in enumerate(signal):
        hertz = from_hertz * (to_hertz / from_hertz) ** (index / len(signal))
        tuning = math.tan(math.pi * min(hertz / RATE, 0.45))
        band = (band_state + tuning * (value - low_state)) / (1 + tuning * (tuning + BAND_DAMPING))
        band_state = 2 * band - band_state
        low_state += 2 * tuning * band
        result.append(band)
    return result


def shape(signal, layer):
    """Applies the envelope. Layers start equally high, so that `gain` alone sets their balance."""
    signal = scaled(signal, 1 / (peak(signal) or 1.0))
    attack = min(samples(layer.attack), len(signal))
    release = min(samples(layer.release), len(signal))
    if layer.decay:
        fall = math.exp(-1 / (layer.decay * RATE))
        above_sustain = 1 - layer.sustain
        for index in range(attack, len(signal)):
            signal[index] *= layer.sustain + above_sustain
            above_sustain *= fall
    for index in range(attack):
        signal[index] *= index / attack
    for index in range(release):
        signal[-1 - index] *= index / release
    return signal
