/*
 * Checks that an object reports its own class through whichever base it is reached, and that its
 * default text is that class's full name. A small hierarchy of one interface and two classes is
 * registered first, and the tests compare type objects by address, which relies on one type having
 * one such object.
 */
#include "runtime/Object.h"

#include <gtest/gtest.h>

#include <memory>

namespace Shop {

class IPurchasable : public virtual Runtime::Object {
public:
    virtual int Price() const = 0;
};
BRINDLE_TYPE(IPurchasable, "Shop", "IPurchasable", Interface);

class Item : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(Item)
};
BRINDLE_TYPE(Item, "Shop", "Item");

// Both bases inherit Object virtually, so a Skin holds a single Object and converts to it without
// ambiguity.
class Skin : public Item, public IPurchasable {
public:
    BRINDLE_OBJECT(Skin)
    int Price() const override { return 3; }
};
BRINDLE_TYPE(Skin, "Shop", "Skin", Bases<Item, IPurchasable>);

} // namespace Shop

namespace Runtime {
namespace {

TEST(ObjectTest, RunTimeTypeIsTheMostDerivedDeclaredClass) {
    const std::shared_ptr<Object> skin = std::make_shared<Shop::Skin>();
    const std::shared_ptr<Object> item = std::make_shared<Shop::Item>();
    EXPECT_EQ(&skin->GetType(), &TypeOf<Shop::Skin>());
    EXPECT_EQ(&item->GetType(), &TypeOf<Shop::Item>());

    // Reached through an interface, the object still reports its own class.
    const std::shared_ptr<Shop::IPurchasable> purchasable = std::make_shared<Shop::Skin>();
    EXPECT_EQ(&purchasable->GetType(), &TypeOf<Shop::Skin>());
    EXPECT_TRUE(TypeOf<Shop::IPurchasable>().IsAssignableFrom(purchasable->GetType()));
    EXPECT_TRUE(TypeOf<Shop::Item>().IsAssignableFrom(skin->GetType()));
    // Assignability runs one way, from derived to base.
    EXPECT_FALSE(TypeOf<Shop::Skin>().IsAssignableFrom(item->GetType()));
}

TEST(ObjectTest, ToStringIsTheFullTypeName) {
    const Shop::Skin skin;
    const Object& object = skin;
    EXPECT_EQ(object.ToString(), "Shop.Skin");
}

} // namespace
} // namespace Runtime
