#!/usr/bin/env python3
"""Writes a grade book file of a small class, as the end-to-end tests expect the program to
show it: python3 write_class.py OUT.MKL MAXIMA STUDENT...

MAXIMA is the tasks' maxima separated by commas ("20,10"); each STUDENT is
NAME:FINAL:SCORE,SCORE,... ("Ada Fischer:87:18,8"). Everything else is left as a new class has it.
"""
import struct
import sys


def field(text, size):
    data = text.encode("cp1252")
    return data + b"\0" * (size - len(data))


def main(out, maxima, *students):
    maxima = maxima.split(",")
    image = b"".join(field("", 6) + field(maxima[t] if t < len(maxima) else "", 4) for t in range(50))
    rows = [student.split(":") for student in students]
    for s in range(50):
        name, final, scores = rows[s] if s < len(rows) else ("", "", "")
        scores = scores.split(",") if scores else []
        image += field(name, 25) + field(final, 4)
        image += b"".join(field(scores[t] if t < len(scores) else "", 4) for t in range(50))
    image += bytes(14 * 8 + 50) + struct.pack("<f", 1.0) * 50 + bytes(2)
    assert len(image) == 12314
    with open(out, "wb") as file:
        file.write(image)


main(*sys.argv[1:])
