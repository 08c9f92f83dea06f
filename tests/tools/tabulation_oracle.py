#!/usr/bin/env python3
"""Writes the expected tabulation files for the core tests.

The program's arithmetic is emulated here with exact rationals: every +, -, *
and / is rounded to the x87 extended format (64-bit significand, round half
to even), and so are the constants 0.01, 1.1, 0.8 and pi. The formulas are
written out in the order the program evaluates them, and the numbers are
formatted by the general 15-digit rule: round to 18 significant digits as
the program does (the value times an exact power of ten, rounded to
extended, then to an integer), then to 15 digits on the digit string.

Usage: tabulation_oracle.py OUTPUT_DIR
Writes, for each configuration below, tabulation_expected_<name>.out (the
file as the program must write it) and tabulation_exact_<name>.txt (each
line's diameter and residual as exact hexadecimal values, "0x<64-bit
significand>p<binary exponent>", which 15 printed digits cannot show).
"""

import os
import sys
from fractions import Fraction

SIGNIFICAND_BITS = 64


def floor_log2(x):
    """floor(log2(x)) for a positive rational."""
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    elif Fraction(2) ** (e + 1) <= x:
        e += 1
    return e


def round_half_even(x):
    """x rounded to an integer, ties to even."""
    q, r = divmod(x.numerator, x.denominator)
    twice = 2 * r
    if twice > x.denominator or (twice == x.denominator and q % 2 == 1):
        q += 1
    return q


def ext(x):
    """x rounded to the nearest extended value (no exponent limits needed)."""
    x = Fraction(x)
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    x = abs(x)
    unit = Fraction(2) ** (floor_log2(x) - (SIGNIFICAND_BITS - 1))
    return sign * round_half_even(x / unit) * unit


def add(a, b):
    return ext(a + b)


def sub(a, b):
    return ext(a - b)


def mul(a, b):
    return ext(a * b)


def div(a, b):
    if b == 0:
        raise ZeroDivisionError("division by zero in the emulated formula")
    return ext(a / b)


PI = ext(Fraction("3.14159265358979323846264338327950288419716939937510582097"))
C001 = ext(Fraction(1, 100))
C11 = ext(Fraction(11, 10))
C08 = ext(Fraction(4, 5))

DATA_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "KordMavren.con")


def read_table(path):
    """Per-bearing stiffness of types 1 to 3 at 50, 100 and 150 mm, from the
    data file the program ships: nine lines, three per type. Its values are
    whole numbers, which read alike under either decimal separator."""
    with open(path, "rb") as f:
        lines = f.read().decode("ascii").split("\r\n")
    values = [Fraction(int(line)) for line in lines[:9]]
    return {t: ((50, 100, 150), tuple(values[3 * (t - 1) : 3 * t])) for t in (1, 2, 3)}


TABLE = read_table(DATA_FILE)
REAR = {0: (1, 2), 1: (2, 1), 2: (3, 1)}
FRONT = {0: (1, 2), 1: (1, 3), 2: (2, 2), 3: (3, 1)}


def lagrange(d, j, x):
    (d1, d2, d3), (j1, j2, j3) = d, j
    t1 = div(mul(mul(sub(x, d2), sub(x, d3)), j1), mul(sub(d1, d2), sub(d1, d3)))
    t2 = div(mul(mul(sub(x, d1), sub(x, d3)), j2), mul(sub(d2, d1), sub(d2, d3)))
    t3 = div(mul(mul(sub(x, d1), sub(x, d2)), j3), mul(sub(d3, d1), sub(d3, d2)))
    return add(add(t1, t2), t3)


def newton(d, j, x):
    (d1, d2, d3), (j1, j2, j3) = d, j
    q12 = div(sub(j1, j2), sub(d1, d2))
    q23 = div(sub(j2, j3), sub(d2, d3))
    first = add(div(mul(sub(x, d1), sub(j1, j2)), sub(d1, d2)), j1)
    second = div(mul(mul(sub(x, d1), sub(x, d2)), sub(q12, q23)), sub(d1, d3))
    return add(first, second)


def piecewise(d, j, x):
    (d1, d2, d3), (j1, j2, j3) = d, j
    if d1 <= x <= d2:
        return add(j1, div(mul(sub(x, d1), sub(j2, j1)), sub(d2, d1)))
    if d2 < x <= d3:
        return add(j2, div(mul(sub(x, d2), sub(j3, j2)), sub(d3, d2)))
    return Fraction(1)


METHODS = {"lagrange": lagrange, "newton": newton, "piecewise": piecewise}


def support(arrangement, method, x):
    kind, count = arrangement
    d, j = TABLE[kind]
    d = tuple(Fraction(v) for v in d)
    j = tuple(Fraction(v) for v in j)
    return mul(Fraction(count), METHODS[method](d, j, x))


def fourth_power(x):
    square = mul(x, x)
    return mul(square, square)


