// The container under threads: racing resolutions build a singleton once. Run over every container configuration
// (ContainerFixtures.h); the suite's name makes the sanitizer run of threaded tests pick it.

#include "tests/shared/ioc/ContainerFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace IocTests {

using Runtime::TypeOf;

inline std::atomic<int>& SlowBuilds() {
    static std::atomic<int> builds{0};
    return builds;
}

// Takes a while to build, so that racing threads all arrive while it is being built.
class SlowSingleton : public IA {
public:
    BRINDLE_OBJECT(SlowSingleton)
    using InjectionConstructors = Constructors<Constructor<IB>>;
    explicit SlowSingleton(std::shared_ptr<IB> b_) : b(std::move(b_)) {
        SlowBuilds().fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::shared_ptr<IB> b;
};
BRINDLE_TYPE(SlowSingleton, "IocTests", "SlowSingleton", Bases<IA>);

TEST_P(ServiceContainerThreadedTest, RacingThreadsBuildOneSlowSingleton) {
    constexpr int threadCount = 16;
    SlowBuilds() = 0;
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<B>(ServiceLifetime::Singleton, {Bind<IB>()}));
    container.AddService(Descriptor<SlowSingleton>(ServiceLifetime::Singleton, {Bind<IA>()}));
    const auto scope = container.CreateScope();

    std::atomic<int> waiting{threadCount};
    std::vector<std::shared_ptr<Runtime::Object>> results(threadCount);
    std::vector<std::thread> threads;
    threads.reserve(threadCount);
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) {
                std::this_thread::yield();
            }
            // Half the threads come through a scope: a singleton is still the root scope's.
            results[static_cast<std::size_t>(i)] =
                i % 2 == 0 ? container.GetService(TypeOf<IA>()) : scope->GetService(TypeOf<IA>());
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(SlowBuilds().load(), 1);
    ASSERT_NE(results[0], nullptr);
    for (const auto& result : results) {
        EXPECT_EQ(result, results[0]);
    }
}

TEST_P(ServiceContainerThreadedTest, RegistrationsAndResolutionsInterleave) {
    const auto containerOwner = NewContainer();
    auto& container = *containerOwner;
    container.AddService(Descriptor<A>(ServiceLifetime::Transient, {Bind<IA>()}));
    std::atomic<bool> stop{false};
    std::atomic<int> misses{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                if (IocCore::GetService<IA>(container) == nullptr) {
                    misses.fetch_add(1);
                }
                container.Count();
                IocCore::GetServices<IX>(container);
            }
        });
    }
    // X1 and X2 come and go on IX while IA stays bound.
    for (int round = 0; round < 200; ++round) {
        const Descriptor<X1> x1(ServiceLifetime::Singleton, {Bind<IX>()});
        const Descriptor<X2> x2(ServiceLifetime::Scoped, {Bind<IX>()});
        container.AddService(x1);
        container.AddService(x2);
        EXPECT_TRUE(container.RemoveService(x1));
        EXPECT_TRUE(container.RemoveService(x2));
    }
    stop = true;
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(misses.load(), 0);
    EXPECT_EQ(container.Count(), 4);
}

} // namespace IocTests
