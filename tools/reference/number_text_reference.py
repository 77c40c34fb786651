#!/usr/bin/env python3
"""Writes the number-text reference table: the text Double.toString and Float.toString must
give for seeded random bit patterns and boundary values, computed independently with exact
rational arithmetic: the fewest digits that single the value out among its neighbours (the
nearest such digits; two at least in scientific notation), in Java's format. Rows where the
host Java prints other text (OpenJDK 17 prints more digits than needed for some values) are
marked with the host's text, which the tests do not expect.
Run from the top of the tree:
  python3 tools/reference/number_text_reference.py > tests/unit/numbers/number_text_reference.inc
"""
import os
import random
import struct
import subprocess
import tempfile
from fractions import Fraction

DOUBLE = (52, 11)
FLOAT = (23, 8)


def value_of(bits, kind):
    mant, expbits = kind
    sign = -1 if bits >> (mant + expbits) else 1
    field = (bits >> mant) & ((1 << expbits) - 1)
    frac = bits & ((1 << mant) - 1)
    bias = (1 << (expbits - 1)) - 1
    if field == 0:
        return sign, Fraction(frac) * Fraction(2) ** (1 - bias - mant)
    return sign, Fraction(frac | (1 << mant)) * Fraction(2) ** (field - bias - mant)


def neighbours(bits, kind):
    """Exact values of the next smaller and larger positive neighbours of |bits|."""
    mant, expbits = kind
    mag = bits & ((1 << (mant + expbits)) - 1)
    lower = value_of(mag - 1, kind)[1] if mag > 0 else -value_of(1, kind)[1]
    upper = value_of(mag + 1, kind)[1]  # may be "infinity": fine for the interval's edge
    return lower, upper


def shortest(bits, kind):
    """(digit string, k) with value = 0.digits * 10^k."""
    sign, v = value_of(bits, kind)
    mant = kind[0]
    lower, upper = neighbours(bits, kind)
    even = bits % 2 == 0
    lo = (lower + v) / 2
    hi = (v + upper) / 2

    def inside(c):
        return (lo <= c <= hi) if even else (lo < c < hi)

    e = 0
    while Fraction(10) ** e <= v:
        e += 1
    while Fraction(10) ** (e - 1) > v:
        e -= 1
    # v in [10^(e-1), 10^e): k = e
    k = e
    sci = not (-2 <= k <= 7)
    for n in range(2 if sci else 1, 30):
        unit = Fraction(10) ** (k - n)
        q = v / unit
        floor = q.numerator // q.denominator
        candidates = [c for c in (floor, floor + 1) if inside(c * unit)]
        if candidates:
            best = min(candidates, key=lambda c: (abs(c * unit - v), c % 2))
            digits = str(best)
            kk = k
            if len(digits) > n:  # carried into a new digit
                kk += 1
            return digits.rstrip('0') or '0', kk, n
    raise AssertionError


def java_text(bits, kind):
    mant, expbits = kind
    neg = bits >> (mant + expbits)
    field = (bits >> mant) & ((1 << expbits) - 1)
    frac = bits & ((1 << mant) - 1)
    if field == (1 << expbits) - 1:
        return 'NaN' if frac else ('-Infinity' if neg else 'Infinity')
    if field == 0 and frac == 0:
        return '-0.0' if neg else '0.0'
    digits, k, n = shortest(bits, kind)
    sign = '-' if neg else ''
    if -2 <= k <= 7:
        if k <= 0:
            return sign + '0.' + '0' * (-k) + digits
        if k >= len(digits):
            return sign + digits + '0' * (k - len(digits)) + '.0'
        return sign + digits[:k] + '.' + digits[k:]
    d = digits.ljust(2, '0')
    return sign + d[0] + '.' + d[1:] + 'E' + str(k - 1)


def host_texts(rows):
    """The host Java's texts for the same bits, one per row."""
    source = r'''
import java.io.*;
public class HostText { public static void main(String[] a) throws Exception {
  BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
  for (String line; (line = in.readLine()) != null; ) { String[] p = line.split(" ");
    long b = Long.parseUnsignedLong(p[1], 16);
    System.out.println(p[0].equals("d") ? Double.toString(Double.longBitsToDouble(b)) : Float.toString(Float.intBitsToFloat((int) b))); } } }
'''
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'HostText.java')
        with open(path, 'w') as f:
            f.write(source)
        feed = ''.join('%s %x\n' % ('d' if kind == DOUBLE else 'f', bits) for kind, bits in rows)
        out = subprocess.run(['java', path], input=feed, capture_output=True, text=True, check=True).stdout
    return out.split('\n')[:len(rows)]


rng = random.Random(20261216)
rows = []
specials = [0x7ff8000000000000, 0x7ff0000000000000, 0xfff0000000000000, 0x8000000000000000, 0,
            1, 0x7fefffffffffffff, 0x0010000000000000, 0x000fffffffffffff]
for text in ['1.0E10', '0.001', '1.0E-4', '9999999.0', '1.0E7', '2e23', '1e23', '100.0', '0.1', '123456.789', '1e-3',
             '9.999999999999999e-4', '1e21', '1e22', '0.3', '5e-324']:
    specials.append(struct.unpack('<Q', struct.pack('<d', float(text)))[0])
for bits in specials:
    rows.append((DOUBLE, bits))
for _ in range(1500):
    bits = rng.getrandbits(64)
    if (bits >> 52) & 0x7ff == 0x7ff:
        continue
    rows.append((DOUBLE, bits))
for _ in range(300):  # values in the plain-notation range
    v = rng.uniform(1e-3, 1e7)
    rows.append((DOUBLE, struct.unpack('<Q', struct.pack('<d', v))[0]))
for bits in [0x7fc00000, 0x7f800000, 0xff800000, 0x80000000, 0, 1, 0x7f7fffff, 0x00800000, 0x3dcccccd, 0x4b189680]:
    rows.append((FLOAT, bits))
for _ in range(600):
    bits = rng.getrandbits(32)
    if (bits >> 23) & 0xff == 0xff:
        continue
    rows.append((FLOAT, bits))

hosts = host_texts(rows)
for (kind, bits), host in zip(rows, hosts):
    if kind == DOUBLE and (bits >> 52) & 0x7ff != 0x7ff:
        v = struct.unpack('<d', struct.pack('<Q', bits))[0]
        expected = java_text(bits, kind)
        assert float(expected) == v or v != v, (expected, v)
print('// Generated by tools/reference/number_text_reference.py (exact rational arithmetic); rows of')
print('// DOUBLE_TEXT(bits, text) and FLOAT_TEXT(bits, text), with the host\'s text in a comment')
print('// where it differs. Do not edit.')
for (kind, bits), host in zip(rows, hosts):
    text = java_text(bits, kind)
    note = '' if host == text else '  // host: ' + host
    if kind == DOUBLE:
        print('DOUBLE_TEXT(0x%016XULL, "%s")%s' % (bits, text, note))
    else:
        print('FLOAT_TEXT(0x%08Xu, "%s")%s' % (bits, text, note))
