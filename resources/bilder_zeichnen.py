#!/usr/bin/env python3
"""Draws the program icon and the author picture and writes them as PNG files.

Run it from this folder after changing a drawing; the PNG files it writes are
committed, so building the program needs no Python. Standard library only.
"""
import math
import struct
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


def symbol_zeichnen(name):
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


if __name__ == "__main__":
    symbol_zeichnen("Programmsymbol.png")
    autor_zeichnen("Autor.png")
