/*
 * Keeps a callable in a byte buffer next to a pointer to a static table of three functions:
 * invoke, move and destroy. Emplace decides whether the buffer holds the object itself or a
 * pointer to one on the heap, and picks the matching table; calls, moves and destruction then go
 * through the table without knowing the type. A null table pointer means empty, which is what
 * keeps a callable from being destroyed twice.
 */
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine
{

template <class Signature, std::size_t Capacity = 48> class TweenFunction;

// A callable kept inside the tween that holds it: captures up to `Capacity` bytes (a few pointers, a Ref and
// some numbers) need no heap, so that starting a tween in a steady frame allocates nothing. Larger captures
// still work, on the heap. Move-only.
template <class R, class... Args, std::size_t Capacity> class TweenFunction<R(Args...), Capacity>
{
public:
    TweenFunction() = default;
    TweenFunction(std::nullptr_t) {}

    // Without the first condition, a non-const TweenFunction lvalue would match this template
    // instead of the deleted copy constructor.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TweenFunction> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    TweenFunction(F&& f)
    {
        Emplace(std::forward<F>(f));
    }

    TweenFunction(TweenFunction&& other) noexcept { MoveFrom(other); }
    TweenFunction& operator=(TweenFunction&& other) noexcept
    {
        // On a self-move, Reset would destroy the callable before it could be moved.
        if (this != &other)
        {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    TweenFunction(const TweenFunction&) = delete;
    TweenFunction& operator=(const TweenFunction&) = delete;
    ~TweenFunction() { Reset(); }

    template <class F> TweenFunction& operator=(F&& f)
    {
        Reset();
        Emplace(std::forward<F>(f));
        return *this;
    }

    explicit operator bool() const { return _ops != nullptr; }
    // Needs a callable inside: test with operator bool first. The const_cast lets a const
    // TweenFunction run a callable that changes its own captures.
    R operator()(Args... args) const
    {
        return _ops->invoke(const_cast<unsigned char*>(_storage), std::forward<Args>(args)...);
    }

    void Reset()
    {
        if (_ops)
        {
            _ops->destroy(_storage);
            _ops = nullptr;
        }
    }

private:
    struct Ops
    {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* destination, void* source);
        void (*destroy)(void*);
    };

    // The nothrow condition is there because moving a TweenFunction is noexcept; a callable whose
    // move may throw goes to the heap, where a move just copies the pointer.
    template <class F>
    static constexpr bool
        FitsInline = sizeof(F) <= Capacity &&
                     alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    template <class F> static const Ops* InlineOps()
    {
        static const Ops ops{[](void* p, Args&&... args) -> R
                             { return (*static_cast<F*>(p))(std::forward<Args>(args)...); },
                             [](void* d, void* s)
                             {
                                 // Moving also ends the source object, so MoveFrom has nothing
                                 // left to destroy there and just clears its table pointer.
                                 new (d) F(std::move(*static_cast<F*>(s)));
                                 static_cast<F*>(s)->~F();
                             },
                             [](void* p) { static_cast<F*>(p)->~F(); }};
        return &ops;
    }

    template <class F> static const Ops* HeapOps()
    {
        static const Ops ops{[](void* p, Args&&... args) -> R
                             { return (**static_cast<F**>(p))(std::forward<Args>(args)...); },
                             [](void* d, void* s) { *static_cast<F**>(d) = *static_cast<F**>(s); },
                             [](void* p) { delete *static_cast<F**>(p); }};
        return &ops;
    }

    template <class F> void Emplace(F&& f)
    {
        using D = std::decay_t<F>;
        // A null function or member pointer leaves this empty, so operator bool reports false
        // instead of a call through null.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>)
            if (!f)
                return;
        if constexpr (FitsInline<D>)
        {
            new (_storage) D(std::forward<F>(f));
            // Set after the construction, so a constructor that throws leaves this empty.
            _ops = InlineOps<D>();
        }
        else
        {
            *reinterpret_cast<D**>(_storage) = new D(std::forward<F>(f));
            _ops = HeapOps<D>();
        }
    }

    void MoveFrom(TweenFunction& other)
    {
        if (other._ops)
        {
            other._ops->move(_storage, other._storage);
            _ops = other._ops;
            other._ops = nullptr;
        }
    }

    alignas(std::max_align_t) unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

using TweenCallback = TweenFunction<void()>;

} // namespace engine
