/*
 * Makes the draws behind a sample repeatable. A seed and a sample number give an engine,
 * BoundedNumber turns its outputs into evenly spread numbers, and the drawer uses one of these for
 * each place it fills. How many outputs are taken, and in what order, decides the result, so
 * changing either changes the samples a seed gives.
 */
#include "positiondrawing.h"

#include <boost/random/seed_seq.hpp>
#include <numeric>
#include <utility>

boost::random::mt19937 SampleEngine(std::uint32_t seed, std::uint32_t sampleNumber) {
    boost::random::seed_seq words{seed, sampleNumber};
    return boost::random::mt19937(words);
}

std::uint32_t BoundedNumber(boost::random::mt19937& engine, std::uint32_t bound) {
    std::uint64_t product = std::uint64_t{engine()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    // The rejection limit is below bound, so a low half of at least bound passes without the cost
    // of the division. For bound 6 the limit is 4.
    if (low < bound) {
        // (2^32 - bound) mod bound is 2^32 mod bound, in 32-bit arithmetic.
        const std::uint32_t rejected = (0u - bound) % bound;
        while (low < rejected) {
            product = std::uint64_t{engine()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

PositionDrawer::PositionDrawer(int populationSize)
    : order_(static_cast<std::size_t>(populationSize)) {
    std::iota(order_.begin(), order_.end(), 0);
}

void PositionDrawer::draw(boost::random::mt19937& engine, int sampleSize,
                          std::vector<int>& positions) {
    const auto size = static_cast<std::uint32_t>(order_.size());
    positions.resize(static_cast<std::size_t>(sampleSize));
    swappedWith_.resize(static_cast<std::size_t>(sampleSize));
    for (int j = 0; j < sampleSize; ++j) {
        const auto place = static_cast<std::uint32_t>(j);
        // The offset may be 0, which leaves place j as it is. A sampleSize within the population
        // keeps size - place at 1 or more.
        const auto other = static_cast<int>(place + BoundedNumber(engine, size - place));
        std::swap(order_[j], order_[other]);
        swappedWith_[j] = other;
        positions[j] = order_[j];
    }
    // Undone last swap first, since a later swap may have moved what an earlier one placed. From
    // 0, 1, 2, swapping places 0 and 2, then 1 and 2, gives 2, 0, 1; going backwards gives 2, 1,
    // 0, then 0, 1, 2. The work grows with the sample, not the population.
    for (int j = sampleSize - 1; j >= 0; --j)
        std::swap(order_[j], order_[swappedWith_[j]]);
}

std::vector<int> SamplePositions(int populationSize, int sampleSize, std::uint32_t seed,
                                 std::uint32_t sampleNumber) {
    PositionDrawer drawer(populationSize);
    boost::random::mt19937 engine = SampleEngine(seed, sampleNumber);
    std::vector<int> positions;
    drawer.draw(engine, sampleSize, positions);
    return positions;
}
