/*
 * Runs one frame of an engine that holds no objects.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.hpp"
TEST(Smoke, Builds) { engine::Engine e; e.Frame(1.0 / 60); }
