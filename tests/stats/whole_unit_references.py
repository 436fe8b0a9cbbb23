#!/usr/bin/env python3
"""Reference values of the curtailed whole-unit ASN of single plans for defects per unit, where
many units are summed and the accept number is large (python3 with mpmath).

Curtailed on rejection, the units inspected are the sum over j < n of the chance that the first j
units hold at most c defects: Poisson at j u for lots of any size, binomial of the lot's T
defects at j / L for a lot of L units. Each chance is summed from its definition term by term at
40 digits (all terms positive).
"""
import mpmath

mpmath.mp.dps = 40

PLANS = [(13, 1), (125, 10), (500, 50)]
RATES = ["1.5", "3.5", "6", "10"]
LOTS = [(1000, 1500), (1000, 3500), (1000, 6000), (1000, 10000), (2000, 20000), (600, 5000)]


def poisson_at_most(c, mean):
    return sum(mpmath.exp(-mean) * mean**s / mpmath.factorial(s) for s in range(c + 1))


def binomial_at_most(c, T, q):
    return sum(mpmath.binomial(T, s) * q**s * (1 - q) ** (T - s) for s in range(min(c, T) + 1))


for n, c in PLANS:
    for u in RATES:
        asn = sum(poisson_at_most(c, j * mpmath.mpf(u)) for j in range(n))
        print("{%d, %d, %s, 0, 0, %sL}," % (n, c, u, mpmath.nstr(asn, 22)))
    for L, T in LOTS:
        asn = sum(binomial_at_most(c, T, mpmath.mpf(j) / L) for j in range(n))
        print("{%d, %d, 0, %d, %d, %sL}," % (n, c, T, L, mpmath.nstr(asn, 22)))
