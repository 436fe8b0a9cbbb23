#!/usr/bin/env python3
"""Reference values of StagedPlansTest: double and multiple plans evaluated with mpmath at 40
digits, the average sample numbers under curtailed inspection by walking every state of the
inspection unit by unit (which needs none of the closed forms).

  python3 StagedPlanReferences.py                        the small plans
  python3 StagedPlanReferences.py defectives-any p       the large plan, lots of any size
  python3 StagedPlanReferences.py defectives-given D     the large plan, a lot of 2147483646
  python3 StagedPlanReferences.py defects-any u          the same for defects per unit
  python3 StagedPlanReferences.py defects-given T
  python3 StagedPlanReferences.py cumulatives           the large plan from its cumulatives alone
  python3 StagedPlanReferences.py far-tail              the seven-stage plan rejected by a far tail
  python3 StagedPlanReferences.py late-acceptance       three stages that accept only at the last
  python3 StagedPlanReferences.py whole-units           curtailed plans for defects per unit
  python3 StagedPlanReferences.py whole-units-split     the same with counts in the hundreds and more
"""
import sys

from mpmath import mp, mpf, exp, betainc, gammainc, inf, log, loggamma, nstr

mp.dps = 40


def walk(stages, defective, curtail):
    """Pa, ASN and E{#Stages} of stages [(n, a, r)] inspected unit by unit; defective(d, k) is
    the chance that the next unit is defective with d found among k inspected; curtail(i) gives
    (acceptance, rejection) for stage i."""
    going = {0: mpf(1)}
    pa = asn = expected = mpf(0)
    inspected = 0
    for i, (n, a, r) in enumerate(stages):
        accept_early, reject_early = curtail(i)
        nxt = {}
        for x, fx in going.items():
            expected += fx
            state = {x: fx}
            for k in range(n):
                after = {}
                for d, chance in state.items():
                    if reject_early and d >= r:
                        continue
                    if accept_early and d + n - k <= a:
                        pa += chance
                        continue
                    asn += chance
                    q = defective(d, inspected + k)
                    after[d + 1] = after.get(d + 1, 0) + chance * q
                    after[d] = after.get(d, 0) + chance * (1 - q)
                state = after
            for d, chance in state.items():
                if d <= a:
                    pa += chance
                elif d < r:
                    nxt[d] = nxt.get(d, 0) + chance
        going = nxt
        inspected += n
    return pa, asn, expected


METHODS = {0: ((0, 0), (0, 0)), 1: ((1, 1), (1, 1)), 2: ((1, 0), (1, 0)), 3: ((0, 1), (0, 1)),
           4: ((0, 0), (1, 1)), 5: ((0, 0), (1, 0)), 6: ((0, 0), (0, 1))}


def curtailing(method):
    first, later = METHODS[method]
    return lambda i: first if i == 0 else later


def binomial_lot(p):
    return lambda d, k: p


def finite_lot(D, N):
    return lambda d, k: mpf(D - d) / (N - k)


def show(name, value):
    print(f"{name}: {mp.nstr(value, 18)}")


