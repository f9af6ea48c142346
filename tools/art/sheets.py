#!/usr/bin/env python3
"""Lays screenshots out on contact sheets, to look at many screens side by side. Usage:

    sheets.py OUT_PREFIX [--columns N] [--rows N] [--width PX] [--crop X,Y,W,H] IMAGE...

Writes OUT_PREFIX-1.png, OUT_PREFIX-2.png, ...: each holds columns x rows images, in the order given, scaled to one width
and captioned with their file names. `--crop` shows only that part of each image, in its pixels from the top left, to
look closely at one corner of many screens. It needs rsvg-convert.
"""
import argparse
import base64
import html
import re
import struct
import subprocess
from pathlib import Path

PAPER, INK = "#FBE6C4", "#5A3835"
GAP, CAPTION = 24, 40


def png_size(path):
    with open(path, "rb") as file:
        head = file.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def caption(path):
    """The file's name without the screen size and language that sweeps put in front."""
    name = re.sub(r"^\d+x\d+-[A-Za-z]+-", "", Path(path).stem)
    return name.replace("-", " ").replace("_", " ")


def sheet(images, columns, width, crop=None):
    sizes = [crop[2:] if crop else png_size(image) for image in images]
    cell_h = max(round(h * width / w) for w, h in sizes)
    rows = -(-len(images) // columns)
    total_w = GAP + columns * (width + GAP)
    total_h = GAP + rows * (cell_h + CAPTION + GAP)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{total_w}" height="{total_h}"><rect width="100%" height="100%" fill="{PAPER}"/>']
    for index, (image, (w, h)) in enumerate(zip(images, sizes)):
        x = GAP + (index % columns) * (width + GAP)
        y = GAP + (index // columns) * (cell_h + CAPTION + GAP)
        shown_h = round(h * width / w)
        data = base64.b64encode(Path(image).read_bytes()).decode("ascii")
        full_w, full_h = png_size(image)
        left, top = crop[:2] if crop else (0, 0)
        parts.append(f'<svg x="{x}" y="{y}" width="{width}" height="{shown_h}" viewBox="{left} {top} {w} {h}">'
                     f'<image width="{full_w}" height="{full_h}" xlink:href="data:image/png;base64,{data}"/></svg>')
        parts.append(f'<rect x="{x}" y="{y}" width="{width}" height="{shown_h}" fill="none" stroke="{INK}" stroke-width="2"/>')
        words = caption(image)
        size = min(20, width / (.56 * max(len(words), 1)))  # a long name on a narrow cell shrinks to fit
        parts.append(f'<text x="{x + width / 2}" y="{y + cell_h + 28}" font-family="Quicksand" font-weight="bold" '
                     f'font-size="{size:.1f}" fill="{INK}" text-anchor="middle">{html.escape(words)}</text>')
    parts.append("</svg>")
    return "".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("prefix")
    parser.add_argument("images", nargs="+")
    parser.add_argument("--columns", type=int, default=4)
    parser.add_argument("--rows", type=int, default=2)
    parser.add_argument("--width", type=int, default=360)
    parser.add_argument("--crop", type=lambda text: tuple(int(v) for v in text.split(",")))
    args = parser.parse_args()
    per_sheet = args.columns * args.rows
    for number, start in enumerate(range(0, len(args.images), per_sheet), 1):
        out = Path(f"{args.prefix}-{number}.png")
        svg = sheet(args.images[start:start + per_sheet], args.columns, args.width, args.crop)
        subprocess.run(["rsvg-convert", "-o", str(out)], input=svg.encode("utf-8"), check=True)
        print(out)


if __name__ == "__main__":
    main()
