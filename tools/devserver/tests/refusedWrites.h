#pragma once

// Writes the demo server must refuse whole: checked against the store as it was before.

#include "testShop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovanta::devserver::testing {

struct RefusedWrite
{
    std::string name;
    std::string command;
    Json body;
    int status;
    std::string message; // the answer's whole "message"
};

// Each write gets its refusal and leaves the store exactly as it was.
inline void expectRefused(TestShop &shop, const std::string &token,
                          const std::vector<RefusedWrite> &writes)
{
    const Json before = shop.backend.storeContents();
    for (const RefusedWrite &write : writes) {
        const ApiResponse answer = shop.send(write.command, write.body, token);
        EXPECT_EQ(answer.status, write.status) << write.name << ": " << answer.body.dump();
        EXPECT_EQ(answer.body, Json({{"message", write.message}})) << write.name;
        EXPECT_TRUE(shop.backend.storeContents() == before) << write.name << " left writes behind";
    }
}

} // namespace kovanta::devserver::testing
