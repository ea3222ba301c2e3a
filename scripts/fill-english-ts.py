#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finishes the English translation file: every text is its own source text.

English users see exactly the texts written in the code; the en file holds
them all as finished entries so that a refresh leaves nothing unfinished.
Usage: fill-english-ts.py resources/en.ts
"""
import copy
import sys
import xml.etree.ElementTree as ET


def content(element):
    """The text of a <source> or <translation>; lupdate writes control
    characters such as the carriage return as <byte value="xd"/>."""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def copy_content(source, target):
    """Gives `target` the text of `source`, <byte> elements included."""
    for child in list(target):
        target.remove(child)
    target.text = source.text
    for child in source:
        target.append(copy.deepcopy(child))


# Source texts that stay as they are in the code while English shows a
# corrected text.
CORRECTED = {
    "delet sound group/sound": "Delete sound group/sound",
}


def main(path):
    tree = ET.parse(path)
    changed = 0
    for message in tree.getroot().iter("message"):
        source = message.find("source")
        translation = message.find("translation")
        if source is None or translation is None:
            continue
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        corrected = CORRECTED.get(content(source))
        if corrected is not None:
            if translation.get("type") == "unfinished" or content(translation) != corrected:
                for child in list(translation):
                    translation.remove(child)
                translation.text = corrected
                translation.attrib.pop("type", None)
                changed += 1
            continue
        if translation.get("type") == "unfinished" or content(translation) != content(source):
            copy_content(source, translation)
            translation.attrib.pop("type", None)
            changed += 1
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    print(f"{path}: {changed} entries set to their source text")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