def small_plans():
    double = [(50, 1, 4), (100, 4, 5)]
    for method in range(7):
        pa, asn, stages = walk(double, binomial_lot(mpf('0.02')), curtailing(method))
        show(f"double at 2 %, method {method}: ASN", asn)
    show("double at 2 %: Pa", pa)
    show("double at 2 %: E{#Stages}", stages)
    pa, asn, _ = walk(double, finite_lot(20, 1000), curtailing(1))
    show("double, N = 1000, D = 20: Pa", pa)
    show("double, N = 1000, D = 20, method 1: ASN", asn)
    pa, asn, _ = walk([(50, 2, 7), (100, 6, 7)], binomial_lot(mpf('0.06')), curtailing(0))
    show("NIST example at 6 %: Pa", pa)
    show("NIST example at 6 %: ASN", asn)

    seven = list(zip([50] * 7, [0, 1, 3, 5, 7, 10, 13], [4, 6, 8, 10, 11, 12, 14]))
    pa, asn, stages = walk(seven, binomial_lot(mpf('0.02')), curtailing(0))
    show("7 x 50 at 2 %: Pa", pa)
    show("7 x 50 at 2 %: ASN", asn)
    show("7 x 50 at 2 %: E{#Stages}", stages)
    three = [(20, -1, 2), (20, 1, 3), (20, 3, 4)]
    pa, asn, _ = walk(three, binomial_lot(mpf('0.05')), curtailing(0))
    show("3 x 20 at 5 %: Pa", pa)
    show("3 x 20 at 5 %: ASN", asn)
    _, asn, _ = walk(three, binomial_lot(mpf('0.05')), curtailing(1))
    show("3 x 20 at 5 %, method 1: ASN", asn)
    _, asn, _ = walk(three, finite_lot(5, 100), curtailing(1))
    show("3 x 20, N = 100, D = 5, method 1: ASN", asn)

    show("defects per unit (5, 0, 2, 5, 1) at 0.1: Pa", exp(mpf(-0.5)) + exp(mpf(-1)) / 2)


# The large plans: 1000 stages of 100 units (or units of material), no acceptance before the
# last stage, rejection at 101 at every stage and acceptance at 100 at the last, evaluated by the
# plain recursion over the counts going on (every count, nothing left out) at 25 digits: Pa,
# E{#Stages}, the ASN with no curtailing and the ASN with every stage curtailed (for defective
# units acceptance and rejection, for defects rejection only; the curtailed terms from their
# closed forms, the tails summed term by term, and for defects per unit on lots of any size the
# whole units from their sum).
def plain_recursion(stages, stage_points, tails, accept_units, reject_units):
    """stage_points(i, x, before) -> list of the probabilities of counts 0, 1, ... added by stage
    i entered with count x after `before` units; tails(i, x, before, k) -> P(count added <= k);
    accept_units / reject_units(i, x, before, k) -> the expected units of curtailed inspection."""
    going = {0: mpf(1)}
    pa = stages_expected = asn = curtailed = mpf(0)
    before = 0
    for i, (n, a, r) in enumerate(stages):
        reach = sum(going.values())
        stages_expected += reach
        asn += n * reach
        after = {}
        for x, fx in going.items():
            if a >= x:
                accepted = tails(i, x, before, a - x)
                pa += fx * accepted
                curtailed += fx * accept_units(i, x, before, a - x)
            curtailed += fx * reject_units(i, x, before, r - x)
            if i + 1 < len(stages):
                for j, point in enumerate(stage_points(i, x, before)):
                    y = x + j
                    if a < y < r:
                        after[y] = after.get(y, 0) + fx * point
        if i + 1 < len(stages):
            curtailed += n * sum(after.values())
        going = after
        before += n
    return pa, asn, stages_expected, curtailed


LARGE = [(100, -1, 101)] * 999 + [(100, 100, 101)]


def binomial_row(n, p, length):
    q = 1 - p
    row = [q ** n]
    for j in range(min(n, length)):
        row.append(row[-1] * (n - j) / (j + 1) * p / q)
    return row


def defectives_any(p):
    p = mpf(p)
    row = binomial_row(100, p, 101)
    row1 = binomial_row(101, p, 102)

    def tails(i, x, before, k, r=row):
        return sum(r[:k + 1]) if k >= 0 else mpf(0)

    def accept_units(i, x, before, k):
        return (100 - k) / (1 - p) * tails(i, x, before, k, row1) if 0 <= k < 100 else 0

    def reject_units(i, x, before, j):
        return j / p * (1 - tails(i, x, before, j, row1))

    return plain_recursion(LARGE, lambda i, x, before: row, tails, accept_units, reject_units)


def hypergeometric_row(n, D, M, length):
    """h(j; n, D, M) for j = 0 ... min(n, D, length), n at most the M - D good units."""
    good = M - D
    row = [mpf(1)]
    for i in range(n):
        row[0] *= mpf(good - i) / (M - i)
    for j in range(min(n, D, length)):
        row.append(row[-1] * (D - j) * (n - j) / ((j + 1) * (good - n + j + 1)))
    return row


