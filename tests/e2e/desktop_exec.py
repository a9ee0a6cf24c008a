#!/usr/bin/env python3
"""Prints the arguments of a desktop entry's Exec line, each ended by a NUL, as a desktop would
start it for one file: the string value unescaped, the quoting of the Exec key undone, %f and
%F replaced by the file, %% by %, other field codes dropped. No shell is involved.

    desktop_exec.py ENTRY.desktop FILE
"""
import sys

VALUE_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}


def exec_value(entry):
    with open(entry, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("Exec="):
                return line[len("Exec="):].rstrip("\n")
    sys.exit(f"{entry} has no Exec line")


def unescape_value(text):
    out, i = "", 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in VALUE_ESCAPES:
            out += VALUE_ESCAPES[text[i + 1]]
            i += 2
        else:
            out += text[i]
            i += 1
    return out


def split_exec(text, file):
    arguments, current, quoted, i = [], None, False, 0
    while i < len(text):
        c = text[i]
        if quoted:
            if c == '"':
                quoted = False
            elif c == "\\" and i + 1 < len(text) and text[i + 1] in '"`$\\':
                i += 1
                current += text[i]
            else:
                current += "%" if text.startswith("%%", i) else c
                i += 1 if text.startswith("%%", i) else 0
        elif c == '"':
            quoted, current = True, current or ""
        elif c == " ":
            if current is not None:
                arguments.append(current)
            current = None
        elif c == "%" and i + 1 < len(text):
            code = text[i + 1]
            i += 1
            if code == "%":
                current = (current or "") + "%"
            elif code in "fF":
                current = (current or "") + file
        else:
            current = (current or "") + c
        i += 1
    if quoted:
        sys.exit("the Exec line ends inside quotes")
    if current is not None:
        arguments.append(current)
    return arguments


if __name__ == "__main__":
    for argument in split_exec(unescape_value(exec_value(sys.argv[1])), sys.argv[2]):
        sys.stdout.write(argument + "\0")
