#!/usr/bin/env python3
"""Checks a /JSON document: it validates against docs/halvix-report.schema.json and its
29 rows equal those of the /AUTO text file of the same machine (rows 5 and 17, the clock
and the free space, measured again by each run, only by their labels). With --private, a document made with /PRIVATE holds
none of the identifiers that the normal document shows. Prints the first fault."""
import argparse
import json
import pathlib
import re
import sys

import jsonschema

SCHEMA = pathlib.Path(__file__).resolve().parent.parent / "docs" / "halvix-report.schema.json"


# What the program shows where it found nothing: no identifier.
NOT_FOUND = {"Error!", "Not detected", "Not Detected", "Unknown", "<info not available>"}


def texts(node):
    """Every text of a document (values, not the member names the format fixes)."""
    if isinstance(node, str):
        yield node
    elif isinstance(node, list):
        for item in node:
            yield from texts(item)
    elif isinstance(node, dict):
        for item in node.values():
            yield from texts(item)


def identifiers(doc):
    """What the normal outputs show that identifies the machine or its user."""
    found = set()
    for row in doc["personal"]["rows"][:6]:  # computer, user, IP, MAC, product ID, drive serial
        for part in row["value"].split(" | "):
            part = part.strip()
            if len(set(part)) > 1 and not part.startswith("127."):
                found.add(part)
    serial = doc["summary"][22]["value"].strip()
    if len(set(serial)) > 1:
        found.add(serial)
    for drive in doc["drives"]:
        for s in (drive["serial"], drive["smart"]["serial"]):
            if len(set(s)) > 1:
                found.add(s)
    return found - NOT_FOUND


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("json_file")
    ap.add_argument("text_file")
    ap.add_argument("--private")
    a = ap.parse_args()
    raw = pathlib.Path(a.json_file).read_bytes()
    try:
        doc = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        sys.exit(f"not a UTF-8 JSON document: {e}")
    schema = json.loads(SCHEMA.read_text())
    try:
        jsonschema.Draft202012Validator(schema).validate(doc)
    except jsonschema.ValidationError as e:
        sys.exit(f"schema: {e.message} at {'/'.join(map(str, e.absolute_path))}")
    lines = pathlib.Path(a.text_file).read_bytes().decode("cp1252", errors="replace").split("\r\n")
    for n, row in enumerate(doc["summary"], 1):
        line = lines[n - 1]
        want = f"{row['label']}: {row['value']}"
        if n in (5, 17):
            if not line.startswith(row["label"] + ": "):
                sys.exit(f"row {n}: {line!r} is not labelled {row['label']!r}")
        elif line != want:
            sys.exit(f"row {n}: {want!r} in the document, {line!r} in the text file")
    if a.private:
        hidden = pathlib.Path(a.private).read_bytes().decode("utf-8")
        try:
            private_doc = json.loads(hidden)
            jsonschema.Draft202012Validator(schema).validate(private_doc)
        except (ValueError, jsonschema.ValidationError) as e:
            sys.exit(f"the /PRIVATE document: {e}")
        ids = identifiers(doc)
        if not ids:
            sys.exit("the normal document shows no identifier to look for")
        for value in ids:
            # As the filter matches: ignoring case, where the value stands alone.
            word = re.compile(r"(?<![0-9A-Za-z\x80-\uffff])" + re.escape(value) + r"(?![0-9A-Za-z\x80-\uffff])",
                              re.IGNORECASE)
            for text in texts(private_doc):
                if word.search(text):
                    sys.exit(f"the /PRIVATE document still holds {value!r} in {text!r}")
    print("ok")


if __name__ == "__main__":
    main()
