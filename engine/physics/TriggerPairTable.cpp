#include "engine/physics/TriggerPairTable.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine
{

namespace
{
std::uint64_t Hash(std::uint64_t key)
{
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}
} // namespace

TriggerPairTable::TriggerPairTable(int capacity)
{
    std::size_t slots = 16;
    while (slots < static_cast<std::size_t>(std::max(capacity, 8)) * 2)
        slots *= 2;
    _slots.assign(slots, -1);
    _mask = slots - 1;
    _pairs.reserve(static_cast<std::size_t>(std::max(capacity, 8)));
}

std::uint64_t TriggerPairTable::Key(std::uint32_t idA, std::uint32_t idB)
{
    const std::uint32_t low = std::min(idA, idB);
    const std::uint32_t high = std::max(idA, idB);
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

int TriggerPairTable::Slot(std::uint64_t key) const
{
    std::uint64_t slot = Hash(key) & _mask;
    while (_slots[slot] >= 0 && _pairs[static_cast<std::size_t>(_slots[slot])].key != key)
        slot = (slot + 1) & _mask;
    return static_cast<int>(slot);
}

TriggerPairTable::Pair* TriggerPairTable::Find(std::uint64_t key)
{
    const int index = _slots[static_cast<std::size_t>(Slot(key))];
    return index >= 0 ? &_pairs[static_cast<std::size_t>(index)] : nullptr;
}

TriggerPairTable::Pair* TriggerPairTable::FirstOf(const Collider& collider)
{
    return collider._triggerPairs >= 0 ? &_pairs[static_cast<std::size_t>(collider._triggerPairs)] : nullptr;
}

TriggerPairTable::Pair* TriggerPairTable::NextOf(const Pair& pair, const Collider& collider)
{
    const int next = pair.next[Side(pair, collider)];
    return next >= 0 ? &_pairs[static_cast<std::size_t>(next)] : nullptr;
}

TriggerPairTable::Pair& TriggerPairTable::Add(std::uint64_t key, Collider& first, Collider& second)
{
    // At most half full, so that probes stay short.
    if ((_pairs.size() + 1) * 2 > _slots.size())
        Grow();
    const int slot = Slot(key);
    assert(_slots[static_cast<std::size_t>(slot)] < 0);
    const int index = static_cast<int>(_pairs.size());
    _pairs.push_back(Pair{key, &first, &second, false, {-1, -1}, {-1, -1}});
    _slots[static_cast<std::size_t>(slot)] = index;
    Link(index);
    return _pairs.back();
}

void TriggerPairTable::Remove(std::uint64_t key)
{
    std::uint64_t slot = static_cast<std::uint64_t>(Slot(key));
    const int index = _slots[slot];
    if (index < 0)
        return;
    Unlink(index);

    // Backward-shift deletion: later entries of the probe run move up into the hole, so no tombstones pile up.
    std::uint64_t hole = slot;
    for (std::uint64_t next = (hole + 1) & _mask; _slots[next] >= 0; next = (next + 1) & _mask)
    {
        const std::uint64_t home = Hash(_pairs[static_cast<std::size_t>(_slots[next])].key) & _mask;
        // The entry may fill the hole when its home does not lie cyclically in (hole, next].
        const bool homeAfterHole = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (homeAfterHole)
            continue;
        _slots[hole] = _slots[next];
        hole = next;
    }
    _slots[hole] = -1;

    // The last pair fills the removed one's place in the array.
    const int last = static_cast<int>(_pairs.size()) - 1;
    if (index != last)
    {
        _pairs[static_cast<std::size_t>(index)] = _pairs[static_cast<std::size_t>(last)];
        _slots[static_cast<std::size_t>(Slot(_pairs[static_cast<std::size_t>(index)].key))] = index;
        Relink(index);
    }
    _pairs.pop_back();
}

void TriggerPairTable::Grow()
{
    _slots.assign(_slots.size() * 2, -1);
    _mask = _slots.size() - 1;
    for (std::size_t i = 0; i < _pairs.size(); ++i)
        _slots[static_cast<std::size_t>(Slot(_pairs[i].key))] = static_cast<int>(i);
}

void TriggerPairTable::Link(int index)
{
    Pair& pair = _pairs[static_cast<std::size_t>(index)];
    for (int side = 0; side < 2; ++side)
    {
        Collider& member = *Member(pair, side);
        const int head = member._triggerPairs;
        pair.next[side] = head;
        pair.previous[side] = -1;
        if (head >= 0)
        {
            Pair& headPair = _pairs[static_cast<std::size_t>(head)];
            headPair.previous[Side(headPair, member)] = index;
        }
        member._triggerPairs = index;
    }
}

void TriggerPairTable::Unlink(int index)
{
    Pair& pair = _pairs[static_cast<std::size_t>(index)];
    for (int side = 0; side < 2; ++side)
    {
        Collider& member = *Member(pair, side);
        const int previous = pair.previous[side];
        const int next = pair.next[side];
        if (previous >= 0)
        {
            Pair& before = _pairs[static_cast<std::size_t>(previous)];
            before.next[Side(before, member)] = next;
        }
        else
            member._triggerPairs = next;
        if (next >= 0)
        {
            Pair& after = _pairs[static_cast<std::size_t>(next)];
            after.previous[Side(after, member)] = previous;
        }
    }
}

void TriggerPairTable::Relink(int index)
{
    Pair& pair = _pairs[static_cast<std::size_t>(index)];
    for (int side = 0; side < 2; ++side)
    {
        Collider& member = *Member(pair, side);
        if (pair.previous[side] >= 0)
        {
            Pair& before = _pairs[static_cast<std::size_t>(pair.previous[side])];
            before.next[Side(before, member)] = index;
        }
        else
            member._triggerPairs = index;
        if (pair.next[side] >= 0)
        {
            Pair& after = _pairs[static_cast<std::size_t>(pair.next[side])];
            after.previous[Side(after, member)] = index;
        }
    }
}

} // namespace engine
