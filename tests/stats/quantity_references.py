#!/usr/bin/env python3
"""Reference values of the designs for defects per quantity (python3 with mpmath, 40 digits).

  python3 quantity_references.py single   least amounts, their round-ups and Pa there
  python3 quantity_references.py double   Pa and ASN of designed double plans

P(c; m) is the Poisson cumulative, the regularised upper incomplete gamma Q(c + 1, m). The least
amount for c is where P(c; LTPD s) falls to 0.10 (or, with a maximum AQL, P(c; maximum AQL s) to
0.95, whichever is larger); a single plan's amount is that rounded up to 4 significant digits,
or to the fewest beyond that keep Pa(AQL) >= 0.95.
"""
import sys

import mpmath
from mpmath import mpf

mpmath.mp.dps = 40


def cumulative(c, m):
    return mpmath.gammainc(c + 1, m, mpmath.inf, regularized=True)


def point(x, m):
    return mpmath.exp(x * mpmath.log(m) - m - mpmath.loggamma(x + 1))


def root(c, target):
    return mpmath.findroot(lambda m: cumulative(c, m) - target, c + 1)


def rounded_up(value, digits):
    exponent = int(mpmath.floor(mpmath.log10(value))) - digits + 1
    return mpmath.ceil(value / mpf(10) ** exponent) * mpf(10) ** exponent


def single():
    # AQL, maximum AQL (None: two levels), LTPD, c
    for aql, maximum, ltpd, c in [('100', None, '500', 3), ('0.5', None, '0.6', 259),
                                  ('1e10', None, '2e10', 18), ('0.5', '0.55', '3', 3),
                                  ('0.5', None, '2', 5), ('0.5', '1', '3', 3)]:
        aql, ltpd = mpf(aql), mpf(ltpd)
        least = root(c, mpf('0.10')) / ltpd
        if maximum is not None:
            maximum = mpf(maximum)
            least = max(least, root(c, mpf('0.95')) / maximum)
        print(f'AQL {aql} maximum {maximum} LTPD {ltpd} c {c}: least {mpmath.nstr(least, 20)}')
        for digits in range(4, 8):
            s = rounded_up(least, digits)
            row = [cumulative(c, level * s) for level in (aql, ltpd)]
            if maximum is not None:
                row.append(cumulative(c, maximum * s))
            print(f'  {mpmath.nstr(s, digits)}: Pa', ' '.join(mpmath.nstr(pa, 17) for pa in row))


def double_pa(level, s1, a1, r1, s2, a2):
    m1, m2 = level * s1, level * s2
    return cumulative(a1, m1) + sum(point(x, m1) * cumulative(a2 - x, m2)
                                    for x in range(a1 + 1, r1))


def double():
    # AQL, LTPD, p0 and the plan (s1, a1, r1, s2, a2)
    plans = [('0.5', '0.6', '0.5', ('213.8', 111, 139, '335.2', 300))]
    for aql, ltpd, p0, (s1, a1, r1, s2, a2) in plans:
        aql, ltpd, p0, s1, s2 = mpf(aql), mpf(ltpd), mpf(p0), mpf(s1), mpf(s2)
        on = cumulative(r1 - 1, p0 * s1) - cumulative(a1, p0 * s1)
        print(f'({s1}, {a1}, {r1}, {s2}, {a2}): ASN at {p0}', mpmath.nstr(s1 + s2 * on, 17),
              'Pa', mpmath.nstr(double_pa(aql, s1, a1, r1, s2, a2), 17),
              mpmath.nstr(double_pa(ltpd, s1, a1, r1, s2, a2), 17))


if __name__ == '__main__':
    {'single': single, 'double': double}[sys.argv[1] if len(sys.argv) > 1 else 'single']()