def inertia(x, bore):
    if bore == 0:
        return div(mul(fourth_power(x), PI), 64)
    outer = fourth_power(x)
    return div(mul(sub(outer, fourth_power(bore)), PI), 64)


def residual(cfg, x, J):
    if x < 80:
        a = mul(C11, x)
    elif x > 140:
        a = mul(C08, x)
    else:
        a = x
    l = mul(3, a)
    s = mul(add(a, l), add(a, l))
    jA = support(FRONT[cfg["front"]], cfg["method"], x)
    jB = support(REAR[cfg["rear"]], cfg["method"], x)
    I = inertia(x, Fraction(cfg["bore"]))
    front = div(s, mul(jA, mul(l, l)))
    rear = div(mul(a, a), mul(jB, mul(l, l)))
    bending = div(mul(mul(a, a), add(a, l)), mul(60000, I))
    return sub(add(add(front, rear), bending), div(1, J))


def floor_log10(x):
    p = len(str(x.numerator)) - len(str(x.denominator))
    while Fraction(10) ** p > x:
        p -= 1
    while Fraction(10) ** (p + 1) <= x:
        p += 1
    return p


def format_number(v, sep):
    if v == 0:
        return "0"
    mag = abs(v)
    p = floor_log10(mag)
    k = 17 - p
    # Powers of ten up to 10^27 are exact in extended; only those are needed.
    assert abs(k) <= 27, "scaling by an inexact power of ten"
    scaled = ext(mag * Fraction(10) ** k) if k >= 0 else ext(mag / Fraction(10) ** -k)
    m = round_half_even(scaled)
    if m == 10**18:
        m, p = 10**17, p + 1
    digits = str(m)
    assert len(digits) == 18
    E = p + 1
    top = int(digits[:15])
    if digits[15] >= "5":
        top += 1
    if top == 10**15:
        digits, E = "1", E + 1
    else:
        digits = str(top)
    digits = digits.rstrip("0") or "0"
    n = len(digits)
    text = "-" if v < 0 else ""
    if E > 15 or E < -3:
        text += digits[0]
        if n > 1:
            text += sep + digits[1:]
        text += "E" + str(E - 1)
    elif E >= 1:
        if n <= E:
            text += digits + "0" * (E - n)
        else:
            text += digits[:E] + sep + digits[E:]
    else:
        text += "0" + sep + "0" * (-E) + digits
    return text


def diameter(i):
    return add(mul(mul(Fraction(i), C001), sub(350, 50)), 50)


def hex_value(v):
    if v == 0:
        return "0x0p0"
    sign = "-" if v < 0 else ""
    exponent = floor_log2(abs(v)) - (SIGNIFICAND_BITS - 1)
    significand = abs(v) / Fraction(2) ** exponent
    assert significand.denominator == 1
    return f"{sign}0x{significand.numerator:016x}p{exponent}"


def tabulation(cfg, sep=","):
    """The file's text and the exact values of its lines."""
    J = Fraction(cfg["J"])
    lines, exact = [], []
    for i in range(101):
        x = diameter(i)
        F = residual(cfg, x, J)
        lines.append(f"{i} {format_number(x, sep)} {format_number(F, sep)}\r\n")
        exact.append(f"{i} {hex_value(x)} {hex_value(F)}\n")
    return "".join(lines), "".join(exact)


CONFIGS = {
    # The window's start-up selections.
    "startup": {"rear": 2, "front": 3, "method": "lagrange", "bore": 0, "J": 50},
    # J puts two residuals below 1E-4, written in scientific notation.
    "newton_bore20": {"rear": 0, "front": 1, "method": "newton", "bore": 20, "J": 89},
    "piecewise": {"rear": 1, "front": 2, "method": "piecewise", "bore": 0, "J": 20},
}


def self_check():
    assert format_number(Fraction(1, 2), ",") == "0,5"
    assert format_number(ext(Fraction(1, 3)), ",") == "0,333333333333333"
    assert format_number(ext(Fraction(2, 3)), ",") == "0,666666666666667"
    assert format_number(Fraction(5, 100000), ",") == "5E-5"
    assert format_number(Fraction(10) ** 15, ",") == "1E15"
    assert format_number(Fraction(-5, 2), ",") == "-2,5"
    low = [i for i in range(101) if diameter(i) != 50 + 3 * i]
    assert low == [53, 54, 59, 60, 66, 67], low
    for i in low:
        whole = Fraction(50 + 3 * i)
        assert whole - diameter(i) == Fraction(2) ** (floor_log2(whole) - 63)


def main():
    self_check()
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, cfg in CONFIGS.items():
        text, exact = tabulation(cfg)
        with open(os.path.join(out_dir, f"tabulation_expected_{name}.out"), "wb") as f:
            f.write(text.encode("ascii"))
        with open(os.path.join(out_dir, f"tabulation_exact_{name}.txt"), "wb") as f:
            f.write(exact.encode("ascii"))


if __name__ == "__main__":
    main()
