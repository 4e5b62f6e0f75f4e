"""Brings one folder of the resource tree up to date: build_folder.py art|sounds SOURCE OUTPUT RECORD."""

import hashlib
import json
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import art
import sounds
from product import SourceError

KINDS = {"art": art, "sounds": sounds}
# The build runs several folders at once, so each takes only a few processors.
WORKERS = 3


def by_path(products):
    found = {}
    for product in products:
        other = found.setdefault(str(product.path), product)
        if other is not product:
            raise SourceError(f"{product.source}: {product.path} is also made by {other.source}")
    return found


def build(kind, source, output, record):
    products = by_path(KINDS[kind].products(source))
    tools = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))
    digests = {name: hashlib.sha256(tools + made.definition.encode()).hexdigest() for name, made in products.items()}
    previous = json.loads(record.read_text()) if record.exists() else {}
    outdated = [name for name in products if previous.get(name) != digests[name] or not (output / name).exists()]

    with ThreadPoolExecutor(WORKERS) as pool:
        contents = list(pool.map(lambda name: products[name].make(), outdated))

    # Without its record a half-written folder is made afresh.
    record.unlink(missing_ok=True)
    for name, content in zip(outdated, contents):
        (output / name).parent.mkdir(parents=True, exist_ok=True)
        (output / name).write_bytes(content)
    for path in list(output.rglob("*")):
        if path.is_file() and str(path.relative_to(output)) not in products:
            path.unlink()
    record.parent.mkdir(parents=True, exist_ok=True)
    record.write_text(json.dumps(digests, indent=1))


if __name__ == "__main__":
    try:
        build(sys.argv[1], *map(Path, sys.argv[2:]))
    except SourceError as error:
        sys.exit(str(error))
