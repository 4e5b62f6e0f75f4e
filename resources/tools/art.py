"""SVG files and sheets to PNG pictures."""

import copy
import re
import struct
import zlib
from functools import partial
from xml.etree import ElementTree

from product import Product, SourceError, run_tool

SVG = "{http://www.w3.org/2000/svg}"
SHARED_TAGS = {SVG + "defs", SVG + "style", SVG + "symbol"}
REFERENCE = re.compile(r'(?:url\(["\']?|url\(&quot;|href=")#([^"\')&]+)')
# The signature and the header chunk, which must stay first.
PNG_HEAD_BYTES = 33

ElementTree.register_namespace("", SVG.strip("{}"))
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def products(folder):
    for source in sorted(folder.rglob("*.svg")):
        try:
            root = ElementTree.parse(source).getroot()
        except ElementTree.ParseError as error:
            raise SourceError(f"{source}: {error}") from None
        check_references(root, source)
        place = source.parent.relative_to(folder)
        symbols = [symbol for symbol in root.iter(SVG + "symbol") if "data-picture" in symbol.attrib]
        for symbol in symbols:
            yield picture(place / f"{symbol.get('id')}.png", source, cut_out(root, symbol, source), symbol)
        if not symbols:
            yield picture(place / f"{source.stem}.png", source, root, root)


def as_text(element):
    return ElementTree.tostring(element, encoding="unicode")


def check_references(root, source):
    """A mistyped or doubled id would silently draw nothing, or the wrong thing."""
    ids = [element.get("id") for element in root.iter() if "id" in element.attrib]
    if doubled := sorted({name for name in ids if ids.count(name) > 1}):
        raise SourceError(f"{source}: more than one element has the id {', '.join(doubled)}")
    if unknown := sorted(set(REFERENCE.findall(as_text(root))) - set(ids)):
        raise SourceError(f"{source}: no element has the id {', '.join(unknown)}")


def cut_out(sheet, symbol, source):
    """A document that shows one symbol of a sheet and keeps all that the symbol may refer to."""
    box = symbol.get("viewBox", "").replace(",", " ").split()
    if len(box) != 4 or not symbol.get("id"):
        raise SourceError(f"{source}: a symbol with data-picture needs an id and a viewBox")
    scale = float(symbol.get("data-scale", sheet.get("data-scale", "1")))
    size = {"width": str(round(float(box[2]) * scale)), "height": str(round(float(box[3]) * scale))}
    styles = {key: value for key, value in sheet.items() if key != "viewBox"}
    document = ElementTree.Element(SVG + "svg", styles | size)
    document.extend(copy.copy(child) for child in sheet if child.tag in SHARED_TAGS)
    ElementTree.SubElement(document, SVG + "use", {"href": f"#{symbol.get('id')}"} | size)
    return document


def picture(path, source, document, marked):
    text = as_text(document)
    return Product(path, source, text, partial(rasterise, text, marked.get("data-border"), f"{source}: {path.stem}"))


def rasterise(text, border, where):
    png = run_tool(["rsvg-convert"], text.encode(), where)
    return png if border is None else with_border(png, border, where)


def with_border(png, border, where):
    if not re.fullmatch(r"\d+ \d+ \d+ \d+", border):
        raise SourceError(f'{where}: data-border takes four whole numbers, "left bottom right top"')
    left, bottom, right, top = map(int, border.split())
    width, height = struct.unpack(">II", png[16:24])
    if left + right > width or bottom + top > height:
        raise SourceError(f"{where}: the borders do not fit into {width} x {height} pixels")
    payload = b"border\0" + border.encode()
    chunk = b"tEXt" + payload
    framed = struct.pack(">I", len(payload)) + chunk + struct.pack(">I", zlib.crc32(chunk))
    return png[:PNG_HEAD_BYTES] + framed + png[PNG_HEAD_BYTES:]