def defectives_given(D, N):
    cache = {}

    def row(n, Dx, M, length):
        key = (n, Dx, M)
        if key not in cache:
            cache[key] = hypergeometric_row(n, Dx, M, length)
        return cache[key]

    def points(i, x, before):
        return row(100, D - x, N - before, 101)

    def tails(i, x, before, k):
        return sum(row(100, D - x, N - before, 101)[:k + 1]) if k >= 0 else mpf(0)

    def accept_units(i, x, before, k):
        if not 0 <= k < 100:
            return 0
        M = N - before
        lower = sum(row(101, D - x, M + 1, 102)[:k + 1])
        return (M + 1) * mpf(100 - k) / (M - (D - x) + 1) * lower

    def reject_units(i, x, before, j):
        M = N - before
        lower = sum(row(101, D - x + 1, M + 1, 102)[:j + 1])
        return (M + 1) * mpf(j) / (D - x + 1) * (1 - lower)

    return plain_recursion(LARGE, points, tails, accept_units, reject_units)


def show_large(name, values):
    for label, value in zip(("Pa", "ASN", "E{#Stages}", "curtailed ASN"), values):
        show(f"{name}: {label}", value)


def poisson_row(mean, length):
    row = [exp(-mean)]
    for j in range(length):
        row.append(row[-1] * mean / (j + 1))
    return row


def defects_any(u):
    """Poisson counts in whole units: only rejection is ever curtailed, after the unit in which
    the count reaches the reject number, so that a stage entered with x inspects the sum over
    t < 100 of P(x + D(t) < 101) units, D(t) the defects of its first t units."""
    u = mpf(u)
    row = poisson_row(100 * u, 101)
    whole = {}

    def tails(i, x, before, k):
        return sum(row[:k + 1]) if k >= 0 else mpf(0)

    def reject_units(i, x, before, j):
        if j not in whole:
            units = sum(gammainc(j, t * u, inf, regularized=True) for t in range(100))
            whole[j] = units - 100 * tails(i, x, before, j - 1)
        return whole[j]

    def accept_units(i, x, before, k):
        return 100 * tails(i, x, before, k)

    return plain_recursion(LARGE, lambda i, x, before: row, tails, accept_units, reject_units)


def defects_given(T, N):
    """Each of the T - x defects left is in the stage's 100 of the N - before units left with
    probability 100 / (N - before)."""
    cache = {}

    def row(t, before):
        key = (t, before)
        if key not in cache:
            cache[key] = binomial_row(t, mpf(100) / (N - before), 101)
        return cache[key]

    def tails(i, x, before, k):
        return sum(row(T - x, before)[:k + 1]) if k >= 0 else mpf(0)

    def reject_units(i, x, before, j):
        return j * mpf(N - before) / (T - x + 1) * (1 - sum(row(T - x + 1, before)[:j + 1]))

    def accept_units(i, x, before, k):
        return 100 * tails(i, x, before, k)

    return plain_recursion(LARGE, lambda i, x, before: row(T - x, before), tails, accept_units,
                           reject_units)


# The large plan goes on past stage i exactly when the count of its first 100 i units is at most
# 100, and accepts at the last stage exactly when the count of all 100,000 is: Pa is the
# cumulative P(S <= 100) of the whole sample, E{#Stages} the sum of P(S <= 100) over the first
# 0, 100, ..., 99,900 units and the ASN 100 times that, at 40 digits from the closed forms of the
# cumulatives (no recursion over the stages).
def binomial_cumulative(c, n, p):
    return mpf(1) if n <= c else betainc(n - c, c + 1, 0, 1 - p, regularized=True)


def poisson_cumulative(c, mean):
    return gammainc(c + 1, mean, inf, regularized=True)


