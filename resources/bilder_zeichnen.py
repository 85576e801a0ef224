#!/usr/bin/env python3
"""Draws the program icon and the author picture and writes them as PNG files.

Run it from this folder after changing a drawing (or name another folder as
its argument); the pictures it writes are committed, so building the program
needs no Python. Standard library only. Besides the 32 × 32 icon in 16 colours
that the windows carry, it draws the same icon in the sizes desktops ask for
and as a vector picture.
"""
import math
import os
import struct
import sys
import zlib


def png_schreiben(name, breite, hoehe, farbart, bittiefe, zeilen, palette=None):
    """Writes rows of already packed pixel bytes as a PNG file."""
    def block(art, daten):
        return (struct.pack(">I", len(daten)) + art + daten
                + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF))

    kopf = struct.pack(">IIBBBBB", breite, hoehe, bittiefe, farbart, 0, 0, 0)
    roh = b"".join(b"\x00" + zeile for zeile in zeilen)
    with open(name, "wb") as datei:
        datei.write(b"\x89PNG\r\n\x1a\n")
        datei.write(block(b"IHDR", kopf))
        if palette:
            datei.write(block(b"PLTE", b"".join(bytes(f) for f in palette)))
        datei.write(block(b"IDAT", zlib.compress(roh, 9)))
        datei.write(block(b"IEND", b""))


# ---------------------------------------------------------------- the icon
# The sixteen colours of the classic Windows palette, so the icon keeps to it.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
SCHWARZ, DUNKELROT, ROT, GELB, BLAU, WEISS = 0, 1, 9, 11, 12, 15

