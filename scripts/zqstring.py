#!/usr/bin/env python3
"""Adds or updates entries of the text table Resources/res/XML/ZQString.xml.

    scripts/zqstring.py SECTION KEY TEXT [SECTION KEY TEXT ...]
    scripts/zqstring.py --file entries.tsv      (lines: SECTION<TAB>KEY<TAB>TEXT)

TEXT may contain \\n for a line break. The file is locked while it is rewritten, so several
people can add entries at once; it is replaced atomically.
"""
import fcntl
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
PATH = os.path.join(HERE, "..", "Resources", "res", "XML", "ZQString.xml")


def load():
    if not os.path.exists(PATH) or os.path.getsize(PATH) == 0:
        return ET.ElementTree(ET.Element("resources"))
    return ET.parse(PATH)


def apply(tree, entries):
    root = tree.getroot()
    for section, key, text in entries:
        sec = root.find(section)
        if sec is None:
            sec = ET.SubElement(root, section)
        for el in sec.findall("string"):
            if el.get("name") == key:
                el.text = text
                break
        else:
            el = ET.SubElement(sec, "string", {"name": key})
            el.text = text


def main(argv):
    entries = []
    if len(argv) == 2 and argv[0] == "--file":
        with open(argv[1], encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line.strip():
                    continue
                parts = line.split("\t")
                if len(parts) != 3:
                    sys.exit("bad line: %r" % line)
                entries.append(tuple(parts))
    else:
        if len(argv) == 0 or len(argv) % 3:
            sys.exit(__doc__)
        entries = [tuple(argv[i:i + 3]) for i in range(0, len(argv), 3)]
    entries = [(s, k, t.replace("\\n", "\n")) for s, k, t in entries]
    lock = open(PATH + ".lock", "w")
    fcntl.flock(lock, fcntl.LOCK_EX)
    try:
        tree = load()
        apply(tree, entries)
        ET.indent(tree, space="  ")
        tmp = PATH + ".tmp"
        tree.write(tmp, encoding="utf-8", xml_declaration=True)
        with open(tmp, "a", encoding="utf-8") as f:
            f.write("\n")
        os.replace(tmp, PATH)
    finally:
        fcntl.flock(lock, fcntl.LOCK_UN)
        lock.close()


if __name__ == "__main__":
    main(sys.argv[1:])
