"""Sounds: a score (X.abc) or a recipe (X.synth) in assets/audio becomes res/audio/X.ogg, or X.wav for a piece of
music, which is played as it is stored. See docs/assets.md."""

import re
import tempfile
from collections.abc import Iterator
from dataclasses import dataclass, field
from functools import partial
from pathlib import Path

from .job import BakeError, Folders, Job, Outputs, run_tool

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = "44100"
SCORE_DIRECTIVE = "%bake "
FLOAT_STEREO = ("-r", RATE, "-c", "2", "-e", "float", "-b", "32")
HEADROOM = "0.25"  # the gain of each layer in a mix, so that their sum cannot clip
PLAYED_SAMPLES = ("-r", RATE, "-c", "2", "-e", "signed", "-b", "16")
TRIM_SILENCE = ("silence", "1", "1s", "-60d")


@dataclass
class Recipe:
    """The directives of one source."""

    peak: float = -6  # decibels
    length: float | None = None  # seconds, after which an effect has faded out
    loop: float | None = None  # beats, after which a piece of music starts again
    layers: list[tuple[float, list[str]]] = field(default_factory=list)  # start in seconds, sox effects


def jobs(folders: Folders) -> Iterator[Job]:
    for source in folders.sources("audio"):
        yield Job(source, partial(_bake, source, f"res/{folders.name(source)}"))


def _bake(source: Path, output: str) -> Outputs:
    """Makes `output` with the ending of its form."""
    if source.suffix not in (".abc", ".synth"):
        raise BakeError("a sound is an .abc score or a .synth recipe")
    is_score = source.suffix == ".abc"
    text = source.read_text()
    recipe = _parse(text, SCORE_DIRECTIVE if is_score else "")
    with tempfile.TemporaryDirectory() as scratch:
        work = Path(scratch)
        tracks = [_synthesise(*layer, work / f"layer{index}.wav") for index, layer in enumerate(recipe.layers)]
        if is_score:
            tracks.append(_perform(source, work))
        mix = _mix(tracks, work / "mix.wav")
        shaped = _fold_loop(mix, recipe.loop * 60 / _tempo(text)) if recipe.loop else _trim(mix, recipe.length)
        _sox(shaped, "-C", "4", work / "out.ogg", "norm", str(recipe.peak))
        if recipe.loop:
            # The samples that the game once decoded as it played, decoded once: a piece of music costs a copy
            # of them where it cost its decoding, four times as much, and only its file grows, twelve times.
            _sox("-D", work / "out.ogg", *PLAYED_SAMPLES, work / "out.wav")
            return {f"{output}.wav": (work / "out.wav").read_bytes()}
        return {f"{output}.ogg": (work / "out.ogg").read_bytes()}


def _parse(text: str, prefix: str) -> Recipe:
    recipe = Recipe()
    for number, line in enumerate(text.splitlines(), 1):
        words = line.removeprefix(prefix).split()
        if not line.startswith(prefix) or not words or words[0].startswith("#"):
            continue
        try:
            match words:
                case ["peak" | "length" | "loop" as name, value]:
                    setattr(recipe, name, float(value))
                case ["at", start, *effects] if effects:
                    recipe.layers.append((float(start), effects))
                case _:
                    raise ValueError
        except ValueError:
            raise BakeError(f'line {number}: cannot read "{line}"') from None
    return recipe


def _tempo(score: str) -> float:
    if tempo := re.search(r"^Q:.*=\s*(\d+)", score, re.MULTILINE):
        return float(tempo[1])
    raise BakeError("a loop needs a tempo, such as Q:1/4=96")


def _sox(*arguments: str | Path) -> None:
    run_tool("sox", "-R", *arguments)  # -R: the same noise on every run


def _synthesise(start: float, effects: list[str], track: Path) -> Path:
    _sox("-r", RATE, "-n", *FLOAT_STEREO, track, *effects, "pad", str(start))
    return track


def _perform(score: Path, work: Path) -> Path:
    """Plays the score at full scale, which is what the levels of any other layers are relative to."""
    midi, played, track = work / "score.mid", work / "played.wav", work / "score.wav"
    report = run_tool("abc2midi", score, "-o", midi).decode()
    # abc2midi plays on through a bar of the wrong length or a stray sign, and reports success.
    if faults := re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE):
        raise BakeError("; ".join(faults))
    if not Path(SOUND_FONT).exists():
        raise BakeError(f"{SOUND_FONT} is not installed")
    settings = ("-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55", "-g", "0.4")
    run_tool("fluidsynth", "-niq", *settings, "-r", RATE, "-O", "float", "-F", played, SOUND_FONT, midi)
    _sox(played, track, "norm", "-1")
    return track


def _mix(tracks: list[Path], mix: Path) -> Path:
    if not tracks:
        raise BakeError("the recipe has no layers")
    inputs = [argument for track in tracks for argument in ("-v", HEADROOM, track)]
    _sox(*(["-m"] if len(tracks) > 1 else []), *inputs, mix)
    return mix


def _trim(mix: Path, length: float | None) -> Path:
    """Cuts the silence from both ends, so that an effect sounds the moment it is played."""
    trimmed = mix.with_name("trimmed.wav")
    fade = ("pad", "0", str(length), "fade", "h", "0", str(length), str(length / 2)) if length else ()
    _sox(mix, trimmed, "norm", "-1", *TRIM_SILENCE, *fade, "reverse", *TRIM_SILENCE, "reverse")
    return trimmed


def _fold_loop(mix: Path, seconds: float) -> Path:
    """Lays whatever rings on past the end over the beginning, so that the loop has no seam."""
    body, tail = mix.with_name("body.wav"), mix.with_name("tail.wav")
    _sox(mix, body, "trim", "0", str(seconds))
    _sox(mix, tail, "trim", str(seconds), str(seconds))
    return _mix([body, tail], mix.with_name("loop.wav"))
