#!/usr/bin/env python3
"""Finishes the English translation file: every text is its own source text.

English users see exactly the texts written in the code; the en file holds
them all as finished entries so that a refresh leaves nothing unfinished.
Usage: fill-english-ts.py resources/en.ts
"""
import copy
import sys
import xml.etree.ElementTree as ET


def content(element):
    """The element's text and child elements, without its own attributes."""
    return (element.text or "") + "".join(ET.tostring(part, encoding="unicode") for part in element)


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
        # Control characters are child elements (<byte value="xd"/>): copy
        # the whole content, not only the text before the first of them.
        if translation.get("type") == "unfinished" or content(translation) != content(source):
            translation.clear()
            translation.text = source.text
            for part in source:
                translation.append(copy.deepcopy(part))
            changed += 1
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    print(f"{path}: {changed} entries set to their source text")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
