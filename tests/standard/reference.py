#!/usr/bin/env python3
"""Reference values for TestOrifice.cpp, worked with mpmath at 50 digits from the equations of
ISO 5167-2:2003 for flange tappings (not run by the tests; run it to see how the table came about).

    python3 tests/standard/reference.py           # the solutions, 15 digits
    python3 tests/standard/reference.py --cpp     # the rows of the test table
"""
from mpmath import mp, mpf, sqrt, exp, pi, findroot

mp.dps = 50


def C(beta, re, D):
    L1 = mpf('0.0254') / D
    M2 = 2 * L1 / (1 - beta)
    A = (19000 * beta / re) ** mpf('0.8')
    c = (mpf('0.5961') + mpf('0.0261') * beta**2 - mpf('0.216') * beta**8
         + mpf('0.000521') * (10**6 * beta / re) ** mpf('0.7')
         + (mpf('0.0188') + mpf('0.0063') * A) * beta ** mpf('3.5') * (10**6 / re) ** mpf('0.3')
         + (mpf('0.043') + mpf('0.080') * exp(-10 * L1) - mpf('0.123') * exp(-7 * L1))
         * (1 - mpf('0.11') * A) * beta**4 / (1 - beta**4)
         - mpf('0.031') * (M2 - mpf('0.8') * M2 ** mpf('1.1')) * beta ** mpf('1.3'))
    if D < mpf('0.07112'):
        c += mpf('0.011') * (mpf('0.75') - beta) * (mpf('2.8') - D / mpf('0.0254'))
    return c


def eps(beta, dp, p1, kappa):
    if p1 is None:
        return mpf(1)
    return 1 - (mpf('0.351') + mpf('0.256') * beta**4 + mpf('0.93') * beta**8) * (1 - ((p1 - dp) / p1) ** (1 / kappa))


def qm(D, d, dp, rho, p1, kappa, c):
    beta = d / D
    return c / sqrt(1 - beta**4) * eps(beta, dp, p1, kappa) * pi / 4 * d**2 * sqrt(2 * dp * rho)


def re_of(q, mu, D):
    return 4 * q / (pi * mu * D)


def solve(kind, D, d, dp, p1, rho, mu, kappa, q):
    D, rho, mu, kappa = mpf(D), mpf(rho), mpf(mu), mpf(kappa)
    p1 = None if p1 is None else mpf(p1)
    if kind == 'flow':
        d, dp = mpf(d), mpf(dp)
        q = findroot(lambda x: x - qm(D, d, dp, rho, p1, kappa, C(d / D, re_of(x, mu, D), D)), mpf('1'))
    elif kind == 'dp':
        d, q = mpf(d), mpf(q)
        c = C(d / D, re_of(q, mu, D), D)
        dp = findroot(lambda x: qm(D, d, x, rho, p1, kappa, c) - q, mpf(dp))
    else:
        dp, q = mpf(dp), mpf(q)
        b = findroot(lambda b: qm(D, b * D, dp, rho, p1, kappa, C(b, re_of(q, mu, D), D)) - q, mpf('0.5'))
        d = b * D
    beta = d / D
    re = re_of(q, mu, D)
    return dict(q=q, dp=dp, d=d, beta=beta, re=re, c=C(beta, re, D), eps=eps(beta, dp, p1, kappa))


# name, unknown, D, d, dp, p1 (None: liquid), rho, mu, kappa, q, start for dp
CASES = [
    ('liquid flow', 'flow', '0.10226', '0.05113', '25000', None, '999', '0.001', '1.3', None),
    ('liquid dp', 'dp', '0.20272', '0.121632', '30000', None, '999', '0.001', '1.3', '30'),
    ('liquid bore', 'bore', '0.10226', None, '50000', None, '999', '0.001', '1.3', '10'),
    ('steam flow', 'flow', '0.15405', '0.06162', '20000', '1100000', '5.64', '0.000015', '1.3', None),
    ('steam dp', 'dp', '0.15405', '0.06162', '20000', '1100000', '5.64', '0.000015', '1.3', '1.2'),
    ('steam bore', 'bore', '0.15405', None, '30000', '1100000', '5.64', '0.000015', '1.3', '2'),
    ('gas flow small pipe', 'flow', '0.0525', '0.0315', '10000', '500000', '5.8', '0.000011', '1.3', None),
    ('gas dp beta 0.2', 'dp', '0.0525', '0.0105', '10000', '500000', '5.8', '0.000011', '1.3', '0.01'),
    ('gas bore beta near 0.75', 'bore', '0.3', None, '40000', '800000', '9.3', '0.000011', '1.4', '25'),
    ('liquid beta 0.1', 'flow', '0.2', '0.0202', '60000', None, '850', '0.002', '1.3', None),
    ('liquid low Re', 'flow', '0.05', '0.025', '2000', None, '900', '0.01', '1.3', None),
    ('gas p2/p1 0.65', 'flow', '0.1', '0.06', '70000', '200000', '2.3', '0.000011', '1.3', None),
    ('gas dp p2/p1 0.4', 'dp', '0.1', '0.06', '100000', '200000', '2.3', '0.000011', '1.3', '1.09'),
    ('steam beta 0.6', 'dp', '0.1', '0.06', '50000', '400000', '2.2', '0.000015', '1.3', '0.5'),
]

def cpp_rows():
    """The rows of TestOrifice::solves_data, as C++."""
    for name, kind, D, d, dp, p1, rho, mu, kappa, q in CASES:
        r = solve(kind, D, d, dp, p1, rho, mu, kappa, q)
        f = lambda x: mp.nstr(x, 17, min_fixed=-30, max_fixed=30)
        print(f'    Row("{name}", Unknown::{dict(flow="MassFlow", dp="DeltaP", bore="Bore")[kind]}, '
              f'{{{"false" if p1 is None else "true"}, {D}, {d or 0}, {dp}, {p1 or 0}, {rho}, {mu}, {kappa}, {q or 0}}},\n'
              f'        {{{f(r["q"])}, {f(r["dp"])}, {f(r["d"])}, {f(r["c"])}, {f(r["eps"])}, {f(r["re"])}}});')


if __name__ == "__main__" and "--cpp" in __import__("sys").argv:
    cpp_rows()
elif __name__ == "__main__":
    for name, kind, D, d, dp, p1, rho, mu, kappa, q in CASES:
        r = solve(kind, D, d, dp, p1, rho, mu, kappa, q)
        print(f'{name}: q={mp.nstr(r["q"], 15)} dp={mp.nstr(r["dp"], 15)} d={mp.nstr(r["d"], 15)} '
              f'beta={mp.nstr(r["beta"], 15)} Re={mp.nstr(r["re"], 15)} C={mp.nstr(r["c"], 15)} '
              f'eps={mp.nstr(r["eps"], 15)}')
