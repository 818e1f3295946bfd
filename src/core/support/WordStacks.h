/*
 * Two vector-backed lists. TWordStack holds 16-bit values and can snap a value onto a stored one.
 * TDWordStack holds values of any type T that supports == in insertion order, looks them up by
 * linear scan and reports positions as 16-bit indexes, with 0xFFFF meaning absent. Neither list
 * sorts, and TDWordStack skips duplicates only when Add is asked to.
 */
#pragma once
// The two growable lists of the program: 16-bit values and references.
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace qm {

class TWordStack {
public:
    void Clear() { items_.clear(); }
    void Add(std::uint16_t v) { items_.push_back(v); }
    int Count() const { return static_cast<int>(items_.size()); }
    // i must lie in 0..Count()-1; no range check is made.
    std::uint16_t operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }

    // Snaps v onto the first value within the tolerance.
    bool Ajuste(std::uint16_t& v, std::uint8_t tolerance) const {
        // Scans in insertion order and takes the first hit, not the closest: with 100 and 105
        // stored, 103 and tolerance 5 become 100.
        for (std::uint16_t e : items_) {
            if (std::abs(int(e) - int(v)) <= tolerance) {
                v = e;
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::uint16_t> items_;
};

// Ordered list of references; indexes are 16-bit and 0xFFFF means "not found".
template <typename T>
class TDWordStack {
public:
    static constexpr std::uint16_t NotFound = 0xFFFF;

    void Clear() { items_.clear(); }

    // With unique set, an equal reference already present gives back its index and nothing is
    // added; otherwise the new element's index is Count() - 1.
    std::uint16_t Add(T r, bool unique) {
        if (unique) {
            std::uint16_t i = Existe(r);
            if (i != NotFound) return i;
        }
        items_.push_back(r);
        return static_cast<std::uint16_t>(items_.size() - 1);
    }

    int Count() const { return static_cast<int>(items_.size()); }

    void Replace(T oldRef, T newRef) {
        for (auto& e : items_) {
            // Only the first equal element is changed.
            if (e == oldRef) {
                e = newRef;
                return;
            }
        }
    }

    void Delete(int i) {
        // An index outside 0..Count()-1 leaves the list as it is.
        if (!items_.empty() && i >= 0 && i < Count()) items_.erase(items_.begin() + i);
    }

    void Enleve(T r) { Delete(Existe(r)); }  // NotFound is past the end: no-op

    bool Vide() const { return items_.empty(); }

    // Linear scan; the index of the first equal element is returned.
    std::uint16_t Existe(T r) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == r) return static_cast<std::uint16_t>(i);
        return NotFound;
    }

    T operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T>::const_iterator end() const { return items_.end(); }

private:
    std::vector<T> items_;
};

}  // namespace qm
