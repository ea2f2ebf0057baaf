// Notification centre: observers by owner and name, and changes made by a
// handler during a post.
#include <gtest/gtest.h>

#include "core/NotificationCenter.h"

using eng::NotificationCenter;
using eng::Ref;

namespace {

class NotificationTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (int* owner : {&a, &b, &c}) center.removeAllObservers(owner);
    }
    NotificationCenter& center = NotificationCenter::instance();
    int a = 0, b = 0, c = 0;  // owners
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(NotificationTest, PostReachesObserversOfThatNameInOrder) {
    center.addObserver(&a, "go", [&](Ref*) { calls.push_back("a"); });
    center.addObserver(&b, "go", [&](Ref*) { calls.push_back("b"); });
    center.addObserver(&b, "other", [&](Ref*) { calls.push_back("b other"); });
    center.addObserver(&a, "go", [&](Ref*) { calls.push_back("a twice"); });  // one per owner and name
    center.postNotification("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    center.removeObserver(&a, "go");
    center.postNotification("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(NotificationTest, HandlerMayAddAndRemoveObserversDuringAPost) {
    center.addObserver(&a, "go", [&](Ref*) {
        calls.push_back("a");
        center.removeAllObservers(&a);  // itself, while it runs
        center.removeObserver(&b, "go");
        center.addObserver(&c, "go", [&](Ref*) { calls.push_back("c"); });
    });
    center.addObserver(&b, "go", [&](Ref*) { calls.push_back("b"); });
    center.postNotification("go");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});  // b was removed before its turn; c waits
    center.postNotification("go");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}
