// A growable array of plain values for large buffers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

// A growable array of plain values that is never zero-filled and grows with
// realloc, so that a large array grows (and is trimmed) without copying where
// the allocator can move or cut its pages instead.
template <class T>
class PlainArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PlainArray() = default;
    PlainArray(const PlainArray& other) { Assign(other); }
    PlainArray(PlainArray&& other) noexcept { Swap(other); }
    PlainArray& operator=(const PlainArray& other)
    {
        if (this != &other) {
            PlainArray copy(other);
            Swap(copy);
        }
        return *this;
    }
    PlainArray& operator=(PlainArray&& other) noexcept
    {
        PlainArray gone(std::move(other));
        Swap(gone);
        return *this;
    }
    ~PlainArray() { std::free(data_); }

    void Swap(PlainArray& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    T* Data() { return data_; }
    const T* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    std::size_t Capacity() const { return capacity_; }
    std::span<const T> Span() const { return {data_, size_}; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }

    // Room for at least count values in all (capacity exactly count when it grows).
    void Reserve(std::size_t count)
    {
        if (count > capacity_) Reallocate(count);
    }
    // Room for count more values, growing by half again at least.
    void ReserveMore(std::size_t count)
    {
        if (capacity_ - size_ >= count) return;
        Reallocate(std::max(size_ + count, capacity_ + capacity_ / 2 + 16));
    }
    // Sets the size; new values are left as they were (uninitialised).
    void SetSize(std::size_t count)
    {
        Reserve(count);
        size_ = count;
    }
    void Push(const T& value)
    {
        ReserveMore(1);
        data_[size_++] = value;
    }
    // Gives back the room beyond the size.
    void Trim()
    {
        if (capacity_ > size_) Reallocate(size_);
    }
    void Release()
    {
        PlainArray none;
        Swap(none);
    }

private:
    void Assign(const PlainArray& other)
    {
        if (other.size_ == 0) return;
        Reallocate(other.size_);
        std::memcpy(data_, other.data_, other.size_ * sizeof(T));
        size_ = other.size_;
    }
    void Reallocate(std::size_t count)
    {
        if (count == 0) {
            std::free(data_);
            data_ = nullptr;
            capacity_ = 0;
            return;
        }
        void* grown = std::realloc(data_, count * sizeof(T));
        if (grown == nullptr) throw std::bad_alloc();
        data_ = static_cast<T*>(grown);
        capacity_ = count;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
