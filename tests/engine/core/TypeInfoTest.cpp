// The registry of classes by name.
#include "engine/core/TypeInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Fills in just the name, which is all these registry tests look at.
TypeInfo Named(const char* name) {
    TypeInfo t;
    t.name = name;
    return t;
}
// The records live as long as the process, because the registry hands back their own addresses, as
// the comparison with &kSecond shows.
const TypeInfo kFirst = Named("RecordFirst");
const TypeInfo kSecond = Named("RecordSecond");
const TypeInfo kThird = Named("RecordThird");

using Names = std::vector<std::string>;

TEST(TypeRegistry, RecordListsWhatItsCallRegistersAlsoNamesKnownBefore) {
    // Registered ahead of the record, so the repeated call inside it shows that a known name is
    // listed too.
    TypeRegistry::Register(kFirst);
    const Names names = TypeRegistry::Record([] {
        TypeRegistry::Register(kFirst);
        TypeRegistry::Register(kSecond);
    });
    EXPECT_EQ(names, (Names{"RecordFirst", "RecordSecond"}));
    EXPECT_EQ(TypeRegistry::Find("RecordSecond"), &kSecond);
    // Outside a record nothing is listed.
    TypeRegistry::Register(kThird);
    EXPECT_EQ(TypeRegistry::Record([] {}), Names{});
}

TEST(TypeRegistry, ANestedRecordAlsoCountsForTheOuterOneAndAThrowEndsIt) {
    Names inner;
    const Names outer = TypeRegistry::Record([&] {
        TypeRegistry::Register(kFirst);
        // The inner record lists its own call alone, while its name also reaches the outer list,
        // in the order of registration.
        inner = TypeRegistry::Record([] { TypeRegistry::Register(kSecond); });
    });
    EXPECT_EQ(inner, Names{"RecordSecond"});
    EXPECT_EQ(outer, (Names{"RecordFirst", "RecordSecond"}));

    EXPECT_THROW(TypeRegistry::Record([] {
                     TypeRegistry::Register(kThird);
                     throw std::runtime_error("stop");
                 }),
                 std::runtime_error);
    // Had the record that threw stayed open, its "RecordThird" could turn up here; a single name
    // shows that it was closed.
    EXPECT_EQ(TypeRegistry::Record([] { TypeRegistry::Register(kFirst); }), Names{"RecordFirst"});
}

}  // namespace
