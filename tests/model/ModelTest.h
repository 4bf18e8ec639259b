// The base of every plan-model test: the model's session state at its
// start-up values before each test and again after it.
#pragma once

#include <gtest/gtest.h>

#include "model/ModelSession.h"

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }
};
