#!/usr/bin/env python3
"""Draws the game's application icon (packaging/icons/tavelle.svg) from the
game's own art: the cauldron over its fire and a potion bottle beside it, on
a rounded night-lavender tile. The build turns it into the PNG sizes of the
desktop's icon theme.

    python3 tools/art/icon_art.py
"""
import os
import re

from art_kit import ART, GOLD_L, LAV, LAV_D, LAV_L, NIGHT, NIGHT_DEEP, OUTLINE, ROOT, lin, rad

SIZE = 512
OUT = os.path.join(ROOT, "packaging", "icons", "tavelle.svg")


def nested(rel, prefix, x, y, w, h):
    """The sprite's SVG as a nested <svg> placed at (x, y, w, h), its ids
    prefixed so that the pieces' gradients and clips never collide."""
    with open(os.path.join(ART, rel), encoding="utf-8") as f:
        text = f.read().strip()
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', text)
    text = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', text)
    text = text.replace(' xmlns="http://www.w3.org/2000/svg"', "", 1)
    head, rest = text.split(">", 1)
    head = re.sub(r'\s(width|height)="[^"]*"', "", head)
    return head.replace("<svg", f'<svg x="{x}" y="{y}" width="{w}" height="{h}"', 1) + ">" + rest


def icon():
    defs = [
        lin("tile", LAV, NIGHT_DEEP),
        rad("glow", GOLD_L, "#f8c878", NIGHT, cx=0.5, cy=0.72, r=0.6),
        f'<clipPath id="inside"><rect x="16" y="16" width="{SIZE - 32}" height="{SIZE - 32}" rx="104"/></clipPath>',
    ]
    body = [
        f'<rect x="16" y="16" width="{SIZE - 32}" height="{SIZE - 32}" rx="104" fill="url(#tile)" '
        f'stroke="{OUTLINE}" stroke-width="10"/>',
        '<g clip-path="url(#inside)">',
        f'<ellipse cx="256" cy="400" rx="230" ry="130" fill="url(#glow)" opacity="0.55"/>',
        # A few stars over the pot, the shop's night sky.
        f'<path d="M120,104 l8,20 l20,8 l-20,8 l-8,20 l-8,-20 l-20,-8 l20,-8 z" fill="{GOLD_L}"/>',
        f'<path d="M396,86 l5,13 l13,5 l-13,5 l-5,13 l-5,-13 l-13,-5 l13,-5 z" fill="{LAV_L}"/>',
        f'<circle cx="330" cy="150" r="7" fill="{GOLD_L}" opacity="0.8"/>',
        nested("Cauldron/fire_1.svg", "f_", 140, 290, 240, 170),
        nested("Cauldron/cauldron_pot.svg", "c_", 66, 128, 340, 340),
        nested("Potions/potion_Ariel.svg", "p_", 292, 180, 230, 230),
        "</g>",
    ]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n<defs>{"".join(defs)}</defs>\n'
            + "\n".join(body) + f'\n<rect x="16" y="16" width="{SIZE - 32}" height="{SIZE - 32}" rx="104" '
            f'fill="none" stroke="{LAV_D}" stroke-width="4" opacity="0.5"/>\n</svg>\n')


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(icon())
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