def hypergeometric_cumulative(c, n, D, N):
    """The defectives among n of N units holding D, c < n <= N - D: the terms by their ratios
    from the first, P(X = 0) = C(N - D, n) / C(N, n)."""
    term = exp(loggamma(N - D + 1) + loggamma(N - n + 1) - loggamma(N - D - n + 1) -
               loggamma(N + 1))
    total = term
    for x in range(c):
        term *= mpf(D - x) * (n - x) / ((x + 1) * (N - D - n + x + 1))
        total += term
    return total


def cumulatives(kind, level):
    lot = 2147483646
    if kind == "defectives-any":
        p = mpf(level)
        cumulative = lambda units: binomial_cumulative(100, units, p)
    elif kind == "defectives-given":
        cumulative = lambda units: (mpf(1) if units <= 100 else
                                    hypergeometric_cumulative(100, units, int(level), lot))
    elif kind == "defects-any":
        u = mpf(level)
        cumulative = lambda units: poisson_cumulative(100, units * u)
    else:
        T = int(level)
        cumulative = lambda units: binomial_cumulative(100, T, mpf(units) / lot)
    pa = cumulative(100000)
    stages = sum(cumulative(100 * i) for i in range(1000))
    print(f"1000 x 100, {kind} {level}: Pa {nstr(pa, 20)}, 1 - Pa {nstr(1 - pa, 20)}, "
          f"ASN {nstr(100 * stages, 20)}, E{{#Stages}} {nstr(stages, 20)}")


# The seven-stage plan at 0.36500013 defects per unit goes on past stage 1 unless its 5495 units
# hold 2519 defects or more, rejects at stage 2 only where its 36,420 units hold 26,690 or more,
# and goes on past stage 3 only where its 52,508 units hold more than 23,948: 1 - Pa lies between
# the first of those Poisson tails and the sum of all three, the ASN within 87,073 times their sum
# of 52,508 and E{#Stages} within 7 times it of 3.
def far_tail():
    u = mpf("0.36500013")
    tail = lambda c, units: gammainc(c, 0, units * u, regularized=True)  # P(S >= c)
    first = tail(2519, 5495)
    print(f"7 stages, defects-any {u}: 1 - Pa from {nstr(first, 20)} "
          f"to {nstr(first + tail(26690, 36420) + tail(23949, 52508), 20)}")


# Stages of material that reject at c + 1 defects and accept only at the last, at c: they go on
# past stage i exactly when the count of their first A_i units is at most c, so that Pa is that
# cumulative of all their units, E{#Stages} the sum of those of the first 0, A_1, ... units and
# the ASN that of s_(i+1) times them; the counts Poisson at lambda a unit, or binomial of the T
# defects of a lot of 1000 units, each in the first A_i with probability A_i / 1000; every
# cumulative summed term by term from its count outward to 1e-60 of the sum.
def count_tail(term_at, ratio_down, ratio_up, c, lower):
    """P(X <= c) (lower) or P(X > c) from the points, each from its neighbour by its ratio."""
    j = c if lower else c + 1
    term, total = term_at(j), mpf(0)
    while term > mpf(10) ** -60 * total or total == 0:
        total += term
        term *= ratio_down(j) if lower else ratio_up(j)
        j += -1 if lower else 1
        if term == 0:
            break
    return total


def count_cumulative(points, c, mean):
    term_at, ratio_down, ratio_up = points
    if c < mean:
        return count_tail(term_at, ratio_down, ratio_up, c, True)
    return 1 - count_tail(term_at, ratio_down, ratio_up, c, False)


def poisson_points(mean):
    return (lambda j: exp(j * log(mean) - mean - loggamma(j + 1)),
            lambda j: j / mean, lambda j: mean / (j + 1))


def binomial_points(T, q):
    return (lambda j: exp(loggamma(T + 1) - loggamma(j + 1) - loggamma(T - j + 1) + j * log(q) +
                          (T - j) * log(1 - q)),
            lambda j: j * (1 - q) / ((T - j + 1) * q), lambda j: (T - j) * q / ((j + 1) * (1 - q)))


