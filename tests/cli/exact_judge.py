#!/usr/bin/env python3
"""Checks orvane-cli's conversions against exact rational arithmetic (Python's fractions).

Writes a unit table of random factors (short and long digit strings, exponents, signs) and
random typed values, runs every conversion through orvane-cli, and compares each line with
the true answer worked out here: value x from / to, exactly, rounded to 18 significant digits
(ties to even), then to four decimals half away from zero, or from 10^18 up to 15 significant
digits in scientific notation.

Usage: exact_judge.py ORVANE_CLI [COUNT] [SEED]
"""
import os
import random
import subprocess
import sys
import tempfile
from fractions import Fraction


def leading_power(m):
    """The power of ten of the first significant digit of m > 0."""
    e = len(str(m.numerator)) - len(str(m.denominator))
    while m < Fraction(10) ** e:
        e -= 1
    while m >= Fraction(10) ** (e + 1):
        e += 1
    return e


def expected_text(x):
    if x == 0:
        return "0.0000"
    negative, m = x < 0, abs(x)
    e = leading_power(m)
    digits18 = round(m / Fraction(10) ** (e - 17))  # Fraction rounds ties to even
    if digits18 == 10**18:
        digits18, e = 10**17, e + 1
    if e >= 18:
        digits15 = (digits18 + 500) // 1000  # half away from zero
        if digits15 == 10**15:
            digits15, e = 10**14, e + 1
        text = str(digits15).rstrip("0")
        mantissa = text[0] + ("." + text[1:] if len(text) > 1 else "")
        return ("-" if negative else "") + mantissa + "E" + str(e)
    rounded = digits18 * Fraction(10) ** (e - 17)
    scaled = int(rounded * 10**4 + Fraction(1, 2))  # floor(x + 1/2): half away from zero
    if scaled == 0:
        return "0.0000"
    whole, decimals = divmod(scaled, 10**4)
    return ("-" if negative else "") + f"{whole}.{decimals:04d}"


def random_digits(rng, count):
    return "".join(rng.choice("0123456789") for _ in range(count))


def random_factor(rng):
    """A factor text and its exact value, within 1e-12 .. 1e12 in magnitude."""
    while True:
        kind = rng.randrange(4)
        if kind == 0:  # a short decimal
            text = random_digits(rng, rng.randint(1, 7)) + "." + random_digits(rng, rng.randint(1, 9))
        elif kind == 1:  # a long digit string, beyond 64-bit integers
            text = random_digits(rng, rng.randint(1, 12)) + "." + random_digits(rng, rng.randint(10, 60))
        elif kind == 2:  # with an exponent
            text = f"{rng.randint(1, 9)}.{random_digits(rng, rng.randint(0, 17))}e{rng.randint(-11, 11)}"
        else:  # an integer
            text = str(rng.randint(1, 10**rng.randint(1, 11)))
        if rng.random() < 0.1:
            text = "-" + text
        value = Fraction(text.replace("e", "E").split("E")[0])
        if "e" in text:
            value *= Fraction(10) ** int(text.split("e")[1])
        if Fraction(10) ** -12 <= abs(value) <= Fraction(10) ** 12:
            return text, value


def random_value(rng):
    """A typed value: each side of the full stop an integer of at most 2147483647."""
    while True:
        whole = str(rng.randint(0, 10**rng.randint(1, 10)))
        fraction = random_digits(rng, rng.randint(1, 10))
        if rng.random() < 0.1:
            fraction = "0" * rng.randint(1, 12) + fraction  # leading zeros are allowed
        if int(whole) > 2147483647 or int(fraction) > 2147483647:
            continue
        text = whole if rng.random() < 0.2 else whole + "." + fraction
        if rng.random() < 0.2:
            text = "-" + text
        value = Fraction(text)
        if value == 0 or abs(value) >= Fraction(10) ** -20:  # nothing near the float's underflow
            return text, value


def main():
    cli = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 19)
    factors = [random_factor(rng) for _ in range(400)]
    lines, expected = [], []
    for _ in range(count):
        (value_text, value), a, b = random_value(rng), rng.randrange(len(factors)), rng.randrange(len(factors))
        lines.append(f"{value_text} u{a} u{b}")
        result = value * factors[a][1] / factors[b][1]
        expected.append(f"{expected_text(value)} u{a} = {expected_text(result)} u{b}")

    with tempfile.TemporaryDirectory() as work:
        table = os.path.join(work, "random.dat")
        with open(table, "w") as f:
            f.writelines(f"R u{i} {text}\n" for i, (text, _) in enumerate(factors))
        run = subprocess.run([cli, "-q", "-u", table], input="\n".join(lines) + "\n", capture_output=True,
                             text=True, cwd=work, env=dict(os.environ, LC_ALL="C"))
    printed = run.stdout.split("\n")[0::2]
    wrong = [(line, want, got) for line, want, got in zip(lines, expected, printed) if want != got]
    for line, want, got in wrong[:20]:
        print(f"{line}\n  expected {want}\n  printed  {got}")
    if run.stderr or run.returncode != 0 or len(printed) < len(lines):
        print(f"status {run.returncode}, {len(printed)} lines printed\n{run.stderr[:2000]}")
        return 1
    print(f"{count} conversions, {len(wrong)} wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
