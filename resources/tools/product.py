"""What the art and sound tools hand to build_folder.py."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    """A mistake in a source file; the message says where and what."""


@dataclass
class Product:
    """One file of the resource tree. It is made again only when its `definition` changes."""

    path: Path
    source: Path
    definition: str
    make: Callable[[], bytes]


def run_tool(arguments, data, where):
    """Pipes `data` through a program and returns what it wrote."""
    run = subprocess.run([str(argument) for argument in arguments], input=data, capture_output=True)
    if run.returncode != 0:
        raise SourceError(f"{where}: {run.stderr.decode(errors='replace').strip()}")
    return run.stdout
