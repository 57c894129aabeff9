#!/usr/bin/env python3
"""The English names of the shipped table, typed into orvane-cli, convert as their definitions say.

Each unit is defined here from the published definitions (the inch of 25.4 mm, the avoirdupois
pound of 0.45359237 kg, the US gallon of 231 cubic inches, the Julian year of 365.25 days), not
from the table, and each answer is worked out with exact fractions and the number format's own
rounding (exact_judge.py).

Usage: english_names_test.py ORVANE_CLI UNIT_DAT
"""
import os
import subprocess
import sys
import tempfile
from fractions import Fraction as F

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "cli"))
from exact_judge import expected_text  # noqa: E402

inch = F("0.0254")
foot = 12 * inch
mile = 5280 * foot
pound = F("0.45359237")
gallon = 231 * inch**3
day = 86400
calorie = F("4.184")
# name in the line: its size in the base unit of its category (m, kg, m3, s, m/s, J, W)
size = {
    "miles": mile, "km": 1000, "feet": foot, "inches": inch, "millimetre": F(1, 1000), "furlong": 660 * foot,
    "yards": 3 * foot, "lightyear": 299792458 * F(36525, 100) * day,
    "lbs": pound, "kg": 1, "stone": 14 * pound, "pounds": pound, "ton": 2000 * pound, "ounces": pound / 16,
    "grams": F(1, 1000), "tonne": 1000,
    "gallon": gallon, "gal": gallon, "floz": gallon / 128, "cups": gallon / 16, "mL": F(1, 10**6),
    "tbsp": gallon / 256, "tsp": gallon / 768, "teaspoon": gallon / 768, "quart": gallon / 4, "pint": gallon / 8,
    "litre": F(1, 1000),
    "year": F(36525, 100) * day, "d": day, "week": 7 * day, "days": day, "hour": 3600, "seconds": 1,
    "mph": mile / 3600, "kph": F(1000, 3600), "knot": F(1852, 3600),
    "BTU": F("1055.05585262"), "calorie": calorie, "kilocalorie": 1000 * calorie,
    "horsepower": 550 * foot * pound * F("9.80665"), "W": 1,
}
lines = [
    ("10", "miles", "km"), ("5", "feet", "inches"), ("1", "inches", "millimetre"), ("1", "furlong", "yards"),
    ("1", "lightyear", "km"), ("150", "lbs", "kg"), ("2", "stone", "pounds"), ("1", "ton", "pounds"),
    ("12", "ounces", "grams"), ("3", "tonne", "ton"), ("1", "gallon", "floz"), ("1", "gal", "litre"),
    ("2", "cups", "mL"), ("3", "tbsp", "tsp"), ("1", "quart", "pint"), ("1", "teaspoon", "mL"),
    ("1", "year", "d"), ("1", "week", "days"), ("1.5", "hour", "seconds"), ("30", "mph", "kph"),
    ("1", "knot", "kph"), ("1", "BTU", "calorie"), ("2", "kilocalorie", "BTU"), ("1", "horsepower", "W"),
]


def main():
    cli, table = sys.argv[1], sys.argv[2]
    typed = "".join(f"{value} {unit1} {unit2}\n" for value, unit1, unit2 in lines)
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=home, LC_ALL="C.UTF-8")
        run = subprocess.run([cli, "-q", "-u", table], input=typed.encode(), capture_output=True, env=env)
    answers = [line for line in run.stdout.decode().split("\n") if line]
    failed = run.returncode != 0 or run.stderr != b"" or len(answers) != len(lines)
    if failed:
        print(f"orvane-cli ended with {run.returncode}: {run.stderr.decode()}{run.stdout.decode()}")
    for (value, unit1, unit2), answer in zip(lines, answers):
        result = F(value) * size[unit1] / size[unit2]
        expected = f"{expected_text(F(value))} {unit1} = {expected_text(result)} {unit2}"
        if answer != expected:
            print(f"{value} {unit1} {unit2}: printed [{answer}], expected [{expected}]")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