def late_acceptance():
    s = [mpf(1), mpf(200), mpf(1)]
    A = [sum(s[:i]) for i in range(len(s) + 1)]
    c = 8000
    levels = [("lambda", lam) for lam in ("36.5", "39", "39.6", "41")]
    levels += [("T", T) for T in (36500, 39600)]
    for kind, level in levels:
        if kind == "lambda":
            points = lambda units: poisson_points(units * mpf(level))
            means = [a * mpf(level) for a in A]
        else:
            points = lambda units: binomial_points(level, units / 1000)
            means = [a * level / 1000 for a in A]
        k = len(s)
        going = [mpf(1)] + [count_cumulative(points(A[i]), c, means[i]) for i in range(1, k + 1)]
        complement = count_tail(*points(A[k]), c, False)
        print(f"{k} stages, {kind} {level}: Pa {nstr(going[k], 20)}, "
              f"1 - Pa {nstr(complement, 20)}, "
              f"ASN {nstr(sum(s[i] * going[i] for i in range(k)), 20)}, "
              f"E{{#Stages}} {nstr(sum(going[:k]), 20)}")


# Plans for defects per unit curtailed on rejection inspect whole units: a stage stops after the
# unit in which the count reaches its reject number. The ASN walks the counts unit by unit, each
# unit adding Poisson(u) defects, or for a lot of N units holding T those of the T - d left that
# lie in it, each with chance 1 / (units left); the single plans' also as the plain sum over
# j < n of P(D(j) <= c), D(j) the defects of the first j units.
def walk_units(stages, unit_points, curtail):
    """The ASN of stages [(n, a, r)]; unit_points(d, k, need) gives the chances of 0 ... need
    defects in the next unit, and of more, with d found among k units; curtail(i): whether stage
    i stops at its reject number."""
    going = {0: mpf(1)}
    asn = mpf(0)
    inspected = 0
    for i, (n, a, r) in enumerate(stages):
        state = dict(going)
        for k in range(n):
            after = {}
            for d, chance in state.items():
                if curtail(i) and d >= r:
                    continue
                asn += chance
                for j, point in enumerate(unit_points(d, inspected + k, max(r - d, 0))):
                    y = min(d + j, max(r, d))
                    after[y] = after.get(y, 0) + chance * point
            state = after
        going = {d: chance for d, chance in state.items() if a < d < r}
        inspected += n
    return asn


def unit_poisson(u):
    def points(d, k, need):
        row = poisson_row(u, need)
        return row + [1 - sum(row)]
    return points


def unit_binomial(T, N):
    def points(d, k, need):
        left, q = T - d, mpf(1) / (N - k)
        row = [(1 - q) ** left]
        if q == 1:
            row = [mpf(0)] * left + [mpf(1)]
        for j in range(len(row) - 1, min(need, left)):
            row.append(row[-1] * (left - j) / (j + 1) * q / (1 - q))
        return row[:need + 1] + ([1 - sum(row[:need + 1])] if need < left else [])
    return points


def single_sum(u, n, c):
    return sum(gammainc(c + 1, j * u, inf, regularized=True) for j in range(n))


def single_sum_in_lot(T, n, c, N):
    return sum(binomial_cumulative(c, T, mpf(j) / N) for j in range(n))


