#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/object.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define POISONED(memory) __asan_address_is_poisoned(memory)
#endif
#endif

namespace Morvaine {
namespace {

struct Small : Object {
    int value = 0;
};
struct Odd : Object {
    char bytes[72] = {};  // not a multiple of the grain
};

TEST(Slabs, ObjectsOfOneSizeLieInTheOrderMadeAndAFreedPlaceIsTakenNext) {
    std::vector<std::unique_ptr<Small>> small;
    std::vector<std::unique_ptr<Odd>> odd;
    for (int i = 0; i < 40; ++i) {
        small.push_back(std::make_unique<Small>());
        odd.push_back(std::make_unique<Odd>());  // between every two of the other size
    }
    const auto step = [](const auto& list, size_t i) {
        return reinterpret_cast<const char*>(list[i + 1].get()) - reinterpret_cast<const char*>(list[i].get());
    };
    int sideBySide = 0;
    for (size_t i = 0; i + 1 < small.size(); ++i)
        sideBySide += step(small, i) == step(small, 0) && step(odd, i) == step(odd, 0);
    EXPECT_GE(sideBySide, 37);  // a new slab may start once or twice
    EXPECT_GE(step(small, 0), static_cast<ptrdiff_t>(sizeof(Small)));
    EXPECT_LT(step(small, 0), static_cast<ptrdiff_t>(sizeof(Small) + 16));
    EXPECT_GE(step(odd, 0), static_cast<ptrdiff_t>(sizeof(Odd)));

    Small* freed = small[7].get();
    small[7].reset();
#ifdef POISONED
    EXPECT_TRUE(POISONED(static_cast<void*>(freed)));
#endif
    const auto again = std::make_unique<Small>();
    EXPECT_EQ(again.get(), freed);
    EXPECT_EQ(again->value, 0);
    EXPECT_TRUE(again->IsAlive());

    // Beyond the largest size an object comes from the heap, and goes back to it.
    struct Large : Object {
        char bytes[5000] = {};
    };
    auto large = std::make_unique<Large>();
    large->bytes[4999] = 1;
    large.reset();
}

}  // namespace
}  // namespace Morvaine
