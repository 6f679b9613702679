// One live member of a type per contact, whichever command writes the member.
#include "commandBodies.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// The clash is built from seeded data: Meera holds this contact, and the tests try to give it to
// another customer by registering, by a generic insert and by editing the customer below. A
// refused write must leave the store as it was, while other types and deleted members do not count
// as holders.
const char *const meeraContact = "9847012345";       // customer Meera Nair
const char *const arun = "6af2eb2000000000a11ce023"; // customer 9445098765
const char *const refusal = "ValidationError: A Customer With This Contact Already Exists";

// One way of writing a member: the name labels failures, and the command also decides the HTTP
// method in send.
struct MemberWrite
{
    const char *name;
    const char *command;
    Json body;
};

// Gives the same contact to a customer in three ways. The order matters to the last test, which
// takes front() as the register and back() as the edit of the other seeded customer.
std::vector<MemberWrite> customerWrites(const std::string &contact)
{
    return {
        {"member register", "custom/saveNewMember",
         with(newMemberBody(contact), {"memberType"}, "Customer")},
        {"generic insert",
         "common/insertOne",
         {{"useModel", "MemberInfo"},
          {"useData",
           {{"memberType", "Customer"}, {"memberContact", contact}, {"memberName", "Meera N"}}}}},
        {"edit to the contact",
         "common/updateOne",
         {{"useModel", "MemberInfo"},
          {"useUpdateWhere", arun},
          {"useData", {{"memberContact", contact}}}}},
    };
}

struct MemberContacts : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    ApiResponse send(const MemberWrite &write)
    {
        // Updates go by PUT, the other commands by POST. Wrapping the literal in std::string
        // compares the text, where two char pointers would compare addresses.
        return write.command == std::string("common/updateOne")
                   ? shop.put(write.command, write.body, token)
                   : shop.post(write.command, write.body, token);
    }
};

} // namespace

TEST_F(MemberContacts, ASecondLiveCustomerWithTheContactIsRefused)
{
    // Taken after the fixture has signed in, so that the comparison at the end covers the three
    // refused writes and nothing else.
    const Json before = shop.backend.storeContents();
    for (const MemberWrite &write : customerWrites(meeraContact)) {
        const auto answer = send(write);
        EXPECT_EQ(answer.status, 400) << write.name;
        EXPECT_EQ(answer.body["message"], refusal) << write.name;
    }
    EXPECT_EQ(shop.backend.storeContents(), before) << "nothing written";
}

TEST_F(MemberContacts, OtherTypesNewContactsAndDeletedMembersAreNoClash)
{
    // The same contact as a vendor.
    EXPECT_EQ(shop.post("custom/saveNewMember", newMemberBody(meeraContact), token).status, 200);
    // A member edited with its own contact.
    const auto own =
        shop.put("common/updateOne",
                 {{"useModel", "MemberInfo"},
                  {"useUpdateWhere", seeded::meera},
                  {"useData", {{"memberContact", meeraContact}, {"memberCity", "Aluva"}}}},
                 token);
    // The look-up for a clash has to leave out the record being edited, or Meera would clash with
    // herself whenever her form is saved with the contact unchanged.
    EXPECT_EQ(own.status, 200) << own.body.dump();
    // Once Meera is deleted her contact is free again, for every writer.
    ASSERT_EQ(shop.put("common/updateOne",
                       {{"useModel", "MemberInfo"},
                        {"useUpdateWhere", seeded::meera},
                        {"useData", {{"status", 0}}},
                        {"isDelete", true}},
                       token)
                  .status,
              200);
    // This registers a new customer with the freed contact, who then holds it. The edit sent next
    // is therefore refused again, so the two sends cannot change places.
    const auto first = send(customerWrites(meeraContact).front());
    EXPECT_EQ(first.status, 200) << first.body.dump();
    // ... until a live customer holds it again.
    EXPECT_EQ(send(customerWrites(meeraContact).back()).body["message"], refusal);
}