def whole_units():
    show_row = lambda name, value: print(f"{name}: {nstr(value, 20)}")
    every = lambda i: True
    later = lambda i: i > 0
    for u, n, c in (("0.2", 20, 1), ("1e-9", 1000, 0), ("0.05", 60, 3), ("1.5", 40, 10),
                    ("1.6", 40, 10), ("3", 20, 5), ("50", 5, 1)):
        show_row(f"single ({n}, {c}) at {u}, walked", walk_units([(n, c, c + 1)],
                                                                 unit_poisson(mpf(u)), every))
        show_row(f"single ({n}, {c}) at {u}, summed", single_sum(mpf(u), n, c))
    for T, N, n, c in ((40, 200, 20, 1), (2, 50, 10, 1), (1000000, 10000, 20, 2100)):
        if T < 1000:
            show_row(f"single ({n}, {c}), T = {T}, N = {N}, walked",
                     walk_units([(n, c, c + 1)], unit_binomial(T, N), every))
        show_row(f"single ({n}, {c}), T = {T}, N = {N}, summed", single_sum_in_lot(T, n, c, N))
    for method, curtail in ((1, every), (2, later)):
        show_row(f"double (13, 0, 2, 13, 1) at 0.1, method {method}",
                 walk_units([(13, 0, 2), (13, 1, 2)], unit_poisson(mpf("0.1")), curtail))
        show_row(f"double (30, 5, 20, 30, 30) at 0.5, method {method}",
                 walk_units([(30, 5, 20), (30, 30, 31)], unit_poisson(mpf("0.5")), curtail))
        show_row(f"double (10, 1, 4, 10, 5), T = 30, N = 100, method {method}",
                 walk_units([(10, 1, 4), (10, 5, 6)], unit_binomial(30, 100), curtail))
    five = [(20, -1, 2), (20, 0, 3), (20, 1, 4), (20, 2, 5), (20, 4, 5)]
    for method, curtail in ((1, every), (2, later)):
        for T in (1, 2, 5, 40):
            show_row(f"five stages, T = {T}, N = 500, method {method}",
                     walk_units(five, unit_binomial(T, 500), curtail))
        for u in ("0.01", "0.08", "2"):
            show_row(f"five stages at {u}, method {method}",
                     walk_units(five, unit_poisson(mpf(u)), curtail))
    # Lots whose units the plan inspects to the last.
    for T in (3, 8):
        show_row(f"five stages, T = {T}, N = 100, method 1",
                 walk_units(five, unit_binomial(T, 100), every))
    show_row("double (10, 1, 4, 10, 5), T = 30, N = 20, method 1",
             walk_units([(10, 1, 4), (10, 5, 6)], unit_binomial(30, 20), every))
    show_row("single (20, 27), T = 30, N = 20, walked",
             walk_units([(20, 27, 28)], unit_binomial(30, 20), every))
    show_row("single (20, 27), T = 30, N = 20, summed", single_sum_in_lot(30, 20, 27, 20))
    show_row("three stages of 10 (#/2, #/4, 3/4), T = 120, N = 30, method 1",
             walk_units([(10, -1, 2), (10, -1, 4), (10, 3, 4)], unit_binomial(120, 30), every))
    # Just above the rate up to which the differences serve every count.
    show_row("single (20, 30) at 2.5, walked",
             walk_units([(20, 30, 31)], unit_poisson(mpf("2.5")), every))
    show_row("single (20, 30) at 2.5, summed", single_sum(mpf("2.5"), 20, 30))
    # Counts too near the reject number for the series at 2 a unit, over some sixty units.
    show_row("single (100, 30), T = 2000, N = 1000, summed",
             single_sum_in_lot(2000, 100, 30, 1000))
    show_row("single (100, 25) at 2, summed", single_sum(mpf(2), 100, 25))
    # Large counts: the units near the (c + 1)-th defect's, the others adding 1 or 0 to the
    # sum to far below its last digit.
    show_row("single (3000, 100000) at 50, summed",
             2000 - 60 + sum(gammainc(100001, j * mpf(50), inf, regularized=True)
                             for j in range(2000 - 60, 2000 + 60)))
    show_row("single (2000, 3) at 1e-5, summed", single_sum(mpf("1e-5"), 2000, 3))


