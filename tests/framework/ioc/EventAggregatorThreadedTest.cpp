#include "framework/ioc/EventAggregator.h"

#include "framework/ioc/EventAggregatorScope.h"

#include "tests/framework/ioc/EventTestTypes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace Foundation::Ioc {
namespace {

using EventsTest::BaseEvent;
using Runtime::Task;

// Counts its calls, and the calls that came after its removal had returned.
class CountingSubscriber : public Runtime::Object, public IEventSubscriber<BaseEvent> {
public:
    BRINDLE_OBJECT(CountingSubscriber)

    Task<void> OnHandleEventAsync(std::shared_ptr<const BaseEvent> /*evt*/) override {
        if (removed.load()) {
            lateCalls.fetch_add(1);
        }
        calls.fetch_add(1);
        return Task<void>::CompletedTask();
    }

    std::atomic<int> calls{0};
    std::atomic<bool> removed{false};
    std::atomic<int> lateCalls{0};
};

TEST(EventAggregatorThreadedTest, ThreadsAddRemoveAndPublishConcurrently) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 150;
    auto aggregator = std::make_shared<EventAggregator>();
    std::atomic<int> missed{0};
    std::atomic<int> late{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            auto scope = aggregator->CreateScope();
            for (int round = 0; round < kRounds; ++round) {
                auto subscriber = std::make_shared<CountingSubscriber>();
                // The three forms, directly and through a scope, in turn.
                const int form = (t + round) % 4;
                SubscriptionTokenPtr token;
                if (form == 0) {
                    token = aggregator->AddSubscriber(subscriber);
                } else if (form == 1) {
                    token = aggregator->AddSubscriber<BaseEvent>(subscriber);
                } else if (form == 2) {
                    token = aggregator->AddSubscriber<BaseEvent>(
                        AsyncEventHandler<BaseEvent>(subscriber.get(), &CountingSubscriber::OnHandleEventAsync));
                } else {
                    token = scope->AddSubscriber(subscriber);
                }
                aggregator->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
                aggregator->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
                // Its own two publications reach it whatever the other threads do meanwhile.
                if (subscriber->calls.load() < 2) {
                    missed.fetch_add(1);
                }
                if (form == 3) {
                    scope->Dispose();
                } else {
                    EXPECT_TRUE(aggregator->RemoveSubscriber(token));
                }
                subscriber->removed.store(true);
                aggregator->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
                static_cast<void>(aggregator->SubscribersCount());
                late.fetch_add(subscriber->lateCalls.load());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(missed.load(), 0);
    // Once RemoveSubscriber (or Dispose) has returned, no publication calls the subscriber again.
    EXPECT_EQ(late.load(), 0);
    EXPECT_EQ(aggregator->SubscribersCount(), 0);
}

TEST(EventAggregatorThreadedTest, RemovalWaitsForAPublicationThatIsCallingSubscribers) {
    auto aggregator = std::make_shared<EventAggregator>();
    std::promise<void> entered;
    auto enteredFuture = entered.get_future();
    // The first subscriber lingers, so that the removal below happens while the publication is under way.
    aggregator->AddSubscriber<BaseEvent>(
        AsyncEventHandler<BaseEvent>([&entered](const std::shared_ptr<const BaseEvent>&) {
            entered.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return Task<void>::CompletedTask();
        }));
    auto second = std::make_shared<CountingSubscriber>();
    aggregator->AddSubscriber(second);

    std::thread publisher([&] { aggregator->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>()); });
    enteredFuture.wait();
    EXPECT_TRUE(aggregator->RemoveSubscriber(second));
    second->removed.store(true);
    publisher.join();

    // The publication began with the subscriber in place and finished before the removal returned.
    EXPECT_EQ(second->calls.load(), 1);
    EXPECT_EQ(second->lateCalls.load(), 0);
}

// Subscribes through a scope whenever it is called.
class ScopeUser : public Runtime::Object, public IEventSubscriber<BaseEvent> {
public:
    BRINDLE_OBJECT(ScopeUser)
    explicit ScopeUser(std::shared_ptr<IEventAggregatorScope> scope) : scope_(std::move(scope)) {}

    Task<void> OnHandleEventAsync(std::shared_ptr<const BaseEvent> /*evt*/) override {
        scope_->AddSubscriber<BaseEvent>(AsyncEventHandler<BaseEvent>(
            [](const std::shared_ptr<const BaseEvent>&) { return Task<void>::CompletedTask(); }));
        return Task<void>::CompletedTask();
    }

private:
    std::shared_ptr<IEventAggregatorScope> scope_;
};

TEST(EventAggregatorThreadedTest, SubscribersUseAScopeWhileAnotherThreadDisposesIt) {
    // Publications hold the aggregator lock while a subscriber takes the scope lock; disposal must therefore
    // never hold the scope lock while it takes the aggregator lock.
    auto aggregator = std::make_shared<EventAggregator>();
    auto scope = aggregator->CreateScope();
    auto user = std::make_shared<ScopeUser>(scope);
    aggregator->AddSubscriber(user);
    std::atomic<bool> publishing{true};

    std::thread disposer([&] {
        while (publishing.load()) {
            scope->Dispose();
        }
    });
    std::vector<std::thread> publishers;
    for (int t = 0; t < 3; ++t) {
        publishers.emplace_back([&] {
            for (int i = 0; i < 300; ++i) {
                aggregator->PublishEventAsync<BaseEvent>(std::make_shared<BaseEvent>());
            }
        });
    }
    for (auto& publisher : publishers) {
        publisher.join();
    }
    publishing.store(false);
    disposer.join();

    scope->Dispose();
    EXPECT_EQ(scope->SubscribersCount(), 0);
    EXPECT_EQ(aggregator->SubscribersCount(), 1);
    EXPECT_TRUE(aggregator->RemoveSubscriber(user));
}

} // namespace
} // namespace Foundation::Ioc
