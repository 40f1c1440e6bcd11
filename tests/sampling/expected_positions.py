#!/usr/bin/env python3
"""Positions of the samples the sampler draws, worked out again from the
written method alone, for the expected sequence in tst_sampling.cpp.

The engine: the 32-bit Mersenne Twister (MT19937) whose 624 words of state
are filled by the C++ standard's seed_seq rule over the words {seed, i}.
A position below a bound: Lemire's multiply-shift with rejection on the raw
outputs. n distinct positions: a partial Fisher-Yates shuffle.

    python3 expected_positions.py SEED POPULATION SIZE SAMPLES
"""
import sys

MASK = 0xFFFFFFFF


def seed_seq_generate(words, n):
    """The C++ standard's seed_seq::generate for n output words."""
    out = [0x8B8B8B8B] * n
    s = len(words)
    t = 11 if n >= 623 else 7 if n >= 68 else 5 if n >= 39 else 3 if n >= 7 else (n - 1) // 2
    p = (n - t) // 2
    q = p + t
    m = max(s + 1, n)
    for k in range(m):
        r1 = out[k % n] ^ out[(k + p) % n] ^ out[(k - 1) % n]
        r1 = ((r1 ^ (r1 >> 27)) * 1664525) & MASK
        if k == 0:
            r2 = r1 + s
        elif k <= s:
            r2 = r1 + k % n + words[k - 1]
        else:
            r2 = r1 + k % n
        r2 &= MASK
        out[(k + p) % n] = (out[(k + p) % n] + r1) & MASK
        out[(k + q) % n] = (out[(k + q) % n] + r2) & MASK
        out[k % n] = r2
    for k in range(m, m + n):
        r3 = (out[k % n] + out[(k + p) % n] + out[(k - 1) % n]) & MASK
        r3 = ((r3 ^ (r3 >> 27)) * 1566083941) & MASK
        r4 = (r3 - k % n) & MASK
        out[(k + p) % n] ^= r3
        out[(k + q) % n] ^= r4
        out[k % n] = r4
    return out


class MT19937:
    N, M = 624, 397

    def __init__(self, state):
        self.x = list(state)
        self.i = self.N

    def twist(self):
        x = self.x
        for k in range(self.N):
            y = (x[k] & 0x80000000) | (x[(k + 1) % self.N] & 0x7FFFFFFF)
            x[k] = x[(k + self.M) % self.N] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
        self.i = 0

    def __call__(self):
        if self.i >= self.N:
            self.twist()
        y = self.x[self.i]
        self.i += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        return y & MASK


def bounded(engine, bound):
    product = engine() * bound
    low = product & MASK
    if low < bound:
        rejected = (2**32 - bound) % bound
        while low < rejected:
            product = engine() * bound
            low = product & MASK
    return product >> 32


def sample(seed, i, population, size):
    engine = MT19937(seed_seq_generate([seed, i], 624))
    order = list(range(population))
    drawn = []
    for j in range(size):
        other = j + bounded(engine, population - j)
        order[j], order[other] = order[other], order[j]
        drawn.append(order[j])
    return drawn


def main():
    seed, population, size, samples = (int(a) for a in sys.argv[1:5])
    for i in range(1, samples + 1):
        print(i, " ".join(str(p) for p in sample(seed, i, population, size)))


if __name__ == "__main__":
    main()
