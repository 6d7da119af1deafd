/*
 * Numbers objects from 1 upwards and clears the shared life flag on destruction, which makes every
 * Ref to the object read null.
 */
#include "engine/core/Object.hpp"

namespace engine {

namespace {
uint64_t g_nextSerial = 1;
}

Object::Object() : serial_(g_nextSerial++), life_(std::make_shared<LifeToken>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
