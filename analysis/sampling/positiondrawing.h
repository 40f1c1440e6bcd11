#pragma once

#include <boost/random/mersenne_twister.hpp>
#include <cstdint>
#include <vector>

// How a sample's positions come from the seed, the same on every machine and
// every build: only the engine's raw 32-bit outputs are used, never a
// library's distribution, whose results differ between implementations.

// The engine of sample number `sampleNumber` (1, 2, ...) of a run with that
// seed: boost::random::seed_seq over the two words {seed, sampleNumber} fills
// its 624 words of state (the seed_seq rule of the C++ standard). Every sample
// depends on the seed and its own number only, so the threads that draw them
// do not change them.
boost::random::mt19937 SampleEngine(std::uint32_t seed, std::uint32_t sampleNumber);

// A whole number from 0 to bound - 1, every one equally likely (bound >= 1).
// Lemire's multiply-shift: of x × bound (x a raw 32-bit output), the high 32
// bits are the result; outputs whose low 32 bits fall below 2^32 mod bound
// are rejected and drawn again, which leaves exactly
// floor(2^32 ÷ bound) outputs for every result.
std::uint32_t BoundedNumber(boost::random::mt19937& engine, std::uint32_t bound);

// Draws samples without replacement from positions 0 .. populationSize - 1.
// Keeps one shuffled list of the positions, so one drawer per thread.
class PositionDrawer {
public:
    explicit PositionDrawer(int populationSize);

    // sampleSize (1 .. populationSize) distinct positions, in the order drawn:
    // a partial Fisher–Yates shuffle, where draw j swaps place j with a place
    // j + BoundedNumber(populationSize - j) and takes what lands at j. The
    // swaps are undone afterwards, so every sample starts from 0, 1, 2, ....
    void draw(boost::random::mt19937& engine, int sampleSize, std::vector<int>& positions);

private:
    std::vector<int> order_;
    std::vector<int> swappedWith_;
};

// The positions of one sample of a run, as the run draws them.
std::vector<int> SamplePositions(int populationSize, int sampleSize, std::uint32_t seed,
                                 std::uint32_t sampleNumber);
