#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

class Collider;

// The overlapping trigger pairs, by key: found, added and removed in constant time, and each collider's pairs
// listed through the collider itself, so that a collider leaving the world visits only its own pairs. Pairs live
// in one array (a removal moves the last pair into the hole); a pointer to a pair holds until the next change.
// Allocates only when it holds more pairs than ever before.
class TriggerPairTable
{
public:
    struct Pair
    {
        std::uint64_t key;
        Collider* first; // the trigger (the earlier registered one when both are)
        Collider* second;
        bool entered;
        int next[2]; // the next pair of `first` (0) and of `second` (1), -1 at the end
        int previous[2];
    };

    explicit TriggerPairTable(int capacity);

    // The lower id in the high half, so that keys order pairs as the ids do.
    static std::uint64_t Key(std::uint32_t idA, std::uint32_t idB);

    Pair* Find(std::uint64_t key);
    // The key must not be in the table yet.
    Pair& Add(std::uint64_t key, Collider& first, Collider& second);
    void Remove(std::uint64_t key);
    // The first of the collider's pairs (in no particular order), or null.
    Pair* FirstOf(const Collider& collider);
    Pair* NextOf(const Pair& pair, const Collider& collider);
    int Count() const { return static_cast<int>(_pairs.size()); }

private:
    int Slot(std::uint64_t key) const; // where the key is, or the empty slot where it would go
    void Grow();
    void Link(int index);
    void Unlink(int index);
    void Relink(int index); // the pair now at `index` came from elsewhere: its neighbours learn where
    static int Side(const Pair& pair, const Collider& collider) { return pair.first == &collider ? 0 : 1; }
    Collider* Member(const Pair& pair, int side) const { return side == 0 ? pair.first : pair.second; }

    std::vector<Pair> _pairs;
    std::vector<int> _slots; // open addressing: an index into _pairs, -1 for empty; a power of two long
    std::uint64_t _mask = 0;
};

} // namespace engine