GLYPHEN = {
    "A": [".###.", "#...#", "#####", "#...#", "#...#"],
    "E": ["#####", "#....", "####.", "#....", "#####"],
    "F": ["#####", "#....", "####.", "#....", "#...."],
    "H": ["#...#", "#...#", "#####", "#...#", "#...#"],
    "K": ["#...#", "#..#.", "###..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "####.", "#....", "#...."],
    "R": ["####.", "#...#", "####.", "#..#.", "#...#"],
    "S": [".####", "#....", ".###.", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", ".###."],
    "W": ["#...#", "#...#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "Z": ["#####", "...#.", "..#..", ".#...", "#####"],
}
# A 4 × 4 letter grid; the second row holds the found word.
GITTER = ["XSEF", "WORT", "AMHZ", "LUKP"]
GEFUNDEN = 1


def symbol_bild():
    """The icon as 32 rows of 32 colour numbers of PALETTE16."""
    bild = [[WEISS] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            rand = min(x, y, 31 - x, 31 - y)
            if rand == 0:
                bild[y][x] = DUNKELROT
            elif rand == 1:
                bild[y][x] = ROT
    for zeile, woerter in enumerate(GITTER):
        for spalte, buchstabe in enumerate(woerter):
            links, oben = 2 + 7 * spalte, 2 + 7 * zeile
            gefunden = zeile == GEFUNDEN
            if gefunden:
                for y in range(oben, oben + 7):
                    for x in range(links, links + 7):
                        bild[y][x] = BLAU
            for gy, reihe in enumerate(GLYPHEN[buchstabe]):
                for gx, punkt in enumerate(reihe):
                    if punkt == "#":
                        bild[oben + 1 + gy][links + 1 + gx] = GELB if gefunden else SCHWARZ
    return bild


def symbol_zeichnen(name):
    """The icon the windows carry: 32 × 32 pixels in 16 colours."""
    bild = symbol_bild()
    # Four bits per pixel, two pixels to a byte.
    zeilen = [bytes((r[i] << 4) | r[i + 1] for i in range(0, 32, 2)) for r in bild]
    png_schreiben(name, 32, 32, 3, 4, zeilen, PALETTE16)


# ------------------------------------------------------ the author picture
BREITE, HOEHE = 150, 156
UEBERABTASTUNG = 4  # samples per pixel along each axis, for smooth edges


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def ring(cx, cy, rx, ry, dicke, nur=None):
    """An elliptic line of the given thickness, optionally only where `nur` holds."""
    def innen(x, y):
        if nur and not nur(x, y):
            return False
        d = math.hypot((x - cx) / rx, (y - cy) / ry)
        return abs(d - 1.0) * min(rx, ry) <= dicke / 2
    return innen


def strecke(x1, y1, x2, y2, dicke):
    def innen(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= dicke / 2
    return innen


def und(*formen):
    return lambda x, y: all(f(x, y) for f in formen)


HAUT = (244, 201, 160)
HAUT_DUNKEL = (222, 168, 126)
HAAR = (120, 72, 36)
PULLI = (46, 139, 87)
PULLI_HELL = (255, 215, 0)
AUGE = (40, 40, 60)
BRILLE = (60, 40, 30)
MUND = (170, 40, 50)
WANGE = (250, 150, 150)

gesicht = ellipse(75, 80, 35, 41)

# Painted from back to front; later shapes cover earlier ones.
FORMEN = [
    (ellipse(75, 70, 43, 44), HAAR, 1.0),
    (ellipse(75, 178, 70, 56), PULLI, 1.0),
    (und(ellipse(75, 178, 70, 56), lambda x, y: abs(((y - 150) % 14) - 7) <= 1.5), PULLI_HELL, 1.0),
    (lambda x, y: 64 <= x <= 86 and 100 <= y <= 128, HAUT_DUNKEL, 1.0),
    (lambda x, y: y >= 122 and abs(x - 75) <= (140 - y) * 0.9 and y <= 140, HAUT_DUNKEL, 1.0),
    (ellipse(40, 82, 6, 10), HAUT, 1.0),
    (ellipse(110, 82, 6, 10), HAUT, 1.0),
    (gesicht, HAUT, 1.0),
    # The fringe: hair inside the face above a wavy line.
    (und(gesicht, lambda x, y: y < 56 + 5 * math.sin(x / 5.0)), HAAR, 1.0),
    (ellipse(56, 99, 7, 5), WANGE, 0.55),
    (ellipse(94, 99, 7, 5), WANGE, 0.55),
    (ellipse(62, 80, 6, 5), (255, 255, 255), 1.0),
    (ellipse(88, 80, 6, 5), (255, 255, 255), 1.0),
    (ellipse(63, 81, 3, 3), AUGE, 1.0),
    (ellipse(89, 81, 3, 3), AUGE, 1.0),
    (ellipse(64, 80, 1, 1), (255, 255, 255), 1.0),
    (ellipse(90, 80, 1, 1), (255, 255, 255), 1.0),
    (ring(62, 70, 8, 4, 2.2, lambda x, y: y < 70), HAAR, 1.0),
    (ring(88, 70, 8, 4, 2.2, lambda x, y: y < 70), HAAR, 1.0),
    (ring(62, 80, 11, 10, 2.2), BRILLE, 1.0),
    (ring(88, 80, 11, 10, 2.2), BRILLE, 1.0),
    (strecke(72, 79, 78, 79, 2.2), BRILLE, 1.0),
    (ring(75, 91, 4, 4, 1.8, lambda x, y: y > 91), HAUT_DUNKEL, 1.0),
    (ring(75, 97, 14, 10, 2.6, lambda x, y: y > 99), MUND, 1.0),
]


def hintergrund(x, y):
    # A soft sky, lighter towards the top.
    anteil = y / HOEHE
    return (int(150 + 80 * (1 - anteil)), int(200 + 40 * (1 - anteil)), 255)


def autor_zeichnen(name):
    zeilen = []
    schritt = 1.0 / UEBERABTASTUNG
    for py in range(HOEHE):
        zeile = bytearray()
        for px in range(BREITE):
            summe = [0.0, 0.0, 0.0]
            for sy in range(UEBERABTASTUNG):
                for sx in range(UEBERABTASTUNG):
                    x, y = px + (sx + 0.5) * schritt, py + (sy + 0.5) * schritt
                    farbe = hintergrund(x, y)
                    for form, f, deckung in FORMEN:
                        if form(x, y):
                            farbe = tuple(deckung * a + (1 - deckung) * b for a, b in zip(f, farbe))
                    for i in range(3):
                        summe[i] += farbe[i]
            zeile += bytes(int(round(s / UEBERABTASTUNG ** 2)) for s in summe)
        zeilen.append(bytes(zeile))
    png_schreiben(name, BREITE, HOEHE, 2, 8, zeilen)


# The sizes desktops ask for besides 32 × 32, for the hicolor icon theme.
SYMBOLGROESSEN = [16, 24, 48, 64, 128, 256]


def symbol_skaliert_zeichnen(name, groesse):
    """The icon at another size, 24 bits per pixel.

    Every pixel takes the mean colour of the square of the 32 × 32 picture it
    covers, so multiples of 32 stay sharp and smaller sizes stay faithful.
    """
    bild = symbol_bild()
    mass = 32 / groesse
    zeilen = []
    for py in range(groesse):
        y0, y1 = py * mass, (py + 1) * mass
        zeile = bytearray()
        for px in range(groesse):
            x0, x1 = px * mass, (px + 1) * mass
            summe = [0.0, 0.0, 0.0]
            for sy in range(int(y0), min(32, math.ceil(y1))):
                hoehe = min(y1, sy + 1) - max(y0, sy)
                for sx in range(int(x0), min(32, math.ceil(x1))):
                    anteil = hoehe * (min(x1, sx + 1) - max(x0, sx))
                    for i, wert in enumerate(PALETTE16[bild[sy][sx]]):
                        summe[i] += anteil * wert
            zeile += bytes(min(255, int(round(s / (mass * mass)))) for s in summe)
        zeilen.append(bytes(zeile))
    png_schreiben(name, groesse, groesse, 2, 8, zeilen)


def symbol_svg_schreiben(name):
    """The icon as a vector picture: one square per pixel, joined along each row."""
    bild = symbol_bild()
    teile = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32" '
        'shape-rendering="crispEdges">',
        '<rect width="32" height="32" fill="#%02x%02x%02x"/>' % PALETTE16[WEISS],
    ]
    for y, reihe in enumerate(bild):
        x = 0
        while x < 32:
            ende = x
            while ende < 32 and reihe[ende] == reihe[x]:
                ende += 1
            if reihe[x] != WEISS:
                teile.append('<rect x="%d" y="%d" width="%d" height="1" fill="#%02x%02x%02x"/>'
                             % ((x, y, ende - x) + PALETTE16[reihe[x]]))
            x = ende
    teile.append("</svg>")
    with open(name, "w", encoding="utf-8", newline="\n") as datei:
        datei.write("\n".join(teile) + "\n")


if __name__ == "__main__":
    # The pictures go into the folder given as argument, else the current one.
    ordner = sys.argv[1] if len(sys.argv) > 1 else "."
    symbol_zeichnen(os.path.join(ordner, "Programmsymbol.png"))
    for groesse in SYMBOLGROESSEN:
        symbol_skaliert_zeichnen(os.path.join(ordner, "Programmsymbol-%d.png" % groesse), groesse)
    symbol_svg_schreiben(os.path.join(ordner, "Programmsymbol.svg"))
    autor_zeichnen(os.path.join(ordner, "Autor.png"))
