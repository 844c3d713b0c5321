#pragma once

#include <QtGlobal>

namespace sb::sample {

// A small fixed-seed generator (SplitMix64), so the demo files are the same bytes on every run
// and machine, whatever the standard library's generators do.
class DemoRandom
{
public:
    explicit DemoRandom(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number from low to high, both included.
    int between(int low, int high) { return low + int(next() % quint64(high - low + 1)); }
    bool chance(int percent) { return between(0, 99) < percent; }

    template <class List> const auto& pick(const List& list)
    {
        return list[qsizetype(next() % quint64(std::size(list)))];
    }

private:
    quint64 m_state;
};

} // namespace sb::sample
