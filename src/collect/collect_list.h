// An ordered list with a current element, as the collect lists are walked:
// the names, types and counts of the studies read into the collect window are
// three such lists, advanced together ("in step").
#pragma once

#include <utility>
#include <vector>

namespace collect {

template <typename T>
struct CollectList {
    std::vector<T> items;
    // The current element's index, -1 for none. Moving it is reading, not
    // changing the list, so walks over a list held const may move it.
    mutable int current = -1;
};

// No element, no current element.
template <typename T>
void EmptyList(CollectList<T>& list)
{
    list.items.clear();
    list.current = -1;
}

// No current element: the next advance takes the first.
template <typename T>
void RewindList(const CollectList<T>& list)
{
    list.current = -1;
}

// The first element after a rewind, else the one after the current one. At the
// end false, and the current element stays where it is.
template <typename T>
bool NextListItem(const CollectList<T>& list)
{
    if (list.current + 1 >= static_cast<int>(list.items.size())) return false;
    ++list.current;
    return true;
}

// A zeroed element right after the current one (at the front when there is
// none), which becomes current.
template <typename T>
T& InsertListItem(CollectList<T>& list)
{
    const auto at = list.items.begin() + (list.current + 1);
    list.items.insert(at, T{});
    ++list.current;
    return list.items[static_cast<std::size_t>(list.current)];
}

// A new element at the end; the current element does not move.
template <typename T>
void AppendListItem(CollectList<T>& list, T value)
{
    list.items.push_back(std::move(value));
}

// The 0-based index of the current element, -1 for none.
template <typename T>
int CurrentListIndex(const CollectList<T>& list)
{
    return list.current;
}

// Makes the element at `index` current; an index outside the list leaves none.
template <typename T>
void SeekListItem(const CollectList<T>& list, int index)
{
    list.current = index >= 0 && index < static_cast<int>(list.items.size()) ? index : -1;
}

template <typename T>
int ListItemCount(const CollectList<T>& list)
{
    return static_cast<int>(list.items.size());
}

// The current element; a zeroed value when there is none.
template <typename T>
T CurrentListItem(const CollectList<T>& list)
{
    if (list.current < 0 || list.current >= static_cast<int>(list.items.size())) return T{};
    return list.items[static_cast<std::size_t>(list.current)];
}

// Replaces the current element; nothing when there is none.
template <typename T>
void SetCurrentListItem(CollectList<T>& list, T value)
{
    if (list.current < 0 || list.current >= static_cast<int>(list.items.size())) return;
    list.items[static_cast<std::size_t>(list.current)] = std::move(value);
}

}  // namespace collect