# Plans whose counts are too many to walk unit by unit, stage by stage over the counts x entered
# with: a stage inspects n units, or curtailed the sum over j < n of P(x + D(j) < r), D(j) the
# defects of its first j units, and passes on the counts a < x + D(n) < r. For lots of any size
# the sums over j of P(D(j) <= k) for every k at once, as the cumulative sums over i <= k of the
# sums over j of the Poisson points P(D(j) = i); for a lot of N units holding T, M of them left,
# for each j P(Bin(T - x, j / M) <= r - 1 - x) for every x from that of the highest x by
# P(X_x <= k) = P(X_(x+1) <= k - 1) + (1 - q) b(k; T - x - 1, q), q = j / M, marking one defect.
# Every row of points runs from its largest point outward to 1e-70 of it, at 50 digits.
def point_row(point, ratio_up, ratio_down, peak, lo, hi):
    """{i: point(i)} for lo <= i <= hi down to 1e-70 of the largest, from peak (clamped)."""
    peak = min(max(peak, lo), hi)
    row = {peak: point(peak)}
    if row[peak] == 0:
        return row
    floor = row[peak] * mpf(10) ** -70
    for step, ratio, end in ((1, ratio_up, hi), (-1, ratio_down, lo)):
        i, value = peak, row[peak]
        while i != end:
            value *= ratio(i)
            i += step
            if value < floor:
                break
            row[i] = value
    return row


def poisson_point_row(mean, lo, hi):
    if mean == 0:
        return {0: mpf(1)} if lo <= 0 else {}
    point = lambda i: exp(i * log(mean) - mean - loggamma(i + 1))
    return point_row(point, lambda i: mean / (i + 1), lambda i: i / mean, int(mean), lo, hi)


def binomial_point_row(t, q, lo, hi):
    """b(i; t, q) for lo <= i <= min(hi, t)."""
    if q == 0 or q == 1:
        end = 0 if q == 0 else t
        return {end: mpf(1)} if lo <= end <= hi else {}
    point = lambda i: exp(loggamma(t + 1) - loggamma(i + 1) - loggamma(t - i + 1) + i * log(q) +
                          (t - i) * log(1 - q))
    return point_row(point, lambda i: (t - i) * q / ((i + 1) * (1 - q)),
                     lambda i: i * (1 - q) / ((t - i + 1) * q), int(t * q), lo, min(hi, t))


def staged_units(stages, curtail, stage_units, stage_row):
    """The ASN of stages [(n, a, r)]; stage_units(n, r, xs, before) -> {x: units inspected when
    curtailed}; stage_row(x, n, before, lo, hi) -> the points of the counts the stage adds."""
    going = {0: mpf(1)}
    asn = mpf(0)
    before = 0
    for i, (n, a, r) in enumerate(stages):
        xs = sorted(going)
        units = stage_units(n, r, xs, before) if curtail(i) else {x: n for x in xs}
        asn += sum(going[x] * units[x] for x in xs)
        after = {}
        for x in xs:
            for d, point in stage_row(x, n, before, max(a + 1 - x, 0), r - 1 - x).items():
                after[x + d] = after.get(x + d, 0) + going[x] * point
        going = {y: chance for y, chance in after.items() if a < y < r}
        before += n
    return asn


def staged_units_any(u, stages, curtail):
    u = mpf(u)

    def stage_units(n, r, xs, before):
        most = r - 1 - xs[0]
        sums = [mpf(0)] * (most + 1)
        for j in range(n):
            for i, point in poisson_point_row(j * u, 0, most).items():
                sums[i] += point
        for i in range(1, most + 1):
            sums[i] += sums[i - 1]
        return {x: sums[r - 1 - x] for x in xs}

    return staged_units(stages, curtail, stage_units,
                        lambda x, n, before, lo, hi: poisson_point_row(n * u, lo, hi))


def staged_units_in_lot(T, N, stages, curtail):
    def stage_units(n, r, xs, before):
        M = N - before
        units = {x: mpf(0) for x in xs}
        top = xs[-1]
        for j in range(n):
            q = mpf(j) / M
            cumulative = sum(binomial_point_row(T - top, q, 0, r - 1 - top).values())
            point = (binomial_point_row(T - top - 1, q, r - 1 - top, r - 1 - top)
                     .get(r - 1 - top, mpf(0)) if T - top - 1 >= r - 1 - top else mpf(0))
            for x in range(top, xs[0] - 1, -1):
                if x < top:
                    # b(k; T - x - 1, q) from b(k - 1; T - x - 2, q), k = r - 1 - x
                    point *= (T - x - 1) * q / (r - 1 - x)
                    cumulative += (1 - q) * point
                if x in units:
                    units[x] += cumulative
        return units

    return staged_units(stages, curtail, stage_units,
                        lambda x, n, before, lo, hi:
                        binomial_point_row(T - x, mpf(n) / (N - before), lo, hi))


