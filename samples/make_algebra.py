#!/usr/bin/env python3
"""Writes algebra.mkl, the sample class: eight students, six tasks in three weighted
categories, and a weight factor of 1.5 on the final exam. The final grades are worked out as
the grade book does (32-bit floats at every store, halves rounded up); the gradebook tests load
the file and check that the program's own calculation gives the same grades.

With a second path it also writes the same class as comma-separated values, the table a
spreadsheet opens in the start-up benchmark beside the grade book.

Run: python3 samples/make_algebra.py samples/algebra.mkl samples/algebra.csv
"""
import csv
import struct
import sys

TASKS, STUDENTS, CATEGORIES = 50, 50, 8


def f32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def field(text, size):
    data = text.encode("cp1252")
    assert len(data) < size, text
    return data + b"\0" * (size - len(data))


categories = [("Homework", 30), ("Quizzes", 20), ("Tests", 50)]
# info, max, category, weight factor
tasks = [("HW1", 20, 0, 1.0), ("HW2", 20, 0, 1.0), ("Quiz1", 10, 1, 1.0),
         ("Quiz2", 10, 1, 1.0), ("Mid", 100, 2, 1.0), ("Final", 100, 2, 1.5)]
students = [
    ("Ada Fischer", [18, 20, 9, 10, 88, 92]),
    ("Ben Okafor", [15, 17, 7, 8, 74, 70]),
    ("Chloe Martin", [20, 19, 10, 9, 95, 98]),
    ("Daniel Novak", [12, None, 6, 5, 61, 58]),
    ("Elena Rossi", [19, 18, 8, 9, 82, 85]),
    ("Farid Haddad", [16, 15, 9, 7, 77, 81]),
    ("Grace Liu", [17, 20, 10, 10, 90, 87]),
    ("Hugo Berg", [10, 14, 5, 6, 55, 63]),
]


def final_grade(scores):
    possible, earned = [0.0] * CATEGORIES, [0.0] * CATEGORIES
    for (info, maximum, category, weight), score in zip(tasks, scores):
        if score is None:
            continue
        possible[category] = f32(possible[category] + maximum * weight)
        earned[category] = f32(earned[category] + weight * score)
    weights = dict(enumerate(w for _, w in categories))
    weight_sum = sum(weights.get(c, 0) for c in range(CATEGORIES) if possible[c] != 0)
    accumulated = 0.0
    for c in range(CATEGORIES):
        if possible[c] != 0 and weights.get(c, 0):
            accumulated = f32(accumulated + weights[c] * f32(earned[c] / possible[c] * 100))
    result = f32(accumulated / weight_sum)
    return str(int(f32(result + 0.5)))


image = bytearray()
for t in range(TASKS):
    info, maximum = (tasks[t][0], str(tasks[t][1])) if t < len(tasks) else ("", "")
    image += field(info, 6) + field(maximum, 4)
for s in range(STUDENTS):
    if s < len(students):
        name, scores = students[s]
        texts = ["" if v is None else str(v) for v in scores]
        image += field(name, 25) + field(final_grade(scores), 4)
    else:
        texts = []
        image += field("", 25) + field("", 4)
    image += b"".join(field(texts[t] if t < len(texts) else "", 4) for t in range(TASKS))
for c in range(CATEGORIES):
    name, weight = categories[c] if c < len(categories) else ("", 0)
    image += field(name, 13) + bytes([weight])
image += bytes(tasks[t][2] if t < len(tasks) else 0 for t in range(TASKS))
image += b"".join(struct.pack("<f", tasks[t][3] if t < len(tasks) else 1.0) for t in range(TASKS))
image += struct.pack("<H", 0)
assert len(image) == 12314

with open(sys.argv[1], "wb") as out:
    out.write(image)

if len(sys.argv) > 2:
    with open(sys.argv[2], "w", newline="", encoding="cp1252") as out:
        table = csv.writer(out)
        table.writerow(["Student"] + [info for info, _, _, _ in tasks] + ["Grade"])
        table.writerow(["Max"] + [maximum for _, maximum, _, _ in tasks] + [""])
        for name, scores in students:
            table.writerow([name] + ["" if v is None else v for v in scores] + [final_grade(scores)])
