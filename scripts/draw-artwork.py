#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Padsmith's artwork into resources/res/ with ImageMagick.

Every image is described in MVG (ImageMagick's vector drawing language) at
its final size, drawn four times larger and scaled down, which gives smooth
edges. Colours follow the dark window: white and light grey strokes, blue
(#1E90FF, the selection colour) for assigned pads, orange for two sounds.

The application icon and the icon of data files (application/x-padsmith-prcd)
are each drawn from one list of shapes twice: as PNGs for the hicolor theme
(16 to 256 pixels) and as a scalable SVG, both under resources/icons/.

The PNGs and the SVG are committed, so the build never needs this script; run
it after changing a drawing:  python3 scripts/draw-artwork.py
Needs only the Debian package imagemagick.
"""
import math
import os
import subprocess
import sys

SCALE = 4
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "res")
ICONS = os.path.join(ROOT, "resources", "icons", "hicolor")

BLUE = "#1E90FF"
ORANGE = "#FF9A1F"
LIGHT = "#F2F2F2"
GREY = "#9A9A9A"
DARK = "#2A2A2A"

FONT = "DejaVu-Sans-Bold"


def draw(name, width, height, mvg, background="none", out=OUT):
    """Renders the MVG commands (in final-size coordinates) into res/name."""
    subprocess.run([
        "convert", "-size", f"{width * SCALE}x{height * SCALE}", f"xc:{background}",
        "-draw", f"scale {SCALE},{SCALE}\n" + mvg,
        "-resize", f"{width}x{height}!",
        "-strip", "-define", "png:exclude-chunks=date,time",
        "PNG32:" + os.path.join(out, name)], check=True)


# ------------------------------------------------------------------ pad frames
# Pad frames are style-sheet border images: stretched over the whole group box,
# so they are drawn at a typical pad size and keep their rims thin.

def main_pad(rim, fill_top, fill_bottom, divider=None, glow=None, dot=None):
    w, h = 160, 120
    mvg = ""
    if glow:
        mvg += (f"fill none stroke {glow} stroke-opacity 0.35 stroke-width 6 "
                f"roundrectangle 5,5 {w - 6},{h - 6} 16,16\n")
    mvg += (f"stroke {rim} stroke-width 2.5 fill {fill_bottom} "
            f"roundrectangle 6,6 {w - 7},{h - 7} 14,14\n")
    # a lighter upper half gives the rubber surface some depth
    mvg += (f"stroke none fill {fill_top} fill-opacity 0.55 "
            f"roundrectangle 9,9 {w - 10},{h // 2} 11,11\n")
    mvg += "fill-opacity 1\n"
    if divider:
        mvg += f"stroke {divider} stroke-width 1.5 stroke-dasharray 6 4 line 24,{h / 2} {w - 25},{h / 2}\n"
        mvg += "stroke-dasharray none\n"
    if dot:
        mvg += f"stroke none fill {dot} circle {w - 18},18 {w - 14},18\n"
    draw_pad = mvg
    return w, h, draw_pad


def ext_pad(rim, fill, glow=None, dot=None):
    w, h = 160, 48
    mvg = ""
    if glow:
        mvg += (f"fill none stroke {glow} stroke-opacity 0.35 stroke-width 5 "
                f"roundrectangle 3,3 {w - 4},{h - 4} 10,10\n")
    mvg += f"stroke {rim} stroke-width 2 fill {fill} roundrectangle 4,4 {w - 5},{h - 5} 9,9\n"
    if dot:
        mvg += f"stroke none fill {dot} circle 14,{h / 2} 17.5,{h / 2}\n"
    return w, h, mvg


def pads():
    # Design-time look and the empty pad: a quiet grey rim.
    for name in ("none.png", "nNone.png"):
        draw(name, *main_pad("#6E6E6E", "#4A4A4A", "#303030"))
    # One sound (or the kit's song): blue rim with a soft glow.
    draw("s4.png", *main_pad(BLUE, "#3A4A5C", "#23303D", glow=BLUE, dot=BLUE))
    # Two sounds: orange rim, the pad split into an upper and a lower line.
    draw("s3.png", *main_pad(ORANGE, "#5A4A36", "#3A2F22", divider=ORANGE, glow=ORANGE, dot=ORANGE))
    for name in ("ex_none.png", "exNone.png"):
        draw(name, *ext_pad("#6E6E6E", "#333333"))
    draw("exBlank.png", *ext_pad(BLUE, "#23303D", glow=BLUE, dot=BLUE))


def background():
    # The pad board: a dark brushed plate with a faint inner frame.
    w, h = 640, 420
    mvg = "stroke none fill #262626 rectangle 0,0 640,420\n"
    for i in range(0, h, 6):
        shade = 0x28 + (i // 6) % 3
        mvg += f"fill #{shade:02X}{shade:02X}{shade:02X} rectangle 0,{i} {w},{i + 3}\n"
    mvg += "fill none stroke #4A4A4A stroke-width 1.5 roundrectangle 8,8 631,411 12,12\n"
    mvg += "stroke #1C1C1C stroke-width 1 roundrectangle 11,11 628,408 10,10\n"
    draw("backGround.png", w, h, mvg)


# ------------------------------------------------------------- small glyphs

def triangle(name, points, size=12, colour=LIGHT):
    pts = " ".join(f"{x},{y}" for x, y in points)
    draw(name, size, size, f"stroke none fill {colour} polygon {pts}\n")


def note(size):
    # An eighth note: filled head, stem and flag, scaled to the icon size.
    s = size / 16.0
    mvg = (f"stroke none fill {LIGHT} "
           f"ellipse {5.0 * s},{12.0 * s} {3.6 * s},{2.7 * s} 0,360\n"
           f"rectangle {7.6 * s},{2.0 * s} {8.9 * s},{12.0 * s}\n"
           f"fill {BLUE} path 'M {8.9 * s},{2.0 * s} C {11.5 * s},{3.0 * s} {13.5 * s},{5.0 * s} "
           f"{12.8 * s},{8.5 * s} C {12.3 * s},{6.6 * s} {10.8 * s},{5.6 * s} {8.9 * s},{5.4 * s} Z'\n")
    draw(f"song{size}x{size}.png", size, size, mvg)


def icons():
    triangle("bt_close.png", [(3.5, 2), (10, 6), (3.5, 10)])
    triangle("bt_expand.png", [(2, 3.5), (10, 3.5), (6, 10)])

    # Delete: a bin with a lid.
    draw("delete.png", 32, 32,
         f"fill none stroke {LIGHT} stroke-width 2.2 stroke-linejoin round stroke-linecap round "
         "line 6,8 26,8 line 13,8 13,5 line 13,5 19,5 line 19,5 19,8 "
         "path 'M 8.5,11 L 10,27 L 22,27 L 23.5,11' "
         "line 13.5,14 13.5,23.5 line 18.5,14 18.5,23.5\n")

    # Move up / down: tall arrows for the kit order buttons.
    arrow_up = "polygon 15,4 27,20 19.5,20 19.5,46 10.5,46 10.5,20 3,20"
    draw("up.png", 30, 50, f"stroke none fill {LIGHT} {arrow_up}\n")
    draw("down.png", 30, 50, f"stroke none fill {LIGHT} affine 1,0,0,-1,0,50 {arrow_up}\n")

    # Export (generate the data file): a chip with an arrow going into it.
    draw("export1.png", 48, 48,
         f"fill none stroke {LIGHT} stroke-width 2.5 stroke-linejoin round stroke-linecap round "
         "roundrectangle 9,26 39,42 4,4 line 15,34 20,34 "
         f"stroke {BLUE} line 24,4 24,26 polyline 16,18 24,26 32,18\n")

    # Reset (clear all): a circular arrow, open at the top right, drawn as a
    # polyline (MVG arcs misbehave under the supersampling scale).
    arc = " ".join(f"{24 + 14 * math.cos(math.radians(a)):.2f},{24 + 14 * math.sin(math.radians(a)):.2f}"
                   for a in range(-10, 250, 5))
    draw("reset.png", 48, 48,
         f"fill none stroke {LIGHT} stroke-width 3 stroke-linecap round stroke-linejoin round "
         f"polyline {arc} "
         f"stroke none fill {LIGHT} polygon 29.5,8.8 20.6,15.8 19.6,4.2\n")

    # Undo / redo: a U-turn arrow pointing back (left) and its mirror image.
    turn = " ".join(f"{26 + 11 * math.cos(math.radians(a)):.2f},{26 + 11 * math.sin(math.radians(a)):.2f}"
                    for a in range(90, -95, -5))
    u_turn = (f"fill none stroke {LIGHT} stroke-width 3 stroke-linecap round stroke-linejoin round "
              f"polyline 14,37 {turn} 14,15 "
              f"stroke none fill {BLUE} polygon 4,15 15,6.5 15,23.5\n")
    draw("undo.png", 48, 48, u_turn)
    draw("redo.png", 48, 48, "affine -1,0,0,1,48,0 " + u_turn)

    # Search field action: a magnifier, dark on the white field.
    draw("find.png", 16, 16,
         "fill none stroke #606060 stroke-width 1.8 stroke-linecap round "
         "circle 6.5,6.5 6.5,11.5 line 10.2,10.2 14.5,14.5\n")

    # Add files: a page with a plus.
    draw("new.png", 32, 32,
         f"fill none stroke {LIGHT} stroke-width 2 stroke-linejoin round "
         "path 'M 7,4 L 19,4 L 25,10 L 25,28 L 7,28 Z' polyline 19,4 19,10 25,10 "
         f"stroke {BLUE} stroke-width 2.6 stroke-linecap round line 16,14 16,24 line 11,19 21,19\n")

    # New kit: a drum seen from the side with a plus.
    draw("newGroup.png", 32, 32,
         f"fill none stroke {LIGHT} stroke-width 2 "
         "ellipse 14,12 10,4 0,360 line 4,12 4,24 line 24,12 24,24 "
         "path 'M 4,24 A 10,4 0 0,0 24,24' "
         f"stroke {BLUE} stroke-width 2.6 stroke-linecap round line 26,2 26,10 line 22,6 30,6\n")

    # Add group: a folder with a plus.
    draw("addGroup.png", 32, 32,
         f"fill none stroke {LIGHT} stroke-width 2 stroke-linejoin round "
         "path 'M 3,9 L 3,26 L 29,26 L 29,11 L 15,11 L 12,7 L 4,7 Z' "
         f"stroke {BLUE} stroke-width 2.6 stroke-linecap round line 16,14 16,23 line 11.5,18.5 20.5,18.5\n")

    # Find previous / next: chevrons in thin circles.
    ring = f"fill none stroke {GREY} stroke-width 1.4 circle 12,12 12,22.5\n"
    draw("previous.png", 24, 24, ring +
         f"stroke {LIGHT} stroke-width 2.4 stroke-linecap round stroke-linejoin round polyline 14,7 9,12 14,17\n")
    draw("next.png", 24, 24, ring +
         f"stroke {LIGHT} stroke-width 2.4 stroke-linecap round stroke-linejoin round polyline 10,7 15,12 10,17\n")

    # Preview transport: round buttons.
    disc = f"stroke {LIGHT} stroke-width 3 fill {DARK} circle 35,35 35,67\n"
    draw("play4.png", 70, 70, disc + f"stroke none fill {LIGHT} polygon 28,21 50,35 28,49\n")
    draw("pause2.png", 70, 70, disc +
         f"stroke none fill {LIGHT} roundrectangle 24,22 31,48 2,2 roundrectangle 39,22 46,48 2,2\n")
    draw("stop.png", 70, 70, disc + f"stroke none fill {LIGHT} roundrectangle 24,24 46,46 3,3\n")

    for size in (8, 10, 12, 14, 16):
        note(size)


def logo():
    # The word mark: "Pad" white, "smith" in the accent blue, a pad square before it.
    w, h = 240, 48
    mvg = (f"stroke none fill {BLUE} roundrectangle 4,10 32,38 6,6\n"
           f"fill {DARK} roundrectangle 10,16 26,32 3,3\n"
           f"fill {LIGHT} circle 18,24 18,28\n"
           f"font {FONT} font-size 30 fill {LIGHT} text 40,35 'Pad'\n"
           f"fill {BLUE} text 101,35 'smith'\n")
    draw("logo.png", w, h, mvg)


# ---------------------------------------------------------- application icon
# The pad board seen from above: a dark body with a 3 x 3 grid of pads, the
# middle one lit in the accent blue. Coordinates on a 256 x 256 canvas.
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon_shapes():
    shapes = [("rect", 12, 12, 232, 232, 44, DARK, GREY)]
    for row in range(3):
        for col in range(3):
            x, y = 40 + col * 62, 40 + row * 62
            lit = (row, col) == (1, 1)
            shapes.append(("rect", x, y, 52, 52, 12, BLUE if lit else "#4A4A4A", None))
            if lit:
                shapes.append(("circle", x + 26, y + 26, 10, LIGHT, None))
    return shapes


# A data file: a sheet with a folded corner carrying a small pad board, so a
# .prcd reads as a document of Padsmith's. Same 256 x 256 canvas.
MIME_ICON = "application-x-padsmith-prcd"


def mime_icon_shapes():
    page = [(40, 12), (170, 12), (216, 58), (216, 244), (40, 244)]
    fold = [(170, 12), (170, 58), (216, 58)]
    shapes = [("polygon", page, LIGHT, GREY), ("polygon", fold, "#C8C8C8", GREY),
              ("rect", 62, 92, 132, 132, 20, DARK, None)]
    for row in range(3):
        for col in range(3):
            x, y = 74 + col * 38, 104 + row * 38
            lit = (row, col) == (1, 1)
            shapes.append(("rect", x, y, 32, 32, 7, BLUE if lit else "#4A4A4A", None))
    return shapes


def icon_mvg(shapes):
    mvg = ""
    for kind, *a in shapes:
        if kind == "rect":
            x, y, w, h, r, fill, stroke = a
            mvg += (f"fill {fill} stroke {stroke or 'none'} stroke-width 6 "
                    f"roundrectangle {x},{y} {x + w},{y + h} {r},{r}\n")
        elif kind == "polygon":
            points, fill, stroke = a
            mvg += (f"fill {fill} stroke {stroke or 'none'} stroke-width 6 stroke-linejoin round "
                    "polygon " + " ".join(f"{x},{y}" for x, y in points) + "\n")
        else:
            cx, cy, r, fill, stroke = a
            mvg += f"fill {fill} stroke none circle {cx},{cy} {cx + r},{cy}\n"
    return mvg


def icon_svg(shapes):
    body = ""
    for kind, *a in shapes:
        if kind == "rect":
            x, y, w, h, r, fill, stroke = a
            line = f' stroke="{stroke}" stroke-width="6"' if stroke else ""
            body += (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" '
                     f'fill="{fill}"{line}/>\n')
        elif kind == "polygon":
            points, fill, stroke = a
            line = f' stroke="{stroke}" stroke-width="6" stroke-linejoin="round"' if stroke else ""
            body += ('  <polygon points="' + " ".join(f"{x},{y}" for x, y in points) +
                     f'" fill="{fill}"{line}/>\n')
        else:
            cx, cy, r, fill, stroke = a
            body += f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>\n'
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            'viewBox="0 0 256 256">\n' + body + '</svg>\n')


def theme_icon(name, context, shapes):
    """Writes the icon NAME into every size of the hicolor CONTEXT folder (apps, mimetypes)."""
    for size in ICON_SIZES:
        folder = os.path.join(ICONS, f"{size}x{size}", context)
        os.makedirs(folder, exist_ok=True)
        draw(name + ".png", size, size, f"scale {size / 256},{size / 256}\n" + icon_mvg(shapes),
             out=folder)
    folder = os.path.join(ICONS, "scalable", context)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(icon_svg(shapes))


def app_icon():
    theme_icon("padsmith", "apps", icon_shapes())
    theme_icon(MIME_ICON, "mimetypes", mime_icon_shapes())


def main():
    os.makedirs(OUT, exist_ok=True)
    pads()
    background()
    icons()
    logo()
    app_icon()
    print(f"Artwork written to {OUT} and {ICONS}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