def whole_units_split():
    mp.dps = 50
    show_row = lambda name, value: print(f"{name}: {nstr(value, 20)}")
    every = lambda i: True
    later = lambda i: i > 0
    # The staged sums against the walk where both serve.
    five = [(20, -1, 2), (20, 0, 3), (20, 1, 4), (20, 2, 5), (20, 4, 5)]
    show_row("five stages at 2, method 1, walked", walk_units(five, unit_poisson(mpf(2)), every))
    show_row("five stages at 2, method 1, staged", staged_units_any(2, five, every))
    small = [(30, 10, 45), (19, 90, 91)]
    for method, curtail in ((1, every), (2, later)):
        show_row(f"double (30, 10, 45, 19, 90), T = 100, N = 50, method {method}, walked",
                 walk_units(small, unit_binomial(100, 50), curtail))
        show_row(f"double (30, 10, 45, 19, 90), T = 100, N = 50, method {method}, staged",
                 staged_units_in_lot(100, 50, small, curtail))
    show_row("single (36, 70), T = 80, N = 40, walked",
             walk_units([(36, 70, 71)], unit_binomial(80, 40), every))
    show_row("single (36, 70), T = 80, N = 40, staged",
             staged_units_in_lot(80, 40, [(36, 70, 71)], every))
    show_row("single (70, 2700) at 50", staged_units_any(50, [(70, 2700, 2701)], every))
    double = [(40, 60, 100), (20, 105, 106)]
    three = [(20, 120, 160), (15, 230, 270), (10, 320, 321)]
    large = [(100, 4900, 5100), (110, 10300, 10301)]
    for method, curtail in ((1, every), (2, later)):
        show_row(f"double (40, 60, 100, 20, 105) at 2, method {method}",
                 staged_units_any(2, double, curtail))
    show_row("three stages (20, 120, 160; 15, 230, 270; 10, 320) at 7, method 1",
             staged_units_any(7, three, every))
    show_row("three stages (20, 120, 160; 15, 230, 270; 10, 320), T = 400, N = 57, method 1",
             staged_units_in_lot(400, 57, three, every))
    show_row("double (100, 4900, 5100, 110, 10300) at 50, method 1",
             staged_units_any(50, large, every))
    for method, curtail in ((1, every), (2, later)):
        show_row(f"double (100, 4900, 5100, 110, 10300), T = 12000, N = 240, method {method}",
                 staged_units_in_lot(12000, 240, large, curtail))
    show_row("double (150, 280, 320, 50, 339), T = 400, N = 200, method 1",
             staged_units_in_lot(400, 200, [(150, 280, 320), (50, 339, 340)], every))

if __name__ == "__main__":
    if len(sys.argv) == 1:
        small_plans()
    elif sys.argv[1] == "cumulatives":
        lot = 2147483646
        for p in ("0.0003", "0.0005", "0.001", "0.0015"):
            count = round(float(p) * lot)
            for kind, level in (("defectives-any", p), ("defectives-given", count),
                                ("defects-any", p), ("defects-given", count)):
                cumulatives(kind, level)
    elif sys.argv[1] == "far-tail":
        far_tail()
    elif sys.argv[1] == "late-acceptance":
        late_acceptance()
    elif sys.argv[1] == "whole-units":
        whole_units()
    elif sys.argv[1] == "whole-units-split":
        whole_units_split()
    else:
        mp.dps = 25
        kind, level = sys.argv[1], sys.argv[2]
        lot = 2147483646
        values = {"defectives-any": lambda: defectives_any(level),
                  "defectives-given": lambda: defectives_given(int(level), lot),
                  "defects-any": lambda: defects_any(level),
                  "defects-given": lambda: defects_given(int(level), lot)}[kind]()
        show_large(f"1000 x 100, {kind} {level}", values)
